/*
 * Keeps the champions table as one row-major vector of texts, reads and writes it as CR LF text,
 * reads cell texts as decimal numbers and applies the table's rules. LitTexte reads the counts
 * line through Coupe and LitEntier, calls Redimensionne, then FixeCellule for each cell line, so a
 * throw leaves the cells read before it in place. ValeurCellule feeds LigneDernier, ScoreDernier
 * and TrieGrille. EntreEleve chains them: lowest score, last row, write, sort. The rules start at
 * row 1, so row 0, the title row, is never sorted, cleared or read as a score.
 */
#include "scores/GrilleFichier.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace grille {

namespace {

// The text of a damaged file as the message quotes it: control bytes would
// cut or scramble the message, and a line of garbage would fill the screen.
std::string Citation(std::string_view texte) {
  // A 50-byte text is quoted as its first 40 bytes, with each control byte shown as '?', followed
  // by "...".
  constexpr std::size_t Longueur = 40;
  std::string citation;
  for (const char ch : texte.substr(0, Longueur)) {
    const auto octet = static_cast<unsigned char>(ch);
    citation += octet < 0x20 || octet == 0x7F ? '?' : ch;
  }
  if (texte.size() > Longueur) citation += "...";
  return citation;
}

}  // namespace

EConversion::EConversion(std::string_view texte)
    : Exception("'" + Citation(texte) + "' n'est pas une valeur entière correcte") {}

EIndice::EIndice() : Exception("Indice de grille hors limites") {}

ETropGrand::ETropGrand() : Exception("Fichier trop grand pour une table") {}

EFileNotFound::EFileNotFound(std::string_view chemin)
    : Exception("Fichier " + std::string(chemin) + " non trouvé") {}

EErrorInCell::EErrorInCell(int pos, int col, int lig)
    : Exception("Erreur à la position: " + std::to_string(pos) + " en cellule [" +
                std::to_string(col) + ", " + std::to_string(lig) + "]."),
      position(pos),
      colonne(col),
      ligne(lig) {}

// ---- Grille ----------------------------------------------------------------

Grille::Grille(int colonnes, int lignes) {
  Redimensionne(colonnes, lignes);
}

bool Grille::Contient(int colonne, int ligne) const {
  return colonne >= 0 && colonne < m_colonnes && ligne >= 0 && ligne < m_lignes;
}

void Grille::Redimensionne(int colonnes, int lignes) {
  // The check runs before any member changes, so a rejected size leaves the grid as it was.
  if (colonnes < 1 || colonnes > MaxColonnes || lignes < 1 || lignes > MaxLignes) throw EIndice();
  std::vector<std::string> cellules(static_cast<std::size_t>(colonnes) *
                                    static_cast<std::size_t>(lignes));
  // Only the overlap of the old and new shapes is moved, each cell to its index under the new
  // width. Resizing 3x2 to 2x4 keeps columns 0-1 of rows 0-1 and leaves rows 2-3 empty.
  for (int r = 0; r < std::min(lignes, m_lignes); ++r)
    for (int c = 0; c < std::min(colonnes, m_colonnes); ++c)
      cellules[static_cast<std::size_t>(r * colonnes + c)] =
          std::move(m_cellules[static_cast<std::size_t>(r * m_colonnes + c)]);
  m_cellules = std::move(cellules);
  m_colonnes = colonnes;
  m_lignes = lignes;
}

const std::string& Grille::Cellule(int colonne, int ligne) const {
  if (!Contient(colonne, ligne)) throw EIndice();
  return m_cellules[static_cast<std::size_t>(ligne * m_colonnes + colonne)];
}

void Grille::FixeCellule(int colonne, int ligne, std::string texte) {
  if (!Contient(colonne, ligne)) throw EIndice();
  m_cellules[static_cast<std::size_t>(ligne * m_colonnes + colonne)] = std::move(texte);
}

