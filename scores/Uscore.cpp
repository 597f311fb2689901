// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Uscore.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <utility>

#include "common/Commune.h"
#include "controls/Habillage.h"
#include "controls/Texte.h"
#include "scores/Fichiers.h"
#include "scores/FichiersClasse.h"
#include "scores/ImpGrid.h"

namespace zorb {

namespace {

// Every position and size of the window, in pixels relative to the parent.
namespace disposition {
constexpr QSize Client{290, 325};
constexpr QRect Panel1{0, 0, 290, 325};
constexpr QRect ImpGrid1{8, 8, 274, 276};
constexpr QRect BitBtn1{102, 288, 89, 27};
// A cell of 90 x 24 and its grid line: eleven rows fill the grid's height.
constexpr int LargeurColonne = 91;
constexpr int HauteurLigne = 25;
}  // namespace disposition

constexpr int NbColonnes = 3;
constexpr int NbLignes = 11;

const QColor Vert(0, 128, 0);
const QColor Marine(0, 0, 128);
const QColor FondGrille(215, 216, 227);

// The busy cursor for the whole program while it lives.
class CurseurOccupe final {
public:
  CurseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

// Another copy of the program may be writing the same file: wait for it a
// short while, but a lock that cannot be had (read-only folder, a copy that
// hangs, another account's lock) never blocks the pupil's work.
constexpr int AttenteVerrouMs = 5000;
constexpr int VerrouPerimeMs = 30000;

void Verrouille(QLockFile& verrou) {
  verrou.setStaleLockTime(VerrouPerimeMs);
  (void)fichiers::AttendVerrou(verrou, AttenteVerrouMs);
}

bool& ErreurSignalee() {
  static bool signalee = false;
  return signalee;
}

// What the pupil reads about an error of the scores file `chemin`: the file
// named, and whether the closing will repair it.
QString MessageErreur(const std::exception& erreur, const QString& chemin) {
  const QString detail = VersQString(erreur.what());
  if (dynamic_cast<const EFileNotFound*>(&erreur))
    return QStringLiteral("Le fichier des scores %1 ne peut pas être lu.\n\n%2")
        .arg(chemin, detail);
  return QStringLiteral(
             "Le fichier des scores %1 est endommagé :\n%2\n\nIl sera réparé à la fermeture du "
             "logiciel ; le fichier endommagé sera gardé à côté, sous le nom %3.endommage-…")
      .arg(chemin, detail, QFileInfo(chemin).fileName());
}

// The one place where the errors that the grid and its file throw are
// caught: `travail` works on the scores file `chemin`, and its error becomes
// the failure the pupil is told of. `endommage`, when given, says whether
// the file was read up to a damage (the entries before it kept) rather than
// not read at all.
template <typename Travail>
fichiers::Resultat SurLeFichier(const QString& chemin, Travail&& travail,
                                bool* endommage = nullptr) {
  try {
    std::forward<Travail>(travail)();
  } catch (const std::exception& e) {
    if (endommage)
      *endommage = dynamic_cast<const grille::Exception*>(&e) != nullptr &&
                   dynamic_cast<const EFileNotFound*>(&e) == nullptr;
    return fichiers::Resultat::Echec(MessageErreur(e, chemin));
  }
  return fichiers::Resultat::Succes();
}

}  // namespace

TScorForm::TScorForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Les champions !"));
  // A dialog frame: title and close box only, no minimise nor maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(disposition::Client);
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(13);
  setFont(police);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  pal.setColor(QPalette::WindowText, Vert);
  pal.setColor(QPalette::ButtonText, Vert);
  setPalette(pal);

  m_Panel1 = new QFrame(this);
  m_Panel1->setObjectName(QStringLiteral("Panel1"));
  m_Panel1->setGeometry(disposition::Panel1);
  m_Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_Panel1->setLineWidth(3);

  m_ImpGrid1 = new TImpGrid(m_Panel1);
  m_ImpGrid1->setObjectName(QStringLiteral("ImpGrid1"));
  m_ImpGrid1->setGeometry(disposition::ImpGrid1);
  m_ImpGrid1->setFrameShape(QFrame::NoFrame);
  m_ImpGrid1->horizontalHeader()->hide();
  m_ImpGrid1->verticalHeader()->hide();
  m_ImpGrid1->horizontalHeader()->setMinimumSectionSize(0);
  m_ImpGrid1->verticalHeader()->setMinimumSectionSize(0);
  m_ImpGrid1->horizontalHeader()->setDefaultSectionSize(disposition::LargeurColonne);
  m_ImpGrid1->verticalHeader()->setDefaultSectionSize(disposition::HauteurLigne);
  m_ImpGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_ImpGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont policeGrille(QStringLiteral("Liberation Serif"));
  policeGrille.setPixelSize(12);
  m_ImpGrid1->setFont(policeGrille);
  QPalette palGrille = m_ImpGrid1->palette();
  palGrille.setColor(QPalette::Base, FondGrille);
  palGrille.setColor(QPalette::Text, Marine);
  m_ImpGrid1->setPalette(palGrille);
  m_ImpGrid1->SetColCount(NbColonnes);
  m_ImpGrid1->SetRowCount(NbLignes);
  m_ImpGrid1->SetFixedRows(1);
  m_ImpGrid1->SetHCol({QStringLiteral("          Nom"), QStringLiteral("        Prénom"),
                       QStringLiteral("      Score")});
  m_ImpGrid1->SetHRow({QString()});
  m_ImpGrid1->setAccessibleName(QStringLiteral("Tableau des champions"));
  m_ImpGrid1->setAccessibleDescription(
      QStringLiteral("Les dix meilleurs scores : nom, prénom et score, du meilleur au moins bon"));
  m_ImpGrid1->installEventFilter(this);
  connect(m_ImpGrid1, &TImpGrid::MouseDown, this, &TScorForm::ImpGrid1MouseDown);

