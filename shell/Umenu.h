// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application shell: TMenuForm, the program's main window. The pupil
// types a surname and a first name; "OK" then enables the menu of drills,
// champions, help and About box. The window keeps Num Lock on, gives every
// focused control of the program a pale yellow ground, shows the results
// report (Ctrl+F3) and the save file (Ctrl+Shift+F3), and on closing stores
// the result in the champions table and the save file. Closing it ends the
// program.
//
// It owns the windows it opens (the drills, the champions table, the help
// text, the About box) and the conversion tables that the drills share: each
// is created the first time it is needed and then kept, hidden when closed,
// until the program ends, so its state survives between showings.

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "common/Aide.h"
#include "scores/Resultat.h"

class QAction;
class QDateTime;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace surlignage {
class SurligneFocus;
}

namespace doc {
class TDocForm;
}

namespace exercices {
class TExercice;
class Tables;
}  // namespace exercices

namespace zorb {

class TAboutForm;
class TLien;
class TFontImage;
class TScorForm;
class TWinPanel;

namespace menu {

// Places of the window's controls for a client area of the given size: the
// design places at 501 x 300, then the resize rules.
struct Disposition {
  QRect Panel2;
  QRect Image1;
  QRect Label9;
  QRect BitBtn1;
  QRect Panel1;
  QRect WinPanel1;
  QRect FontImage1;
  QRect FontImage2;
};
inline constexpr QSize TailleConception{501, 300};
// Smallest outer size of the window, frame included.
inline constexpr QSize TailleMinimale{465, 342};
[[nodiscard]] Disposition Dispose(QSize client, QSize tuile1, QSize tuile2);

class ImageFond;

}  // namespace menu

class TMenuForm final : public QMainWindow {
  Q_OBJECT

public:
  explicit TMenuForm(QWidget* parent = nullptr);
  ~TMenuForm() override;

  // The grade with one decimal, computed from the run's counts.
  void CalculeNote();
  [[nodiscard]] QString Note() const { return m_Note; }
  [[nodiscard]] QString FichierSauvegarde() const { return m_FichierSauvegarde; }

  // Ctrl+F3 and Ctrl+Shift+F3.
  void MontreRapport();
  void MontreSauvegarde();
  // Replaces the save file with the pupil's line, dated `moment`; when that
  // fails, writes it in the user's data folder. A failure when neither
  // worked.
  fichiers::Resultat EcritSauvegarde(const QDateTime& moment);

  // The folder of the program file, where the run's files live when it can
  // be written (tests place it elsewhere). Decides the data folder.
  void setDossierProgramme(const QString& dossier);
  [[nodiscard]] QString DossierDonnees() const { return m_dossierDonnees; }

  // Ctrl+Shift+F4: the teacher's window on the history of grades.
  void MontreNotesClasse();
  // Adds the run's record to the history of grades; silent. A failure when
  // it could be kept nowhere.
  fichiers::Resultat ConsigneNote(const QDateTime& moment);
  // The folder of the history of grades (the class folder when one is set).
  [[nodiscard]] QString DossierHistorique() const { return m_dossierHistorique; }

  // True once "OK" was pressed.
  [[nodiscard]] bool Identifie() const;

  // The windows this one opens, created on first use.
  enum class Sujet { Masse, Poids, Relation };
  [[nodiscard]] exercices::TExercice& Exercice(Sujet sujet);
  [[nodiscard]] TScorForm& Champions();
  [[nodiscard]] doc::TDocForm& Documentation();
  [[nodiscard]] TAboutForm& APropos();
  [[nodiscard]] exercices::Tables& Tables() const { return *m_tables; }

signals:
  // The window closed for good: the program ends.
  void Fermee();

protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void Construit();
  void FormActivate();
  bool EntreeDansPanneau(QObject* champ);
  void Edit2Change();
  void BitBtn2Click();
  void Masse1Click();
  void Poids1Click();
  void RelationentrePetM1Click();
  void Aide1Click();
  void Scores1Click();
  void Apropos2Click();
  // The close button and the hint follow the window's activation.
  void Timer1Timer();
  // Enters the pupil's result into the champions table and saves it, in the
  // user's folder when it cannot be where it belongs; a failure when
  // nowhere.
  fichiers::Resultat EnregistreChampions();
  void Label9Click();
  void FormResize();
  // The save file's list in its titled panel, built at first use.
  QListWidget& ListeSauvegarde();
  bool FormCloseQuery();
  void FormClose();
  // Shows one of the shared windows modally, above the window that asks.
  void MontreAuDessus(QDialog& fenetre, QWidget* appelant);
  void MontreAide(commune::SectionAide section, QWidget* appelant);
  void MontreChampions(QWidget* appelant);
  [[nodiscard]] QString FichierScores() const;
  fichiers::Resultat RechargeChampions();
  void ChoisitDossierClasse();
  [[nodiscard]] int LimiteVerrouScores() const;

  QFrame* m_Panel2 = nullptr;
  menu::ImageFond* m_Image1 = nullptr;
  TFontImage* m_FontImage1 = nullptr;
  TFontImage* m_FontImage2 = nullptr;
  TLien* m_Label9 = nullptr;
  QPushButton* m_BitBtn1 = nullptr;
  QFrame* m_Panel1 = nullptr;
  QLabel* m_Label1 = nullptr;
  QLineEdit* m_Edit1 = nullptr;
  QLabel* m_Label2 = nullptr;
  QLineEdit* m_Edit2 = nullptr;
  QPushButton* m_BitBtn2 = nullptr;
  TWinPanel* m_WinPanel1 = nullptr;  // with ListBox1, built at first use
  QListWidget* m_ListBox1 = nullptr;
  QList<QAction*> m_entrees;
  surlignage::SurligneFocus* m_surlignage = nullptr;

  // Children of this window, null until first needed.
  exercices::Tables* m_tables = nullptr;
  std::array<exercices::TExercice*, 3> m_exercices{};
  TScorForm* m_champions = nullptr;
  doc::TDocForm* m_documentation = nullptr;
  TAboutForm* m_apropos = nullptr;

  QString m_dossierProgramme;
  QString m_dossierUtilisateur;
  QString m_dossierDonnees;
  QString m_Note;
  QString m_FichierSauvegarde = QStringLiteral("ZORB.LOC");
  QString m_dossierHistorique;
  QDialog* m_notesClasse = nullptr;  // the teacher's window, from its module
  bool m_termine = false;
  bool m_ferme = false;
  bool m_fermerAvaitFocus = false;
};

}  // namespace zorb
