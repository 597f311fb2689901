#pragma once
// TImpGrid: a string grid whose row 0 holds column titles (HCol) and whose
// column 0 holds row titles (HRow), stored in the grid text file of
// scores/GrilleFichier.h. Cells are addressed (column, row) from 0.

#include <QStringList>
#include <QTableWidget>

#include "scores/Fichiers.h"
#include "scores/GrilleFichier.h"

namespace zorb {

// The grid's errors; their messages are code page 1252 (what()).
using EFileNotFound = grille::EFileNotFound;
using EErrorInCell = grille::EErrorInCell;

class TImpGrid : public QTableWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList HCol READ HCol WRITE SetHCol)
  Q_PROPERTY(QStringList HRow READ HRow WRITE SetHRow)

public:
  explicit TImpGrid(QWidget* parent = nullptr);

  [[nodiscard]] int ColCount() const { return columnCount(); }
  [[nodiscard]] int RowCount() const { return rowCount(); }
  void SetColCount(int colonnes);
  void SetRowCount(int lignes);
  // Rows at the top shown as titles (not selectable, button face).
  void SetFixedRows(int lignes);
  [[nodiscard]] int FixedRows() const { return m_fixedRows; }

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
  [[nodiscard]] grille::Grille Contenu() const;
  void FixeContenu(const grille::Grille& g);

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
  void StyleCellule(QTableWidgetItem* item, int ligne) const;

  QStringList m_hCol;
  QStringList m_hRow;
  int m_fixedRows = 1;
};

}  // namespace zorb
