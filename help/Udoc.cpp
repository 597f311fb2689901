// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Udoc.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "controls/Habillage.h"
#include "controls/Modules.h"
#include "help/Balises.h"
#include "help/Impression.h"
#include "help/RtfLecteur.h"
#include "help/TexteDoc.h"

namespace doc {
namespace {

// The window's layout, in pixels of its client area.
struct Disposition {
  // Client size 559 by 365; the view takes the full width and the top 321 pixels, and the buttons
  // share one row from y 328 to 361, which leaves 4 pixels below them.
  QSize client;
  QRect vue;
  QRect imprimer;
  QRect fermer;
  QRect coord;
};
constexpr Disposition kDisposition{
    .client = {559, 365},
    .vue = {0, 0, 559, 321},
    .imprimer = {125, 328, 105, 33},
    .fermer = {338, 328, 105, 33},
    .coord = {12, 328, 89, 33},
};

// Light background painted as the view's Base colour by the constructor, with black text on it.
const QColor kFondVue(242, 242, 255);

// A line is known by its block and its index in that block's layout, so the index holds only for
// the layout it came from; every caller calls LignesDe again rather than keeping the vector.
struct LigneAffichee {
  QTextBlock bloc;
  int numero;  // within its block
};

// Every laid-out line of the document, in order; lays the document out first.
[[nodiscard]] std::vector<LigneAffichee> LignesDe(QTextEdit& vue) {
  QTextDocument* d = vue.document();
  (void)d->documentLayout()->documentSize();  // finishes the layout
  std::vector<LigneAffichee> lignes;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    // A block with no layout adds no line, so indices count only laid-out lines.
    if (!l) continue;
    for (int i = 0; i < l->lineCount(); ++i) lignes.push_back({b, i});
  }
  return lignes;
}

// Top of a laid-out line, in the document's coordinates (those of the
// vertical scroll bar).
[[nodiscard]] int HautDe(const QTextEdit& vue, const LigneAffichee& l) {
  // The block's top is in document coordinates, and the line's y is relative to its block; their
  // sum is the line's top, truncated to whole pixels for the scroll bar.
  const QRectF bloc = vue.document()->documentLayout()->blockBoundingRect(l.bloc);
  return static_cast<int>(bloc.top() + l.bloc.layout()->lineAt(l.numero).y());
}

}  // namespace

QStringList LignesAffichees(QTextEdit& vue) {
  QStringList sortie;
  // An empty document gives an empty list, which makes BitBtn2Click print nothing.
  if (vue.document()->isEmpty()) return sortie;
  for (const LigneAffichee& l : LignesDe(vue)) {
    const QTextLine ligne = l.bloc.layout()->lineAt(l.numero);
    // textStart and textLength cut exactly the characters of this laid-out line; soft line
    // separators inside a block become spaces, so no printed line carries a break character.
    QString texte = l.bloc.text().mid(ligne.textStart(), ligne.textLength());
    texte.replace(QChar::LineSeparator, u' ');
    sortie << texte;
  }
  return sortie;
}

QString AncreDePosition(int position) {
  switch (position) {
    case PositionAideMenu:
      return QStringLiteral("titre");
    case PositionAidePoids:
      return QStringLiteral("poids");
    case PositionAideMasse:
      return QStringLiteral("masse");
    case PositionAideRelation:
      return QStringLiteral("relation");
    default:
      return {};
  }
}

// Keeps the last line whose top is at or above the scroll value: with tops 0, 16 and 32 and a
// value of 20, it returns 1. Returns 0 when there are no lines.
int PremiereLigneVisible(QTextEdit& vue) {
  const std::vector<LigneAffichee> lignes = LignesDe(vue);
  const int haut = vue.verticalScrollBar()->value();
  int premiere = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // Tops grow down the document, so the first line below the scroll value ends the search.
    if (HautDe(vue, lignes[i]) > haut) break;
    premiere = static_cast<int>(i);
  }
  return premiere;
}

void DefileLignes(QTextEdit& vue, int n) {
  if (n < 0) return;
  const std::vector<LigneAffichee> lignes = LignesDe(vue);
  if (lignes.empty()) return;
  const long long cible =
      std::min<long long>(PremiereLigneVisible(vue) + static_cast<long long>(n) + 1,
                          static_cast<long long>(lignes.size()) - 1);
  // The scroll bar clamps values to its maximum, so near the end the target line may stay below
  // the top.
  vue.verticalScrollBar()->setValue(HautDe(vue, lignes[static_cast<std::size_t>(cible)]));
}