  m_BitBtn1 = new QPushButton(IconeBouton(QStringLiteral(":/images/boutons/fermer.svg")),
                              QStringLiteral("&Fermer"), m_Panel1);
  m_BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  m_BitBtn1->setGeometry(disposition::BitBtn1);
  m_BitBtn1->setAccessibleName(QStringLiteral("Fermer"));
  m_BitBtn1->setDefault(true);
  connect(m_BitBtn1, &QPushButton::clicked, this, &TScorForm::BitBtn1Click);

  setTabOrder(m_ImpGrid1, m_BitBtn1);
  m_ImpGrid1->setFocus();
  NommeEntetes();
}

void TScorForm::NommeEntetes() {
  const QStringList& titres = m_ImpGrid1->HCol();
  QStringList colonnes;
  for (int c = 0; c < m_ImpGrid1->ColCount(); ++c)
    colonnes << (c < titres.size() ? titres[c].trimmed() : QString());
  QStringList rangs;
  for (int r = 0; r < m_ImpGrid1->RowCount(); ++r)
    rangs << (r == 0   ? QStringLiteral("Titres")
              : r == 1 ? QStringLiteral("1er")
                       : QStringLiteral("%1e").arg(r));
  m_ImpGrid1->Modele()->FixeEntetes(colonnes, rangs);
}

void TScorForm::hideEvent(QHideEvent* event) {
  // The current cell is what screen readers are told has the focus: none
  // may stay so once the window is gone (the grid takes its current cell
  // back when it gets the focus again).
  m_ImpGrid1->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  m_ImpGrid1->clearFocus();
  QDialog::hideEvent(event);
}

int TScorForm::ligne_dernier(int colonne) const {
  return grille::LigneDernier(m_ImpGrid1->Contenu(), colonne);
}

double TScorForm::score_dernier(int colonne) const {
  return grille::ScoreDernier(m_ImpGrid1->Contenu(), colonne);
}

void TScorForm::Trie_Grille(int colonne) {
  const CurseurOccupe occupe;
  grille::Grille g = m_ImpGrid1->Contenu();
  try {
    grille::TrieGrille(g, colonne);
  } catch (...) {
    m_ImpGrid1->FixeContenu(g);
    throw;
  }
  m_ImpGrid1->FixeContenu(g);
}

fichiers::Resultat TScorForm::FormActivate() {
  const QString chemin = Fichier();
  return SurLeFichier(chemin, [this, &chemin] { Reconstruit(chemin); });
}

void TScorForm::Reconstruit(const QString& chemin) {
  grille::Grille g = m_ImpGrid1->Contenu();
  grille::VideEntrees(g);
  m_ImpGrid1->FixeContenu(g);

  if (QFileInfo::exists(chemin)) m_ImpGrid1->LoadFromFile(chemin);
  // A file may bring other counts of rows and columns.
  NommeEntetes();

  const commune::EtatRun& etat = commune::Etat();
  g = m_ImpGrid1->Contenu();
  try {
    const CurseurOccupe occupe;
    grille::EntreEleve(g, etat.NomEleve, etat.PrenomEleve, etat.Score);
  } catch (...) {
    m_ImpGrid1->FixeContenu(g);
    throw;
  }
  m_ImpGrid1->FixeContenu(g);
}

bool TScorForm::DansZoneEffacement(const QRect& grille, int x, int y) {
  return x > grille.left() + (grille.width() / 3) * 2 &&
         y > grille.top() + (grille.height() / 11) * 10;
}

void TScorForm::ImpGrid1MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x,
                                  int y) {
  if (bouton != Qt::RightButton) return;
  if (!etat.testFlag(Qt::ControlModifier) || !etat.testFlag(Qt::AltModifier)) return;
  if (!DansZoneEffacement(m_ImpGrid1->geometry(), x, y)) return;
  ProposeEffacement();
}

