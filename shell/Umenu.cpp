// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Umenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

#include "common/Commune.h"
#include "controls/FondSvg.h"
#include "controls/FontImag.h"
#include "controls/Habillage.h"
#include "controls/Lien.h"
#include "controls/Texte.h"
#include "controls/WinPanel.h"
#include "exercises/Tables.h"
#include "exercises/U_g.h"
#include "exercises/U_masse.h"
#include "exercises/U_poids.h"
#include "help/Udoc.h"
#include "scores/Fichiers.h"
#include "scores/Uscore.h"
#include "shell/Boites.h"
#include "shell/KbdLock.h"
#include "shell/Rapport.h"
#include "shell/Saisie.h"
#include "shell/Sauvegarde.h"
#include "shell/Surlignage.h"
#include "shell/Uabout.h"

namespace zorb {

namespace {

// Design places, in the client area of 501 x 300 (Panel1's children in
// Panel1, ListBox1 in WinPanel1).
struct Places {
  QRect Panel2{0, 0, 501, 3};
  QRect Label9{0, 284, 501, 16};
  QRect BitBtn1{396, 245, 89, 30};
  QRect Panel1{91, 67, 265, 133};
  QRect WinPanel1{3, 102, 494, 65};
  QRect FontImage1{8, 212, 52, 50};
  QRect FontImage2{382, 184, 56, 50};
  QPoint Label1{24, 12};
  QRect Edit1{26, 32, 157, 24};
  QPoint Label2{24, 67};
  QRect Edit2{26, 88, 157, 24};
  QRect BitBtn2{192, 59, 57, 27};
  QRect ListBox1{4, 22, 484, 37};
};
constexpr Places Conception;

const QColor CouleurFenetre{255, 194, 166};
// Timer1's interval: its first tick comes this many milliseconds after start.
constexpr int IntervalleTimer1 = 200;
// Milliseconds from the window's activation to setting Num Lock.
constexpr int DelaiVerrouNumerique = 20;
const QString TitreConfirmation = QStringLiteral("Confirmation");
const QString AdresseCatalogue = QStringLiteral("https://www.zorb-logiciels.fr/catalogue");
const QString NomScores = QStringLiteral("ZORB.SCO");
const QString NomSauvegarde = QStringLiteral("ZORB.LOC");

// A name box: Enter goes to the window first; typed characters follow the
// name rules, and a refused one beeps.
class ChampNom final : public QLineEdit {
public:
  ChampNom(bool initiales, std::function<bool()> entree, QWidget* parent)
      : QLineEdit(parent), m_initiales(initiales), m_entree(std::move(entree)) {}

protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (m_entree && m_entree()) {
        event->accept();
        return;
      }
      QLineEdit::keyPressEvent(event);
      return;
    }
    const QString tape = event->text();
    const bool imprimable = !tape.isEmpty() && tape.at(0).isPrint();
    if (!imprimable || (event->modifiers() & Qt::ControlModifier)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    const qsizetype place = text().size() - selectedText().size();
    if (!TientEnCp1252(tape) || place + tape.size() > maxLength()) {
      QApplication::beep();
      event->accept();
      return;
    }
    if (m_initiales && tape.size() == 1) {
      const int position = hasSelectedText() ? selectionStart() : cursorPosition();
      const QChar c = saisie::CaractereTape(tape.at(0), text(), position);
      if (c != tape.at(0)) {
        QKeyEvent remplace(event->type(), event->key(), event->modifiers(), QString(c),
                           event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&remplace);
        return;
      }
    }
    QLineEdit::keyPressEvent(event);
  }

private:
  bool m_initiales;
  std::function<bool()> m_entree;
};

// The save file's lines, 16 pixels high (a style sheet would do it too, at
// the price of a style sheet engine built with the window).
class LigneDeSeize final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize taille = QStyledItemDelegate::sizeHint(option, index);
    taille.setHeight(16);
    return taille;
  }
};

}  // namespace

namespace menu {

// The background drawing, stretched over the client area; the pointer over
// it ends the bottom link's highlight.
class ImageFond final : public TFondSvg {
public:
  ImageFond(std::function<void()> survol, QWidget* parent)
      : TFondSvg(QStringLiteral(":/images/menu/fond.svg"), CouleurFenetre, parent),
        m_survol(std::move(survol)) {
    setMouseTracking(true);
  }

protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    if (m_survol) m_survol();
    QWidget::mouseMoveEvent(event);
  }

private:
  std::function<void()> m_survol;
};

