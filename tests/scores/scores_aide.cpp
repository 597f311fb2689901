// Helper process of the durability tests:
//   scores_aide enregistre FILE   saves a large grid file to FILE again and
//                                 again the way the grid saves, printing
//                                 "pret" after the first save;
//   scores_aide ferme FILE NAME SCORE GO
//                                 waits until the file GO exists, then runs
//                                 the main window's closing sequence of the
//                                 champions table for that pupil.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <string>

#include "common/Commune.h"
#include "controls/Texte.h"
#include "scores/Fichiers.h"
#include "scores/ImpGrid.h"
#include "scores/Uscore.h"

namespace {

int Enregistre(const QString& fichier) {
  // Large enough that most of the time goes into writing: a kill then lands
  // in the middle of a file.
  grille::Grille g(3, 1000);
  for (int r = 0; r < g.Lignes(); ++r)
    for (int c = 0; c < g.Colonnes(); ++c) g.FixeCellule(c, r, std::string(10000, 'x'));
  const std::string texte = grille::EcritTexte(g);
  const QByteArray octets(texte.data(), static_cast<qsizetype>(texte.size()));
  for (int tour = 0;; ++tour) {
    (void)fichiers::EcritAtomique(fichier, octets);
    if (tour == 0) {
      std::puts("pret");
      std::fflush(stdout);
    }
  }
}

int Ferme(const QString& fichier, const QString& nom, int score, const QString& depart) {
  commune::Etat().FichierScores = QFile::encodeName(fichier).toStdString();
  commune::Etat().NomEleve = zorb::VersCp1252(nom);
  commune::Etat().PrenomEleve = "Marie";
  commune::Etat().Score = score;
  zorb::TScorForm form;
  while (!QFileInfo::exists(depart)) QThread::usleep(200);
  return form.EnregistreEnFermant() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("enregistre")) return Enregistre(args[2]);
  if (args.size() == 6 && args[1] == QLatin1String("ferme"))
    return Ferme(args[2], args[3], args[4].toInt(), args[5]);
  std::fputs("usage: scores_aide enregistre FILE | ferme FILE NAME SCORE GO\n", stderr);
  return 2;
}
