// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph tile, the titled panel, the styled label and the link; and a
// picture of every control together, saved for a look.

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Outils.h"
#include "controls/Controls.h"

using namespace zorb;

namespace {

// Builds a font from a family and a size in pixels. A pixel size, unlike a point size, does not
// scale with the screen's dots per inch, so the tile and label sizes expected below stay fixed
// from one display to another.
QFont Police(const char* famille, int pixels) {
  QFont police{QString(famille)};
  police.setPixelSize(pixels);
  return police;
}

// Scans the image row by row and returns at the first pixel exactly equal to the colour.
// Antialiased blends near a colour do not match, and an empty image yields false.
bool Contient(const QImage& image, const QColor& couleur) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == couleur) return true;
  return false;
}

}  // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that QTest runs through
// the slot of the same name without that suffix.
class TestPanneaux final : public QObject {
  Q_OBJECT

private slots:
  // One row per frame type, on a cyan ground, with the colours expected at three corners and in
  // the middle of the bottom row. With no frame every edge shows the ground, and a standard frame
  // is black all round. A raised frame is white along the left and top and black along the right
  // and bottom, and a lowered frame swaps the two.
  void cadres_de_la_tuile_data() {
    QTest::addColumn<int>("cadre");
    QTest::addColumn<QColor>("basGauche");
    QTest::addColumn<QColor>("hautDroite");
    QTest::addColumn<QColor>("basDroite");
    QTest::addColumn<QColor>("basMilieu");
    const QColor fond(0, 255, 255);
    const QColor blanc(Qt::white);
    const QColor noir(Qt::black);
    // The enum travels as an int, so the column needs no metatype registered for the frame type.
    QTest::newRow("none") << int(TCadreType::caNone) << fond << fond << fond << fond;
    QTest::newRow("standard") << int(TCadreType::caStandard) << noir << noir << noir << noir;
    QTest::newRow("raised") << int(TCadreType::ca3DRaised) << blanc << blanc << noir << noir;
    QTest::newRow("lowered") << int(TCadreType::ca3DLowered) << noir << noir << blanc << blanc;
  }
  void cadres_de_la_tuile() {
    QFETCH(int, cadre);
    QFETCH(QColor, basGauche);
    QFETCH(QColor, hautDroite);
    QFETCH(QColor, basDroite);
    QFETCH(QColor, basMilieu);
    TFontImage tuile;
    // A 48-pixel glyph makes the tile wide enough that the middle of the bottom row lies well away
    // from both corners.
    tuile.setFont(Police("Liberation Sans", 48));
    tuile.setCouleurFond(QColor(0, 255, 255));
    tuile.setCadre(static_cast<TCadreType>(cadre));
    tuile.setTitre("W");
    const QImage image = tuile.Image();
    const int W = image.width();
    const int H = image.height();
    // The widget takes exactly the size of the picture it draws. Pixel (1,1) must show the ground
    // in every row, so any frame drawn here is one pixel thick.
    QCOMPARE(tuile.size(), image.size());
    QCOMPARE(image.pixelColor(0, H - 1), basGauche);
    QCOMPARE(image.pixelColor(W - 1, 0), hautDroite);
    QCOMPARE(image.pixelColor(W - 1, H - 1), basDroite);
    QCOMPARE(image.pixelColor(W / 2, H - 1), basMilieu);
    QCOMPARE(image.pixelColor(1, 1), QColor(0, 255, 255));
  }

  void taille_et_titre_vide() {
    TFontImage tuile;
    const QFont police = Police("Liberation Sans", 30);
    tuile.setFont(police);
    // Without a title there is nothing to draw, and the picture is null.
    QVERIFY(tuile.Image().isNull());
    tuile.setDecalHor(10);
    tuile.setTitre("R");
    const QFontMetrics mesure(police);
    // Width is the title's advance plus the horizontal offset on each side. Height is the font
    // height plus 4, with the vertical offset left alone. An advance of 20 and a height of 35
    // would give 40 x 39.
    QCOMPARE(tuile.size(), QSize(mesure.horizontalAdvance("R") + 20, mesure.height() + 4));
    const QImage avant = tuile.Image();
    tuile.setTitre("");
    // An empty title does not clear the tile: the picture and the size stay those of "R".
    QCOMPARE(tuile.Image(), avant);
    QCOMPARE(tuile.size(), avant.size());
  }

