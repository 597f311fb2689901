// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SlideBar.h"

#include "controls/Acces.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zorb {

namespace glissiere {

namespace {

// Thumb pictures, one letter a pixel: K black, W white, L light grey,
// D dark grey, T transparent (the mask lets the ground show there).
struct Dessin {
  // Key that DessinDe matches against the asked style.
  TThumbStyle style;
  const char* nom;
  // Up to 12 rows; a shorter picture leaves its last rows as empty views, and ImageCurseur stops
  // at the first empty one.
  std::array<std::string_view, 12> lignes;
};

// The rows set the thumb's size: Circle1 has 8 rows of 8 letters and gives an 8 x 8 thumb, Bar3
// gives 10 x 5.
constexpr std::array<Dessin, 10> kDessins{{
    {TThumbStyle::tsBar1,
     "Bar1",
     {"TKKKT", "KWWLK", "KWLDK", "KWLDK", "KWLDK", "KWLDK", "KWLDK", "KWLDK", "KLDDK", "TKKKT"}},
    {TThumbStyle::tsBar2,
     "Bar2",
     {"TKKKKT", "KWWWLK", "KWLLDK", "KWLLDK", "KWLLDK", "KWLLDK", "KWLLDK", "KWLLDK", "KWLLDK",
      "KWLLDK", "KLDDDK", "TKKKKT"}},
    {TThumbStyle::tsBar3,
     "Bar3",
     {"TKKKKKKKKT", "KWWWWWWWLK", "KWLLLLLLDK", "KLDDDDDDDK", "TKKKKKKKKT"}},
    {TThumbStyle::tsBar4,
     "Bar4",
     {"TKKKKKKKKKKT", "KWWWWWWWWWLK", "KWLLLLLLLLDK", "KWLLLLLLLLDK", "KLDDDDDDDDDK",
      "TKKKKKKKKKKT"}},
    {TThumbStyle::tsCircle1,
     "Circle1",
     {"TTKKKKTT", "TKWWWLKT", "KWWLLLLK", "KWLLLLDK", "KWLLLLDK", "KLLLLDDK", "TKLDDDKT",
      "TTKKKKTT"}},
    {TThumbStyle::tsSquare1,
     "Square1",
     {"KKKKKKKK", "KWWWWWLK", "KWLLLLDK", "KWLLLLDK", "KWLLLLDK", "KWLLLLDK", "KLDDDDDK",
      "KKKKKKKK"}},
    {TThumbStyle::tsDiamond1,
     "Diamond1",
     {"TTTKKTTT", "TTKWLKTT", "TKWLLLKT", "KWLLLLLK", "KLLLLLDK", "TKLLLDKT", "TTKLDKTT",
      "TTTKKTTT"}},
    {TThumbStyle::tsDiamond2,
     "Diamond2",
     {"TTTTTKKTTTTT", "TTTTKWLKTTTT", "TTTKWLLLKTTT", "TTKWLLLLLKTT", "TKWLLLLLLLKT",
      "KWLLLLLLLLLK", "KLLLLLLLLLDK", "TKLLLLLLLDKT", "TTKLLLLLDKTT", "TTTKLLLDKTTT",
      "TTTTKLDKTTTT", "TTTTTKKTTTTT"}},
    {TThumbStyle::tsDiamond3,
     "Diamond3",
     {"TTTTKTTTT", "TTTKWKTTT", "TTKWLLKTT", "TKWLLLLKT", "KWLLLLLDK", "TKLLLLDKT", "TTKLLDKTT",
      "TTTKDKTTT", "TTTTKTTTT"}},
    {TThumbStyle::tsDiamond4,
     "Diamond4",
     {"TTTTTKTTTTT", "TTTTKWKTTTT", "TTTKWLLKTTT", "TTKWLLLLKTT", "TKWLLLLLLKT", "KWLLLLLLLDK",
      "TKLLLLLLDKT", "TTKLLLLDKTT", "TTTKLLDKTTT", "TTTTKDKTTTT", "TTTTTKTTTTT"}},
}};

// Linear search; a style not in the table gets entry 4, the Circle1 picture.
const Dessin& DessinDe(TThumbStyle style) {
  for (const auto& d : kDessins)
    if (d.style == style) return d;
  return kDessins[4];
}

// Any letter other than K, W, L or D, 'T' included, gives alpha 0, so the pixel is left out when
// the image is drawn.
QRgb CouleurPixel(char c) {
  switch (c) {
    case 'K':
      return qRgba(0, 0, 0, 255);
    case 'W':
      return qRgba(255, 255, 255, 255);
    case 'L':
      return qRgba(192, 192, 192, 255);
    case 'D':
      return qRgba(128, 128, 128, 255);
    default:
      return qRgba(0, 0, 0, 0);
  }
}

// Rounds to the nearest whole number, halves to the even one, and clamps
// to [bas, haut].
int Arrondi(double v, int bas, int haut) {
  // NaN fails both comparisons below and would reach the cast, so it is sent to the lower bound
  // first.
  if (std::isnan(v)) return bas;
  // Rounding happens before clamping, so 9.6 with haut 10 gives 10 and 10.4 also gives 10.
  v = std::nearbyint(v);
  if (v < bas) return bas;
  if (v > haut) return haut;
  return static_cast<int>(v);
}

// Clamps in 64 bits before narrowing, so position ± 1 near the int limits cannot wrap; if bas >
// haut the result is bas, because max is applied last.
int Borne(std::int64_t v, int bas, int haut) {
  return static_cast<int>(std::max<std::int64_t>(bas, std::min<std::int64_t>(v, haut)));
}

// Travel length divided by the number of steps; 0 without steps.
double Pas(const Mesures& m) {
  // 64-bit difference: Min = INT32_MIN with Max = INT32_MAX would overflow int.
  const std::int64_t ecart = static_cast<std::int64_t>(m.Max) - m.Min;
  // A single value or an inverted range gives a step of 0, so every position lands at offset 0.
  if (ecart <= 0) return 0.0;
  // Travel is the control's length less the thumb's: W 100, TW 8 gives 92, and Min 1, Max 10 gives
  // a step of 92 / 9 ≈ 10.22 pixels.
  const int course = m.vertical() ? m.H - m.TH : m.W - m.TW;
  return static_cast<double>(course) / static_cast<double>(ecart);
}

}  // namespace

QImage ImageCurseur(TThumbStyle style) {
  const Dessin& d = DessinDe(style);
  // Height is the number of leading non-empty rows, since std::array fills unused rows with empty
  // views.
  int hauteur = 0;
  while (hauteur < static_cast<int>(d.lignes.size()) && !d.lignes[hauteur].empty()) ++hauteur;
  // The first row sets the width; a shorter later row is padded with 'T' below.
  const int largeur = static_cast<int>(d.lignes[0].size());
  // ARGB32 keeps the alpha channel that acts as the thumb's mask when painted.
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x)
      image.setPixel(x, y,
                     CouleurPixel(x < static_cast<int>(d.lignes[y].size()) ? d.lignes[y][x] : 'T'));
  return image;
}

