// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TScorForm: the champions window, "Les champions !". Each time it is shown
// it rebuilds the table from the scores file and enters the current pupil if
// the score qualifies; the file is written only by the main window's closing
// sequence (EnregistreEnFermant) and by the hidden erase gesture.

#include <QDialog>
#include <QRect>
#include <QString>

#include "scores/Resultat.h"

class QFrame;
class QPushButton;

namespace zorb {

class TImpGrid;

class TScorForm final : public QDialog {
  Q_OBJECT

public:
  explicit TScorForm(QWidget* parent = nullptr);

  // Last row whose cell in the column is not empty (0: the title row).
  [[nodiscard]] int ligne_dernier(int colonne) const;
  // Lowest value of the column among the entries; 1e10 without entries.
  [[nodiscard]] double score_dernier(int colonne) const;
  // Sorts the entries by the column, highest first.
  void Trie_Grille(int colonne);
  // Rebuilds the table from the scores file and enters the current pupil.
  // On an error of the file (or of a cell) the work stops there, the
  // entries read before it shown, and the failure says what the pupil is
  // told about it.
  fichiers::Resultat FormActivate();
  void ImpGrid1MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);
  void BitBtn1Click();

  // The main window's closing sequence on the table of `chemin`: rebuild
  // from the file, enter the pupil, save. Holds a lock beside the file
  // meanwhile, so that two copies of the program closing together keep both
  // their entries. A damaged file is kept aside beside it, then replaced by
  // the entries read before the damage plus the pupil; a file that cannot
  // be read at all is left as it is (failure).
  // With `limiteVerrouMs` (a class folder shared by other machines), the
  // lock is waited for up to that limit, past which an abandoned lock is
  // taken over, and nothing is written without it.
  fichiers::Resultat EnregistreDans(const QString& chemin, int limiteVerrouMs = 0);
  // EnregistreDans the scores file of the run: a failure when nothing was
  // saved.
  fichiers::Resultat EnregistreEnFermant();
  // The main window's activation: loads the scores file, if there is one,
  // into the grid without clearing it first. Shows nothing (see
  // SignaleErreur).
  fichiers::Resultat RechargeDepuisFichier();
  // The same read before this window exists: the file is read into an empty
  // table of the window's size, for its error message only.
  static fichiers::Resultat VerifieFichier(const QString& chemin);
  // The one place that shows a failure to read the scores file found while
  // a window activates: once per run, after the activation is over, in the
  // program's error box. A success shows nothing.
  static void SignaleErreur(QWidget* parent, const fichiers::Resultat& resultat);
  // A new run (tests): the next error is shown again.
  static void OublieErreurSignalee();

  // Whether (x, y), in the grid's own coordinates, is in the erase corner of
  // a grid placed at `grille` in its panel.
  [[nodiscard]] static bool DansZoneEffacement(const QRect& grille, int x, int y);

  // The scores file, which the main window tells when it knows it.
  [[nodiscard]] QString Fichier() const { return m_fichier; }
  void setFichier(const QString& fichier) { m_fichier = fichier; }

  [[nodiscard]] TImpGrid* ImpGrid1() const { return m_ImpGrid1; }
  [[nodiscard]] QPushButton* BitBtn1() const { return m_BitBtn1; }

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;

private:
  // FormActivate on the table of `chemin`.
  void Reconstruit(const QString& chemin);
  // What a screen reader gives as headers: the column titles without their
  // leading blanks, and the ranks of the entries.
  void NommeEntetes();
  void ProposeEffacement();

  QFrame* m_Panel1 = nullptr;
  TImpGrid* m_ImpGrid1 = nullptr;
  QPushButton* m_BitBtn1 = nullptr;
  QString m_fichier = QStringLiteral("ZORB.SCO");
};

}  // namespace zorb