  // Maps a pictogram stem, a font family and a title to a picture resource. An explicit stem is
  // used even when the family has its own pictures. The two pictogram families build a name from a
  // prefix and the title character. Any other family gives an empty path, meaning no picture.
  void chemin_du_pictogramme_data() {
    QTest::addColumn<QString>("pictogramme");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("own stem wins") << "bougie"
                                   << "Almanac MT"
                                   << "y"
                                   << ":/images/glyphs/bougie.svg";
    QTest::newRow("almanac") << ""
                             << "Almanac MT"
                             << "R"
                             << ":/images/glyphs/almanac-R.svg";
    QTest::newRow("sports") << ""
                            << "Sports Three MT"
                            << "g"
                            << ":/images/glyphs/sports3-g.svg";
    QTest::newRow("ordinary font") << ""
                                   << "Liberation Sans"
                                   << "A"
                                   << "";
  }
  void chemin_du_pictogramme() {
    QFETCH(QString, pictogramme);
    QFETCH(QString, famille);
    QFETCH(QString, titre);
    QFETCH(QString, chemin);
    // Called as a free function, with no widget involved.
    QCOMPARE(tuile::CheminPictogramme(pictogramme, famille, titre), chemin);
  }

  void pictogramme_teinte_et_repli() {
    // A pictogram takes the font's pixel size as its side and is tinted with the font colour over
    // the background colour. Its accessible name comes from the stem until a description replaces
    // it.
    TFontImage tuile;
    tuile.setFont(Police("Almanac MT", 20));
    tuile.setCouleurPolice(QColor(0, 0, 255));
    tuile.setCouleurFond(QColor(255, 255, 0));
    tuile.setPictogramme("essai-carre");
    // A square silhouette, 20 pixels, tinted blue on yellow.
    QCOMPARE(tuile.size(), QSize(24, 24));
    // The outer size is 4 pixels more than the 20-pixel side. The centre takes the font colour,
    // while (3,3), near the corner, keeps the background.
    QCOMPARE(tuile.Image().pixelColor(12, 12), QColor(0, 0, 255));
    QCOMPARE(tuile.Image().pixelColor(3, 3), QColor(255, 255, 0));
    QCOMPARE(QAccessible::queryAccessibleInterface(&tuile)->text(QAccessible::Name),
             QString("essai-carre"));
    // The tile reports itself to assistive technologies as a graphic, not as text.
    QCOMPARE(QAccessible::queryAccessibleInterface(&tuile)->role(), QAccessible::Graphic);
    tuile.setDescription("un carré bleu");
    QCOMPARE(QAccessible::queryAccessibleInterface(&tuile)->text(QAccessible::Name),
             QString("un carré bleu"));
    // A missing picture falls back to the title's text, or keeps the picture.
    tuile.setPictogramme("absent");
    // "absent" has no picture and there is no title yet, so the tile keeps the square and its 24 x
    // 24 size.
    QCOMPARE(tuile.size(), QSize(24, 24));
    tuile.setTitre("y");
    // Once a title exists, the missing picture gives way to the title's text, which has a size of
    // its own.
    QVERIFY(!tuile.Image().isNull());
    QVERIFY(tuile.size() != QSize(24, 24));
  }

