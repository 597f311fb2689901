// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/FichiersClasse.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/Commune.h"
#include "controls/Texte.h"
#include "scores/Fichiers.h"

namespace zorb::partage {

namespace {

// The process's umask, read without changing it.
mode_t Umask() {
  QFile statut(QStringLiteral("/proc/self/status"));
  if (statut.open(QIODevice::ReadOnly)) {
    for (const QByteArray& ligne : statut.readAll().split('\n')) {
      if (ligne.startsWith("Umask:")) {
        bool ok = false;
        const uint valeur = ligne.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) return static_cast<mode_t>(valeur);
      }
    }
  }
  const mode_t masque = ::umask(022);
  ::umask(masque);
  return masque;
}

// The system's words for an error number.
QString Cause(int erreur) {
  return QString::fromLocal8Bit(std::strerror(erreur));
}

std::string Utf8(const QString& texte) {
  return texte.toStdString();
}

QString CheminHistorique(const QString& dossier) {
  return QDir(dossier).filePath(
      QString::fromLatin1(historique::NomFichier.data(), historique::NomFichier.size()));
}

// The mode of a new file in a folder: a folder its group may write is a
// shared one, whose files are the group's; never writable by others.
mode_t ModePour(const struct stat& dossier) {
  mode_t mode = 0666 & ~Umask();
  if ((dossier.st_mode & S_IWGRP) != 0) mode |= 0660;
  return mode & ~static_cast<mode_t>(S_IWOTH);
}

// The kernel gives a setgid folder's group on a local disk; a file server
// may not. Failing here only means that we are not in that group.
void GroupeDuDossier(int fd, const struct stat& dossier) {
  struct stat etat {};
  if ((dossier.st_mode & S_ISGID) != 0 && ::fstat(fd, &etat) == 0 && etat.st_gid != dossier.st_gid)
    (void)::fchown(fd, static_cast<uid_t>(-1), dossier.st_gid);
}

}  // namespace

void AjustePermissions(const QString& chemin) {
  const QFileInfo info(chemin);
  struct stat dossier {};
  if (::stat(QFile::encodeName(info.absolutePath()).constData(), &dossier) != 0) return;
  const int fd = ::open(QFile::encodeName(info.absoluteFilePath()).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat etat {};
  if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid()) {
    (void)::fchmod(fd, ModePour(dossier));
    GroupeDuDossier(fd, dossier);
  }
  ::close(fd);
}

fichiers::Resultat Verrouille(QLockFile& verrou, int limiteMs) {
  verrou.setStaleLockTime(limiteMs);
  // Past the limit the toolkit takes the abandoned lock over; a little more
  // leaves room for the clocks of two machines to differ.
  if (fichiers::AttendVerrou(verrou, limiteMs + 5000)) return fichiers::Resultat::Succes();
  QString chemin = verrou.fileName();
  chemin.chop(QStringLiteral(".lck").size());
  if (QFileInfo::exists(verrou.fileName()))
    return fichiers::Resultat::Echec(
        QStringLiteral("Le fichier %1 est verrouillé par un autre poste.").arg(chemin));
  return fichiers::Resultat::Echec(
      QStringLiteral("Impossible de verrouiller le fichier %1.").arg(chemin));
}

fichiers::Resultat Remplace(const QString& chemin, const QByteArray& octets) {
  struct stat etatDossier {};
  const QString dossier = QFileInfo(chemin).absolutePath();
  if (::stat(QFile::encodeName(dossier).constData(), &etatDossier) != 0)
    return fichiers::Resultat::Echec(
        QStringLiteral("Impossible d'écrire dans le dossier %1 : %2.").arg(dossier, Cause(errno)));
  // The program's one writer: never through a link, the old file whole on
  // any failure; the new file takes the group's permissions first.
  return fichiers::EcritAtomique(chemin, octets, [&etatDossier](int fd) {
    if (::fchmod(fd, ModePour(etatDossier)) != 0) return false;
    GroupeDuDossier(fd, etatDossier);
    return true;
  });
}

historique::Enregistrement EnregistrementDuRun(const QString& note, const QDateTime& moment) {
  const commune::EtatRun& etat = commune::Etat();
  QString compte;
  if (const passwd* pw = ::getpwuid(::getuid())) compte = QString::fromLocal8Bit(pw->pw_name);
  if (compte.isEmpty()) compte = qEnvironmentVariable("USER");
  historique::Enregistrement e{
      .DateHeure = Utf8(moment.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))),
      .Machine = Utf8(QSysInfo::machineHostName()),
      .Compte = Utf8(compte),
      .Nom = VersQString(etat.NomEleve).toStdString(),
      .Prenom = VersQString(etat.PrenomEleve).toStdString(),
      .Note = Utf8(note),
  };
  for (std::size_t n = 0; n < 3; ++n) {
    e.Justes[n] = etat.JustesNiveau[n + 1];
    e.Exercices[n] = etat.ExercicesNiveau[n + 1];
  }
  return e;
}

fichiers::Resultat AjouteHistorique(const QString& dossier, const historique::Enregistrement& e,
                                    int limiteVerrouMs, std::size_t tailleMax) {
  const QString chemin = CheminHistorique(dossier);
  QLockFile verrou(chemin + QStringLiteral(".lck"));
  if (fichiers::Resultat verrouille = Verrouille(verrou, limiteVerrouMs); !verrouille)
    return verrouille;
  fichiers::Lecture lecture = fichiers::LitBorne(chemin, static_cast<qint64>(tailleMax) + 1);
  if (lecture.etat == fichiers::Lecture::Etat::Illisible)
    return fichiers::Resultat::Echec(lecture.erreur);
  QByteArray& contenu = lecture.octets;
  std::string_view texte(contenu.constData(), static_cast<std::size_t>(contenu.size()));
  if (historique::ARemplacer(texte, e.DateHeure, tailleMax)) {
    // Set aside under a free name: an older file of that name is kept too.
    for (int rang = 1;; ++rang) {
      const QString archive = QDir(dossier).filePath(
          QString::fromStdString(historique::NomArchive(texte, e.DateHeure, rang)));
      if (QFileInfo::exists(archive) || QFileInfo(archive).isSymLink()) continue;
      if (::rename(QFile::encodeName(chemin).constData(), QFile::encodeName(archive).constData()) !=
          0)
        return fichiers::Resultat::Echec(
            QStringLiteral("Impossible de mettre de côté le fichier %1 : %2.")
                .arg(chemin, Cause(errno)));
      break;
    }
    contenu = QByteArray();
    texte = {};
  }
  const std::string nouveau = historique::Ajoute(texte, e);
  return Remplace(chemin, QByteArray(nouveau.data(), static_cast<qsizetype>(nouveau.size())));
}

std::vector<historique::Enregistrement> LitHistorique(const QString& dossier) {
  // Only a regular file, never through a link, never blocking.
  const fichiers::Lecture lecture =
      fichiers::LitBorne(CheminHistorique(dossier), static_cast<qint64>(historique::TailleMax) * 2);
  if (!lecture.Lu()) return {};
  return historique::LitContenu(std::string_view(lecture.octets.constData(),
                                                 static_cast<std::size_t>(lecture.octets.size())));
}

}  // namespace zorb::partage
