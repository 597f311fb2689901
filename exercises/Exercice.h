// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill windows: one framework (TExercice) for the three drills "Masse",
// "Poids" and "Relation  entre Poids et Masse". A drill poses one question at
// a time, reads the answer through a key filter, judges it, shows the verdict
// with the right answer and a picture, and keeps the shared counters and
// score. What differs between the windows (layout, colours, field length,
// titles, points, help section, pictures) is data; what differs in
// behaviour (the question logic) is two small virtual steps.
//
// A drill window is modal to the window that opens it (its parent); its
// conversion tables are separate tool windows that stay usable beside it.
// The drill asks for the help text and the champions table by signals; the
// code that creates it decides how they are shown.

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Aide.h"
#include "common/Commune.h"
#include "exercises/Questions.h"
#include "exercises/Tables.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace commune {
class SourceAleatoire;
class GenerateurAleatoire;
}  // namespace commune

namespace zorb {
class TUnite;
class TSlideBar;
class TFontImage;
class TWinPanel;
}  // namespace zorb

namespace exercices {

// ---- Pure helpers ----------------------------------------------------------------

// " Juste : 1/1", " Justes : 2/3".
[[nodiscard]] QString TexteJustes(int justes, int exercices);
[[nodiscard]] QString TexteScore(int score);
[[nodiscard]] QString TexteNom(const QString& nom, const QString& prenom);

// What the answer field does with a typed character.
enum class ActionTouche { Accepte, Point, Entree, Refuse };
[[nodiscard]] ActionTouche FiltreReponse(QChar c);
// A text that arrives at once (an input method's commit, a dead key and its
// letter): the characters the filter accepts, commas turned into points.
// `refuse` tells whether anything was dropped.
[[nodiscard]] QString FiltreTexteReponse(const QString& texte, bool& refuse);

// ---- Per-window data -----------------------------------------------------------

// Places of the controls, left, top, width, height (positions of labels only
// use the top-left corner). An empty rectangle: the window has no such control.
struct Disposition {
  QSize client;
  QRect Panel1, Label1, Unite1, Label2, ImageQuestion;
  QRect Image1, edit1, Unite2, WinPanel1, U_rep;
  QRect BBConf, BBCont, BoutonTableMasse, BoutonTablePoids, BBScore, BBAide, BitBtn3;
  QRect P_nom, P_justes, P_score, P_niveau, SlideBar1;
  std::array<QRect, 3> L{};  // worked solution lines (relation drill)
};

// A verdict picture: a pictogram on its ground.
struct ImageVerdict {
  QString pictogramme;
  QColor couleur;
  QColor fond;
  QString description;
  int decalage = 2;
  bool cadre = false;
};

struct ParametresExercice {
  QString titre;
  Disposition geo;
  QColor fond;
  bool toujoursDessus = false;
  int longueurReponse = 18;
  commune::Bareme bareme{};
  QString titreMalEcrit;
  commune::SectionAide sectionAide = commune::SectionAide::Menu;
  QColor fondQuestion;      // Panel1
  QColor texteQuestion;     // Label1 and Unite1
  QColor fondVerdict;       // WinPanel1
  QColor fondTitreVerdict;  // title bar before the first verdict
  QString imagesQuestion;   // resource path with %1 for 01..nbImages
  int nbImages = 0;
  QSize tailleImageQuestion;
  std::array<ImageVerdict, 3> verdicts;  // Juste, MalEcrit, Faux
  int taillePictogramme = 61;
  bool tableMasse = false;
  bool tablePoids = false;
  QString enonce;  // fixed text of Label1, if any
  bool enonceSouligne = false;
  QString consigne;  // fixed text of Label2, if any
  QString bulleConsigne;
  // Between the question and the arrival unit, in what a screen reader says
  // of the answer field ("Convertir 420 dg" + " en " + "kg").
  QString liaisonUnite = QStringLiteral(" en ");
  // Keyboard order, by control name; a control that takes no focus itself
  // (the verdict panel) stands for its focusable parts.
  std::vector<QString> ordreTab;
};

// Judgement of one answer, as the window shows it.
struct Correction {
  commune::Verdict verdict = commune::Verdict::Faux;
  QString solution;  // the right answer with its unit
};

// A picture that reacts to a click (or Space/Enter when focused).
class ImageCliquable final : public QLabel {
  Q_OBJECT
public:
  explicit ImageCliquable(QWidget* parent);
signals:
  void clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

class TExercice : public QDialog {
  Q_OBJECT
public:
  ~TExercice() override;

  [[nodiscard]] const ParametresExercice& Parametres() const { return m_p; }

