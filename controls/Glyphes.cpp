/*
 * Turns each two-image SVG into a two-state icon, drawn on its first request and kept in a static
 * table for the run, null icons included.
 */
#include "controls/Glyphes.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zorb {

namespace {

constexpr int Cote = 16;

QPixmap Moitie(QSvgRenderer& dessin, int gauche) {
  QPixmap image(Cote, Cote);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  // The whole drawing is laid over 32 x 16 pixels shifted left by gauche, so with gauche 16 only
  // its right half lands on the image.
  dessin.render(&peintre, QRectF(-gauche, 0, 2 * Cote, Cote));
  return image;
}

QIcon Dessine(const QString& chemin) {
  if (!QFile::exists(chemin)) return {};
  QSvgRenderer dessin(chemin);
  if (!dessin.isValid()) return {};
  QIcon icone;
  icone.addPixmap(Moitie(dessin, 0), QIcon::Normal);
  icone.addPixmap(Moitie(dessin, Cote), QIcon::Disabled);
  return icone;
}

}  // namespace

QIcon GlypheBouton(const QString& nom) {
  static QHash<QString, QIcon> dessines;
  auto trouve = dessines.constFind(nom);
  if (trouve == dessines.constEnd())
    trouve = dessines.insert(nom, Dessine(QStringLiteral(":/images/boutons/%1.svg").arg(nom)));
  return *trouve;
}

}  // namespace zorb