// Both rows must lie inside the grid; callers pass rows below Lignes().
void Grille::EchangeLignes(int a, int b) {
  for (int c = 0; c < m_colonnes; ++c)
    std::swap(m_cellules[static_cast<std::size_t>(a * m_colonnes + c)],
              m_cellules[static_cast<std::size_t>(b * m_colonnes + c)]);
}

// ---- Grid text file --------------------------------------------------------------

std::string EcritTexte(const Grille& g) {
  // The counts line comes first and empty cells are skipped, because LitTexte recreates them
  // through the resize. A 2x1 grid with "A" at (1,0) gives "2,1\r\n1,0,A\r\n".
  std::string texte = std::to_string(g.Colonnes()) + "," + std::to_string(g.Lignes()) + "\r\n";
  for (int r = 0; r < g.Lignes(); ++r)
    for (int c = 0; c < g.Colonnes(); ++c) {
      const std::string& cellule = g.Cellule(c, r);
      if (cellule.empty()) continue;
      texte += std::to_string(c) + "," + std::to_string(r) + ",";
      for (const char ch : cellule) texte += ch == '\r' || ch == '\n' ? ' ' : ch;
      texte += "\r\n";
    }
  return texte;
}

// Only spaces are skipped, and only before the sign, so "12 " throws. "-2147483648" passes the
// loop as max+1 and is then negated, while "+2147483648" is refused after the loop.
std::int32_t LitEntier(std::string_view texte) {
  std::string_view reste = texte;
  while (!reste.empty() && reste.front() == ' ') reste.remove_prefix(1);
  bool negatif = false;
  if (!reste.empty() && (reste.front() == '+' || reste.front() == '-')) {
    negatif = reste.front() == '-';
    reste.remove_prefix(1);
  }
  if (reste.empty()) throw EConversion(texte);
  std::int64_t valeur = 0;
  for (const char ch : reste) {
    if (ch < '0' || ch > '9') throw EConversion(texte);
    valeur = valeur * 10 + (ch - '0');
    // The check after each digit keeps a long digit run from overflowing the 64-bit sum.
    if (valeur > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
      throw EConversion(texte);
  }
  if (negatif) valeur = -valeur;
  if (valeur > std::numeric_limits<std::int32_t>::max()) throw EConversion(texte);
  return static_cast<std::int32_t>(valeur);
}

namespace {

// One line of the file without its end: LF or CR LF (a lone LF is accepted
// too, as written by other editors).
bool LitLigne(std::istream& flux, std::string& ligne) {
  if (!std::getline(flux, ligne)) return false;
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return true;
}

// Cuts the text before the first comma off the line, and the comma with it.
// Without a comma there is no number there: the text is empty and the line
// stays as it is.
std::string_view Coupe(std::string_view& reste) {
  // LitEntier throws on the empty text returned here, so a line without a comma raises
  // EConversion.
  const auto virgule = reste.find(',');
  if (virgule == std::string_view::npos) return {};
  const std::string_view avant = reste.substr(0, virgule);
  reste.remove_prefix(virgule + 1);
  return avant;
}

}  // namespace

void LitTexte(std::istream& flux, Grille& g) {
  std::string ligne;
  // An empty stream leaves g untouched.
  if (!LitLigne(flux, ligne)) return;
  // An empty first line skips the resize: the grid keeps its counts and the cell lines are still
  // read.
  if (!ligne.empty()) {
    std::string_view reste = ligne;
    const std::int32_t colonnes = LitEntier(Coupe(reste));
    // Everything after the first comma must be the row count, so "3,4,5" throws.
    const std::int32_t lignes = LitEntier(reste);
    g.Redimensionne(colonnes, lignes);
  }
  // An empty line in the body throws EConversion, because Coupe finds no comma.
  while (LitLigne(flux, ligne)) {
    std::string_view reste = ligne;
    const std::int32_t colonne = LitEntier(Coupe(reste));
    const std::int32_t rang = LitEntier(Coupe(reste));
    // The text after the second comma is kept whole, so "0,1,a,b" stores "a,b". A cell outside the
    // grid throws EIndice.
    g.FixeCellule(colonne, rang, std::string(reste));
  }
}

// ---- Cell values ---------------------------------------------------------------------

LectureNombre LitNombre(std::string_view texte) {
  const auto n = texte.size();
  std::size_t i = 0;
  const auto chiffre = [&](std::size_t k) { return k < n && texte[k] >= '0' && texte[k] <= '9'; };
  // Positions are 1-based: in "12x" the scan stops at index 2, and the error is at 3.
  const auto erreur = [](std::size_t k) { return LectureNombre{0, static_cast<int>(k) + 1}; };

  while (i < n && texte[i] == ' ') ++i;
  const std::size_t debut = i;
  if (i < n && (texte[i] == '+' || texte[i] == '-')) ++i;
  const std::size_t debutChiffres = i;
  while (chiffre(i)) ++i;
  // "5." and ".5" count as numbers, but "." alone and "-" alone do not.
  bool chiffres = i > debutChiffres;
  if (i < n && texte[i] == '.') {
    ++i;
    const std::size_t debutDecimales = i;
    while (chiffre(i)) ++i;
    chiffres = chiffres || i > debutDecimales;
  }
  if (!chiffres) return erreur(i);
  if (i < n && (texte[i] == 'e' || texte[i] == 'E')) {
    ++i;
    if (i < n && (texte[i] == '+' || texte[i] == '-')) ++i;
    // An exponent needs a digit: "1e" and "1e+" are errors at position 3 and 4.
    if (!chiffre(i)) return erreur(i);
    while (chiffre(i)) ++i;
  }
  // Trailing blanks are errors, unlike leading ones.
  if (i < n) return erreur(i);

  // The syntax is checked: from_chars reads it without the locale's help.
  std::string_view nombre = texte.substr(debut);
  bool negatif = false;
  // The sign is taken off here and applied at the end, so from_chars only ever sees an unsigned
  // number.
  if (nombre.front() == '+' || nombre.front() == '-') {
    negatif = nombre.front() == '-';
    nombre.remove_prefix(1);
  }
  std::string copie(nombre);
  // ".5" becomes "0.5".
  if (copie.front() == '.') copie.insert(copie.begin(), '0');
  double valeur = 0;
  const auto [fin, ec] = std::from_chars(copie.data(), copie.data() + copie.size(), valeur);
  (void)fin;
  // On this error from_chars leaves valeur at 0, so the result is set from the exponent's sign:
  // "1e400" gives infinity, "1e-400" gives 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large becomes infinite, too small becomes zero.
    const auto e = copie.find_first_of("eE");
    const bool exposantNegatif =
        e != std::string::npos && e + 1 < copie.size() && copie[e + 1] == '-';
    valeur = exposantNegatif ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return LectureNombre{negatif ? -valeur : valeur, 0};
}

double ValeurCellule(const Grille& g, int colonne, int ligne) {
  return ValeurTexte(g.Cellule(colonne, ligne), colonne, ligne);
}

double ValeurTexte(std::string_view texte, int colonne, int ligne) {
  // An empty cell is 0 without parsing, so blank cells count as zero in minima and sorts.
  if (texte.empty()) return 0;
  const LectureNombre lu = LitNombre(texte);
  if (lu.positionErreur != 0) throw EErrorInCell(lu.positionErreur, colonne, ligne);
  return lu.valeur;
}

// ---- Champions table ---------------------------------------------------------------

int LigneDernier(const Grille& g, int colonne) {
  // The result is 0 both for a column outside the grid and for a column with nothing below the
  // title, so callers cannot tell these apart.
  int derniere = 0;
  if (colonne < 0 || colonne >= g.Colonnes()) return derniere;
  for (int r = 0; r < g.Lignes(); ++r)
    if (!g.Cellule(colonne, r).empty()) derniere = r;
  return derniere;
}

double ScoreDernier(const Grille& g, int colonne) {
  double plusBas = 1e10;
  const int derniere = LigneDernier(g, colonne);
  // Empty cells between rows 1 and the last filled row count as 0. For 15, empty and 12 the result
  // is 0. A cell that is not a number throws EErrorInCell.
  for (int r = 1; r <= derniere; ++r) {
    const double valeur = ValeurCellule(g, colonne, r);
    if (valeur < plusBas) plusBas = valeur;
  }
  return plusBas;
}

void TrieGrille(Grille& g, int colonne) {
  if (colonne < 0 || colonne >= g.Colonnes()) return;
  // The gap starts at Lignes()-1 and is halved before each round: with 10 rows it is 4, 2, then 1.
  // A 2-row grid is never sorted.
  int ecart = g.Lignes() - 1;
  while (ecart > 1) {
    ecart /= 2;
    bool echange = true;
    while (echange) {
      echange = false;
      // Swaps can move empty rows, so the last filled row is looked up again on every pass.
      const int derniere = LigneDernier(g, colonne);
      for (int r = 1; r <= derniere - ecart; ++r)
        if (ValeurCellule(g, colonne, r + ecart) > ValeurCellule(g, colonne, r)) {
          g.EchangeLignes(r, r + ecart);
          echange = true;
        }
    }
  }
}

bool GardeEntreesValides(Grille& g) {
  const int colScore = g.Colonnes() - 1;
  bool retiree = false;
  // libre is the next row to fill. Each kept entry is swapped up to it, so empty and cleared rows
  // sink. Rows "A;12", empty, "B;x", "C;9" become "A;12", "C;9" and two empty rows.
  int libre = 1;
  for (int r = 1; r < g.Lignes(); ++r) {
    bool vide = true;
    for (int c = 0; c < g.Colonnes(); ++c) vide = vide && g.Cellule(c, r).empty();
    if (vide) continue;
    const std::string& score = g.Cellule(colScore, r);
    // An empty score is kept; it reads as 0 elsewhere.
    if (!score.empty() && LitNombre(score).positionErreur != 0) {
      for (int c = 0; c < g.Colonnes(); ++c) g.FixeCellule(c, r, {});
      retiree = true;
      continue;
    }
    if (r != libre) g.EchangeLignes(r, libre);
    ++libre;
  }
  return retiree;
}

void VideEntrees(Grille& g) {
  for (int r = 1; r < g.Lignes(); ++r)
    for (int c = 0; c < g.Colonnes(); ++c) g.FixeCellule(c, r, {});
}

void EntreEleve(Grille& g, std::string_view nom, std::string_view prenom, std::int32_t score) {
  if (nom.empty() || score == 0) return;
  const int colScore = g.Colonnes() - 1;
  // The lowest score and the last row are taken before anything is written.
  const double plusBas = ScoreDernier(g, colScore);
  const std::string texteScore = std::to_string(score);
  const int derniere = LigneDernier(g, colScore);

  // A table narrower than three columns keeps what fits; the score wins the
  // last column.
  const auto ecrit = [&](int ligne) {
    if (colScore > 0) g.FixeCellule(0, ligne, std::string(nom));
    if (colScore > 1) g.FixeCellule(1, ligne, std::string(prenom));
    g.FixeCellule(colScore, ligne, texteScore);
  };
  // A free row below the last score takes the pupil. On a full table only a score strictly above
  // the lowest replaces the bottom row. On a table with only a title row nothing is written, since
  // no int32 score exceeds 1e10.
  if (derniere < g.Lignes() - 1)
    ecrit(derniere + 1);
  else if (score > plusBas)
    ecrit(g.Lignes() - 1);

  // The sort runs only when column 2 holds a text below row 1. In a three-column table that is the
  // score column, so a lone entry, or a table narrower than three columns, is not sorted.
  if (LigneDernier(g, 2) > 1) TrieGrille(g, colScore);
}

}  // namespace grille
