// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts of the program that few runs use (printing the help text, the
// teacher's chart of grades) live in modules, loaded the first time they are
// needed: their libraries (the print system, the chart toolkit) then cost
// nothing when the program starts.
//
// A module "nom" is the file "zorb-nom.so", looked for beside the program,
// then in the program's modules folder of the installation
// (<prefix>/lib/<arch>/zorb, found from the program's own folder so that
// an installation can be moved).

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zorb::modules {

// The folders where modules are looked for, in order.
[[nodiscard]] QStringList Dossiers();
// Looks in `dossier` first (a program built beside its modules elsewhere).
void AjouteDossier(const QString& dossier);

// The function `fonction` of the module `nom`, loaded once and kept for the
// run; null when the module cannot be found or loaded or lacks the function,
// with the French reason in `erreur`.
[[nodiscard]] QFunctionPointer Resout(const QString& nom, const char* fonction, QString& erreur);

// The same, typed: Fonction<bool (*)(int)>("nom", "fonction", erreur).
template <typename F>
[[nodiscard]] F Fonction(const QString& nom, const char* fonction, QString& erreur) {
  return reinterpret_cast<F>(Resout(nom, fonction, erreur));
}

}  // namespace zorb::modules
