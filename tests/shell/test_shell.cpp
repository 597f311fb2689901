// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window (identification, menu, report, save file, closing),
// the data folder, the focus highlight and the single-instance block.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/Commune.h"
#include "controls/WinPanel.h"
#include "scores/Uscore.h"
#include "shell/CheckPrevious.h"
#include "shell/Saisie.h"
#include "shell/Sauvegarde.h"
#include "shell/Surlignage.h"
#include "shell/Umenu.h"

namespace {

// Answers the next message box with the button captioned `bouton`; returns
// through `texte` what it said.
void RepondBoite(const QString& bouton, QString* texte = nullptr, QString* titre = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boite) return;
    if (texte) *texte = boite->text();
    if (titre) *titre = boite->windowTitle();
    for (QAbstractButton* b : boite->buttons()) {
      if (b->text() == bouton) b->click();
    }
  });
}

// Types `texte` character by character, whatever the characters.
void Tape(QWidget* champ, const QString& texte) {
  for (QChar c : texte) {
    QTest::sendKeyEvent(QTest::Press, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The offscreen platform does not give the focus back when a box closes.
void Reactive(QWidget* fenetre) {
  fenetre->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fenetre));
}

}  // namespace

class TestShell final : public QObject {
  Q_OBJECT

private slots:
  void init();
  void identificationRules();
  void pastedNamesKeepNoControlCharacter();
  void okEnablesMenuAndClosingAsks();
  void reportOnCtrlF3();
  void saveFileBytesAndView();
  void dataFolderFallsBackWhenProgramFolderIsReadOnly();
  void closingStoresChampionsAndSaveFile();
  void unreadableScoresFileReportedOnce();
  void focusHighlightFollowsFocus();
  void closeButtonKeepsFocusAcrossOtherWindows();
  void closeButtonEnabledUntilTheFirstTick();
  void backgroundKeptOnlyInARegularFile();
  void instanceBlockRules();
  void instanceGuardNeverHangsNorStopsForOthersFiles();

private:
  std::unique_ptr<zorb::TMenuForm> NouvelleFenetre();
  QTemporaryDir m_dossier;
};

void TestShell::init() {
  QStandardPaths::setTestModeEnabled(true);
  commune::ReinitialiseEtat();
  zorb::TScorForm::OublieErreurSignalee();
}

std::unique_ptr<zorb::TMenuForm> TestShell::NouvelleFenetre() {
  auto fenetre = std::make_unique<zorb::TMenuForm>();
  fenetre->setDossierProgramme(m_dossier.path());
  fenetre->show();
  fenetre->activateWindow();
  if (!QTest::qWaitForWindowActive(fenetre.get())) qWarning("window not active");
  return fenetre;
}

void TestShell::identificationRules() {
  auto fenetre = NouvelleFenetre();
  auto* nom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* prenom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2"));
  auto* ok = fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
  QVERIFY(nom && prenom && ok);
  QCOMPARE(QApplication::focusWidget(), nom);

  struct Cas {
    const char* nom;
    QLineEdit* champ;
    QString tape;
    QString attendu;
  };
  const Cas cas[] = {
      {"surname in upper case", nom, QStringLiteral("dupont élie"), QStringLiteral("DUPONT ÉLIE")},
      {"surname keeps 14 characters", nom, QStringLiteral("abcdefghijklmnop"),
       QStringLiteral("ABCDEFGHIJKLMN")},
      {"capital initials", prenom, QStringLiteral("jean-luc de"), QStringLiteral("Jean-Luc De")},
      {"accented initial stays", prenom, QStringLiteral("émile"), QStringLiteral("émile")},
      {"first name keeps 12 characters", prenom, QStringLiteral("abcdefghijklmn"),
       QStringLiteral("Abcdefghijkl")},
      {"digits and punctuation", prenom, QStringLiteral("a1.b,c"), QStringLiteral("A1.b,c")},
      {"characters outside code page 1252 refused", nom, QStringLiteral("aΩb€"),
       QStringLiteral("AB€")},
  };
  for (const Cas& c : cas) {
    c.champ->clear();
    c.champ->setFocus();
    Tape(c.champ, c.tape);
    QVERIFY2(c.champ->text() == c.attendu, c.nom);
  }

  // The rule itself, on a longer text than the box holds.
  QString texte;
  for (QChar c : QStringLiteral("essai-test deux")) {
    texte += saisie::CaractereTape(c, texte, static_cast<int>(texte.size()));
  }
  QCOMPARE(texte, QStringLiteral("Essai-Test Deux"));
  QCOMPARE(saisie::CaractereTape(QLatin1Char('b'), QStringLiteral("ab"), 1), QLatin1Char('b'));
  QCOMPARE(saisie::CaractereTape(QLatin1Char('b'), QStringLiteral("a b"), 2), QLatin1Char('B'));

  // "OK" needs both boxes; a blank counts.
  nom->clear();
  prenom->clear();
  QVERIFY(!ok->isEnabled());
  Tape(nom, QStringLiteral(" "));
  QVERIFY(!ok->isEnabled());
  Tape(prenom, QStringLiteral("a"));
  QVERIFY(ok->isEnabled());

  // Enter in a filled surname box moves on while "OK" is still disabled.
  prenom->clear();
  nom->setFocus();
  QTest::keyClick(nom, Qt::Key_Return);
  QCOMPARE(QApplication::focusWidget(), prenom);
}

