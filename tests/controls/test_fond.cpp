// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing stretched over a window's ground: the layers it reads, a
// repaint of part of it that leaves the pixels a whole drawing has, and the
// picture of its first frame kept in a file for the next run.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QTest>

#include "controls/FondSvg.h"

using namespace zorb;

namespace {

// The largest difference of one channel. A layer drawn alone maps its
// gradients through a transform rounded apart from the whole drawing's: a
// colour may differ by one step. A layer out of place differs by far more.
int Ecart(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

QByteArray Lu(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QImage Rendu(QWidget& controle) {
  QImage image(controle.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  controle.render(&image);
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage Copiee(const fond::Copie& copie, const QRegion& partie) {
  QImage image(copie.taille(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter peintre(&image);
  copie.Peint(peintre, partie);
  peintre.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

// A picture with runs of every kind: whole rows of one colour, short runs,
// single pixels.
QImage Motif(QSize taille) {
  QImage image(taille, QImage::Format_RGB32);
  for (int y = 0; y < taille.height(); ++y)
    for (int x = 0; x < taille.width(); ++x)
      image.setPixel(x, y, y % 3 == 0 ? qRgb(y, 10, 20) : qRgb((x / (1 + y % 5)) % 256, y, 7));
  return image;
}

// The kept picture's place, in memory.
struct Memoire {
  QByteArray octets;
  qint64 maximum = 0;
  int ecritures = 0;
  TFondSvg::Garde Garde() {
    return {[this](qint64 plus) {
              maximum = plus;
              return octets.size() <= plus ? octets : QByteArray();
            },
            [this](const QByteArray& nouveaux) {
              octets = nouveaux;
              ++ecritures;
            }};
  }
};

const QString DessinEssai = QStringLiteral(":/essai/calques.svg");
const QSize TailleEssai(437, 263);
const QColor Couleur(255, 194, 166);

QImage DessinSansCopie() {
  TFondSvg fond(DessinEssai, Couleur);
  fond.resize(TailleEssai);
  return Rendu(fond);
}

}  // namespace

class TestFond final : public QObject {
  Q_OBJECT

private slots:
  void calques_lus_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QStringList>("ids");
    const QByteArray debut = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
    QTest::newRow("ids in order, definitions and title skipped")
        << debut +
               "<title>t</title><defs><g id='x'/></defs><rect id='a' width='5' height='5'/>"
               "<g id='b'><rect width='1' height='1'/></g></svg>"
        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("a top-level element without id: drawn whole")
        << debut + "<rect id='a' width='5' height='5'/><circle r='2'/></svg>" << QStringList{};
    QTest::newRow("not a drawing") << QByteArray("<html><rect id='a'/></html>") << QStringList{};
    QTest::newRow("cut short") << debut + "<rect id='a' width='5'" << QStringList{};
  }
  void calques_lus() {
    QFETCH(QByteArray, texte);
    QFETCH(QStringList, ids);
    QCOMPARE(fond::IdsCalques(texte), ids);
  }

  void le_fond_du_menu_a_des_calques() {
    QVERIFY(fond::IdsCalques(Lu(QStringLiteral(":/images/menu/fond.svg"))).size() > 3);
    QVERIFY(fond::IdsCalques(Lu(QStringLiteral(":/images/menu/absent.svg"))).isEmpty());
  }

  // The drawing covers the control; a part repainted alone matches the
  // drawing painted whole, pixel for pixel, wherever the part lies: on
  // edges, strokes and corners.
  void une_partie_repeinte_egale_le_tout_data() {
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("test drawing") << QStringLiteral(":/essai/calques.svg") << QSize(437, 263);
    QTest::newRow("menu background, maximised")
        << QStringLiteral(":/images/menu/fond.svg") << QSize(1280, 742);
    QTest::newRow("menu background, smallest")
        << QStringLiteral(":/images/menu/fond.svg") << QSize(501, 300);
  }
  void une_partie_repeinte_egale_le_tout() {
    QFETCH(QString, dessin);
    QFETCH(QSize, taille);
    QVERIFY(!fond::IdsCalques(Lu(dessin)).isEmpty());
    TFondSvg fond(dessin, QColor(255, 194, 166));
    fond.resize(taille);
    // Nothing is painted beneath the drawing: it covers every pixel.
    QImage tout(taille, QImage::Format_ARGB32_Premultiplied);
    tout.fill(Qt::magenta);
    fond.render(&tout);
    for (int y = 0; y < taille.height(); ++y)
      for (int x = 0; x < taille.width(); ++x)
        if (tout.pixelColor(x, y) == QColor(Qt::magenta))
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2 left unpainted").arg(x).arg(y)));

    const int w = taille.width();
    const int h = taille.height();
    const QList<QRegion> parties = {
        QRegion(w - 105, h - 39, 89, 30),  // a button at the bottom right
        QRegion(0, 0, 40, 30),
        QRegion(w / 3, h / 5, 60, 45),
        QRegion(w / 2 - 20, h / 2 - 20, 40, 40) + QRegion(w - 30, 0, 30, h),
        QRegion(0, h * 7 / 10, w, 3),
    };
    for (const QRegion& partie : parties) {
      QImage image = tout.copy();
      {
        QPainter peintre(&image);
        for (const QRect& r : partie) peintre.fillRect(r, Qt::magenta);
      }
      // The part's top left corner goes where it lies in the whole.
      fond.render(&image, partie.boundingRect().topLeft(), partie);
      for (const QRect& r : partie) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
          for (int x = r.left(); x <= r.right(); ++x) {
            if (Ecart(image.pixel(x, y), tout.pixel(x, y)) > 2)
              QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of part %3,%4 %5x%6: %7 for %8")
                                   .arg(x)
                                   .arg(y)
                                   .arg(r.x())
                                   .arg(r.y())
                                   .arg(r.width())
                                   .arg(r.height())
                                   .arg(image.pixel(x, y), 8, 16)
                                   .arg(tout.pixel(x, y), 8, 16)));
          }
        }
      }
    }
  }

  // A picture comes back from its file pixel for pixel, whole or in part.
  void copie_relue_data() {
    QTest::addColumn<QImage>("image");
    QImage uni(40, 7, QImage::Format_RGB32);
    uni.fill(qRgb(219, 238, 255));
    QTest::newRow("one colour") << uni;
    QTest::newRow("runs of every length") << Motif(QSize(61, 23));
    QTest::newRow("one pixel wide") << Motif(QSize(1, 9));
    QTest::newRow("one row") << Motif(QSize(300, 1));
    QImage opaque = Motif(QSize(30, 20)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("from another format") << opaque;
  }
  void copie_relue() {
    QFETCH(QImage, image);
    const QImage attendu = image.convertToFormat(QImage::Format_RGB32);
    const fond::Copie copie = fond::Copie::Lit(fond::Copie::Code(image, 7), 7, image.size());
    QVERIFY(!copie.estVide());
    QCOMPARE(Copiee(copie, QRect(QPoint(0, 0), image.size())), attendu);

    // A part: its pixels and none other, even where it goes past the edge.
    const int w = image.width();
    const int h = image.height();
    const QRegion partie =
        QRegion(w / 3, h / 4, w / 3 + 1, h / 2 + 1) + QRegion(w - 1, h - 1, 9, 9);
    const QImage morceau = Copiee(copie, partie);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        QCOMPARE(morceau.pixel(x, y),
                 partie.contains(QPoint(x, y)) ? attendu.pixel(x, y) : qRgb(255, 0, 255));
  }

  // Bytes that are not the picture of that drawing at that size are not one.
  void copie_refusee_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<quint64>("cle");
    QTest::addColumn<QSize>("taille");
    const QSize taille(6, 3);
    const QByteArray bon = fond::Copie::Code(Motif(taille), 7);
    // Past the header: the first row's number of runs, then its first run.
    auto change = [&bon](qsizetype ou, quint32 valeur) {
      QByteArray octets = bon;
      std::memcpy(octets.data() + ou, &valeur, sizeof valeur);
      return octets;
    };
    QTest::newRow("empty") << QByteArray() << quint64(7) << taille;
    QTest::newRow("cut short") << bon.chopped(1) << quint64(7) << taille;
    QTest::newRow("a byte too many") << bon + '\0' << quint64(7) << taille;
    QTest::newRow("another drawing") << bon << quint64(8) << taille;
    QTest::newRow("another width") << bon << quint64(7) << QSize(7, 3);
    QTest::newRow("another height") << bon << quint64(7) << QSize(6, 4);
    QTest::newRow("not a picture") << change(0, 0x474e5089) << quint64(7) << taille;
    QTest::newRow("a row without runs") << change(24, 0) << quint64(7) << taille;
    QTest::newRow("more runs than bytes") << change(24, 1000) << quint64(7) << taille;
    QTest::newRow("a run past the row's end") << change(32, 7) << quint64(7) << taille;
    QTest::newRow("a run of no pixels") << change(32, 0) << quint64(7) << taille;
    QTest::newRow("a run that wraps the count") << change(32, 0xffffffffu) << quint64(7) << taille;
  }
  void copie_refusee() {
    QFETCH(QByteArray, octets);
    QFETCH(quint64, cle);
    QFETCH(QSize, taille);
    QVERIFY(fond::Copie::Lit(octets, cle, taille).estVide());
  }

  // The first frame is drawn, then kept; the next control at that size
  // copies the kept picture instead of drawing.
  void le_premier_dessin_est_garde() {
    const QImage attendu = DessinSansCopie();
    Memoire memoire;
    {
      TFondSvg fond(DessinEssai, Couleur);
      fond.setCopie(memoire.Garde());
      fond.resize(TailleEssai);
      QCOMPARE(Rendu(fond), attendu);
      QTRY_COMPARE(memoire.ecritures, 1);
      // Repaints now copy it: the same pixels.
      QCOMPARE(Rendu(fond), attendu);
    }
    // Asked for no more than a picture of that size can take.
    QVERIFY(memoire.maximum >= memoire.octets.size());
    const quint64 cle = fond::Copie::Cle(Lu(DessinEssai));
    const fond::Copie copie = fond::Copie::Lit(memoire.octets, cle, TailleEssai);
    QVERIFY(!copie.estVide());
    QCOMPARE(Copiee(copie, QRect(QPoint(0, 0), TailleEssai)), attendu);

    // A kept picture is copied, not drawn, and not kept again.
    QImage vert(TailleEssai, QImage::Format_RGB32);
    vert.fill(Qt::green);
    memoire.octets = fond::Copie::Code(vert, cle);
    TFondSvg suivant(DessinEssai, Couleur);
    suivant.setCopie(memoire.Garde());
    suivant.resize(TailleEssai);
    QCOMPARE(Rendu(suivant), vert);
    QTest::qWait(20);
    QCOMPARE(memoire.ecritures, 1);
  }

  // Bytes that are not the picture are drawn again and replaced.
  void une_copie_fausse_est_remplacee_data() {
    QTest::addColumn<QByteArray>("octets");
    QImage vert(TailleEssai, QImage::Format_RGB32);
    vert.fill(Qt::green);
    const quint64 cle = fond::Copie::Cle(Lu(DessinEssai));
    QTest::newRow("none") << QByteArray();
    QTest::newRow("garbage") << QByteArray(5000, 'z');
    QTest::newRow("cut short") << fond::Copie::Code(vert, cle).chopped(100);
    QTest::newRow("another drawing") << fond::Copie::Code(vert, cle + 1);
    QTest::newRow("another size") << fond::Copie::Code(vert.copy(0, 0, 436, 263), cle);
  }
  void une_copie_fausse_est_remplacee() {
    QFETCH(QByteArray, octets);
    const QImage attendu = DessinSansCopie();
    Memoire memoire;
    memoire.octets = octets;
    TFondSvg fond(DessinEssai, Couleur);
    fond.setCopie(memoire.Garde());
    fond.resize(TailleEssai);
    QCOMPARE(Rendu(fond), attendu);
    QTRY_COMPARE(memoire.ecritures, 1);
    const quint64 cle = fond::Copie::Cle(Lu(DessinEssai));
    QVERIFY(!fond::Copie::Lit(memoire.octets, cle, TailleEssai).estVide());
  }

  // A picture that cannot be kept costs nothing but the keeping: the
  // drawing shows the same, now and at the next repaint.
  void une_copie_impossible_ne_change_rien() {
    const QImage attendu = DessinSansCopie();
    int ecritures = 0;
    TFondSvg fond(DessinEssai, Couleur);
    fond.setCopie({[](qint64) { return QByteArray(); }, [&](const QByteArray&) { ++ecritures; }});
    fond.resize(TailleEssai);
    QCOMPARE(Rendu(fond), attendu);
    QTRY_COMPARE(ecritures, 1);
    QCOMPARE(Rendu(fond), attendu);
  }

  // A missing drawing leaves the plain ground.
  void sans_dessin_le_fond_uni() {
    TFondSvg fond(QStringLiteral(":/images/menu/absent.svg"), QColor(255, 194, 166));
    fond.resize(50, 40);
    QImage image(50, 40, QImage::Format_ARGB32_Premultiplied);
    fond.render(&image);
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 194, 166));
    QCOMPARE(image.pixelColor(49, 39), QColor(255, 194, 166));
  }
};

QTEST_MAIN(TestFond)
#include "test_fond.moc"
