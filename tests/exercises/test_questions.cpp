// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/Aleatoire.h"
#include "common/Cp1252.h"
#include "exercises/Questions.h"

using namespace exercices;
using commune::TirageScripte;
using commune::Verdict;

namespace {

// ---- Independent decimal oracle ---------------------------------------------

// Texts of the exact decimal number entier * 10^-decimales: with 18 decimals,
// as the drills write an expected answer, and plain. Written into the
// caller's strings so that the exhaustive loops reuse their storage.
void Exact(std::uint64_t entier, int decimales, std::string& dixHuit, std::string& plain) {
  // Digits are stored least significant first. The 24 places hold the at most 20 digits of a
  // 64-bit value. The do-while writes one '0' for a zero input, so n is never 0.
  char chiffres[24];
  int n = 0;
  do {
    chiffres[n++] = static_cast<char>('0' + entier % 10);
    entier /= 10;
  } while (entier > 0);
  // Digit at power p (p < 0: decimals).
  auto chiffre = [&](int p) {
    // Index i counts from the last digit. With entier 3500 and decimales 5, chiffres is "0053", so
    // p = -2 gives i = 3, the '3' of 0.035. Indices outside the digits read as '0', which pads
    // both leading and trailing zeros.
    const int i = p + decimales;
    return i >= 0 && i < n ? chiffres[i] : '0';
  };
  // Highest integer power written, never below 0, so a pure fraction still gets its "0" before the
  // point. A negative decimales raises it: 9900 with decimales -2 gives haut 5 and the text
  // 990000.
  const int haut = std::max(n - 1 - decimales, 0);
  dixHuit.clear();
  for (int p = haut; p >= 0; --p) dixHuit += chiffre(p);
  dixHuit += '.';
  for (int p = -1; p >= -18; --p) dixHuit += chiffre(p);
  // The plain text drops trailing zeros, then a bare point, so 0.035000… becomes 0.035 and
  // 990000.000… becomes 990000. Zero itself ends as "0".
  plain = dixHuit;
  while (plain.back() == '0') plain.pop_back();
  if (plain.back() == '.') plain.pop_back();
}

// Blanks every three digits from the point outwards.
std::string Groupe(const std::string& plain) {
  const auto point = plain.find('.');
  const std::string entier = plain.substr(0, point);
  std::string r;
  for (std::size_t i = 0; i < entier.size(); ++i) {
    // The integer part is grouped from the right. A blank goes before position i when the digits
    // still to write are a multiple of three, so "990000" becomes "990 000" and "12" stays whole.
    if (i > 0 && (entier.size() - i) % 3 == 0) r += ' ';
    r += entier[i];
  }
  // Without a point, only the grouped integer part is returned.
  if (point == std::string::npos) return r;
  r += '.';
  const std::string fraction = plain.substr(point + 1);
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    // The fraction is grouped from the left, after every third decimal: "0.0000000011" becomes
    // "0.000 000 001 1".
    if (i > 0 && i % 3 == 0) r += ' ';
    r += fraction[i];
  }
  return r;
}

// A source with a fixed short sequence, cheaper than TirageScripte in the
// exhaustive loops; it fails loudly when the logic draws more than scripted.
class TroisTirages final : public commune::SourceAleatoire {
public:
  TroisTirages(int a, int b, int c) : m_t{a, b, c} {}
  int r(int n) override {
    // Only the three scripted values exist. A fourth draw, or a value not below the bound n the
    // logic asks for, throws. So a test both fixes the question and checks that no other draw
    // happens.
    if (m_i >= 3 || m_t[m_i] >= n) throw std::logic_error("unexpected draw");
    return m_t[m_i++];
  }

private:
  int m_t[3];
  // Index of the next scripted value, at most 3.
  int m_i = 0;
};

