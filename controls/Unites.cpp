// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Unites.h"

#include "controls/Acces.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace zorb {

namespace unites {

HauteursPolice HauteursPourHauteur(int h) {
  HauteursPolice hauteurs;
  hauteurs.symbole = h > 10 ? h - 6 : h - 2;
  hauteurs.exposant = (h - 10) / 2 + 2;
  return hauteurs;
}

QFont PoliceDeHauteur(const QFont& base, int hauteurCellule) {
  QFont police = base;
  police.setPixelSize(1);
  // Cell heights grow with the pixel size, but not one for one: search the
  // largest pixel size that fits.
  int bas = 1;
  int haut = std::max(2, hauteurCellule * 2);
  while (bas < haut) {
    const int milieu = (bas + haut + 1) / 2;
    police.setPixelSize(milieu);
    if (QFontMetrics(police).height() <= hauteurCellule)
      bas = milieu;
    else
      haut = milieu - 1;
  }
  police.setPixelSize(bas);
  return police;
}

}  // namespace unites

namespace {
constexpr int kMarge = 1;        // text drawn at (1, 1)
constexpr int kLargeurVide = 5;  // width beyond the texts
}  // namespace

TUnite::TUnite(QWidget* parent) : QWidget(parent) {
  InstalleAcces();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  if (!parent) {
    QFont police = font();
    police.setFamily(QStringLiteral("Liberation Sans"));
    setFont(police);
  }
  resize(20, 24);
  MajAccessible();
}

void TUnite::setUnite(const QString& unite) {
  if (unite == m_unite) return;
  m_unite = unite;
  MajAccessible();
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
  return {LargeurTexte(), height()};
}

QColor TUnite::FondTexte() const {
  if (m_changeCouleur) return m_couleur;
  const QWidget* parent = parentWidget();
  if (!parent) return palette().color(QPalette::Window);
  return parent->palette().color(parent->backgroundRole());
}

void TUnite::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const QColor fond = FondTexte();
  const auto hauteurs = unites::HauteursPourHauteur(height());

  const QFont symbole = unites::PoliceDeHauteur(font(), hauteurs.symbole);
  const QFontMetrics mesureSymbole(symbole);
  const int wU = mesureSymbole.horizontalAdvance(m_unite);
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
    peintre.fillRect(QRect(wU + kMarge, kMarge, wE, mesureExposant.height()), fond);
    peintre.setFont(exposant);
    peintre.setPen(m_couleurPolice);
    peintre.drawText(wU + kMarge, kMarge + mesureExposant.ascent(), m_exposant);
  }
}

void TUnite::AjusteLargeur() {
  const int largeur = LargeurTexte();
  if (largeur != width()) resize(largeur, height());
}

void TUnite::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AjusteLargeur();
}

void TUnite::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    AjusteLargeur();
    update();
  }
}

void TUnite::MajAccessible() {
  QString nom = m_unite;
  if (!m_exposant.isEmpty()) nom += QStringLiteral(" exposant ") + m_exposant;
  setAccessibleName(nom);
}

}  // namespace zorb
