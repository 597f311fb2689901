// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit symbol: font cell heights from the control's height, width from
// the text, text cells on the parent's colour, repaint only on change.

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

#include "Outils.h"
#include "controls/Unites.h"

using zorb::TUnite;
namespace un = zorb::unites;

// Each private slot is one test run by QTEST_MAIN; a slot ending in _data feeds its namesake one
// row at a time through QFETCH.
class TestUnite final : public QObject {
  Q_OBJECT

private slots:
  // Each row pairs a control height with the symbol and exponent cell heights it must give. For
  // example, 24 gives 18 and 9, the same two targets largeur_suit_le_texte uses to rebuild the
  // expected width.
  void hauteurs_de_police_data() {
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("symbole");
    QTest::addColumn<int>("exposant");
    QTest::newRow("10") << 10 << 8 << 2;
    QTest::newRow("11") << 11 << 5 << 2;
    QTest::newRow("24, the default") << 24 << 18 << 9;
    QTest::newRow("37, the feedback panel") << 37 << 31 << 15;
    QTest::newRow("55") << 55 << 49 << 24;
    QTest::newRow("61") << 61 << 55 << 27;
  }
  // The table values are checked first. Then, for each family and target, PoliceDeHauteur must
  // return the largest pixel size whose cell fits the target, and it must keep the base font's
  // italic.
  void hauteurs_de_police() {
    QFETCH(int, hauteur);
    QFETCH(int, symbole);
    QFETCH(int, exposant);
    const auto h = un::HauteursPourHauteur(hauteur);
    QCOMPARE(h.symbole, symbole);
    QCOMPARE(h.exposant, exposant);
    // The cell (ascent + descent), not the pixel size, is what must fit.
    for (const char* famille : {"Liberation Serif", "Liberation Sans"}) {
      QFont base{QString(famille)};
      base.setItalic(true);
      for (const int cible : {symbole, exposant}) {
        const QFont police = un::PoliceDeHauteur(base, cible);
        // A pixel size of 1 passes even when its cell overflows, because no smaller size exists
        // for a target below the smallest cell.
        QVERIFY(QFontMetrics(police).height() <= cible || police.pixelSize() == 1);
        QFont plus = police;
        plus.setPixelSize(police.pixelSize() + 1);
        // One pixel more must overflow, so the chosen size is the largest that fits and not merely
        // one that fits.
        QVERIFY(QFontMetrics(plus).height() > cible);
        QVERIFY(police.italic());
      }
    }
  }

  // The expected width is the symbol's advance in the 18-pixel-cell font, plus the exponent's
  // advance in the 9-pixel-cell font, plus 5.
  void largeur_suit_le_texte() {
    QWidget parent;
    auto* u = new TUnite(&parent);
    QFont police("Liberation Serif");
    u->setFont(police);
    // Only the height is pinned here: 24 by default, whatever the width.
    QCOMPARE(u->size(), QSize(u->width(), 24));
    u->setUnite("");
    // With no text, only the 5-pixel margin is left.
    QCOMPARE(u->width(), 5);
    u->setUnite("kg");
    u->setExposant("2");
    const QFontMetrics grand(un::PoliceDeHauteur(police, 18));
    const QFontMetrics petit(un::PoliceDeHauteur(police, 9));
    QCOMPARE(u->width(), grand.horizontalAdvance("kg") + petit.horizontalAdvance("2") + 5);
    u->setExposant("");
    QCOMPARE(u->width(), grand.horizontalAdvance("kg") + 5);
    // A window's requested width gives way to the text's once shown.
    u->setGeometry(10, 10, 36, 24);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(u->width(), grand.horizontalAdvance("kg") + 5);
    u->setUnite("");
    QCOMPARE(u->width(), 5);
  }

  void fond_des_cellules() {
    QWidget parent;
    parent.resize(100, 60);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(204, 255, 255));
    parent.setPalette(p);
    // Auto-fill makes the grab paint the parent's Window colour, which is the colour expected at
    // (1,1) while Change_Couleur is off.
    parent.setAutoFillBackground(true);
    auto* u = new TUnite(&parent);
    u->setGeometry(0, 0, 20, 37);
    u->setUnite("N");
    u->setCouleurPolice(Qt::red);
    QImage image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(1, 1), QColor(204, 255, 255));
    bool rouge = false;
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < u->width(); ++x) rouge = rouge || image.pixelColor(x, y) == Qt::red;
    QVERIFY(rouge);

    u->setCouleur(QColor(0, 0, 255));
    u->setChange_Couleur(true);
    image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(1, 1), QColor(0, 0, 255));
    // (0,0) and the last column keep the parent's colour while (1,1) turns blue, so the cells lie
    // inside the control's edge.
    QCOMPARE(image.pixelColor(0, 0), QColor(204, 255, 255));  // outside the cells
    QCOMPARE(image.pixelColor(u->width() - 1, 1), QColor(204, 255, 255));
  }

  void repeint_seulement_si_change() {
    QWidget parent;
    parent.resize(100, 40);
    auto* u = new TUnite(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    essai::CompteurPeinture compteur(u);
    u->setUnite("kg");
    QTRY_VERIFY(compteur.nombre > 0);
    // Waiting lets the pending paints finish before Raz clears the count; otherwise a late first
    // paint would be counted as a repaint.
    QTest::qWait(20);
    compteur.Raz();
    u->setUnite("kg");
    u->setExposant("");
    // With Change_Couleur off the cells show the parent's colour, so a new Couleur changes nothing
    // on screen and must not trigger a paint.
    u->setChange_Couleur(false);
    u->setCouleur(QColor(255, 255, 255));
    QTest::qWait(50);
    QCOMPARE(compteur.nombre, 0);
    u->setExposant("2");
    QTRY_VERIFY(compteur.nombre > 0);
  }

  // A new TUnite is named "m". When an exponent is set, it is read after the unit as " exposant "
  // followed by the exponent.
  void accessibilite() {
    TUnite u;
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(&u);
    QVERIFY(acces);
    QCOMPARE(acces->role(), QAccessible::StaticText);
    QCOMPARE(acces->text(QAccessible::Name), QString("m"));
    u.setUnite("dm");
    u.setExposant("3");
    QCOMPARE(acces->text(QAccessible::Name), QString("dm exposant 3"));
  }
};

QTEST_MAIN(TestUnite)
#include "test_unite.moc"
