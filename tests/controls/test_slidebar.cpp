// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The level slider: geometry, pixels, mouse, keyboard and what it tells
// assistive technologies, on the drill windows' 57 x 15 slider.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

#include "Outils.h"
#include "controls/SlideBar.h"

using zorb::TSlideBar;
using zorb::TThumbStyle;
namespace gl = zorb::glissiere;

namespace {

// Exact RGB values compared against grabbed pixels: the teal ground behind the slider, and the
// four shades used for its groove, ticks and thumbs.
const QColor kFond(0, 128, 128);
const QColor kGris(128, 128, 128);
const QColor kBlanc(255, 255, 255);
const QColor kGrisClair(192, 192, 192);
const QColor kNoir(0, 0, 0);

// The drill windows' slider, on a teal panel.
struct Banc {
  // Declared before barre and owning it as a Qt child, so the slider is deleted along with the
  // parent when the bench goes.
  QWidget parent;
  TSlideBar* barre;
  // The parent has the slider's 57 x 15 size and is filled teal, so any pixel the slider leaves
  // unpainted reads as kFond. Four labels are given for the range 1 to 3.
  Banc() {
    parent.resize(57, 15);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, kFond);
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    barre = new TSlideBar(&parent);
    barre->setGeometry(0, 0, 57, 15);
    barre->setMin(1);
    barre->setMax(3);
    barre->setThumbStyle(TThumbStyle::tsBar2);
    barre->setLabels({"Niveau I", "Niveau II", "Niveau III", "Niveau IV"});
  }
  // Grabs the parent rather than the slider, so transparent thumb corners show the teal ground.
  QImage Image() { return parent.grab().toImage(); }
};

// The bench slider's measures, for the free functions in glissiere that compute geometry without a
// widget: 57 x 15 overall, a 6 x 12 thumb, and the range 1 to 3.
gl::Mesures Niveaux() {
  gl::Mesures m;
  m.W = 57;
  m.H = 15;
  m.TW = 6;
  m.TH = 12;
  m.Min = 1;
  m.Max = 3;
  return m;
}

}  // namespace

class TestSlideBar final : public QObject {
  Q_OBJECT

private slots:
  void geometrie() {
    const auto m = Niveaux();
    const auto r = gl::CalculeRainure(m);
    // The groove runs over rows 6 to 8, from x 3, half a thumb in, to x 54, half a thumb from the
    // far end.
    QCOMPARE(QList<int>({r.x1, r.y1, r.x2, r.y2}), QList<int>({3, 6, 54, 8}));
    const auto g = gl::Graduations(m);
    // Ticks lie 25 pixels apart, starting from x 3: 3, 28, 53.
    QCOMPARE(QList<int>(g.begin(), g.end()), QList<int>({3, 28, 53}));
    // The thumb's left edge travels over 57 - 6 = 51 pixels. Halfway is 25.5, which is expected as
    // 26. The top is 1, from (15 - 12) / 2 = 1.5.
    QCOMPARE(gl::RectCurseur(m, 1, false, 0), QRect(0, 1, 6, 12));
    QCOMPARE(gl::RectCurseur(m, 2, false, 0), QRect(26, 1, 6, 12));
    QCOMPARE(gl::RectCurseur(m, 3, false, 0), QRect(51, 1, 6, 12));
    // Max not above Min: no division by zero, the thumb stays at the start.
    auto plat = m;
    plat.Max = 1;
    QCOMPARE(gl::RectCurseur(plat, 1, false, 0).left(), 0);
    // Any point then maps to Min.
    QCOMPARE(gl::ValeurAuPoint(plat, {30, 5}), 1);
  }