// Powers of ten of each unit, counted from the smallest of its ladder.
constexpr int ExposantMasse[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
// Seven weight units with consecutive powers. The mass table jumps from 6 to 8, so one step on its
// ladder is not always one power of ten.
constexpr int ExposantPoids[] = {0, 1, 2, 3, 4, 5, 6};

// ---- Conversion drills -----------------------------------------------------

struct CasConversion {
  const char* nom;
  Echelle echelle;
  int niveau;
  // Values the scripted source hands out in order; each case checks that all of them are used.
  std::vector<int> tirages;
  const char* donnee;
  const char* unite;
  // Right answer with its unit, as the judgement returns it after a wrong answer.
  const char* bonneReponse;
};

TEST(Conversion, WorkedExamples) {
  // Tracing "dg_to_kg": level 1 draws value 34 and departure 2 + 0, dg. That gives 350 dg, which
  // is 3500 tenths, shifted by the 4 powers between dg and kg to 0.035 kg.
  const CasConversion cas[] = {
      {"dg_to_kg", Echelle::Masse, 1, {34, 0}, "350 dg", "kg", "0.035 kg"},
      {"t_to_kg", Echelle::Masse, 1, {98, 6}, "990 t", "kg", "990 000 kg"},
      {"hg_to_t", Echelle::Masse, 2, {11, 5, 8}, "12 hg", "t", "0.001 2 t"},
      {"mg_to_t", Echelle::Masse, 3, {1, 0, 8}, "1.1 mg", "t", "0.000 000 001 1 t"},
      {"hg_decimal", Echelle::Masse, 3, {115, 5, 4}, "12.5 hg", "dag", "125 dag"},
      {"zero_decimal_dropped", Echelle::Masse, 3, {40, 3, 0}, "5 g", "mg", "5 000 mg"},
      {"t_to_mg", Echelle::Masse, 3, {8999, 8, 0}, "900.9 t", "mg", "900 900 000 000 mg"},
      {"daN_to_N", Echelle::Poids, 1, {3, 4}, "40 daN", "N", "400 N"},
      {"kN_to_mN", Echelle::Poids, 3, {8999, 6, 0}, "900.9 kN", "mN", "900 900 000 mN"},
      {"mN_to_kN", Echelle::Poids, 3, {1, 0, 6}, "1.1 mN", "kN", "0.000 001 1 kN"},
  };
  for (const auto& c : cas) {
    TirageScripte alea(c.tirages);
    const QuestionConversion q = PoseQuestion(c.echelle, c.niveau, alea);
    // Every scripted draw must be consumed, so a question that drew fewer values would fail here.
    EXPECT_EQ(alea.Restants(), 0u) << c.nom;
    EXPECT_EQ(q.Niveau, c.niveau) << c.nom;
    const TexteQuestion t = TexteDonnee(q);
    EXPECT_EQ(t.Donnee, c.donnee) << c.nom;
    EXPECT_EQ(t.UniteArrivee, c.unite) << c.nom;
    // "1" is judged only to make the logic reveal its formatted right answer; no case expects it
    // to be right.
    const ResultatConversion r = JugeConversion(q, "1");
    EXPECT_EQ(r.verdict, Verdict::Faux) << c.nom;
    EXPECT_EQ(r.BonneReponse, c.bonneReponse) << c.nom;
  }
}

TEST(Conversion, TypedAnswersOfTheExamples) {
  TirageScripte a({34, 0});
  const QuestionConversion dg = PoseQuestionMasse(1, a);
  // The expected answer is written with exactly 18 decimals, even when the result is a whole
  // number.
  EXPECT_EQ(ReponseAttendue(dg), "0.035000000000000000");
  EXPECT_EQ(JugeConversion(dg, "0.035").verdict, Verdict::Juste);
  TirageScripte b({98, 6});
  const QuestionConversion t = PoseQuestionMasse(1, b);
  EXPECT_EQ(JugeConversion(t, "990 000").verdict, Verdict::Juste);
  // The same digits without the thousands blank are judged badly written, not wrong; a different
  // value is wrong.
  EXPECT_EQ(JugeConversion(t, "990000").verdict, Verdict::MalEcrit);
  EXPECT_EQ(JugeConversion(t, "99 000").verdict, Verdict::Faux);
  TirageScripte c({1, 0, 8});
  // The ungrouped decimals of 0.000 000 001 1 are likewise MalEcrit.
  EXPECT_EQ(JugeConversion(PoseQuestionMasse(3, c), "0.0000000011").verdict, Verdict::MalEcrit);
}

TEST(Conversion, RedrawsUntilTheUnitsDiffer) {
  // Level 1, mass: departure 2 + r(7) drawn again while it is "kg".
  TirageScripte a({0, 4, 4, 1});
  const QuestionConversion q = PoseQuestionMasse(1, a);
  EXPECT_EQ(q.Depart, 3);
  EXPECT_EQ(q.Arrivee, commune::IndiceKg);
  EXPECT_EQ(a.Bornes(), (std::vector<int>{99, 7, 7, 7}));
  // Level 2, weight: arrival redrawn while equal or 4 and more steps away.
  TirageScripte b({0, 0, 0, 4, 6, 3});
  const QuestionConversion p = PoseQuestionPoids(2, b);
  EXPECT_EQ(p.Arrivee, 3);
  EXPECT_EQ(b.Bornes(), (std::vector<int>{900, 7, 7, 7, 7, 7}));
}

// Which (departure, arrival) pairs a level accepts, tried one draw at a time:
// a refused pair makes the logic draw again, which the script does not allow.
std::set<std::pair<int, int>> PairesAcceptees(Echelle e, int niveau) {
  // Nine mass units and seven weight units, as in the exponent tables above.
  const int n = e == Echelle::Masse ? 9 : 7;
  std::set<std::pair<int, int>> acceptees;
  for (int d = 0; d < n; ++d) {
    for (int a = 0; a < n; ++a) {
      TirageScripte alea;
      if (niveau == 1) {
        // At level 1 the arrival is not drawn, so one pass over a per departure is enough.
        if (a > 0) break;
        // The level 1 departure is drawn with bound 7, so d of 7 or 8 is skipped. For mass the
        // logic adds 2, which is why the accepted pair is read back from the question and not from
        // d.
        if (d >= 7) continue;
        alea.Ajoute({0, d});
      } else {
        // Levels 2 and 3 draw value, departure and arrival; a value of 0 is below every level's
        // bound.
        alea.Ajoute({0, d, a});
      }
      // A std::logic_error from PoseQuestion marks a refused pair: the redraw found nothing
      // scripted.
      try {
        const QuestionConversion q = PoseQuestion(e, niveau, alea);
        acceptees.insert({q.Depart, q.Arrivee});
      } catch (const std::logic_error&) {
      }
    }
  }
  return acceptees;
}

TEST(Conversion, ExactlyTheAllowedUnitPairs) {
  struct Cas {
    const char* nom;
    Echelle echelle;
    int niveau;
    bool (*permise)(int d, int a);
    std::size_t nombre;
  };
  const Cas cas[] = {
      {"mass_1", Echelle::Masse, 1, [](int d, int a) { return a == 6 && d >= 2 && d != 6; }, 6},
      {"weight_1", Echelle::Poids, 1, [](int d, int a) { return a == 3 && d != 3; }, 6},
      {"mass_2", Echelle::Masse, 2, [](int d, int a) { return d != a && std::abs(d - a) < 4; }, 42},
      {"weight_2", Echelle::Poids, 2, [](int d, int a) { return d != a && std::abs(d - a) < 4; },
       30},
      {"mass_3", Echelle::Masse, 3, [](int d, int a) { return d != a; }, 72},
      {"weight_3", Echelle::Poids, 3, [](int d, int a) { return d != a; }, 42},
  };
  for (const auto& c : cas) {
    const auto acceptees = PairesAcceptees(c.echelle, c.niveau);
    // The count equals the number of pairs the predicate allows, so with every accepted pair
    // allowed the two sets are equal. For mass level 2, gaps of 1 to 3 steps give 2×(8+7+6) = 42
    // pairs.
    EXPECT_EQ(acceptees.size(), c.nombre) << c.nom;
    for (const auto& [d, a] : acceptees) EXPECT_TRUE(c.permise(d, a)) << c.nom << " " << d << a;
  }
}

// Every question the two drills can pose: the 18-decimal expected text is the
// exact decimal result, the well-written answer is right and, where grouping
// applies, the bare digits are right but badly written.
TEST(Conversion, EveryPossibleQuestionIsExact) {
  struct Niveau {
    int niveau;
    int nbValeurs;
    // The value drawn as t, in tenths of the departure unit: level 1 gives 10 to 990 in steps of
    // 10, level 2 gives 1 to 900, level 3 gives 1.0 to 900.9.
    std::uint64_t (*dixiemes)(int tirage);
  };
  const Niveau niveaux[] = {
      {1, 99, [](int t) { return static_cast<std::uint64_t>(10 * t + 10) * 10; }},
      {2, 900, [](int t) { return static_cast<std::uint64_t>(t + 1) * 10; }},
      {3, 9000, [](int t) { return static_cast<std::uint64_t>(t + 10); }},
  };
  int questions = 0;
  std::string dixHuit, plain;
  for (const Echelle e : {Echelle::Masse, Echelle::Poids}) {
    for (const auto& niv : niveaux) {
      const auto paires = PairesAcceptees(e, niv.niveau);
      for (const auto& [d, a] : paires) {
        // Level 1 mass adds 2 to the drawn departure, so the script holds d - 2 to land on
        // departure d.
        const int decalage = niv.niveau == 1 && e == Echelle::Masse ? 2 : 0;
        const int exposantDepart = e == Echelle::Masse ? ExposantMasse[d] : ExposantPoids[d];
        const int exposantArrivee = e == Echelle::Masse ? ExposantMasse[a] : ExposantPoids[a];
        for (int t = 0; t < niv.nbValeurs; ++t) {
          // At level 1 only two values are drawn, so the third scripted value, a, is never used.
          TroisTirages alea(t, d - decalage, a);
          const QuestionConversion q = PoseQuestion(e, niv.niveau, alea);
          ASSERT_EQ(q.Depart, d);
          ASSERT_EQ(q.Arrivee, a);
          // The exact result has 1 decimal for the tenths, minus the powers between the units. For
          // 3500 tenths of dg into kg, decimales is 1 - (2 - 6) = 5, giving 0.035.
          Exact(niv.dixiemes(t), 1 - (exposantDepart - exposantArrivee), dixHuit, plain);
          const std::string attendu = ReponseAttendue(q);
          ASSERT_EQ(attendu, dixHuit) << niv.niveau << " " << t << " " << d << "->" << a;
          const std::string bien = Groupe(plain);
          // The drill's own judgement is checked on the first value of each pair; the grouping
          // rules are checked on every value through JugeReponse.
          if (t == 0) {
            const ResultatConversion r = JugeConversion(q, bien);
            ASSERT_EQ(r.verdict, Verdict::Juste) << bien;
            ASSERT_EQ(r.BonneReponse, bien + " " + TexteDonnee(q).UniteArrivee);
          }
          const commune::Jugement j = commune::JugeReponse(bien, attendu);
          ASSERT_EQ(j.verdict, Verdict::Juste) << bien;
          ASSERT_EQ(j.bienEcrit, bien);
          // Only values with more than three digits on either side of the point change when
          // grouped; there the ungrouped digits must be MalEcrit rather than Juste.
          if (bien != plain) {
            ASSERT_EQ(commune::JugeReponse(plain, attendu).verdict, Verdict::MalEcrit) << plain;
          }
          ++questions;
        }
      }
    }
  }
  // 12 pairs at level 1, 72 at level 2 and 114 at level 3, over both scales, each times the count
  // of values that level draws.
  EXPECT_EQ(questions, 99 * 12 + 900 * 72 + 9000 * 114);
}

// ---- Relation drill ------------------------------------------------------------

TEST(Relation, TableOfG) {
  struct Cas {
    int debut, fin;
    commune::Etendu g;
  };
  // Each range of table indices maps to one g. EXPECT_EQ compares the long double values exactly
  // against these literals.
  const Cas cas[] = {{0, 9, 10.0L},  {10, 12, 9.81L}, {13, 14, 9.78L}, {15, 16, 9.83L},
                     {17, 30, 9.8L}, {31, 34, 1.6L},  {35, 38, 1.63L}, {39, 40, 8.8L},
                     {41, 41, 9.6L}, {42, 42, 5.4L}};
  for (const auto& c : cas)
    for (int i = c.debut; i <= c.fin; ++i) EXPECT_EQ(TableG(i), c.g) << i;
}

TEST(Relation, PrecisionThresholds) {
  struct Cas {
    const char* nom;
    commune::Etendu x;
    int decimales;
  };
  // More decimals are asked as the value shrinks, and each threshold falls on the finer side: 50
  // gets 1 decimal, only values above 50 get 0, and 0.001 gets 4.
  const Cas cas[] = {
      {"above_50", 50.0001L, 0},
      {"at_50", 50, 1},
      {"at_5", 5, 2},
      {"half", 0.5L, 2},
      {"at_hundredth", 0.01L, 3},
      {"above_thousandth", 0.0011L, 3},
      {"at_thousandth", 0.001L, 4},
      {"tiny", 0.00016L, 4},
  };
  for (const auto& c : cas) EXPECT_EQ(DecimalesPour(c.x), c.decimales) << c.nom;
  // Precision texts use a decimal comma and group decimals by three, so 4 decimals reads "0,000
  // 1".
  const char* textes[] = {"1", "0,1", "0,01", "0,001", "0,000 1"};
  for (int d = 0; d < 5; ++d) EXPECT_EQ(TextePrecision(d), textes[d]);
}

struct CasRelation {
  const char* nom;
  int niveau;
  std::vector<int> tirages;
  Genre genre;
  const char* reponse;
  const char* enonce;
  const char* donnee;
  const char* unite;
  const char* consigne;
  const char* ligne1;
  const char* ligne2;
  const char* ligne3;
  const char* solution;
};

// Instruction text for d decimals; any d of 4 or more gets the "0,000 1" text.
constexpr const char* Precision(int d) {
  switch (d) {
    case 0:
      return CP1252(
          "(éventuellement à 1 près, en séparant correctement les tranches de 3 chiffres)");
    case 1:
      return CP1252(
          "(éventuellement à 0,1 près, en séparant correctement les tranches de 3 chiffres)");
    case 2:
      return CP1252(
          "(éventuellement à 0,01 près, en séparant correctement les tranches de 3 chiffres)");
    case 3:
      return CP1252(
          "(éventuellement à 0,001 près, en séparant correctement les tranches de 3 chiffres)");
    default:
      return CP1252(
          "(éventuellement à 0,000 1 près, en séparant correctement les tranches de 3 chiffres)");
  }
}

// Statement openings for the values of g several cases draw; the 9.78 and 9.83 cases spell theirs
// out.
const char* const PoidsSi98 = "Si g = 9.8 N/kg, calculer le poids d'un corps de : ";
const char* const PoidsSi981 = "Si g = 9.81 N/kg, calculer le poids d'un corps de : ";
const char* const PoidsSi10 = "Si g = 10 N/kg, calculer le poids d'un corps de : ";
const char* const PoidsSi16 = "Si g = 1.6 N/kg, calculer le poids d'un corps de : ";
const char* const ConsigneG = CP1252("(éventuellement à 0.01 près et écrite correctement)");

TEST(Relation, WorkedExamples) {
  // Level 1 draws table index, unit and value. "350g_at_9.81" takes index 10 (9.81), unit 3 (g)
  // and value 10 + 10×34 = 350, giving 3.4335 N rounded to 3.43. Ligne3 holds the unrounded
  // product only when rounding changed it, and the solution then uses "~". Ligne1 is empty when
  // the given unit is already kg or N.
  const CasRelation cas[] = {
      {"250g_at_9.8",
       1,
       {17, 3, 24},
       Genre::CalculPoids,
       "2.45",
       PoidsSi98,
       "250 g",
       "N",
       Precision(2),
       "M = 0.25 kg",
       "P = 0.25 x 9.8",
       "",
       "P = 2.45 N"},
      {"350g_at_9.81",
       1,
       {10, 3, 34},
       Genre::CalculPoids,
       "3.43",
       PoidsSi981,
       "350 g",
       "N",
       Precision(2),
       "M = 0.35 kg",
       "P = 0.35 x 9.81",
       "P = 3.433 5 N",
       "P ~ 3.43 N"},
      {"250g_at_9.78",
       1,
       {13, 3, 24},
       Genre::CalculPoids,
       "2.45",
       "Si g = 9.78 N/kg, calculer le poids d'un corps de : ",
       "250 g",
       "N",
       Precision(2),
       "M = 0.25 kg",
       "P = 0.25 x 9.78",
       "P = 2.445 N",
       "P ~ 2.45 N"},
      {"350kg_at_9.81",
       1,
       {10, 6, 34},
       Genre::CalculPoids,
       "3434",
       PoidsSi981,
       "350 kg",
       "N",
       Precision(0),
       "",
       "P = 350 x 9.81",
       "P = 3 433.5 N",
       "P ~ 3 434 N"},
      {"150mg_at_10",
       1,
       {0, 0, 5},
       Genre::CalculPoids,
       "0.002",
       PoidsSi10,
       "150 mg",
       "N",
       Precision(3),
       "M = 0.000 15 kg",
       "P = 0.000 15 x 10",
       "P = 0.001 5 N",
       "P ~ 0.002 N"},
      {"1080mg_at_10",
       1,
       {0, 0, 98},
       Genre::CalculPoids,
       "0.01",
       PoidsSi10,
       "1 080 mg",
       "N",
       Precision(2),
       "M = 0.001 08 kg",
       "P = 0.001 08 x 10",
       "P = 0.010 8 N",
       "P ~ 0.01 N"},
      {"500dag_at_10",
       1,
       {0, 4, 49},
       Genre::CalculPoids,
       "50",
       PoidsSi10,
       "500 dag",
       "N",
       Precision(1),
       "M = 5 kg",
       "P = 5 x 10",
       "",
       "P = 50 N"},
      {"500g_at_10",
       1,
       {0, 3, 49},
       Genre::CalculPoids,
       "5",
       PoidsSi10,
       "500 g",
       "N",
       Precision(2),
       "M = 0.5 kg",
       "P = 0.5 x 10",
       "",
       "P = 5 N"},
      {"990t_at_1.6",
       3,
       {0, 21, 8, 98},
       Genre::CalculPoids,
       "1584000",
       PoidsSi16,
       "990 t",
       "N",
       Precision(0),
       "M = 990 000 kg",
       "P = 990 000 x 1.6",
       "",
       "P = 1 584 000 N"},
      {"990t_at_9.83",
       3,
       {0, 5, 8, 98},
       Genre::CalculPoids,
       "9731700",
       "Si g = 9.83 N/kg, calculer le poids d'un corps de : ",
       "990 t",
       "N",
       Precision(0),
       "M = 990 000 kg",
       "P = 990 000 x 9.83",
       "",
       "P = 9 731 700 N"},
      {"100mg_at_1.6",
       2,
       {0, 21, 0, 0},
       Genre::CalculPoids,
       "0.0002",
       PoidsSi16,
       "100 mg",
       "N",
       Precision(4),
       "M = 0.000 1 kg",
       "P = 0.000 1 x 1.6",
       "P = 0.000 16 N",
       "P ~ 0.000 2 N"},
      {"570daN_at_9.81",
       2,
       {1, 10, 4, 56},
       Genre::CalculMasse,
       "581",
       "Si g = 9.81 N/kg, calculer la masse d'un corps de : ",
       "570 daN",
       "kg",
       Precision(0),
       "P = 5 700 N",
       "M = 5 700 : 9.81",
       "M = 581.039 755 kg",
       "M ~ 581 kg"},
      {"350N_at_10",
       2,
       {1, 0, 3, 34},
       Genre::CalculMasse,
       "35",
       "Si g = 10 N/kg, calculer la masse d'un corps de : ",
       "350 N",
       "kg",
       Precision(1),
       "",
       "M = 350 : 10",
       "",
       "M = 35 kg"},
      {"g_45g_dN",
       3,
       {2, 2, 3, 44, 2},
       Genre::CalculConstante,
       "9.8",
       CP1252("Calculer la constante d'attraction   g,    si un corps de  45 g,   pèse   4.41 dN"),
       "",
       "N/kg",
       ConsigneG,
       "P = 0.441 N",
       "M = 0.045 kg",
       "g = P : M = 9.8",
       "g = 9.8 N/kg"},
      {"g_2.3q_hN",
       3,
       {2, 34, 7, 22, 5},
       Genre::CalculConstante,
       "5.39",
       CP1252("Calculer la constante d'attraction   g,    si un corps de  2.3 q,   pèse   12.4 hN"),
       "",
       "N/kg",
       ConsigneG,
       "P = 1 240 N",
       "M = 230 kg",
       "g = P : M = 5.391 304",
       "g ~ 5.39 N/kg"},
      {"g_10mg_N",
       3,
       {2, 23, 0, 0, 3},
       Genre::CalculConstante,
       "0",
       CP1252("Calculer la constante d'attraction   g,    si un corps de  10 mg,   pèse   0 N"),
       "",
       "N/kg",
       ConsigneG,
       "P = 0 N",
       "M = 0.000 01 kg",
       "g = P : M = 0",
       "g = 0 N/kg"},
  };
  for (const auto& c : cas) {
    TirageScripte alea(c.tirages);
    const QuestionRelation q = PoseQuestionRelation(c.niveau, alea);
    // From level 2 a kind draw r(3) comes first, so level 1 scripts are one value shorter.
    EXPECT_EQ(alea.Restants(), 0u) << c.nom;
    EXPECT_EQ(q.Niveau, c.niveau) << c.nom;
    EXPECT_EQ(q.Type, c.genre) << c.nom;
    EXPECT_EQ(q.Reponse, c.reponse) << c.nom;
    EXPECT_EQ(q.Enonce, c.enonce) << c.nom;
    EXPECT_EQ(q.Donnee, c.donnee) << c.nom;
    EXPECT_EQ(q.UniteAttendue, c.unite) << c.nom;
    EXPECT_EQ(q.Consigne, c.consigne) << c.nom;
    EXPECT_EQ(q.Ligne1, c.ligne1) << c.nom;
    EXPECT_EQ(q.Ligne2, c.ligne2) << c.nom;
    EXPECT_EQ(q.Ligne3, c.ligne3) << c.nom;
    EXPECT_EQ(q.Solution, c.solution) << c.nom;
  }
}

TEST(Relation, KindAndDrawsByLevel) {
  struct Cas {
    const char* nom;
    int niveau;
    std::vector<int> tirages;
    Genre genre;
    std::vector<int> bornes;
  };
  // Bornes lists the bound of each draw: the kind r(3) from level 2, the table index (31, 29, or
  // 33 and 35 at level 3), the unit, then the value. In the g cases the value's bound is 990 for
  // mg and 99 otherwise.
  const Cas cas[] = {
      {"level1_weight_only", 1, {30, 6, 0}, Genre::CalculPoids, {31, 7, 99}},
      {"level2_weight", 2, {0, 28, 0, 0}, Genre::CalculPoids, {3, 29, 7, 99}},
      {"level2_mass_1", 2, {1, 30, 6, 0}, Genre::CalculMasse, {3, 31, 7, 99}},
      {"level2_mass_2", 2, {2, 30, 6, 0}, Genre::CalculMasse, {3, 31, 7, 99}},
      {"level3_weight", 3, {0, 32, 8, 0}, Genre::CalculPoids, {3, 33, 9, 99}},
      {"level3_mass", 3, {1, 32, 6, 0}, Genre::CalculMasse, {3, 33, 7, 99}},
      {"level3_g_mg", 3, {2, 0, 0, 989, 0}, Genre::CalculConstante, {3, 35, 9, 990, 6}},
      {"level3_g_kg", 3, {2, 0, 6, 98, 3}, Genre::CalculConstante, {3, 35, 9, 99, 6}},
      // "t" with a weight unit more than 3 steps away: drawn again until "hN".
      {"level3_g_t", 3, {2, 0, 8, 0, 0, 4, 5}, Genre::CalculConstante, {3, 35, 9, 99, 6, 6, 6}},
  };
  for (const auto& c : cas) {
    TirageScripte alea(c.tirages);
    const QuestionRelation q = PoseQuestionRelation(c.niveau, alea);
    EXPECT_EQ(q.Type, c.genre) << c.nom;
    EXPECT_EQ(alea.Bornes(), c.bornes) << c.nom;
    EXPECT_EQ(alea.Restants(), 0u) << c.nom;
  }
}

TEST(Relation, Judgement) {
  TirageScripte alea({10, 3, 34});
  const QuestionRelation q = PoseQuestionRelation(1, alea);
  struct Cas {
    const char* tapee;
    Verdict verdict;
  };
  // Surrounding blanks are ignored. A trailing zero or a decimal comma is MalEcrit. The unrounded
  // value and an empty answer are Faux.
  const Cas cas[] = {{"3.43", Verdict::Juste},     {" 3.43 ", Verdict::Juste},
                     {"3.430", Verdict::MalEcrit}, {"3,43", Verdict::MalEcrit},
                     {"3.4335", Verdict::Faux},    {"", Verdict::Faux}};
  for (const auto& c : cas) EXPECT_EQ(JugeRelation(q, c.tapee).verdict, c.verdict) << c.tapee;
  TirageScripte b({10, 6, 34});
  const QuestionRelation kg = PoseQuestionRelation(1, b);
  // With four digits the answer must be grouped: "3 434" is Juste, "3434" is MalEcrit.
  EXPECT_EQ(JugeRelation(kg, "3 434").verdict, Verdict::Juste);
  EXPECT_EQ(JugeRelation(kg, "3434").verdict, Verdict::MalEcrit);
}

// Every weight question of every level: the expected answer is the exact
// product rounded half up at the decimals asked for.
TEST(Relation, EveryWeightQuestionIsRoundedExactly) {
  struct Niveau {
    int niveau;
    int premierIndice, nbIndices, nbUnites;
  };
  // Per level: first table index, number of indices drawn, and number of mass units. From level 2
  // the drawn index i stands for table index 10 + i.
  const Niveau niveaux[] = {{1, 0, 31, 7}, {2, 10, 29, 7}, {3, 10, 33, 9}};
  std::string dixHuit, plain;
  for (const auto& niv : niveaux) {
    for (int i = 0; i < niv.nbIndices; ++i) {
      const int indice = niv.premierIndice + i;
      // g in hundredths, from the table's own decimal text.
      const std::string gT = commune::NormaliseNombre(commune::EcritValeur(TableG(indice), 2));
      const auto point = gT.find('.');
      std::string cent =
          point == std::string::npos ? gT + "00" : gT.substr(0, point) + gT.substr(point + 1);
      // One decimal needs one more zero: "9.8" becomes "98" then "980", "10" becomes "1000", and
      // "9.81" becomes "981".
      if (point != std::string::npos && gT.size() - point == 2) cent += '0';
      const std::uint64_t gCent = std::stoull(cent);
      for (int u = 0; u < niv.nbUnites; ++u) {
        for (int k = 0; k < 99; ++k) {
          std::vector<int> tirages;
          // From level 2, a leading 0 selects a weight question.
          if (niv.niveau > 1) tirages.push_back(0);
          tirages.insert(tirages.end(), {i, u, k});
          TirageScripte alea(tirages);
          const QuestionRelation q = PoseQuestionRelation(niv.niveau, alea);
          ASSERT_EQ(q.Type, Genre::CalculPoids);
          // Values drawn as k: 100 to 1080 for mg (unit 0), 10 to 990 for the other units.
          const std::uint64_t v = u == 0 ? 100 + 10 * static_cast<std::uint64_t>(k)
                                         : 10 + 10 * static_cast<std::uint64_t>(k);
          // P = v * 10^exposant mg * g = produit * 10^-8 N.
          std::uint64_t produit = v * gCent;
          // Scales the value to mg by the unit's exponent. The largest product, 990 t at g 10, is
          // 990×1000×10^9, well within 64 bits.
          for (int e = 0; e < ExposantMasse[u]; ++e) produit *= 10;
          const std::uint64_t cent_millions = 100000000;
          int d = 4;
          // These are the DecimalesPour thresholds in units of 10^-8 N: above 50 N no decimal,
          // above 5 N one, above 0.01 N two, above 0.001 N three, otherwise four.
          if (produit > 50 * cent_millions)
            d = 0;
          else if (produit > 5 * cent_millions)
            d = 1;
          else if (produit > cent_millions / 100)
            d = 2;
          else if (produit > cent_millions / 1000)
            d = 3;
          std::uint64_t pas = 1;
          for (int e = 0; e < 8 - d; ++e) pas *= 10;
          // Rounds half up on the remainder. 350 g at 9.81 gives 343 350 000, so d = 2 and pas =
          // 10^6; the quotient is 343 and the remainder 350 000 is below half, giving 3.43.
          const std::uint64_t arrondi = produit / pas + (2 * (produit % pas) >= pas ? 1 : 0);
          Exact(arrondi, d, dixHuit, plain);
          ASSERT_EQ(q.Reponse, plain) << "level " << niv.niveau << " g " << gT << " " << q.Donnee;
          const bool exact = produit % pas == 0;
          // Ligne3 shows the unrounded product only when rounding changed it, and the solution
          // then uses "~" instead of "=".
          ASSERT_EQ(q.Ligne3.empty(), exact) << q.Donnee;
          ASSERT_EQ(q.Solution, std::string(exact ? "P = " : "P ~ ") + Groupe(q.Reponse) + " N");
        }
      }
    }
  }
}

}  // namespace
