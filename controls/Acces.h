// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls tell assistive technologies: the slider is a Slider with
// a value (its position) and the caption of that position; the unit symbol a
// static text, the tile a graphic, the titled panel a group, each named from
// its properties; the link a Link named by its text, that the press action
// opens.

namespace zorb {

// Registers the controls' accessible interfaces once; every control's
// constructor calls it.
void InstalleAcces();

}  // namespace zorb