const char* NomCurseur(TThumbStyle style) {
  return DessinDe(style).nom;
}

// The groove runs from the thumb's centre at one end of its travel to its centre at the other.
// Horizontal with W 100, H 15, TW 8, Thickness 1: x1 = 4, x2 = 96, y1 = 7 − 0 − 1 = 6, y2 = 8.
Rainure CalculeRainure(const Mesures& m) {
  Rainure r;
  if (m.vertical()) {
    r.x1 = m.W / 2 - m.Thickness / 2 - 1;
    r.x2 = r.x1 + m.Thickness + 1;
    r.y1 = m.hh();
    r.y2 = m.H - m.TH + m.hh();
  } else {
    r.x1 = m.hw();
    r.x2 = m.W - m.TW + m.hw();
    r.y1 = m.H / 2 - m.Thickness / 2 - 1;
    r.y2 = r.y1 + m.Thickness + 1;
  }
  return r;
}

std::vector<int> Graduations(const Mesures& m) {
  std::vector<int> graduations;
  // An inverted range has no ticks.
  if (m.Max < m.Min) return graduations;
  // Enough ticks to fill the travel; beyond that they would only overlap.
  const std::int64_t nombre = static_cast<std::int64_t>(m.Max) - m.Min + 1;
  // A range of more than 10000 values gets no ticks at all rather than a thinned set.
  if (nombre > 10000) return graduations;
  const Rainure r = CalculeRainure(m);
  // Tick k sits at trunc(step × k) from the groove's start.
  const double s = Pas(m);
  for (std::int64_t k = 0; k < nombre; ++k) {
    // The last tick is pinned to the far end instead of computed. Default horizontal case: tick 0
    // at 4, tick 1 at 4 + trunc(10.22) = 14, last at x2 − 1 = 95.
    const bool dernier = k == nombre - 1;
    const int decal = static_cast<int>(std::trunc(s * static_cast<double>(k)));
    // Vertical ticks count up from the bottom, so Min is at the bottom edge.
    if (m.vertical())
      graduations.push_back(dernier ? r.y1 : r.y2 - decal - 1);
    else
      graduations.push_back(dernier ? r.x2 - 1 : r.x1 + decal);
  }
  return graduations;
}

