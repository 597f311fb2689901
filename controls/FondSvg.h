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

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace zorb {

namespace fond {

struct Calque {
  QString id;
  QRectF bornes;  // in the drawing's own coordinates, strokes included
};

// The ids of the drawing's top-level elements, in drawing order; empty when
// one of them has no id or the file cannot be read (then the drawing is
// only ever drawn whole).
[[nodiscard]] QList<QString> IdsCalques(const QString& chemin);

}  // namespace fond

class TFondSvg : public QWidget {
public:
  TFondSvg(const QString& chemin, const QColor& couleur, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void ChargeCalques();

  QString m_chemin;
  QColor m_couleur;
  QSvgRenderer m_dessin;
  bool m_calquesLus = false;
  QList<fond::Calque> m_calques;
};

}  // namespace zorb
