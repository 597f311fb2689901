// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Both writers of the program's files (the champions grid and the save file)
// against the faults of the disk and of the folder: the old file stays
// byte-identical, nothing is created elsewhere, and the caller is told. The
// readers take bounded bytes from regular files only, without waiting.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>

#include "scores/Fichiers.h"
#include "scores/ImpGrid.h"
#include "shell/Sauvegarde.h"

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file and an empty file read
// alike.
QByteArray LitOctets(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// True only when the file opened and every byte was written.
bool EcritOctets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// Every name under `dossier`, with its kind and bytes: what "nothing else
// changed" compares.
QStringList Inventaire(const QString& dossier) {
  // Describes every name under the folder, including hidden entries, FIFOs and the content of
  // subfolders.
  QStringList liste;
  QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString chemin = it.next();
    const QFileInfo info(chemin);
    // lstat describes a link itself instead of following it, so a changed link target shows up as
    // a difference.
    struct stat etat {};
    ::lstat(QFile::encodeName(chemin).constData(), &etat);
    QString contenu = QStringLiteral("other");
    if (S_ISLNK(etat.st_mode))
      contenu = QStringLiteral("-> ") + info.symLinkTarget();
    else if (S_ISREG(etat.st_mode))
      contenu = QString::fromLatin1(LitOctets(chemin).toHex());
    else if (S_ISDIR(etat.st_mode))
      contenu = QStringLiteral("folder");
    liste << chemin + QLatin1Char(' ') + contenu;
  }
  // Sorted, because the directory iteration order is not fixed and the lists are compared as
  // wholes.
  liste.sort();
  return liste;
}

// Writes at most `octets` bytes per file while it lives; a write beyond
// fails with EFBIG instead of killing the process.
class LimiteTaille final {
public:
  // Ignores SIGXFSZ first, so a write past the limit fails with EFBIG instead of ending the
  // process. Only the soft limit is lowered, so the destructor can raise it back.
  explicit LimiteTaille(rlim_t octets) {
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_avant);
    rlimit limite = m_avant;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  // Restores the limit before the signal handler, so no write that passes the old limit is made
  // while SIGXFSZ would still be fatal.
  ~LimiteTaille() {
    setrlimit(RLIMIT_FSIZE, &m_avant);
    std::signal(SIGXFSZ, m_signal);
  }
  LimiteTaille(const LimiteTaille&) = delete;
  LimiteTaille& operator=(const LimiteTaille&) = delete;

private:
  // m_avant holds the limits found at construction, and m_signal the SIGXFSZ handler found at
  // construction.
  rlimit m_avant{};
  void (*m_signal)(int) = nullptr;
};

// A small tmpfs mounted on `dossier` and filled up, when this process may
// mount (the superuser outside a confining container).
class DisquePlein final {
public:
  // A mount refused here, which is the case without the rights, only leaves m_monte false; callers
  // skip the test on Monte().
  explicit DisquePlein(const QString& dossier) : m_dossier(QFile::encodeName(dossier)) {
    m_monte = ::mount("zorb-plein", m_dossier.constData(), "tmpfs", 0, "size=64k") == 0;
  }
  ~DisquePlein() {
    // MNT_DETACH unmounts lazily, so files still open in the tmpfs do not keep it mounted.
    if (m_monte) ::umount2(m_dossier.constData(), MNT_DETACH);
  }
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;
  [[nodiscard]] bool Monte() const { return m_monte; }
  // Fills what is left, after the old files were written.
  void Remplit() const {
    // Unbuffered, so each write reaches the file system and the first refused one ends its loop.
    // Whole 4 KiB blocks fill most of the space, then single bytes take what is left.
    QFile bourre(QString::fromLocal8Bit(m_dossier) + QStringLiteral("/bourre"));
    if (!bourre.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray bloc(4096, 'z');
    while (bourre.write(bloc) > 0) {
    }
    const QByteArray octet(1, 'z');
    while (bourre.write(octet) > 0) {
    }
  }

private:
  QByteArray m_dossier;
  bool m_monte = false;
};

using Ecrivain = std::function<fichiers::Resultat(const QString&)>;

}  // namespace

class TestEcritures final : public QObject {
  Q_OBJECT

private slots:
  void ancienFichierIntactSurToutEchec();
  void disquePleinRefuseAlorsQueQSaveFileDitOui();
  void lecturesBorneesEtSansAttente();
  void orphelinsNettoyes();
};

