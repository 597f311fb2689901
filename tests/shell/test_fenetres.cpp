// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's secondary windows: none exists at start, each is created
// the first time it is needed and then kept, all go with the main window; the
// drills' help, champions and table buttons open the right window, above the
// drill and at the drill's part of the help.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "common/Commune.h"
#include "exercises/Exercice.h"
#include "exercises/TabConversion.h"
#include "exercises/Tables.h"
#include "help/Udoc.h"
#include "scores/Uscore.h"
#include "shell/Uabout.h"
#include "shell/Umenu.h"

namespace {

using Sujet = zorb::TMenuForm::Sujet;
using exercices::Table;

// Runs `regarde` on the modal window that the next action shows, then closes it.
void QuandModal(std::function<void(QWidget*)> regarde) {
  QTimer::singleShot(0, [regarde = std::move(regarde)] {
    QWidget* modale = QApplication::activeModalWidget();
    regarde(modale);
    if (auto* dialogue = qobject_cast<QDialog*>(modale)) dialogue->reject();
  });
}

// The window the dialog's window manager hint keeps it above.
QWindow* Dessous(QWidget* fenetre) {
  return fenetre && fenetre->windowHandle() ? fenetre->windowHandle()->transientParent() : nullptr;
}

}  // namespace

class TestFenetres final : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QStandardPaths::setTestModeEnabled(true);
    commune::ReinitialiseEtat();
    commune::Etat().NomEleve = "DUPONT";
    commune::Etat().PrenomEleve = "Marie";
  }

  void creesAuBesoinGardeesPuisDetruites() {
    auto menu = std::make_unique<zorb::TMenuForm>();
    menu->setDossierProgramme(m_dossier.path());
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    // Only the main window at start, even once it is active.
    QVERIFY(menu->findChildren<QDialog*>().isEmpty());
    QVERIFY(!menu->Tables().Existante(Table::Masse));
    QVERIFY(!menu->Tables().Existante(Table::Poids));

    // The menu entry creates the drill and shows it modally over the menu.
    auto* masse = menu->findChild<QAction*>(QStringLiteral("Masse1"));
    QVERIFY(masse);
    masse->setEnabled(true);
    QWidget* montree = nullptr;
    QuandModal([&](QWidget* w) { montree = w; });
    masse->trigger();
    QPointer<exercices::TExercice> exercice = &menu->Exercice(Sujet::Masse);
    QCOMPARE(montree, exercice.data());
    QCOMPARE(exercice->parentWidget(), menu.get());
    QVERIFY(exercice->isHidden());
    // The other windows still do not exist.
    QCOMPARE(menu->findChildren<QDialog*>().size(), 1);

    // Shown again, it is the same window, with its state.
    QuandModal([&](QWidget* w) { montree = w; });
    masse->trigger();
    QCOMPARE(montree, exercice.data());
    QCOMPARE(&menu->Exercice(Sujet::Masse), exercice.data());

    // Each of the others once, then all of them go with the main window.
    QPointer<QDialog> autres[] = {&menu->Exercice(Sujet::Poids), &menu->Exercice(Sujet::Relation),
                                  &menu->Champions(), &menu->Documentation(), &menu->APropos()};
    QCOMPARE(menu->findChildren<QDialog*>().size(), 6);
    QPointer<QWidget> table = &menu->Tables().Fenetre(Table::Masse);
    menu.reset();
    QVERIFY(!exercice);
    for (const QPointer<QDialog>& fenetre : autres) QVERIFY(!fenetre);
    QVERIFY(!table);
  }

  void boutonsDesExercices_data() {
    QTest::addColumn<Sujet>("sujet");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("tableMasse");
    QTest::addColumn<bool>("tablePoids");
    QTest::newRow("masse") << Sujet::Masse << doc::PositionAideMasse << true << false;
    QTest::newRow("poids") << Sujet::Poids << doc::PositionAidePoids << false << true;
    QTest::newRow("relation") << Sujet::Relation << doc::PositionAideRelation << true << true;
  }
  void boutonsDesExercices() {
    QFETCH(Sujet, sujet);
    QFETCH(int, position);
    QFETCH(bool, tableMasse);
    QFETCH(bool, tablePoids);
    zorb::TMenuForm menu;
    menu.setDossierProgramme(m_dossier.path());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    exercices::TExercice& exercice = menu.Exercice(sujet);
    exercice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&exercice));

    // Help: the help window, at this drill's part, above the drill.
    QWidget* montree = nullptr;
    int positionMontree = -1;
    QWindow* dessous = nullptr;
    QuandModal([&](QWidget* w) {
      montree = w;
      if (auto* aide = qobject_cast<doc::TDocForm*>(w)) positionMontree = aide->PositionAide();
      dessous = Dessous(w);
    });
    QTest::mouseClick(exercice.findChild<QPushButton*>(QStringLiteral("BBAide")), Qt::LeftButton);
    QCOMPARE(montree, &menu.Documentation());
    QCOMPARE(positionMontree, position);
    QCOMPARE(dessous, exercice.windowHandle());

    // Scores: the champions window, above the drill, reading the run's file.
    montree = nullptr;
    dessous = nullptr;
    QuandModal([&](QWidget* w) {
      montree = w;
      dessous = Dessous(w);
    });
    QTest::mouseClick(exercice.findChild<QPushButton*>(QStringLiteral("BBScore")), Qt::LeftButton);
    QCOMPARE(montree, &menu.Champions());
    QCOMPARE(dessous, exercice.windowHandle());
    QCOMPARE(menu.Champions().Fichier(), QString::fromStdString(commune::Etat().FichierScores));

    // Tables: each button shows its own table beside the drill, then hides it.
    struct Bouton {
      const char* nom;
      Table table;
    };
    std::vector<Bouton> boutons;
    if (tableMasse && tablePoids)
      boutons = {{"BB_TM", Table::Masse}, {"BB_TP", Table::Poids}};
    else
      boutons = {{"BitBtn1", tableMasse ? Table::Masse : Table::Poids}};
    for (const Bouton& b : boutons) {
      auto* bouton = exercice.findChild<QPushButton*>(QString::fromLatin1(b.nom));
      QVERIFY2(bouton, b.nom);
      QTest::mouseClick(bouton, Qt::LeftButton);
      exercices::TTabConversion* table = menu.Tables().Existante(b.table);
      QVERIFY2(table && table->isVisible(), b.nom);
      QVERIFY2(!table->frameGeometry().intersects(exercice.frameGeometry()), b.nom);
      QTest::mouseClick(bouton, Qt::LeftButton);
      QVERIFY2(!table->isVisible(), b.nom);
    }
    // A table this drill does not use is never created by it.
    if (!tableMasse) QVERIFY(!menu.Tables().Existante(Table::Masse));
    if (!tablePoids) QVERIFY(!menu.Tables().Existante(Table::Poids));
  }

  void aideDuMenuAuDebut() {
    zorb::TMenuForm menu;
    menu.setDossierProgramme(m_dossier.path());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // A drill asked for its part first: the menu's entry starts at the top.
    menu.Documentation().setPositionAide(doc::PositionAideMasse);
    auto* aide = menu.findChild<QAction*>(QStringLiteral("Aide1"));
    aide->setEnabled(true);
    int position = -1;
    QWindow* dessous = nullptr;
    QuandModal([&](QWidget* w) {
      if (auto* fenetre = qobject_cast<doc::TDocForm*>(w)) position = fenetre->PositionAide();
      dessous = Dessous(w);
    });
    aide->trigger();
    QCOMPARE(position, doc::PositionAideMenu);
    QCOMPARE(dessous, menu.windowHandle());
  }

private:
  QTemporaryDir m_dossier;
};

QTEST_MAIN(TestFenetres)
#include "test_fenetres.moc"