Disposition Dispose(QSize client, QSize tuile1, QSize tuile2) {
  const int w = client.width();
  const int h = client.height();
  Disposition d;
  d.Panel2 = QRect(0, 0, w, Conception.Panel2.height());
  d.Label9 = QRect(0, h - Conception.Label9.height(), w, Conception.Label9.height());
  d.Image1 = QRect(0, d.Panel2.bottom() + 1, w, d.Label9.top() - d.Panel2.bottom() - 1);
  // Anchored to the right and bottom edges.
  d.BitBtn1 =
      Conception.BitBtn1.translated(w - TailleConception.width(), h - TailleConception.height());
  d.Panel1 = QRect((w - Conception.Panel1.width()) / 2, (h - Conception.Panel1.height()) / 2,
                   Conception.Panel1.width(), Conception.Panel1.height());
  d.WinPanel1 = QRect((w - Conception.WinPanel1.width()) / 2, Conception.WinPanel1.top(),
                      Conception.WinPanel1.width(), Conception.WinPanel1.height());
  d.FontImage1 = QRect(w / 5 - tuile1.width() + 5, h / 2 - h / 20, tuile1.width(), tuile1.height());
  d.FontImage2 =
      QRect(w - w / 5 - tuile2.width() / 2, (h / 3) * 2 - h / 15, tuile2.width(), tuile2.height());
  return d;
}

}  // namespace menu

TMenuForm::TMenuForm(QWidget* parent)
    : QMainWindow(parent),
      m_dossierUtilisateur(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {
  setDossierProgramme(QCoreApplication::applicationDirPath());
  setObjectName(QStringLiteral("MenuForm"));
  // A title bar without system menu: the window closes with its button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Colore(this, QPalette::Window, CouleurFenetre);
  setFont(Police(QStringLiteral("Liberation Sans"), 13));
  Colore(this, QPalette::WindowText, Qt::darkGreen);
  Construit();
  m_tables = new exercices::Tables(this);
  // FormCreate: the program-wide focus highlight.
  m_surlignage = new surlignage::SurligneFocus(this);
  setWindowTitle(VersQString(rapport::DecodeTitre(rapport::TitreBrouille())));

  auto* rapport = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3), this);
  connect(rapport, &QShortcut::activated, this, &TMenuForm::MontreRapport);
  auto* fichier = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3), this);
  connect(fichier, &QShortcut::activated, this, &TMenuForm::MontreSauvegarde);
  auto* notes = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), this);
  connect(notes, &QShortcut::activated, this, &TMenuForm::MontreNotesClasse);

  // Timer1 runs from the start and ticks first 200 ms later: the close
  // button is enabled until then, so the window's first frame already shows
  // it as it stays once the window is active. Activation changes drive it
  // afterwards.
  QTimer::singleShot(IntervalleTimer1, this, [this] {
    if (!m_ferme) Timer1Timer();
  });

  const QSize conception = menu::TailleConception + QSize(0, menuBar()->sizeHint().height());
  resize(conception);
  m_Edit1->setFocus();
}

// FormDestroy: the focus highlight goes with its owner.
TMenuForm::~TMenuForm() = default;

namespace {

// The background's kept picture goes through the program's own file
// functions: never read from a FIFO or through a link, replaced whole or not
// at all. It is only a copy: a failure (logged there) just draws it again.
TFondSvg::Garde GardeFond(const QString& fichier) {
  return {[fichier](qint64 maximum) {
            const fichiers::Lecture lecture = fichiers::LitBorne(fichier, maximum);
            return lecture.Lu() && !lecture.tronque ? lecture.octets : QByteArray();
          },
          [fichier](const QByteArray& octets) {
            if (QDir().mkpath(QFileInfo(fichier).absolutePath()))
              (void)fichiers::EcritAtomique(fichier, octets);
          }};
}

}  // namespace

