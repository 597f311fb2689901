// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Helper process of the class folder tests, one "pupil" closing the program
// on one machine:
//   classe_aide ferme FOLDER NAME SCORE GO LIMIT_MS
//       waits until the file GO exists, then runs the closing sequence of
//       the class folder: the champions table and the history of grades,
//       each under its lock, waiting for other machines' locks up to
//       LIMIT_MS; status 0 when both were saved there;
//   classe_aide tient FOLDER
//       takes both locks, prints "pret" and waits to be killed.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <cstdio>

#include "common/Commune.h"
#include "controls/Texte.h"
#include "scores/FichiersClasse.h"
#include "scores/Uscore.h"

namespace {

int Ferme(const QString& dossier, const QString& nom, int score, const QString& depart,
          int limiteMs) {
  auto& etat = commune::Etat();
  etat.NomEleve = zorb::VersCp1252(nom);
  etat.PrenomEleve = "Marie";
  etat.Score = score;
  etat.NbExercices = 1;
  etat.JustesNiveau = {0, 1, 0, 0};
  etat.ExercicesNiveau = {0, 1, 0, 0};
  zorb::TScorForm champions;
  while (!QFileInfo::exists(depart)) QThread::usleep(500);
  const auto resultat =
      champions.EnregistreDans(QDir(dossier).filePath(QStringLiteral("ZORB.SCO")), limiteMs);
  const bool scores = resultat.ok;
  const fichiers::Resultat historique = zorb::partage::AjouteHistorique(
      dossier,
      zorb::partage::EnregistrementDuRun(QStringLiteral("20.0"), QDateTime::currentDateTime()),
      limiteMs);
  if (!scores)
    std::fprintf(stderr, "%s: scores not saved: %s\n", qPrintable(nom),
                 qPrintable(resultat.message));
  if (!historique)
    std::fprintf(stderr, "%s: history not saved: %s\n", qPrintable(nom),
                 qPrintable(historique.message));
  return scores && historique ? 0 : 1;
}

int Tient(const QString& dossier) {
  QLockFile scores(QDir(dossier).filePath(QStringLiteral("ZORB.SCO.lck")));
  QLockFile historique(QDir(dossier).filePath(QStringLiteral("ZORB-NOTES.csv.lck")));
  if (!scores.tryLock(10000) || !historique.tryLock(10000)) return 1;
  std::puts("pret");
  std::fflush(stdout);
  for (;;) QThread::sleep(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 7 && args[1] == QLatin1String("ferme"))
    return Ferme(args[2], args[3], args[4].toInt(), args[5], args[6].toInt());
  if (args.size() == 3 && args[1] == QLatin1String("tient")) return Tient(args[2]);
  std::fputs("usage: classe_aide ferme FOLDER NAME SCORE GO LIMIT_MS | tient FOLDER\n", stderr);
  return 2;
}
