// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder: which folder the setting names, how the shared files are
// written there (permissions, links, locks of other machines), and a whole
// closing of the main window that uses it.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/Commune.h"
#include "controls/Modules.h"
#include "scores/FichiersClasse.h"
#include "scores/UEnseignant.h"
#include "scores/Uscore.h"
#include "shell/DossierClasse.h"
#include "shell/Umenu.h"

namespace {

QByteArray Lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

mode_t Mode(const QString& chemin) {
  struct stat etat {};
  ::lstat(QFile::encodeName(chemin).constData(), &etat);
  return etat.st_mode & 07777;
}

historique::Enregistrement Exemple(const char* nom) {
  return {.DateHeure = QDateTime::currentDateTime()
                           .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                           .toStdString(),
          .Machine = "poste",
          .Compte = "eleve",
          .Nom = nom,
          .Prenom = "Marie",
          .Note = "15.0",
          .Justes = {1, 0, 0},
          .Exercices = {1, 0, 0}};
}

// A lock file as another copy of the program writes it: process number,
// program name, host name.
void PoseVerrou(const QString& chemin, qint64 pid, const QString& hote) {
  Ecrit(chemin, QByteArray::number(pid) + "\nzorb\n" + hote.toUtf8() + "\n");
}

// The main window of a program kept in `dossier`, shown and active.
void MontreMenu(zorb::TMenuForm& fenetre, const QString& dossier) {
  fenetre.setDossierProgramme(dossier);
  fenetre.show();
  fenetre.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre));
}

}  // namespace

// Runs against a temporary system setting file, pointed to through XDG_CONFIG_DIRS, and with the
// class folder variable cleared, so the tests use no real setting of the machine. Each test that
// sets the variable unsets it again before it returns.
class TestClasse final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void precedence_data();
  void precedence();
  void systemFileIsRead();
  void replacedFilesHaveClassPermissions_data();
  void replacedFilesHaveClassPermissions();
  void neverThroughALink();
  void lockOfAnotherMachineWaitsForItsLimit();
  void closingUsesTheClassFolder();
  void teacherWindowComesFromItsModule();

private:
  // Holds zorb/zorb.ini for the whole run, because LitReglageSysteme and DossierClasse read it in
  // later tests, long after initTestCase.
  QTemporaryDir m_config;
};

void TestClasse::initTestCase() {
  // Qt's test mode sends the user's writable setting locations to a test location, so no personal
  // setting can override the class folder chosen here.
  QStandardPaths::setTestModeEnabled(true);
  // The system-wide setting file of these tests.
  QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("zorb")));
  Ecrit(m_config.filePath(QStringLiteral("zorb/zorb.ini")),
        "[General]\nDossierClasse=/srv/zorb/classe\n");
  // Sets the system configuration search path to m_config alone, so zorb/zorb.ini in it is the
  // system-wide setting these tests read.
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_config.path()));
  // Unset, so DossierClasse falls back to /srv/zorb/classe from the file until a test sets the
  // variable.
  qunsetenv(zorb::classe::VariableEnvironnement);
}

// Each row gives the three sources (command option, environment variable, system file) and the
// folder Choisit must pick; an empty string stands for a source that is not set.
void TestClasse::precedence_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("environnement");
  QTest::addColumn<QString>("systeme");
  QTest::addColumn<QString>("attendu");
  const QString o = QStringLiteral("/o"), e = QStringLiteral("/e"), s = QStringLiteral("/s");
  // With no source set, the result is the empty string, meaning no class folder.
  QTest::newRow("nothing set: no class folder") << ""
                                                << ""
                                                << ""
                                                << "";
  QTest::newRow("system file alone") << ""
                                     << "" << s << s;
  QTest::newRow("environment over system file") << "" << e << s << e;
  QTest::newRow("option over everything") << o << e << s << o;
  QTest::newRow("option alone") << o << ""
                                << "" << o;
  // Two spaces in the environment count as unset, so the system file /s wins over them.
  QTest::newRow("blank environment counts as unset") << ""
                                                     << "  " << s << s;
  // A relative option is resolved against the current directory at the time of the call.
  QTest::newRow("relative option made absolute")
      << "classe"
      << ""
      << "" << QDir::current().absoluteFilePath(QStringLiteral("classe"));
  // Doubled slashes, "." parts and a trailing slash are removed: "/srv//zorb/./classe/" gives
  // "/srv/zorb/classe".
  QTest::newRow("path cleaned") << "/srv//zorb/./classe/"
                                << ""
                                << ""
                                << "/srv/zorb/classe";
}