void TMenuForm::Construit() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  setCentralWidget(client);

  m_Image1 = new menu::ImageFond([this] { m_Label9->setGras(false); }, client);
  m_Image1->setObjectName(QStringLiteral("Image1"));
  m_Image1->setAccessibleName(QStringLiteral("Dessin : la masse et le poids"));
  // The next start copies the drawing instead of drawing it again.
  if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
      !cache.isEmpty())
    m_Image1->setCopie(GardeFond(cache + QStringLiteral("/fond-menu")));

  m_Panel2 = new QFrame(client);
  m_Panel2->setObjectName(QStringLiteral("Panel2"));
  m_Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  m_Panel2->setAutoFillBackground(true);

  m_FontImage1 = new TFontImage(client);
  m_FontImage1->setObjectName(QStringLiteral("FontImage1"));
  m_FontImage1->setFont(Police(QStringLiteral("Almanac MT"), 48));
  m_FontImage1->setCouleurPolice(QColor(0, 0, 255));
  m_FontImage1->setCouleurFond(QColor(0, 255, 255));
  m_FontImage1->setCadre(TCadreType::ca3DRaised);
  m_FontImage1->setDescription(QStringLiteral("une balance"));
  m_FontImage1->setTitre(QStringLiteral("y"));

  m_FontImage2 = new TFontImage(client);
  m_FontImage2->setObjectName(QStringLiteral("FontImage2"));
  m_FontImage2->setFont(Police(QStringLiteral("Almanac MT"), 48));
  m_FontImage2->setCouleurPolice(QColor(128, 128, 0));
  m_FontImage2->setCouleurFond(QColor(255, 255, 128));
  m_FontImage2->setCadre(TCadreType::ca3DRaised);
  m_FontImage2->setDecalHor(10);
  m_FontImage2->setDescription(QStringLiteral("un dynamomètre"));
  m_FontImage2->setTitre(QStringLiteral("R"));

  // The bottom link: the pointer over it makes it bold; a click, Enter or
  // Space opens the publisher's catalogue.
  m_Label9 = new TLien(
      QStringLiteral("Consultez les ouvrages de mathématiques des Editions ORBASTEL"), client);
  m_Label9->setObjectName(QStringLiteral("Label9"));
  m_Label9->setAlignement(Qt::AlignCenter);
  m_Label9->setFont(Police(QStringLiteral("Liberation Sans"), 13));
  m_Label9->setAutoFillBackground(true);
  Colore(m_Label9, QPalette::Window, QColor(255, 128, 0));
  Colore(m_Label9, QPalette::WindowText, QColor(128, 0, 0));
  m_Label9->setToolTip(QStringLiteral("Nouvelles versions"));
  connect(m_Label9, &TLien::Activation, this, &TMenuForm::Label9Click);
  m_Label9->setAccessibleDescription(QStringLiteral("Ouvre la page des nouvelles versions"));

  m_BitBtn1 = new QPushButton(IconeBouton(QStringLiteral(":/images/boutons/fermer.svg")),
                              QStringLiteral("&Fermer"), client);
  m_BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(m_BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  m_Panel1 = new QFrame(client);
  m_Panel1->setObjectName(QStringLiteral("Panel1"));
  m_Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  m_Panel1->setLineWidth(1);
  m_Panel1->setAutoFillBackground(true);
  m_Panel1->setAccessibleName(QStringLiteral("Identification"));

  const QFont policeChamp = Police(QStringLiteral("Liberation Sans"), 13);
  m_Label1 = new QLabel(QStringLiteral("Nom :"), m_Panel1);
  m_Label1->setObjectName(QStringLiteral("Label1"));
  m_Label1->move(Conception.Label1);
  m_Label1->adjustSize();
  m_Edit1 = new ChampNom(
      false, [this] { return EntreeDansPanneau(m_Edit1); }, m_Panel1);
  m_Edit1->setObjectName(QStringLiteral("Edit1"));
  m_Edit1->setGeometry(Conception.Edit1);
  m_Edit1->setMaxLength(saisie::LongueurNom);
  m_Edit1->setValidator(new saisie::ValideurNom(true, m_Edit1));
  m_Edit1->setFont(policeChamp);
  Colore(m_Edit1, QPalette::Text, QColor(0, 0, 255));
  m_Edit1->setAccessibleName(QStringLiteral("Nom"));
  m_Label1->setBuddy(m_Edit1);

  m_Label2 = new QLabel(QStringLiteral("Prénom :"), m_Panel1);
  m_Label2->setObjectName(QStringLiteral("Label2"));
  m_Label2->move(Conception.Label2);
  m_Label2->adjustSize();
  m_Edit2 = new ChampNom(
      true, [this] { return EntreeDansPanneau(m_Edit2); }, m_Panel1);
  m_Edit2->setObjectName(QStringLiteral("Edit2"));
  m_Edit2->setGeometry(Conception.Edit2);
  m_Edit2->setMaxLength(saisie::LongueurPrenom);
  m_Edit2->setValidator(new saisie::ValideurNom(false, m_Edit2));
  m_Edit2->setFont(policeChamp);
  Colore(m_Edit2, QPalette::Text, QColor(0, 0, 255));
  m_Edit2->setAccessibleName(QStringLiteral("Prénom"));
  m_Label2->setBuddy(m_Edit2);

  m_BitBtn2 = new QPushButton(IconeBouton(QStringLiteral(":/images/boutons/ok.svg")),
                              QStringLiteral("OK"), m_Panel1);
  m_BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  m_BitBtn2->setGeometry(Conception.BitBtn2);
  m_BitBtn2->setDefault(true);
  m_BitBtn2->setAutoDefault(true);
  m_BitBtn2->setEnabled(false);
  connect(m_BitBtn2, &QPushButton::clicked, this, &TMenuForm::BitBtn2Click);
  connect(m_Edit1, &QLineEdit::textChanged, this, &TMenuForm::Edit2Change);
  connect(m_Edit2, &QLineEdit::textChanged, this, &TMenuForm::Edit2Change);
  m_Panel1->installEventFilter(this);
  m_BitBtn2->installEventFilter(this);

  // The menu: six entries without sub-menus, enabled by "OK".
  struct Entree {
    const char* nom;
    QString texte;
    void (TMenuForm::*action)();
  };
  const Entree entrees[] = {
      {"Masse1", QStringLiteral("&Masse"), &TMenuForm::Masse1Click},
      {"Poids1", QStringLiteral("&Poids"), &TMenuForm::Poids1Click},
      {"RelationentrePetM1", QStringLiteral("&Relation entre Poids et Masse"),
       &TMenuForm::RelationentrePetM1Click},
      {"Aide1", QStringLiteral("&Aide"), &TMenuForm::Aide1Click},
      {"Scores1", QStringLiteral("&Scores"), &TMenuForm::Scores1Click},
      {"Apropos2", QStringLiteral("A propos"), &TMenuForm::Apropos2Click},
  };
  for (const Entree& entree : entrees) {
    QAction* action = menuBar()->addAction(entree.texte);
    action->setObjectName(QString::fromLatin1(entree.nom));
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, entree.action);
    m_entrees.append(action);
  }
  // F1: the help, as everywhere in the program (once the menu is enabled).
  m_entrees[3]->setShortcut(QKeySequence(Qt::Key_F1));

  setTabOrder(m_Edit1, m_Edit2);
  setTabOrder(m_Edit2, m_BitBtn2);
  setTabOrder(m_BitBtn2, m_BitBtn1);
  setTabOrder(m_BitBtn1, m_Label9);
  FormResize();
}

