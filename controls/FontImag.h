// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFontImage: a picture tile showing one glyph (usually a pictogram) on a
// coloured ground inside an optional frame. The tile renders its picture
// whenever one of its properties changes, even while hidden, so a window can
// copy Picture() elsewhere. Pictogram fonts are replaced by silhouettes
// ":/images/glyphs/<stem>.svg" tinted with the text colour: the stem is
// Pictogramme when set, else "almanac-<Titre>" / "sports3-<Titre>" for the
// fonts "Almanac MT" / "Sports Three MT"; any other font draws Titre itself.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zorb {

enum class TCadreType { caNone, caStandard, ca3DRaised, ca3DLowered };

namespace tuile {

// Resource path of the silhouette that replaces the glyph, or empty when the
// title is drawn as text.
[[nodiscard]] QString CheminPictogramme(const QString& pictogramme, const QString& famille,
                                        const QString& titre);

// Draws the frame on the outermost pixels of `image`.
void DessineCadre(QImage& image, TCadreType cadre);

struct Parametres {
  QString titre;
  QString pictogramme;
  QFont police;
  QColor couleurPolice{0, 0, 0};
  QColor couleurFond{255, 255, 255};
  TCadreType cadre = TCadreType::caNone;
  int decalHor = 2;
  int decalVert = 2;
};

// The tile's picture; null when there is nothing to draw (empty title and
// no pictogram).
[[nodiscard]] QImage RendTuile(const Parametres& p);

}  // namespace tuile

class TFontImage final : public QWidget {
  Q_OBJECT

public:
  explicit TFontImage(QWidget* parent = nullptr);

  [[nodiscard]] QString Titre() const { return m_p.titre; }
  void setTitre(const QString& titre);

  // Stem of a silhouette under :/images/glyphs/ that replaces the glyph.
  [[nodiscard]] QString Pictogramme() const { return m_p.pictogramme; }
  void setPictogramme(const QString& pictogramme);

  // The font is the widget's font() (default "Liberation Sans" 20 pt);
  // setFont() renders the tile again. Text / silhouette colour:
  [[nodiscard]] QColor CouleurPolice() const { return m_p.couleurPolice; }
  void setCouleurPolice(const QColor& couleur);

  [[nodiscard]] QColor CouleurFond() const { return m_p.couleurFond; }
  void setCouleurFond(const QColor& couleur);

  [[nodiscard]] TCadreType Cadre() const { return m_p.cadre; }
  void setCadre(TCadreType cadre);

  [[nodiscard]] int DecalHor() const { return m_p.decalHor; }
  void setDecalHor(int decal);
  [[nodiscard]] int DecalVert() const { return m_p.decalVert; }
  void setDecalVert(int decal);

  // What the picture shows, for assistive technologies (e.g. "bougie").
  [[nodiscard]] QString Description() const { return m_description; }
  void setDescription(const QString& description);

  // The rendered picture (null before the first rendering).
  [[nodiscard]] QPixmap Picture() const { return QPixmap::fromImage(m_image); }
  [[nodiscard]] QImage Image() const { return m_image; }

  [[nodiscard]] QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Rend();
  void MajAccessible();

  // Sets one rendering property; renders again when it really changes.
  template <typename T>
  void Change(T& propriete, const T& valeur);

  tuile::Parametres m_p;  // its font is taken from the widget at each rendering
  QString m_description;
  QImage m_image;
  bool m_construit = false;
};

}  // namespace zorb
