// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/U_masse.h"

namespace {

// Starts from the defaults of ParametresConversion() and overrides only the mass drill's own
// layout, colours, pictures and scoring.
exercices::ParametresExercice ParametresMasse() {
  exercices::ParametresExercice p = exercices::ParametresConversion();
  p.titre = QStringLiteral("Masse");
  exercices::Disposition& g = p.geo;
  g.client = {588, 316};
  g.Panel1 = {0, 0, 586, 145};
  // Label1 and Label2 are placed with zero size; their size is left to be set from their text.
  g.Label1 = {248, 53, 0, 0};
  g.Unite1 = {357, 33, 36, 55};
  g.Label2 = {235, 115, 0, 0};
  g.ImageQuestion = {24, 13, 90, 115};
  g.Image1 = {7, 151, 77, 85};
  g.edit1 = {93, 202, 177, 29};
  g.Unite2 = {274, 185, 26, 61};
  g.WinPanel1 = {325, 153, 249, 80};
  g.U_rep = {11, 28, 25, 37};
  g.BBConf = {12, 244, 85, 33};
  g.BBCont = {121, 244, 85, 33};
  // Only the mass table button is placed, matching tableMasse set below; tablePoids keeps its
  // default from ParametresConversion().
  g.BoutonTableMasse = {244, 244, 37, 33};
  g.BBScore = {314, 244, 37, 33};
  g.BBAide = {383, 244, 37, 33};
  g.BitBtn3 = {476, 244, 89, 33};
  g.P_nom = {1, 288, 254, 26};
  g.P_justes = {250, 288, 110, 26};
  g.P_score = {356, 288, 104, 26};
  g.P_niveau = {456, 288, 131, 26};
  g.SlideBar1 = {65, 4, 57, 15};
  p.fond = QColor(235, 235, 235);
  // The only drill here that asks to stay above other windows; the weight and relation drills set
  // this to false.
  p.toujoursDessus = true;
  // Answers up to 18 characters, more than the weight drill's 12 and the relation drill's 14.
  p.longueurReponse = 18;
  p.bareme = commune::BaremeMasse;
  p.titreMalEcrit = QStringLiteral("Juste mais mal écrit. C'est :");
  p.sectionAide = commune::SectionAide::Masse;
  p.fondVerdict = QColor(204, 255, 255);
  p.imagesQuestion = QStringLiteral(":/images/masse/dino%1.svg");
  p.tailleImageQuestion = {90, 115};
  p.verdicts = {{
      {QStringLiteral("bougie"), QColor(255, 255, 0), QColor(0, 0, 255), QStringLiteral("bougie")},
      {QStringLiteral("visage"), QColor(255, 0, 255), QColor(0, 128, 128),
       QStringLiteral("visage")},
      {QStringLiteral("citrouille"), QColor(255, 0, 0), QColor(0, 0, 0),
       QStringLiteral("citrouille")},
  }};
  p.tableMasse = true;
  return p;
}

}  // namespace

// Both constructors give Echelle::Masse and the same object name; this one passes no source of
// draws, the other passes the caller's, which must outlive the window.
TM_Form::TM_Form(QWidget* parent)
    : TConversion(exercices::Echelle::Masse, ParametresMasse(), nullptr, parent) {
  setObjectName(QStringLiteral("M_Form"));
}

TM_Form::TM_Form(commune::SourceAleatoire& alea, QWidget* parent)
    : TConversion(exercices::Echelle::Masse, ParametresMasse(), &alea, parent) {
  setObjectName(QStringLiteral("M_Form"));
}
