// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class folder: one data folder named for every account and machine of
// a room, where the champions table and the history of grades are shared.
// Named by the command-line option --dossier, else by the environment
// variable ZORB_DOSSIER, else by the key DossierClasse of the system-wide
// setting file (/etc/xdg/zorb/zorb.ini on Debian); unset, each account keeps
// its own files as before.

#include <QString>

namespace zorb::classe {

inline constexpr char VariableEnvironnement[] = "ZORB_DOSSIER";
inline constexpr char CleReglage[] = "DossierClasse";

// Where the class folder may be named, each one empty when unset.
struct Sources {
  QString Option;
  QString Environnement;
  QString Systeme;
};

// The folder that holds: the option over the environment over the system
// file; a blank value counts as unset. Empty when none names a folder.
[[nodiscard]] QString Choisit(const Sources& sources);

// The value of the system-wide setting file (read-only for pupils).
[[nodiscard]] QString LitReglageSysteme();

// The value of the --dossier option, kept once the command line is read.
void RetientOption(const QString& valeur);

// The class folder of this run (absolute), or empty when none is named.
[[nodiscard]] QString DossierClasse();

}  // namespace zorb::classe
