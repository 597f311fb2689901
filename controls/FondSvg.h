// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFondSvg: an SVG drawing stretched over the whole control. The drawing
// covers its whole view box with opaque paint (nothing is painted beneath
// it); the colour shows only when the drawing cannot be read. A repaint of
// a small part of it (a button above it that changes, a caret)
// draws only the layers that meet that part: the layers are the drawing's
// top-level elements, each with an id. A drawing with a top-level element
// without id is drawn whole each time, which is always right, only slower.
//
// Drawing the picture whole costs more than anything else in a window's
// first frame. Given a file to keep it in, the control keeps there the
// picture of its first frame, run-length coded, and the next run at that
// size copies it instead of drawing it (so do repaints of any part while
// the size stays). The file is only ever a copy: one that is missing,
// damaged, of another size or of another drawing is drawn again and
// replaced, and one that cannot be written costs nothing more. The window
// that owns the control reads and writes the file, with the care it takes
// for every file of the program.

#include <functional>
#include <utility>

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

class QImage;
class QPainter;

namespace zorb {

namespace fond {

struct Calque {
  QString id;
  QRectF bornes;  // in the drawing's own coordinates, strokes included
};

// The ids of the top-level elements of the drawing's text, in drawing
// order; empty when one of them has no id or the text is not a drawing
// (then the drawing is only ever drawn whole).
[[nodiscard]] QList<QString> IdsCalques(const QByteArray& dessin);

// The picture of a drawing at one size, as it is kept in its file: each
// row of pixels is a list of runs of one colour. Only opaque pictures are
// kept (the drawing covers its whole view box).
class Copie {
public:
  // The file's bytes for the picture; `cle` names the drawing it shows.
  [[nodiscard]] static QByteArray Code(const QImage& image, quint64 cle);
  // The picture of the drawing `cle` at `taille` read from the bytes; an
  // empty copy when they hold anything else (other drawing, other size,
  // damaged or cut short).
  [[nodiscard]] static Copie Lit(QByteArray octets, quint64 cle, QSize taille);
  // What names the drawing of these bytes for this build of the toolkit
  // (another version may draw it otherwise).
  [[nodiscard]] static quint64 Cle(const QByteArray& dessin);

  [[nodiscard]] bool estVide() const { return m_lignes.isEmpty(); }
  [[nodiscard]] QSize taille() const { return m_taille; }
  // Paints the part of the picture that lies in `partie`, at its place.
  void Peint(QPainter& peintre, const QRegion& partie) const;

private:
  QByteArray m_octets;
  QList<qsizetype> m_lignes;  // where each row's runs begin in m_octets
  QSize m_taille;
};

}  // namespace fond

class TFondSvg : public QWidget {
public:
  TFondSvg(const QString& chemin, const QColor& couleur, QWidget* parent = nullptr);

  // Where the picture of the first frame is kept between runs: the
  // program's own file functions, given by the window that owns the control.
  struct Garde {
    // The kept bytes, when there are at most `maximum` of them; else none.
    std::function<QByteArray(qint64 maximum)> lit;
    // Replaces the kept bytes whole, or leaves them as they were.
    std::function<void(const QByteArray& octets)> ecrit;
  };
  // Set before the control is first shown; without it, nothing is kept.
  void setCopie(Garde garde) { m_garde = std::move(garde); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QSvgRenderer& Dessin();
  void ChargeCalques();
  void PeintDessin(QPainter& peintre, const QRegion& partie);
  void LitCopie();
  void EcritCopie(const QImage& image);

  QColor m_couleur;
  QByteArray m_texte;  // the drawing's file, read at construction
  QSvgRenderer m_dessin;
  bool m_dessinLu = false;
  bool m_calquesLus = false;
  QList<fond::Calque> m_calques;
  Garde m_garde;
  bool m_premiereImage = true;
  fond::Copie m_copie;
};

}  // namespace zorb
