// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WinPanel.h"

#include "controls/Acces.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zorb {

namespace panneau {

namespace {
constexpr int kHauteurBarre = 14;
constexpr int kLargeurFermer = 11;
constexpr int kHauteurFermer = 12;
constexpr int kBordureSimple = 2;
}  // namespace

// Only the single border takes space, 2 pixels per side.
int EpaisseurBordure(TBorderStyle bordure) {
  return bordure == TBorderStyle::bsSingle ? kBordureSimple : 0;
}

// Rectangles are relative to the client origin. W 120, bw 1, bsSingle: bar (1, 1, 114, 14), close
// (103, 3, 11, 12), title (3, 1, 100, 14); the title width ignores the border.
Disposition Dispose(int W, int bw, TBorderStyle bordure) {
  // The border takes two pixels on each side of the client area.
  const int retrait = 2 * EpaisseurBordure(bordure);
  Disposition d;
  d.barre = QRect(bw, bw, W - 2 * bw - retrait, kHauteurBarre);
  d.fermer = QRect(W - 1 - retrait - kLargeurFermer - bw, bw + 2, kLargeurFermer, kHauteurFermer);
  d.titre = QRect(bw + 2, bw, W - 2 * bw - 18, kHauteurBarre);
  return d;
}

// The clamp to the right and bottom edge comes first; a panel larger than its parent ends at 0.
QPoint GardeDansParent(QPoint voulu, QSize taille, QSize parent) {
  const int x = std::max(0, std::min(voulu.x(), parent.width() - taille.width()));
  const int y = std::max(0, std::min(voulu.y(), parent.height() - taille.height()));
  return {x, y};
}

}  // namespace panneau

namespace {

// The title bar: a plain rectangle, fill and outline in the title colour.
class BandeauTitre final : public QWidget {
public:
  explicit BandeauTitre(QWidget* parent) : QWidget(parent) {}
  // Set by TWinPanel::MajTitre to the title ground colour.
  QColor couleur{0, 0, 128};

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), couleur);
  }
};

// The small close button, with a drawn cross (the close glyph of the
// desktop's symbol font is not available everywhere).
class CroixFermer final : public QAbstractButton {
public:
  explicit CroixFermer(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // Not "Fermer": the window's own close button is the next control.
    setAccessibleName(QStringLiteral("Fermer le panneau"));
    setToolTip(QStringLiteral("Fermer le panneau"));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    const QRect r = rect();
    // When pressed, the cross shifts one pixel right and down and the bevel colours swap.
    const int d = isDown() ? 1 : 0;
    peintre.fillRect(r, QColor(192, 192, 192));
    const QColor haut = isDown() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor bas = isDown() ? QColor(255, 255, 255) : QColor(0, 0, 0);
    peintre.setPen(haut);
    peintre.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    peintre.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    peintre.setPen(bas);
    peintre.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    peintre.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (!isDown()) {
      peintre.setPen(QColor(128, 128, 128));
      peintre.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
      peintre.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    // A 5 x 5 cross, two pixels thick, in the middle of the face.
    peintre.setPen(Qt::NoPen);
    // The cross spans 6 pixels across because each row is 2 wide; an 11 x 12 face gives x0 = 2, y0
    // = 3.
    const int x0 = (r.width() - 6) / 2 + d;
    const int y0 = (r.height() - 5) / 2 + d;
    // Row i has pixels at x0 + i and x0 + 4 − i; they meet at row 2.
    for (int i = 0; i < 5; ++i) {
      peintre.fillRect(x0 + i, y0 + i, 2, 1, Qt::black);
      peintre.fillRect(x0 + 4 - i, y0 + i, 2, 1, Qt::black);
    }
    if (hasFocus()) {
      peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
      peintre.drawRect(r.adjusted(1, 1, -2, -2));
    }
  }
};

}  // namespace