// At rest, the offset is round(step × (position − Min)), from the left or up from the bottom;
// while dragging, the thumb is centred on the drag coordinate. Example: position 10, Min 1, step
// 92 / 9 gives 92, so left = 92 = W − TW.
QRect RectCurseur(const Mesures& m, int position, bool glisse, int coordGlisse) {
  const double s = Pas(m);
  // 64-bit rank: position − Min can exceed int.
  const double rang = static_cast<double>(static_cast<std::int64_t>(position) - m.Min);
  if (m.vertical()) {
    // max(0, …) keeps the clamp range from inverting when the thumb is taller than the control.
    const int haut = std::max(0, m.H - m.TH);
    const int top =
        glisse
            ? Borne(static_cast<std::int64_t>(coordGlisse) - m.hh(), 0, haut)
            : Borne(m.H -
                        static_cast<std::int64_t>(Arrondi(s * rang, INT32_MIN / 2, INT32_MAX / 2)) -
                        m.TH,
                    0, haut);
    // Centred across the travel axis; the rectangle is the picture's own size.
    return {(m.W - m.TW) / 2, top, m.TW, m.TH};
  }
  const int droite = std::max(0, m.W - m.TW);
  const int left = glisse ? Borne(static_cast<std::int64_t>(coordGlisse) - m.hw(), 0, droite)
                          : Borne(Arrondi(s * rang, INT32_MIN / 2, INT32_MAX / 2), 0, droite);
  return {left, (m.H - m.TH) / 2, m.TW, m.TH};
}

// Horizontal: fraction = x / (W − hw). Vertical: measured up from the bottom, (H − hh − y) / (H −
// hh). Example: W 100, hw 4, x 48 gives 0.5, then 0.5 × 9 + 1 = 5.5, which rounds to 6.
int ValeurAuPoint(const Mesures& m, QPoint point) {
  // A single value or an inverted range always yields Min.
  if (m.Max <= m.Min) return m.Min;
  const double ecart = static_cast<double>(static_cast<std::int64_t>(m.Max) - m.Min);
  double fraction = 0.0;
  if (m.vertical()) {
    const int course = m.H - m.hh();
    // A zero travel leaves the fraction at 0, so the value is Min.
    if (course != 0) fraction = static_cast<double>(course - point.y()) / course;
  } else {
    const int course = m.W - m.hw();
    if (course != 0) fraction = static_cast<double>(point.x()) / course;
  }
  return Arrondi(fraction * ecart + m.Min, m.Min, m.Max);
}

// Without a drag, the thumb's centre splits the control: vertically, above the centre goes one
// step up, below goes one step down; a point exactly on the centre leaves the value unchanged.
int ValeurAuRelachement(const Mesures& m, int position, QRect curseur, bool glisse, QPoint point) {
  // Held in 64 bits so ±1 at the int limits cannot wrap before Borne.
  std::int64_t valeur = position;
  if (glisse) {
    valeur = ValeurAuPoint(m, point);
  } else if (m.vertical()) {
    const int centre = curseur.top() + m.hh();
    if (point.y() < centre) ++valeur;
    if (point.y() > centre) --valeur;
  } else {
    const int centre = curseur.left() + m.hw();
    if (point.x() < centre) --valeur;
    if (point.x() > centre) ++valeur;
  }
  // An inverted range gives Min, as Borne would too.
  if (m.Max < m.Min) return m.Min;
  return Borne(valeur, m.Min, m.Max);
}

