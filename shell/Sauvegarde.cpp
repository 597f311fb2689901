// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Sauvegarde.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include "controls/Texte.h"

namespace sauvegarde {

namespace {

bool Inscriptible(const QString& dossier) {
  if (!QFileInfo(dossier).isDir() || !zorb::TientEnCp1252(dossier)) return false;
  // A real attempt: permission bits do not tell about read-only mounts.
  QTemporaryFile essai(dossier + QStringLiteral("/.zorb-XXXXXX"));
  return essai.open();
}

// Removes the time-zone part of a time format (outside quoted text).
QString SansFuseau(const QString& format) {
  QString sortie;
  bool citation = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) citation = !citation;
    if (!citation && c == QLatin1Char('t')) continue;
    sortie += c;
  }
  return sortie.trimmed();
}

}  // namespace

QString DossierDonnees(const QString& dossierProgramme, const QString& dossierUtilisateur) {
  if (Inscriptible(dossierProgramme)) return dossierProgramme;
  QDir().mkpath(dossierUtilisateur);
  return dossierUtilisateur;
}

QString TexteDateHeure(const QDateTime& moment, const QLocale& locale) {
  QString texte = locale.toString(moment.date(), QLocale::ShortFormat);
  if (moment.time() != QTime(0, 0)) {
    texte += QLatin1Char(' ') +
             locale.toString(moment.time(), SansFuseau(locale.timeFormat(QLocale::LongFormat)));
  }
  return texte;
}

bool EcritLignes(const QString& chemin, const std::string& lignes) {
  QSaveFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  fichier.write(lignes.data(), static_cast<qint64>(lignes.size()));
  return fichier.commit();
}

std::optional<QStringList> LitLignes(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray contenu = fichier.readAll();
  QStringList lignes = zorb::VersQString(std::string_view(contenu.constData(),
                                                          static_cast<std::size_t>(contenu.size())))
                           .split(QStringLiteral("\n"));
  for (QString& ligne : lignes) {
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
  }
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  return lignes;
}

}  // namespace sauvegarde