bool TMenuForm::Identifie() const {
  const commune::EtatRun& etat = commune::Etat();
  return !(etat.NomEleve + etat.PrenomEleve).empty();
}

void TMenuForm::setDossierProgramme(const QString& dossier) {
  m_dossierProgramme = dossier;
  m_dossierDonnees = sauvegarde::DossierDonnees(m_dossierProgramme, m_dossierUtilisateur);
  commune::Etat().FichierScores =
      QFile::encodeName(m_dossierDonnees + QLatin1Char('/') + NomScores).toStdString();
  m_FichierSauvegarde = m_dossierDonnees + QLatin1Char('/') + NomSauvegarde;
}

bool TMenuForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TMenuForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !m_ferme) Timer1Timer();
}

bool TMenuForm::eventFilter(QObject* objet, QEvent* event) {
  // Enter elsewhere in the identification panel works the default button.
  if (event->type() == QEvent::KeyPress && (objet == m_Panel1 || objet == m_BitBtn2)) {
    const auto* touche = static_cast<QKeyEvent*>(event);
    if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
        EntreeDansPanneau(objet)) {
      return true;
    }
  }
  return QMainWindow::eventFilter(objet, event);
}

// Edit1KeyPress and the default button: true when Enter was used.
bool TMenuForm::EntreeDansPanneau(QObject* champ) {
  if (m_BitBtn2->isEnabled() && m_Panel1->isVisible()) {
    m_BitBtn2->click();
    return true;
  }
  if (champ == m_Edit1 && !m_Edit1->text().isEmpty()) {
    m_Edit2->setFocus();
    return true;
  }
  return false;
}

