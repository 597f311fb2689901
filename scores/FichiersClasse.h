// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files of a data folder that several accounts, and several machines
// through a network filesystem, share: the lock that guards each update,
// the atomic replace, the permissions of what is created there, and the
// history of grades kept in it.

#include <QByteArray>
#include <QString>

#include "scores/Historique.h"
#include "scores/Resultat.h"

class QDateTime;
class QLockFile;

namespace zorb::partage {

// A lock older than this is taken as abandoned, whatever host holds it (a
// machine that stopped while holding it). A lock of this host whose
// process is gone is taken at once. Updates hold their lock well under a
// second, so a long limit costs nothing but after a crash.
inline constexpr int LimiteVerrouMs = 60 * 1000;

// Takes `verrou` (its stale time set to `limiteMs`), waiting as long as the
// limit and a little more, with the events of the program still handled.
// A failure when it could not be taken.
fichiers::Resultat Verrouille(QLockFile& verrou, int limiteMs = LimiteVerrouMs);

// Replaces the file with `octets` through a temporary file of the same
// folder renamed over it: readers see the old or the new file, never a
// part. The new file is readable and writable by the owner and the folder's
// group (the group of a setgid folder), readable by others as the umask
// allows, never writable by others. Never writes through a symbolic link.
// On any failure the old file stays unchanged.
fichiers::Resultat Remplace(const QString& chemin, const QByteArray& octets);

// Gives a file just written by this account the permissions of its folder
// as Remplace does; failures are ignored (a file of someone else).
void AjustePermissions(const QString& chemin);

// The record of this run: the run's names and counts, the grade `note`,
// this machine, this account, the local time `moment`.
[[nodiscard]] historique::Enregistrement EnregistrementDuRun(const QString& note,
                                                             const QDateTime& moment);

// Adds `e` to the history of grades in `dossier`, under its lock; sets the
// file aside first when it is of a past school year or too large. On
// failure the file stays unchanged.
fichiers::Resultat AjouteHistorique(const QString& dossier, const historique::Enregistrement& e,
                                    int limiteVerrouMs = LimiteVerrouMs,
                                    std::size_t tailleMax = historique::TailleMax);

// Every record of the history in `dossier` (the current file only); none
// when it cannot be read.
[[nodiscard]] std::vector<historique::Enregistrement> LitHistorique(const QString& dossier);

}  // namespace zorb::partage
