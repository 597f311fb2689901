// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "common/Commune.h"

using namespace commune;

namespace {

// The tables list each ladder in index order: mass indices 0 to 8 run from mg to t, weight indices
// 0 to 6 run from mN to kN. The conversion cases below use these indices, for example 6 for kg and
// 8 for t.
TEST(Unites, SymbolsOfBothLadders) {
  const char* masses[] = {"mg", "cg", "dg", "g", "dag", "hg", "kg", "q", "t"};
  for (int i = 0; i < NbUnitesMasse; ++i) EXPECT_EQ(NomMasse(i), masses[i]);
  const char* poids[] = {"mN", "cN", "dN", "N", "daN", "hN", "kN"};
  for (int i = 0; i < NbUnitesPoids; ++i) EXPECT_EQ(NomPoids(i), poids[i]);
  // Off the ladder: nothing, and no crash.
  EXPECT_EQ(NomMasse(-1), "");
  // Index 9 is one past the last mass symbol, and 7 is one past the last weight symbol.
  EXPECT_EQ(NomMasse(9), "");
  EXPECT_EQ(NomPoids(7), "");
}

// depart and arrivee are ladder indices. masse picks the mass ladder or the weight ladder. The
// result is compared as text written with 18 decimals, so a difference in the last bits of the
// long double does not fail a case unless it shows at that precision.
struct CasConversion {
  const char* nom;
  bool masse;
  int depart, arrivee;
  Etendu valeur;
  const char* attendu;  // written with 18 decimals
};

// Worked numbers: 250 kg is 2.5 q, so a q is 100 kg here. 3 q is 0.3 t. 900.9 t is 900 900 000 000
// mg, and 1.1 mg is 0.000000001 1 t. Each case crosses both ends of its ladder.
TEST(Unites, ConversionsGoThroughTheBaseUnit) {
  const CasConversion cas[] = {
      {"kg_to_q", true, 6, 7, 250, "2.500000000000000000"},
      {"q_to_t", true, 7, 8, 3, "0.300000000000000000"},
      {"dg_to_kg", true, 2, 6, 350, "0.035000000000000000"},
      {"t_to_mg", true, 8, 0, 900.9L, "900900000000.000000000000000000"},
      {"mg_to_t", true, 0, 8, 1.1L, "0.000000001100000000"},
      {"g_to_mg", true, 3, 0, 5, "5000.000000000000000000"},
      {"kN_to_mN", false, 6, 0, 900.9L, "900900000.000000000000000000"},
      {"mN_to_kN", false, 0, 6, 1.1L, "0.000001100000000000"},
      {"daN_to_N", false, 4, 3, 40, "400.000000000000000000"},
  };
  for (const auto& c : cas) {
    const Etendu r = c.masse ? ConvMasse(c.depart, c.arrivee, c.valeur)
                             : ConvPoids(c.depart, c.arrivee, c.valeur);
    EXPECT_EQ(EcritValeur(r, 18), c.attendu) << c.nom;
  }
  // Two roundings, not one combined factor: dg -> g is (350 * 0.0001) * 1000.
  const Etendu enKg = 350 * 0.0001L;
  // Exact equality pins the order of steps. 350 dg is first multiplied by 0.0001 to reach kg, then
  // by 1000 to reach g. Folding the two factors into one may change the last bit and break this
  // line.
  EXPECT_EQ(ConvMasse(2, 3, 350), enKg * 1000);
  // Converting from the base unit's own index gives back the value unchanged.
  EXPECT_EQ(MasseEnKg(IndiceKg, 0.1L), 0.1L);
  EXPECT_EQ(PoidsEnNewton(IndiceNewton, 0.1L), 0.1L);
}

// Negative exponents give fractions, and exponent zero gives exactly 1.
TEST(Unites, PuissanceOfTen) {
  EXPECT_NEAR(static_cast<double>(Puissance(10, -3)), 0.001, 1e-18);
  EXPECT_NEAR(static_cast<double>(Puissance(10, 2)), 100.0, 1e-15);
  EXPECT_EQ(Puissance(10, 0), 1.0L);
}

struct CasEcrit {
  const char* nom;
  Etendu valeur;
  int decimales;
  const char* attendu;
};

// Rounding is half up, away from zero for negatives: -12.25 becomes -12.3. A negative value that
// rounds to zero is written without its sign. The name of the 2.445 case says the rounding is
// judged on 18 digits, where 2.445 rounds up. The 12-digit case keeps only the digits up to the
// 18th significant one and writes zeros after them. Negative decimals act as none. A value of 1e25
// is written in full, without an exponent.
TEST(TexteNombre, EcritValeurFixedWithRoundingHalfUp) {
  const CasEcrit cas[] = {
      {"zero", 0, 2, "0.00"},
      {"no_decimals", 3433.5L, 0, "3434"},
      {"half_up_on_18_digits", 2.445L, 2, "2.45"},
      {"half_below", 2.4449L, 2, "2.44"},
      {"leading_zero", 0.5L, 1, "0.5"},
      {"carry_to_new_digit", 999.995L, 2, "1000.00"},
      {"negative", -12.25L, 1, "-12.3"},
      {"negative_rounding_to_zero", -0.001L, 2, "0.00"},
      {"beyond_18_significant_digits_is_zero", 123456789012.345678L, 8, "123456789012.34567800"},
      {"tiny_rounds_to_zero", 1e-30L, 4, "0.0000"},
      {"tiny_rounds_up", 0.00005L, 4, "0.0001"},
      {"one_tenth_18_decimals", 0.1L, 18, "0.100000000000000000"},
      {"negative_decimals_as_none", 7.4L, -3, "7"},
      {"huge_stays_fixed", 1e25L, 0, "10000000000000000000000000"},
  };
  for (const auto& c : cas) EXPECT_EQ(EcritValeur(c.valeur, c.decimales), c.attendu) << c.nom;
  // NaN and infinities are written as words, not digits.
  EXPECT_EQ(EcritValeur(std::nanl(""), 2), "NAN");
  EXPECT_EQ(EcritValeur(-INFINITY, 2), "-INF");
}

struct CasTexte {
  const char* nom;
  std::string (*routine)(std::string_view);
  const char* entree;
  const char* attendu;
};

// NormaliseNombre turns commas into points, then drops trailing zeros after a point and then a
// final point. It keeps leading zeros and leaves a missing leading zero missing. GroupeEntier
// groups three digits from the right, and GroupeDecimales from the left. EcritNombre groups each
// side of the point and leaves a leading minus out of the count, so -123 gets no blank.
TEST(TexteNombre, RoutinesOnTexts) {
  const CasTexte cas[] = {
      {"sans_blancs", SansBlancs, " 1 2  3 ", "123"},
      {"nettoie", NettoieBlancs, "  3  500   1 ", "3 500 1"},
      {"nettoie_only_blanks", NettoieBlancs, "   ", ""},
      {"virgules", VirguleEnPoint, "1,2,3", "1.2.3"},
      {"zeros_with_point", SansZerosFinaux, "12.000", "12."},
      {"zeros_zero_point_zero", SansZerosFinaux, "0.0", "0."},
      {"zeros_without_point", SansZerosFinaux, "3500", "3500"},
      {"point_final", SansPointFinal, "7.", "7"},
      {"point_final_once", SansPointFinal, "7..", "7."},
      {"normalise_integer", NormaliseNombre, "3500.000000000000000000", "3500"},
      {"normalise_fraction", NormaliseNombre, "0.035000000000000000", "0.035"},
      {"normalise_comma", NormaliseNombre, "12,50", "12.5"},
      {"normalise_final_point", NormaliseNombre, "7.", "7"},
      {"normalise_empty", NormaliseNombre, "", ""},
      {"normalise_keeps_leading_zero", NormaliseNombre, "0350", "0350"},
      {"normalise_keeps_missing_zero", NormaliseNombre, ".5", ".5"},
      {"entier_short", GroupeEntier, "123", "123"},
      {"entier_seven", GroupeEntier, "1234567", "1 234 567"},
      {"entier_four", GroupeEntier, "3500", "3 500"},
      {"entier_six", GroupeEntier, "100000", "100 000"},
      {"decimales_short", GroupeDecimales, "035", "035"},
      {"decimales_four", GroupeDecimales, "0035", "003 5"},
      {"decimales_six", GroupeDecimales, "123456", "123 456"},
      {"decimales_seven", GroupeDecimales, "1234567", "123 456 7"},
      {"decimales_ten", GroupeDecimales, "0000000011", "000 000 001 1"},
      {"ecrit_both_sides", EcritNombre, "12345.6789", "12 345.678 9"},
      {"ecrit_small", EcritNombre, "0.0000011", "0.000 001 1"},
      {"ecrit_three_decimals", EcritNombre, "0.035", "0.035"},
      {"ecrit_large", EcritNombre, "900900000000", "900 900 000 000"},
      {"ecrit_short", EcritNombre, "12.5", "12.5"},
      {"ecrit_negative", EcritNombre, "-123456.5", "-123 456.5"},
      {"ecrit_negative_three_digits", EcritNombre, "-123", "-123"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.routine(c.entree), c.attendu) << c.nom;
}

// 301 digits make 100 full groups plus one digit, so 100 blanks on each side. The size is 2 × (301
// + 100) + 1 for the point.
TEST(TexteNombre, LongTextsAreHandledWhole) {
  // Past 255 characters nothing is cut or refused.
  const std::string chiffres(301, '1');
  const std::string groupe = EcritNombre(chiffres + "." + chiffres);
  EXPECT_EQ(groupe.size(), 2 * (301 + 100) + 1);
  EXPECT_EQ(SansBlancs(groupe), chiffres + "." + chiffres);
  EXPECT_EQ(VirguleEnPoint(std::string(400, ',')), std::string(400, '.'));
  // The grouped form of even a very long number is judged right against its plain form.
  EXPECT_EQ(JugeReponse(groupe, chiffres + "." + chiffres).verdict, Verdict::Juste);
}

TEST(TexteNombre, Cadres) {
  EXPECT_EQ(CadreADroite("7", 3), "  7");
  EXPECT_EQ(CadreAGauche("12", 3), "12 ");
  EXPECT_EQ(CadreAGauche("1234", 3), "1234");
  EXPECT_EQ(CadreADroite("1234", 3), "1234");
  // Text already at or past the width is returned whole, and a negative width pads nothing.
  EXPECT_EQ(CadreADroite("ab", -5), "ab");
}

struct CasJuge {
  const char* nom;
  const char* tapee;
  Verdict verdict;
};

// Blanks are removed and the answer normalised before its value is compared. 3500 and 3 500.0 have
// the right value but are badly written. 03 500 keeps its leading zero when normalised, so its
// value is wrong. bienEcrit is always the grouped expected form, whatever was typed.
TEST(Jugement, ThreeWaysAgainst3500) {
  const CasJuge cas[] = {
      {"well_written", "3 500", Verdict::Juste},
      {"outer_blanks", " 3 500 ", Verdict::Juste},
      {"double_blank", "3  500", Verdict::Juste},
      {"no_blank", "3500", Verdict::MalEcrit},
      {"wrong_group", "35 00", Verdict::MalEcrit},
      {"final_point", "3 500.", Verdict::MalEcrit},
      {"zero_decimal", "3 500.0", Verdict::MalEcrit},
      {"comma_decimal", "3 500,0", Verdict::MalEcrit},
      {"leading_zero", "03 500", Verdict::Faux},
      {"other_value", "3 501", Verdict::Faux},
      {"tenth", "350", Verdict::Faux},
      {"blanks_only", "   ", Verdict::Faux},
      {"empty", "", Verdict::Faux},
  };
  for (const auto& c : cas) {
    const Jugement j = JugeReponse(c.tapee, "3500.000000000000000000");
    EXPECT_EQ(j.verdict, c.verdict) << c.nom;
    EXPECT_EQ(j.bienEcrit, "3 500") << c.nom;
  }
}

TEST(Jugement, ThreeWaysAgainstSmallFraction) {
  const CasJuge cas[] = {
      {"well_written", "0.003 5", Verdict::Juste},   {"no_blank", "0.0035", Verdict::MalEcrit},
      {"wrong_group", "0.00 35", Verdict::MalEcrit}, {"comma", "0,003 5", Verdict::MalEcrit},
      {"no_leading_zero", ".003 5", Verdict::Faux},
  };
  for (const auto& c : cas) {
    // The expected text is 0.003500000000000000, which normalises to 0.0035 and is written 0.003
    // 5. .003 5 is judged wrong because normalising does not add the missing zero.
    const Jugement j = JugeReponse(c.tapee, EcritValeur(0.0035L, 18));
    EXPECT_EQ(j.verdict, c.verdict) << c.nom;
    EXPECT_EQ(j.bienEcrit, "0.003 5") << c.nom;
  }
}

// A fixed seed makes every run draw the same 20 000 trials. Some expected texts are degenerate:
// empty, blanks only, bare separators or non-digit bytes.
TEST(Jugement, ArbitraryBytesNeverBreakTheJudgement) {
  std::mt19937 alea(20261212);
  const std::string alphabet = "0123456789 .,-";
  const std::string attendus[] = {"3500.000000000000000000",
                                  "0.003500000000000000",
                                  "1234567.125000000000000000",
                                  "0",
                                  "",
                                  "  ",
                                  ",.,",
                                  "\xff\x80"};
  // One counter per verdict, indexed by the verdict's integer value.
  int parVerdict[3] = {};
  for (int essai = 0; essai < 20000; ++essai) {
    const std::string& attendu = attendus[alea() % std::size(attendus)];
    std::string tapee;
    if (essai % 2 == 0) {
      // Arbitrary bytes, mostly number-like.
      const auto longueur = alea() % 300;
      for (unsigned i = 0; i < longueur; ++i) {
        const auto c = alea();
        // About one character in four is a raw byte taken from the random value's higher bits. The
        // rest come from the number-like alphabet.
        tapee += (c % 4 == 0) ? static_cast<char>(c >> 8) : alphabet[(c >> 8) % alphabet.size()];
      }
    } else {
      // The right answer with blanks moved, a comma, or zeros added.
      tapee = EcritNombre(NormaliseNombre(attendu));
      // Zero to three changes are made. pos may equal the size, so a blank can go at the very end.
      // Erasing is skipped there.
      for (int k = alea() % 4; k > 0; --k) {
        const auto c = alea();
        const std::size_t pos = tapee.empty() ? 0 : (c >> 4) % (tapee.size() + 1);
        switch (c % 4) {
          case 0:
            tapee.insert(pos, " ");
            break;
          case 1:
            if (pos < tapee.size()) tapee.erase(pos, 1);
            break;
          case 2:
            tapee += '0';
            break;
          default:
            std::replace(tapee.begin(), tapee.end(), '.', ',');
            break;
        }
      }
    }
    // The verdict is rebuilt from the public routines. An empty normalised answer is always wrong,
    // so against an empty or all-blank expected text no answer can be right.
    const Jugement j = JugeReponse(tapee, attendu);
    // The judgement step by step through the public routines.
    const std::string valeur = NormaliseNombre(SansBlancs(tapee));
    const std::string bien = EcritNombre(NormaliseNombre(attendu));
    const bool memeValeur = !valeur.empty() && valeur == NormaliseNombre(attendu);
    const Verdict attenduVerdict = !memeValeur                    ? Verdict::Faux
                                   : NettoieBlancs(tapee) == bien ? Verdict::Juste
                                                                  : Verdict::MalEcrit;
    ASSERT_EQ(j.bienEcrit, bien);
    ASSERT_EQ(j.verdict, attenduVerdict) << tapee << " / " << attendu;
    // Normalising after removing blanks never leaves a comma or a blank.
    ASSERT_EQ(valeur.find(','), std::string::npos);
    ASSERT_EQ(valeur.find(' '), std::string::npos);
    ++parVerdict[static_cast<int>(j.verdict)];
  }
  // The mutated answers reach every verdict.
  for (int n : parVerdict) EXPECT_GT(n, 500);
}

}  // namespace
