// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/U_poids.h"

namespace {

// Starts from the defaults of ParametresConversion() and overrides only the weight drill's own
// layout, colours, pictures and scoring.
exercices::ParametresExercice ParametresPoids() {
  exercices::ParametresExercice p = exercices::ParametresConversion();
  p.titre = QStringLiteral("Poids");
  exercices::Disposition& g = p.geo;
  g.client = {587, 338};
  g.Panel1 = {0, 2, 586, 167};
  g.Label1 = {35, 65, 0, 0};
  g.Unite1 = {144, 45, 36, 55};
  g.Label2 = {19, 133, 0, 0};
  // The question picture is placed at 115 by 115, the same size as tailleImageQuestion below.
  g.ImageQuestion = {432, 24, 115, 115};
  g.Image1 = {7, 179, 73, 81};
  g.edit1 = {90, 219, 143, 29};
  g.Unite2 = {242, 202, 26, 61};
  g.WinPanel1 = {323, 179, 249, 80};
  g.U_rep = {11, 28, 25, 37};
  g.BBConf = {12, 273, 85, 33};
  g.BBCont = {121, 273, 85, 33};
  // Only the weight table button is placed, matching tablePoids set below; tableMasse keeps its
  // default from ParametresConversion().
  g.BoutonTablePoids = {249, 273, 37, 33};
  g.BBScore = {321, 273, 37, 33};
  g.BBAide = {386, 273, 37, 33};
  g.BitBtn3 = {476, 273, 89, 33};
  g.P_nom = {1, 312, 254, 26};
  g.P_justes = {250, 312, 110, 26};
  g.P_score = {356, 312, 104, 26};
  g.P_niveau = {456, 312, 131, 26};
  g.SlideBar1 = {65, 4, 57, 15};
  p.fond = QColor(234, 234, 234);
  p.toujoursDessus = false;
  // Answers up to 12 characters, the shortest of the three drills.
  p.longueurReponse = 12;
  p.bareme = commune::BaremePoids;
  p.titreMalEcrit = QStringLiteral("Juste mais mal écrit ! C'est :");
  p.sectionAide = commune::SectionAide::Poids;
  p.fondVerdict = QColor(255, 255, 215);
  p.imagesQuestion = QStringLiteral(":/images/poids/objet%1.svg");
  p.tailleImageQuestion = {115, 115};
  p.verdicts = {{
      {QStringLiteral("cloche"), QColor(128, 0, 128), QColor(0, 255, 0), QStringLiteral("cloche")},
      {QStringLiteral("nuage"), QColor(255, 255, 255), QColor(0, 0, 255), QStringLiteral("nuage")},
      {QStringLiteral("sorciere"), QColor(255, 255, 0), QColor(0, 0, 128),
       QStringLiteral("sorcière")},
  }};
  p.tablePoids = true;
  return p;
}

}  // namespace

// Both constructors give Echelle::Poids and the same object name; this one passes no source of
// draws, the other passes the caller's, which must outlive the window.
TP_Form::TP_Form(QWidget* parent)
    : TConversion(exercices::Echelle::Poids, ParametresPoids(), nullptr, parent) {
  setObjectName(QStringLiteral("P_Form"));
}

TP_Form::TP_Form(commune::SourceAleatoire& alea, QWidget* parent)
    : TConversion(exercices::Echelle::Poids, ParametresPoids(), &alea, parent) {
  setObjectName(QStringLiteral("P_Form"));
}
