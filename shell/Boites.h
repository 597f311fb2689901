// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's message boxes, with the program's French titles and button
// captions (the "Erreur" box is zorb::BoiteErreur, controls/Habillage.h).

#include <QString>

class QWidget;

namespace zorb::Boites {

// "&Oui" / "&Non" question; true on "&Oui".
[[nodiscard]] bool Confirme(QWidget* parent, const QString& titre, const QString& texte);
// The results report: "Information" box with "OK", columns kept aligned.
void Rapport(QWidget* parent, const QString& texte);

}  // namespace zorb::Boites