void TMenuForm::FormActivate() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  // Num Lock a moment later, once the window has drawn what its activation
  // changed: reading the keyboard's state takes several exchanges with the X
  // server, slow while it is still busy showing the window.
  QTimer::singleShot(DelaiVerrouNumerique, this, [this] {
    if (!m_termine) kbdlock::EnsureNumLock();
  });
  if (m_fermerAvaitFocus) {
    m_fermerAvaitFocus = false;
    m_BitBtn1->setEnabled(true);
    m_BitBtn1->setFocus(Qt::ActiveWindowFocusReason);
  }
  // The paths were decided at start-up. A scores file that cannot be read
  // is reported once per run: the box closing activates this window again.
  commune::Etat().FichierScores =
      QFile::encodeName(m_dossierDonnees + QLatin1Char('/') + NomScores).toStdString();
  ChoisitDossierClasse();
  TScorForm::SignaleErreur(this, RechargeChampions());
  setWindowTitle(VersQString(rapport::DecodeTitre(rapport::TitreBrouille())));
}

void TMenuForm::Edit2Change() {
  m_BitBtn2->setEnabled(!m_Edit1->text().isEmpty() && !m_Edit2->text().isEmpty());
}

void TMenuForm::BitBtn2Click() {
  // The boxes refuse control characters; a text set otherwise is cleaned too.
  commune::Etat().NomEleve = VersCp1252(saisie::SansControles(m_Edit1->text()));
  commune::Etat().PrenomEleve = VersCp1252(saisie::SansControles(m_Edit2->text()));
  for (QAction* action : std::as_const(m_entrees)) action->setEnabled(true);
  m_Panel1->hide();
  // The focus leaves the hidden panel for the window itself: no control
  // holds it, so Space or Enter cannot reach the quit button unseen; Tab
  // and the menu keys (Alt+M...) go on from there.
  setFocus(Qt::OtherFocusReason);
}

exercices::TExercice& TMenuForm::Exercice(Sujet sujet) {
  exercices::TExercice*& fenetre = m_exercices[static_cast<std::size_t>(sujet)];
  if (!fenetre) {
    switch (sujet) {
      case Sujet::Masse:
        fenetre = new TM_Form(this);
        break;
      case Sujet::Poids:
        fenetre = new TP_Form(this);
        break;
      case Sujet::Relation:
        fenetre = new Tg_Form(this);
        break;
    }
    fenetre->setTables(m_tables);
    exercices::TExercice* const appelant = fenetre;
    connect(fenetre, &exercices::TExercice::AideDemandee, this,
            [this, appelant](commune::SectionAide section) { MontreAide(section, appelant); });
    connect(fenetre, &exercices::TExercice::ScoresDemandes, this,
            [this, appelant] { MontreChampions(appelant); });
  }
  return *fenetre;
}

TScorForm& TMenuForm::Champions() {
  if (!m_champions) {
    m_champions = new TScorForm(this);
    m_champions->setObjectName(QStringLiteral("ScorForm"));
    m_champions->setFichier(FichierScores());
  }
  return *m_champions;
}

doc::TDocForm& TMenuForm::Documentation() {
  if (!m_documentation) {
    m_documentation = new doc::TDocForm(this);
    m_documentation->setObjectName(QStringLiteral("DocForm"));
  }
  return *m_documentation;
}

TAboutForm& TMenuForm::APropos() {
  if (!m_apropos) {
    m_apropos = new TAboutForm(this);
    m_apropos->setObjectName(QStringLiteral("AboutForm"));
  }
  return *m_apropos;
}

QString TMenuForm::FichierScores() const {
  // A path in the system's own file name encoding, whatever its characters.
  return QFile::decodeName(QByteArray::fromStdString(commune::Etat().FichierScores));
}

// Loads the scores file into the champions grid; before the champions window
// exists, the file is only read for its errors (the window reads it again
// each time it is shown).
fichiers::Resultat TMenuForm::RechargeChampions() {
  if (!m_champions) return TScorForm::VerifieFichier(FichierScores());
  m_champions->setFichier(FichierScores());
  return m_champions->RechargeDepuisFichier();
}

// The window manager keeps a dialog above the window it is transient for:
// the help and the champions stand above the drill that opens them, even a
// drill kept above the other windows. Only that hint changes, not the
// dialog's owner.
void TMenuForm::MontreAuDessus(QDialog& fenetre, QWidget* appelant) {
  (void)fenetre.winId();
  if (QWindow* dessous = appelant ? appelant->window()->windowHandle() : nullptr)
    fenetre.windowHandle()->setTransientParent(dessous);
  fenetre.exec();
}

