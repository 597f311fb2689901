// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of grades as bytes: what a spreadsheet receives, what is read
// back, and how damage and age of the file are handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/Historique.h"

using historique::Enregistrement;

namespace {

// Test texts are UTF-8 while this file's narrow literals are code page 1252.
std::string U(std::u8string_view texte) {
  // Reinterprets the char8_t bytes as char without changing them, so UTF-8 literals compare
  // directly with the bytes the functions produce.
  return {reinterpret_cast<const char*>(texte.data()), texte.size()};
}

// One complete record shared by the cases; each case copies it and changes only the fields under
// test.
Enregistrement Exemple() {
  return {.DateHeure = "2026-12-07T14:05:09",
          .Machine = "salle-b-03",
          .Compte = "mdupont",
          .Nom = "DUPONT",
          .Prenom = "Marie",
          .Note = "12.7",
          .Justes = {3, 2, 0},
          .Exercices = {4, 2, 1}};
}

// Adding to empty content writes the byte order mark and the header line first, then the record.
// Fields are separated by semicolons and lines end in CR LF. The note is written with a decimal
// comma, so "12.7" becomes "12,7". Correct answers and questions alternate level by level, so
// {3,2,0} and {4,2,1} give 3;4;2;2;0;1.
TEST(Historique, EnTeteEtEnregistrementOctetPourOctet) {
  EXPECT_EQ(historique::Ajoute("", Exemple()),
            U(u8"\uFEFFDate et heure;Machine;Compte;Nom;Prénom;Note /20;"
              u8"Justes niveau I;Questions niveau I;Justes niveau II;Questions niveau II;"
              u8"Justes niveau III;Questions niveau III\r\n"
              u8"2026-12-07T14:05:09;salle-b-03;mdupont;DUPONT;Marie;12,7;3;4;2;2;0;1\r\n"));
}

// Fields containing a comma, a semicolon, a quote or a leading blank are quoted, and inner quotes
// are doubled. CR, LF, tab, DEL and the C1 control each become one space. A leading = or @ gets an
// apostrophe in front, which LitLigne removes on reading; a hyphen inside a name is left alone.
// Each case also checks that a record holding the text in Nom and Prenom stays on one line and
// reads back as relu.
TEST(Historique, ChampsCitesEtRelus) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::string ecrit;
    std::string relu;
  };
  const std::vector<Cas> cas = {
      {"ordinaire", U(u8"Léa"), U(u8"Léa"), U(u8"Léa")},
      {"virgule", "DUPONT, Jr", "\"DUPONT, Jr\"", "DUPONT, Jr"},
      {"point-virgule", "A;B", "\"A;B\"", "A;B"},
      {"guillemets", "Le \"Grand\"", "\"Le \"\"Grand\"\"\"", "Le \"Grand\""},
      {"blanc en tete", " ABC", "\" ABC\"", " ABC"},
      {"fin de ligne", "AB\r\nCD", "AB  CD", "AB  CD"},
      {"tabulation et DEL", "A\tB\x7F", "\"A B \"", "A B "},
      {"controle C1", U(u8"A\u0085B"), "A B", "A B"},
      {"vide", "", "", ""},
      {"formule", "=1+2", "'=1+2", "=1+2"},
      {"formule citee", "@A;B", "\"'@A;B\"", "@A;B"},
      {"trait d'union au milieu", "JEAN-PAUL", "JEAN-PAUL", "JEAN-PAUL"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(historique::Champ(c.texte), c.ecrit);
    Enregistrement e = Exemple();
    e.Nom = c.texte;
    e.Prenom = c.texte;
    const std::string ligne = historique::Ligne(e);
    ASSERT_TRUE(ligne.ends_with("\r\n"));
    EXPECT_EQ(ligne.find_first_of("\r\n"), ligne.size() - 2) << "one record, one line";
    // LitLigne takes a line without its end, so the trailing CR LF is cut off first.
    const auto relu = historique::LitLigne(std::string_view(ligne).substr(0, ligne.size() - 2));
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->Nom, c.relu);
    EXPECT_EQ(relu->Prenom, c.relu);
  }
}