void TestClasse::precedence() {
  QFETCH(QString, option);
  QFETCH(QString, environnement);
  QFETCH(QString, systeme);
  QFETCH(QString, attendu);
  // The sources are passed to Choisit directly, so the order of precedence is checked without
  // touching the environment or any file.
  QCOMPARE(
      zorb::classe::Choisit({.Option = option, .Environnement = environnement, .Systeme = systeme}),
      attendu);
}

// Uses the real sources: the file written in initTestCase, then the variable set here, which must
// win over the file.
void TestClasse::systemFileIsRead() {
  QCOMPARE(zorb::classe::LitReglageSysteme(), QStringLiteral("/srv/zorb/classe"));
  QCOMPARE(zorb::classe::DossierClasse(), QStringLiteral("/srv/zorb/classe"));
  qputenv(zorb::classe::VariableEnvironnement, "/mnt/classe");
  QCOMPARE(zorb::classe::DossierClasse(), QStringLiteral("/mnt/classe"));
  // Unset again, so later tests still see only the system file.
  qunsetenv(zorb::classe::VariableEnvironnement);
}

void TestClasse::replacedFilesHaveClassPermissions_data() {
  QTest::addColumn<uint>("dossier");
  QTest::addColumn<uint>("umask");
  QTest::addColumn<uint>("attendu");
  // A setgid, group-writable class folder (02770) gives a replaced file 0664 under umask 022: the
  // group keeps write access.
  QTest::newRow("class folder, usual umask") << 02770u << 022u << 0664u;
  // Under umask 077 the others lose read access (0660), but the group still keeps read and write.
  QTest::newRow("class folder, private umask") << 02770u << 077u << 0660u;
  // Even a folder open to all (02777) with umask 0 yields 0664, so others never get write access.
  QTest::newRow("class folder, open umask: never world-writable") << 02777u << 0u << 0664u;
  // Outside a group-shared folder the umask applies as usual: 0666 & ~022 = 0644.
  QTest::newRow("private folder keeps the umask") << 0700u << 022u << 0644u;
}

void TestClasse::replacedFilesHaveClassPermissions() {
  QFETCH(uint, dossier);
  QFETCH(uint, umask);
  QFETCH(uint, attendu);
  QTemporaryDir racine;
  const QString d = racine.filePath(QStringLiteral("classe"));
  QVERIFY(QDir().mkdir(d));
  // chmod sets the folder mode explicitly, because mkdir applies the umask and does not set the
  // setgid bit.
  QCOMPARE(::chmod(QFile::encodeName(d).constData(), dossier), 0);
  // The umask belongs to the whole process, so it is set only around Remplace and restored before
  // any QVERIFY that could end the test early.
  const mode_t avant = ::umask(umask);
  const fichiers::Resultat ok =
      zorb::partage::Remplace(d + QStringLiteral("/ZORB.SCO"), "3,11\r\n");
  ::umask(avant);
  QVERIFY(ok);
  QCOMPARE(static_cast<uint>(Mode(d + QStringLiteral("/ZORB.SCO"))), attendu);
  QCOMPARE(Lit(d + QStringLiteral("/ZORB.SCO")), QByteArray("3,11\r\n"));
  // Only ZORB.SCO is left in the folder: no temporary file stays behind after the replacement.
  QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("ZORB.SCO")});
}

