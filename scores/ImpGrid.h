#pragma once
// TImpGrid: a string grid whose row 0 holds column titles (HCol) and whose
// column 0 holds row titles (HRow), stored in the grid text file of
// scores/GrilleFichier.h. Cells are addressed (column, row) from 0. The view
// shows a table model over the grid itself (ModeleGrille): there is one copy
// of the cells, the core's.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include "scores/Fichiers.h"
#include "scores/GrilleFichier.h"

namespace zorb {

// The grid's errors; their messages are code page 1252 (what()).
using EFileNotFound = grille::EFileNotFound;
using EErrorInCell = grille::EErrorInCell;

// The grid as a table model: cell texts (code page 1252 in the grid,
// QString for the view); the fixed rows at the top are titles, neither
// selectable nor of the cells' colour.
class ModeleGrille final : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit ModeleGrille(QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

  [[nodiscard]] const grille::Grille& Grille() const { return m_grille; }
  // Replaces every cell and the counts.
  void FixeGrille(const grille::Grille& g);
  // Counts below 1 empty the grid.
  void Redimensionne(int colonnes, int lignes);
  // Throws grille::EIndice outside the grid.
  void FixeCellule(int colonne, int ligne, const QString& texte);
  void FixeLignesFixes(int lignes, const QBrush& fond);
  [[nodiscard]] int LignesFixes() const { return m_lignesFixes; }

private:
  grille::Grille m_grille;
  int m_lignesFixes = 1;
  QBrush m_fondFixe;
};

class TImpGrid : public QTableView {
  Q_OBJECT
  Q_PROPERTY(QStringList HCol READ HCol WRITE SetHCol)
  Q_PROPERTY(QStringList HRow READ HRow WRITE SetHRow)

public:
  explicit TImpGrid(QWidget* parent = nullptr);

  [[nodiscard]] int ColCount() const { return m_modele->columnCount(); }
  [[nodiscard]] int RowCount() const { return m_modele->rowCount(); }
  void SetColCount(int colonnes);
  void SetRowCount(int lignes);
  // Rows at the top shown as titles (not selectable, button face).
  void SetFixedRows(int lignes);
  [[nodiscard]] int FixedRows() const { return m_modele->LignesFixes(); }

  // The current cell, as a string grid names it.
  [[nodiscard]] int currentRow() const { return currentIndex().row(); }
  [[nodiscard]] int currentColumn() const { return currentIndex().column(); }
  void setCurrentCell(int ligne, int colonne);

  [[nodiscard]] QString Cells(int colonne, int ligne) const;
  void SetCells(int colonne, int ligne, const QString& texte);

  [[nodiscard]] const QStringList& HCol() const { return m_hCol; }
  [[nodiscard]] const QStringList& HRow() const { return m_hRow; }
  void SetHCol(const QStringList& lignes);
  void SetHRow(const QStringList& lignes);
  void ApplyHCol();
  void ApplyHRow();

  // The file is either the old one or the new one, never a part of it; the
  // result says which.
  fichiers::Resultat SaveToFile(const QString& chemin) const;
  // Throws EFileNotFound when the file cannot be opened (or is no regular
  // file), grille::EConversion or grille::EIndice at the first bad line,
  // grille::ETropGrand past the read limit; cells read before stay.
  void LoadFromFile(const QString& chemin);
  // Throws EErrorInCell when the text is not a number; an empty cell is 0.
  [[nodiscard]] double CellValue(int colonne, int ligne) const;

  // The cells as code page 1252 texts, and back.
  [[nodiscard]] const grille::Grille& Contenu() const { return m_modele->Grille(); }
  void FixeContenu(const grille::Grille& g);
  [[nodiscard]] ModeleGrille* Modele() const { return m_modele; }

signals:
  // A mouse button pressed on the grid, at (x, y) in the grid's own
  // coordinates.
  void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The current cell never enters the title rows.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void focusInEvent(QFocusEvent* event) override;

private:
  ModeleGrille* m_modele = nullptr;
  QStringList m_hCol;
  QStringList m_hRow;
};

}  // namespace zorb