void TestShell::pastedNamesKeepNoControlCharacter() {
  // Names copied from a spreadsheet or a web page, pasted with Ctrl+V.
  struct Cas {
    const char* nom;
    QString colle;
    QString attendu;
  };
  const Cas cas[] = {
      {"line feed", QStringLiteral("AB\nCD"), QStringLiteral("ABCD")},
      {"CR LF at the end", QStringLiteral("martin\r\n"), QStringLiteral("MARTIN")},
      {"tab", QStringLiteral("a\tb"), QStringLiteral("AB")},
      {"DEL", QStringLiteral("x\x7Fy"), QStringLiteral("XY")},
      {"C1 controls", QStringLiteral("e\u0081\u008D\u0090f"), QStringLiteral("EF")},
  };
  for (const Cas& c : cas) {
    commune::ReinitialiseEtat();
    auto fenetre = NouvelleFenetre();
    auto* nom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* prenom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    for (QLineEdit* champ : {nom, prenom}) {
      QApplication::clipboard()->setText(c.colle);
      champ->setFocus();
      QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY2(nom->text() == c.attendu, c.nom);
    fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    for (const std::string& texte : {commune::Etat().NomEleve, commune::Etat().PrenomEleve}) {
      QVERIFY2(!texte.empty(), c.nom);
      for (const char ch : texte) {
        const auto octet = static_cast<unsigned char>(ch);
        // C0, DEL and the bytes that code page 1252 leaves undefined.
        const bool controle = octet < 0x20 || octet == 0x7F || octet == 0x81 || octet == 0x8D ||
                              octet == 0x8F || octet == 0x90 || octet == 0x9D;
        QVERIFY2(!controle, c.nom);
      }
    }
  }
}

void TestShell::okEnablesMenuAndClosingAsks() {
  auto fenetre = NouvelleFenetre();
  const auto entrees = fenetre->findChildren<QAction*>();
  QStringList noms;
  for (QAction* a : entrees) {
    if (!a->objectName().isEmpty()) {
      noms << a->objectName();
      QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }
  }
  QCOMPARE(noms.size(), 6);
  QVERIFY(fenetre->toolTip().isEmpty());

  // Before "OK" the window closes without a question.
  bool demande = false;
  QTimer::singleShot(0, [&] { demande = QApplication::activeModalWidget() != nullptr; });
  QVERIFY(fenetre->close());
  QVERIFY(!demande);

  fenetre = NouvelleFenetre();
  auto* nom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* prenom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2"));
  Tape(nom, QStringLiteral("dupont"));
  QTest::keyClick(nom, Qt::Key_Return);
  Tape(prenom, QStringLiteral("marie"));
  QTest::keyClick(prenom, Qt::Key_Return);
  QCOMPARE(commune::Etat().NomEleve, std::string("DUPONT"));
  QCOMPARE(commune::Etat().PrenomEleve, std::string("Marie"));
  for (QAction* a : fenetre->findChildren<QAction*>()) {
    if (!a->objectName().isEmpty()) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
  }
  QVERIFY(!fenetre->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());

  // Once identified, closing asks; "&Non" keeps the window.
  QString question;
  QString titre;
  RepondBoite(QStringLiteral("&Non"), &question, &titre);
  QVERIFY(!fenetre->close());
  QCOMPARE(question, QStringLiteral("Voulez-vous vraiment quitter le logiciel ?"));
  QCOMPARE(titre, QStringLiteral("Confirmation"));
  RepondBoite(QStringLiteral("&Oui"));
  QVERIFY(fenetre->close());
}

void TestShell::reportOnCtrlF3() {
  auto fenetre = NouvelleFenetre();
  auto& etat = commune::Etat();
  etat.JustesNiveau = {0, 3, 2, 0};
  etat.ExercicesNiveau = {0, 4, 2, 1};
  etat.NbExercices = 7;

  // Works before identification; Ctrl+Alt+F3 and F3 alone do nothing.
  QString texte;
  QString titre;
  RepondBoite(QStringLiteral("OK"), &texte, &titre);
  QTest::keyClick(fenetre.get(), Qt::Key_F3, Qt::ControlModifier);
  QCOMPARE(titre, QStringLiteral("Information"));
  QVERIFY2(texte.startsWith(QStringLiteral("  \n")), qPrintable(texte));
  QVERIFY2(texte.endsWith(QStringLiteral("         Note = 12.7 / 20")), qPrintable(texte));
  QCOMPARE(fenetre->Note(), QStringLiteral("12.7"));
  Reactive(fenetre.get());

  for (auto modificateurs : {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier),
                             Qt::KeyboardModifiers(Qt::NoModifier)}) {
    bool boite = false;
    QTimer::singleShot(0, [&] {
      boite = QApplication::activeModalWidget() != nullptr;
      if (boite) QApplication::activeModalWidget()->close();
    });
    QTest::keyClick(fenetre.get(), Qt::Key_F3, modificateurs);
    QTest::qWait(10);
    QVERIFY(!boite);
  }
  Reactive(fenetre.get());

  // The hint shows once an answer was judged and this window is active.
  QTRY_COMPARE(fenetre->toolTip(), QStringLiteral("CTRL - F3 pour obtenir la note"));
}

