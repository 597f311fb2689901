// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion tables: boxes take only digits and dropped tiles, "E" and
// every close empty them.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "exercises/UTabMasse.h"
#include "exercises/UTabPoids.h"

using exercices::TTabConversion;

namespace {

// Drops the mime data on a box through the box's own drag handlers; returns
// whether the box accepted the drag.
bool Depose(QWidget* cible, QMimeData* donnees) {
  // The drag-enter and the drop both carry the box's centre. The drop is sent only after an
  // accepted enter, as a real drag would do.
  const QPoint centre = cible->rect().center();
  QDragEnterEvent entree(centre, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &entree);
  // A refused enter returns false at once, so no drop reaches the box and its text is left as it
  // was.
  if (!entree.isAccepted()) return false;
  QDropEvent depot(centre, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &depot);
  return depot.isAccepted();
}

}  // namespace

// Each slot drives a table's boxes, slider or buttons directly, or calls the free placement and
// comma-position functions with chosen rectangles.
class TestTableaux : public QObject {
  Q_OBJECT
private slots:
  // The tile at index 7 replaces an existing "3" with "7", and the tile at index 10 carries data
  // that empties the box.
  void glisserTuiles() {
    TTabMasseForm tab;
    auto* boite = tab.Cases()[4];
    boite->setText(QStringLiteral("3"));
    // The unique_ptr owns the mime data returned by DonneesGlisser and frees it when the test
    // ends.
    std::unique_ptr<QMimeData> sept(tab.Tuiles()[7]->DonneesGlisser());
    QVERIFY(Depose(boite, sept.get()));
    QCOMPARE(boite->text(), QStringLiteral("7"));
    std::unique_ptr<QMimeData> vide(tab.Tuiles()[10]->DonneesGlisser());
    QVERIFY(Depose(boite, vide.get()));
    QCOMPARE(boite->text(), QString());
    // Plain text (from any other source) is refused.
    QMimeData texte;
    texte.setText(QStringLiteral("5"));
    // Plain text is refused at drag-enter, so the box keeps the empty text left by the previous
    // drop.
    QVERIFY(!Depose(boite, &texte));
    QCOMPARE(boite->text(), QString());
  }

  void toucheesDansUneCase_data() {
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("apres");
    QTest::newRow("chiffre") << ""
                             << "4"
                             << "4";
    QTest::newRow("lettre") << ""
                            << "a"
                            << "";
    QTest::newRow("virgule") << ""
                             << ","
                             << "";
    QTest::newRow("point") << ""
                           << "."
                           << "";
    QTest::newRow("blanc") << ""
                           << " "
                           << "";
    // A box holds one digit: with "2" already in it and the cursor at the end, a typed "5" is
    // dropped.
    QTest::newRow("second chiffre") << "2"
                                    << "5"
                                    << "2";
  }
  void toucheesDansUneCase() {
    QFETCH(QString, avant);
    QFETCH(QString, touches);
    QFETCH(QString, apres);
    TTabPoidsForm tab;
    auto* boite = tab.Cases()[0];
    boite->setText(avant);
    // Clearing any selection and putting the cursor at the end makes the keys append to avant
    // instead of replacing it.
    boite->deselect();
    boite->setCursorPosition(boite->text().size());
    QTest::keyClicks(boite, touches);
    QCOMPARE(boite->text(), apres);
  }

  // "^" then "a" reaches the box as input method text, not as a key.
  void accentMortDansUneCase() {
    TTabMasseForm tab;
    auto* boite = tab.Cases()[0];
    // The "^" arrives as preedit text only; the box filters the committed strings that follow.
    QInputMethodEvent accent(QStringLiteral("^"), {});
    QApplication::sendEvent(boite, &accent);
    QInputMethodEvent engagement;
    engagement.setCommitString(QStringLiteral("â"));
    QApplication::sendEvent(boite, &engagement);
    QCOMPARE(boite->text(), QString());
    engagement.setCommitString(QStringLiteral("6"));
    QApplication::sendEvent(boite, &engagement);
    QCOMPARE(boite->text(), QStringLiteral("6"));
  }

