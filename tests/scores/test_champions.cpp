// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the champions table: who enters, where, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scores/GrilleFichier.h"

using grille::Grille;

namespace {

// A row as read back: name and score cells; the defaulted equality lets EXPECT_EQ compare whole
// vectors.
struct Entree {
  std::string nom;
  std::string score;
  friend bool operator==(const Entree&, const Entree&) = default;
};

// Three columns by eleven rows: a header row, then up to ten entries; column 1 gets "p" plus the
// name so moved rows can be traced.
Grille Table(const std::vector<Entree>& entrees) {
  Grille g(3, 11);
  g.FixeCellule(0, 0, "          Nom");
  g.FixeCellule(2, 0, "      Score");
  int r = 1;
  for (const Entree& e : entrees) {
    g.FixeCellule(0, r, e.nom);
    g.FixeCellule(1, r, "p" + e.nom);
    g.FixeCellule(2, r, e.score);
    ++r;
  }
  return g;
}

// Rows with both name and score empty are skipped, so unused trailing rows do not count.
std::vector<Entree> Entrees(const Grille& g) {
  std::vector<Entree> entrees;
  for (int r = 1; r < g.Lignes(); ++r)
    if (!g.Cellule(0, r).empty() || !g.Cellule(2, r).empty())
      entrees.push_back({g.Cellule(0, r), g.Cellule(2, r)});
  return entrees;
}

// Ten strictly falling scores, 140 down to 50, filling every entry row.
std::vector<Entree> DixEntrees() {
  return {{"A", "140"}, {"B", "130"}, {"C", "120"}, {"D", "110"}, {"E", "100"},
          {"F", "90"},  {"G", "80"},  {"H", "70"},  {"I", "60"},  {"J", "50"}};
}

}  // namespace

TEST(Champions, DernierFiltreEtPlusBas) {
  Grille vide = Table({});
  EXPECT_EQ(grille::LigneDernier(vide, 2), 0);
  EXPECT_EQ(grille::ScoreDernier(vide, 2), 1e10);

  Grille g = Table({{"A", "70"}, {"B", "20"}, {"C", "45"}});
  // Row 3 is the last filled row, while ScoreDernier gives the lowest score, 20, not row 3's 45.
  EXPECT_EQ(grille::LigneDernier(g, 2), 3);
  EXPECT_EQ(grille::ScoreDernier(g, 2), 20);
}

TEST(Champions, QuiEntreEtOu) {
  struct Cas {
    const char* nom;
    std::vector<Entree> avant;
    std::string eleve;
    std::int32_t score;
    std::vector<Entree> apres;
  };
  auto dixAvec51 = DixEntrees();
  // 51 beats the lowest, 50, so Z replaces J at the bottom.
  dixAvec51.back() = {"Z", "51"};
  const std::vector<Cas> cas = {
      {"table vide, 30 points", {}, "Z", 30, {{"Z", "30"}}},
      {"dix entrees, egal au plus bas", DixEntrees(), "Z", 50, DixEntrees()},
      {"dix entrees, un de plus que le plus bas", DixEntrees(), "Z", 51, dixAvec51},
      {"dix entrees, au-dessus de tous",
       DixEntrees(),
       "Z",
       500,
       {{"Z", "500"},
        {"A", "140"},
        {"B", "130"},
        {"C", "120"},
        {"D", "110"},
        {"E", "100"},
        {"F", "90"},
        {"G", "80"},
        {"H", "70"},
        {"I", "60"}}},
      {"score nul", {{"A", "10"}}, "Z", 0, {{"A", "10"}}},
      {"sans identification", {{"A", "10"}}, "", 40, {{"A", "10"}}},
      {"egalite: sous le score egal plus ancien",
       {{"A", "90"}, {"B", "40"}, {"C", "20"}},
       "Z",
       40,
       {{"A", "90"}, {"B", "40"}, {"Z", "40"}, {"C", "20"}}},
  };
  // A score equal to the lowest, a zero score and an empty name all leave the table unchanged; a
  // tie places the newcomer below the older equal score.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Grille g = Table(c.avant);
    grille::EntreEleve(g, c.eleve, "Marie", c.score);
    EXPECT_EQ(Entrees(g), c.apres);
  }
}

TEST(Champions, LeTriParEcartsFixeLOrdreDesEgaux) {
  // Two equal scores are never exchanged with each other, but the passes with
  // gaps 5, 2, 1 move them past others: their final order is this one.
  Grille g = Table({{"a", "10"},
                    {"b", "30"},
                    {"c", "10"},
                    {"d", "30"},
                    {"e", "20"},
                    {"f", "10"},
                    {"g", "30"},
                    {"h", "20"}});
  grille::TrieGrille(g, 2);
  std::string ordre;
  for (const Entree& e : Entrees(g)) ordre += e.nom + e.score + " ";
  EXPECT_EQ(ordre, "g30 b30 d30 h20 e20 f10 a10 c10 ");
  // The first row's column 1 reads "pg", so the name's companion cell moved with it.
  EXPECT_EQ(g.Cellule(1, 1), "pg") << "whole rows move together";
}

TEST(Champions, UnScoreIllisibleArreteLeTriSurSaCellule) {
  Grille g = Table({{"A", "70"}, {"B", "x1"}});
  // The unreadable "x1" makes entering throw EErrorInCell; clearing still works and keeps the
  // header.
  EXPECT_THROW(grille::EntreEleve(g, "Z", "Marie", 30), grille::EErrorInCell);
  EXPECT_NO_THROW(grille::VideEntrees(g));
  EXPECT_EQ(grille::LigneDernier(g, 2), 0);
  EXPECT_EQ(g.Cellule(0, 0), "          Nom");
}
