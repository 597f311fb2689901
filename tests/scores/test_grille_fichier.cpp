// The grid text file and cell values, without any window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scores/GrilleFichier.h"

using grille::Grille;

namespace {

// Builds a 3-column, 11-row grid that holds only the three column titles in row 0. This is the
// layout the other cases expect a fresh scores table to have.
Grille TableVide() {
  Grille g(3, 11);
  g.FixeCellule(0, 0, "          Nom");
  g.FixeCellule(1, 0, "        Prénom");
  g.FixeCellule(2, 0, "      Score");
  return g;
}

// Wraps the text in a stream so each case can give the file's bytes directly. Exceptions thrown by
// LitTexte reach the caller unchanged.
void Lit(const std::string& texte, Grille& g) {
  std::istringstream flux(texte);
  grille::LitTexte(flux, g);
}

}  // namespace

// Each file starts with a "columns,rows" line, then one "column,row,text" line per non-empty cell,
// each ended by CR LF. Cells go row by row, with the column moving fastest, so row 0's three
// titles come before row 1's cells. Empty cells are not written at all.
TEST(GrilleFichier, EcritLeFormatOctetParOctet) {
  Grille g = TableVide();
  EXPECT_EQ(grille::EcritTexte(g),
            "3,11\r\n0,0,          Nom\r\n1,0,        Pr\xE9nom\r\n2,0,      Score\r\n");

  g.FixeCellule(0, 1, "TEST");
  g.FixeCellule(1, 1, "Essai");
  g.FixeCellule(2, 1, "180");
  const std::string attendu =
      "3,11\r\n"
      "0,0,          Nom\r\n"
      "1,0,        Pr\xE9nom\r\n"
      "2,0,      Score\r\n"
      "0,1,TEST\r\n"
      "1,1,Essai\r\n"
      "2,1,180\r\n";
  EXPECT_EQ(grille::EcritTexte(g), attendu);

  // Reading the written text into a grid of the same size must give an equal grid, so writing and
  // reading undo each other for this content.
  Grille relue(3, 11);
  Lit(attendu, relue);
  EXPECT_EQ(relue, g);
}

// Only the first two commas split a line; everything after the second comma is the cell's text, so
// "2,5,a,b" reads back as "a,b".
TEST(GrilleFichier, UneCelluleAvecDesVirgulesFaitLAllerRetour) {
  Grille g(3, 11);
  g.FixeCellule(2, 5, "a,b");
  const std::string texte = grille::EcritTexte(g);
  EXPECT_EQ(texte, "3,11\r\n2,5,a,b\r\n");
  Grille relue(3, 11);
  Lit(texte, relue);
  EXPECT_EQ(relue.Cellule(2, 5), "a,b");
}

// Each CR and each LF in a cell is written as one space, so "AB\r\nCD" becomes "AB  CD" with two
// spaces. What is read back is the replaced text, not the original.
TEST(GrilleFichier, UnSautDeLigneDansUneCelluleNeCoupeJamaisLaLigne) {
  Grille g(3, 11);
  g.FixeCellule(0, 1, "AB\r\nCD");
  g.FixeCellule(1, 1, "x\ny\rz");
  g.FixeCellule(2, 1, "15");
  const std::string texte = grille::EcritTexte(g);
  EXPECT_EQ(texte, "3,11\r\n0,1,AB  CD\r\n1,1,x y z\r\n2,1,15\r\n");
  Grille relue(3, 11);
  ASSERT_NO_THROW(Lit(texte, relue));
  EXPECT_EQ(relue.Cellule(0, 1), "AB  CD");
  EXPECT_EQ(relue.Cellule(1, 1), "x y z");
  EXPECT_EQ(relue.Cellule(2, 1), "15");
}

