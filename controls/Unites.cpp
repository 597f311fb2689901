// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Unites.h"

#include "controls/Acces.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>

namespace zorb {

namespace unites {

// Control height 24 gives symbol 18 and exponent 9; height 10 gives 8 and 2; height 6 gives an
// exponent of 0, and a negative one below that. Callers skip the exponent unless it is above 0.
HauteursPolice HauteursPourHauteur(int h) {
  HauteursPolice hauteurs;
  hauteurs.symbole = h > 10 ? h - 6 : h - 2;
  hauteurs.exposant = (h - 10) / 2 + 2;
  return hauteurs;
}

namespace {

// The font is taken by value, so setting the size leaves the caller's font alone.
int HauteurCellule(QFont police, int pixels) {
  police.setPixelSize(pixels);
  return QFontMetrics(police).height();
}

}  // namespace

QFont PoliceDeHauteur(const QFont& base, int hauteurCellule) {
  constexpr int Reference = 100;
  QFont police = base;
  police.setPixelSize(Reference);
  // The same few sizes are asked for at every painting: each answer is
  // worked out once per font and height.
  static QHash<QString, int> tailles;
  const QString cle = police.key() + QLatin1Char('/') + QString::number(hauteurCellule);
  auto trouvee = tailles.constFind(cle);
  if (trouvee == tailles.constEnd()) {
    // Cell heights grow about in proportion to the pixel size: start from
    // the proportion at a large size, then step to the largest size that
    // fits (no larger than the search bound of twice the height).
    const int plafond = std::max(2, hauteurCellule * 2);
    const int reference = std::max(1, QFontMetrics(police).height());
    // If the cell at 100 px were 115 high, a target of 18 starts at 18 × 100 / 115 = 15; the loops
    // then step down while too tall, and up while the next size still fits.
    int taille = std::clamp(hauteurCellule * Reference / reference, 1, plafond);
    while (taille > 1 && HauteurCellule(base, taille) > hauteurCellule) --taille;
    while (taille < plafond && HauteurCellule(base, taille + 1) <= hauteurCellule) ++taille;
    // insert returns the new entry, read just below.
    trouvee = tailles.insert(cle, taille);
  }
  // Only the size changes; family, style and weight come from base.
  police.setPixelSize(*trouvee);
  return police;
}

}  // namespace unites

namespace {
constexpr int kMarge = 1;        // text drawn at (1, 1)
constexpr int kLargeurVide = 5;  // width beyond the texts
}  // namespace

TUnite::TUnite(QWidget* parent) : QWidget(parent) {
  InstalleAcces();
  // Clicks pass through to whatever lies under the control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Only a control without a parent gets the family set here; with a parent the inherited font
  // stays.
  if (!parent) {
    QFont police = font();
    police.setFamily(QStringLiteral("Liberation Sans"));
    setFont(police);
  }
  resize(20, 24);
  MajAccessible();
}

void TUnite::setUnite(const QString& unite) {
  // Equal text returns early, avoiding a resize and a repaint.
  if (unite == m_unite) return;
  m_unite = unite;
  MajAccessible();
  // The width is adjusted before the repaint, so the paint sees the new size.
  AjusteLargeur();
  update();
}

void TUnite::setExposant(const QString& exposant) {
  if (exposant == m_exposant) return;
  m_exposant = exposant;
  MajAccessible();
  AjusteLargeur();
  update();
}

void TUnite::setCouleur(const QColor& couleur) {
  if (couleur == m_couleur) return;
  m_couleur = couleur;
  update();
}

void TUnite::setChange_Couleur(bool change) {
  if (change == m_changeCouleur) return;
  m_changeCouleur = change;
  update();
}

void TUnite::setCouleurPolice(const QColor& couleur) {
  if (couleur == m_couleurPolice) return;
  m_couleurPolice = couleur;
  update();
}

// Symbol advance, plus the exponent's advance only when it is drawn, plus kLargeurVide.
int TUnite::LargeurTexte() const {
  const auto hauteurs = unites::HauteursPourHauteur(height());
  const QFont symbole = unites::PoliceDeHauteur(font(), hauteurs.symbole);
  int largeur = QFontMetrics(symbole).horizontalAdvance(m_unite);
  if (!m_exposant.isEmpty() && hauteurs.exposant > 0) {
    const QFont exposant = unites::PoliceDeHauteur(font(), hauteurs.exposant);
    largeur += QFontMetrics(exposant).horizontalAdvance(m_exposant);
  }
  return largeur + kLargeurVide;
}

QSize TUnite::sizeHint() const {
  // The width depends on the height through the font sizes, so the current height is kept.
  return {LargeurTexte(), height()};
}

QColor TUnite::FondTexte() const {
  if (m_changeCouleur) return m_couleur;
  const QWidget* parent = parentWidget();
  if (!parent) return palette().color(QPalette::Window);
  // Without Change_Couleur, the text cells take the parent's background colour.
  return parent->palette().color(parent->backgroundRole());
}

void TUnite::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const QColor fond = FondTexte();
  const auto hauteurs = unites::HauteursPourHauteur(height());

  const QFont symbole = unites::PoliceDeHauteur(font(), hauteurs.symbole);
  const QFontMetrics mesureSymbole(symbole);
  const int wU = mesureSymbole.horizontalAdvance(m_unite);
  // An empty unit draws nothing and wU is 0, so the exponent starts at the margin.
  if (!m_unite.isEmpty()) {
    peintre.fillRect(QRect(kMarge, kMarge, wU, mesureSymbole.height()), fond);
    peintre.setFont(symbole);
    peintre.setPen(m_couleurPolice);
    peintre.drawText(kMarge, kMarge + mesureSymbole.ascent(), m_unite);
  }
  if (!m_exposant.isEmpty() && hauteurs.exposant > 0) {
    const QFont exposant = unites::PoliceDeHauteur(font(), hauteurs.exposant);
    const QFontMetrics mesureExposant(exposant);
    const int wE = mesureExposant.horizontalAdvance(m_exposant);
    // The exponent follows the symbol at the same top margin, in a smaller cell, so it sits
    // raised.
    peintre.fillRect(QRect(wU + kMarge, kMarge, wE, mesureExposant.height()), fond);
    peintre.setFont(exposant);
    peintre.setPen(m_couleurPolice);
    peintre.drawText(wU + kMarge, kMarge + mesureExposant.ascent(), m_exposant);
  }
}

void TUnite::AjusteLargeur() {
  const int largeur = LargeurTexte();
  // resize fires resizeEvent, which calls this again, finds the width equal and stops.
  if (largeur != width()) resize(largeur, height());
}

void TUnite::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AjusteLargeur();
}

void TUnite::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new font changes the text widths.
  if (event->type() == QEvent::FontChange) {
    AjusteLargeur();
    update();
  }
}

void TUnite::MajAccessible() {
  QString nom = m_unite;
  // An exponent adds " exposant " and its text: "m exposant 2".
  if (!m_exposant.isEmpty()) nom += QStringLiteral(" exposant ") + m_exposant;
  setAccessibleName(nom);
}

}  // namespace zorb
