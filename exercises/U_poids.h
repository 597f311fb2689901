// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weight conversion drill "Poids".

#include "exercises/Exercice.h"

class TP_Form final : public exercices::TConversion {
  Q_OBJECT
public:
  explicit TP_Form(QWidget* parent = nullptr);
  // With a source of draws of the caller's (kept beyond the window's life).
  TP_Form(commune::SourceAleatoire& alea, QWidget* parent = nullptr);
};