void TMenuForm::MontreAide(commune::SectionAide section, QWidget* appelant) {
  doc::TDocForm& aide = Documentation();
  aide.setSectionAide(section);
  MontreAuDessus(aide, appelant);
}

void TMenuForm::MontreChampions(QWidget* appelant) {
  TScorForm& champions = Champions();
  champions.setFichier(FichierScores());
  MontreAuDessus(champions, appelant);
}

void TMenuForm::Masse1Click() {
  Exercice(Sujet::Masse).exec();
}
void TMenuForm::Poids1Click() {
  Exercice(Sujet::Poids).exec();
}
void TMenuForm::RelationentrePetM1Click() {
  Exercice(Sujet::Relation).exec();
}
void TMenuForm::Aide1Click() {
  MontreAide(commune::SectionAide::Menu, this);
}
void TMenuForm::Scores1Click() {
  MontreChampions(this);
}
void TMenuForm::Apropos2Click() {
  APropos().exec();
}

void TMenuForm::Timer1Timer() {
  if (isActiveWindow()) {
    m_BitBtn1->setEnabled(true);
    if (commune::Etat().NbExercices > 0) {
      setToolTip(QStringLiteral("CTRL - F3 pour obtenir la note"));
    }
  } else {
    // Greying the focused button would hand the focus to the catalogue link,
    // where the next Enter opens a browser: it gets the focus back instead.
    if (focusWidget() == m_BitBtn1) m_fermerAvaitFocus = true;
    m_BitBtn1->setEnabled(false);
    setToolTip(QString());
  }
}

void TMenuForm::Label9Click() {
  // A desktop without a browser leaves the pupil where he was.
  QDesktopServices::openUrl(QUrl(AdresseCatalogue));
}

void TMenuForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

QListWidget& TMenuForm::ListeSauvegarde() {
  if (m_ListBox1) return *m_ListBox1;
  // Hidden until the save file is shown, so built only then.
  m_WinPanel1 = new TWinPanel(centralWidget());
  m_WinPanel1->setObjectName(QStringLiteral("WinPanel1"));
  m_WinPanel1->setCoulTitre(Qt::white);
  m_WinPanel1->setCoulFondTitre(Qt::red);
  m_WinPanel1->setPosTitre(TAlignment::taLeftJustify);
  m_ListBox1 = new QListWidget(m_WinPanel1->Client());
  m_ListBox1->setObjectName(QStringLiteral("ListBox1"));
  m_ListBox1->setGeometry(Conception.ListBox1);
  m_ListBox1->setUniformItemSizes(true);
  m_ListBox1->setItemDelegate(new LigneDeSeize(m_ListBox1));
  m_ListBox1->setAccessibleName(QStringLiteral("Fichier de sauvegarde"));
  m_WinPanel1->hide();
  FormResize();
  return *m_ListBox1;
}

void TMenuForm::FormResize() {
  auto* client = centralWidget();
  if (!client) return;
  const menu::Disposition d =
      menu::Dispose(client->size(), m_FontImage1->size(), m_FontImage2->size());
  m_Panel2->setGeometry(d.Panel2);
  m_Image1->setGeometry(d.Image1);
  m_Label9->setGeometry(d.Label9);
  m_BitBtn1->setGeometry(d.BitBtn1);
  m_Panel1->setGeometry(d.Panel1);
  if (m_WinPanel1) m_WinPanel1->setGeometry(d.WinPanel1);
  m_FontImage1->move(d.FontImage1.topLeft());
  m_FontImage2->move(d.FontImage2.topLeft());
  // The smallest outer size, the frame counted.
  const QSize cadre = frameGeometry().size() - geometry().size();
  setMinimumSize(menu::TailleMinimale - cadre);
}

void TMenuForm::CalculeNote() {
  m_Note = VersQString(rapport::CalculeNote(commune::Etat()));
}

void TMenuForm::MontreRapport() {
  CalculeNote();
  Boites::Rapport(this, VersQString(rapport::TexteRapport(commune::Etat())));
}