// A symbolic link with the history file's name points at another file. Replacing it and appending
// to the history must both refuse, each with its own message. The target keeps its bytes, and the
// link stays in place.
void TestClasse::neverThroughALink() {
  QTemporaryDir d;
  const QString cible = d.filePath(QStringLiteral("autre.txt"));
  Ecrit(cible, "ne pas toucher");
  const QString lien = d.filePath(QStringLiteral("ZORB-NOTES.csv"));
  QVERIFY(QFile::link(cible, lien));
  const fichiers::Resultat remplace = zorb::partage::Remplace(lien, "x");
  QVERIFY(!remplace);
  QCOMPARE(remplace.message,
           QStringLiteral("Le fichier %1 est un lien : il n'est pas remplacé.").arg(lien));
  const fichiers::Resultat ajoute =
      zorb::partage::AjouteHistorique(d.path(), Exemple("DUPONT"), 1000);
  QVERIFY(!ajoute);
  QCOMPARE(ajoute.message,
           QStringLiteral("Le fichier %1 est un lien : il n'est pas lu.").arg(lien));
  QCOMPARE(Lit(cible), QByteArray("ne pas toucher"));
  QVERIFY(QFileInfo(lien).isSymLink());
}

// Part one: a lock naming another host cannot be checked for a live process, so AjouteHistorique
// waits its whole limit (1500 ms) before taking the lock. The 1400 ms floor leaves room for timer
// granularity.
void TestClasse::lockOfAnotherMachineWaitsForItsLimit() {
  QTemporaryDir d;
  const QString verrou = d.filePath(QStringLiteral("ZORB-NOTES.csv.lck"));
  // Another machine's lock is not taken over before its limit...
  PoseVerrou(verrou, ::getpid(), QStringLiteral("un-autre-poste"));
  QElapsedTimer montre;
  montre.start();
  QVERIFY(zorb::partage::AjouteHistorique(d.path(), Exemple("DUPONT"), 1500));
  QVERIFY2(montre.elapsed() >= 1400, qPrintable(QString::number(montre.elapsed())));
  // The lock file is gone once the append ends, so the lock was released afterwards.
  QVERIFY(!QFileInfo::exists(verrou));
  // ... but a lock of this machine whose process is gone is taken at once.
  PoseVerrou(verrou, 999999999, QSysInfo::machineHostName());
  montre.restart();
  QVERIFY(zorb::partage::AjouteHistorique(d.path(), Exemple("MARTIN"), 60000));
  QVERIFY(montre.elapsed() < 5000);
  const auto lus = zorb::partage::LitHistorique(d.path());
  // Two records, in the order they were appended: DUPONT from the first call, MARTIN from the
  // second.
  QCOMPARE(lus.size(), std::size_t{2});
  QCOMPARE(lus[1].Nom, std::string("MARTIN"));
  // A lock that cannot be made (a folder that is not there) fails at once.
  const QString absent = d.filePath(QStringLiteral("absent"));
  montre.restart();
  // With no folder, the lock file cannot be created. The call fails at once instead of retrying up
  // to its limit, and the message names the history file inside the missing folder.
  const fichiers::Resultat sansDossier =
      zorb::partage::AjouteHistorique(absent, Exemple("DUPONT"), 60000);
  QVERIFY(!sansDossier);
  QVERIFY(montre.elapsed() < 5000);
  QCOMPARE(sansDossier.message, QStringLiteral("Impossible de verrouiller le fichier %1.")
                                    .arg(QDir(absent).filePath(QStringLiteral("ZORB-NOTES.csv"))));
}