  // The question as one sentence, with its arrival unit: what the answer
  // field tells a screen reader ("Convertir 420 dg en kg").
  [[nodiscard]] QString QuestionLue() const;
  // The verdict as one sentence, with the right answer and the score: what
  // "Continuer" tells a screen reader when it takes the focus after a
  // judgement. Empty while a question waits.
  [[nodiscard]] QString VerdictLu() const;

  // The program's conversion tables, which outlive the drill; without them
  // the table buttons do nothing.
  void setTables(Tables* tables) { m_tables = tables; }

  // Closes this drill's tables with it.
  void done(int resultat) override;

signals:
  // The help text, brought to this drill's section.
  void AideDemandee(commune::SectionAide section);
  // The champions table.
  void ScoresDemandes();

protected:
  // alea: the source of the draws; null gives the window its own generator,
  // seeded from the clock each time the window is shown.
  TExercice(ParametresExercice parametres, commune::SourceAleatoire* alea, QWidget* parent);

  // Draws a question at a level and shows its texts in the question area.
  virtual void PoseQuestion(int niveau) = 0;
  // The level the current question was posed at.
  [[nodiscard]] virtual int NiveauQuestion() const = 0;
  [[nodiscard]] virtual Correction Juge(const std::string& tapee) = 0;
  // Fills what only some windows show with a verdict (the worked solution).
  virtual void MontreCorrige(commune::Verdict) {}

  [[nodiscard]] commune::SourceAleatoire& Alea() { return *m_alea; }

  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

  // What a drill writes its question and its worked solution in; each
  // control's object name is its member name.
  QLabel* Label1 = nullptr;
  zorb::TUnite* Unite1 = nullptr;
  QLabel* Label2 = nullptr;
  zorb::TUnite* Unite2 = nullptr;
  std::array<QLabel*, 3> L{};  // L1..L3 (relation drill only)

private:
  void FormShow();
  void BBContClick();
  void BBConfClick();
  void edit1Change();
  void SlideBar1Change();
  void Image1Click();
  void BitBtn1Click();
  void BB_TPClick();
  void BBScoreClick();
  void BBAideClick();
  void FormClose();

  void Construit();
  void MajStatut();
  void BasculeTable(Table table);
  // The question picture n (1-based), drawn once and kept.
  [[nodiscard]] QPixmap ImageQuestionNumero(int n);
  // The verdict picture of tile i, fitted to Image1 once and kept.
  [[nodiscard]] QPixmap ImageVerdictNumero(std::size_t i);
  // True when the event is consumed (dropped or handled here).
  bool edit1KeyPress(QKeyEvent* e);
  bool edit1MouseDown(QMouseEvent* e);
  // Text committed by an input method (dead keys, compose): filtered as
  // typed keys are. True when the event is consumed.
  bool edit1InputMethod(QInputMethodEvent* e);

  // The other controls, as named in the window.
  QWidget* Panel1 = nullptr;
  QLabel* ImageQuestion = nullptr;  // ImaM / ImaP / the space picture
  ImageCliquable* Image1 = nullptr;
  QLineEdit* edit1 = nullptr;
  zorb::TWinPanel* WinPanel1 = nullptr;
  zorb::TUnite* U_rep = nullptr;
  QPushButton* BBConf = nullptr;
  QPushButton* BBCont = nullptr;
  QPushButton* BitBtn1 = nullptr;  // table button (BB_TM in the relation drill)
  QPushButton* BB_TP = nullptr;    // the relation drill's weight table button
  QPushButton* BBScore = nullptr;
  QPushButton* BBAide = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLabel* P_nom = nullptr;
  QLabel* P_justes = nullptr;
  QLabel* P_score = nullptr;
  QLabel* P_niveau = nullptr;
  zorb::TSlideBar* SlideBar1 = nullptr;
  std::array<zorb::TFontImage*, 3> FI{};

  ParametresExercice m_p;
  std::unique_ptr<commune::GenerateurAleatoire> m_generateur;
  commune::SourceAleatoire* m_alea = nullptr;
  QPointer<Tables> m_tables;
  QHash<int, QPixmap> m_imagesQuestion;
  std::array<QPixmap, 3> m_imagesVerdict;
};

// The values that the two conversion drills share; each window sets the rest.
[[nodiscard]] ParametresExercice ParametresConversion();

// The two conversion drills: one logic on the mass or the weight ladder.
class TConversion : public TExercice {
  Q_OBJECT
public:
  [[nodiscard]] const QuestionConversion& Question() const { return m_question; }

protected:
  TConversion(Echelle echelle, ParametresExercice parametres, commune::SourceAleatoire* alea,
              QWidget* parent);
  void PoseQuestion(int niveau) override;
  [[nodiscard]] int NiveauQuestion() const override { return m_question.Niveau; }
  [[nodiscard]] Correction Juge(const std::string& tapee) override;

private:
  Echelle m_echelle;
  QuestionConversion m_question;
};

}  // namespace exercices
