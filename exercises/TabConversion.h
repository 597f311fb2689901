// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion tables: scratch windows in which the pupil lays a number out
// one digit per column under the unit names, then slides a decimal comma
// along the row to read it in another unit. Digits are typed into the boxes
// or dragged onto them from a row of digit tiles. Nothing reads what the pupil
// puts there; the drills only show, hide and clear the tables.
//
// The mass and weight tables are one design with two data sets.

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QPushButton;
class QMimeData;

namespace exercices {

// Drag type of the digit tiles: the boxes accept nothing else.
inline constexpr const char* MimeTuile = "application/x-zorb-tuile-chiffre";

// A unit name and the box (0 = leftmost) above which it stands.
struct EtiquetteColonne {
  const char* texte;
  int colonne;
};

struct DonneesTableau {
  QString titre;
  QSize client;
  int nbCases = 0;
  QPoint premiereCase;  // the leftmost box; the others follow every PasCases pixels
  QString unites;       // the unit row as one text, for screen readers
  int hautUnites = 0;
  std::vector<EtiquetteColonne> etiquettes;
  int hautPoints = 0;
  QRect virgule;  // the comma slider
  QRect efface;   // the "E" button
  std::array<int, 11> gaucheTuiles{};
  int hautTuiles = 0;
  QString bulleCase;  // hint of the first box
};

inline constexpr int PasCases = 22;
inline constexpr QSize TailleCase{18, 21};
inline constexpr QSize TailleTuile{16, 17};

// Centre, in window pixels, of the gap after box k (k = 0: before the first
// box): where the comma stands at position k.
[[nodiscard]] int CentreVirgule(const DonneesTableau& d, int position);
// The comma position nearest to a window x, within 0..nbCases.
[[nodiscard]] int PositionPourX(const DonneesTableau& d, int x);
// Text a box takes from a dropped tile caption: its digit, or nothing.
[[nodiscard]] QString TexteDepose(const QString& legende);
// Characters a box accepts from the keyboard.
[[nodiscard]] bool ToucheCaseAcceptee(QChar c);

// Where a table opened by a drill goes, frame included: just under the
// drill (above it when there is no room below), inside the screen. The drill
// uses `nombre` tables; table `rang` (0 = the mass table) takes its place in
// a row of them, so that two tables never cover each other.
[[nodiscard]] QPoint PlaceTable(const QRect& drill, const QRect& bureau,
                                const std::vector<QSize>& cadres, std::size_t rang);

// One box of the row: a single digit, typed or dropped from a tile.
class CaseChiffre final : public QLineEdit {
  Q_OBJECT
public:
  explicit CaseChiffre(QWidget* parent);

  void Edit2KeyPress(QKeyEvent* e);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
};

// A digit tile: pressing it starts the drag of its caption.
class TuileChiffre final : public QLabel {
  Q_OBJECT
public:
  TuileChiffre(const QString& legende, QWidget* parent);
  // What a drag of this tile carries.
  [[nodiscard]] QMimeData* DonneesGlisser() const;

protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The comma slider: positions 0..n, its thumb a comma standing in the gap
// after box k.
class CurseurVirgule final : public QAbstractSlider {
  Q_OBJECT
public:
  CurseurVirgule(const DonneesTableau& donnees, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void PlaceA(int xLocal);
  const DonneesTableau& m_donnees;
};

// Unit names or dots, each centred over its box.
class LigneColonnes final : public QWidget {
  Q_OBJECT
public:
  LigneColonnes(std::vector<std::pair<QString, int>> textes, const DonneesTableau& donnees,
                QWidget* parent);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  std::vector<std::pair<QString, int>> m_textes;
  const DonneesTableau& m_donnees;
};

class TTabConversion : public QWidget {
  Q_OBJECT
public:
  explicit TTabConversion(DonneesTableau donnees);
  ~TTabConversion() override;

  // Empties every box and puts the comma before the first box.
  void btnEffaceTableauClick();
  void FormClose();
  // Puts the table at a place chosen by the drill that opens it (PlaceTable).
  void PlaceA(const QPoint& coinCadre);

  [[nodiscard]] const DonneesTableau& Donnees() const { return m_donnees; }
  [[nodiscard]] const std::vector<CaseChiffre*>& Cases() const { return m_cases; }
  [[nodiscard]] const std::vector<TuileChiffre*>& Tuiles() const { return m_tuiles; }
  [[nodiscard]] CurseurVirgule* RxSlider1() const { return m_virgule; }
  [[nodiscard]] QPushButton* btnEffaceTableau() const { return m_efface; }

protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  DonneesTableau m_donnees;
  std::vector<CaseChiffre*> m_cases;
  std::vector<TuileChiffre*> m_tuiles;
  CurseurVirgule* m_virgule = nullptr;
  QPushButton* m_efface = nullptr;
  bool m_dejaCentre = false;
};

}  // namespace exercices