// Rows 2 to 5 are filled and row 1 is left empty. GardeEntreesValides drops the entry scored "2x"
// and packs the others upward from row 1, so A, C and D end up in rows 1 to 3. It returns true
// when it changed the grid; the second call has nothing to remove and returns false.
TEST(GrilleFichier, LesEntreesAuScoreIllisibleSontRetirees) {
  Grille g = TableVide();
  const char* lignes[][3] = {{"A", "a", "30"}, {"B", "b", "2x"}, {"C", "c", ""}, {"D", "d", "10"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) g.FixeCellule(c, r + 2, lignes[r][c]);  // row 1 left empty
  EXPECT_TRUE(grille::GardeEntreesValides(g));
  EXPECT_EQ(g.Cellule(0, 1), "A");
  EXPECT_EQ(g.Cellule(0, 2), "C");  // an empty score counts as 0
  EXPECT_EQ(g.Cellule(0, 3), "D");
  // LigneDernier gives the last row holding an entry in the given column: 3 once the three kept
  // entries are packed.
  EXPECT_EQ(grille::LigneDernier(g, 0), 3);
  EXPECT_FALSE(grille::GardeEntreesValides(g));
}

TEST(GrilleFichier, LaPremiereLigneFixeLesDimensions) {
  Grille g = TableVide();
  // The size line resizes the grid before any cell is read, so cell (3,11) fits only because the
  // grid has just become 4 by 12.
  Lit("4,12\r\n3,11,fin\r\n", g);
  EXPECT_EQ(g.Colonnes(), 4);
  EXPECT_EQ(g.Lignes(), 12);
  EXPECT_EQ(g.Cellule(3, 11), "fin");
  EXPECT_EQ(g.Cellule(1, 0), "        Prénom") << "cells inside the old size are kept";

  // An empty first line keeps the size and still reads the cells; cells the
  // file does not name keep their text. Lines ended by LF alone are read too.
  Grille h = TableVide();
  Lit("\r\n0,1,DUPONT\n2,1,15\r\n", h);
  EXPECT_EQ(h.Colonnes(), 3);
  EXPECT_EQ(h.Lignes(), 11);
  EXPECT_EQ(h.Cellule(0, 1), "DUPONT");
  EXPECT_EQ(h.Cellule(2, 1), "15");
  EXPECT_EQ(h.Cellule(0, 0), "          Nom");
}

// Each case reads into a fresh 3 by 11 grid. It checks which exception type comes out, the message
// when one is given, and the size and cell (0,1) left afterwards. Cells read before the bad line
// stay in place, and a bad size line leaves the 3 by 11 size unchanged.
TEST(GrilleFichier, UnFichierAbimeDonneSonErreurEtGardeCeQuiPrecede) {
  enum class Erreur { Aucune, Conversion, Indice };
  struct Cas {
    const char* nom;
    std::string texte;
    Erreur erreur;
    std::string message;    // empty: not checked
    int colonnes, lignes;   // size after the read
    std::string cellule01;  // cell (0,1) after the read
  };
  // The ten bytes include a NUL, so the length is passed explicitly rather than letting the
  // literal stop at its first zero byte.
  const std::string garbage("\x00\xFF\x01,\x02\r\n\x7F\xFE", 10);
  // A size that fits an int but is negative, zero or too large gives EIndice, while text that is
  // not an int at all gives EConversion. The failing text is quoted in the message and cut to 40
  // characters plus "..." when long. A complete last line without a line end is still read, but
  // "2," and an empty line in the middle both fail as conversions.
  const std::vector<Cas> cas = {
      {"sans virgule dans les dimensions", "311\r\n", Erreur::Conversion,
       "'' n'est pas une valeur entière correcte", 3, 11, ""},
      {"dimension manquante", "3,\r\n", Erreur::Conversion,
       "'' n'est pas une valeur entière correcte", 3, 11, ""},
      {"lettres dans un indice", "3,11\r\n0,1,A\r\nx,2,B\r\n0,3,C\r\n", Erreur::Conversion,
       "'x' n'est pas une valeur entière correcte", 3, 11, "A"},
      {"indice de ligne hors de la grille", "3,11\r\n0,1,A\r\n0,11,B\r\n", Erreur::Indice,
       "Indice de grille hors limites", 3, 11, "A"},
      {"indice negatif", "3,11\r\n0,1,A\r\n-1,2,B\r\n", Erreur::Indice, "", 3, 11, "A"},
      {"colonnes enormes", "3,2000000000\r\n0,1,A\r\n", Erreur::Indice, "", 3, 11, ""},
      {"dimensions negatives", "-3,11\r\n", Erreur::Indice, "", 3, 11, ""},
      {"dimensions nulles", "0,0\r\n", Erreur::Indice, "", 3, 11, ""},
      {"hors des 32 bits", "3,99999999999\r\n", Erreur::Conversion,
       "'99999999999' n'est pas une valeur entière correcte", 3, 11, ""},
      {"octets quelconques", garbage, Erreur::Conversion,
       "'?\xFF?' n'est pas une valeur entière correcte", 3, 11, ""},
      {"nombre interminable", "3," + std::string(5000, '7') + "\r\n", Erreur::Conversion,
       "'" + std::string(40, '7') + "...' n'est pas une valeur entière correcte", 3, 11, ""},
      {"derniere ligne coupee apres la colonne", "3,11\r\n0,1,A\r\n2,", Erreur::Conversion, "", 3,
       11, "A"},
      {"derniere ligne coupee sans fin de ligne", "3,11\r\n0,1,A\r\n2,1,18", Erreur::Aucune, "", 3,
       11, "A"},
      {"ligne vide au milieu", "3,11\r\n0,1,A\r\n\r\n0,2,B\r\n", Erreur::Conversion, "", 3, 11,
       "A"},
      {"fichier vide", "", Erreur::Aucune, "", 3, 11, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Grille g(3, 11);
    // A case that throws nothing must expect Erreur::Aucune. Any exception of another type escapes
    // the loop and fails the test.
    try {
      Lit(c.texte, g);
      EXPECT_EQ(c.erreur, Erreur::Aucune);
    } catch (const grille::EConversion& e) {
      EXPECT_EQ(c.erreur, Erreur::Conversion);
      if (!c.message.empty()) {
        EXPECT_EQ(e.what(), c.message);
      }
    } catch (const grille::EIndice& e) {
      EXPECT_EQ(c.erreur, Erreur::Indice);
      if (!c.message.empty()) {
        EXPECT_EQ(e.what(), c.message);
      }
    }
    EXPECT_EQ(g.Colonnes(), c.colonnes);
    EXPECT_EQ(g.Lignes(), c.lignes);
    EXPECT_EQ(g.Cellule(0, 1), c.cellule01);
  }
}

// ValeurCellule turns a cell's text into a double, and empty text gives 0. A positionErreur of 0
// means the text must convert; otherwise it is the 1-based position reported in EErrorInCell. For
// "12a" the position is 3, the letter; for "1,5" it is 2, the comma. When the text ends too early,
// as in "-" or "1e", the position is one past its last character. Leading blanks are accepted, but
// a trailing blank is an error.
TEST(GrilleFichier, ValeurDUneCellule) {
  struct Cas {
    const char* nom;
    std::string texte;
    double valeur;
    int positionErreur;
  };
  const std::vector<Cas> cas = {
      {"entier", "180", 180, 0},
      {"vide", "", 0, 0},
      {"lettre apres les chiffres", "12a", 0, 3},
      {"blancs devant, signe, exposant", "  -1.5e2", -150, 0},
      {"virgule decimale", "1,5", 0, 2},
      {"blanc final", "180 ", 0, 4},
      {"signe seul", "-", 0, 2},
      {"exposant sans chiffres", "1e", 0, 3},
      {"point sans chiffre devant", ".5", 0.5, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Grille g(3, 11);
    g.FixeCellule(2, 1, c.texte);
    if (c.positionErreur == 0) {
      EXPECT_DOUBLE_EQ(grille::ValeurCellule(g, 2, 1), c.valeur);
      continue;
    }
    try {
      (void)grille::ValeurCellule(g, 2, 1);
      ADD_FAILURE() << "no error";
    } catch (const grille::EErrorInCell& e) {
      EXPECT_EQ(e.position, c.positionErreur);
      EXPECT_EQ(e.colonne, 2);
      EXPECT_EQ(e.ligne, 1);
      // The message gives the position and then the cell as [column, row].
      EXPECT_EQ(e.what(), "Erreur à la position: " + std::to_string(c.positionErreur) +
                              " en cellule [2, 1].");
    }
  }
}
