// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weight-mass relation drill "Relation  entre Poids et Masse": weights
// from masses, masses from weights and g itself, with the worked solution
// shown after a wrong answer.

#include "exercises/Exercice.h"

class Tg_Form final : public exercices::TExercice {
  Q_OBJECT
public:
  explicit Tg_Form(QWidget* parent = nullptr);
  // With a source of draws of the caller's (kept beyond the window's life).
  Tg_Form(commune::SourceAleatoire& alea, QWidget* parent = nullptr);

  [[nodiscard]] const exercices::QuestionRelation& Question() const { return m_question; }

protected:
  void PoseQuestion(int niveau) override;
  [[nodiscard]] int NiveauQuestion() const override { return m_question.Niveau; }
  [[nodiscard]] exercices::Correction Juge(const std::string& tapee) override;
  void MontreCorrige(commune::Verdict verdict) override;

private:
  void Nomme();
  exercices::QuestionRelation m_question;
};
