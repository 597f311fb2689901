// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common unit of the program: the two unit ladders (mass, weight) and the
// conversions between their units, the text form of numbers with digits
// grouped by three, the three-way judgement of a typed answer, and the shared
// state of the run (pupil, counters, score) with the routines that change it.
//
// Every text here is 8-bit, code page 1252, held in std::string. Every
// quantity is a long double, which must be the x87 80-bit extended format:
// the expected answers are exact only with its 64-bit significand.
// Headers of the core keep to ASCII literals, since they are also compiled
// into the Qt library, whose literals are UTF-8.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");

namespace commune {

using Etendu = long double;

// ---- Units of mass and weight ---------------------------------------------

inline constexpr int NbUnitesMasse = 9;  // IndiceMasse 0..8: mg cg dg g dag hg kg q t
inline constexpr int NbUnitesPoids = 7;  // IndicePoids 0..6: mN cN dN N daN hN kN
inline constexpr int IndiceKg = 6;
inline constexpr int IndiceNewton = 3;

[[nodiscard]] std::string NomMasse(int indice);
[[nodiscard]] Etendu MasseEnKg(int indice, Etendu valeur);
[[nodiscard]] Etendu ConvMasse(int depart, int arrivee, Etendu valeur);
[[nodiscard]] std::string NomPoids(int indice);
[[nodiscard]] Etendu PoidsEnNewton(int indice, Etendu valeur);
[[nodiscard]] Etendu ConvPoids(int depart, int arrivee, Etendu valeur);
[[nodiscard]] Etendu Puissance(Etendu base, Etendu exposant);

// ---- Number text -------------------------------------------------------------

enum class Verdict { Juste, MalEcrit, Faux };

struct Jugement {
  Verdict verdict = Verdict::Faux;
  std::string bienEcrit;  // the well-written expected text, to show the pupil
};

[[nodiscard]] std::string EcritValeur(Etendu valeur, int decimales);
[[nodiscard]] std::string SansBlancs(std::string_view texte);
[[nodiscard]] std::string NettoieBlancs(std::string_view texte);
[[nodiscard]] std::string VirguleEnPoint(std::string_view texte);
[[nodiscard]] std::string SansZerosFinaux(std::string_view texte);
[[nodiscard]] std::string SansPointFinal(std::string_view texte);
[[nodiscard]] std::string NormaliseNombre(std::string_view texte);
[[nodiscard]] std::string GroupeEntier(std::string_view chiffres);
[[nodiscard]] std::string GroupeDecimales(std::string_view chiffres);
[[nodiscard]] std::string EcritNombre(std::string_view texteSimple);
[[nodiscard]] Jugement JugeReponse(std::string_view tapee, std::string_view attendu);
[[nodiscard]] std::string CadreADroite(std::string_view texte, int largeur);
[[nodiscard]] std::string CadreAGauche(std::string_view texte, int largeur);

// ---- Run state -------------------------------------------------------------------

inline constexpr std::int32_t NbExercicesMax = std::numeric_limits<std::int32_t>::max();

struct EtatRun {
  std::string NomEleve;
  std::string PrenomEleve;
  std::int32_t NbExercices = 0;
  std::int32_t NbJustes = 0;
  std::int32_t Score = 0;
  std::array<std::int32_t, 4> JustesNiveau{};     // index 1..3; 0 unused
  std::array<std::int32_t, 4> ExercicesNiveau{};  // index 1..3; 0 unused
  std::int32_t PositionAide = 0;
  std::string FichierScores = "ZORB.SCO";
};

// The one process-wide run state.
[[nodiscard]] EtatRun& Etat();
// Back to the initial values (start of a run; tests).
void ReinitialiseEtat();

void CompteExercice();
void AjoutePoints(std::int32_t points, int niveau);
void RetirePoints(std::int32_t points, int niveau);

// Points of one drill window for each verdict; Faux holds the penalty without
// its sign. Multiplied by the level of the question.
struct Bareme {
  std::int32_t Juste;
  std::int32_t MalEcrit;
  std::int32_t Faux;
};
inline constexpr Bareme BaremeMasse{15, 7, 15};
inline constexpr Bareme BaremePoids{10, 5, 10};
inline constexpr Bareme BaremeRelation{20, 10, 20};

}  // namespace commune
