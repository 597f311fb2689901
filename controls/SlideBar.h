// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSlideBar: a small focusable slider (bevelled groove, one tick per whole
// value, a thumb picture) moved with the mouse or the keyboard. Every
// assignment of Position raises OnChange, even when the value stays the same.
// Geometry and hit-testing are plain functions below, so they can be checked
// without painting.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace zorb {

enum class TOrientation { orVertical, orHorizontal };
enum class TBarStyle { bsLowered, bsRaised };
enum class TThumbStyle {
  tsBar1,
  tsBar2,
  tsBar3,
  tsBar4,
  tsCircle1,
  tsSquare1,
  tsDiamond1,
  tsDiamond2,
  tsDiamond3,
  tsDiamond4
};

namespace glissiere {

// The thumb picture: opaque pixels are the thumb, transparent ones let the
// ground show (the mask is the alpha channel).
[[nodiscard]] QImage ImageCurseur(TThumbStyle style);
// Name of the picture of a style ("Bar2", "Circle1", ...).
[[nodiscard]] const char* NomCurseur(TThumbStyle style);

// Everything the geometry depends on.
struct Mesures {
  int W = 100, H = 15;  // control
  int TW = 8, TH = 8;   // thumb picture
  int Min = 1, Max = 10;
  int Thickness = 1;
  TOrientation orientation = TOrientation::orHorizontal;

  [[nodiscard]] int hw() const { return TW / 2; }
  [[nodiscard]] int hh() const { return TH / 2; }
  [[nodiscard]] bool vertical() const { return orientation == TOrientation::orVertical; }
};

// Groove corners (x1, y1) - (x2, y2), both edges included.
struct Rainure {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
[[nodiscard]] Rainure CalculeRainure(const Mesures& m);

// The x (horizontal) or y (vertical) of each tick, from Min to Max.
[[nodiscard]] std::vector<int> Graduations(const Mesures& m);

// Thumb rectangle for a position, or for the drag coordinate while dragging.
[[nodiscard]] QRect RectCurseur(const Mesures& m, int position, bool glisse, int coordGlisse);

// Whole value under a mouse point, clamped to Min..Max.
[[nodiscard]] int ValeurAuPoint(const Mesures& m, QPoint point);

// Value assigned on release of the left button: the point's value after a
// drag, otherwise one step towards the point from the thumb's centre.
[[nodiscard]] int ValeurAuRelachement(const Mesures& m, int position, QRect curseur, bool glisse,
                                      QPoint point);

// Value that a key assigns, or nothing for keys that do nothing there.
[[nodiscard]] std::optional<int> ValeurClavier(const Mesures& m, int position, int key);

}  // namespace glissiere

class TSlideBar final : public QWidget {
  Q_OBJECT

public:
  explicit TSlideBar(QWidget* parent = nullptr);
  ~TSlideBar() override;

  // Captions of the positions, kept for the owner; never drawn.
  [[nodiscard]] QStringList Labels() const { return m_labels; }
  void setLabels(const QStringList& labels);
  // Labels()[Position() - Min()], or empty when there is none.
  [[nodiscard]] QString LegendePosition() const;

  [[nodiscard]] int Min() const { return m_min; }
  void setMin(int min);
  [[nodiscard]] int Max() const { return m_max; }
  void setMax(int max);

  // Out-of-range values are ignored; OnChange is raised in every case.
  [[nodiscard]] int Position() const { return m_position; }
  void setPosition(int position);

  // Follows the shape: vertical when higher than wide (set again on resize).
  [[nodiscard]] TOrientation Orientation() const { return m_orientation; }
  void setOrientation(TOrientation orientation);

  [[nodiscard]] TBarStyle Style() const { return m_style; }
  void setStyle(TBarStyle style);

  // 1 to 5; other values are ignored.
  [[nodiscard]] int Thickness() const { return m_thickness; }
  void setThickness(int thickness);

  [[nodiscard]] TThumbStyle ThumbStyle() const { return m_thumbStyle; }
  void setThumbStyle(TThumbStyle style);

  [[nodiscard]] bool Ticks() const { return m_ticks; }
  void setTicks(bool ticks);

  // Fill of the groove while the control has the keyboard focus.
  [[nodiscard]] QColor FocusColor() const { return m_focusColor; }
  void setFocusColor(const QColor& color);

  [[nodiscard]] bool HandCursor() const { return m_handCursor; }
  void setHandCursor(bool hand);

  [[nodiscard]] glissiere::Mesures MesuresActuelles() const;
  [[nodiscard]] QRect RectCurseurActuel() const { return m_curseur; }

  [[nodiscard]] QSize sizeHint() const override { return {100, 15}; }

signals:
  void OnChange();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Redessine();
  void PlaceCurseur();
  [[nodiscard]] int Coord(QPoint point) const;

  QStringList m_labels;
  int m_min = 1;
  int m_max = 10;
  int m_position = 1;
  TOrientation m_orientation = TOrientation::orHorizontal;
  TBarStyle m_style = TBarStyle::bsLowered;
  int m_thickness = 1;
  TThumbStyle m_thumbStyle = TThumbStyle::tsBar1;
  bool m_ticks = true;
  QColor m_focusColor{0, 0, 0};
  bool m_handCursor = true;
  QImage m_image;
  QRect m_curseur;
  bool m_glisse = false;
  int m_coordGlisse = 0;
};

}  // namespace zorb
