// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Uabout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "controls/Rzlabel.h"

namespace zorb {

namespace {

// Navy text on a silver ground for the lines, and olive text for the panel itself.
const QColor Marine{0, 0, 128};
const QColor Olive{128, 128, 0};
const QColor Argent{192, 192, 192};

// Sized in pixels rather than points, so the text keeps its size against the fixed pixel places.
QFont Serif(int pixels) {
  QFont police(QStringLiteral("DejaVu Serif"));
  police.setPixelSize(pixels);
  return police;
}

// Only the text and ground roles change, on a copy of the palette that is then put back; the other
// roles stay as they were.
void Couleurs(QWidget* controle, const QColor& texte, const QColor& fond) {
  QPalette palette = controle->palette();
  palette.setColor(QPalette::WindowText, texte);
  palette.setColor(QPalette::Window, fond);
  controle->setPalette(palette);
}

// One centred label of the box at its fixed place; its text is also its accessible name.
TRzLabel* Ligne(QWidget* parent, const char* nom, const QRect& place, int pixels,
                const QString& texte, TTextStyle style) {
  auto* ligne = new TRzLabel(parent);
  ligne->setObjectName(QString::fromLatin1(nom));
  ligne->setAutoSize(false);
  ligne->setGeometry(place);
  ligne->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ligne->setFont(Serif(pixels));
  ligne->setTransparent(true);
  Couleurs(ligne, Marine, Argent);
  ligne->setTextStyle(style);
  ligne->setText(texte);
  ligne->setAccessibleName(texte);
  return ligne;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("A propos"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The size is fixed before the panel is built, because the panel takes rect() as its geometry.
  setFixedSize(apropos::TailleClient);

  m_Panel1 = new QFrame(this);
  m_Panel1->setObjectName(QStringLiteral("Panel1"));
  // rect() is already the fixed client area here, so the panel covers all of it.
  m_Panel1->setGeometry(rect());
  m_Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  m_Panel1->setLineWidth(2);
  m_Panel1->setMidLineWidth(3);
  m_Panel1->setAutoFillBackground(true);
  Couleurs(m_Panel1, Olive, Argent);
  m_Panel1->setFont(Serif(16));

  const auto& p = apropos::Places;
  m_RzLabel1 =
      Ligne(m_Panel1, "RzLabel1", p.RzLabel1, 16,
            QStringLiteral("Zorb - Masse et Poids, Editions ORBASTEL"), TTextStyle::tsRecessed);
  m_RzLabel5 =
      Ligne(m_Panel1, "RzLabel5", p.RzLabel5, 13,
            QStringLiteral("Pour toute suggestion, difficulté, contactez : "), TTextStyle::tsNone);
  // This line paints its own ground, white on blue, unlike the other transparent lines.
  m_RzLabel5->setTransparent(false);
  Couleurs(m_RzLabel5, Qt::white, Qt::blue);
  m_RzLabel4 = Ligne(m_Panel1, "RzLabel4", p.RzLabel4, 13, QString(), TTextStyle::tsRecessed);
  m_RzLabel3 = Ligne(m_Panel1, "RzLabel3", p.RzLabel3, 13,
                     QStringLiteral("contact@zorb-logiciels.fr"), TTextStyle::tsRecessed);
  m_RzLabel2 = Ligne(m_Panel1, "RzLabel2", p.RzLabel2, 13,
                     QStringLiteral("Site : www.zorb-logiciels.fr"), TTextStyle::tsRecessed);
  setAccessibleDescription(QStringLiteral(
      "Zorb - Masse et Poids, Editions ORBASTEL. Pour toute suggestion, difficulté, contactez : "
      "contact@zorb-logiciels.fr. Site : www.zorb-logiciels.fr"));
}

void TAboutForm::showEvent(QShowEvent* event) {
  // Centred on the screen at each showing.
  if (const QScreen* ecran = screen()) {
    // The screen's available centre minus the box's own centre gives the top-left corner. For
    // example, a 1920 x 1040 area at the origin (centre 959, 519) minus (173, 75) gives (786,
    // 444).
    move(ecran->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
}

}  // namespace zorb