void TestClasse::closingUsesTheClassFolder() {
  QTemporaryDir programme;
  QTemporaryDir classe;
  // The environment variable points at the class folder. The program folder is a separate
  // temporary folder, so each file is checked for where it lands.
  qputenv(zorb::classe::VariableEnvironnement, QFile::encodeName(classe.path()));
  // A setgid, group-writable class folder with umask 022, so the 0664 modes checked below can only
  // come from the class permission rule.
  QCOMPARE(::chmod(QFile::encodeName(classe.path()).constData(), 02770), 0);
  const mode_t umaskAvant = ::umask(022);
  commune::ReinitialiseEtat();
  {
    // The window lives in its own block, so it is destroyed, with whatever it writes on the way,
    // before the umask is restored.
    zorb::TMenuForm fenetre;
    MontreMenu(fenetre, programme.path());
    // MontreMenu's QVERIFY only leaves the helper, so the test stops here before it uses a window
    // that did not become active.
    if (QTest::currentTestFailed()) return;
    // The surname is typed in lowercase; the table and the history below hold it as DUPONT.
    QTest::keyClicks(fenetre.findChild<QLineEdit*>(QStringLiteral("Edit1")),
                     QStringLiteral("dupont"));
    QTest::keyClicks(fenetre.findChild<QLineEdit*>(QStringLiteral("Edit2")),
                     QStringLiteral("marie"));
    fenetre.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    // The counters are set after the click and before closing, so the closing sequence saves these
    // values.
    auto& etat = commune::Etat();
    etat.JustesNiveau = {0, 3, 2, 0};
    etat.ExercicesNiveau = {0, 4, 2, 1};
    etat.NbExercices = 7;
    etat.Score = 42;
    // Runs once the confirmation box's own event loop turns, and clicks its "&Oui" button. If no
    // modal box is shown, it does nothing.
    QTimer::singleShot(0, [] {
      if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        for (QAbstractButton* b : boite->buttons())
          if (b->text() == QStringLiteral("&Oui")) b->click();
    });
    // close() returns true only when the close was accepted, which here needs the confirmation to
    // have been answered yes.
    QVERIFY(fenetre.close());
    // The chosen folder is stored in cleaned form, so it is compared with the cleaned temporary
    // path.
    QCOMPARE(fenetre.DossierHistorique(), QDir::cleanPath(classe.path()));
  }
  ::umask(umaskAvant);
  // The table and the history are the class's, and its group may replace
  // them; the save file stays here.
  QCOMPARE(static_cast<uint>(Mode(classe.filePath(QStringLiteral("ZORB.SCO")))), 0664u);
  // Both shared files are 0664 despite umask 022, which would have given 0644.
  QCOMPARE(static_cast<uint>(Mode(classe.filePath(QStringLiteral("ZORB-NOTES.csv")))), 0664u);
  QVERIFY(Lit(classe.filePath(QStringLiteral("ZORB.SCO"))).contains("0,1,DUPONT\r\n"));
  // The save file ZORB.LOC goes to the program folder, never to the class folder.
  QVERIFY(QFileInfo::exists(programme.filePath(QStringLiteral("ZORB.LOC"))));
  QVERIFY(!QFileInfo::exists(classe.filePath(QStringLiteral("ZORB.LOC"))));
  const auto lus = zorb::partage::LitHistorique(classe.path());
  QCOMPARE(lus.size(), std::size_t{1});
  QCOMPARE(lus[0].Nom, std::string("DUPONT"));
  QCOMPARE(lus[0].Note, std::string("12.7"));
  // The history keeps the last three entries of JustesNiveau {0,3,2,0}, and likewise of
  // ExercicesNiveau for Exercices.
  QCOMPARE(lus[0].Justes, (std::array<int, 3>{3, 2, 0}));
  QCOMPARE(lus[0].Exercices, (std::array<int, 3>{4, 2, 1}));

  // The teacher's window lists it, with the average and the pupil's grades.
  zorb::TEnseignantForm notes;
  // Charge reads the history from the class folder just written.
  notes.Charge(classe.path());
  QCOMPARE(notes.Affiches().size(), std::size_t{1});
  // The stored note "12.7" is shown with a decimal comma, "12,7 / 20".
  QVERIFY2(notes.Moyenne()->text().contains(QStringLiteral("12,7 / 20")),
           qPrintable(notes.Moyenne()->text()));
  QCOMPARE(notes.Eleves()->rowCount(), 1);
  // The name filter "martin" hides the only record, DUPONT.
  notes.FiltreNom()->setText(QStringLiteral("martin"));
  QCOMPARE(notes.Affiches().size(), std::size_t{0});
  // The export never writes through a link, and says why it failed.
  const QString lien = classe.filePath(QStringLiteral("export.csv"));
  const QString cible = classe.filePath(QStringLiteral("autre.txt"));
  Ecrit(cible, "intact");
  QVERIFY(QFile::link(cible, lien));
  // An export through a link fails, names the path in its message and leaves the link's target
  // unchanged.
  const fichiers::Resultat parLien = notes.Exporte(lien);
  QVERIFY(!parLien);
  QVERIFY2(parLien.message.contains(lien), qPrintable(parLien.message));
  QCOMPARE(Lit(cible), QByteArray("intact"));
  // An export into a folder that does not exist fails as well.
  QVERIFY(!notes.Exporte(classe.filePath(QStringLiteral("absent/export.csv"))));
  // The filter is cleared first, so DUPONT is in the export that must succeed.
  notes.FiltreNom()->clear();
  QVERIFY(notes.Exporte(classe.filePath(QStringLiteral("export2.csv"))));
  QVERIFY(Lit(classe.filePath(QStringLiteral("export2.csv"))).contains("DUPONT"));
  // The filter is set again, so the chart below has nothing to draw.
  notes.FiltreNom()->setText(QStringLiteral("martin"));

  // With nothing to draw, the date axis still spans the period chosen.
  const auto axes = notes.Graphique()->axes(Qt::Horizontal);
  QCOMPARE(axes.size(), 1);
  const auto* dates = qobject_cast<const QDateTimeAxis*>(axes.front());
  QVERIFY(dates != nullptr);
  QVERIFY(dates->min().date().daysTo(QDate::currentDate()) >= 0);
  // The axis minimum is today or the day before, so it still follows the chosen period with no
  // data.
  QVERIFY(dates->min().date().daysTo(QDate::currentDate()) <= 1);

  qunsetenv(zorb::classe::VariableEnvironnement);
}

