// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the windows load: present in the program's resources, valid,
// of the size the windows lay out, and drawn as the controls expect (plain
// black silhouettes for the glyph tiles, a grey disabled half for button
// glyphs). Set ZORB_GALLERY=<file.png> to get a contact sheet of them all.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

struct Picture {
  QString path;
  QSize size;
};

QString Numbered(const QString& pattern, int n) {
  return pattern.arg(n, 2, 10, QLatin1Char('0'));
}

std::vector<Picture> Glyphs() {
  std::vector<Picture> list;
  for (const char* stem : {"almanac-y", "almanac-R", "sports3-f", "sports3-g", "sports3-h",
                           "bougie", "visage", "citrouille", "cloche", "nuage", "sorciere"}) {
    list.push_back({QStringLiteral(":/images/glyphs/%1.svg").arg(QLatin1String(stem)), {64, 64}});
  }
  return list;
}

std::vector<Picture> Buttons() {
  std::vector<Picture> list;
  for (const char* stem :
       {"tableau-m", "tableau-p", "scores", "aide", "imprimer", "fermer", "ok"}) {
    list.push_back({QStringLiteral(":/images/boutons/%1.svg").arg(QLatin1String(stem)), {32, 16}});
  }
  return list;
}

std::vector<Picture> Series(const QString& pattern, int count, QSize size) {
  std::vector<Picture> list;
  for (int n = 1; n <= count; ++n) list.push_back({Numbered(pattern, n), size});
  return list;
}

std::vector<Picture> Dinosaurs() {
  return Series(":/images/masse/dino%1.svg", 10, {90, 115});
}
std::vector<Picture> Objects() {
  return Series(":/images/poids/objet%1.svg", 10, {115, 115});
}
std::vector<Picture> Space() {
  return Series(":/images/relation/espace%1.svg", 8, {85, 90});
}

std::vector<Picture> All() {
  std::vector<Picture> all;
  for (const auto& group : {Glyphs(), Buttons(), Dinosaurs(), Objects(), Space()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  all.push_back({":/images/menu/fond.svg", {501, 300}});
  all.push_back({":/images/zorb.svg", {64, 64}});
  return all;
}

// Renders at the picture's own size on a transparent ground.
QImage Render(const QString& path, int scale = 1) {
  QSvgRenderer renderer(path);
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

[[nodiscard]] double CoveredFraction(const QImage& image) {
  int covered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0;
  return double(covered) / (image.width() * image.height());
}

// Largest spread between colour channels among clearly visible pixels of a
// region: 0 for pure greys, large for vivid colours.
[[nodiscard]] int Saturation(const QImage& image, const QRect& region) {
  int most = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) < 200) continue;
      const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
      const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
      most = std::max(most, hi - lo);
    }
  }
  return most;
}

}  // namespace

class PicturesTest final : public QObject {
  Q_OBJECT

private slots:
  void EveryPictureLoadsAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const auto& picture : All())
      QTest::newRow(qPrintable(picture.path)) << picture.path << picture.size;
  }

  void EveryPictureLoadsAtItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF().size(), QSizeF(size));
    // Something is drawn, not a blank or stray speck.
    QVERIFY(CoveredFraction(Render(path)) > 0.1);
  }

  // The glyph tile tints the silhouette with its text colour, so anything but
  // black would come out in the wrong colour.
  void GlyphsArePlainBlackSilhouettes() {
    for (const auto& glyph : Glyphs()) {
      const QImage image = Render(glyph.path, 2);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          if (qRed(p) || qGreen(p) || qBlue(p))
            QFAIL(qPrintable(QStringLiteral("%1: colour at %2,%3").arg(glyph.path).arg(x).arg(y)));
        }
      }
      QVERIFY2(CoveredFraction(image) < 0.8, qPrintable(glyph.path));
    }
  }

  void ButtonGlyphsHaveAColouredAndAGreyedHalf() {
    for (const auto& button : Buttons()) {
      const QImage image = Render(button.path);
      QVERIFY2(Saturation(image, {0, 0, 16, 16}) > 60, qPrintable(button.path));
      QVERIFY2(Saturation(image, {16, 0, 16, 16}) < 24, qPrintable(button.path));
      QVERIFY2(CoveredFraction(image.copy(16, 0, 16, 16)) > 0.2, qPrintable(button.path));
    }
  }

  // Windows take the program icon and button glyphs through QIcon, which needs
  // the SVG icon engine at run time.
  void IconsLoadThroughQIcon() {
    auto icons = Buttons();
    icons.push_back({":/images/zorb.svg", {64, 64}});
    for (const auto& icon : icons) {
      const QImage image = QIcon(icon.path).pixmap(icon.size).toImage();
      QVERIFY2(!image.isNull() && CoveredFraction(image) > 0.1, qPrintable(icon.path));
    }
  }

  // A question picture drawn at random should not repeat another by mistake.
  void QuestionPicturesAreAllDifferent() {
    for (const auto& series : {Dinosaurs(), Objects(), Space()}) {
      std::vector<QImage> images;
      for (const auto& picture : series) images.push_back(Render(picture.path));
      for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
          QVERIFY2(images[i] != images[j], qPrintable(series[i].path + " = " + series[j].path));
    }
  }

  void ContactSheetOnRequest() {
    const QString target = qEnvironmentVariable("ZORB_GALLERY");
    if (target.isEmpty()) QSKIP("ZORB_GALLERY not set");
    const auto all = All();
    constexpr int kScale = 2, kCell = 240, kLabel = 16, kColumns = 6;
    const int rows = int(all.size() + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCell, rows * (kCell + kLabel), QImage::Format_ARGB32);
    sheet.fill(QColor(210, 210, 210));
    QPainter painter(&sheet);
    for (size_t i = 0; i < all.size(); ++i) {
      QImage image = Render(all[i].path, kScale);
      image = image.scaled(kCell - 8, kCell - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      const int x = int(i % kColumns) * kCell, y = int(i / kColumns) * (kCell + kLabel);
      painter.drawImage(x + 4, y + 4, image);
      painter.drawText(QRect(x, y + kCell, kCell, kLabel), Qt::AlignCenter,
                       all[i].path.section('/', -1));
    }
    painter.end();
    QVERIFY(sheet.save(target));
  }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