TDocForm::TDocForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Documentation"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kDisposition.client);
  QFont police(QStringLiteral("Liberation Mono"));
  police.setPixelSize(13);
  setFont(police);

  RxRichEdit1 = new QTextEdit(this);
  RxRichEdit1->setGeometry(kDisposition.vue);
  RxRichEdit1->setReadOnly(true);
  // Read-only, yet selectable by keyboard, so the view keeps a caret that FormActivate places.
  RxRichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RxRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the view instead of inserting a tab character.
  RxRichEdit1->setTabChangesFocus(true);
  RxRichEdit1->setAccessibleName(QStringLiteral("Documentation"));
  QPalette palette = RxRichEdit1->palette();
  palette.setColor(QPalette::Base, kFondVue);
  palette.setColor(QPalette::Text, Qt::black);
  RxRichEdit1->setPalette(palette);

  BitBtn2 = new QPushButton(zorb::IconeBouton(QStringLiteral(":/images/boutons/imprimer.svg")),
                            QStringLiteral("&Imprimer"), this);
  BitBtn2->setGeometry(kDisposition.imprimer);
  BitBtn2->setAccessibleName(QStringLiteral("Imprimer"));
  // Neither button becomes the default on focus, so Enter does not print.
  BitBtn2->setAutoDefault(false);
  connect(BitBtn2, &QPushButton::clicked, this, &TDocForm::BitBtn2Click);

  BitBtn1 = new QPushButton(zorb::IconeBouton(QStringLiteral(":/images/boutons/fermer.svg")),
                            QStringLiteral("&Fermer"), this);
  BitBtn1->setGeometry(kDisposition.fermer);
  BitBtn1->setAccessibleName(QStringLiteral("Fermer"));
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

  Button1 = new QPushButton(QStringLiteral("aff coord"), this);
  Button1->setGeometry(kDisposition.coord);
  // Hidden: its handler writes the caret's line and column into the title.
  Button1->setVisible(false);
  connect(Button1, &QPushButton::clicked, this, &TDocForm::Button1Click);

  // Focus order: Fermer, Imprimer, the hidden button, then the view.
  setTabOrder(BitBtn1, BitBtn2);
  setTabOrder(BitBtn2, Button1);
  setTabOrder(Button1, RxRichEdit1);

  FormCreate();
}

void TDocForm::FormCreate() {
  // The mark-up becomes RTF, which is then read into the view's document.
  LitRtf(BalisesVersRtf(TexteDoc()), *RxRichEdit1->document());
  DefileLignes(*RxRichEdit1, 0);
}

void TDocForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the screen by its client area, whichever window opens it:
  // the same place at every opening.
  if (!event->spontaneous())
    if (const QScreen* ecran = screen()) {
      // A rectangle of the dialog's size is centred on the usable area of its screen; spontaneous
      // shows from the window system leave the position alone.
      QRect client(QPoint(), size());
      client.moveCenter(ecran->availableGeometry().center());
      setGeometry(client);
    }
  // Once the view has its size, so that the lines are laid out as shown.
  QTimer::singleShot(0, this, &TDocForm::FormActivate);
}

void TDocForm::FormActivate() {
  QTextCursor debut(RxRichEdit1->document());
  RxRichEdit1->setTextCursor(debut);
  RxRichEdit1->verticalScrollBar()->setValue(0);
  RxRichEdit1->setFocus();
  // A caller's section is found by its name in the text, whatever the font,
  // width or wording; another position counts laid-out lines.
  const QString ancre = AncreDePosition(m_positionAide);
  // Empty means the position is none of the four named constants.
  if (ancre.isEmpty()) {
    DefileLignes(*RxRichEdit1, m_positionAide);
  } else {
    RxRichEdit1->scrollToAnchor(ancre);
  }
  // The caret follows to the first line shown: otherwise the first arrow key
  // or page key would bring the view back to the start, and a screen reader
  // would read from there.
  const std::vector<LigneAffichee> lignes = LignesDe(*RxRichEdit1);
  const auto premiere = static_cast<std::size_t>(PremiereLigneVisible(*RxRichEdit1));
  if (premiere < lignes.size()) {
    // Setting the caret may scroll the view, so the scroll value is saved here and put back
    // afterwards.
    const int haut = RxRichEdit1->verticalScrollBar()->value();
    const LigneAffichee& l = lignes[premiere];
    QTextCursor c(l.bloc);
    // Block position plus the line's start is the first character of the top line.
    c.setPosition(l.bloc.position() + l.bloc.layout()->lineAt(l.numero).textStart());
    RxRichEdit1->setTextCursor(c);
    RxRichEdit1->verticalScrollBar()->setValue(haut);
  }
}

namespace {

// Printing is a module: the print system's libraries are loaded only when
// the pupil first prints.
bool ImprimeParModule(const QStringList& lignes) {
  QString erreur;
  // Looks up kImprimeLignes in the "impression" module; a null result means it could not be had,
  // and the error text is not used.
  const auto imprime = zorb::modules::Fonction<ImprimeLignesModule>(QStringLiteral("impression"),
                                                                    kImprimeLignes, erreur);
  int pages = 0;
  // The page count that the module returns is ignored.
  return imprime != nullptr && imprime(&lignes, &pages);
}

}  // namespace

void TDocForm::BitBtn2Click() {
  const QStringList lignes = LignesAffichees(*RxRichEdit1);
  if (lignes.isEmpty()) return;
  if (ImprimeParModule(lignes)) return;
  // After the error box, FormActivate gives focus back to the view and scrolls it to the caller's
  // section again.
  zorb::BoiteErreur(this, QStringLiteral("Erreur d'impression"));
  FormActivate();
}

void TDocForm::Button1Click() {
  const QTextCursor c = RxRichEdit1->textCursor();
  const QTextBlock bloc = c.block();
  const std::vector<LigneAffichee> lignes = LignesDe(*RxRichEdit1);
  const int dansBloc = c.positionInBlock();
  int numero = 0;
  int colonne = 1;
  // Keeps the last line of the caret's block that starts at or before the caret: lines starting at
  // 0 and 40 with the caret at 45 give the second line and column 6. The line number counts
  // laid-out lines across the whole document, from 0.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].bloc != bloc) continue;
    const QTextLine l = bloc.layout()->lineAt(lignes[i].numero);
    if (dansBloc >= l.textStart()) {
      numero = static_cast<int>(i);
      colonne = dansBloc - l.textStart() + 1;
    }
  }
  setWindowTitle(QStringLiteral("%1 ; %2").arg(numero).arg(colonne));
}

}  // namespace doc
