#pragma once
// The champions table and its storage, without any window:
//  - Grille: a grid of 8-bit texts (code page 1252) addressed by column and
//    row, with its counts kept within sane limits;
//  - the grid text file: a counts line "columns,rows", then one line
//    "column,row,text" per non-empty cell, each line ended by CR LF; reading
//    trusts nothing in the file and stops at the first bad line, keeping what
//    it read before;
//  - a cell read as a decimal number, with the position of the first bad
//    character;
//  - the champions rules: last filled row, lowest score, the gap sort and the
//    entry of the current pupil.
// Messages of the errors are code page 1252 texts, ready to show.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grille {

// Base of every error of the grid and its file.
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A missing or malformed integer in the file.
class EConversion final : public Exception {
public:
  explicit EConversion(std::string_view texte);
};

// A cell index outside the grid, or counts beyond the grid's limits.
class EIndice final : public Exception {
public:
  EIndice();
};

// The file could not be opened for reading. The path is code page 1252.
class EFileNotFound final : public Exception {
public:
  explicit EFileNotFound(std::string_view chemin);
};

// A cell whose text is not a number.
class EErrorInCell final : public Exception {
public:
  EErrorInCell(int position, int colonne, int ligne);
  int position;  // 1-based index of the first character that is not part of a number
  int colonne;
  int ligne;
};

// A file larger than any table: only its beginning was read.
class ETropGrand final : public Exception {
public:
  ETropGrand();
};

// Counts a file may give; more would only be a damaged file, not a table.
inline constexpr int MaxColonnes = 100;
inline constexpr int MaxLignes = 1000;

class Grille final {
public:
  Grille() = default;
  Grille(int colonnes, int lignes);

  [[nodiscard]] int Colonnes() const { return m_colonnes; }
  [[nodiscard]] int Lignes() const { return m_lignes; }
  [[nodiscard]] bool Contient(int colonne, int ligne) const;

  // Keeps the cells that stay inside; throws EIndice for counts outside
  // 1..MaxColonnes and 1..MaxLignes.
  void Redimensionne(int colonnes, int lignes);

  // Both throw EIndice outside the grid.
  [[nodiscard]] const std::string& Cellule(int colonne, int ligne) const;
  void FixeCellule(int colonne, int ligne, std::string texte);

  void EchangeLignes(int a, int b);

  friend bool operator==(const Grille&, const Grille&) = default;

private:
  int m_colonnes = 0;
  int m_lignes = 0;
  std::vector<std::string> m_cellules;  // row by row
};

// ---- Grid text file --------------------------------------------------------

// The whole file, bytes as written to disk. A CR or LF inside a cell is
// written as a blank: a cell never spreads over two lines.
[[nodiscard]] std::string EcritTexte(const Grille& g);

// Reads a grid file into g, line by line. The grid is not cleared first; the
// counts line resizes it. Throws EConversion or EIndice at the first bad line;
// cells read before it stay in g.
void LitTexte(std::istream& flux, Grille& g);

// The toolkit's text-to-integer conversion: optional blanks, optional sign,
// decimal digits, within 32 bits. Throws EConversion.
[[nodiscard]] std::int32_t LitEntier(std::string_view texte);

// ---- Cell values ---------------------------------------------------------------

struct LectureNombre {
  double valeur = 0;
  int positionErreur = 0;  // 0 when the whole text is a number
};

// Leading blanks, an optional sign, digits, an optional "." and digits, an
// optional exponent; anything left over is an error at its position.
[[nodiscard]] LectureNombre LitNombre(std::string_view texte);

// The value of the text of cell (colonne, ligne): empty is 0; throws
// EErrorInCell when the text is not a number.
[[nodiscard]] double ValeurTexte(std::string_view texte, int colonne, int ligne);

// ValeurTexte of the grid's cell.
[[nodiscard]] double ValeurCellule(const Grille& g, int colonne, int ligne);

// ---- Champions table -------------------------------------------------------------

// Last row whose cell in the column is not empty; 0 (the title row) when none.
[[nodiscard]] int LigneDernier(const Grille& g, int colonne);

// Lowest value in the column among rows 1 to LigneDernier; 1e10 when empty.
[[nodiscard]] double ScoreDernier(const Grille& g, int colonne);

// Gap sort by the column, highest first; equal values keep their order of
// the exchange passes (an equal score never jumps above another).
void TrieGrille(Grille& g, int colonne);

// Removes the entries whose score (last column) is not a number, as a
// damaged file may hold, and closes the gaps between entries. True when an
// entry was removed.
bool GardeEntreesValides(Grille& g);

// Empties every cell below the title row.
void VideEntrees(Grille& g);

// Enters the pupil with the score if it qualifies (named, score not 0, a
// free row or better than the lowest), then sorts the table.
void EntreEleve(Grille& g, std::string_view nom, std::string_view prenom, std::int32_t score);

}  // namespace grille
