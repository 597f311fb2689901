// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weight conversion table: 11 boxes under "kN" ... "mN".

#include "exercises/TabConversion.h"

class TTabPoidsForm final : public exercices::TTabConversion {
  Q_OBJECT
public:
  TTabPoidsForm();
};
