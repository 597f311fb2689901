// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing stretched over a window's ground: the layers it reads, and a
// repaint of part of it that leaves the pixels a whole drawing has.

#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QTemporaryDir>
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

QString Ecrit(const QTemporaryDir& dossier, const char* nom, const QByteArray& texte) {
  const QString chemin = dossier.filePath(QString::fromLatin1(nom));
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte) != texte.size()) return {};
  return chemin;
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
    QTemporaryDir dossier;
    QCOMPARE(fond::IdsCalques(Ecrit(dossier, "d.svg", texte)), ids);
  }

  void le_fond_du_menu_a_des_calques() {
    QVERIFY(fond::IdsCalques(QStringLiteral(":/images/menu/fond.svg")).size() > 3);
    QVERIFY(fond::IdsCalques(QStringLiteral(":/images/menu/absent.svg")).isEmpty());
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
    QVERIFY(!fond::IdsCalques(dessin).isEmpty());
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
