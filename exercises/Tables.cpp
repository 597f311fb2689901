// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/Tables.h"

#include "exercises/UTabMasse.h"
#include "exercises/UTabPoids.h"

namespace exercices {

// The tables are not made here; each is created on first request by Fenetre and then kept by its
// unique_ptr until this object is destroyed.
Tables::Tables(QObject* parent) : QObject(parent) {}

Tables::~Tables() = default;

TTabConversion& Tables::Fenetre(Table table) {
  // The slot is taken by reference so that the window created below lands in m_masse or m_poids
  // itself, and a later call finds it there instead of creating a second one.
  std::unique_ptr<TTabConversion>& fenetre = table == Table::Masse ? m_masse : m_poids;
  if (!fenetre) {
    if (table == Table::Masse)
      fenetre = std::make_unique<TTabMasseForm>();
    else
      fenetre = std::make_unique<TTabPoidsForm>();
  }
  return *fenetre;
}

TTabConversion* Tables::Existante(Table table) const {
  return table == Table::Masse ? m_masse.get() : m_poids.get();
}

void Tables::Bascule(Table table, const QRect& appelant, const QRect& bureau,
                     const std::vector<Table>& jeu) {
  TTabConversion& fenetre = Fenetre(table);
  // A table just created is not visible, so the first call for a table always shows it; only a
  // later call on a shown table closes it.
  if (fenetre.isVisible()) {
    fenetre.close();
    return;
  }
  // Without a known screen the table stays where the desktop puts it.
  if (!bureau.isEmpty()) {
    std::vector<QSize> cadres;
    std::size_t rang = 0;
    // Each table of jeu is created here if needed, so its frame size is known even before it was
    // ever shown. rang is the index of this table in jeu: with jeu {Masse, Poids} and table Poids,
    // rang is 1. If the table is not in jeu, rang stays 0.
    for (const Table t : jeu) {
      if (t == table) rang = cadres.size();
      cadres.push_back(Fenetre(t).frameGeometry().size());
    }
    fenetre.PlaceA(PlaceTable(appelant, bureau, cadres, rang));
  }
  fenetre.show();
  // raise() puts the table above the other windows even when it was already open behind them.
  fenetre.raise();
}

void Tables::Efface(Table table) {
  // A table never created is skipped without being made.
  if (TTabConversion* fenetre = Existante(table)) fenetre->btnEffaceTableauClick();
}

void Tables::Ferme(Table table) {
  if (TTabConversion* fenetre = Existante(table)) fenetre->close();
}

}  // namespace exercices
