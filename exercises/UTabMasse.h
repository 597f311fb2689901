// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mass conversion table: 14 boxes under "t" ... "mg".

#include "exercises/TabConversion.h"

class TTabMasseForm final : public exercices::TTabConversion {
  Q_OBJECT
public:
  TTabMasseForm();
};
