// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/TabConversion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/Habillage.h"

namespace exercices {

// Returns the x of the gap before box `position`. Example: position 0 gives premiereCase.x − 2,
// and position nbCases gives the gap after the last box.
int CentreVirgule(const DonneesTableau& d, int position) {
  // Boxes are 18 wide and 22 apart: the gap after box k is 2 px left of box k + 1.
  return d.premiereCase.x() + PasCases * position - (PasCases - TailleCase.width()) / 2;
}

int PositionPourX(const DonneesTableau& d, int x) {
  // Rounds to the nearest gap. Example: 30 px right of gap 0 gives 30/22 ≈ 1.36, so gap 1. The
  // result is clamped to 0..nbCases, the slider's range.
  const auto k = std::lround(static_cast<double>(x - CentreVirgule(d, 0)) / PasCases);
  return static_cast<int>(std::clamp<long>(k, 0, d.nbCases));
}

QString TexteDepose(const QString& legende) {
  // Removes every space, so " 3 " gives "3" and the blank tile gives an empty text.
  QString texte = legende;
  texte.remove(QLatin1Char(' '));
  return texte;
}

bool ToucheCaseAcceptee(QChar c) {
  // Accepts digits and backspace (character 8).
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8);
}

QPoint PlaceTable(const QRect& drill, const QRect& bureau, const std::vector<QSize>& cadres,
                  std::size_t rang) {
  // Sums the frame widths with 8 px gaps to lay the tables out in a row. Example: frames 300 and
  // 200 wide make a 508 px row.
  constexpr int ecart = 8;
  int largeur = 0;
  int hauteur = 0;
  for (const QSize& c : cadres) {
    largeur += c.width() + (largeur > 0 ? ecart : 0);
    hauteur = std::max(hauteur, c.height());
  }
  // Too narrow a screen for a row: the tables go one under the other.
  const bool enLigne = largeur <= bureau.width();
  if (!enLigne) {
    largeur = 0;
    hauteur = 0;
    for (const QSize& c : cadres) {
      largeur = std::max(largeur, c.width());
      hauteur += c.height() + (hauteur > 0 ? ecart : 0);
    }
  }
  QRect rangee(0, 0, largeur, hauteur);
  rangee.moveLeft(drill.center().x() - largeur / 2);
  rangee.moveTop(drill.bottom() + 1 + ecart);
  // The group goes below the drill, or above it when it would run past the bottom of the screen.
  if (rangee.bottom() > bureau.bottom()) rangee.moveBottom(drill.top() - 1 - ecart);
  // Inside the screen whatever happens; the top-left corner wins.
  rangee.moveLeft(std::max(bureau.left(), std::min(rangee.left(), bureau.right() + 1 - largeur)));
  rangee.moveTop(std::max(bureau.top(), std::min(rangee.top(), bureau.bottom() + 1 - hauteur)));
  QPoint coin = rangee.topLeft();
  // The corner of frame `rang` adds up the frames before it. Example: in the 508 px row, rang 1
  // lands at left + 308. A rang past the end stops after the last frame.
  for (std::size_t i = 0; i < rang && i < cadres.size(); ++i) {
    if (enLigne)
      coin.rx() += cadres[i].width() + ecart;
    else
      coin.ry() += cadres[i].height() + ecart;
  }
  return coin;
}

// ---- Boxes -------------------------------------------------------------------

