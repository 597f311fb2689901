/*
 * Shows a grille::Grille in a Qt table view and keeps the grid itself as the only store of cell
 * text. ModeleGrille reports the grid's counts and converts each cell between code page 1252 and
 * QString; rows above m_lignesFixes get a fixed background and cannot be selected. TImpGrid owns
 * one ModeleGrille and sends every read and write of cells, counts and whole contents through it.
 * Titles from HCol fill row 0 and those from HRow fill column 0 from row 1 on, but only when
 * SetHCol, SetHRow, ApplyHCol or ApplyHRow runs, not when the counts change. The mouse, cursor and
 * focus overrides keep the current cell out of the fixed rows.
 */
#include "scores/ImpGrid.h"

#include <QByteArray>
#include <QMouseEvent>
#include <algorithm>
#include <sstream>
#include <string>

#include "controls/Texte.h"

namespace zorb {

namespace {

// Far beyond any grid of MaxColonnes x MaxLignes short texts; a larger file
// is damaged and only its beginning is read.
constexpr qint64 TailleLueMax = 16 * 1024 * 1024;

}  // namespace

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

int ModeleGrille::rowCount(const QModelIndex& parent) const {
  // A table model has no children, so any valid parent gets 0 rows; the same holds for columns
  // below.
  return parent.isValid() ? 0 : m_grille.Lignes();
}

int ModeleGrille::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_grille.Colonnes();
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
  // Contient stops any index that lies past the grid's counts before Cellule is called.
  if (!index.isValid() || !m_grille.Contient(index.column(), index.row())) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    const std::string& texte = m_grille.Cellule(index.column(), index.row());
    // An empty cell gives an invalid QVariant rather than an empty QString.
    if (texte.empty()) return {};
    return VersQString(texte);
  }
  // Only the fixed rows get a background; the other rows keep the view's default.
  if (role == Qt::BackgroundRole && index.row() < m_lignesFixes) return m_fondFixe;
  return {};
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Title rows stay enabled but cannot be selected, so a selection never lands on them.
  if (index.row() < m_lignesFixes) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModeleGrille::FixeGrille(const grille::Grille& g) {
  // With the same counts only the values change, so one dataChanged over the whole range is enough
  // and no reset is needed; a reset clears the view's current index and selection.
  if (g.Colonnes() == m_grille.Colonnes() && g.Lignes() == m_grille.Lignes()) {
    m_grille = g;
    // An empty grid has no valid corner index, so nothing is signalled for it.
    if (g.Lignes() > 0 && g.Colonnes() > 0)
      emit dataChanged(index(0, 0), index(g.Lignes() - 1, g.Colonnes() - 1));
    return;
  }
  beginResetModel();
  m_grille = g;
  endResetModel();
}

void ModeleGrille::Redimensionne(int colonnes, int lignes) {
  // Unchanged counts are left alone, so no reset drops the current cell.
  if (colonnes == m_grille.Colonnes() && lignes == m_grille.Lignes()) return;
  beginResetModel();
  // Any count below 1 gives an empty grid: Redimensionne(0, 5) makes a 0 x 0 grid, not 0 x 5.
  if (colonnes < 1 || lignes < 1)
    m_grille = grille::Grille();
  else
    m_grille.Redimensionne(colonnes, lignes);
  endResetModel();
}

void ModeleGrille::FixeCellule(int colonne, int ligne, const QString& texte) {
  // An index outside the grid throws here, before dataChanged is emitted.
  m_grille.FixeCellule(colonne, ligne, VersCp1252(texte));
  const QModelIndex cellule = index(ligne, colonne);
  emit dataChanged(cellule, cellule);
}

void ModeleGrille::FixeLignesFixes(int lignes, const QBrush& fond) {
  // The counts stay the same, so only data and flags are refreshed, with no reset.
  m_lignesFixes = lignes;
  m_fondFixe = fond;
  if (m_grille.Lignes() > 0 && m_grille.Colonnes() > 0)
    emit dataChanged(index(0, 0), index(m_grille.Lignes() - 1, m_grille.Colonnes() - 1));
}

TImpGrid::TImpGrid(QWidget* parent) : QTableView(parent), m_modele(new ModeleGrille(this)) {
  setModel(m_modele);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
}

void TImpGrid::SetColCount(int colonnes) {
  // A positive column count keeps at least one row: SetColCount(3) on an empty grid gives 3 x 1. A
  // count below 1 empties the grid in Redimensionne, whatever the rows.
  m_modele->Redimensionne(colonnes, std::max(RowCount(), colonnes < 1 ? 0 : 1));
}

void TImpGrid::SetRowCount(int lignes) {
  // The mirror of SetColCount: SetRowCount(2) on an empty grid gives 1 x 2.
  m_modele->Redimensionne(std::max(ColCount(), lignes < 1 ? 0 : 1), lignes);
}

void TImpGrid::SetFixedRows(int lignes) {
  // The background is taken from the palette's button colour at the time of the call.
  m_modele->FixeLignesFixes(lignes, palette().button());
}

