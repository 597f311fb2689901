// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Balises.h"

#include <array>
#include <optional>

#include "common/Cp1252.h"

namespace doc {

namespace {

struct Regle {
  std::string_view balise;
  std::string_view rtf;
};

// Looked up in this order, by whole-text comparison.
constexpr std::array<Regle, 16> kReglesSimples{{
    {"b", "\\b "},
    {"/b", "\\b0 "},
    {"i", "\\i "},
    {"/i", "\\i0 "},
    {"u", "\\ul "},
    {"/u", "\\ul0 "},
    {"s", "\\strike "},
    {"/s", "\\strike0 "},
    {"sup", "\\super "},
    {"/sup", "\\nosupersub "},
    {"sub", "\\sub "},
    {"/sub", "\\nosupersub "},
    {"arial", "\\f0 "},
    {"times", "\\f1 "},
    {"courier", "\\f2 "},
    {"symbol", "\\f3 "},
}};

struct Couleur {
  std::string_view nom;
  int entree;
};

// Names of the colour table's entries, in the table's order; the entry
// number is the same for text and highlight.
constexpr std::array<Couleur, 18> kCouleurs{{
    {"auto", 0},
    {"automatique", 0},
    {"noir", 1},
    {"marron", 2},
    {"vert", 3},
    {"olive", 4},
    {CP1252("bleu foncé"), 5},
    {"violet", 6},
    {"cyan", 7},
    {CP1252("gris foncé"), 8},
    {"gris clair", 9},
    {"rouge", 10},
    {"vert clair", 11},
    {"jaune", 12},
    {"bleu", 13},
    {"fuchsia", 14},
    {"bleu ciel", 15},
    {"blanc", 16},
}};

[[nodiscard]] std::optional<int> EntreeCouleur(std::string_view balise, std::string_view prefixe) {
  if (!balise.starts_with(prefixe)) return std::nullopt;
  const std::string_view nom = balise.substr(prefixe.size());
  for (const Couleur& c : kCouleurs) {
    if (c.nom == nom) return c.entree;
  }
  return std::nullopt;
}

// Only A to Z: accented capitals keep their case.
[[nodiscard]] char MinusculeAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

void AjouteBalise(std::string& sortie, std::string_view balise) {
  for (const Regle& r : kReglesSimples) {
    if (r.balise == balise) {
      sortie += r.rtf;
      return;
    }
  }
  if (balise.starts_with("te=")) {
    // The size passes unchecked, with every "te=" taken out.
    sortie += "\\fs";
    for (std::size_t i = 0; i < balise.size();) {
      if (balise.substr(i).starts_with("te=")) {
        i += 3;
      } else {
        sortie += balise[i++];
      }
    }
    sortie += ' ';
    return;
  }
  if (const auto e = EntreeCouleur(balise, "ce=")) {
    sortie += "\\cf" + std::to_string(*e) + ' ';
    return;
  }
  if (const auto e = EntreeCouleur(balise, "cf=")) {
    sortie += "\\highlight" + std::to_string(*e) + ' ';
    return;
  }
  if (balise.starts_with("ancre=")) {
    // A named place of the text (an RTF bookmark), for the windows to scroll
    // to; letters and digits only, so the name cannot break the RTF.
    std::string nom;
    for (const char c : balise.substr(6)) {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) nom += c;
    }
    if (!nom.empty()) sortie += "{\\*\\bkmkstart " + nom + "}{\\*\\bkmkend " + nom + "}";
    return;
  }
  if (balise == "br") sortie += "\\par ";
}

}  // namespace

std::string BalisesVersRtf(std::string_view balises) {
  if (const auto nul = balises.find('\0'); nul != std::string_view::npos) {
    balises = balises.substr(0, nul);
  }
  std::string sortie(EnteteRtf);
  sortie.reserve(EnteteRtf.size() + balises.size() + balises.size() / 4 + 1);
  std::string balise;
  std::size_t i = 0;
  while (i < balises.size()) {
    const char c = balises[i++];
    if (c != '<') {
      if (static_cast<unsigned char>(c) >= 32) sortie += c;
      continue;
    }
    balise.clear();
    while (i < balises.size() && balises[i] != '>') balise += MinusculeAscii(balises[i++]);
    if (i < balises.size()) ++i;  // the closing '>'
    AjouteBalise(sortie, balise);
  }
  sortie += '}';
  return sortie;
}

}  // namespace doc
