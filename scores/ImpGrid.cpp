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

TImpGrid::TImpGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
}

void TImpGrid::SetColCount(int colonnes) {
  setColumnCount(colonnes);
}

void TImpGrid::SetRowCount(int lignes) {
  const int avant = rowCount();
  setRowCount(lignes);
  for (int r = avant; r < std::min(lignes, m_fixedRows); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) StyleCellule(it, r);
}

void TImpGrid::SetFixedRows(int lignes) {
  m_fixedRows = lignes;
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) StyleCellule(it, r);
}

void TImpGrid::StyleCellule(QTableWidgetItem* it, int ligne) const {
  if (ligne < m_fixedRows) {
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(palette().button());
  } else {
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setBackground(QBrush());
  }
}

QString TImpGrid::Cells(int colonne, int ligne) const {
  const QTableWidgetItem* it = item(ligne, colonne);
  return it ? it->text() : QString();
}

void TImpGrid::SetCells(int colonne, int ligne, const QString& texte) {
  if (colonne < 0 || colonne >= columnCount() || ligne < 0 || ligne >= rowCount())
    throw grille::EIndice();
  if (QTableWidgetItem* it = item(ligne, colonne)) {
    it->setText(texte);
    return;
  }
  if (texte.isEmpty()) return;
  auto* it = new QTableWidgetItem(texte);
  StyleCellule(it, ligne);
  setItem(ligne, colonne, it);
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
  if (rowCount() < 1) return;
  for (int c = 0; c < columnCount(); ++c) SetCells(c, 0, c < m_hCol.size() ? m_hCol[c] : QString());
}

void TImpGrid::ApplyHRow() {
  if (rowCount() < 2 || columnCount() < 1) return;
  for (int r = 1; r < rowCount(); ++r)
    SetCells(0, r, r - 1 < m_hRow.size() ? m_hRow[r - 1] : QString());
}

grille::Grille TImpGrid::Contenu() const {
  grille::Grille g(std::max(columnCount(), 1), std::max(rowCount(), 1));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) g.FixeCellule(c, r, VersCp1252(Cells(c, r)));
  return g;
}

void TImpGrid::FixeContenu(const grille::Grille& g) {
  if (g.Colonnes() != columnCount()) SetColCount(g.Colonnes());
  if (g.Lignes() != rowCount()) SetRowCount(g.Lignes());
  for (int r = 0; r < g.Lignes(); ++r)
    for (int c = 0; c < g.Colonnes(); ++c) SetCells(c, r, VersQString(g.Cellule(c, r)));
}

fichiers::Resultat TImpGrid::SaveToFile(const QString& chemin) const {
  const std::string texte = grille::EcritTexte(Contenu());
  return fichiers::EcritAtomique(
      chemin, QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TImpGrid::LoadFromFile(const QString& chemin) {
  const fichiers::Lecture lecture = fichiers::LitBorne(chemin, TailleLueMax);
  if (!lecture.Lu()) throw EFileNotFound(VersCp1252(chemin));
  const QByteArray& octets = lecture.octets;
  std::istringstream flux(std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
  grille::Grille g = Contenu();
  try {
    grille::LitTexte(flux, g);
    if (lecture.tronque) throw grille::ETropGrand();
  } catch (const grille::Exception& e) {
    qCWarning(zorbFichiers) << "damaged scores file:" << chemin << e.what();
    FixeContenu(g);
    throw;
  }
  FixeContenu(g);
}

double TImpGrid::CellValue(int colonne, int ligne) const {
  return grille::ValeurTexte(VersCp1252(Cells(colonne, ligne)), colonne, ligne);
}

void TImpGrid::mousePressEvent(QMouseEvent* event) {
  // The grid handles the press first (current cell), then its user.
  const QPoint p = viewport()->mapTo(this, event->position().toPoint());
  const Qt::MouseButton bouton = event->button();
  const Qt::KeyboardModifiers etat = event->modifiers();
  const QModelIndex cible = indexAt(event->position().toPoint());
  if (cible.isValid() && cible.row() < m_fixedRows) {
    // A title is not a cell one can pick: only the focus comes.
    setFocus(Qt::MouseFocusReason);
    event->accept();
  } else {
    QTableWidget::mousePressEvent(event);
  }
  emit MouseDown(bouton, etat, p.x(), p.y());
}

QModelIndex TImpGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex cible = QTableWidget::moveCursor(action, modifiers);
  if (!cible.isValid() || cible.row() >= m_fixedRows || rowCount() <= m_fixedRows) return cible;
  return model()->index(m_fixedRows, cible.column());
}

void TImpGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (rowCount() > m_fixedRows && columnCount() > 0 &&
      (!currentIndex().isValid() || currentRow() < m_fixedRows))
    selectionModel()->setCurrentIndex(model()->index(m_fixedRows, std::max(currentColumn(), 0)),
                                      QItemSelectionModel::NoUpdate);
}

}  // namespace zorb