  // The windows' tiles take the sizes of their glyphs in the pictogram
  // fonts, margins included, whatever picture stands for the glyph.
  void tuiles_des_fenetres_data() {
    // Columns: family, pixel size, title, pictogram stem, vertical and horizontal offsets, and the
    // expected outer size with a raised frame. Rows with a title find their picture through the
    // family, as in chemin_du_pictogramme. Rows with a stem name the picture directly, over an
    // ordinary font.
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("pictogramme");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("decalHor");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("balance du menu") << "Almanac MT" << 48 << "y"
                                     << "" << 2 << 2 << QSize(52, 50);
    QTest::newRow("dynamomètre du menu") << "Almanac MT" << 48 << "R"
                                         << "" << 2 << 10 << QSize(56, 50);
    QTest::newRow("athlète de la relation") << "Liberation Sans" << 64 << ""
                                            << "sports3-f" << 2 << 2 << QSize(70, 68);
    QTest::newRow("plongeur de la relation") << "Liberation Sans" << 64 << ""
                                             << "sports3-g" << 5 << 5 << QSize(89, 74);
    QTest::newRow("palmes de la relation") << "Liberation Sans" << 64 << ""
                                           << "sports3-h" << 2 << 2 << QSize(77, 68);
  }
  void tuiles_des_fenetres() {
    QFETCH(QString, famille);
    QFETCH(int, pixels);
    QFETCH(QString, titre);
    QFETCH(QString, pictogramme);
    QFETCH(int, decalage);
    QFETCH(int, decalHor);
    QFETCH(QSize, taille);
    TFontImage tuile;
    tuile.setFont(Police(qPrintable(famille), pixels));
    tuile.setDecalHor(decalHor);
    tuile.setDecalVert(decalage);
    tuile.setCadre(TCadreType::ca3DRaised);
    // Each row sets only one of the stem and the title.
    if (!pictogramme.isEmpty()) tuile.setPictogramme(pictogramme);
    if (!titre.isEmpty()) tuile.setTitre(titre);
    // Only the size is checked, so the test holds whatever the picture files draw.
    QCOMPARE(tuile.size(), taille);
  }