// PageUp and PageDown move by a tenth of the range, at least 1, the same way in both orientations;
// Home and End swap when vertical so Home reaches the top value. Min 0, Max 100 gives a step of
// 10; Min 1, Max 10 gives 9 / 10 = 0, raised to 1.
std::optional<int> ValeurClavier(const Mesures& m, int position, int key) {
  const std::int64_t ecart = static_cast<std::int64_t>(m.Max) - m.Min;
  // An inverted range makes ecart / 10 zero or negative, so the step is 1.
  const std::int64_t pas = std::max<std::int64_t>(1, ecart / 10);
  switch (key) {
    case Qt::Key_PageUp:
      // position − pas is computed in 64 bits, then clamped to Min.
      return static_cast<int>(std::max<std::int64_t>(position - pas, m.Min));
    case Qt::Key_PageDown:
      return static_cast<int>(std::min<std::int64_t>(position + pas, m.Max));
    case Qt::Key_Home:
      return m.vertical() ? m.Max : m.Min;
    case Qt::Key_End:
      return m.vertical() ? m.Min : m.Max;
    case Qt::Key_Left:
    case Qt::Key_Down:
      // At the limit an arrow returns nothing, so no OnChange follows; PageUp at Min returns Min
      // and still raises OnChange.
      if (position > m.Min) return position - 1;
      return std::nullopt;
    case Qt::Key_Right:
    case Qt::Key_Up:
      if (position < m.Max) return position + 1;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace glissiere

// setThumbStyle runs last, after resize, so the picture is built and the thumb placed for the 100
// x 15 size.
TSlideBar::TSlideBar(QWidget* parent) : QWidget(parent) {
  InstalleAcces();
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // Moves without a button now arrive too; mouseMoveEvent drops them.
  setMouseTracking(true);
  resize(100, 15);
  setThumbStyle(TThumbStyle::tsCircle1);
}

TSlideBar::~TSlideBar() = default;

// The labels are not drawn; only the accessibility name event follows.
void TSlideBar::setLabels(const QStringList& labels) {
  m_labels = labels;
  QAccessibleEvent evenement(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&evenement);
}

QString TSlideBar::LegendePosition() const {
  // A 64-bit index; anything outside the list gives an empty string.
  const std::int64_t indice = static_cast<std::int64_t>(m_position) - m_min;
  if (indice < 0 || indice >= m_labels.size()) return {};
  return m_labels.at(static_cast<qsizetype>(indice));
}

// The position is not clamped to the new range and stays as it is until the next setPosition.
void TSlideBar::setMin(int min) {
  m_min = min;
  Redessine();
}

void TSlideBar::setMax(int max) {
  m_max = max;
  Redessine();
}

// An out-of-range value keeps the old position, yet the thumb is re-placed, repainted and OnChange
// raised all the same.
void TSlideBar::setPosition(int position) {
  // Saved before PlaceCurseur overwrites m_curseur, so both places can be repainted.
  const QRect ancien = m_curseur;
  if (m_min <= position && position <= m_max) m_position = position;
  PlaceCurseur();
  // Only the thumb's old and new places are drawn again.
  update(ancien);
  update(m_curseur);
  // Reports the kept position, which is the old one when the new value was refused.
  QAccessibleValueChangeEvent evenement(this, m_position);
  QAccessible::updateAccessibility(&evenement);
  emit OnChange();
}

void TSlideBar::setOrientation(TOrientation orientation) {
  m_orientation = orientation;
  Redessine();
}

void TSlideBar::setStyle(TBarStyle style) {
  m_style = style;
  Redessine();
}

void TSlideBar::setThickness(int thickness) {
  if (thickness < 1 || thickness > 5) return;
  m_thickness = thickness;
  Redessine();
}

void TSlideBar::setThumbStyle(TThumbStyle style) {
  // The null-image test makes the first call always build a picture.
  if (style == m_thumbStyle && !m_image.isNull()) return;
  m_thumbStyle = style;
  // A new picture changes TW and TH, so the thumb rectangle must be recomputed.
  m_image = glissiere::ImageCurseur(style);
  Redessine();
}

void TSlideBar::setTicks(bool ticks) {
  m_ticks = ticks;
  Redessine();
}

void TSlideBar::setFocusColor(const QColor& color) {
  m_focusColor = color;
  Redessine();
}

void TSlideBar::setHandCursor(bool hand) {
  m_handCursor = hand;
  // The ordinary arrow, not whatever shape the parent happens to show.
  setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// TW and TH come from the current picture, so this must follow any change of m_image.
glissiere::Mesures TSlideBar::MesuresActuelles() const {
  glissiere::Mesures m;
  m.W = width();
  m.H = height();
  m.TW = m_image.width();
  m.TH = m_image.height();
  m.Min = m_min;
  m.Max = m_max;
  m.Thickness = m_thickness;
  m.orientation = m_orientation;
  return m;
}

// m_curseur is cached; painting, hit-testing and the partial repaints read it, so it must be
// recomputed after any change of size, range, position, orientation or picture.
void TSlideBar::PlaceCurseur() {
  m_curseur = glissiere::RectCurseur(MesuresActuelles(), m_position, m_glisse, m_coordGlisse);
}

void TSlideBar::Redessine() {
  PlaceCurseur();
  update();
}

// The coordinate along the travel axis, compared by mouseMoveEvent to skip moves across it.
int TSlideBar::Coord(QPoint point) const {
  return m_orientation == TOrientation::orVertical ? point.y() : point.x();
}

void TSlideBar::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const auto m = MesuresActuelles();
  const auto r = glissiere::CalculeRainure(m);
  const QColor gris(128, 128, 128);
  const QColor blanc(255, 255, 255);
  // Lowered: grey top and left, white bottom and right; raised swaps them.
  const QColor couleurA = m_style == TBarStyle::bsLowered ? gris : blanc;
  const QColor couleurB = m_style == TBarStyle::bsLowered ? blanc : gris;
  // QRect(QPoint, QPoint) includes both corners; an inverted pair is skipped.
  const auto ligne = [&](int xa, int ya, int xb, int yb, const QColor& c) {
    if (xb < xa || yb < ya) return;
    peintre.fillRect(QRect(QPoint(xa, ya), QPoint(xb, yb)), c);
  };

  ligne(r.x1, r.y1, r.x2 - 1, r.y1, couleurA);
  ligne(r.x1, r.y1, r.x1, r.y2 - 1, couleurA);
  ligne(r.x1, r.y2, r.x2, r.y2, couleurB);
  ligne(r.x2, r.y1, r.x2, r.y2, couleurB);
  // Inner fill, one pixel in from each edge, shows the focus colour only while focused.
  ligne(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, hasFocus() ? m_focusColor : QColor(192, 192, 192));

  if (m_ticks) {
    // Each tick is two pixels tall, drawn over the groove's outer edge, with a couleurB shadow one
    // pixel after it.
    for (const int g : glissiere::Graduations(m)) {
      if (m.vertical()) {
        ligne(r.x1 - 1, g, r.x1, g, couleurA);
        ligne(r.x1 - 1, g + 1, r.x1, g + 1, couleurB);
      } else {
        ligne(g, r.y1 - 1, g, r.y1, couleurA);
        ligne(g + 1, r.y1 - 1, g + 1, r.y1, couleurB);
      }
    }
  }
  // Drawn last, over the groove and ticks; transparent pixels let them show.
  peintre.drawImage(m_curseur.topLeft(), m_image);
}

void TSlideBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Overrides any setOrientation; a square control becomes horizontal.
  m_orientation = height() > width() ? TOrientation::orVertical : TOrientation::orHorizontal;
  Redessine();
}

void TSlideBar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The groove fill depends on hasFocus().
  update();
}

