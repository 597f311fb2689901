// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/UTabPoids.h"

namespace {

// The weight table's layout. The 11 boxes start at x 15 and step by 22, so box 10 starts at 235
// and ends at 253, left of the "E" button at 263.
exercices::DonneesTableau DonneesPoids() {
  exercices::DonneesTableau d;
  d.titre = QStringLiteral("Tableau des poids");
  d.client = {287, 90};
  d.nbCases = 11;
  d.premiereCase = {15, 21};
  d.unites = QStringLiteral("kN hN daN N dN  cN mN");
  d.hautUnites = 0;
  // Labels cover boxes 2 to 8, so boxes 0, 1, 9 and 10 carry no unit; the comma has positions 0 to
  // 11.
  d.etiquettes = {{"kN", 2}, {"hN", 3}, {"daN", 4}, {"N", 5}, {"dN", 6}, {"cN", 7}, {"mN", 8}};
  d.hautPoints = 3;
  d.virgule = {4, 35, 259, 23};
  d.efface = {263, 21, 21, 21};
  d.gaucheTuiles = {31, 50, 69, 89, 108, 127, 146, 165, 185, 204, 223};
  d.hautTuiles = 69;
  d.bulleCase = QStringLiteral("Tab/Maj-Tab pour passer d'une case à l'autre");
  return d;
}

}  // namespace

TTabPoidsForm::TTabPoidsForm() : TTabConversion(DonneesPoids()) {
  setObjectName(QStringLiteral("TabPoidsForm"));
}