void TestEcritures::ancienFichierIntactSurToutEchec() {
  // The two writers, each with its own new content (larger than the old).
  QByteArray grilleAttendue;
  // The new grid (3 columns, 11 rows, two cells) is larger than the 8 old bytes, so the size limit
  // can hold the old file but not the new one.
  const Ecrivain grille = [&](const QString& chemin) {
    zorb::TImpGrid g;
    g.SetColCount(3);
    g.SetRowCount(11);
    g.SetCells(0, 1, QStringLiteral("NOUVEAU"));
    g.SetCells(2, 1, QStringLiteral("999"));
    return g.SaveToFile(chemin);
  };
  const Ecrivain note = [](const QString& chemin) {
    return sauvegarde::EcritLignes(chemin,
                                   "DUPONT Marie  [07/12/2026 14:05:09]      Note = 20\r\n");
  };
  const std::pair<const char*, Ecrivain> ecrivains[] = {{"grid", grille}, {"save file", note}};

  // The 8 bytes of ancien are also the per-file limit used in the size-limit case.
  const QByteArray ancien("ancien\r\n");
  struct Cas {
    const char* nom;
    // Prepares the target `cible` in the folder; false when the case cannot
    // be built here.
    std::function<void(const QString& dossier, const QString& cible)> prepare;
    bool limite = false;
  };
  const Cas cas[] = {
      {"size limit (quota, full disk)",
       [&](const QString&, const QString& cible) { QVERIFY(EcritOctets(cible, ancien)); }, true},
      {"read-only file",
       [&](const QString&, const QString& cible) {
         QVERIFY(EcritOctets(cible, ancien));
         QVERIFY(::chmod(QFile::encodeName(cible).constData(), 0444) == 0);
       }},
      {"symlink to another file",
       [&](const QString& dossier, const QString& cible) {
         QVERIFY(EcritOctets(dossier + QStringLiteral("/autre"), ancien));
         QVERIFY(QFile::link(dossier + QStringLiteral("/autre"), cible));
       }},
      {"dangling symlink",
       [&](const QString& dossier, const QString& cible) {
         QVERIFY(QFile::link(dossier + QStringLiteral("/absent"), cible));
       }},
      {"folder in its place",
       [&](const QString&, const QString& cible) {
         QVERIFY(QDir().mkdir(cible));
         QVERIFY(EcritOctets(cible + QStringLiteral("/dedans"), ancien));
       }},
      {"FIFO in its place",
       [&](const QString&, const QString& cible) {
         // A FIFO in place of the file, which a writer could block on if it opened it; the 2 s
         // bound below would catch that.
         QVERIFY(::mkfifo(QFile::encodeName(cible).constData(), 0600) == 0);
       }},
  };
  for (const auto& [quoi, ecrit] : ecrivains) {
    for (const Cas& c : cas) {
      const QByteArray ligne = QByteArray(quoi) + ", " + c.nom;
      QTemporaryDir dir;
      const QString cible = dir.filePath(QStringLiteral("ZORB.SCO"));
      c.prepare(dir.path(), cible);
      // A QVERIFY in prepare only leaves the lambda, so a failure is caught here and reported with
      // the writer and case names.
      if (QTest::currentTestFailed()) QFAIL(ligne.constData());
      const QStringList avant = Inventaire(dir.path());
      QElapsedTimer duree;
      duree.start();
      fichiers::Resultat r;
      {
        // The limit lives only in this block, so it is lifted before the checks below and before
        // the next case.
        std::optional<LimiteTaille> limite;
        if (c.limite) limite.emplace(ancien.size());
        r = ecrit(cible);
      }
      QVERIFY2(!r.ok, ligne.constData());
      QVERIFY2(!r.message.isEmpty(), ligne.constData());
      QVERIFY2(duree.elapsed() < 2000, ligne.constData());
      // An equal inventory shows the old bytes, links and folder all unchanged and no temporary
      // file left.
      QCOMPARE(Inventaire(dir.path()), avant);
    }
  }
}

void TestEcritures::disquePleinRefuseAlorsQueQSaveFileDitOui() {
  if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs the superuser");
  QTemporaryDir dir;
  const DisquePlein disque(dir.path());
  if (!disque.Monte()) QSKIP("this machine does not let the test mount a tmpfs");
  const QString scores = dir.filePath(QStringLiteral("ZORB.SCO"));
  const QString note = dir.filePath(QStringLiteral("ZORB.LOC"));
  const QString temoin = dir.filePath(QStringLiteral("temoin"));
  const QByteArray ancien("3,11\r\n0,1,ANCIEN\r\n2,1,10\r\n");
  // All three files get the same old bytes before the disk is filled, so each failed write has
  // something to lose.
  QVERIFY(EcritOctets(scores, ancien));
  QVERIFY(EcritOctets(note, ancien));
  QVERIFY(EcritOctets(temoin, ancien));
  disque.Remplit();
  // 300 bytes is more than a filled 64k tmpfs has left.
  const QByteArray nouveau(300, 'n');

  const QStringList avant = Inventaire(dir.path());
  QVERIFY(!fichiers::EcritAtomique(scores, nouveau).ok);
  QVERIFY(!sauvegarde::EcritLignes(note, nouveau.toStdString()).ok);
  QCOMPARE(Inventaire(dir.path()), avant);
  QCOMPARE(LitOctets(scores), ancien);
  QCOMPARE(LitOctets(note), ancien);

  // The fault this guards against: a buffered QSaveFile whose flush fails on
  // the full disk may still report success, having emptied the file.
  QSaveFile brut(temoin);
  QVERIFY(brut.open(QIODevice::WriteOnly));
  brut.write(nouveau);
  const bool ditOui = brut.commit();
  qInfo() << "QSaveFile on a full disk reported success:" << ditOui << "file now"
          << LitOctets(temoin).size() << "bytes";
  if (ditOui) QVERIFY(LitOctets(temoin) != nouveau);
}

