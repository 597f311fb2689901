// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Aleatoire.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace commune {

GenerateurAleatoire::GenerateurAleatoire() {
  GraineHorloge();
}

void GenerateurAleatoire::Graine(std::uint64_t graine) {
  m_moteur.seed(graine);
}

void GenerateurAleatoire::GraineHorloge() {
  const auto maintenant = std::chrono::steady_clock::now().time_since_epoch().count() ^
                          std::chrono::system_clock::now().time_since_epoch().count();
  Graine(static_cast<std::uint64_t>(maintenant));
}

int GenerateurAleatoire::r(int n) {
  // Any n of 1 or less gives 0 without touching the engine, so such calls leave the sequence
  // unchanged and never build an empty range such as (0, -1).
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> loi(0, n - 1);
  return loi(m_moteur);
}

TirageScripte::TirageScripte(std::vector<int> tirages) {
  Ajoute(std::move(tirages));
}

void TirageScripte::Ajoute(std::vector<int> tirages) {
  m_tirages.insert(m_tirages.end(), tirages.begin(), tirages.end());
}

int TirageScripte::r(int n) {
  // Recorded before any check, so Bornes() also lists the call that threw.
  m_bornes.push_back(n);
  if (m_tirages.empty())
    throw std::logic_error("scripted draws exhausted at r(" + std::to_string(n) + ")");
  const int v = m_tirages.front();
  // The draw is removed before its range is checked, so an out-of-range draw is consumed even
  // though r throws.
  m_tirages.pop_front();
  if (v < 0 || v >= n)
    throw std::logic_error("scripted draw " + std::to_string(v) + " outside r(" +
                           std::to_string(n) + ")");
  return v;
}

}  // namespace commune
