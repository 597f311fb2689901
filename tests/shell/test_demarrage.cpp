// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up error box speaks French, whatever the system's language.
#include <QTest>
#include <cerrno>
#include <cstring>

#include "shell/Demarrage.h"

class TestDemarrage : public QObject {
  Q_OBJECT
private slots:
  // Each row pairs an errno value with the French text expected; 99999 stands for a code no table
  // knows.
  void erreursSystemeEnFrancais_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::newRow("bloc qui est un dossier") << EISDIR << "C'est un dossier.";
    QTest::newRow("dossier interdit") << EACCES << "Permission refusée.";
    QTest::newRow("disque plein") << ENOSPC << "Plus de place sur le disque.";
    QTest::newRow("lien symbolique refusé") << ELOOP << "Le fichier est un lien symbolique.";
    QTest::newRow("code inconnu") << 99999 << "Erreur inconnue.";
  }
  void erreursSystemeEnFrancais() {
    QFETCH(int, code);
    QFETCH(QString, texte);
    QCOMPARE(zorb::demarrage::TexteErreurSysteme(code), texte);
    // The text must differ from the C library's message for the same code, so it comes from the
    // program's own French table and not from the system locale.
    QVERIFY(texte != QString::fromLocal8Bit(std::strerror(code)));
  }
};

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