void TestShell::saveFileBytesAndView() {
  QFile::remove(m_dossier.filePath(QStringLiteral("ZORB.LOC")));
  auto fenetre = NouvelleFenetre();
  QCOMPARE(fenetre->FichierSauvegarde(), m_dossier.filePath(QStringLiteral("ZORB.LOC")));

  QString texte;
  RepondBoite(QStringLiteral("OK"), &texte);
  QTest::keyClick(fenetre.get(), Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(texte, QStringLiteral("Le fichier de sauvegarde n'existe pas !"));
  Reactive(fenetre.get());

  auto& etat = commune::Etat();
  etat.NomEleve = "LEF\xC8VRE";
  etat.PrenomEleve = "Zo\xE9";
  etat.JustesNiveau = {0, 3, 2, 0};
  etat.ExercicesNiveau = {0, 4, 2, 1};
  etat.NbExercices = 7;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QVERIFY(fenetre->EcritSauvegarde(QDateTime(QDate(2026, 12, 7), QTime(14, 5, 9))));
  QFile fichier(fenetre->FichierSauvegarde());
  QVERIFY(fichier.open(QIODevice::ReadOnly));
  QCOMPARE(fichier.readAll(),
           QByteArray("LEF\xC8VRE Zo\xE9  [07/12/2026 14:05:09]      Note = 12.7\r\n"));
  fichier.close();
  // At midnight exactly the time is left out.
  QCOMPARE(sauvegarde::TexteDateHeure(QDateTime(QDate(2026, 12, 7), QTime(0, 0)), QLocale()),
           QStringLiteral("07/12/2026"));
  QLocale::setDefault(QLocale::c());

  // Ctrl+Shift+F3 shows the line in the titled panel.
  auto* panneau = fenetre->findChild<zorb::TWinPanel*>(QStringLiteral("WinPanel1"));
  auto* liste = fenetre->findChild<QListWidget*>(QStringLiteral("ListBox1"));
  liste->clear();
  QTest::keyClick(fenetre.get(), Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(panneau->isVisible());
  QCOMPARE(panneau->Titre(), QStringLiteral("Fichier de sauvegarde"));
  QCOMPARE(liste->count(), 1);
  QCOMPARE(liste->visualItemRect(liste->item(0)).height(), 16);
  QCOMPARE(liste->item(0)->text(),
           QStringLiteral("LEFÈVRE Zoé  [07/12/2026 14:05:09]      Note = 12.7"));

  // A folder that cannot be written leaves the previous file whole.
  QVERIFY(!sauvegarde::EcritLignes(QStringLiteral("/proc/zorb/ZORB.LOC"), "x\r\n"));
}

void TestShell::dataFolderFallsBackWhenProgramFolderIsReadOnly() {
  const QString utilisateur = m_dossier.filePath(QStringLiteral("donnees/zorb"));
  struct Cas {
    const char* nom;
    QString programme;
    QString attendu;
  };
  // A table in the program folder that the user may not replace.
  const QString verrouille = m_dossier.filePath(QStringLiteral("verrouille"));
  QVERIFY(QDir().mkpath(verrouille));
  QFile table(verrouille + QStringLiteral("/ZORB.SCO"));
  QVERIFY(table.open(QIODevice::WriteOnly));
  table.write("3,11\r\n0,1,CLASSE\r\n2,1,40\r\n");
  table.close();
  QVERIFY(table.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Nobody, not even the superuser, creates files under /proc.
  const Cas cas[] = {
      {"writable program folder", m_dossier.path(), m_dossier.path()},
      {"read-only program folder", QStringLiteral("/proc"), utilisateur},
      {"missing program folder", m_dossier.filePath(QStringLiteral("absent")), utilisateur},
      // Installed system-wide: never written, even by the superuser.
      {"system folder", QStringLiteral("/usr/bin"), utilisateur},
      {"read-only table in the program folder", verrouille, utilisateur},
  };
  for (const Cas& c : cas) {
    QCOMPARE(sauvegarde::DossierDonnees(c.programme, utilisateur), c.attendu);
  }
  QVERIFY(QFileInfo(utilisateur).isDir());
  // The user's table started from the one the user may not replace.
  QFile copie(utilisateur + QStringLiteral("/ZORB.SCO"));
  QVERIFY(copie.open(QIODevice::ReadOnly));
  QCOMPARE(copie.readAll(), QByteArray("3,11\r\n0,1,CLASSE\r\n2,1,40\r\n"));
  copie.close();
  QVERIFY(QFile::remove(copie.fileName()));
  QVERIFY(!sauvegarde::DossierSysteme(QStringLiteral("/usr2/zorb")));
  QVERIFY(!sauvegarde::DossierSysteme(m_dossier.path()));

  // A read-only program folder: the user's table starts from its table,
  // and only when the user has none yet.
  if (::geteuid() == 0) {
    QTemporaryDir classe;
    const QByteArray point = QFile::encodeName(classe.path());
    if (::mount("zorb-classe", point.constData(), "tmpfs", 0, "size=64k") == 0) {
      QFile table(classe.filePath(QStringLiteral("ZORB.SCO")));
      QVERIFY(table.open(QIODevice::WriteOnly));
      table.write("3,11\r\n0,1,CLASSE\r\n2,1,40\r\n");
      table.close();
      const bool lectureSeule =
          ::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
      const QString perso = m_dossier.filePath(QStringLiteral("perso/zorb"));
      if (lectureSeule) {
        QCOMPARE(sauvegarde::DossierDonnees(classe.path(), perso), perso);
        QFile copie(perso + QStringLiteral("/ZORB.SCO"));
        QVERIFY(copie.open(QIODevice::ReadOnly));
        QCOMPARE(copie.readAll(), QByteArray("3,11\r\n0,1,CLASSE\r\n2,1,40\r\n"));
        copie.close();
        QVERIFY(copie.open(QIODevice::WriteOnly));
        copie.write("3,11\r\n0,1,MIENNE\r\n2,1,5\r\n");
        copie.close();
        QCOMPARE(sauvegarde::DossierDonnees(classe.path(), perso), perso);
        QVERIFY(copie.open(QIODevice::ReadOnly));
        QCOMPARE(copie.readAll(), QByteArray("3,11\r\n0,1,MIENNE\r\n2,1,5\r\n"));
      }
      ::umount2(point.constData(), MNT_DETACH);
      QVERIFY(lectureSeule);
    }
  }

  // The window then keeps both files in the user's folder.
  auto fenetre = std::make_unique<zorb::TMenuForm>();
  fenetre->setDossierProgramme(QStringLiteral("/proc"));
  fenetre->show();
  fenetre->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
  const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QCOMPARE(fenetre->FichierSauvegarde(), donnees + QStringLiteral("/ZORB.LOC"));
  QCOMPARE(QString::fromStdString(commune::Etat().FichierScores),
           donnees + QStringLiteral("/ZORB.SCO"));
}

void TestShell::closingStoresChampionsAndSaveFile() {
  QFile::remove(m_dossier.filePath(QStringLiteral("ZORB.SCO")));
  QFile::remove(m_dossier.filePath(QStringLiteral("ZORB.LOC")));
  auto fenetre = NouvelleFenetre();
  Tape(fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("dupont"));
  Tape(fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("marie"));
  fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
  auto& etat = commune::Etat();
  etat.JustesNiveau = {0, 1, 0, 0};
  etat.ExercicesNiveau = {0, 1, 0, 0};
  etat.NbExercices = 1;
  etat.Score = 15;

  RepondBoite(QStringLiteral("&Oui"));
  QVERIFY(fenetre->close());
  QFile scores(m_dossier.filePath(QStringLiteral("ZORB.SCO")));
  QVERIFY(scores.open(QIODevice::ReadOnly));
  const QByteArray table = scores.readAll();
  QVERIFY2(table.contains("0,1,DUPONT\r\n1,1,Marie\r\n2,1,15\r\n"), table.constData());
  QFile note(m_dossier.filePath(QStringLiteral("ZORB.LOC")));
  QVERIFY(note.open(QIODevice::ReadOnly));
  QVERIFY(note.readAll().startsWith("DUPONT Marie  ["));
}

void TestShell::unreadableScoresFileReportedOnce() {
  QFile fichier(m_dossier.filePath(QStringLiteral("ZORB.SCO")));
  QVERIFY(fichier.open(QIODevice::WriteOnly));
  fichier.write("pas une table\r\n");
  fichier.close();

  // The error box closing activates the window again: no second box.
  int boites = 0;
  QTimer veille;
  connect(&veille, &QTimer::timeout, [&] {
    if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boites;
      boite->buttons().first()->click();
    }
  });
  veille.start(20);
  auto fenetre = NouvelleFenetre();
  QTRY_COMPARE(boites, 1);
  Reactive(fenetre.get());
  QTest::qWait(200);
  QCOMPARE(boites, 1);
  QFile::remove(fichier.fileName());
}

void TestShell::focusHighlightFollowsFocus() {
  auto fenetre = NouvelleFenetre();
  auto* nom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* prenom = fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2"));
  auto* ok = fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  const QColor jaune(255, 255, 191);
  const QColor blanc = prenom->palette().color(QPalette::Base);
  QVERIFY(blanc != jaune);

  nom->setFocus();
  QTRY_COMPARE(nom->palette().color(QPalette::Base), jaune);
  prenom->setFocus();
  QTRY_COMPARE(prenom->palette().color(QPalette::Base), jaune);
  QCOMPARE(nom->palette().color(QPalette::Base), blanc);
  // A button keeps its colour and gives the edit box its own back.
  const QColor bouton = ok->palette().color(ok->backgroundRole());
  ok->setFocus();
  QTRY_COMPARE(prenom->palette().color(QPalette::Base), blanc);
  QCOMPARE(ok->palette().color(ok->backgroundRole()), bouton);
}

void TestShell::closeButtonKeepsFocusAcrossOtherWindows() {
  auto fenetre = NouvelleFenetre();
  Tape(fenetre->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("dupont"));
  Tape(fenetre->findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("marie"));
  fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
  auto* fermer = fenetre->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  auto* lien = fenetre->findChild<QWidget*>(QStringLiteral("Label9"));
  // After "OK" no control holds the focus unseen: Space must not reach the
  // quit button.
  QCOMPARE(QApplication::focusWidget(), fenetre.get());
  fermer->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), fermer);
  const QColor orange = lien->palette().color(lien->backgroundRole());

  // Another window active long enough for the timer to grey the close
  // button; back in the menu, Enter must not open the catalogue page.
  QWidget autre;
  autre.show();
  autre.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&autre));
  QTRY_VERIFY(!fermer->isEnabled());
  autre.hide();
  Reactive(fenetre.get());
  QCOMPARE(QApplication::focusWidget(), fermer);
  QVERIFY(fermer->isEnabled());
  QCOMPARE(lien->palette().color(lien->backgroundRole()), orange);
}

