// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mass conversion drill "Masse".

#include "exercises/Exercice.h"

class TM_Form final : public exercices::TConversion {
  Q_OBJECT
public:
  explicit TM_Form(QWidget* parent = nullptr);
  // With a source of draws of the caller's (kept beyond the window's life).
  TM_Form(commune::SourceAleatoire& alea, QWidget* parent = nullptr);
};