// Ctrl+Shift+F4 loads the teacher's window from its module: when the module
// is not found, an error box says so and the program goes on.
void TestClasse::teacherWindowComesFromItsModule() {
  QTemporaryDir programme;
  commune::ReinitialiseEtat();
  zorb::TMenuForm fenetre;
  MontreMenu(fenetre, programme.path());
  if (QTest::currentTestFailed()) return;
  QString titre;
  QString texte;
  // Closes the next modal window once it is shown (loading the window may
  // run events before it is shown).
  QTimer guet;
  // Polls every 10 ms, because loading the module may run events before the box is shown. It stops
  // at the first modal dialog, records its title and text, and rejects it. The connection's
  // context, &fenetre, ends it with the window.
  guet.setInterval(10);
  connect(&guet, &QTimer::timeout, &fenetre, [&] {
    if (auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      guet.stop();
      titre = boite->windowTitle();
      if (auto* message = qobject_cast<QMessageBox*>(boite)) texte = message->text();
      boite->reject();
    }
  });
  // The main window must be active to receive the key click. The poll starts just before the key
  // is sent.
  const auto ferme = [&] {
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    guet.start();
  };
  ferme();
  // No module folder has been added yet, so the module file is not found and only the error box
  // appears.
  QTest::keyClick(&fenetre, Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(titre, QStringLiteral("Erreur"));
  QCOMPARE(texte, QStringLiteral("Le module « enseignant » du logiciel n'a pas pu être chargé "
                                 "(le fichier zorb-enseignant.so est introuvable)."));

  // Found, it opens; asked again, the same window opens again.
  zorb::modules::AjouteDossier(QStringLiteral(ZORB_DOSSIER_MODULES_CONSTRUCTION));
  for (int fois = 0; fois < 2; ++fois) {
    titre.clear();
    // Restarted each time, because the callback stops the timer once it has closed a dialog.
    guet.start();
    // Called directly rather than through the key, so the second pass checks that the loaded
    // window opens again.
    fenetre.MontreNotesClasse();
    QCOMPARE(titre, QStringLiteral("Notes de la classe"));
  }
}

QTEST_MAIN(TestClasse)
#include "test_classe.moc"