void TestShell::closeButtonEnabledUntilTheFirstTick() {
  // Never shown, the window is not active: the button is enabled as built
  // (the first frame shows it so), then greyed by the timer's first tick.
  zorb::TMenuForm fenetre;
  fenetre.setDossierProgramme(m_dossier.path());
  auto* fermer = fenetre.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  QVERIFY(fermer->isEnabled());
  QTRY_VERIFY(!fermer->isEnabled());
}

// The background's first frame is kept in the user's cache, as a regular
// file of its own: a link planted in its place is never written through, a
// FIFO never waited on.
void TestShell::backgroundKeptOnlyInARegularFile() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  QVERIFY(QDir().mkpath(cache));
  const QString fichier = cache + QStringLiteral("/fond-menu");
  QTemporaryDir ailleurs;
  const QString cible = ailleurs.filePath(QStringLiteral("cible"));
  const QByteArray garde = "un fichier de l'élève";
  struct Cas {
    const char* nom;
    std::function<bool()> plante;
    std::function<bool()> apres;
  };
  const Cas cas[] = {
      {"nothing there: kept", [] { return true; },
       [&] { return QFileInfo(fichier).isFile() && QFileInfo(fichier).size() > 1000; }},
      {"a link to another file",
       [&] {
         QFile f(cible);
         return f.open(QIODevice::WriteOnly) && f.write(garde) == garde.size() &&
                QFile::link(cible, fichier);
       },
       [&] {
         QFile f(cible);
         return QFileInfo(fichier).isSymLink() && f.open(QIODevice::ReadOnly) &&
                f.readAll() == garde;
       }},
      {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(fichier).constData(), 0600) == 0; },
       [&] { return QFileInfo(fichier).exists() && !QFileInfo(fichier).isFile(); }},
  };
  for (const Cas& c : cas) {
    QFile::remove(fichier);
    QVERIFY2(c.plante(), c.nom);
    auto fenetre = NouvelleFenetre();
    QVERIFY2(QTest::qWaitForWindowExposed(fenetre.get()), c.nom);
    fenetre->grab();
    QTest::qWait(100);
    QVERIFY2(c.apres(), c.nom);
  }
  QFile::remove(fichier);
}

