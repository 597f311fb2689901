// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The grade, the report text and the save file's line.
#include <gtest/gtest.h>

#include "common/Commune.h"
#include "shell/Rapport.h"

namespace {

// Right answers and exercises for levels 1, 2 and 3.
struct Comptes {
  int justes1, exercices1, justes2, exercices2, justes3, exercices3;
};

commune::EtatRun Eleve(const Comptes& c) {
  commune::EtatRun etat;
  etat.NomEleve = "TEST";
  etat.PrenomEleve = "Essai";
  // Index 0 stays 0 so that index n holds level n.
  etat.JustesNiveau = {0, c.justes1, c.justes2, c.justes3};
  etat.ExercicesNiveau = {0, c.exercices1, c.exercices2, c.exercices3};
  etat.NbExercices = c.exercices1 + c.exercices2 + c.exercices3;
  return etat;
}

TEST(Note, RoundsHalfUpToOneDecimal) {
  struct Cas {
    const char* nom;
    double valeur;
    const char* attendu;
  };
  // 0.15 as a double lies just below 0.15 and gives 0.1; 9.96 carries to 10.0; 140/11 is 12.727…
  // and gives 12.7.
  const Cas cas[] = {
      {"half up", 12.25, "12.3"},
      {"zero", 0, "0.0"},
      {"twenty", 20, "20.0"},
      {"below half", 12.24, "12.2"},
      {"small", 0.05, "0.1"},
      {"tiny", 0.04, "0.0"},
      {"carry", 9.96, "10.0"},
      {"double below half", 0.15, "0.1"},
      {"seven elevenths", 140.0 / 11, "12.7"},
  };
  for (const Cas& c : cas) EXPECT_EQ(commune::EcritValeur(c.valeur, 1), c.attendu) << c.nom;
}

TEST(Note, WeightsLevelsByTheirNumber) {
  struct Cas {
    const char* nom;
    Comptes comptes;
    const char* note;
  };
  // Weighted by level, mixed counts give (3·1+2·2+0·3)/(4·1+2·2+1·3) = 7/11, times 20 = 12.7; the
  // second row gives 3/(1+3)·20 = 15.0; no exercise gives 0.0 rather than dividing by zero; two
  // billion times 20 would overflow an int, yet the grade stays 20.0.
  const Cas cas[] = {
      {"mixed levels", {3, 4, 2, 2, 0, 1}, "12.7"},
      {"one right at level 3, one wrong at level 1", {0, 1, 0, 0, 1, 1}, "15.0"},
      {"all right", {2, 2, 5, 5, 1, 1}, "20.0"},
      {"nothing judged", {0, 0, 0, 0, 0, 0}, "0.0"},
      {"huge counts do not overflow", {2000000000, 2000000000, 0, 0, 0, 0}, "20.0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(rapport::CalculeNote(Eleve(c.comptes)), c.note) << c.nom;
}

TEST(Rapport, ListsCountsByLevelAndTheGrade) {
  // Lines end with CR LF; the grade line has no line end.
  const std::string attendu =
      "TEST Essai \r\n"
      "\r\n"
      "Niveau    Juste(s)  /  Exercice(s)\r\n"
      "\r\n"
      "    1      :      3     /       4   (coef 1)\r\n"
      "    2      :      2     /       2   (coef 2)\r\n"
      "    3      :      0     /       1   (coef 3)\r\n"
      "\r\n"
      "         Note = 12.7 / 20";
  EXPECT_EQ(rapport::TexteRapport(Eleve({3, 4, 2, 2, 0, 1})), attendu);
}

TEST(Rapport, GradeLineAlignsToFourCharacters) {
  const auto derniere = [](const commune::EtatRun& etat) {
    const std::string texte = rapport::TexteRapport(etat);
    return texte.substr(texte.rfind('\n') + 1);
  };
  // A whole grade is written without decimals, right-aligned to four characters: "  15", "  20".
  EXPECT_EQ(derniere(Eleve({0, 1, 0, 0, 1, 1})), "         Note =   15 / 20");
  EXPECT_EQ(derniere(Eleve({1, 1, 0, 0, 0, 0})), "         Note =   20 / 20");

  // Before identification and before any answer.
  const std::string vide = rapport::TexteRapport(commune::EtatRun{});
  // With empty names the first line is two spaces.
  EXPECT_EQ(vide.substr(0, vide.find('\r')), "  ");
  EXPECT_NE(vide.find("    1      :      0     /       0   (coef 1)"), std::string::npos);
  // An empty state gives the grade 0, written "   0".
  EXPECT_EQ(vide.substr(vide.rfind('\n') + 1), "         Note =    0 / 20");
}

TEST(Sauvegarde, LineHoldsNamesDateAndShownGrade) {
  // The save line shows the grade as the report does: 12.7, or 20 without decimals.
  EXPECT_EQ(rapport::LigneSauvegarde(Eleve({3, 4, 2, 2, 0, 1}), "07/12/2026 14:05:09"),
            "TEST Essai  [07/12/2026 14:05:09]      Note = 12.7");
  EXPECT_EQ(rapport::LigneSauvegarde(Eleve({2, 2, 0, 0, 0, 0}), "07/12/2026"),
            "TEST Essai  [07/12/2026]      Note = 20");
}

TEST(Titre, StoredScrambledAndDecoded) {
  const std::string brouille = rapport::TitreBrouille();
  // The stored form does not hold the title in plain text.
  EXPECT_EQ(brouille.find("Zorb"), std::string::npos);
  EXPECT_EQ(rapport::DecodeTitre(brouille), "Zorb - Masse et Poids");
  EXPECT_EQ(rapport::DecodeTitre(std::string(1, static_cast<char>(0x30))), std::string(1, '\xCE'));
}

}  // namespace
