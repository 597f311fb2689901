// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own small files (the scores table, the save file) are
// written and read only through these functions:
//  - a write replaces the file whole or leaves it byte-identical, and says
//    which; it never goes through a symbolic link nor into anything but a
//    regular file, and never over a file that is not to be written;
//  - a read takes a bounded number of bytes from a regular file, never
//    through a link and never waiting (a FIFO or a device is refused);
//  - a damaged file can be kept aside under a name that says so;
//  - the lock beside a shared file is waited for a short while, with the
//    windows kept alive meanwhile.
// Every failure is logged in the categories below (off by default; turn them
// on with QT_LOGGING_RULES="zorb.*=true").

#include <functional>

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>

#include "scores/Resultat.h"

class QLockFile;

Q_DECLARE_LOGGING_CATEGORY(zorbFichiers)
Q_DECLARE_LOGGING_CATEGORY(zorbVerrou)

namespace fichiers {

// Replaces the file `chemin` with `octets`: written to a new file beside it,
// synced, then renamed over it. On any failure (full disk, quota, size limit,
// read-only file or folder, link, folder or FIFO in its place) the old file
// stays as it was and the new one is removed. `prepare`, when given, is
// called on the new file's descriptor once it is written and synced, before
// it takes the old one's place (permissions and group of a shared folder);
// false from it is a failure too.
[[nodiscard]] Resultat EcritAtomique(const QString& chemin, QByteArrayView octets,
                                     const std::function<bool(int fd)>& prepare = {});

// A read of one of the program's files.
struct Lecture {
  enum class Etat { Lu, Absent, Illisible };
  Etat etat = Etat::Absent;
  QByteArray octets;     // at most the bytes asked for
  bool tronque = false;  // the file holds more than that
  QString erreur;        // why it could not be read

  [[nodiscard]] bool Lu() const { return etat == Etat::Lu; }
};

// Reads at most `maximum` bytes of the regular file `chemin`. A missing file
// (or a dangling link) is Absent; a link, a folder, a FIFO, a device or a
// file that cannot be opened is Illisible.
[[nodiscard]] Lecture LitBorne(const QString& chemin, qint64 maximum);

// Keeps the damaged file `chemin` beside it, as "ZORB.SCO.endommage-<date>"
// (with a number when that name is taken: a kept copy is never replaced).
// Returns the copy's path, or an empty text when nothing could be kept.
[[nodiscard]] QString GardeDeCote(const QString& chemin);

// Removes the half-written files that a copy of the program killed during
// a write left beside `chemin` (older than a few minutes, owned by the user).
void NettoieOrphelins(const QString& chemin);

// Takes the lock within `attenteMs`, keeping the windows painted and the
// timers running meanwhile (no user input is taken while waiting). False,
// and logged, when the lock could not be had: the caller goes on without it.
bool AttendVerrou(QLockFile& verrou, int attenteMs);

}  // namespace fichiers
