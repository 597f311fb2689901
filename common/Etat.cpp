// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Run state: the counters and score shared by the drill windows.
#include <limits>

#include "common/Commune.h"

namespace commune {

namespace {

EtatRun& EtatGlobal() {
  static EtatRun etat;
  return etat;
}

// Counters saturate instead of wrapping: a run never gets that far, and
// wrapping would be undefined behaviour on signed integers.
std::int32_t SommeSaturee(std::int32_t a, std::int64_t b) {
  const std::int64_t s = static_cast<std::int64_t>(a) + b;
  if (s > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (s < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(s);
}

bool NiveauValide(int niveau) {
  return niveau >= 1 && niveau <= 3;
}

}  // namespace

EtatRun& Etat() {
  return EtatGlobal();
}

void ReinitialiseEtat() {
  EtatGlobal() = EtatRun{};
}

void CompteExercice() {
  EtatRun& e = EtatGlobal();
  if (e.NbExercices < NbExercicesMax) ++e.NbExercices;
}

void AjoutePoints(std::int32_t points, int niveau) {
  EtatRun& e = EtatGlobal();
  e.NbJustes = SommeSaturee(e.NbJustes, 1);
  e.Score = SommeSaturee(e.Score, static_cast<std::int64_t>(points) * niveau);
  if (e.Score < 0) e.Score = 0;
  if (NiveauValide(niveau)) {
    e.JustesNiveau[static_cast<std::size_t>(niveau)] =
        SommeSaturee(e.JustesNiveau[static_cast<std::size_t>(niveau)], 1);
    e.ExercicesNiveau[static_cast<std::size_t>(niveau)] =
        SommeSaturee(e.ExercicesNiveau[static_cast<std::size_t>(niveau)], 1);
  }
}

void RetirePoints(std::int32_t points, int niveau) {
  EtatRun& e = EtatGlobal();
  e.Score = SommeSaturee(e.Score, -static_cast<std::int64_t>(points) * niveau);
  if (e.Score < 0) e.Score = 0;
  if (NiveauValide(niveau))
    e.ExercicesNiveau[static_cast<std::size_t>(niveau)] =
        SommeSaturee(e.ExercicesNiveau[static_cast<std::size_t>(niveau)], 1);
}

}  // namespace commune