void TImpGrid::setCurrentCell(int ligne, int colonne) {
  // The arguments come as (row, column) here, unlike Cells and SetCells.
  setCurrentIndex(m_modele->index(ligne, colonne));
}

QString TImpGrid::Cells(int colonne, int ligne) const {
  // Outside the grid this returns an empty string instead of throwing.
  if (!m_modele->Grille().Contient(colonne, ligne)) return {};
  return VersQString(m_modele->Grille().Cellule(colonne, ligne));
}

void TImpGrid::SetCells(int colonne, int ligne, const QString& texte) {
  m_modele->FixeCellule(colonne, ligne, texte);
}

void TImpGrid::SetHCol(const QStringList& lignes) {
  m_hCol = lignes;
  ApplyHCol();
  viewport()->update();
}

void TImpGrid::SetHRow(const QStringList& lignes) {
  m_hRow = lignes;
  ApplyHRow();
  viewport()->update();
}

void TImpGrid::ApplyHCol() {
  // Columns past the end of m_hCol get an empty text, which clears any title left there.
  if (RowCount() < 1) return;
  for (int c = 0; c < ColCount(); ++c) SetCells(c, 0, c < m_hCol.size() ? m_hCol[c] : QString());
}

void TImpGrid::ApplyHRow() {
  // Row titles start at row 1, so with m_hRow {"A", "B"} and 4 rows, row 1 gets A, row 2 gets B
  // and row 3 gets an empty text.
  if (RowCount() < 2 || ColCount() < 1) return;
  for (int r = 1; r < RowCount(); ++r)
    SetCells(0, r, r - 1 < m_hRow.size() ? m_hRow[r - 1] : QString());
}

void TImpGrid::FixeContenu(const grille::Grille& g) {
  m_modele->FixeGrille(g);
}

fichiers::Resultat TImpGrid::SaveToFile(const QString& chemin) const {
  const std::string texte = grille::EcritTexte(Contenu());
  return fichiers::EcritAtomique(
      chemin, QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TImpGrid::LoadFromFile(const QString& chemin) {
  // Reading stops at TailleLueMax; lecture.tronque tells whether it did.
  const fichiers::Lecture lecture = fichiers::LitBorne(chemin, TailleLueMax);
  if (!lecture.Lu()) throw EFileNotFound(VersCp1252(chemin));
  const QByteArray& octets = lecture.octets;
  std::istringstream flux(std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
  // The text is parsed into a copy of the current contents, so the view changes only once the
  // parse ends or fails.
  grille::Grille g = Contenu();
  try {
    grille::LitTexte(flux, g);
    // A cut-off file is reported only after its readable part has been parsed.
    if (lecture.tronque) throw grille::ETropGrand();
  } catch (const grille::Exception& e) {
    qCWarning(zorbFichiers) << "damaged scores file:" << chemin << e.what();
    // On any grid error the cells parsed before it are shown, then the error goes on to the
    // caller.
    FixeContenu(g);
    throw;
  }
  FixeContenu(g);
}

double TImpGrid::CellValue(int colonne, int ligne) const {
  // grille::ValeurTexte parses the text and raises the error for a non-number, and it is given the
  // cell's position.
  return grille::ValeurTexte(VersCp1252(Cells(colonne, ligne)), colonne, ligne);
}

void TImpGrid::mousePressEvent(QMouseEvent* event) {
  // The grid handles the press first (current cell), then its user.
  const QPoint p = viewport()->mapTo(this, event->position().toPoint());
  const Qt::MouseButton bouton = event->button();
  const Qt::KeyboardModifiers etat = event->modifiers();
  const QModelIndex cible = indexAt(event->position().toPoint());
  if (cible.isValid() && cible.row() < FixedRows()) {
    // A title is not a cell one can pick: only the focus comes.
    setFocus(Qt::MouseFocusReason);
    event->accept();
  } else {
    QTableView::mousePressEvent(event);
  }
  // MouseDown is emitted for every press, title rows included, after the current cell has been
  // updated.
  emit MouseDown(bouton, etat, p.x(), p.y());
}

QModelIndex TImpGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex cible = QTableView::moveCursor(action, modifiers);
  // The index is kept as it is when it is invalid, already below the titles, or when there is no
  // row below the titles. Otherwise it goes to the first row under the titles in the same column:
  // with one fixed row, Up from row 1 gives row 0, then row 1.
  if (!cible.isValid() || cible.row() >= FixedRows() || RowCount() <= FixedRows()) return cible;
  return model()->index(FixedRows(), cible.column());
}

void TImpGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // On focus, a missing current cell or one in the titles moves to the first row under them, in
  // the current column or column 0. NoUpdate leaves the selection as it was.
  if (RowCount() > FixedRows() && ColCount() > 0 &&
      (!currentIndex().isValid() || currentRow() < FixedRows()))
    selectionModel()->setCurrentIndex(model()->index(FixedRows(), std::max(currentColumn(), 0)),
                                      QItemSelectionModel::NoUpdate);
}

}  // namespace zorb
