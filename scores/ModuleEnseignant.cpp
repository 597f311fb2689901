// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The module "enseignant": the teacher's window, with the chart toolkit.
#include <QtGlobal>
#include <type_traits>

#include "scores/NotesClasse.h"
#include "scores/UEnseignant.h"

extern "C" Q_DECL_EXPORT QDialog* zorb_cree_notes_classe(QWidget* parent) {
  return new zorb::TEnseignantForm(parent);
}

extern "C" Q_DECL_EXPORT void zorb_charge_notes_classe(QDialog* fenetre, const QString* dossier) {
  if (auto* notes = qobject_cast<zorb::TEnseignantForm*>(fenetre)) notes->Charge(*dossier);
}

// The entry points have the types the program calls them with.
static_assert(std::is_same_v<decltype(&zorb_cree_notes_classe), zorb::CreeNotesClasse>);
static_assert(std::is_same_v<decltype(&zorb_charge_notes_classe), zorb::ChargeNotesClasse>);
