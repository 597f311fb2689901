// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Lien.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Acces.h"

namespace zorb {

TLien::TLien(const QString& texte, QWidget* parent) : QWidget(parent), m_texte(texte) {
  InstalleAcces();
  // Tracking sends mouseMoveEvent while no button is pressed, which is when the pointer over the
  // text must turn it bold.
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void TLien::setAlignement(Qt::Alignment alignement) {
  if (alignement == m_alignement) return;
  m_alignement = alignement;
  update();
}

void TLien::setGras(bool gras) {
  QFont police = font();
  // An unchanged weight returns at once, so each further mouse move does not set the font again.
  if (police.bold() == gras) return;
  police.setBold(gras);
  setFont(police);
}

void TLien::Active() {
  emit Activation();
}

QSize TLien::sizeHint() const {
  const QFontMetrics mesure = fontMetrics();
  // Example: text 60 pixels wide on a 15-pixel line asks for 64 x 17, leaving room around the
  // text.
  return {mesure.horizontalAdvance(m_texte) + 4, mesure.height() + 2};
}

void TLien::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setPen(palette().color(QPalette::WindowText));
  peintre.drawText(rect(), static_cast<int>(m_alignement), m_texte);
}

void TLien::mouseMoveEvent(QMouseEvent* event) {
  setGras(true);
  QWidget::mouseMoveEvent(event);
}

void TLien::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the control: a press dragged out and released elsewhere does not
  // activate and goes on to QWidget.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Active();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TLien::keyPressEvent(QKeyEvent* event) {
  // These three keys are consumed here; any other key goes on to QWidget.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    Active();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zorb