CaseChiffre::CaseChiffre(QWidget* parent) : QLineEdit(parent) {
  // One character per box. Drops are allowed so tiles can fill it.
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setAcceptDrops(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTextMargins(0, 0, 0, 0);
}

void CaseChiffre::Edit2KeyPress(QKeyEvent* e) {
  const QString texte = e->text();
  // Keys that type nothing (Tab, arrows, Delete...) keep their usual role;
  // pasting would bring in any text, so it is refused like a wrong key.
  const bool sansCaractere =
      texte.isEmpty() || texte.front() == QChar(9) || texte.front() == QChar(127);
  if (e->matches(QKeySequence::Paste) || (!sansCaractere && !ToucheCaseAcceptee(texte.front()))) {
    QApplication::beep();
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void CaseChiffre::keyPressEvent(QKeyEvent* e) {
  Edit2KeyPress(e);
}

void CaseChiffre::dragEnterEvent(QDragEnterEvent* e) {
  // Only tile data is accepted, so dragged foreign text never gets in.
  if (e->mimeData()->hasFormat(QString::fromLatin1(MimeTuile)))
    e->acceptProposedAction();
  else
    e->ignore();
}

void CaseChiffre::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasFormat(QString::fromLatin1(MimeTuile)))
    e->acceptProposedAction();
  else
    e->ignore();
}

void CaseChiffre::dropEvent(QDropEvent* e) {
  const QMimeData* donnees = e->mimeData();
  if (!donnees->hasFormat(QString::fromLatin1(MimeTuile))) {
    e->ignore();
    return;
  }
  // The box text becomes the tile's legend without spaces, so the blank tile empties the box.
  setText(TexteDepose(QString::fromUtf8(donnees->data(QString::fromLatin1(MimeTuile)))));
  e->acceptProposedAction();
}

void CaseChiffre::mousePressEvent(QMouseEvent* e) {
  // No middle-button paste of foreign text into a box.
  if (e->button() == Qt::MiddleButton) {
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void CaseChiffre::inputMethodEvent(QInputMethodEvent* e) {
  // Dead keys and compose sequences ("^" then "a" gives "â") arrive here,
  // not as keys: the same filter and the same beep.
  const QString engage = e->commitString();
  QString garde;
  // Backspace is left out here, since a commit string carries only text.
  for (const QChar c : engage)
    if (ToucheCaseAcceptee(c) && c != QChar(8)) garde += c;
  // If nothing was dropped, the event passes unchanged. Otherwise the box beeps and receives a new
  // event with only the kept characters, the same replacement range, and no preedit.
  if (garde == engage) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  QApplication::beep();
  QInputMethodEvent filtre(QString(), {});
  filtre.setCommitString(garde, e->replacementStart(), e->replacementLength());
  QLineEdit::inputMethodEvent(&filtre);
}

// ---- Tiles -------------------------------------------------------------------

TuileChiffre::TuileChiffre(const QString& legende, QWidget* parent) : QLabel(legende, parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  // Dark blue on pale yellow.
  p.setColor(QPalette::Window, QColor(255, 255, 151));
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(p);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  setFont(f);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::OpenHandCursor);
  // The accessible name comes from the spaceless legend: "chiffre 7", or "chiffre vide" for the
  // blank tile.
  const QString nom = TexteDepose(legende);
  setAccessibleName(nom.isEmpty() ? QStringLiteral("chiffre vide")
                                  : QStringLiteral("chiffre ") + nom);
}

QMimeData* TuileChiffre::DonneesGlisser() const {
  // The QMimeData is returned without an owner; mousePressEvent hands it to the QDrag.
  auto* donnees = new QMimeData;
  donnees->setData(QString::fromLatin1(MimeTuile), text().toUtf8());
  return donnees;
}

void TuileChiffre::mousePressEvent(QMouseEvent* e) {
  // Only the left button starts a drag. exec runs the copy drag until it is dropped or cancelled,
  // with the tile's own image as the picture.
  if (e->button() != Qt::LeftButton) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(DonneesGlisser());
  drag->setPixmap(grab());
  drag->setHotSpot(e->position().toPoint());
  drag->exec(Qt::CopyAction);
}

// ---- Comma slider ----------------------------------------------------------------

CurseurVirgule::CurseurVirgule(const DonneesTableau& donnees, QWidget* parent)
    : QAbstractSlider(parent), m_donnees(donnees) {
  setOrientation(Qt::Horizontal);
  // One slider value per gap, from before the first box to after the last.
  setRange(0, donnees.nbCases);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::SizeHorCursor);
  // Any value change repaints the comma at its new gap.
  connect(this, &QAbstractSlider::valueChanged, this, [this] { update(); });
}

void CurseurVirgule::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The thumb: a comma 9 x 17, its tail reaching down.
  const int cx = CentreVirgule(m_donnees, value()) - x();
  const QRectF cellule(cx - 4.5, (height() - 17) / 2.0, 9, 17);
  QPainterPath virgule;
  const qreal r = 3.2;
  // The dot sits 8 px below the top of the cell, and the tail curves from its right side down to
  // the bottom-left.
  const QPointF centre(cellule.center().x(), cellule.top() + 8);
  virgule.addEllipse(centre, r, r);
  QPainterPath queue;
  queue.moveTo(centre.x() + r - 0.3, centre.y());
  queue.cubicTo(centre.x() + r + 0.5, centre.y() + 5, centre.x() - 1, cellule.bottom() - 2,
                centre.x() - 3.5, cellule.bottom());
  queue.lineTo(centre.x() - 4, cellule.bottom() - 1.2);
  queue.cubicTo(centre.x() - 1.5, centre.y() + 6, centre.x(), centre.y() + 3, centre.x() - 0.5,
                centre.y() + r - 0.5);
  queue.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The dot and tail are painted as one union path.
  p.drawPath(virgule.united(queue));
  if (hasFocus()) {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    // The focus frame is drawn slightly larger than the comma.
    opt.rect = cellule.toAlignedRect().adjusted(-2, -1, 2, 1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
  }
}

void CurseurVirgule::PlaceA(int xLocal) {
  // Adds x() to return to the window coordinates that PositionPourX expects.
  setValue(PositionPourX(m_donnees, xLocal + x()));
}

void CurseurVirgule::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A left click takes the focus and jumps to the nearest gap; dragging with the button held keeps
  // following the mouse.
  setFocus(Qt::MouseFocusReason);
  PlaceA(e->position().toPoint().x());
}

