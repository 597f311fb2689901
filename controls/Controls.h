// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own display controls, painted by themselves:
//  - TUnite: a unit symbol with an optional exponent, sized by its height;
//  - TSlideBar: the level slider (groove, ticks, thumb picture, OnChange);
//  - TFontImage: a glyph tile (pictogram on a coloured ground in a frame);
//  - TWinPanel: a panel with a title bar and a close button, draggable;
//  - TRzLabel: a label with raised or recessed text;
//  - TFondSvg: a drawing stretched over a window's ground, repainted in part
//    by the layers that meet the part;
//  - TLien: a line of text that opens something, as a web link.
// Each one reports what it shows to assistive technologies.

#include "controls/FondSvg.h"
#include "controls/FontImag.h"
#include "controls/Lien.h"
#include "controls/Rzlabel.h"
#include "controls/SlideBar.h"
#include "controls/Unites.h"
#include "controls/WinPanel.h"