  // Tables opened by a drill: side by side, never on each other, inside the
  // screen, under the drill when there is room.
  void placeDesTables_data() {
    QTest::addColumn<QRect>("drill");
    QTest::addColumn<QRect>("bureau");
    QTest::addColumn<bool>("dessous");
    const QRect bureau(0, 0, 1280, 800);
    QTest::newRow("place dessous") << QRect(346, 230, 590, 360) << bureau << true;
    QTest::newRow("pas de place dessous") << QRect(346, 400, 590, 360) << bureau << false;
    QTest::newRow("contre le bord droit") << QRect(900, 100, 590, 360) << bureau << true;
    QTest::newRow("écran étroit") << QRect(0, 0, 590, 360) << QRect(0, 0, 600, 800) << true;
  }
  // Each frame is placed by its index in cadres. Take the row "pas de place dessous": the drill's
  // bottom is 759, and a 115-pixel frame below it would reach 875, past the 800-pixel desktop. The
  // tables must then go elsewhere without covering the drill.
  void placeDesTables() {
    QFETCH(QRect, drill);
    QFETCH(QRect, bureau);
    QFETCH(bool, dessous);
    const std::vector<QSize> cadres{{355, 115}, {291, 116}};
    const QRect masse(exercices::PlaceTable(drill, bureau, cadres, 0), cadres[0]);
    const QRect poids(exercices::PlaceTable(drill, bureau, cadres, 1), cadres[1]);
    QVERIFY(!masse.intersects(poids));
    QVERIFY(bureau.contains(masse) && bureau.contains(poids));
    QCOMPARE(masse.top() > drill.bottom(), dessous);
    QCOMPARE(poids.top() > drill.bottom(), dessous);
    if (!dessous) QVERIFY(!masse.intersects(drill) && !poids.intersects(drill));
    // A drill with one table: centred under it.
    const QRect seule(exercices::PlaceTable(drill, bureau, {cadres[0]}, 0), cadres[0]);
    QVERIFY(bureau.contains(seule));
    // drill.translated(0, 0) is the drill itself. Centring within one pixel is checked only when
    // the drill lies on the desktop with more than 200 pixels to spare on its right.
    if (bureau.contains(drill.translated(0, 0)) && drill.right() + 200 < bureau.right())
      QVERIFY(qAbs(seule.center().x() - drill.center().x()) <= 1);
  }

  void supprEfface() {
    // Delete comes with the text "\x7f" from X11: it erases, it is no typed character.
    TTabPoidsForm tab;
    auto* boite = tab.Cases()[0];
    boite->setText(QStringLiteral("3"));
    boite->setCursorPosition(0);
    // With the cursor before the "3", this Delete event must erase the "3"; its text must not be
    // typed as a character.
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(boite, &suppr);
    QCOMPARE(boite->text(), QString());
  }

  void effaceEtFermeture() {
    TTabMasseForm masse;
    TTabPoidsForm poids;
    for (TTabConversion* tab :
         {static_cast<TTabConversion*>(&masse), static_cast<TTabConversion*>(&poids)}) {
      // Each table has exactly Donnees().nbCases boxes, the count that also sets the slider here.
      QCOMPARE(static_cast<int>(tab->Cases().size()), tab->Donnees().nbCases);
      for (auto* c : tab->Cases()) c->setText(QStringLiteral("9"));
      tab->RxSlider1()->setValue(tab->Donnees().nbCases);
      // The erase button empties every box and returns the comma slider to 0.
      QTest::mouseClick(tab->btnEffaceTableau(), Qt::LeftButton);
      for (auto* c : tab->Cases()) QVERIFY(c->text().isEmpty());
      QCOMPARE(tab->RxSlider1()->value(), 0);

      tab->show();
      tab->Cases()[1]->setText(QStringLiteral("1"));
      tab->RxSlider1()->setValue(3);
      // Closing clears the boxes and the slider in the same way, so a reopened table starts empty.
      tab->close();
      QVERIFY(!tab->isVisible());
      QVERIFY(tab->Cases()[1]->text().isEmpty());
      QCOMPARE(tab->RxSlider1()->value(), 0);
    }
  }

  void virgule() {
    TTabMasseForm tab;
    const auto& d = tab.Donnees();
    auto* v = tab.RxSlider1();
    // The comma stands in the gap after box k, between two boxes.
    for (int k = 1; k < d.nbCases; ++k) {
      const int x = exercices::CentreVirgule(d, k);
      QVERIFY(x > tab.Cases()[static_cast<std::size_t>(k - 1)]->geometry().right());
      QVERIFY(x < tab.Cases()[static_cast<std::size_t>(k)]->geometry().left());
      QCOMPARE(exercices::PositionPourX(d, x), k);
    }
    // An x beyond either end clamps to 0 or to nbCases.
    QCOMPARE(exercices::PositionPourX(d, -50), 0);
    QCOMPARE(exercices::PositionPourX(d, 5000), d.nbCases);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_End);
    // End takes this mass table's slider to 14.
    QCOMPARE(v->value(), 14);
    QTest::keyClick(v, Qt::Key_Left);
    QCOMPARE(v->value(), 13);
    QTest::keyClick(v, Qt::Key_Home);
    QCOMPARE(v->value(), 0);
    // CentreVirgule gives an x in the table's coordinates; subtracting the slider's x makes it
    // local to the slider for the click.
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(exercices::CentreVirgule(d, 6) - v->x(), 10));
    QCOMPARE(v->value(), 6);
  }
};

QTEST_MAIN(TestTableaux)
#include "test_tableaux.moc"
