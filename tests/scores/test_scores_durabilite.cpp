// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The scores file survives a save killed part-way, and copies of the program
// closing together on one file keep every entry.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <string>

#include "scores/GrilleFichier.h"

namespace {

// Path of the helper program, taken from a macro given at build time.
const QString Aide = QStringLiteral(ZORB_SCORES_AIDE);

// The count of cells of the file read back whole; -2 when it does not read.
int CellulesLues(const QString& chemin, grille::Grille& g) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray octets = f.readAll();
  std::istringstream flux(std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
  try {
    grille::LitTexte(flux, g);
  } catch (const grille::Exception&) {
    return -2;
  }
  int n = 0;
  for (int r = 0; r < g.Lignes(); ++r)
    for (int c = 0; c < g.Colonnes(); ++c) n += g.Cellule(c, r).empty() ? 0 : 1;
  return n;
}

}  // namespace

class TestDurabilite : public QObject {
  Q_OBJECT

private slots:
  // Eight times, the helper is started saving, and the test waits until it writes something, so
  // the save is under way. The helper is then killed after a random 5 to 59 ms. Whatever the
  // moment of the kill, the file must read whole with exactly 3000 non-empty cells, and its last
  // cell must hold 10000 x's.
  void uneSauvegardeTueeLaisseUnFichierEntier() {
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("ZORB.SCO"));
    for (int essai = 0; essai < 8; ++essai) {
      QProcess aide;
      aide.start(Aide, {QStringLiteral("enregistre"), fichier});
      QVERIFY(aide.waitForStarted());
      QVERIFY(aide.waitForReadyRead(60000));
      QTest::qWait(static_cast<int>(QRandomGenerator::global()->bounded(5, 60)));
      aide.kill();  // SIGKILL
      QVERIFY(aide.waitForFinished());

      grille::Grille g(3, 11);
      QCOMPARE(CellulesLues(fichier, g), 3 * 1000);
      QCOMPARE(g.Cellule(2, 999), std::string(10000, 'x'));
    }
  }

  // In each of two rounds, eight helpers are started closing the same file, each with its own
  // pupil and a score of 10 times (i+1). They are all released together by creating the "go" file.
  void desFermeturesSimultaneesGardentChaqueEntree() {
    constexpr int NbCopies = 8;
    for (int tour = 0; tour < 2; ++tour) {
      QTemporaryDir dir;
      const QString fichier = dir.filePath(QStringLiteral("ZORB.SCO"));
      const QString depart = dir.filePath(QStringLiteral("go"));
      std::vector<std::unique_ptr<QProcess>> copies;
      for (int i = 0; i < NbCopies; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(Aide, {QStringLiteral("ferme"), fichier, QStringLiteral("ELEVE%1").arg(i),
                        QString::number(10 * (i + 1)), depart});
        QVERIFY(p->waitForStarted());
        copies.push_back(std::move(p));
      }
      QTest::qWait(1500);  // every copy is up and waiting
      QFile go(depart);
      QVERIFY(go.open(QIODevice::WriteOnly));
      go.close();
      for (auto& p : copies) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
      }

      grille::Grille g(3, 11);
      (void)CellulesLues(fichier, g);
      // All eight entries must be there after every helper exits with 0. Row r holds ELEVE(8-r)
      // with 10*(9-r): row 1 is ELEVE7 with 80.
      QCOMPARE(grille::LigneDernier(g, 2), NbCopies);
      for (int r = 1; r <= NbCopies; ++r) {
        // Sorted, best first: every pupil once.
        QCOMPARE(g.Cellule(0, r), "ELEVE" + std::to_string(NbCopies - r));
        QCOMPARE(g.Cellule(2, r), std::to_string(10 * (NbCopies - r + 1)));
      }
    }
  }
};

QTEST_MAIN(TestDurabilite)
#include "test_scores_durabilite.moc"
