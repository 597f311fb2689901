// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window lives in the module "enseignant" (see
// controls/Modules.h) with the chart toolkit it draws with; the main window
// loads it at the teacher's first request. These are the module's entry
// points, by the names and types the program calls them with.

class QDialog;
class QString;
class QWidget;

namespace zorb {

// A new teacher's window, child of `parent`.
using CreeNotesClasse = QDialog* (*)(QWidget* parent);
inline constexpr const char* kCreeNotesClasse = "zorb_cree_notes_classe";
// Loads the class's history from `dossier` into a window made above.
using ChargeNotesClasse = void (*)(QDialog* fenetre, const QString* dossier);
inline constexpr const char* kChargeNotesClasse = "zorb_charge_notes_classe";

}  // namespace zorb