  void images_des_curseurs_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("taille");
    // Bar3 and Bar4 have the sizes of Bar1 and Bar2 swapped. The round, square and diamond thumbs
    // are square.
    QTest::newRow("Bar1") << int(TThumbStyle::tsBar1) << QSize(5, 10);
    QTest::newRow("Bar2") << int(TThumbStyle::tsBar2) << QSize(6, 12);
    QTest::newRow("Bar3") << int(TThumbStyle::tsBar3) << QSize(10, 5);
    QTest::newRow("Bar4") << int(TThumbStyle::tsBar4) << QSize(12, 6);
    QTest::newRow("Circle1") << int(TThumbStyle::tsCircle1) << QSize(8, 8);
    QTest::newRow("Square1") << int(TThumbStyle::tsSquare1) << QSize(8, 8);
    QTest::newRow("Diamond1") << int(TThumbStyle::tsDiamond1) << QSize(8, 8);
    QTest::newRow("Diamond2") << int(TThumbStyle::tsDiamond2) << QSize(12, 12);
    QTest::newRow("Diamond3") << int(TThumbStyle::tsDiamond3) << QSize(9, 9);
    QTest::newRow("Diamond4") << int(TThumbStyle::tsDiamond4) << QSize(11, 11);
  }
  void images_des_curseurs() {
    QFETCH(int, style);
    QFETCH(QSize, taille);
    const QImage image = gl::ImageCurseur(static_cast<TThumbStyle>(style));
    QCOMPARE(image.size(), taille);
    // Every opaque pixel is one of the four colours; the centre is opaque.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Fully transparent pixels are skipped; only opaque ones must use the four shades.
        if (c.alpha() == 0) continue;
        QVERIFY2(c == kNoir || c == kBlanc || c == kGrisClair || c == kGris,
                 qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
      }
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
    const bool carre = style == int(TThumbStyle::tsSquare1);
    // Only the square thumb is opaque at its top-left corner; every other shape leaves that corner
    // transparent.
    QCOMPARE(image.pixelColor(0, 0).alpha(), carre ? 255 : 0);
  }

  void pixels_de_la_rainure_et_du_curseur() {
    Banc banc;
    // At position 1 the thumb covers x 0 to 5, so the groove is checked from x 6 onwards.
    banc.barre->setPosition(1);
    QImage image = banc.Image();
    for (int x = 6; x <= 53; ++x) {
      if (x == 28 || x == 29 || x == 53) continue;  // a tick
      QCOMPARE(image.pixelColor(x, 6), kGris);
      QCOMPARE(image.pixelColor(x, 7), kGrisClair);
      QCOMPARE(image.pixelColor(x, 8), kBlanc);
    }
    QCOMPARE(image.pixelColor(54, 6), kBlanc);  // top-right corner of the groove
    QCOMPARE(image.pixelColor(54, 7), kBlanc);
    // Ticks at 28 and 53 (the thumb hides the one at 3), rows 5 and 6.
    for (const int x : {28, 53}) {
      // Each tick is a grey column on rows 5 and 6, with a white pixel to its right on row 5.
      QCOMPARE(image.pixelColor(x, 5), kGris);
      QCOMPARE(image.pixelColor(x + 1, 5), kBlanc);
      QCOMPARE(image.pixelColor(x, 6), kGris);
    }
    // Row 5 away from a tick shows the ground, because the groove itself starts at row 6.
    QCOMPARE(image.pixelColor(10, 5), kFond);

    // "Bar2" at left 0, 26 and 51, top 1: black outline, white light edge,
    // transparent corners.
    for (const auto& [position, gauche] : {std::pair{1, 0}, {2, 26}, {3, 51}}) {
      // Left edges 0, 26 and 51 are the ones computed in geometrie for positions 1 to 3.
      banc.barre->setPosition(position);
      image = banc.Image();
      // The outline is black on both sides, with white just inside on the left and grey just
      // inside on the right.
      QCOMPARE(image.pixelColor(gauche, 3), kNoir);
      QCOMPARE(image.pixelColor(gauche + 5, 3), kNoir);
      QCOMPARE(image.pixelColor(gauche + 1, 3), kBlanc);
      QCOMPARE(image.pixelColor(gauche + 4, 3), kGris);
      QCOMPARE(image.pixelColor(gauche + 1, 2), kBlanc);
      QCOMPARE(image.pixelColor(gauche + 4, 2), kGrisClair);
      QCOMPARE(image.pixelColor(gauche + 2, 11), kGris);
      QCOMPARE(image.pixelColor(gauche + 1, 1), kNoir);
      // The corner pixels (gauche,1) and (gauche+5,12) are transparent and show the ground.
      QCOMPARE(image.pixelColor(gauche, 1), kFond);
      QCOMPARE(image.pixelColor(gauche + 5, 12), kFond);
      // Just outside the thumb, on a row above the groove, the ground shows again, so the thumb is
      // exactly 6 wide. The guards skip columns outside the image.
      if (gauche > 0) QCOMPARE(image.pixelColor(gauche - 1, 3), kFond);
      if (gauche < 51) QCOMPARE(image.pixelColor(gauche + 6, 3), kFond);
    }
    // Ticks at 3 shows once the thumb has left it.
    QCOMPARE(image.pixelColor(3, 5), kGris);
    QCOMPARE(image.pixelColor(4, 5), kBlanc);
  }

  void rainure_noire_avec_le_focus() {
    Banc banc;
    // hasFocus() only turns true in an active window, hence showing, activating and waiting before
    // setFocus.
    banc.parent.show();
    banc.parent.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&banc.parent));
    banc.barre->setFocus();
    QTRY_VERIFY(banc.barre->hasFocus());
    // Pixel x 20 on the groove's middle row is black while the slider has focus and light grey
    // without it.
    QCOMPARE(banc.Image().pixelColor(20, 7), kNoir);
    banc.barre->clearFocus();
    QCOMPARE(banc.Image().pixelColor(20, 7), kGrisClair);
  }

  // Moving the thumb must repaint only its old and new rectangles, not the whole slider.
  void changement_de_position_ne_repeint_que_le_curseur() {
    Banc banc;
    banc.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banc.parent));
    essai::CompteurPeinture compteur(banc.barre);
    // The counter is cleared after a short wait, so the paints from showing the window are not
    // counted.
    QTest::qWait(20);
    compteur.Raz();
    banc.barre->setPosition(2);
    QTRY_VERIFY(compteur.nombre > 0);
    // The expected region joins the thumb at left 0, where the bench starts, with the thumb at
    // left 26 for position 2.
    QCOMPARE(compteur.region, QRegion(QRect(0, 1, 6, 12)) + QRegion(QRect(26, 1, 6, 12)));
  }

  void valeur_sous_la_souris() {
    const auto m = Niveaux();
    // Pairs of x and expected value. The value changes between x 13 and 14 and between x 40 and
    // 41, and both ends of the 57-pixel width are covered.
    const QList<std::pair<int, int>> table{{0, 1}, {13, 1}, {14, 2}, {40, 2}, {41, 3}, {56, 3}};
    for (const auto& [x, attendu] : table) QCOMPARE(gl::ValeurAuPoint(m, {x, 7}), attendu);
  }

  void glisser_le_curseur() {
    Banc banc;
    banc.barre->setPosition(1);
    QSignalSpy changements(banc.barre, &TSlideBar::OnChange);
    auto* b = banc.barre;
    // The press at x 3 lands on the thumb, which at position 1 covers x 0 to 5.
    essai::Souris(b, QEvent::MouseButtonPress, {3, 7}, Qt::LeftButton, Qt::LeftButton);
    essai::Souris(b, QEvent::MouseMove, {20, 7}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(b->Position(), 2);
    // Left 17 is the pointer's x of 20 less the 3-pixel grab offset of the press.
    QCOMPARE(b->RectCurseurActuel().left(), 17);  // follows the mouse pixel by pixel
    essai::Souris(b, QEvent::MouseMove, {20, 9}, Qt::NoButton, Qt::LeftButton);  // same x
    // A move that keeps x emits no further OnChange.
    QCOMPARE(changements.count(), 1);
    essai::Souris(b, QEvent::MouseMove, {41, 7}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(b->Position(), 3);
    essai::Souris(b, QEvent::MouseButtonRelease, {41, 7}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(b->Position(), 3);
    // The release leaves the position at 3 and puts the thumb back at that position's left edge,
    // 51.
    QCOMPARE(b->RectCurseurActuel().left(), 51);
    QCOMPARE(changements.count(), 3);
    // Without a press on the thumb, moving the mouse changes nothing.
    essai::Souris(b, QEvent::MouseMove, {5, 7}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(changements.count(), 3);
  }

  // A click beside the thumb moves it one step towards the click, whatever value lies under the
  // pointer. From 3, a click at x 10, where the value is 1, only reaches 2.
  void cliquer_a_cote_du_curseur_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("attendu");
    QTest::newRow("right of the thumb") << 1 << 30 << 2;
    QTest::newRow("left of the thumb") << 3 << 10 << 2;
    // Clicks on the thumb itself, at x 29 for position 2 or x 1 for position 1, keep the value yet
    // still emit one OnChange.
    QTest::newRow("on the centre column") << 2 << 29 << 2;
    QTest::newRow("left at the low end") << 1 << 1 << 1;
  }
  void cliquer_a_cote_du_curseur() {
    QFETCH(int, depart);
    QFETCH(int, x);
    QFETCH(int, attendu);
    Banc banc;
    banc.barre->setPosition(depart);
    QSignalSpy changements(banc.barre, &TSlideBar::OnChange);
    essai::Souris(banc.barre, QEvent::MouseButtonPress, {x, 7}, Qt::LeftButton, Qt::LeftButton);
    essai::Souris(banc.barre, QEvent::MouseButtonRelease, {x, 7}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(banc.barre->Position(), attendu);
    QCOMPARE(changements.count(), 1);
    // Releasing another button does nothing.
    essai::Souris(banc.barre, QEvent::MouseButtonPress, {x, 7}, Qt::RightButton, Qt::RightButton);
    essai::Souris(banc.barre, QEvent::MouseButtonRelease, {x, 7}, Qt::RightButton, Qt::NoButton);
    QCOMPARE(changements.count(), 1);
  }

  // Arrow keys step by one and emit nothing at a limit. Page keys emit even when they cannot move,
  // and Home and End jump to Min and Max. Page Down raises the value, while Page Up lowers it.
  void clavier_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<int>("changements");
    QTest::newRow("Left at Min") << 1 << int(Qt::Key_Left) << 1 << 0;
    QTest::newRow("Down at Min") << 1 << int(Qt::Key_Down) << 1 << 0;
    QTest::newRow("Right at Max") << 3 << int(Qt::Key_Right) << 3 << 0;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 3 << 1;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1 << 1;
    QTest::newRow("Page Up at Min") << 1 << int(Qt::Key_PageUp) << 1 << 1;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 3 << 1;
    QTest::newRow("Page Down at Max") << 3 << int(Qt::Key_PageDown) << 3 << 1;
    QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 1 << 1;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 3 << 1;
    QTest::newRow("other key") << 2 << int(Qt::Key_A) << 2 << 0;
  }
  void clavier() {
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, attendu);
    QFETCH(int, changements);
    Banc banc;
    banc.barre->setPosition(depart);
    QSignalSpy espion(banc.barre, &TSlideBar::OnChange);
    // Horizontally, Up and Right raise the value, and Down and Left lower it.
    QTest::keyClick(banc.barre, static_cast<Qt::Key>(touche));
    QCOMPARE(banc.barre->Position(), attendu);
    QCOMPARE(espion.count(), changements);
  }

  void affectation_hors_limites() {
    Banc banc;
    banc.barre->setPosition(2);
    QSignalSpy espion(banc.barre, &TSlideBar::OnChange);
    // Each of the two assignments, 7 beyond Max and then 2, emits OnChange.
    banc.barre->setPosition(7);
    banc.barre->setPosition(2);
    QCOMPARE(banc.barre->Position(), 2);
    QCOMPARE(espion.count(), 2);
    banc.barre->setThickness(0);
    banc.barre->setThickness(6);
    // Neither 0 nor 6 is kept as given: the thickness reads 1 afterwards.
    QCOMPARE(banc.barre->Thickness(), 1);
  }

  void vertical() {
    Banc banc;
    banc.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banc.parent));
    // Making the slider taller than wide turns it vertical, without any orientation setter being
    // called.
    banc.barre->resize(15, 57);
    QCOMPARE(banc.barre->Orientation(), zorb::TOrientation::orVertical);
    banc.barre->setPosition(3);
    // The thumb keeps its 6 x 12 size, centred across at x 4, from (15 - 6) / 2 = 4.5. Max puts it
    // at y 0.
    QCOMPARE(banc.barre->RectCurseurActuel(), QRect(4, 0, 6, 12));  // Max at the top
    banc.barre->setPosition(1);
    // Min puts the thumb at the bottom, y 45 = 57 - 12.
    QCOMPARE(banc.barre->RectCurseurActuel(), QRect(4, 45, 6, 12));
    // Vertically, Home goes to Max at the top, and Down lowers the value.
    QTest::keyClick(banc.barre, Qt::Key_Home);
    QCOMPARE(banc.barre->Position(), 3);
    QTest::keyClick(banc.barre, Qt::Key_Down);
    QCOMPARE(banc.barre->Position(), 2);
    // A click above the thumb goes up.
    banc.barre->setPosition(1);
    essai::Souris(banc.barre, QEvent::MouseButtonPress, {7, 20}, Qt::LeftButton, Qt::LeftButton);
    essai::Souris(banc.barre, QEvent::MouseButtonRelease, {7, 20}, Qt::LeftButton, Qt::NoButton);
    // With the thumb at position 1, covering y 45 to 56, the click at y 20 lies above it and goes
    // up one step, to 2.
    QCOMPARE(banc.barre->Position(), 2);
    // Groove column and a tick, drawn on the pixels.
    const auto r = gl::CalculeRainure(banc.barre->MesuresActuelles());
    // The groove becomes columns 6 to 8 over y 6 to 51, half a thumb height from each end.
    QCOMPARE(QList<int>({r.x1, r.y1, r.x2, r.y2}), QList<int>({6, 6, 8, 51}));
    // The parent is resized so that the grab covers the whole vertical slider.
    banc.parent.resize(15, 57);
    const QImage image = banc.parent.grab().toImage();
    QCOMPARE(image.pixelColor(6, 40), kGris);
    // The middle column depends on focus, as in rainure_noire_avec_le_focus.
    QCOMPARE(image.pixelColor(7, 40), banc.barre->hasFocus() ? kNoir : kGrisClair);
    QCOMPARE(image.pixelColor(8, 40), kBlanc);
    QCOMPARE(image.pixelColor(5, 6), kGris);  // the tick of Max, at the top
    // Both sizes go back, and the wider-than-tall shape makes the slider horizontal again.
    banc.parent.resize(57, 15);
    banc.barre->resize(57, 15);
    QCOMPARE(banc.barre->Orientation(), zorb::TOrientation::orHorizontal);
  }

  // The slider reports the Slider role and takes its value text from the labels. Its name defaults
  // to that text until an accessible name is set, and its numeric value interface is bounded by
  // Min and Max.
  void accessibilite() {
    Banc banc;
    banc.barre->setPosition(2);
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(banc.barre);
    QVERIFY(acces);
    QCOMPARE(acces->role(), QAccessible::Slider);
    // Position 2 gives the second label, counting from Min.
    QCOMPARE(acces->text(QAccessible::Value), QString("Niveau II"));
    QCOMPARE(acces->text(QAccessible::Name), QString("Niveau II"));
    QAccessibleValueInterface* valeur = acces->valueInterface();
    QVERIFY(valeur);
    QCOMPARE(valeur->currentValue().toInt(), 2);
    QCOMPARE(valeur->minimumValue().toInt(), 1);
    QCOMPARE(valeur->maximumValue().toInt(), 3);
    // Setting the value through the accessibility interface moves the slider.
    valeur->setCurrentValue(3);
    QCOMPARE(banc.barre->Position(), 3);
    QCOMPARE(acces->text(QAccessible::Value), QString("Niveau III"));
    banc.barre->setAccessibleName("Niveau de difficulté");
    QCOMPARE(acces->text(QAccessible::Name), QString("Niveau de difficulté"));
    // The slider shows a pointing hand by default.
    QCOMPARE(banc.barre->cursor().shape(), Qt::PointingHandCursor);
    // The parent's wait cursor is set first, so the arrow found after setHandCursor(false) is the
    // slider's own and not one inherited.
    banc.parent.setCursor(Qt::WaitCursor);
    banc.barre->setHandCursor(false);
    QCOMPARE(banc.barre->cursor().shape(), Qt::ArrowCursor);
  }
};

// QTEST_MAIN supplies main() and runs the private slots in declaration order.
QTEST_MAIN(TestSlideBar)
#include "test_slidebar.moc"