void TestShell::instanceBlockRules() {
  const QString dossier = m_dossier.path();
  const QString nom = instance::NomBloc(QStringLiteral("/opt/zorb/zorb"));
  QCOMPARE(nom, instance::NomBloc(QStringLiteral("/opt/zorb/zorb")));
  QVERIFY(nom != instance::NomBloc(QStringLiteral("/home/eleve/zorb")));
  QVERIFY(!nom.contains(QLatin1Char('/')));

  std::vector<std::uint32_t> actives;
  const auto activer = [&](std::uint32_t wnd, const QString&) { actives.push_back(wnd); };

  auto premier = std::make_unique<instance::GardeInstance>(dossier, nom, activer);
  QVERIFY(!premier->CheckPreviousInstance(0, 1));
  premier->PublieFenetre(1234);
  QCOMPARE(premier->Lit().Count, 1);
  QCOMPARE(premier->Lit().Wnd, 1234u);

  // The same file again: stops, brings the first forward, Count unchanged,
  // and not decreased when the deferred copy ends.
  {
    instance::GardeInstance second(dossier, nom, activer);
    QVERIFY(second.CheckPreviousInstance(99, 1));
    QVERIFY(!second.Registered());
    QCOMPARE(actives, std::vector<std::uint32_t>{1234});
  }
  QCOMPARE(premier->Lit().Count, 1);

  // Another file runs on its own.
  instance::GardeInstance ailleurs(dossier, instance::NomBloc(QStringLiteral("/b/zorb")), activer);
  QVERIFY(!ailleurs.CheckPreviousInstance(7, 1));

  // The last copy to end leaves no file behind.
  const QString cheminBloc = premier->CheminBloc();
  QVERIFY(QFileInfo::exists(cheminBloc));
  premier.reset();
  QVERIFY(!QFileInfo::exists(cheminBloc));
  QVERIFY(!QFileInfo::exists(cheminBloc + QStringLiteral(".lock")));

  // A block left with a wrong count by a copy that died (no holder left)
  // does not stop the next start.
  QFile bloc(cheminBloc);
  QVERIFY(bloc.open(QIODevice::WriteOnly));
  bloc.write(QByteArray("\xD2\x04\0\0\x05\0\0\0", 8));
  bloc.close();
  instance::GardeInstance nouveau(dossier, nom, activer);
  QVERIFY(!nouveau.CheckPreviousInstance(55, 1));
  QCOMPARE(nouveau.Lit().Count, 1);
  QCOMPARE(nouveau.Lit().Wnd, 55u);
  QCOMPARE(actives.size(), std::size_t{1});

  // Without a global window id the first copy is asked on its socket.
  int appels = 0;
  {
    instance::ServeurActivation serveur(nouveau.CheminSocket(), [&] { ++appels; });
    instance::ActiveCopie(0, nouveau.CheminSocket());
    QTRY_COMPARE(appels, 1);
    // A socket left by a copy that died is taken over.
    instance::ServeurActivation suivant(nouveau.CheminSocket(), [&] { appels += 10; });
    instance::ActiveCopie(0, nouveau.CheminSocket());
    QTRY_COMPARE(appels, 11);
  }
  QVERIFY(!QFileInfo::exists(nouveau.CheminSocket()));

  // Anything but a socket in its place is left alone, and nobody listens.
  QFile autre(nouveau.CheminSocket());
  QVERIFY(autre.open(QIODevice::WriteOnly) && autre.write("a moi") == 5);
  autre.close();
  {
    instance::ServeurActivation serveur(nouveau.CheminSocket(), [&] { ++appels; });
    instance::ActiveCopie(0, nouveau.CheminSocket());
    QTest::qWait(50);
  }
  QCOMPARE(appels, 11);
  QVERIFY(autre.open(QIODevice::ReadOnly));
  QCOMPARE(autre.readAll(), QByteArray("a moi"));
}

