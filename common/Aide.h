// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sections of the help text a window can ask for. A drill names its
// section; the documentation window knows where each one is in the text.

namespace commune {

enum class SectionAide { Menu, Poids, Masse, Relation };

}  // namespace commune