// In each of these cases LitLigne returns an empty optional instead of a record. The cases are the
// header itself, a cut-off line, an unclosed quote, a date not in the ISO form, a note above 20, a
// negative count, an extra field and binary bytes.
TEST(Historique, LignesEtrangeresIgnoreesALaLecture) {
  struct Cas {
    const char* nom;
    std::string ligne;
  };
  const std::vector<Cas> cas = {
      {"en-tete", historique::EnTete().substr(0, historique::EnTete().size() - 2)},
      {"vide", ""},
      {"coupee", "2026-12-07T14:05:09;salle-b-03;mdupont;DUP"},
      {"guillemet ouvert", "2026-12-07T14:05:09;x;y;\"DUP;M;1;1;1;1;1;1;1"},
      {"date fausse", "07/12/2026;x;y;A;B;12,7;3;4;2;2;0;1"},
      {"note hors bareme", "2026-12-07T14:05:09;x;y;A;B;21;3;4;2;2;0;1"},
      {"compte negatif", "2026-12-07T14:05:09;x;y;A;B;12;-3;4;2;2;0;1"},
      {"champ de trop", "2026-12-07T14:05:09;x;y;A;B;12;3;4;2;2;0;1;9"},
      {"binaire", std::string("\0\1\2;;;", 6)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_FALSE(historique::LitLigne(c.ligne).has_value());
  }
}

TEST(Historique, AjoutApresUneLigneAbimee) {
  const std::string debut = historique::Ajoute("", Exemple());
  // A record cut short by a crash, then foreign junk without a line end.
  const std::string abime = debut + "2026-12-07T14:06:00;salle-b-03;mdu\r\n" + "#junk";
  Enregistrement suivant = Exemple();
  suivant.Nom = "MARTIN";
  // The content does not end in CR LF, so Ajoute first adds one; the new record then starts its
  // own line rather than joining the junk.
  const std::string apres = historique::Ajoute(abime, suivant);
  EXPECT_EQ(apres, abime + "\r\n" + historique::Ligne(suivant));
  // LitContenu skips the cut record and the junk and keeps exactly the two complete records, in
  // file order.
  const auto lus = historique::LitContenu(apres);
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0], Exemple());
  EXPECT_EQ(lus[1], suivant);
  // A file of other text altogether (not ours) still takes the record.
  EXPECT_EQ(historique::LitContenu(historique::Ajoute("a,b,c\nd,e,f", suivant)).size(), 1u);
}

// ARemplacer says whether the file must be set aside. That happens when the current time falls in
// a later school year than the file's records, the year turning on 1 September, or when the
// content reaches tailleMax; juin.size() as the limit already gives true. NomArchive takes the
// school year of the readable records, or that of the current date when there are none. Its last
// argument numbers the archive: 1 adds no suffix, 3 adds "-3".
TEST(Historique, RotationParAnneeScolaireOuParTaille) {
  const std::string juin = historique::Ajoute("", [] {
    Enregistrement e = Exemple();
    e.DateHeure = "2026-06-30T10:00:00";
    return e;
  }());
  struct Cas {
    const char* nom;
    std::string contenu;
    std::string maintenant;
    std::size_t tailleMax;
    bool remplacer;
    std::string archive;
  };
  const std::vector<Cas> cas = {
      {"fichier vide", "", "2026-09-01T08:00:00", 1000, false, "ZORB-NOTES-2026-2027.csv"},
      {"meme annee scolaire", juin, "2026-08-31T23:59:59", 1000, false, "ZORB-NOTES-2025-2026.csv"},
      {"rentree suivante", juin, "2026-09-01T08:00:00", 1000, true, "ZORB-NOTES-2025-2026.csv"},
      {"trop grand", juin, "2026-07-01T08:00:00", juin.size(), true, "ZORB-NOTES-2025-2026.csv"},
      {"sans enregistrement lisible", "junk\r\n", "2027-01-10T08:00:00", 1000, false,
       "ZORB-NOTES-2026-2027.csv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(historique::ARemplacer(c.contenu, c.maintenant, c.tailleMax), c.remplacer);
    EXPECT_EQ(historique::NomArchive(c.contenu, c.maintenant, 1), c.archive);
  }
  EXPECT_EQ(historique::NomArchive(juin, "2026-09-01T08:00:00", 3), "ZORB-NOTES-2025-2026-3.csv");
}

}  // namespace
