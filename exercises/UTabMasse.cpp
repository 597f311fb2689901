// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/UTabMasse.h"

namespace {

// The mass table's layout. The 14 boxes start at x 14 and step by PasCases (22), so box 13 starts
// at 14 + 13 × 22 = 300 and ends at 318, left of the "E" button at 325.
exercices::DonneesTableau DonneesMasse() {
  exercices::DonneesTableau d;
  d.titre = QStringLiteral("Tableau des masses");
  d.client = {351, 89};
  d.nbCases = 14;
  d.premiereCase = {14, 20};
  d.unites = QStringLiteral("t  q     kg hg dag g dg  cg mg");
  d.hautUnites = -1;
  // Box 4 (tens of kilograms) has no unit of its own.
  d.etiquettes = {{"t", 2}, {"q", 3},  {"kg", 5},  {"hg", 6}, {"dag", 7},
                  {"g", 8}, {"dg", 9}, {"cg", 10}, {"mg", 11}};
  d.hautPoints = 2;
  d.virgule = {4, 35, 323, 23};
  d.efface = {325, 20, 21, 21};
  // Eleven tiles, about 19 to 20 pixels apart, each TailleTuile (16) wide.
  d.gaucheTuiles = {65, 84, 103, 123, 142, 161, 180, 200, 219, 238, 257};
  d.hautTuiles = 68;
  d.bulleCase = QStringLiteral("Tab/Maj-Tab pour passer d'une cas à l'autre");
  return d;
}

}  // namespace

TTabMasseForm::TTabMasseForm() : TTabConversion(DonneesMasse()) {
  setObjectName(QStringLiteral("TabMasseForm"));
}
