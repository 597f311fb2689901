// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's message boxes, with the program's French titles and button
// captions, and the two-state pictures of its glyph buttons.

#include <QIcon>
#include <QString>

class QWidget;

namespace zorb::Boites {

// A glyph button's picture: the file holds two 16 x 16 images side by side,
// the enabled one on the left and the greyed one on the right.
[[nodiscard]] QIcon IconeBouton(const QString& chemin);

// "&Oui" / "&Non" question; true on "&Oui".
[[nodiscard]] bool Confirme(QWidget* parent, const QString& titre, const QString& texte);
// "Erreur" box with "OK".
void Erreur(QWidget* parent, const QString& texte);
// The results report: "Information" box with "OK", columns kept aligned.
void Rapport(QWidget* parent, const QString& texte);

}  // namespace zorb::Boites
