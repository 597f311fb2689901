// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FondSvg.h"

#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <QXmlStreamReader>

namespace zorb {

namespace fond {

QList<QString> IdsCalques(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&fichier);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return {};
  QList<QString> ids;
  while (xml.readNextStartElement()) {
    // Definitions draw nothing by themselves; titles and descriptions
    // neither.
    const auto nom = xml.name();
    if (nom != QLatin1String("defs") && nom != QLatin1String("title") &&
        nom != QLatin1String("desc") && nom != QLatin1String("metadata")) {
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      if (id.isEmpty()) return {};
      ids.append(id);
    }
    xml.skipCurrentElement();
  }
  if (xml.hasError()) return {};
  return ids;
}

}  // namespace fond

TFondSvg::TFondSvg(const QString& chemin, const QColor& couleur, QWidget* parent)
    : QWidget(parent), m_chemin(chemin), m_couleur(couleur) {
  if (QFile::exists(chemin)) m_dessin.load(chemin);
  m_dessin.setAspectRatioMode(Qt::IgnoreAspectRatio);
  // Every pixel is painted here: what lies beneath need not be.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Read at the first repaint of a small part only.
void TFondSvg::ChargeCalques() {
  m_calquesLus = true;
  for (const QString& id : fond::IdsCalques(m_chemin)) {
    const QRectF bornes = m_dessin.boundsOnElement(id);
    // A layer without area could not be placed by its bounds.
    if (bornes.width() <= 0 || bornes.height() <= 0) {
      m_calques.clear();
      return;
    }
    m_calques.append({id, bornes});
  }
}

namespace {

qint64 Aire(const QRegion& region) {
  qint64 aire = 0;
  for (const QRect& r : region) aire += qint64(r.width()) * r.height();
  return aire;
}

}  // namespace

void TFondSvg::paintEvent(QPaintEvent* event) {
  QPainter peintre(this);
  if (!m_dessin.isValid()) {
    peintre.fillRect(event->rect(), m_couleur);
    return;
  }
  const QRectF cible(rect());
  // Most of the control (its first frame, where only the controls above it
  // are left out): the drawing whole costs less than layer by layer.
  const QRegion partie = event->region();
  if (2 * Aire(partie) >= qint64(width()) * height()) {
    m_dessin.render(&peintre, cible);
    return;
  }
  if (!m_calquesLus) ChargeCalques();
  if (m_calques.isEmpty()) {
    m_dessin.render(&peintre, cible);
    return;
  }
  const QRectF vue = m_dessin.viewBoxF();
  const QTransform versControle =
      QTransform::fromTranslate(-vue.x(), -vue.y()) *
      QTransform::fromScale(cible.width() / vue.width(), cible.height() / vue.height());
  for (const fond::Calque& calque : std::as_const(m_calques)) {
    const QRectF place = versControle.mapRect(calque.bornes);
    // A pixel touched by a layer's antialiased edge lies within one pixel
    // of its bounds.
    const QRect touche = place.toAlignedRect().adjusted(-1, -1, 1, 1);
    if (partie.intersects(touche)) m_dessin.render(&peintre, calque.id, place);
  }
}

}  // namespace zorb