void TestShell::instanceGuardNeverHangsNorStopsForOthersFiles() {
  QTemporaryDir racine;
  const QString dossier = racine.path();
  const QString nom = instance::NomBloc(QStringLiteral("/opt/zorb/zorb"));
  const QString bloc = dossier + QLatin1Char('/') + nom;
  int actives = 0;
  const auto activer = [&](std::uint32_t, const QString&) { ++actives; };
  // Another open of the same file conflicts with the guard's own lock, as
  // another process's would.
  const auto tient = [](const QString& chemin) {
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT, 0600);
    ::flock(fd, LOCK_EX);
    return fd;
  };
  struct Cas {
    const char* nom;
    std::function<int()> prepare;  // a descriptor to close afterwards, or -1
  };
  const Cas cas[] = {
      {"lock file held", [&] { return tient(bloc + QStringLiteral(".lock")); }},
      {"block held exclusively", [&] { return tient(bloc); }},
      {"symlink planted as the block",
       [&] {
         QFile::link(dossier + QStringLiteral("/cible"), bloc);
         return -1;
       }},
  };
  for (const Cas& c : cas) {
    const int fd = c.prepare();
    QElapsedTimer duree;
    duree.start();
    bool arrete = true;
    {
      instance::GardeInstance garde(dossier, nom, activer);
      arrete = garde.CheckPreviousInstance(1, 1);
    }
    QVERIFY2(!arrete, c.nom);  // runs, with its window
    QVERIFY2(duree.elapsed() < 8000, c.nom);
    QVERIFY2(!QFileInfo::exists(dossier + QStringLiteral("/cible")), c.nom);
    if (fd >= 0) ::close(fd);
    QFile::remove(bloc);
    QFile::remove(bloc + QStringLiteral(".lock"));
  }
  QCOMPARE(actives, 0);

  // The guard's folder is private: made so, and refused when it is not.
  const QString prive = dossier + QStringLiteral("/prive");
  QCOMPARE(instance::DossierPrive(prive), prive);
  QCOMPARE(QFileInfo(prive).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  const QString ouvert = dossier + QStringLiteral("/ouvert");
  QVERIFY(QDir().mkdir(ouvert));
  QVERIFY(QFile::setPermissions(ouvert, QFile::Permissions(0x7777)));
  QCOMPARE(instance::DossierPrive(ouvert), QString());
  const QString lien = dossier + QStringLiteral("/lien");
  QVERIFY(QFile::link(prive, lien));
  QCOMPARE(instance::DossierPrive(lien), QString());
  // Without a runtime folder the blocks go to a private one, not /tmp itself.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("XDG_RUNTIME_DIR");
  const QString blocs = instance::DossierBlocs();
  qputenv("XDG_RUNTIME_DIR", runtime);
  QVERIFY(!blocs.isEmpty());
  QVERIFY(blocs != QDir::tempPath());
  QCOMPARE(instance::DossierPrive(blocs), blocs);
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
