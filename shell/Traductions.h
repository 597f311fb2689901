// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the answer field's context menu, standard buttons and
// dialogs) in French, like the rest of the program.

class QCoreApplication;

namespace zorb::traductions {

// Installs Qt's French translations into the application, from the folder of
// Qt's translations. False when they are not installed: Qt's texts then stay
// as they are.
bool ChargeTraductionsQt(QCoreApplication& application);

}  // namespace zorb::traductions