TWinPanel::TWinPanel(QWidget* parent) : QWidget(parent) {
  InstalleAcces();
  // m_color starts as the palette's window colour.
  m_color = palette().color(QPalette::Window);
  m_client = new QWidget(this);
  m_barre = new BandeauTitre(this);
  m_texte = new QLabel(this);
  m_fermer = new CroixFermer(this);

  QFont policeTitre(QStringLiteral("Liberation Mono"));
  policeTitre.setPixelSize(11);
  // Its own style: the panel's body font must not make the title bold.
  policeTitre.setWeight(QFont::Normal);
  policeTitre.setItalic(false);
  policeTitre.setUnderline(false);
  m_texte->setFont(policeTitre);
  m_texte->setAutoFillBackground(true);
  m_texte->setTextFormat(Qt::PlainText);
  m_texte->setCursor(Qt::SizeAllCursor);
  m_barre->setCursor(Qt::SizeAllCursor);
  // Presses on the bar or the title text move the whole panel through eventFilter.
  m_texte->installEventFilter(this);
  m_barre->installEventFilter(this);
  connect(m_fermer, &QAbstractButton::clicked, this, &TWinPanel::FermerClick);

  // The size is set before Dispose, which lays the children out from width().
  resize(120, 80);
  MajTitre();
  Dispose();
  MajAccessible();
}

void TWinPanel::setTitre(const QString& titre) {
  // No equality test, so every call resets the text and the accessible name.
  m_titre = titre;
  m_texte->setText(titre);
  MajAccessible();
}

void TWinPanel::setCoulTitre(const QColor& couleur) {
  if (couleur == m_coulTitre) return;
  m_coulTitre = couleur;
  MajTitre();
}

void TWinPanel::setCoulFondTitre(const QColor& couleur) {
  if (couleur == m_coulFondTitre) return;
  m_coulFondTitre = couleur;
  MajTitre();
}

void TWinPanel::setPosTitre(TAlignment position) {
  if (position == m_posTitre) return;
  m_posTitre = position;
  MajTitre();
}

void TWinPanel::setBordure(int bordure) {
  // A bevel is at least one pixel wide; other values are refused.
  if (bordure < 1 || bordure == m_bordure) return;
  m_bordure = bordure;
  // bordure offsets the title bar, so the layout is redone.
  Dispose();
  update();
}

void TWinPanel::setColor(const QColor& couleur) {
  m_color = couleur;
  QPalette p = palette();
  p.setColor(QPalette::Window, couleur);
  // The palette is updated too, so code reading it, such as TUnite's text ground, sees the new
  // colour.
  setPalette(p);
  update();
}

void TWinPanel::setCaption(const QString& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  MajAccessible();
  update();
}

void TWinPanel::setCouleurPolice(const QColor& couleur) {
  m_couleurPolice = couleur;
  update();
}

void TWinPanel::setBevelOuter(TBevelCut cut) {
  m_bevelOuter = cut;
  update();
}

void TWinPanel::setBevelInner(TBevelCut cut) {
  m_bevelInner = cut;
  update();
}

void TWinPanel::setBorderStyle(TBorderStyle style) {
  if (style == m_borderStyle) return;
  m_borderStyle = style;
  // The border style moves the client origin and shortens the bar.
  Dispose();
  update();
}

void TWinPanel::MajTitre() {
  QPalette p = m_texte->palette();
  // The label fills its own ground; the bar gets the same colour, so the two read as one strip.
  p.setColor(QPalette::Window, m_coulFondTitre);
  p.setColor(QPalette::WindowText, m_coulTitre);
  m_texte->setPalette(p);
  Qt::Alignment alignement = Qt::AlignVCenter;
  switch (m_posTitre) {
    case TAlignment::taLeftJustify:
      alignement |= Qt::AlignLeft;
      break;
    case TAlignment::taRightJustify:
      alignement |= Qt::AlignRight;
      break;
    case TAlignment::taCenter:
      alignement |= Qt::AlignHCenter;
      break;
  }
  m_texte->setAlignment(alignement);
  // The cast holds because the constructor creates m_barre as a BandeauTitre.
  static_cast<BandeauTitre*>(m_barre)->couleur = m_coulFondTitre;
  m_barre->update();
}

void TWinPanel::Dispose() {
  const int bord = panneau::EpaisseurBordure(m_borderStyle);
  const QPoint origine(bord, bord);
  const auto d = panneau::Dispose(width(), m_bordure, m_borderStyle);
  // The client area covers the whole inside of the border, under the title bar too.
  m_client->setGeometry(QRect(origine, size() - QSize(2 * bord, 2 * bord)));
  m_barre->setGeometry(d.barre.translated(origine));
  m_fermer->setGeometry(d.fermer.translated(origine));
  m_texte->setGeometry(d.titre.translated(origine));
  // The title stays above whatever the owner puts in the client area.
  m_client->lower();
  m_barre->raise();
  m_texte->raise();
  m_fermer->raise();
}

