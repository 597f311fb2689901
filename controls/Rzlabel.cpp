// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Rzlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace zorb {

namespace {
// Only the first 255 characters are measured and painted; the label's text keeps its full length.
constexpr int kLongueurMax = 255;
}  // namespace

TRzLabel::TRzLabel(QWidget* parent) : TRzLabel(QString(), parent) {}

TRzLabel::TRzLabel(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
  setWordWrap(true);
}

// Not virtual: a call through a QLabel pointer reaches QLabel::setText and skips this resize.
void TRzLabel::setText(const QString& texte) {
  QLabel::setText(texte);
  if (m_autoSize) resize(sizeHint());
}

void TRzLabel::setTextStyle(TTextStyle style) {
  if (style == m_textStyle) return;
  m_textStyle = style;
  update();
}

void TRzLabel::setTransparent(bool transparent) {
  if (transparent == m_transparent) return;
  m_transparent = transparent;
  update();
}

void TRzLabel::setShowAccelChar(bool show) {
  if (show == m_showAccelChar) return;
  m_showAccelChar = show;
  if (m_autoSize) resize(sizeHint());
  update();
}

void TRzLabel::setAutoSize(bool autoSize) {
  m_autoSize = autoSize;
  if (m_autoSize) resize(sizeHint());
}

QString TRzLabel::TexteAffiche() const {
  return text().left(kLongueurMax);
}

int TRzLabel::Drapeaux() const {
  int drapeaux = Qt::TextExpandTabs | Qt::TextWordWrap;
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  // Without a horizontal alignment the text goes left; the vertical alignment is never used, the
  // text always starts at the top.
  drapeaux |= horizontal ? static_cast<int>(horizontal) : static_cast<int>(Qt::AlignLeft);
  drapeaux |= Qt::AlignTop;
  drapeaux |= m_showAccelChar ? Qt::TextShowMnemonic : 0;
  return drapeaux;
}

QSize TRzLabel::sizeHint() const {
  QString texte = TexteAffiche();
  // An empty caption (or a lone accelerator mark) still takes a line.
  if (texte.isEmpty() || (m_showAccelChar && texte == QStringLiteral("&")))
    texte = QStringLiteral(" ");
  const QFontMetrics mesure(font());
  // With AutoSize, a line wraps only past 10000 pixels, so the width follows the text; otherwise
  // the current width wraps it and only the height grows.
  const int largeurMax = m_autoSize ? 10000 : std::max(1, width());
  const QRect cadre = mesure.boundingRect(QRect(0, 0, largeurMax, 10000), Drapeaux(), texte);
  // Plus 2 for the pixel that paintEvent leaves on each side: text measured at 80 x 16 asks for 82
  // x 18.
  return {cadre.width() + 2, cadre.height() + 2};
}

void TRzLabel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (!m_transparent) peintre.fillRect(rect(), palette().color(QPalette::Window));

  const QString texte = TexteAffiche();
  const int drapeaux = Drapeaux();
  // One pixel of room on each side for the offset copies.
  const QRect zone = rect().adjusted(1, 1, -1, -1);
  peintre.setFont(font());

  const QColor ombre = palette().color(QPalette::Active, QPalette::Dark);
  const QColor lumiere = palette().color(QPalette::Active, QPalette::Light);
  if (m_textStyle != TTextStyle::tsNone) {
    // Raised puts the shadow copy one pixel down-right and the light copy one pixel up-left, under
    // the text; recessed swaps the two colours.
    const bool releve = m_textStyle == TTextStyle::tsRaised;
    peintre.setPen(releve ? ombre : lumiere);
    peintre.drawText(zone.translated(1, 1), drapeaux, texte);
    peintre.setPen(releve ? lumiere : ombre);
    peintre.drawText(zone.translated(-1, -1), drapeaux, texte);
  }
  // Only this main copy greys out when disabled; the offset copies keep the Active colours.
  peintre.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText)
                             : palette().color(QPalette::Disabled, QPalette::WindowText));
  peintre.drawText(zone, drapeaux, texte);
}

void TRzLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // This catches setFont; a new text resizes through setText instead.
  if (event->type() == QEvent::FontChange && m_autoSize) resize(sizeHint());
}

}  // namespace zorb
