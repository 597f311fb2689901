// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Source of the random draws r(n): a uniform integer in [0, n). The question
// logic takes a source so that a test can script the exact sequence of draws.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace commune {

class SourceAleatoire {
public:
  virtual ~SourceAleatoire() = default;
  // A uniform integer in [0, n), n >= 1.
  [[nodiscard]] virtual int r(int n) = 0;
};

// The program's generator; each drill window seeds it from the clock when shown.
class GenerateurAleatoire final : public SourceAleatoire {
public:
  GenerateurAleatoire();
  void Graine(std::uint64_t graine);
  void GraineHorloge();
  [[nodiscard]] int r(int n) override;

private:
  std::mt19937_64 m_moteur;
};

// Hands out a scripted sequence of draws; each must lie in [0, n) of its call.
// Running out of draws, or a draw out of range, throws std::logic_error so a
// test notices that the logic drew differently than scripted.
class TirageScripte final : public SourceAleatoire {
public:
  TirageScripte() = default;
  explicit TirageScripte(std::vector<int> tirages);
  void Ajoute(std::vector<int> tirages);
  [[nodiscard]] int r(int n) override;
  [[nodiscard]] std::size_t Restants() const { return m_tirages.size(); }
  // The n of every call so far, in order.
  [[nodiscard]] const std::vector<int>& Bornes() const { return m_bornes; }

private:
  std::deque<int> m_tirages;
  std::vector<int> m_bornes;
};

}  // namespace commune