bool TScorForm::eventFilter(QObject* objet, QEvent* event) {
  // The erase gesture from the keyboard: Ctrl+Alt+Menu on the bottom-right
  // cell.
  if (objet == m_ImpGrid1 && event->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = touche->modifiers();
    if (touche->key() == Qt::Key_Menu && mods.testFlag(Qt::ControlModifier) &&
        mods.testFlag(Qt::AltModifier) && m_ImpGrid1->currentRow() == m_ImpGrid1->RowCount() - 1 &&
        m_ImpGrid1->currentColumn() == m_ImpGrid1->ColCount() - 1) {
      ProposeEffacement();
      return true;
    }
  }
  return QDialog::eventFilter(objet, event);
}

void TScorForm::ProposeEffacement() {
  QMessageBox boite(QMessageBox::Warning, QStringLiteral("Avertissement"),
                    QStringLiteral("Voulez-vous vraiment effacer les scores"),
                    QMessageBox::NoButton, this);
  QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  // Erasing cannot be undone: Enter alone must not do it.
  boite.setDefaultButton(non);
  boite.setEscapeButton(non);
  boite.exec();
  if (boite.clickedButton() != oui) return;

  QLockFile verrou(Fichier() + QStringLiteral(".lck"));
  Verrouille(verrou);
  const grille::Grille avant = m_ImpGrid1->Contenu();
  grille::Grille g = avant;
  grille::VideEntrees(g);
  m_ImpGrid1->FixeContenu(g);
  // A table that could not be erased on disk is shown as it still is.
  if (const fichiers::Resultat enregistre = m_ImpGrid1->SaveToFile(Fichier()); !enregistre) {
    m_ImpGrid1->FixeContenu(avant);
    BoiteErreur(this, enregistre.message);
  }
}

void TScorForm::BitBtn1Click() {
  close();
}

fichiers::Resultat TScorForm::EnregistreDans(const QString& chemin, int limiteVerrouMs) {
  QLockFile verrou(chemin + QStringLiteral(".lck"));
  if (limiteVerrouMs <= 0) {
    Verrouille(verrou);
  } else if (fichiers::Resultat verrouille = partage::Verrouille(verrou, limiteVerrouMs);
             !verrouille) {
    return verrouille;
  }
  grille::Grille g = m_ImpGrid1->Contenu();
  grille::VideEntrees(g);
  m_ImpGrid1->FixeContenu(g);
  bool endommage = false;
  if (QFileInfo::exists(chemin)) {
    // The entries read before a damage stay; unreadable is not damaged: the
    // table stays for whoever can read it.
    fichiers::Resultat lu = SurLeFichier(
        chemin, [this, &chemin] { m_ImpGrid1->LoadFromFile(chemin); }, &endommage);
    if (!lu && !endommage) return lu;
  }
  g = m_ImpGrid1->Contenu();
  endommage = grille::GardeEntreesValides(g) || endommage;
  const commune::EtatRun& etat = commune::Etat();
  grille::EntreEleve(g, etat.NomEleve, etat.PrenomEleve, etat.Score);
  m_ImpGrid1->FixeContenu(g);
  // The damaged file is replaced only once a copy of it is kept.
  if (endommage && fichiers::GardeDeCote(chemin).isEmpty())
    return fichiers::Resultat::Echec(
        QStringLiteral("Le fichier des scores %1 est endommagé et n'a pas pu être gardé de côté.")
            .arg(chemin));
  const fichiers::Resultat resultat = m_ImpGrid1->SaveToFile(chemin);
  // Still under the lock: the next copy finds a table that its account may
  // replace too.
  if (resultat && limiteVerrouMs > 0) partage::AjustePermissions(chemin);
  return resultat;
}

fichiers::Resultat TScorForm::EnregistreEnFermant() {
  return EnregistreDans(Fichier());
}

fichiers::Resultat TScorForm::RechargeDepuisFichier() {
  const QString chemin = Fichier();
  if (!QFileInfo::exists(chemin)) return fichiers::Resultat::Succes();
  return SurLeFichier(chemin, [this, &chemin] { m_ImpGrid1->LoadFromFile(chemin); });
}

fichiers::Resultat TScorForm::VerifieFichier(const QString& chemin) {
  if (!QFileInfo::exists(chemin)) return fichiers::Resultat::Succes();
  grille::Grille g(NbColonnes, NbLignes);
  return SurLeFichier(chemin, [&chemin, &g] { LitFichierGrille(chemin, g); });
}

void TScorForm::SignaleErreur(QWidget* parent, const fichiers::Resultat& resultat) {
  if (resultat || ErreurSignalee()) return;
  ErreurSignalee() = true;
  const QString message = resultat.message;
  qCWarning(zorbFichiers) << "scores file error shown:" << message;
  // Shown once the activation is over.
  QTimer::singleShot(0, parent, [parent, message] { BoiteErreur(parent, message); });
}

void TScorForm::OublieErreurSignalee() {
  ErreurSignalee() = false;
}

void TScorForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* ecran = screen()) {
    const QRect zone = ecran->availableGeometry();
    move(zone.center() - QPoint(width() / 2, height() / 2));
  }
  m_ImpGrid1->setFocus();
  SignaleErreur(this, FormActivate());
}

}  // namespace zorb
