// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/Commune.h"

using namespace commune;

namespace {

// Etat() is one shared run state, so it is reset before and after each test to keep counters from
// leaking between tests.
class EtatTest : public ::testing::Test {
protected:
  void SetUp() override { ReinitialiseEtat(); }
  void TearDown() override { ReinitialiseEtat(); }
};

TEST_F(EtatTest, FreshRunStartsEmpty) {
  const EtatRun& e = Etat();
  EXPECT_EQ(e.NbExercices, 0);
  EXPECT_EQ(e.NbJustes, 0);
  EXPECT_EQ(e.Score, 0);
  EXPECT_TRUE(e.NomEleve.empty());
  EXPECT_TRUE(e.PrenomEleve.empty());
  EXPECT_EQ(e.FichierScores, "ZORB.SCO");
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(e.JustesNiveau[static_cast<std::size_t>(l)], 0);
    EXPECT_EQ(e.ExercicesNiveau[static_cast<std::size_t>(l)], 0);
  }
}

// One right answer raises NbJustes, the score and both counters of its level, but not NbExercices.
TEST_F(EtatTest, AjoutePointsCountsRightAnswerAtItsLevel) {
  AjoutePoints(BaremeMasse.Juste, 2);
  const EtatRun& e = Etat();
  EXPECT_EQ(e.NbJustes, 1);
  EXPECT_EQ(e.Score, 30);
  EXPECT_EQ(e.JustesNiveau[2], 1);
  EXPECT_EQ(e.ExercicesNiveau[2], 1);
  EXPECT_EQ(e.NbExercices, 0);  // counted by CompteExercice only
}

TEST_F(EtatTest, DrillsAddToTheSameCounters) {
  AjoutePoints(BaremeMasse.Juste, 1);
  AjoutePoints(BaremePoids.Juste, 1);
  EXPECT_EQ(Etat().NbJustes, 2);
  EXPECT_EQ(Etat().Score, 25);
}

// The score stops at zero. Each call still counts an exercise at its level, so level 1 has three
// and level 3 has one.
TEST_F(EtatTest, RetirePointsNeverGoesBelowZero) {
  AjoutePoints(10, 1);
  RetirePoints(10, 1);
  EXPECT_EQ(Etat().Score, 0);
  AjoutePoints(10, 1);
  RetirePoints(10, 3);
  EXPECT_EQ(Etat().Score, 0);
  EXPECT_EQ(Etat().ExercicesNiveau[3], 1);
  EXPECT_EQ(Etat().ExercicesNiveau[1], 3);
}

// Levels 0 and 4 are outside 1 to 3: no level counter moves, but the right answer is still
// counted.
TEST_F(EtatTest, OutOfRangeLevelTouchesNoLevelCounter) {
  AjoutePoints(5, 0);
  RetirePoints(5, 4);
  for (int l = 0; l <= 3; ++l) EXPECT_EQ(Etat().ExercicesNiveau[static_cast<std::size_t>(l)], 0);
  EXPECT_EQ(Etat().NbJustes, 1);
}

// At their maximum, counters stay there instead of wrapping. Removing the maximum from any score
// clamps it to zero.
TEST_F(EtatTest, CountersSaturateInsteadOfWrapping) {
  EtatRun& e = Etat();
  e.NbExercices = NbExercicesMax - 1;
  CompteExercice();
  EXPECT_EQ(e.NbExercices, NbExercicesMax);
  CompteExercice();
  EXPECT_EQ(e.NbExercices, NbExercicesMax);

  const auto max = std::numeric_limits<std::int32_t>::max();
  e.Score = max - 10;
  e.NbJustes = max;
  e.JustesNiveau[3] = max;
  e.ExercicesNiveau[3] = max;
  AjoutePoints(BaremeRelation.Juste, 3);
  EXPECT_EQ(e.Score, max);
  EXPECT_EQ(e.NbJustes, max);
  EXPECT_EQ(e.JustesNiveau[3], max);
  EXPECT_EQ(e.ExercicesNiveau[3], max);
  RetirePoints(max, 3);
  EXPECT_EQ(e.Score, 0);
}

}  // namespace
