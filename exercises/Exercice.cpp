// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/Exercice.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

#include "common/Aleatoire.h"
#include "controls/FontImag.h"
#include "controls/Habillage.h"
#include "controls/SlideBar.h"
#include "controls/Texte.h"
#include "controls/Unites.h"
#include "controls/WinPanel.h"
#include "exercises/TabConversion.h"

namespace exercices {

using zorb::Colore;
using zorb::Police;

// Uses the singular label for 0 or 1 right answers: (1, 5) gives " Juste : 1/5" and (3, 5) gives "
// Justes : 3/5". The leading space keeps the text off the status panel's sunken edge.
QString TexteJustes(int justes, int exercices) {
  return (justes < 2 ? QStringLiteral(" Juste : ") : QStringLiteral(" Justes : ")) +
         QString::number(justes) + QLatin1Char('/') + QString::number(exercices);
}

QString TexteScore(int score) {
  return QStringLiteral(" Score : ") + QString::number(score);
}

// The surname comes before the first name, and the whole is preceded by a space, as in the other
// status texts.
QString TexteNom(const QString& nom, const QString& prenom) {
  return QLatin1Char(' ') + nom + QLatin1Char(' ') + prenom;
}

// Sorts one typed character for the answer field. Carriage return (13) means "confirm". A comma
// becomes a decimal point. Backspace (8), space, point and the ten digits pass unchanged. The
// space is accepted so that the pupil can separate groups of three digits. Everything else is
// refused.
ActionTouche FiltreReponse(QChar c) {
  if (c == QChar(13)) return ActionTouche::Entree;
  if (c == QLatin1Char(',')) return ActionTouche::Point;
  if (c == QChar(8) || c == QLatin1Char(' ') || c == QLatin1Char('.') ||
      (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
    return ActionTouche::Accepte;
  return ActionTouche::Refuse;
}

// Applies FiltreReponse to a whole string. For example, "1,5a" gives "1.5" and sets refuse to
// true. Backspace is accepted but not kept. A carriage return is dropped and counts as refused. On
// empty input it returns an empty string with refuse false.
QString FiltreTexteReponse(const QString& texte, bool& refuse) {
  refuse = false;
  QString garde;
  for (const QChar c : texte) {
    switch (FiltreReponse(c)) {
      case ActionTouche::Accepte:
        if (c != QChar(8)) garde += c;
        break;
      case ActionTouche::Point:
        garde += QLatin1Char('.');
        break;
      case ActionTouche::Entree:
      case ActionTouche::Refuse:
        refuse = true;
        break;
    }
  }
  return garde;
}

namespace {

// An SVG picture drawn at a size; a null pixmap when the picture is missing.
QPixmap ImageSvg(const QString& chemin, QSize taille) {
  // A missing file, an unreadable SVG or an empty size all give a null pixmap. Callers test for
  // that with isNull.
  if (!QFile::exists(chemin)) return {};
  QSvgRenderer rendu(chemin);
  if (!rendu.isValid() || taille.isEmpty()) return {};
  // The picture is painted onto a transparent pixmap of exactly the requested size.
  QPixmap image(taille);
  image.fill(Qt::transparent);
  QPainter p(&image);
  rendu.render(&p);
  return image;
}

// Builds one status-bar panel: green text on a teal background, inside a sunken frame two pixels
// wide, with the text left-aligned and vertically centred.
QLabel* PanneauStatut(QWidget* parent, const QRect& r, const QString& nom) {
  auto* panneau = new QLabel(parent);
  panneau->setGeometry(r);
  panneau->setObjectName(nom);
  panneau->setAutoFillBackground(true);
  Colore(panneau, QPalette::Window, QColor(0, 128, 128));
  Colore(panneau, QPalette::WindowText, QColor(0, 255, 0));
  panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau->setLineWidth(2);
  panneau->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The pupil's names are shown as typed, never read as mark-up.
  panneau->setTextFormat(Qt::PlainText);
  return panneau;
}

// The glyph name picks an SVG under :/images/boutons/ and shows it at 16×16.
QPushButton* Bouton(QWidget* parent, const QRect& r, const QString& texte, const QString& bulle,
                    const QString& glyphe = {}) {
  auto* b = new QPushButton(texte, parent);
  b->setGeometry(r);
  b->setToolTip(bulle);
  if (!glyphe.isEmpty()) {
    b->setIcon(zorb::IconeBouton(QStringLiteral(":/images/boutons/%1.svg").arg(glyphe)));
    b->setIconSize({16, 16});
  }
  // The accessible name is the label without its mnemonic markers ("&Confirmer" gives
  // "Confirmer"). Icon-only buttons have an empty label, so they use their tooltip instead.
  b->setAccessibleName(texte.isEmpty() ? bulle : QString(texte).remove(QLatin1Char('&')));
  b->setAccessibleDescription(bulle);
  return b;
}

}  // namespace

// ---- Clickable picture -------------------------------------------------------------

ImageCliquable::ImageCliquable(QWidget* parent) : QLabel(parent) {
  // Tab focus only: the picture can be reached from the keyboard, but a mouse click does not take
  // the focus.
  setFocusPolicy(Qt::TabFocus);
}

void ImageCliquable::mouseReleaseEvent(QMouseEvent* e) {
  // A click counts only when the release happens inside the picture, so pressing and then dragging
  // off cancels it, as with a button.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ImageCliquable::keyPressEvent(QKeyEvent* e) {
  // Space, Return and keypad Enter activate the picture like a button. Other keys go to QLabel.
  if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(e);
}

// ---- Window ---------------------------------------------------------------------

TExercice::TExercice(ParametresExercice parametres, commune::SourceAleatoire* alea, QWidget* parent)
    : QDialog(parent), m_p(std::move(parametres)) {
  // A random source passed in is used but not owned. Without one, the dialog creates and owns its
  // own generator. Only an owned generator is reseeded from the clock at each opening (see
  // FormShow).
  if (alea) {
    m_alea = alea;
  } else {
    m_generateur = std::make_unique<commune::GenerateurAleatoire>();
    m_alea = m_generateur.get();
  }
  Construit();
}

TExercice::~TExercice() = default;

void TExercice::Construit() {
  const Disposition& g = m_p.geo;
  setWindowTitle(m_p.titre);
  // The dialog's client area has a fixed size taken from the layout data, and all child rectangles
  // are positioned within it.
  setFixedSize(g.client);
  setWindowModality(Qt::WindowModal);
  Qt::WindowFlags drapeaux = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  if (m_p.toujoursDessus) drapeaux |= Qt::WindowStaysOnTopHint;
  setWindowFlags(drapeaux);
  setAutoFillBackground(true);
  Colore(this, QPalette::Window, m_p.fond);
  setFont(Police("Liberation Sans", 13));

  // Question area.
  Panel1 = new QFrame(this);
  auto* cadre = static_cast<QFrame*>(Panel1);
  cadre->setObjectName(QStringLiteral("Panel1"));
  cadre->setGeometry(g.Panel1);
  cadre->setFrameStyle(QFrame::Box | QFrame::Raised);
  cadre->setLineWidth(1);
  cadre->setMidLineWidth(3);
  cadre->setAutoFillBackground(true);
  Colore(cadre, QPalette::Window, m_p.fondQuestion);
  cadre->setAccessibleName(QStringLiteral("Question"));

  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(g.Label1.topLeft());
  Colore(Label1, QPalette::WindowText, m_p.texteQuestion);
  if (m_p.enonceSouligne) {
    QFont f = Label1->font();
    f.setUnderline(true);
    Label1->setFont(f);
  }
  Label1->setText(m_p.enonce);
  // Only the label's top-left corner comes from the layout; its size follows the text.
  Label1->adjustSize();

  Unite1 = new zorb::TUnite(Panel1);
  Unite1->setObjectName(QStringLiteral("Unite1"));
  Unite1->setGeometry(g.Unite1);
  Unite1->setFont(Police("Liberation Serif", 13, true));
  Unite1->setCouleurPolice(m_p.texteQuestion);
  Unite1->setUnite(QString());
  Unite1->setAccessibleDescription(QStringLiteral("Donnée de la question"));

  Label2 = new QLabel(Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->move(g.Label2.topLeft());
  Colore(Label2, QPalette::WindowText, QColor(192, 192, 192));
  Label2->setText(m_p.consigne);
  Label2->setToolTip(m_p.bulleConsigne);
  Label2->adjustSize();

  ImageQuestion = new QLabel(Panel1);
  ImageQuestion->setObjectName(QStringLiteral("ImageQuestion"));
  ImageQuestion->setGeometry(g.ImageQuestion);
  ImageQuestion->setAlignment(Qt::AlignCenter);
  ImageQuestion->setAccessibleName(QStringLiteral("Image"));

  // Answer.
  Image1 = new ImageCliquable(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(g.Image1);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setAccessibleName(QStringLiteral("Image du verdict"));
  connect(Image1, &ImageCliquable::clicked, this, &TExercice::Image1Click);

  edit1 = new QLineEdit(this);
  edit1->setObjectName(QStringLiteral("edit1"));
  edit1->setGeometry(g.edit1);
  // Limits the answer length. The event filter installed below also restricts which characters can
  // be typed.
  edit1->setMaxLength(m_p.longueurReponse);
  edit1->setFont(Police("Liberation Serif", 19));
  Colore(edit1, QPalette::Text, QColor(0, 0, 255));
  edit1->setToolTip(QStringLiteral(
      "tapez votre réponse dans l'unité demandée, formatez la ensuite, si nécessaire"));
  edit1->setAccessibleName(QStringLiteral("Réponse"));
  // Dead keys and compose sequences arrive as input method text.
  edit1->setAttribute(Qt::WA_InputMethodEnabled, true);
  edit1->setContextMenuPolicy(Qt::NoContextMenu);
  edit1->setAcceptDrops(false);
  // Keys, input-method text and mouse presses aimed at the field pass through eventFilter first.
  edit1->installEventFilter(this);
  connect(edit1, &QLineEdit::textChanged, this, &TExercice::edit1Change);

  Unite2 = new zorb::TUnite(this);
  Unite2->setObjectName(QStringLiteral("Unite2"));
  Unite2->setGeometry(g.Unite2);
  Unite2->setFont(Police("Liberation Serif", 13, true));
  Unite2->setCouleurPolice(QColor(0, 0, 255));
  Unite2->setUnite(QString());
  Unite2->setAccessibleDescription(QStringLiteral("Unité de la réponse"));

  // Verdict panel.
  WinPanel1 = new zorb::TWinPanel(this);
  WinPanel1->setObjectName(QStringLiteral("WinPanel1"));
  WinPanel1->setGeometry(g.WinPanel1);
  WinPanel1->setBorderStyle(zorb::TBorderStyle::bsSingle);
  WinPanel1->setColor(m_p.fondVerdict);
  WinPanel1->setPosTitre(zorb::TAlignment::taCenter);
  WinPanel1->setCoulTitre(QColor(0, 0, 0));
  WinPanel1->setCoulFondTitre(m_p.fondTitreVerdict);
  QFont systeme = Police("DejaVu Sans", 21);
  systeme.setBold(true);
  WinPanel1->setFont(systeme);
  // The verdict panel stays hidden until BBConfClick shows it.
  WinPanel1->hide();

  // Children of Client() are placed in the panel's client coordinates, inside its single-line
  // border.
  U_rep = new zorb::TUnite(WinPanel1->Client());
  U_rep->setObjectName(QStringLiteral("U_rep"));
  U_rep->setGeometry(g.U_rep);
  U_rep->setFont(Police("Liberation Serif", 13, true));
  U_rep->setCouleurPolice(QColor(255, 0, 0));
  U_rep->setUnite(QString());
  U_rep->setAccessibleDescription(QStringLiteral("Bonne réponse"));
  U_rep->hide();

  // An answer line is created only where the layout gives a non-null rectangle. The other L
  // entries stay null, which is why later loops test each entry.
  for (std::size_t i = 0; i < L.size(); ++i) {
    if (g.L[i].isNull()) continue;
    L[i] = new QLabel(WinPanel1->Client());
    L[i]->setObjectName(QStringLiteral("L%1").arg(i + 1));
    L[i]->move(g.L[i].topLeft());
    L[i]->setFont(Police("Liberation Sans", 21));
    Colore(L[i], QPalette::WindowText, QColor(0, 0, 0));
    L[i]->hide();
  }

  // Buttons.
  BBConf = Bouton(this, g.BBConf, QStringLiteral("&Confirmer"), QStringLiteral("la réponse entrée"),
                  QStringLiteral("ok"));
  BBConf->setObjectName(QStringLiteral("BBConf"));
  connect(BBConf, &QPushButton::clicked, this, &TExercice::BBConfClick);
  BBCont = Bouton(this, g.BBCont, QStringLiteral("C&ontinuer"),
                  QStringLiteral("demander une nouvelle question"));
  BBCont->setObjectName(QStringLiteral("BBCont"));
  // Both buttons start greyed. edit1Change enables "Confirmer" once the field holds text, and
  // BBConfClick enables "Continuer".
  BBCont->setEnabled(false);
  BBConf->setEnabled(false);
  connect(BBCont, &QPushButton::clicked, this, &TExercice::BBContClick);
  // The first table button created always opens this drill's first table. With a mass table, the
  // weight-table rectangle gets a separate button, BB_TP. Otherwise that rectangle holds BitBtn1,
  // which then opens the weight table.
  if (!g.BoutonTableMasse.isNull()) {
    BitBtn1 = Bouton(this, g.BoutonTableMasse, {}, QStringLiteral("tableau des masses"),
                     QStringLiteral("tableau-m"));
    connect(BitBtn1, &QPushButton::clicked, this, &TExercice::BitBtn1Click);
  }
  if (!g.BoutonTablePoids.isNull()) {
    auto* b = Bouton(this, g.BoutonTablePoids, {}, QStringLiteral("tableau des poids"),
                     QStringLiteral("tableau-p"));
    if (m_p.tableMasse) {
      BB_TP = b;
      connect(b, &QPushButton::clicked, this, &TExercice::BB_TPClick);
    } else {
      BitBtn1 = b;
      connect(b, &QPushButton::clicked, this, &TExercice::BitBtn1Click);
    }
  }
  // With both table buttons, the mass table's is BB_TM.
  if (BitBtn1) BitBtn1->setObjectName(BB_TP ? QStringLiteral("BB_TM") : QStringLiteral("BitBtn1"));
  if (BB_TP) BB_TP->setObjectName(QStringLiteral("BB_TP"));
  BBScore =
      Bouton(this, g.BBScore, {}, QStringLiteral("les meilleurs scores"), QStringLiteral("scores"));
  BBScore->setObjectName(QStringLiteral("BBScore"));
  connect(BBScore, &QPushButton::clicked, this, &TExercice::BBScoreClick);
  BBAide = Bouton(this, g.BBAide, {}, QStringLiteral("aide"), QStringLiteral("aide"));
  BBAide->setObjectName(QStringLiteral("BBAide"));
  connect(BBAide, &QPushButton::clicked, this, &TExercice::BBAideClick);
  BitBtn3 = Bouton(this, g.BitBtn3, QStringLiteral("&Fermer"), QStringLiteral("ce module"),
                   QStringLiteral("fermer"));
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
  // Enter is not routed to a default button: each button reacts to Enter only while it has the
  // focus, and the answer field handles Enter itself.
  for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    // Enter belongs to the answer field and to the focused button only.
    b->setAutoDefault(true);
    b->setDefault(false);
  }

  // Status bar.
  const commune::EtatRun& etat = commune::Etat();
  P_nom = PanneauStatut(this, g.P_nom, QStringLiteral("P_nom"));
  P_nom->setText(TexteNom(zorb::VersQString(etat.NomEleve), zorb::VersQString(etat.PrenomEleve)));
  P_justes = PanneauStatut(this, g.P_justes, QStringLiteral("P_justes"));
  P_score = PanneauStatut(this, g.P_score, QStringLiteral("P_score"));
  P_niveau = PanneauStatut(this, g.P_niveau, QStringLiteral("P_niveau"));
  P_niveau->setText(QStringLiteral(" Niveau I"));
  MajStatut();

  // The level slider is a child of the level status panel, so g.SlideBar1 is expressed in that
  // panel's coordinates.
  SlideBar1 = new zorb::TSlideBar(P_niveau);
  SlideBar1->setObjectName(QStringLiteral("SlideBar1"));
  SlideBar1->setGeometry(g.SlideBar1);
  SlideBar1->setThumbStyle(zorb::TThumbStyle::tsBar2);
  SlideBar1->setMin(1);
  SlideBar1->setMax(3);
  SlideBar1->setLabels({QStringLiteral("Niveau I"), QStringLiteral("Niveau II"),
                        QStringLiteral("Niveau III"), QStringLiteral("Niveau IV")});
  SlideBar1->setPosition(1);
  SlideBar1->setAccessibleName(QStringLiteral("Niveau"));
  connect(SlideBar1, &zorb::TSlideBar::OnChange, this, &TExercice::SlideBar1Change);

  // Verdict pictures: hidden tiles whose pictures are copied into Image1.
  for (std::size_t i = 0; i < FI.size(); ++i) {
    const ImageVerdict& v = m_p.verdicts[i];
    auto* tuile = new zorb::TFontImage(this);
    tuile->setObjectName(QStringLiteral("FI%1").arg(i + 1));
    tuile->hide();
    tuile->setFont(Police("Liberation Sans", m_p.taillePictogramme));
    tuile->setCouleurPolice(v.couleur);
    tuile->setCouleurFond(v.fond);
    tuile->setDecalHor(v.decalage);
    tuile->setDecalVert(v.decalage);
    if (v.cadre) tuile->setCadre(zorb::TCadreType::ca3DLowered);
    tuile->setDescription(v.description);
    tuile->setPictogramme(v.pictogramme);
    FI[i] = tuile;
  }

  // Keyboard order, as the window's data gives it.
  QWidget* precedent = nullptr;
  // Chains the tab order in the listed sequence. Each named widget comes first if it can take
  // focus, followed by its focusable descendants (for example, the verdict panel's close button).
  // Names with no matching child are skipped.
  for (const QString& nom : m_p.ordreTab) {
    auto* w = findChild<QWidget*>(nom);
    if (!w) continue;
    std::vector<QWidget*> etapes;
    if (w->focusPolicy() != Qt::NoFocus) etapes.push_back(w);
    for (QWidget* partie : w->findChildren<QWidget*>())
      if (partie->focusPolicy() != Qt::NoFocus) etapes.push_back(partie);
    for (QWidget* etape : etapes) {
      if (precedent) QWidget::setTabOrder(precedent, etape);
      precedent = etape;
    }
  }
}

// Status texts are read from the shared run state, so they reflect points added by BBConfClick.
void TExercice::MajStatut() {
  const commune::EtatRun& etat = commune::Etat();
  P_justes->setText(TexteJustes(etat.NbJustes, etat.NbExercices));
  P_score->setText(TexteScore(etat.Score));
}

void TExercice::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events, such as a window-manager restore, neither move the window nor ask a
  // new question. Only a show from the program does.
  if (e->spontaneous()) return;
  // Centred by its client area, which is known before the first showing
  // (the frame is not, until the window manager has framed the window once):
  // every opening lands on the same place.
  if (const QScreen* ecran = screen()) {
    // size() is the client size, without the frame, so the centre computed here does not depend on
    // the frame.
    QRect client(QPoint(), size());
    client.moveCenter(ecran->availableGeometry().center());
    setGeometry(client);
  }
  FormShow();
}

void TExercice::FormShow() {
  // Reseeding at each opening gives a new series of questions. An injected source keeps its own
  // sequence.
  if (m_generateur) m_generateur->GraineHorloge();
  const commune::EtatRun& etat = commune::Etat();
  P_nom->setText(TexteNom(zorb::VersQString(etat.NomEleve), zorb::VersQString(etat.PrenomEleve)));
  MajStatut();
  // Asks the first question through the same path as "Continuer".
  BBContClick();
}

void TExercice::BBContClick() {
  PoseQuestion(SlideBar1->Position());
  WinPanel1->hide();
  // Nothing of a verdict stays readable while the next question waits.
  WinPanel1->setTitre(QString());
  WinPanel1->setCaption(QString());
  U_rep->setUnite(QString());
  U_rep->hide();
  // Answer lines that the layout did not create are null and are skipped.
  for (QLabel* ligne : L)
    if (ligne) {
      ligne->clear();
      ligne->hide();
    }
  Image1->clear();
  Image1->setAccessibleName(QStringLiteral("Image du verdict"));
  Unite1->setExposant(QString());
  // The field carries the question for screen readers; it takes the focus
  // before "Continuer" is greyed, so that the focus goes straight to it, and
  // it is emptied only then: a screen reader follows a field that changes
  // before it has the focus, and then takes its focus as nothing new and
  // says nothing of the next question.
  edit1->setAccessibleName(QuestionLue());
  edit1->setEnabled(true);
  edit1->setFocus();
  edit1->clear();
  BBCont->setEnabled(false);
  BBConf->setEnabled(false);
  BBCont->setAccessibleDescription(BBCont->toolTip());
  // The tables are cleared even when hidden.
  if (m_tables) {
    if (m_p.tableMasse) m_tables->Efface(Table::Masse);
    if (m_p.tablePoids) m_tables->Efface(Table::Poids);
  }
  // The question picture number runs from 1 upward. ImageQuestionNumero pads it to two digits in
  // the path, so 7 becomes "07".
  if (m_p.nbImages > 0) ImageQuestion->setPixmap(ImageQuestionNumero(m_alea->r(m_p.nbImages) + 1));
}

// Each picture is rendered once and cached by number. A missing picture is cached as a null
// pixmap, so the file lookup is not repeated.
QPixmap TExercice::ImageQuestionNumero(int n) {
  auto trouvee = m_imagesQuestion.constFind(n);
  if (trouvee == m_imagesQuestion.constEnd())
    trouvee = m_imagesQuestion.insert(
        n, ImageSvg(m_p.imagesQuestion.arg(n, 2, 10, QLatin1Char('0')), m_p.tailleImageQuestion));
  return *trouvee;
}

// Each verdict picture is taken from its tile once. It is scaled down, keeping its proportions,
// only when it is larger than Image1 in either dimension. A null result is tried again on the next
// call.
QPixmap TExercice::ImageVerdictNumero(std::size_t i) {
  QPixmap& image = m_imagesVerdict[i];
  if (image.isNull()) {
    image = FI[i]->Picture();
    if (!image.isNull() && (image.width() > Image1->width() || image.height() > Image1->height()))
      image = image.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return image;
}

// Builds the spoken question. The label text comes first. The given quantity follows only if
// Unite1 is shown in the question area, and the target unit is joined with liaisonUnite.
// simplified() then collapses runs of spaces.
QString TExercice::QuestionLue() const {
  QString texte = Label1->text();
  if (Unite1->isVisibleTo(Panel1) && !Unite1->Unite().isEmpty())
    texte += QLatin1Char(' ') + Unite1->Unite();
  if (!Unite2->Unite().isEmpty()) texte += m_p.liaisonUnite + Unite2->Unite();
  return texte.simplified();
}

// Returns an empty string while no verdict is shown. Otherwise it joins the title, the caption,
// each visible answer line, the visible solution and the two status texts, each of these last
// items ending with a point. For example: "C'est juste ! Bravo ! Juste : 1/1. Score : 5."
QString TExercice::VerdictLu() const {
  if (WinPanel1->Titre().isEmpty()) return {};
  QStringList morceaux{WinPanel1->Titre()};
  if (!WinPanel1->Caption().isEmpty()) morceaux << WinPanel1->Caption();
  for (const QLabel* ligne : L)
    if (ligne && ligne->isVisibleTo(WinPanel1) && !ligne->text().isEmpty())
      morceaux << ligne->text() + QLatin1Char('.');
  if (U_rep->isVisibleTo(WinPanel1) && !U_rep->Unite().isEmpty())
    morceaux << U_rep->Unite() + QLatin1Char('.');
  morceaux << P_justes->text().trimmed() + QLatin1Char('.')
           << P_score->text().trimmed() + QLatin1Char('.');
  return morceaux.join(QLatin1Char(' ')).simplified();
}

void TExercice::BBConfClick() {
  // The exercise is counted before judging, so the "justes/exercices" status includes this answer.
  commune::CompteExercice();
  // The typed text is converted to a Windows-1252 byte string before the drill's Juge reads it.
  const Correction c = Juge(zorb::VersCp1252(edit1->text()));
  const int niveau = NiveauQuestion();
  // i selects the verdict tile: 0 right, 1 badly written, 2 wrong. It matches the order of
  // m_p.verdicts.
  std::size_t i = 0;
  switch (c.verdict) {
    case commune::Verdict::Juste:
      commune::AjoutePoints(m_p.bareme.Juste, niveau);
      WinPanel1->setTitre(QStringLiteral("C'est juste !"));
      WinPanel1->setCoulFondTitre(QColor(0, 255, 0));
      WinPanel1->setCaption(QStringLiteral("Bravo !"));
      i = 0;
      break;
    case commune::Verdict::MalEcrit:
      commune::AjoutePoints(m_p.bareme.MalEcrit, niveau);
      WinPanel1->setTitre(m_p.titreMalEcrit);
      WinPanel1->setCoulFondTitre(QColor(255, 0, 255));
      WinPanel1->setCaption(QString());
      i = 1;
      break;
    case commune::Verdict::Faux:
      commune::RetirePoints(m_p.bareme.Faux, niveau);
      WinPanel1->setTitre(QStringLiteral("Hélas c'est faux ! C'est :"));
      WinPanel1->setCoulFondTitre(QColor(255, 0, 0));
      WinPanel1->setCaption(QString());
      i = 2;
      break;
  }
  Image1->setPixmap(ImageVerdictNumero(i));
  Image1->setAccessibleName(FI[i]->Description());
  U_rep->setUnite(c.solution);
  // The solution is shown only when the answer was not right.
  U_rep->setVisible(c.verdict != commune::Verdict::Juste);
  MontreCorrige(c.verdict);
  WinPanel1->show();
  WinPanel1->raise();
  MajStatut();
  BBConf->setEnabled(false);
  BBCont->setEnabled(true);
  // "Continuer" takes the focus: a screen reader says the verdict with it.
  BBCont->setAccessibleDescription(VerdictLu() + QLatin1Char(' ') + BBCont->toolTip());
  BBCont->setFocus();
  // The field is disabled only after the focus has moved to "Continuer", so the focus does not
  // drift elsewhere.
  edit1->setEnabled(false);
}

void TExercice::edit1Change() {
  BBConf->setEnabled(!edit1->text().isEmpty());
}

// The slider's caption is mirrored in the status panel. While a verdict is showing ("Continuer"
// enabled), a new question at the new level is asked at once. A question still waiting for its
// answer is kept.
void TExercice::SlideBar1Change() {
  P_niveau->setText(QLatin1Char(' ') + SlideBar1->LegendePosition());
  if (BBCont->isEnabled()) BBContClick();
}

void TExercice::Image1Click() {
  // Clicking the verdict picture brings back a panel hidden by its close button, but only once
  // answering is over: the field and "Confirmer" are both disabled. The panel is then moved back
  // to its layout place, undoing any drag.
  if (!edit1->isEnabled() && !BBConf->isEnabled()) WinPanel1->show();
  WinPanel1->move(m_p.geo.WinPanel1.topLeft());
}

void TExercice::BasculeTable(Table table) {
  // Without a table manager, the table buttons do nothing.
  if (!m_tables) return;
  // This drill's tables side by side under it: the one opened now takes its
  // own place, so that it never lands on the other one.
  std::vector<Table> jeu;
  if (m_p.tableMasse) jeu.push_back(Table::Masse);
  if (m_p.tablePoids) jeu.push_back(Table::Poids);
  // The window's frame and the screen's available area are passed in, so the manager can place the
  // tables under this window and inside the screen.
  m_tables->Bascule(table, frameGeometry(), screen() ? screen()->availableGeometry() : QRect(),
                    jeu);
}

void TExercice::BitBtn1Click() {
  // BitBtn1 opens the mass table when the drill has one, and the weight table otherwise.
  BasculeTable(m_p.tableMasse ? Table::Masse : Table::Poids);
}

void TExercice::BB_TPClick() {
  BasculeTable(Table::Poids);
}

void TExercice::BBScoreClick() {
  emit ScoresDemandes();
}

void TExercice::BBAideClick() {
  emit AideDemandee(m_p.sectionAide);
}

void TExercice::FormClose() {
  // Closes each table this drill uses.
  if (!m_tables) return;
  if (m_p.tableMasse) m_tables->Ferme(Table::Masse);
  if (m_p.tablePoids) m_tables->Ferme(Table::Poids);
}

void TExercice::done(int resultat) {
  // done() is the path for accept, reject and "Fermer", so the tables close with the window in
  // every case.
  FormClose();
  QDialog::done(resultat);
}

void TExercice::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Only a change that leaves the window minimised is handled.
  if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  // A drill has a dialog frame: it is never minimised. Some window managers
  // offer it anyway and hide the whole program with it (the drill is modal
  // to the main window), leaving the pupil before an empty screen: both
  // come back at once.
  QTimer::singleShot(0, this, [this] {
    if (QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr) {
      if (principale->windowState() & Qt::WindowMinimized)
        principale->setWindowState(principale->windowState() & ~Qt::WindowMinimized);
      principale->show();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
  });
}

void TExercice::keyPressEvent(QKeyEvent* e) {
  // Escape would close the window and drop the waiting question: the window
  // closes only with "Fermer" or its close box.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  // F1: the documentation at this drill's part, as the help button does.
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
    e->accept();
    BBAideClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TExercice::eventFilter(QObject* objet, QEvent* e) {
  if (objet == edit1) {
    // Only the answer field's events are intercepted. Returning true stops the field from seeing
    // them.
    if (e->type() == QEvent::KeyPress) return edit1KeyPress(static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::InputMethod)
      return edit1InputMethod(static_cast<QInputMethodEvent*>(e));
    if (e->type() == QEvent::MouseButtonPress) return edit1MouseDown(static_cast<QMouseEvent*>(e));
  }
  return QDialog::eventFilter(objet, e);
}

bool TExercice::edit1KeyPress(QKeyEvent* e) {
  // Enter in the field confirms only when "Confirmer" is enabled, that is, when the field holds
  // text. It is always consumed, so an empty field ignores it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (BBConf->isEnabled()) {
      BBConfClick();
      edit1->setEnabled(false);
    }
    return true;
  }
  // Pasting would bring in any text: refused like a wrong key.
  if (e->matches(QKeySequence::Paste)) {
    QApplication::beep();
    return true;
  }
  // Only the first character of the key's text is examined.
  const QString texte = e->text();
  // Keys that type nothing (arrows, Home, Delete, Tab, Escape...) keep their usual role.
  if (texte.isEmpty() || texte.front() == QChar(9) || texte.front() == QChar(27) ||
      texte.front() == QChar(127))
    return false;
  switch (FiltreReponse(texte.front())) {
    case ActionTouche::Accepte:
      return false;
    case ActionTouche::Point:
      // The comma itself is swallowed and a point is inserted at the cursor in its place.
      edit1->insert(QStringLiteral("."));
      return true;
    case ActionTouche::Entree:
      // A carriage-return character is swallowed. Confirmation is handled by the Return/Enter
      // check above.
      return true;
    case ActionTouche::Refuse:
      break;
  }
  QApplication::beep();
  return true;
}

bool TExercice::edit1InputMethod(QInputMethodEvent* e) {
  bool refuse = false;
  const QString garde = FiltreTexteReponse(e->commitString(), refuse);
  // Text made only of accepted characters other than backspace goes through untouched.
  if (garde == e->commitString()) return false;
  // For example, a committed "é" leaves nothing kept and sets refuse, so a beep is heard and an
  // empty commit is sent in its place.
  if (refuse) QApplication::beep();
  // The same event with only what the filter keeps (the pending dead key,
  // if any, is dropped with it).
  QInputMethodEvent filtre(QString(), {});
  filtre.setCommitString(garde, e->replacementStart(), e->replacementLength());
  QCoreApplication::sendEvent(edit1, &filtre);
  return true;
}

bool TExercice::edit1MouseDown(QMouseEvent* e) {
  // The right button shows a message instead of the context menu, which is disabled anyway.
  if (e->button() == Qt::RightButton) {
    zorb::BoiteErreur(this, QStringLiteral("Utilisez le bouton gauche !"));
    return true;
  }
  // The middle button would paste foreign text.
  return e->button() != Qt::LeftButton;
}

// ---- Conversion drills ------------------------------------------------------------

ParametresExercice ParametresConversion() {
  // Defaults shared by conversion drills: a white question area, a dark blue verdict title bar and
  // ten question pictures. The tab order starts on the answer field.
  ParametresExercice p;
  p.fondQuestion = Qt::white;
  p.texteQuestion = Qt::black;
  p.fondTitreVerdict = QColor(0, 0, 128);
  p.nbImages = 10;
  p.enonce = QStringLiteral("Convertir");
  p.enonceSouligne = true;
  p.consigne = QStringLiteral("(en séparant correctement les tranches de 3 chiffres)");
  p.ordreTab = {QStringLiteral("edit1"),   QStringLiteral("BBConf"),    QStringLiteral("BBCont"),
                QStringLiteral("BitBtn3"), QStringLiteral("WinPanel1"), QStringLiteral("Image1"),
                QStringLiteral("BBScore"), QStringLiteral("BBAide"),    QStringLiteral("SlideBar1"),
                QStringLiteral("BitBtn1")};
  return p;
}

TConversion::TConversion(Echelle echelle, ParametresExercice parametres,
                         commune::SourceAleatoire* alea, QWidget* parent)
    : TExercice(std::move(parametres), alea, parent), m_echelle(echelle) {
  // The question's scale is set before any question exists, so it matches m_echelle from the
  // start.
  m_question.Ladder = echelle;
}

void TConversion::PoseQuestion(int niveau) {
  // Draws a new question from the drill's scale and the chosen level, using the dialog's random
  // source.
  m_question = exercices::PoseQuestion(m_echelle, niveau, Alea());
  const TexteQuestion textes = TexteDonnee(m_question);
  // The target unit is shown next to the answer field, and the given quantity in the question
  // area.
  Unite2->setUnite(zorb::VersQString(textes.UniteArrivee));
  Unite1->setUnite(zorb::VersQString(textes.Donnee));
}

Correction TConversion::Juge(const std::string& tapee) {
  // Judging is delegated to JugeConversion. The correct answer it returns becomes the solution
  // shown in U_rep.
  const ResultatConversion r = JugeConversion(m_question, tapee);
  return {r.verdict, zorb::VersQString(r.BonneReponse)};
}

}  // namespace exercices
