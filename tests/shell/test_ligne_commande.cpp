// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help, version, Qt's own options let through, and the
// errors reported in French before any window is made.
#include <QTest>

#include "programme/Programme.h"
#include "shell/LigneCommande.h"

using zorb::commande::Analyse;
using zorb::commande::Demande;

// Declaring Demande as a metatype lets addColumn and QFETCH carry it through the data table.
Q_DECLARE_METATYPE(zorb::commande::Demande)

class TestLigneCommande : public QObject {
  Q_OBJECT

private slots:
  // Each row gives the arguments after the program path, the expected Demande and a piece the
  // printed text must contain; an empty piece matches any text, so for Lancer only the emptiness
  // check below tests the text.
  void decision_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Demande>("demande");
    QTest::addColumn<QString>("extrait");  // a piece of the printed text

    QTest::newRow("no argument starts the program") << QStringList{} << Demande::Lancer << "";
    QTest::newRow("--help") << QStringList{"--help"} << Demande::Aide << "Utilisation : zorb";
    QTest::newRow("-h") << QStringList{"-h"} << Demande::Aide << "Affiche la version et quitte.";
    QTest::newRow("--version") << QStringList{"--version"} << Demande::Version
                               << QString::fromLatin1(zorb::programme::Version);
    QTest::newRow("-v") << QStringList{"-v"} << Demande::Version << "GNU GPL version 3";
    QTest::newRow("Qt option with its value")
        << QStringList{"-platform", "offscreen"} << Demande::Lancer << "";
    QTest::newRow("Qt option written --name=value")
        << QStringList{"--style=Fusion", "-reverse"} << Demande::Lancer << "";
    QTest::newRow("unknown option")
        << QStringList{"--dossiers"} << Demande::Erreur << "zorb : option inconnue « --dossiers »";
    // An unknown option wins over --help: the row expects Erreur, not Aide.
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "-x"} << Demande::Erreur << "option inconnue « -x »";
    QTest::newRow("argument") << QStringList{"ZORB.SCO"} << Demande::Erreur
                              << "argument inattendu « ZORB.SCO »";
    // -style takes a value; given alone it is reported as missing its value, while -platform
    // offscreen above is let through.
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << Demande::Erreur << "valeur manquante après « -style »";
    QTest::newRow("value given to --help")
        << QStringList{"--help=oui"} << Demande::Erreur << "Essayez « zorb --help »";
  }

  void decision() {
    QFETCH(QStringList, arguments);
    QFETCH(Demande, demande);
    QFETCH(QString, extrait);
    // A program path is put first, so the list has the full argv layout and the row's arguments
    // follow it.
    const auto decision = Analyse(QStringList{QStringLiteral("/usr/bin/zorb")} + arguments);
    QCOMPARE(decision.demande, demande);
    QVERIFY2(decision.texte.contains(extrait), qPrintable(decision.texte));
    if (demande == Demande::Lancer) QVERIFY(decision.texte.isEmpty());
    // Every text printed for help, version or an error ends with a newline.
    if (demande != Demande::Lancer) QVERIFY(decision.texte.endsWith(QLatin1Char('\n')));
  }

  // The help lists every option that is not hidden, Qt's own ones are not.
  void aideSansOptionsQt() {
    const QString aide = zorb::commande::TexteAide();
    for (const QCommandLineOption& option : zorb::commande::Options()) {
      const bool cachee = option.flags() & QCommandLineOption::HiddenFromHelp;
      // The last name of each option, with two dashes, must be followed by a space or a comma, so
      // a name that only begins another listed name is not counted.
      const QString nom = QStringLiteral("--") + option.names().last();
      QCOMPARE(aide.contains(nom + QLatin1Char(' ')) || aide.contains(nom + QLatin1Char(',')),
               !cachee);
    }
  }
};

// No QApplication is made, so Analyse is checked without any application object.
QTEST_APPLESS_MAIN(TestLigneCommande)
#include "test_ligne_commande.moc"