void TSlideBar::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // The groove fill depends on hasFocus().
  update();
}

void TSlideBar::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint point = event->position().toPoint();
  // A drag starts only from a press inside the thumb.
  m_glisse = m_curseur.contains(point);
  // Recorded in every case, since mouseMoveEvent compares against it.
  m_coordGlisse = Coord(point);
  event->accept();
}

void TSlideBar::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !m_glisse) return;
  const QPoint point = event->position().toPoint();
  // A move only across the axis is skipped, so it raises no OnChange.
  if (Coord(point) == m_coordGlisse) return;
  m_coordGlisse = Coord(point);
  // Because m_glisse is set, PlaceCurseur centres the thumb on the mouse pixel by pixel while the
  // position moves in whole steps.
  setPosition(glissiere::ValeurAuPoint(MesuresActuelles(), point));
}

void TSlideBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // Computed before m_glisse is cleared, because that flag chooses drag or single step.
  const int valeur =
      glissiere::ValeurAuRelachement(MesuresActuelles(), m_position, m_curseur, m_glisse, point);
  // Cleared before setPosition, so the thumb snaps back to the place of its whole value.
  m_glisse = false;
  setPosition(valeur);
}

void TSlideBar::keyPressEvent(QKeyEvent* event) {
  // Handled keys are accepted even when there is no value, so they never reach the parent.
  const auto valeur = glissiere::ValeurClavier(MesuresActuelles(), m_position, event->key());
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (valeur) setPosition(*valeur);
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace zorb
