// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/Cp1252.h"
#include "help/Balises.h"
#include "help/TexteDoc.h"

namespace {

using doc::BalisesVersRtf;
using doc::EnteteRtf;

struct Cas {
  const char* nom;
  // Input text with tags; it may hold any byte, NUL included, hence std::string rather than a C
  // string.
  std::string balises;
  std::string corps;  // the document without its header
};

TEST(Balises, EnteteDe632Octets) {
  // The header has a fixed size and ends by selecting font 0, so every body below starts in that
  // font.
  EXPECT_EQ(EnteteRtf.size(), 632u);
  EXPECT_TRUE(EnteteRtf.ends_with("\\pard\\f0 "));
}

TEST(Balises, Conversions) {
  // Tag names match in any ASCII case. An accented capital, an extra blank or a line break inside
  // a tag makes it unknown. Unknown tags and colours emit nothing, and te= writes \fs followed by
  // text taken from the tag, letters included. Anchor names lose blanks and case.
  const Cas cas[] = {
      {"vide", "", "}"},
      {"exemple", "<Arial><te=20>Le poids est une <b><ce=rouge>force<ce=auto></b>.<br>",
       "\\f0 \\fs20 Le poids est une \\b \\cf10 force\\cf0 \\b0 .\\par }"},
      {"styles", "<b></b><i></i><u></u><s></s><sup></sup><sub></sub><times><courier><symbol>",
       "\\b \\b0 \\i \\i0 \\ul \\ul0 \\strike \\strike0 \\super \\nosupersub \\sub "
       "\\nosupersub \\f1 \\f2 \\f3 }"},
      {"capitales", "<B><ARIAL><TE=20><Ce=Rouge><CF=JAUNE>",
       "\\b \\f0 \\fs20 \\cf10 \\highlight12 }"},
      {"capitale accentuee", CP1252("<ce=bleu foncÉ><ce=bleu foncé>"), "\\cf5 }"},
      {"blancs dans la balise", "< b><b ><ce=bleu  ciel><ce=bleu ciel>", "\\cf15 }"},
      {"couleurs auto", "<ce=auto><ce=automatique><cf=auto><cf=automatique><cf=blanc>",
       "\\cf0 \\cf0 \\highlight0 \\highlight0 \\highlight16 }"},
      {"couleur inconnue", "<ce=rose><cf=><ce=>x<>", "x}"},
      {"te= vide", "<te=>", "\\fs }"},
      {"ancre", "a<Ancre=Poids 2>b", "a{\\*\\bkmkstart poids2}{\\*\\bkmkend poids2}b}"},
      {"ancre sans nom sur", "<ancre=}{\\>x", "x}"},
      {"te= lettres", "<te=abc>", "\\fsabc }"},
      {"te= deux fois", "<te=1te=2>", "\\fs12 }"},
      {"te= avant couleur", "<te=ce=rouge>", "\\fsce=rouge }"},
      {"fin de sup et sub", "<sup>2</sup><sub>3</sub>",
       "\\super 2\\nosupersub \\sub 3\\nosupersub }"},
      {"saut de ligne perdu", "ab\r\ncd\t\x01", "abcd}"},
      {"> hors balise", "a>b", "a>b}"},
      {"balise non fermee", "abc<ce=rouge", "abc\\cf10 }"},
      {"controle dans la balise", "<b\n>x", "x}"},
      {"rtf brut", "a\\tab b{\\b c}", "a\\tab b{\\b c}}"},
      {"octets hauts", "\xE9t\xE9 \xA9", "\xE9t\xE9 \xA9}"},
      {"nul", std::string("ab\0<b>cd", 8), "ab}"},
      {"balise inconnue", "<font size=3>x</p>", "x}"},
  };
  // Outside tags, CR, LF, tab and byte 1 are dropped, backslashes and braces pass through
  // unescaped, high bytes stay as they are, and a NUL ends the input. The closing "}" follows in
  // every case.
  for (const Cas& c : cas) {
    EXPECT_EQ(BalisesVersRtf(c.balises), std::string(EnteteRtf) + c.corps) << c.nom;
  }
}

// Whatever the bytes, a document comes out: header first, "}" last.
TEST(Balises, OctetsQuelconques) {
  // The fixed seed makes every run check the same 2000 inputs.
  std::mt19937 hasard(1234);
  std::uniform_int_distribution<int> octet(0, 255);
  std::uniform_int_distribution<int> longueur(0, 300);
  const std::string alphabet = "<>/=bBiusupte0123ce rouge\\{}\r\n";
  for (int essai = 0; essai < 2000; ++essai) {
    std::string entree(static_cast<std::size_t>(longueur(hasard)), ' ');
    for (char& c : entree) {
      // Odd trials use any byte. Even ones draw from tag fragments and RTF specials, so that tags,
      // colours and braces actually form.
      c = (essai % 2) ? static_cast<char>(octet(hasard))
                      : alphabet[static_cast<std::size_t>(octet(hasard)) % alphabet.size()];
    }
    const std::string sortie = BalisesVersRtf(entree);
    ASSERT_TRUE(sortie.starts_with(EnteteRtf));
    ASSERT_EQ(sortie.back(), '}');
  }
}

TEST(TexteDoc, UneLigneEnBalisesConnues) {
  const std::string_view t = doc::TexteDoc();
  EXPECT_GT(t.size(), 4000u);
  EXPECT_LT(t.size(), 6000u);
  // The text is a single line with no tab or NUL, none of the bytes the conversion drops or stops
  // at.
  EXPECT_EQ(t.find_first_of("\r\n\t"), std::string_view::npos);
  EXPECT_EQ(t.find('\0'), std::string_view::npos);
  EXPECT_TRUE(t.starts_with(std::string(41, ' ') + "<Arial><te=20>"));
  // Every tag of the text is one of those it is meant to use.
  const std::string_view connues[] = {"br",
                                      "b",
                                      "/b",
                                      "u",
                                      "/u",
                                      "sup",
                                      "/sup",
                                      "Arial",
                                      "Courier",
                                      "te=20",
                                      "te=36",
                                      "ce=rouge",
                                      "ce=bleu",
                                      "ce=auto",
                                      "cf=jaune",
                                      "cf=bleu ciel",
                                      "cf=auto",
                                      "ancre=titre",
                                      "ancre=poids",
                                      "ancre=masse",
                                      "ancre=relation"};
  // Each '<' must have a later '>', and the text between is compared exactly, case included,
  // against the list. The search resumes just after the '<' checked.
  for (std::size_t i = t.find('<'); i != std::string_view::npos; i = t.find('<', i + 1)) {
    const std::size_t fin = t.find('>', i);
    ASSERT_NE(fin, std::string_view::npos);
    const std::string_view balise = t.substr(i + 1, fin - i - 1);
    EXPECT_NE(std::find(std::begin(connues), std::end(connues), balise), std::end(connues))
        << balise;
  }
  // The four section titles must appear with their tags nested in exactly this order.
  for (const char* titre :
       {"<u><b>I) Fonctionnement du logiciel</b></u>", "<b><u>II) Le poids</u></b>",
        "<b><u>III) La masse</u></b>", "<b><u>IV) Relation entre poids et masse</u></b>"}) {
    EXPECT_NE(t.find(titre), std::string_view::npos) << titre;
  }
}

}  // namespace
