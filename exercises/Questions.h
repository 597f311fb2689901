// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Question logic of the three drills, without any window: the conversion
// drills ("Masse", "Poids") and the weight-mass relation drill. Every drawing
// operation takes the source of r(n) and draws in a fixed order, so a scripted
// source reproduces a question exactly.

#include <string>
#include <string_view>

#include "common/Aleatoire.h"
#include "common/Commune.h"

namespace exercices {

// ---- Conversion drills -----------------------------------------------------

enum class Echelle { Masse, Poids };

struct QuestionConversion {
  commune::Etendu Valeur = 0;
  int Depart = 0;
  int Arrivee = 0;
  int Niveau = 1;
  Echelle Ladder = Echelle::Masse;
};

struct TexteQuestion {
  std::string Donnee;        // the given quantity with its unit, e.g. "350 dg"
  std::string UniteArrivee;  // the symbol of the arrival unit, e.g. "kg"
};

struct ResultatConversion {
  commune::Verdict verdict = commune::Verdict::Faux;
  std::string BonneReponse;  // well written, blank, unit: "0.035 kg"
};

[[nodiscard]] QuestionConversion PoseQuestionMasse(int niveau, commune::SourceAleatoire& alea);
[[nodiscard]] QuestionConversion PoseQuestionPoids(int niveau, commune::SourceAleatoire& alea);
[[nodiscard]] QuestionConversion PoseQuestion(Echelle echelle, int niveau,
                                              commune::SourceAleatoire& alea);
[[nodiscard]] TexteQuestion TexteDonnee(const QuestionConversion& q);
// The expected answer: the converted value written with 18 decimals.
[[nodiscard]] std::string ReponseAttendue(const QuestionConversion& q);
[[nodiscard]] ResultatConversion JugeConversion(const QuestionConversion& q,
                                                std::string_view tapee);

// ---- Relation drill ------------------------------------------------------------

enum class Genre { CalculPoids, CalculMasse, CalculConstante };

struct QuestionRelation {
  int Niveau = 1;
  Genre Type = Genre::CalculPoids;
  std::string Reponse;                 // expected answer, normalised, not grouped
  std::string Enonce;                  // question line (Label1)
  std::string Donnee;                  // given quantity with unit (Unite1); empty for g
  std::string UniteAttendue;           // "N", "kg" or "N/kg" (Unite2)
  std::string Consigne;                // precision instruction (Label2)
  std::string Ligne1, Ligne2, Ligne3;  // worked solution (L1..L3)
  std::string Solution;                // answer line of the verdict panel (U_rep)
};

inline constexpr int TailleTableG = 43;
[[nodiscard]] commune::Etendu TableG(int indice);
[[nodiscard]] int DecimalesPour(commune::Etendu x);
[[nodiscard]] std::string TextePrecision(int decimales);
[[nodiscard]] QuestionRelation PoseQuestionRelation(int niveau, commune::SourceAleatoire& alea);
[[nodiscard]] commune::Jugement JugeRelation(const QuestionRelation& q, std::string_view tapee);

}  // namespace exercices
