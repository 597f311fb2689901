// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the run's files live and how the save file is written: next to the
// program, or in the user's data folder when the program's folder cannot be
// written (a system-wide installation), so that nothing is silently lost.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QDateTime;
class QLocale;

namespace sauvegarde {

// `dossierProgramme` when a file can be created in it and its path fits in
// code page 1252; otherwise `dossierUtilisateur`, created when missing.
[[nodiscard]] QString DossierDonnees(const QString& dossierProgramme,
                                     const QString& dossierUtilisateur);

// Date and time as the save file holds them: the short date, a blank and
// the time with seconds; the time is left out at exactly midnight.
[[nodiscard]] QString TexteDateHeure(const QDateTime& moment, const QLocale& locale);

// Replaces the file with `lignes` (code page 1252), each ended by CR LF; the
// file is replaced whole or not at all. False on failure.
bool EcritLignes(const QString& chemin, const std::string& lignes);

// The file's lines decoded from code page 1252; empty when it cannot be read.
[[nodiscard]] std::optional<QStringList> LitLignes(const QString& chemin);

}  // namespace sauvegarde