void TWinPanel::MajAccessible() {
  setAccessibleName(m_titre);
  setAccessibleDescription(m_caption);
}

void TWinPanel::FermerClick() {
  // The panel is only hidden, not destroyed; Ferme follows.
  hide();
  emit Ferme();
}

void TWinPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Dispose();
}

namespace {

// Draws a bevel of `largeur` pixels inside `r` and shrinks `r` by it.
void Biseau(QPainter& peintre, QRect& r, TBevelCut coupe, int largeur) {
  // bvNone draws nothing and takes no space.
  if (coupe == TBevelCut::bvNone) return;
  const QColor clair(255, 255, 255);
  const QColor sombre(128, 128, 128);
  const QColor haut = coupe == TBevelCut::bvRaised ? clair : sombre;
  const QColor bas = coupe == TBevelCut::bvRaised ? sombre : clair;
  // Stops early once r collapses.
  for (int i = 0; i < largeur && r.width() > 0 && r.height() > 0; ++i) {
    peintre.fillRect(QRect(r.left(), r.top(), r.width(), 1), haut);
    peintre.fillRect(QRect(r.left(), r.top(), 1, r.height()), haut);
    peintre.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bas);
    peintre.fillRect(QRect(r.right(), r.top(), 1, r.height()), bas);
    // Each pass shrinks r by one pixel per side, so the inner bevel lands inside the outer one.
    r.adjust(1, 1, -1, -1);
  }
}

}  // namespace

void TWinPanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // Layers: fill, the optional 2-pixel edge, outer then inner bevel, then the caption in what
  // remains. 120 x 80, single, bordure 1, both bevels: 112 x 72.
  QRect r = rect();
  peintre.fillRect(r, m_color);
  if (m_borderStyle == TBorderStyle::bsSingle) {
    // A sunken two-pixel edge around the client area.
    peintre.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(128, 128, 128));
    peintre.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(128, 128, 128));
    peintre.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(255, 255, 255));
    peintre.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(255, 255, 255));
    r.adjust(1, 1, -1, -1);
    // The second ring is black above and left, light grey below and right.
    peintre.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(0, 0, 0));
    peintre.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(0, 0, 0));
    peintre.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(192, 192, 192));
    peintre.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(192, 192, 192));
    r.adjust(1, 1, -1, -1);
  }
  Biseau(peintre, r, m_bevelOuter, m_bordure);
  Biseau(peintre, r, m_bevelInner, m_bordure);
  if (!m_caption.isEmpty()) {
    peintre.setPen(m_couleurPolice);
    peintre.setFont(font());
    // Centred and wrapped inside the rectangle left after the edges and bevels.
    peintre.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
  }
}

bool TWinPanel::eventFilter(QObject* objet, QEvent* event) {
  // Other watched objects go to the base filter.
  if (objet != m_barre && objet != m_texte) return QWidget::eventFilter(objet, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* souris = static_cast<QMouseEvent*>(event);
      // A press with another button is not consumed and reaches the bar or label.
      if (souris->button() != Qt::LeftButton) return false;
      m_deplace = true;
      // Only changes in the global position matter, so the gap between screen and parent
      // coordinates cancels out while the parent stays still.
      m_prise = souris->globalPosition().toPoint() - pos();
      // Brings the dragged panel above its siblings.
      raise();
      return true;
    }
    case QEvent::MouseMove: {
      auto* souris = static_cast<QMouseEvent*>(event);
      if (!m_deplace || !(souris->buttons() & Qt::LeftButton)) return false;
      const QPoint voulu = souris->globalPosition().toPoint() - m_prise;
      // Inside a parent the panel is kept within its area; a top-level panel moves freely.
      move(parentWidget() ? panneau::GardeDansParent(voulu, size(), parentWidget()->size())
                          : voulu);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* souris = static_cast<QMouseEvent*>(event);
      if (souris->button() != Qt::LeftButton || !m_deplace) return false;
      // Ends the drag; later moves are no longer consumed.
      m_deplace = false;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zorb
