// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two conversion tables of the program. Each is created the first time a
// drill shows it and then kept, hidden when closed, until the end: the mass
// table is shared by the mass and relation drills, the weight table by the
// weight and relation drills. The drills only show, hide, clear and close
// them; a table that was never shown needs no clearing.

#include <QObject>
#include <QRect>
#include <memory>
#include <vector>

namespace exercices {

class TTabConversion;

enum class Table { Masse, Poids };

class Tables final : public QObject {
  Q_OBJECT
public:
  explicit Tables(QObject* parent = nullptr);
  ~Tables() override;

  // The table, created when first needed.
  [[nodiscard]] TTabConversion& Fenetre(Table table);
  // The table if it was already created, else null.
  [[nodiscard]] TTabConversion* Existante(Table table) const;

  // Closes the table when it is shown; otherwise shows it without modality
  // near `appelant` (the frame of the window that asks) and inside `bureau`
  // (the screen's free area; empty when unknown), at its own place among
  // the tables `jeu` that the asking window uses.
  void Bascule(Table table, const QRect& appelant, const QRect& bureau,
               const std::vector<Table>& jeu);
  // Empties the table, shown or not.
  void Efface(Table table);
  // Closes the table if it is shown (closing empties it).
  void Ferme(Table table);

private:
  // Top-level windows of their own: their owner is the desktop.
  std::unique_ptr<TTabConversion> m_masse;
  std::unique_ptr<TTabConversion> m_poids;
};

}  // namespace exercices