void TMenuForm::MontreSauvegarde() {
  if (!QFileInfo::exists(m_FichierSauvegarde)) {
    BoiteErreur(this, QStringLiteral("Le fichier de sauvegarde n'existe pas !"));
    return;
  }
  const auto lignes = sauvegarde::LitLignes(m_FichierSauvegarde);
  if (!lignes) {
    BoiteErreur(this, QStringLiteral("Impossible d'ouvrir le fichier %1").arg(m_FichierSauvegarde));
    return;
  }
  QListWidget& liste = ListeSauvegarde();
  liste.clear();
  liste.addItems(*lignes);
  m_WinPanel1->setTitre(QStringLiteral("Fichier de sauvegarde"));
  m_WinPanel1->show();
  m_WinPanel1->raise();
}

fichiers::Resultat TMenuForm::EcritSauvegarde(const QDateTime& moment) {
  CalculeNote();
  const std::string ligne = rapport::LigneSauvegarde(
      commune::Etat(), VersCp1252(sauvegarde::TexteDateHeure(moment, QLocale())));
  QListWidget& liste = ListeSauvegarde();
  liste.clear();
  liste.addItem(VersQString(ligne));
  fichiers::Resultat resultat = sauvegarde::EcritLignes(m_FichierSauvegarde, ligne + "\r\n");
  if (resultat) return resultat;
  // Not where it belongs: in the user's own folder rather than nowhere.
  const QString secours = m_dossierUtilisateur + QLatin1Char('/') + NomSauvegarde;
  if (secours == m_FichierSauvegarde || !QDir().mkpath(m_dossierUtilisateur)) return resultat;
  return sauvegarde::EcritLignes(secours, ligne + "\r\n");
}

fichiers::Resultat TMenuForm::EnregistreChampions() {
  // The window is created if it was never shown: it rebuilds the table from
  // the file before entering the pupil.
  TScorForm* champions = &Champions();
  const QString fichier = FichierScores();
  champions->setFichier(fichier);
  fichiers::Resultat resultat = champions->EnregistreDans(fichier, LimiteVerrouScores());
  if (resultat) return resultat;
  // Only a pupil's entry is worth a second place: without one, nothing of
  // the pupil's is lost.
  const commune::EtatRun& etat = commune::Etat();
  if (etat.NomEleve.empty() || etat.Score == 0) return fichiers::Resultat::Succes();
  const QString secours = m_dossierUtilisateur + QLatin1Char('/') + NomScores;
  if (secours == fichier || !QDir().mkpath(m_dossierUtilisateur)) return resultat;
  // The user's table then starts from the one the pupil saw.
  sauvegarde::CopieTable(m_dossierDonnees, m_dossierUtilisateur);
  return champions->EnregistreDans(secours);
}

bool TMenuForm::FormCloseQuery() {
  if (!Identifie()) return true;
  return Boites::Confirme(this, TitreConfirmation,
                          QStringLiteral("Voulez-vous vraiment quitter le logiciel ?"));
}

void TMenuForm::closeEvent(QCloseEvent* event) {
  if (m_ferme) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  m_termine = true;
  FormClose();
  event->accept();
}

void TMenuForm::FormClose() {
  m_ferme = true;
  fichiers::Resultat note = fichiers::Resultat::Succes();
  if (commune::Etat().NbExercices > 0) {
    const QDateTime maintenant = QDateTime::currentDateTime();
    note = EcritSauvegarde(maintenant);
    // The teacher's history of grades counts as the grade kept too.
    fichiers::Resultat historique = ConsigneNote(maintenant);
    if (note) note = std::move(historique);
  }
  // Enters the pupil's result into the champions table and saves it.
  const bool scoreGarde = EnregistreChampions().ok;
  const bool noteGardee = note.ok;
  if (!noteGardee || !scoreGarde) {
    // Never a silent loss: the pupil or the teacher can still note it down.
    const QString eleve = VersQString(commune::Etat().NomEleve) + QLatin1Char(' ') +
                          VersQString(commune::Etat().PrenomEleve);
    QString perdu;
    if (!noteGardee && !scoreGarde)
      perdu = QStringLiteral("La note et le score de %1 n'ont pas pu être enregistrés");
    else if (!noteGardee)
      perdu = QStringLiteral("La note de %1 n'a pas pu être enregistrée");
    else
      perdu = QStringLiteral("Le score de %1 n'a pas pu être enregistré");
    BoiteErreur(this, perdu.arg(eleve) +
                          QStringLiteral(", ni dans le dossier du logiciel, ni dans le dossier "
                                         "de l'utilisateur."));
  }
  emit Fermee();
}

}  // namespace zorb