void CurseurVirgule::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) PlaceA(e->position().toPoint().x());
}

// ---- Unit names and dots --------------------------------------------------------

LigneColonnes::LigneColonnes(std::vector<std::pair<QString, int>> textes,
                             const DonneesTableau& donnees, QWidget* parent)
    : QWidget(parent), m_textes(std::move(textes)), m_donnees(donnees) {
  // Clicks pass through the labels to the slider and boxes beneath them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LigneColonnes::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  for (const auto& [texte, colonne] : m_textes) {
    // Each text is centred on its column's box, inside a rectangle two steps wide.
    const int centre =
        m_donnees.premiereCase.x() + PasCases * colonne + TailleCase.width() / 2 - x();
    p.drawText(QRect(centre - PasCases, 0, 2 * PasCases, height()), Qt::AlignHCenter | Qt::AlignTop,
               texte);
  }
}

// ---- Window ----------------------------------------------------------------------

TTabConversion::TTabConversion(DonneesTableau donnees)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                           Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_donnees(std::move(donnees)) {
  // A parentless tool window that stays on top, sized exactly to the client size.
  const DonneesTableau& d = m_donnees;
  setWindowTitle(d.titre);
  setFixedSize(d.client);
  setFont(zorb::Police(QStringLiteral("Liberation Sans"), 11));

  // The comma slider lies under the boxes: they overlap its top edge.
  m_virgule = new CurseurVirgule(m_donnees, this);
  m_virgule->setGeometry(d.virgule);
  m_virgule->setToolTip(QStringLiteral("Virgule déplaçable"));
  m_virgule->setAccessibleName(QStringLiteral("Virgule déplaçable"));

  std::vector<std::pair<QString, int>> unites;
  for (const EtiquetteColonne& e : d.etiquettes)
    unites.emplace_back(QString::fromUtf8(e.texte), e.colonne);
  auto* lblunites = new LigneColonnes(std::move(unites), m_donnees, this);
  QFont mono = zorb::Police(QStringLiteral("Liberation Mono"), 12);
  mono.setFixedPitch(true);
  lblunites->setFont(mono);
  zorb::Colore(lblunites, QPalette::WindowText, QColor(0, 0, 128));
  lblunites->setGeometry(0, d.hautUnites, d.client.width(), 16);
  lblunites->setObjectName(QStringLiteral("lblunites"));
  lblunites->setAccessibleName(d.unites);

  std::vector<std::pair<QString, int>> points;
  // One dot per box.
  for (int i = 0; i < d.nbCases; ++i) points.emplace_back(QStringLiteral("."), i);
  auto* lblpoints = new LigneColonnes(std::move(points), m_donnees, this);
  QFont gras = zorb::Police(QStringLiteral("Liberation Mono"), 19);
  gras.setBold(true);
  lblpoints->setFont(gras);
  zorb::Colore(lblpoints, QPalette::WindowText, QColor(0, 0, 255));
  // The dot row reaches down to the top of the boxes.
  lblpoints->setGeometry(0, d.hautPoints, d.client.width(), d.premiereCase.y() - d.hautPoints);
  lblpoints->setObjectName(QStringLiteral("Lblpoints"));

  QWidget* precedent = nullptr;
  for (int i = 0; i < d.nbCases; ++i) {
    auto* c = new CaseChiffre(this);
    // Box i sits i steps right of the first box. Object names start at Edit2.
    c->setGeometry(QRect(d.premiereCase + QPoint(PasCases * i, 0), TailleCase));
    c->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
    c->setAccessibleName(QStringLiteral("case %1").arg(i + 1));
    // Tab moves through the boxes in order, then to the comma slider, then to the erase button.
    if (precedent) QWidget::setTabOrder(precedent, c);
    precedent = c;
    m_cases.push_back(c);
  }
  // Only the first box carries the tooltip.
  if (!m_cases.empty()) m_cases.front()->setToolTip(d.bulleCase);

  m_efface = new QPushButton(QStringLiteral("E"), this);
  m_efface->setGeometry(d.efface);
  m_efface->setToolTip(QStringLiteral("Efface le tableau"));
  m_efface->setAccessibleName(QStringLiteral("Efface le tableau"));
  m_efface->setAutoDefault(false);
  connect(m_efface, &QPushButton::clicked, this, &TTabConversion::btnEffaceTableauClick);
  QWidget::setTabOrder(precedent, m_virgule);
  QWidget::setTabOrder(m_virgule, m_efface);

  for (int i = 0; i < 11; ++i) {
    // Ten digit tiles, each padded with spaces, and an eleventh blank tile that empties a box when
    // dropped.
    const QString legende = i < 10 ? QStringLiteral(" %1 ").arg(i) : QStringLiteral("    ");
    auto* t = new TuileChiffre(legende, this);
    t->setGeometry(
        QRect(QPoint(d.gaucheTuiles[static_cast<std::size_t>(i)], d.hautTuiles), TailleTuile));
    t->setObjectName(QStringLiteral("StaticText%1").arg(i + 1));
    m_tuiles.push_back(t);
  }
  m_tuiles.front()->setToolTip(QStringLiteral("Placer les chiffres par glisser-lâcher"));
  // The slider goes below every sibling, so the boxes that overlap its top edge get the clicks
  // there.
  m_virgule->lower();
}

TTabConversion::~TTabConversion() = default;

void TTabConversion::btnEffaceTableauClick() {
  // Every QLineEdit child, that is every box, is cleared, and the comma returns to gap 0.
  for (QLineEdit* champ : findChildren<QLineEdit*>()) champ->clear();
  m_virgule->setValue(0);
}

void TTabConversion::FormClose() {
  // Closing the table empties it.
  btnEffaceTableauClick();
}

void TTabConversion::PlaceA(const QPoint& coinCadre) {
  move(coinCadre);
  // Marks the window as placed, so showEvent does not move it back to the centre.
  m_dejaCentre = true;
}

void TTabConversion::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void TTabConversion::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Centres the window only on its first show, unless PlaceA already placed it. Later shows keep
  // wherever it was.
  if (m_dejaCentre) return;
  m_dejaCentre = true;
  if (const QScreen* ecran = screen()) {
    QRect cadre = frameGeometry();
    // The frame, title bar included, is centred in the screen's available area.
    cadre.moveCenter(ecran->availableGeometry().center());
    move(cadre.topLeft());
  }
}

}  // namespace exercices