  // Columns: panel width, bevel width, whether the border is single, then the expected rectangles
  // of the title bar, close button and title text in client coordinates. The bar starts at the
  // bevel and spans the client width less two bevels. So 249 - 2 - 2 = 245 client pixels give 243,
  // 494 gives 492, and 120 with a bevel of 3 gives 114. The 11 x 12 close button ends one pixel
  // before the bar's end, two pixels below its top.
  void disposition_du_panneau_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("bordure");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QRect>("barre");
    QTest::addColumn<QRect>("fermer");
    QTest::addColumn<QRect>("titre");
    QTest::newRow("feedback box, single border") << 249 << 1 << true << QRect(1, 1, 243, 14)
                                                 << QRect(232, 3, 11, 12) << QRect(3, 1, 229, 14);
    QTest::newRow("main menu box, no border") << 494 << 1 << false << QRect(1, 1, 492, 14)
                                              << QRect(481, 3, 11, 12) << QRect(3, 1, 474, 14);
    QTest::newRow("bevel 3, no border") << 120 << 3 << false << QRect(3, 3, 114, 14)
                                        << QRect(105, 5, 11, 12) << QRect(5, 3, 96, 14);
  }
  void disposition_du_panneau() {
    QFETCH(int, largeur);
    QFETCH(int, bordure);
    QFETCH(bool, simple);
    QFETCH(QRect, barre);
    QFETCH(QRect, fermer);
    QFETCH(QRect, titre);
    TWinPanel panneau;
    // Style, size and bevel are all set before the panel is shown, and geometry is read only once
    // the window is exposed.
    panneau.setBorderStyle(simple ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
    panneau.resize(largeur, 80);
    panneau.setBordure(bordure);
    panneau.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panneau));
    // Children are placed in client coordinates: inside the border.
    const QPoint client = panneau.Client()->pos();
    // A single border shifts the client area by 2 pixels each way. Without one, the client area
    // starts at the panel's corner.
    QCOMPARE(client, simple ? QPoint(2, 2) : QPoint(0, 0));
    // Subtracting the client offset turns the child geometry into client coordinates, so the same
    // expected rectangles hold with and without a border.
    QCOMPARE(panneau.BarreTitre()->geometry().translated(-client), barre);
    QCOMPARE(panneau.BoutonFermer()->geometry().translated(-client), fermer);
    QCOMPARE(panneau.TexteTitre()->geometry().translated(-client), titre);
    // No bevel narrower than a pixel: the layout stays where it was.
    panneau.setBordure(0);
    // A bevel of 0 is not applied: the bar keeps the rectangle found with the earlier bevel.
    QCOMPARE(panneau.BarreTitre()->geometry().translated(-client), barre);
  }

  // Dragging the title bar with the left button moves the panel by the pointer's displacement,
  // kept inside the parent window. The close button hides the panel and emits Ferme once.
  void fermer_et_deplacer_le_panneau() {
    QWidget fenetre;
    fenetre.resize(400, 300);
    auto* panneau = new TWinPanel(&fenetre);
    panneau->setGeometry(50, 50, 249, 80);
    panneau->setTitre("C'est juste !");
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    QWidget* barre = panneau->BarreTitre();
    essai::Souris(barre, QEvent::MouseButtonPress, {100, 5}, Qt::LeftButton, Qt::LeftButton);
    essai::Souris(barre, QEvent::MouseMove, {130, 15}, Qt::NoButton, Qt::LeftButton);
    // The press at (100,5) and the move to (130,15) make a shift of (30,10), taking the panel from
    // (50,50) to (80,60).
    QCOMPARE(panneau->pos(), QPoint(80, 60));
    // It stays inside its window.
    essai::Souris(barre, QEvent::MouseMove, {900, -400}, Qt::NoButton, Qt::LeftButton);
    // The pointer lands far right of and above the window. So x is clamped to 400 - 249 = 151, the
    // last left edge that keeps the 249-wide panel inside, and y is clamped to 0.
    QCOMPARE(panneau->pos(), QPoint(400 - 249, 0));
    essai::Souris(barre, QEvent::MouseButtonRelease, {900, -400}, Qt::LeftButton, Qt::NoButton);
    // Other buttons do not move it.
    essai::Souris(barre, QEvent::MouseButtonPress, {10, 5}, Qt::RightButton, Qt::RightButton);
    essai::Souris(barre, QEvent::MouseMove, {60, 25}, Qt::NoButton, Qt::RightButton);
    // A right-button press and move leave the panel where the left drag put it.
    QCOMPARE(panneau->pos(), QPoint(400 - 249, 0));

    // The spy is set up before the click so the signal is caught.
    QSignalSpy ferme(panneau, &TWinPanel::Ferme);
    QTest::mouseClick(panneau->BoutonFermer(), Qt::LeftButton);
    QVERIFY(!panneau->isVisible());
    QCOMPARE(ferme.count(), 1);
    // The panel reports itself as a group named by its title, and a new title shows up in the name
    // at once.
    QCOMPARE(QAccessible::queryAccessibleInterface(panneau)->role(), QAccessible::Grouping);
    QCOMPARE(QAccessible::queryAccessibleInterface(panneau)->text(QAccessible::Name),
             QString("C'est juste !"));
    panneau->setTitre("Fichier de sauvegarde");
    QCOMPARE(QAccessible::queryAccessibleInterface(panneau)->text(QAccessible::Name),
             QString("Fichier de sauvegarde"));
  }

  // Light copies red, shadow copies blue, text black (green when disabled),
  // so each copy can be told apart on a white ground.
  void styles_du_libelle_data() {
    // Columns: text style, whether the label is enabled, and whether the light and shadow copies
    // must appear.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<bool>("copies");
    QTest::newRow("flat") << int(TTextStyle::tsNone) << true << false;
    QTest::newRow("recessed") << int(TTextStyle::tsRecessed) << true << true;
    QTest::newRow("raised, disabled") << int(TTextStyle::tsRaised) << false << true;
  }
  // Draws a bold 30-pixel label with a palette in which each role has a colour of its own, then
  // checks which colours appear anywhere in the picture.
  void styles_du_libelle() {
    QFETCH(int, style);
    QFETCH(bool, actif);
    QFETCH(bool, copies);
    TRzLabel libelle("Site : zorb");
    QFont police = Police("Liberation Sans", 30);
    police.setBold(true);
    libelle.setFont(police);
    libelle.resize(260, 40);
    QPalette p = libelle.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Light, QColor(255, 0, 0));
    p.setColor(QPalette::Dark, QColor(0, 0, 255));
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    // Green is set for the disabled group alone, so it can show only when the label is disabled,
    // while black requires it enabled.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
    libelle.setPalette(p);
    libelle.setTextStyle(static_cast<TTextStyle>(style));
    libelle.setEnabled(actif);
    // grab() paints the widget offscreen, without showing it.
    const QImage image = libelle.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    // Flat text draws neither copy. The recessed and the raised styles each draw both.
    QCOMPARE(Contient(image, QColor(255, 0, 0)), copies);
    QCOMPARE(Contient(image, QColor(0, 0, 255)), copies);
    QCOMPARE(Contient(image, QColor(0, 255, 0)), !actif);
    QCOMPARE(Contient(image, QColor(0, 0, 0)), actif);
  }

  void libelle_taille_et_nom() {
    TRzLabel libelle;
    libelle.setFont(Police("Liberation Serif", 16));
    // Auto-size is switched on before any text, so the label resizes itself after each change of
    // text.
    libelle.setAutoSize(true);
    // An empty text (or a lone "&") still takes one line.
    const QSize vide = libelle.size();
    // Even with no text, the label is at least one font line tall.
    QVERIFY(vide.height() >= QFontMetrics(libelle.font()).height());
    libelle.setText("&");
    // A lone "&" sizes exactly like the empty text.
    QCOMPARE(libelle.size(), vide);
    libelle.setText("Pour toute suggestion");
    QVERIFY(libelle.width() > vide.width());
    // The accessible name is the label's text.
    QCOMPARE(QAccessible::queryAccessibleInterface(&libelle)->text(QAccessible::Name),
             QString("Pour toute suggestion"));
    // Without accelerator display the "&" is shown, so the text is wider.
    libelle.setText("A&B");
    const int avecAccelerateur = libelle.width();
    libelle.setShowAccelChar(false);
    // Both widths come from the same auto-sized label and text, so only the visible "&" can make
    // the difference.
    QVERIFY(libelle.width() > avecAccelerateur);
  }

  // What activates the link: a left click released over it, Enter, Space.
  void lien_active_data() {
    // Columns: a gesture name and how many times Activation must fire for it.
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("activations");
    QTest::newRow("left click") << "clic" << 1;
    QTest::newRow("released outside") << "dehors" << 0;
    QTest::newRow("right click") << "droit" << 0;
    QTest::newRow("Return") << "Return" << 1;
    QTest::newRow("Enter") << "Enter" << 1;
    QTest::newRow("Space") << "Space" << 1;
    QTest::newRow("a letter") << "A" << 0;
  }
  void lien_active() {
    QFETCH(QString, geste);
    QFETCH(int, activations);
    TLien lien("Consultez les ouvrages");
    lien.resize(200, 16);
    QSignalSpy espion(&lien, &TLien::Activation);
    // The link is 200 x 16 and this point lies inside it. For "dehors" the release happens at x
    // 250, beyond the right edge.
    const QPoint dedans(100, 8);
    if (geste == "clic" || geste == "droit") {
      const Qt::MouseButton bouton = geste == "clic" ? Qt::LeftButton : Qt::RightButton;
      // Press and release happen at the same point; only the left button must count.
      essai::Souris(&lien, QEvent::MouseButtonPress, dedans, bouton, bouton);
      essai::Souris(&lien, QEvent::MouseButtonRelease, dedans, bouton, Qt::NoButton);
    } else if (geste == "dehors") {
      essai::Souris(&lien, QEvent::MouseButtonPress, dedans, Qt::LeftButton, Qt::LeftButton);
      essai::Souris(&lien, QEvent::MouseButtonRelease, QPoint(250, 8), Qt::LeftButton,
                    Qt::NoButton);
    } else {
      // Return, the keypad's Enter and Space activate the link. Any other gesture name ends up as
      // the letter A, which must not.
      const Qt::Key touche = geste == "Return"  ? Qt::Key_Return
                             : geste == "Enter" ? Qt::Key_Enter
                             : geste == "Space" ? Qt::Key_Space
                                                : Qt::Key_A;
      QTest::keyClick(&lien, touche);
    }
    QCOMPARE(espion.count(), activations);
  }

  // The pointer over the link makes it bold; the window takes it back.
  void lien_survol_et_acces() {
    TLien lien("Consultez les ouvrages");
    lien.resize(200, 16);
    // TabFocus means the link takes focus from the Tab key but not from a click.
    QCOMPARE(lien.focusPolicy(), Qt::TabFocus);
    essai::Souris(&lien, QEvent::MouseMove, QPoint(10, 8), Qt::NoButton, Qt::NoButton);
    // A move with no button pressed is enough to set the bold font.
    QVERIFY(lien.font().bold());
    lien.setGras(false);
    QVERIFY(!lien.font().bold());

    // A screen reader hears a link named by its text, and can open it.
    lien.setAccessibleDescription("Ouvre la page");
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(&lien);
    // The link reports the Link role, its text as name, the description set above, the focusable
    // and linked states, and a press action.
    QCOMPARE(acces->role(), QAccessible::Link);
    QCOMPARE(acces->text(QAccessible::Name), QString("Consultez les ouvrages"));
    QCOMPARE(acces->text(QAccessible::Description), QString("Ouvre la page"));
    QVERIFY(acces->state().focusable);
    QVERIFY(acces->state().linked);
    QAccessibleActionInterface* actions = acces->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy espion(&lien, &TLien::Activation);
    // Pressing through the accessibility interface fires Activation just as a click or a key does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(espion.count(), 1);
  }

  // Every control in one window, saved as a picture to look at.
  void apercu() {
    // Builds a window with each kind of control in typical settings and saves a picture of it.
    // Only the save and the read-back are checked.
    QWidget fenetre;
    fenetre.resize(560, 300);
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, QColor(235, 235, 235));
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    fenetre.setFont(Police("Liberation Sans", 13));

    // A unit label in a serif font, then one with an exponent and blue text.
    auto* u1 = new TUnite(&fenetre);
    u1->setFont(Police("Liberation Serif", 13));
    u1->setGeometry(10, 10, 36, 55);
    u1->setUnite("350 dg");
    auto* u2 = new TUnite(&fenetre);
    u2->setGeometry(10, 70, 26, 61);
    u2->setUnite("m");
    u2->setExposant("2");
    u2->setCouleurPolice(Qt::blue);

    // A teal strip holds a 1 to 3 slider with the Bar2 thumb at 2. A second slider keeps every
    // default.
    auto* niveau = new QWidget(&fenetre);
    niveau->setGeometry(10, 150, 131, 26);
    QPalette pn = niveau->palette();
    pn.setColor(QPalette::Window, QColor(0, 128, 128));
    niveau->setPalette(pn);
    niveau->setAutoFillBackground(true);
    auto* barre = new TSlideBar(niveau);
    barre->setGeometry(65, 4, 57, 15);
    barre->setMin(1);
    barre->setMax(3);
    barre->setThumbStyle(TThumbStyle::tsBar2);
    barre->setPosition(2);
    auto* rond = new TSlideBar(&fenetre);
    rond->setGeometry(10, 185, 130, 15);

    // A raised tile whose title, in a pictogram family, picks its picture, and below it a lowered
    // plain-text tile.
    auto* tuile = new TFontImage(&fenetre);
    tuile->setFont(Police("Almanac MT", 48));
    tuile->setCouleurPolice(Qt::blue);
    tuile->setCouleurFond(QColor(0, 255, 255));
    tuile->setCadre(TCadreType::ca3DRaised);
    tuile->setTitre("y");
    tuile->move(160, 10);
    auto* tuile2 = new TFontImage(&fenetre);
    tuile2->setFont(Police("Liberation Sans", 40));
    tuile2->setCouleurFond(QColor(255, 255, 128));
    tuile2->setCouleurPolice(QColor(128, 128, 0));
    tuile2->setCadre(TCadreType::ca3DLowered);
    tuile2->setTitre("R");
    tuile2->move(160, 80);
    // The relation drill's verdict tiles and a picture named by the window.
    int gauche = 10;
    // Each tile is placed 8 pixels right of the previous one, using its width once the title has
    // set it. The title must therefore come before width() is read.
    for (const char* titre : {"f", "g", "h"}) {
      auto* sport = new TFontImage(&fenetre);
      sport->setFont(Police("Sports Three MT", 64));
      sport->setCouleurPolice(QColor(255, 0, 0));
      sport->setCouleurFond(QColor(255, 255, 0));
      sport->setCadre(TCadreType::ca3DLowered);
      sport->setTitre(titre);
      // 180 + 30 puts the row at 210, the height the candle tile below also uses.
      sport->move(gauche, 180 + 30);
      gauche += sport->width() + 8;
    }
    // A tile that names its picture by stem over an ordinary font, placed after the last sport
    // tile.
    auto* bougie = new TFontImage(&fenetre);
    bougie->setFont(Police("Liberation Sans", 60));
    bougie->setCouleurPolice(QColor(255, 255, 0));
    bougie->setCouleurFond(QColor(0, 0, 255));
    bougie->setPictogramme("bougie");
    bougie->move(gauche, 210);

    // A single-border panel with a centred green title bar and a caption.
    auto* panneau = new TWinPanel(&fenetre);
    panneau->setGeometry(240, 10, 249, 80);
    panneau->setBorderStyle(TBorderStyle::bsSingle);
    panneau->setColor(QColor(204, 255, 255));
    panneau->setCoulFondTitre(QColor(0, 255, 0));
    panneau->setCoulTitre(Qt::black);
    panneau->setPosTitre(TAlignment::taCenter);
    panneau->setTitre("C'est juste !");
    panneau->setFont(Police("DejaVu Sans", 21));
    panneau->setCaption("Bravo !");
    // The answer is a child of the client area, so its geometry is relative to the inside of the
    // border.
    auto* reponse = new TUnite(panneau->Client());
    reponse->setGeometry(11, 28, 25, 37);
    reponse->setUnite("0.035 kg");
    reponse->setCouleurPolice(Qt::red);

    // Two centred labels, the second one in raised style.
    auto* libelle = new TRzLabel("Pour toute suggestion, difficulté, contactez : ", &fenetre);
    libelle->setGeometry(200, 110, 328, 20);
    libelle->setAlignment(Qt::AlignHCenter);
    libelle->setFont(Police("DejaVu Serif", 13));
    auto* libelle2 = new TRzLabel("Site : www.exemple.fr", &fenetre);
    libelle2->setGeometry(200, 140, 328, 20);
    libelle2->setAlignment(Qt::AlignHCenter);
    libelle2->setFont(Police("DejaVu Serif", 16));
    libelle2->setTextStyle(TTextStyle::tsRaised);

    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // The picture goes to a folder of this run only, and reads back whole.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("controles.png"));
    // The whole window is grabbed, children included.
    const QPixmap vue = fenetre.grab();
    QVERIFY(vue.save(chemin));
    // Reading the file back at the grabbed size shows the PNG was written in full and decodes.
    QCOMPARE(QImage(chemin).size(), vue.size());
  }
};

// QTEST_MAIN supplies main(), creating the application object and running the private slots in
// declaration order.
QTEST_MAIN(TestPanneaux)
#include "test_panneaux.moc"
