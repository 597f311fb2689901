// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FontImag.h"

#include "controls/Acces.h"

#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <optional>

namespace zorb {

namespace tuile {

QString CheminPictogramme(const QString& pictogramme, const QString& famille,
                          const QString& titre) {
  QString radical;
  if (!pictogramme.isEmpty())
    radical = pictogramme;
  else if (!titre.isEmpty() && famille == QStringLiteral("Almanac MT"))
    radical = QStringLiteral("almanac-") + titre;
  else if (!titre.isEmpty() && famille == QStringLiteral("Sports Three MT"))
    radical = QStringLiteral("sports3-") + titre;
  if (radical.isEmpty()) return {};
  return QStringLiteral(":/images/glyphs/") + radical + QStringLiteral(".svg");
}

void DessineCadre(QImage& image, TCadreType cadre) {
  if (cadre == TCadreType::caNone || image.isNull()) return;
  const int W = image.width();
  const int H = image.height();
  const QColor noir(0, 0, 0);
  const QColor blanc(255, 255, 255);
  QPainter peintre(&image);
  const auto contour = [&](const QColor& couleur) {
    peintre.fillRect(0, 0, W, 1, couleur);
    peintre.fillRect(0, H - 1, W, 1, couleur);
    peintre.fillRect(0, 0, 1, H, couleur);
    peintre.fillRect(W - 1, 0, 1, H, couleur);
  };
  const auto hautGauche = [&](const QColor& couleur) {
    peintre.fillRect(0, 0, W, 1, couleur);
    peintre.fillRect(0, 0, 1, H, couleur);
  };
  switch (cadre) {
    case TCadreType::caNone:
      break;
    case TCadreType::caStandard:
      contour(noir);
      break;
    case TCadreType::ca3DRaised:
      contour(noir);
      hautGauche(blanc);
      break;
    case TCadreType::ca3DLowered:
      contour(blanc);
      hautGauche(noir);
      break;
  }
}

namespace {

// Side of the square box of a pictogram: the font's size in pixels.
int CotePictogramme(const QFont& police) {
  if (police.pixelSize() > 0) return police.pixelSize();
  return std::max(1, QFontInfo(police).pixelSize());
}

// The character cell of the glyph that a silhouette stands for, as the
// pictogram font lays it out (advance width, line height) at `cote` pixels:
// the tiles keep the sizes that the font gives them. A silhouette of no such
// font takes a square cell.
QSize CelluleGlyphe(const QString& chemin, int cote) {
  struct Cellule {
    const char* radical;
    int largeur, hauteur, taille;  // the cell at the font size `taille`
  };
  static constexpr Cellule cellules[] = {
      {"almanac-y", 48, 46, 48}, {"almanac-R", 36, 46, 48}, {"sports3-f", 66, 64, 64},
      {"sports3-g", 79, 64, 64}, {"sports3-h", 73, 64, 64},
  };
  for (const Cellule& c : cellules) {
    if (!chemin.endsWith(QStringLiteral("/%1.svg").arg(QLatin1String(c.radical)))) continue;
    return {std::max(1, (c.largeur * cote + c.taille / 2) / c.taille),
            std::max(1, (c.hauteur * cote + c.taille / 2) / c.taille)};
  }
  return {cote, cote};
}

// The silhouette in the glyph's cell for a font of `cote` pixels, tinted,
// drawn as large as the cell allows and centred in it; null when the
// resource is missing.
QImage Silhouette(const QString& chemin, int cote, const QColor& couleur) {
  if (!QFile::exists(chemin)) return {};
  QSvgRenderer rendu(chemin);
  if (!rendu.isValid()) return {};
  const QSize cellule = CelluleGlyphe(chemin, cote);
  QImage image(cellule, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    const int cotePicture = std::min(cellule.width(), cellule.height());
    rendu.render(&peintre,
                 QRectF((cellule.width() - cotePicture) / 2.0,
                        (cellule.height() - cotePicture) / 2.0, cotePicture, cotePicture));
    peintre.setCompositionMode(QPainter::CompositionMode_SourceIn);
    peintre.fillRect(image.rect(), couleur);
  }
  return image;
}

}  // namespace

QImage RendTuile(const Parametres& p) {
  const QString chemin = CheminPictogramme(p.pictogramme, p.police.family(), p.titre);
  QImage silhouette;
  if (!chemin.isEmpty())
    silhouette = Silhouette(chemin, CotePictogramme(p.police), p.couleurPolice);
  if (silhouette.isNull() && p.titre.isEmpty()) return {};

  // A pictogram font is often not installed: it is never looked up when its
  // silhouette stands in for it.
  std::optional<QFontMetrics> mesure;
  if (silhouette.isNull()) mesure.emplace(p.police);
  const int w = mesure ? mesure->horizontalAdvance(p.titre) : silhouette.width();
  const int h = mesure ? mesure->height() : silhouette.height();
  const int W = std::max(1, w + 2 * p.decalHor);
  const int H = std::max(1, h + 2 * p.decalVert);

  QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
  image.fill(p.couleurFond);
  DessineCadre(image, p.cadre);
  QPainter peintre(&image);
  if (!silhouette.isNull()) {
    peintre.drawImage(p.decalHor, p.decalVert, silhouette);
  } else {
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.setFont(p.police);
    peintre.setPen(p.couleurPolice);
    peintre.drawText(p.decalHor, p.decalVert + mesure->ascent(), p.titre);
  }
  return image;
}

}  // namespace tuile

TFontImage::TFontImage(QWidget* parent) : QWidget(parent) {
  InstalleAcces();
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPointSize(20);
  setFont(police);
  setFocusPolicy(Qt::NoFocus);
  m_construit = true;
  MajAccessible();
}

template <typename T>
void TFontImage::Change(T& propriete, const T& valeur) {
  if (propriete == valeur) return;
  propriete = valeur;
  Rend();
}

void TFontImage::setTitre(const QString& titre) {
  Change(m_p.titre, titre);
  MajAccessible();
}

void TFontImage::setPictogramme(const QString& pictogramme) {
  Change(m_p.pictogramme, pictogramme);
  MajAccessible();
}

void TFontImage::setCouleurPolice(const QColor& couleur) {
  Change(m_p.couleurPolice, couleur);
}
void TFontImage::setCouleurFond(const QColor& couleur) {
  Change(m_p.couleurFond, couleur);
}
void TFontImage::setCadre(TCadreType cadre) {
  Change(m_p.cadre, cadre);
}
void TFontImage::setDecalHor(int decal) {
  Change(m_p.decalHor, decal);
}
void TFontImage::setDecalVert(int decal) {
  Change(m_p.decalVert, decal);
}

void TFontImage::setDescription(const QString& description) {
  m_description = description;
  MajAccessible();
}

QSize TFontImage::sizeHint() const {
  return m_image.isNull() ? QSize(105, 105) : m_image.size();
}

void TFontImage::Rend() {
  if (!m_construit) return;
  m_p.police = font();
  QImage image = tuile::RendTuile(m_p);
  // Nothing to draw: the tile keeps its previous picture.
  if (image.isNull()) return;
  m_image = std::move(image);
  resize(m_image.size());
  update();
}

void TFontImage::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  QPainter peintre(this);
  peintre.drawImage(0, 0, m_image);
}

void TFontImage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) Rend();
}

void TFontImage::MajAccessible() {
  if (!m_description.isEmpty())
    setAccessibleName(m_description);
  else if (!m_p.pictogramme.isEmpty())
    setAccessibleName(m_p.pictogramme);
  else
    setAccessibleName(m_p.titre);
}

}  // namespace zorb
