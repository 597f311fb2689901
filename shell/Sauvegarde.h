#pragma once
// Where the run's files live and how the save file is written: next to the
// program, or in the user's data folder when the program's folder cannot be
// written (a system-wide installation), so that nothing is silently lost.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "scores/Fichiers.h"

class QDateTime;
class QLocale;

namespace sauvegarde {

// Whether the program file's folder belongs to the system (/usr/bin and
// the like): the program never writes there, even when run by the superuser.
[[nodiscard]] bool DossierSysteme(const QString& dossier);

// Where the run's files live, decided once at start-up: `dossierProgramme`
// when it is a folder that may be written and is not a system folder;
// otherwise `dossierUtilisateur`, created when missing, whose table starts as
// a copy of the program folder's one when the user has none yet.
[[nodiscard]] QString DossierDonnees(const QString& dossierProgramme,
                                     const QString& dossierUtilisateur);

// Copies the scores table of `depuis` into `vers` when `vers` has none yet.
void CopieTable(const QString& depuis, const QString& vers);

// Date and time as the save file holds them: the short date, a blank and
// the time with seconds; the time is left out at exactly midnight.
[[nodiscard]] QString TexteDateHeure(const QDateTime& moment, const QLocale& locale);

// Replaces the file with `lignes` (code page 1252), each ended by CR LF; the
// file is replaced whole or not at all, and the result says which.
fichiers::Resultat EcritLignes(const QString& chemin, const std::string& lignes);

// The save file's line (its first kilobytes at most) decoded from code page
// 1252; empty when it cannot be read or is no regular file.
[[nodiscard]] std::optional<QStringList> LitLignes(const QString& chemin);

}  // namespace sauvegarde
