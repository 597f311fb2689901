// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows share to dress their controls: fonts by pixel size,
// palette colours, the two-state pictures of glyph buttons and the French
// "Erreur" box.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

namespace zorb {

// A font of the family at a size in pixels (the windows are laid out in
// pixels, whatever the screen's resolution).
[[nodiscard]] QFont Police(const QString& famille, int pixels, bool italique = false);

// Sets one colour of a control's palette.
void Colore(QWidget* controle, QPalette::ColorRole role, const QColor& couleur);

// A glyph button's picture: the SVG at `chemin` holds two 16 x 16 images
// side by side, the enabled one on the left and the greyed one on the right.
// A null icon when the picture cannot be read. Drawn once per run.
[[nodiscard]] QIcon IconeBouton(const QString& chemin);

// The "Erreur" box with its one "OK" button; returns when it is closed.
void BoiteErreur(QWidget* parent, const QString& texte);

}  // namespace zorb