void TestEcritures::lecturesBorneesEtSansAttente() {
  QTemporaryDir dir;
  const QString grand = dir.filePath(QStringLiteral("grand"));
  QVERIFY(EcritOctets(grand, QByteArray(100000, 'g')));
  const QString fifo = dir.filePath(QStringLiteral("fifo"));
  QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
  const QString zero = dir.filePath(QStringLiteral("zero"));
  QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
  const QString lien = dir.filePath(QStringLiteral("lien"));
  QVERIFY(QFile::link(grand, lien));
  const QString pendant = dir.filePath(QStringLiteral("pendant"));
  QVERIFY(QFile::link(dir.filePath(QStringLiteral("absent")), pendant));

  using E = fichiers::Lecture::Etat;
  struct Cas {
    const char* nom;
    QString chemin;
    E etat;
    qsizetype taille;
    bool tronque;
  };
  // Each case gives the expected state, byte count and truncation flag at a bound of 1000. Links
  // are refused even when they point at a regular file, and a dangling link counts as absent.
  const Cas cas[] = {
      {"large file: its beginning", grand, E::Lu, 1000, true},
      {"FIFO refused at once", fifo, E::Illisible, 0, false},
      {"link to a device refused", zero, E::Illisible, 0, false},
      {"link to a file refused", lien, E::Illisible, 0, false},
      {"dangling link is no file", pendant, E::Absent, 0, false},
      {"missing file", dir.filePath(QStringLiteral("absent")), E::Absent, 0, false},
      {"folder refused", dir.path(), E::Illisible, 0, false},
  };
  for (const Cas& c : cas) {
    QElapsedTimer duree;
    duree.start();
    const fichiers::Lecture l = fichiers::LitBorne(c.chemin, 1000);
    QVERIFY2(l.etat == c.etat, c.nom);
    QVERIFY2(l.octets.size() == c.taille, c.nom);
    QVERIFY2(l.tronque == c.tronque, c.nom);
    // No case may wait: opening a FIFO for reading with no writer would otherwise block.
    QVERIFY2(duree.elapsed() < 2000, c.nom);
  }

  // The grid and the save file view read through the same door.
  zorb::TImpGrid g;
  // The grid and the save file reader reach the same refusals through their own calls.
  QVERIFY_THROWS_EXCEPTION(zorb::EFileNotFound, g.LoadFromFile(fifo));
  QVERIFY(!sauvegarde::LitLignes(zero).has_value());
}

// ZORB.SCO sits next to two temporary-looking leftovers and one kept copy. A successful write
// removes the leftover one hour old, keeps the fresh one that may belong to a writer still
// running, and keeps the kept copy.
void TestEcritures::orphelinsNettoyes() {
  QTemporaryDir dir;
  const QString cible = dir.filePath(QStringLiteral("ZORB.SCO"));
  const QString vieux = cible + QStringLiteral(".Ab3dE9");
  const QString recent = cible + QStringLiteral(".Zz9yX8");
  const QString garde = cible + QStringLiteral(".endommage-20261207-140509");
  for (const QString& f : {vieux, recent, garde}) QVERIFY(EcritOctets(f, "x"));
  QFile vieil(vieux);
  QVERIFY(vieil.open(QIODevice::ReadWrite));
  // The modification time is set through an open file, one hour in the past.
  QVERIFY(vieil.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
  vieil.close();
  // The write itself triggers the cleaning checked below.
  QVERIFY(fichiers::EcritAtomique(cible, "3,11\r\n").ok);
  QVERIFY(!QFileInfo::exists(vieux));  // left by a copy killed long ago
  QVERIFY(QFileInfo::exists(recent));  // perhaps another copy writing now
  QVERIFY(QFileInfo::exists(garde));
  QCOMPARE(LitOctets(cible), QByteArray("3,11\r\n"));
}

QTEST_MAIN(TestEcritures)
#include "test_ecritures.moc"
