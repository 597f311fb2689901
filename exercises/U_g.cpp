// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/U_g.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Texte.h"
#include "controls/Unites.h"

namespace {

// Unlike the mass and weight drills, which start from ParametresConversion(), the relation drill
// builds all its parameters from an empty ParametresExercice.
exercices::ParametresExercice ParametresRelation() {
  exercices::ParametresExercice p;
  p.titre = QStringLiteral("Relation  entre Poids et Masse");
  exercices::Disposition& g = p.geo;
  g.client = {588, 340};
  g.Panel1 = {0, 0, 587, 185};
  // Label1 and Label2 have zero width and height: their size comes from adjustSize() once
  // PoseQuestion has put the text in.
  g.Label1 = {11, 78, 0, 0};
  g.Unite1 = {318, 57, 33, 51};
  g.Label2 = {12, 147, 0, 0};
  g.ImageQuestion = {485, 35, 85, 90};
  g.Image1 = {2, 187, 81, 81};
  g.edit1 = {87, 225, 143, 29};
  g.Unite2 = {237, 209, 26, 61};
  // Raised from 144 so the open panel leaves the button row free.
  g.WinPanel1 = {323, 127, 249, 145};
  g.U_rep = {11, 101, 25, 37};
  // The three lines of the worked solution, 28 pixels apart and 26 high, one for each of Ligne1 to
  // Ligne3 of the question.
  g.L = {QRect{8, 22, 235, 26}, QRect{8, 50, 235, 26}, QRect{8, 78, 235, 26}};
  g.BBConf = {12, 273, 85, 33};
  g.BBCont = {108, 273, 85, 33};
  // Both table buttons are placed because this drill sets both tableMasse and tablePoids below.
  g.BoutonTableMasse = {237, 273, 37, 33};
  g.BoutonTablePoids = {285, 273, 37, 33};
  g.BBScore = {371, 273, 37, 33};
  g.BBAide = {418, 273, 37, 33};
  g.BitBtn3 = {487, 273, 89, 33};
  g.P_nom = {1, 312, 253, 27};
  g.P_justes = {250, 312, 110, 27};
  g.P_score = {356, 312, 104, 27};
  g.P_niveau = {455, 312, 131, 27};
  g.SlideBar1 = {65, 4, 57, 15};
  p.fond = QColor(242, 242, 242);
  p.toujoursDessus = false;
  p.longueurReponse = 14;
  p.bareme = commune::BaremeRelation;
  p.titreMalEcrit = QStringLiteral("Juste mais mal écrit ! C'est :");
  p.sectionAide = commune::SectionAide::Relation;
  p.fondQuestion = QColor(0, 128, 128);
  p.texteQuestion = Qt::white;
  p.fondVerdict = Qt::white;
  p.fondTitreVerdict = QColor(0, 0, 128);
  p.imagesQuestion = QStringLiteral(":/images/relation/espace%1.svg");
  p.nbImages = 8;
  p.tailleImageQuestion = {85, 90};
  // Three verdict entries, one picture each, with its colours, text and two more values.
  p.verdicts = {{
      {QStringLiteral("sports3-f"), QColor(255, 0, 0), QColor(255, 255, 0),
       QStringLiteral("athlète qui bondit"), 2, true},
      {QStringLiteral("sports3-g"), QColor(0, 0, 128), QColor(0, 255, 255),
       QStringLiteral("plongeur"), 5, true},
      {QStringLiteral("sports3-h"), QColor(0, 0, 0), QColor(0, 0, 255),
       QStringLiteral("palmes et masque"), 2, true},
  }};
  p.taillePictogramme = 64;
  p.tableMasse = true;
  p.tablePoids = true;
  p.bulleConsigne = QStringLiteral("avec  3.25 ---> 3.3");
  p.liaisonUnite = QStringLiteral(", réponse en ");
  // The Tab order, given by object name from the answer box through to the help button.
  p.ordreTab = {QStringLiteral("edit1"),     QStringLiteral("BBConf"),    QStringLiteral("BBCont"),
                QStringLiteral("BitBtn3"),   QStringLiteral("WinPanel1"), QStringLiteral("Image1"),
                QStringLiteral("SlideBar1"), QStringLiteral("BB_TM"),     QStringLiteral("BB_TP"),
                QStringLiteral("BBScore"),   QStringLiteral("BBAide")};
  return p;
}

}  // namespace

// Both constructors share Nomme for the object name; this one passes no source of draws, the other
// passes the caller's.
Tg_Form::Tg_Form(QWidget* parent) : TExercice(ParametresRelation(), nullptr, parent) {
  Nomme();
}

Tg_Form::Tg_Form(commune::SourceAleatoire& alea, QWidget* parent)
    : TExercice(ParametresRelation(), &alea, parent) {
  Nomme();
}

void Tg_Form::Nomme() {
  setObjectName(QStringLiteral("g_Form"));
}

// Draws a question of the level from Alea() and shows its statement, data unit, expected unit and
// instruction. adjustSize() follows each setText, since the labels were laid out with no size.
void Tg_Form::PoseQuestion(int niveau) {
  m_question = exercices::PoseQuestionRelation(niveau, Alea());
  Label1->setText(zorb::VersQString(m_question.Enonce));
  Label1->adjustSize();
  Unite1->setUnite(zorb::VersQString(m_question.Donnee));
  // For a CalculConstante question the data unit is hidden.
  Unite1->setVisible(m_question.Type != exercices::Genre::CalculConstante);
  Unite2->setUnite(zorb::VersQString(m_question.UniteAttendue));
  Label2->setText(zorb::VersQString(m_question.Consigne));
  Label2->adjustSize();
}

// Returns the verdict of JugeRelation with the question's solution text, whatever the verdict.
exercices::Correction Tg_Form::Juge(const std::string& tapee) {
  const commune::Jugement j = exercices::JugeRelation(m_question, tapee);
  return {j.verdict, zorb::VersQString(m_question.Solution)};
}

void Tg_Form::MontreCorrige(commune::Verdict verdict) {
  // The worked solution gets its text only when it is shown: hidden, it
  // would still be readable by a screen reader before the answer.
  const bool faux = verdict == commune::Verdict::Faux;
  const std::string* lignes[] = {&m_question.Ligne1, &m_question.Ligne2, &m_question.Ligne3};
  // The worked lines get text and are shown only after a wrong answer; otherwise they are emptied
  // and hidden. L must hold no more than three labels, since lignes has three entries.
  for (std::size_t i = 0; i < L.size(); ++i) {
    L[i]->setText(faux ? zorb::VersQString(*lignes[i]) : QString());
    L[i]->adjustSize();
    L[i]->setVisible(faux);
  }
}
