// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <cstring>

Q_LOGGING_CATEGORY(zorbFichiers, "zorb.fichiers", QtCriticalMsg)
Q_LOGGING_CATEGORY(zorbVerrou, "zorb.verrou", QtCriticalMsg)

namespace fichiers {

namespace {

// A write lasts milliseconds: a half-written file older than this belongs
// to a copy of the program that was killed.
constexpr qint64 AgeOrphelinS = 10 * 60;
// CreeTemporaire makes suffixes of this length and NettoieOrphelins matches only names with it, so
// both must use the same value.
constexpr int LongueurSuffixe = 6;

QString Cause(int erreur) {
  // strerror's text is decoded from the local 8-bit encoding.
  return QString::fromLocal8Bit(std::strerror(erreur));
}

QString Dossier(const QString& chemin) {
  // "a/b" gives "a", "/b" gives "/", and "b" gives ".".
  const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
  if (barre < 0) return QStringLiteral(".");
  return barre == 0 ? QStringLiteral("/") : chemin.left(barre);
}

QString Base(const QString& chemin) {
  // With no slash, -1 + 1 is 0, so the whole path is the base.
  return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

int OuvreEINTR(const QByteArray& chemin, int drapeaux, mode_t mode = 0) {
  int fd = -1;
  do {
    // Retried on EINTR; O_CLOEXEC is always added, so programs started with exec inherit none of
    // these descriptors.
    fd = ::open(chemin.constData(), drapeaux | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Every byte, or false with errno set (a write of nothing counts as a full
// disk).
bool EcritTout(int fd, const char* octets, qsizetype taille) {
  while (taille > 0) {
    // A short write is resumed from where it stopped; an interrupted one is retried.
    const ssize_t n = ::write(fd, octets, static_cast<std::size_t>(taille));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    octets += n;
    taille -= n;
  }
  return true;
}

// A new file beside `chemin`, "<name>.XXXXXX", created here and nowhere
// else (never through a link).
int CreeTemporaire(const QString& chemin, mode_t mode, QByteArray& nom) {
  // 62 letters and digits; bounded(62) gives indexes 0 to 61, so the terminating NUL is never
  // picked.
  static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int essai = 0; essai < 100; ++essai) {
    QString suffixe;
    for (int i = 0; i < LongueurSuffixe; ++i)
      suffixe += QLatin1Char(Alphabet[QRandomGenerator::global()->bounded(62)]);
    nom = QFile::encodeName(chemin + QLatin1Char('.') + suffixe);
    const int fd = OuvreEINTR(nom, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    // Only a name clash leads to another try; any other failure returns at once, with errno from
    // open.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncDossier(const QString& dossier) {
  const int fd = OuvreEINTR(QFile::encodeName(dossier), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

Resultat Refus(const QString& chemin, const QString& raison) {
  qCWarning(zorbFichiers) << "not saved:" << chemin << raison;
  return Resultat::Echec(raison);
}

}  // namespace

Resultat EcritAtomique(const QString& chemin, QByteArrayView octets,
                       const std::function<bool(int fd)>& prepare) {
  const QByteArray cible = QFile::encodeName(chemin);
  struct stat etat {};
  // lstat rather than stat, so a link in the file's place is seen as a link and refused.
  const bool existe = ::lstat(cible.constData(), &etat) == 0;
  if (!existe && errno != ENOENT)
    return Refus(chemin,
                 QStringLiteral("Le fichier %1 est inaccessible : %2.").arg(chemin, Cause(errno)));
  if (existe) {
    if (S_ISLNK(etat.st_mode))
      return Refus(
          chemin, QStringLiteral("Le fichier %1 est un lien : il n'est pas remplacé.").arg(chemin));
    if (!S_ISREG(etat.st_mode))
      return Refus(chemin, QStringLiteral("%1 n'est pas un fichier ordinaire.").arg(chemin));
    // Without any write permission the file is meant to stay as it is, even
    // for the superuser.
    if ((etat.st_mode & 0222) == 0 || ::access(cible.constData(), W_OK) != 0)
      return Refus(chemin, QStringLiteral("Le fichier %1 est en lecture seule.").arg(chemin));
  }
  // Runs before the new temporary file exists, and NettoieOrphelins skips recent files anyway.
  NettoieOrphelins(chemin);

  // A replaced file keeps its permissions; a new one follows the umask.
  const mode_t mode = existe ? (etat.st_mode & 0777) : 0666;
  QByteArray temporaire;
  const int fd = CreeTemporaire(chemin, mode, temporaire);
  if (fd < 0)
    return Refus(chemin, QStringLiteral("Impossible d'écrire dans le dossier %1 : %2.")
                             .arg(Dossier(chemin), Cause(errno)));
  // The mode given to open is narrowed by the umask; fchmod restores the replaced file's exact
  // bits.
  if (existe) (void)::fchmod(fd, mode);
  bool ok =
      EcritTout(fd, octets.data(), octets.size()) && ::fsync(fd) == 0 && (!prepare || prepare(fd));
  // errno is taken at once, before close can change it.
  int erreur = ok ? 0 : errno;
  // A close failure counts only when every earlier step succeeded, so the first cause is the one
  // reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    erreur = errno;
  }
  // The temporary file sits in the same folder, so rename swaps it in as one step; until then the
  // old file is untouched.
  if (ok && ::rename(temporaire.constData(), cible.constData()) != 0) {
    ok = false;
    erreur = errno;
  }
  if (!ok) {
    ::unlink(temporaire.constData());
    return Refus(
        chemin,
        QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.").arg(chemin, Cause(erreur)));
  }
  SyncDossier(Dossier(chemin));
  return Resultat::Succes();
}

Lecture LitBorne(const QString& chemin, qint64 maximum) {
  Lecture lecture;
  const QByteArray nom = QFile::encodeName(chemin);
  // No wait on a FIFO, no link followed: an open that would need either fails.
  const int fd = OuvreEINTR(nom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A missing file keeps the default state, Absent, with no error text.
    if (errno == ENOENT) return lecture;
    struct stat lien {};
    // With O_NOFOLLOW, ELOOP means the last part of the path is a link; lstat confirms it before
    // the link is judged.
    if (errno == ELOOP && ::lstat(nom.constData(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
      // A dangling link is no file; any other link is refused.
      struct stat cible {};
      // stat follows the link: ENOENT means it points at nothing.
      if (::stat(nom.constData(), &cible) != 0 && errno == ENOENT) return lecture;
      lecture.erreur = QStringLiteral("Le fichier %1 est un lien : il n'est pas lu.").arg(chemin);
    } else {
      lecture.erreur =
          QStringLiteral("Impossible d'ouvrir le fichier %1 : %2.").arg(chemin, Cause(errno));
    }
    lecture.etat = Lecture::Etat::Illisible;
    qCWarning(zorbFichiers) << "not read:" << chemin << lecture.erreur;
    return lecture;
  }
  struct stat etat {};
  // fstat checks what was actually opened, not the name again; O_NONBLOCK let a FIFO open at once
  // so that it is refused here.
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(fd);
    lecture.etat = Lecture::Etat::Illisible;
    lecture.erreur = QStringLiteral("%1 n'est pas un fichier ordinaire.").arg(chemin);
    qCWarning(zorbFichiers) << "not read:" << chemin << lecture.erreur;
    return lecture;
  }
  // One byte beyond the cap shows that there is more: with a maximum of 100 and a 150-byte file,
  // 101 bytes are read, cut to 100, and marked truncated; a 40-byte file reads 40, then 0.
  lecture.octets.resize(static_cast<qsizetype>(std::min<qint64>(maximum, etat.st_size) + 1));
  qsizetype lus = 0;
  while (lus < lecture.octets.size()) {
    const ssize_t n = ::read(fd, lecture.octets.data() + lus,
                             static_cast<std::size_t>(lecture.octets.size() - lus));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int erreur = errno;
      ::close(fd);
      // On a read error the partial bytes are dropped along with the rest of the result.
      lecture = Lecture{
          Lecture::Etat::Illisible,
          {},
          false,
          QStringLiteral("Impossible de lire le fichier %1 : %2.").arg(chemin, Cause(erreur))};
      qCWarning(zorbFichiers) << "not read:" << chemin << lecture.erreur;
      return lecture;
    }
    if (n == 0) break;
    lus += n;
  }
  ::close(fd);
  lecture.octets.resize(lus);
  if (lecture.octets.size() > maximum) {
    lecture.octets.truncate(static_cast<qsizetype>(maximum));
    lecture.tronque = true;
  }
  lecture.etat = Lecture::Etat::Lu;
  return lecture;
}

QString GardeDeCote(const QString& chemin) {
  // Copy names carry the local date and time; numbers -2 to -999 follow when a name is taken.
  const QString base = chemin + QStringLiteral(".endommage-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QByteArray source = QFile::encodeName(chemin);
  for (int n = 1; n < 1000; ++n) {
    const QString copie = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
    const QByteArray nom = QFile::encodeName(copie);
    // A second name for the same bytes: never replaces an existing copy.
    if (::link(source.constData(), nom.constData()) == 0) {
      qCWarning(zorbFichiers) << "damaged file kept as" << copie;
      return copie;
    }
    if (errno == EEXIST) continue;
    // No hard links here (or not ours to link): a copy of the bytes.
    const Lecture lecture = LitBorne(chemin, qint64{64} * 1024 * 1024);
    if (!lecture.Lu()) break;
    // O_EXCL fails on a taken name, so the copy goes to the next number instead.
    const int fd = OuvreEINTR(nom, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    const bool ok =
        EcritTout(fd, lecture.octets.constData(), lecture.octets.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) {
      qCWarning(zorbFichiers) << "damaged file copied to" << copie;
      return copie;
    }
    ::unlink(nom.constData());
    break;
  }
  qCWarning(zorbFichiers) << "damaged file could not be kept aside:" << chemin;
  return {};
}

void NettoieOrphelins(const QString& chemin) {
  const QString dossier = Dossier(chemin);
  const QByteArray prefixe = QFile::encodeName(Base(chemin) + QLatin1Char('.'));
  DIR* flux = ::opendir(QFile::encodeName(dossier).constData());
  if (!flux) return;
  const int fdDossier = ::dirfd(flux);
  const auto maintenant = QDateTime::currentSecsSinceEpoch();
  while (const dirent* entree = ::readdir(flux)) {
    const std::string_view nom(entree->d_name);
    // Only "<base>.<6 characters>" passes: for "ZORB.SCO", "ZORB.SCO.aB3x9Z" is checked, and a
    // kept "ZORB.SCO.endommage-..." is skipped by its length.
    if (nom.size() != static_cast<std::size_t>(prefixe.size()) + LongueurSuffixe ||
        !nom.starts_with(
            std::string_view(prefixe.constData(), static_cast<std::size_t>(prefixe.size()))))
      continue;
    const std::string_view suffixe = nom.substr(static_cast<std::size_t>(prefixe.size()));
    bool alphanumerique = true;
    for (const char c : suffixe)
      alphanumerique = alphanumerique &&
                       ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    if (!alphanumerique) continue;
    struct stat etat {};
    // Resolved against the open folder, without following links, so a link is seen as itself and
    // fails the regular-file test.
    if (::fstatat(fdDossier, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Kept unless it is a regular file owned by the effective user and last modified at least 600
    // seconds ago: one written 300 seconds ago stays.
    if (!S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid() ||
        maintenant - etat.st_mtime < AgeOrphelinS)
      continue;
    if (::unlinkat(fdDossier, entree->d_name, 0) == 0)
      qCWarning(zorbFichiers) << "removed a half-written file:" << entree->d_name;
  }
  ::closedir(flux);
}

bool AttendVerrou(QLockFile& verrou, int attenteMs) {
  QElapsedTimer attente;
  attente.start();
  // Polled at a short steady pace: the toolkit's own wait doubles its
  // pauses, and keeps the windows frozen.
  while (!verrou.tryLock(0)) {
    // A network filesystem may report a lock file that exists as some other
    // error than "held": held all the same.
    if (verrou.error() != QLockFile::LockFailedError && !QFileInfo::exists(verrou.fileName())) {
      qCWarning(zorbVerrou) << "lock not taken, error" << verrou.error();
      return false;
    }
    // The time limit is checked after each failed try, so at least one try is always made.
    if (attente.hasExpired(attenteMs)) {
      qint64 pid = 0;
      QString hote;
      QString programme;
      // The holder's pid, host and program are read only for the log.
      verrou.getLockInfo(&pid, &hote, &programme);
      qCWarning(zorbVerrou) << "lock wait timed out after" << attenteMs << "ms; held by" << pid
                            << hote << programme;
      return false;
    }
    if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    QThread::msleep(10);
  }
  return true;
}

}  // namespace fichiers
