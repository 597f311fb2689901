// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Historique.h"

#include <charconv>
#include <cstdio>

namespace historique {

namespace {

constexpr char Separateur = ';';
// The twelve fields are the date, machine, account, name, first name, grade and six counts.
constexpr std::size_t NombreChamps = 12;

// This file is compiled with code page 1252 as the narrow execution
// character set: UTF-8 texts come from u8 literals.
std::string Utf8(std::u8string_view texte) {
  return {reinterpret_cast<const char*>(texte.data()), texte.size()};
}

std::optional<int> Entier(std::string_view texte) {
  int valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
  // Leading '+', blanks, trailing text and negatives are refused: "12a" and "-3" give nothing.
  if (erreur != std::errc() || p != fin || texte.empty() || valeur < 0) return std::nullopt;
  return valeur;
}

// A date as written here: YYYY-MM-DDThh:mm:ss; the year and month.
std::optional<std::pair<int, int>> AnneeMois(std::string_view texte) {
  if (texte.size() != 19 || texte[4] != '-' || texte[7] != '-' || texte[10] != 'T' ||
      texte[13] != ':' || texte[16] != ':')
    return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (texte[i] < '0' || texte[i] > '9') return std::nullopt;
  const auto annee = Entier(texte.substr(0, 4));
  const auto mois = Entier(texte.substr(5, 2));
  const auto jour = Entier(texte.substr(8, 2));
  // Day 31 passes for any month, because only the year and month are used.
  if (!annee || !mois || !jour || *mois < 1 || *mois > 12 || *jour < 1 || *jour > 31)
    return std::nullopt;
  return std::pair{*annee, *mois};
}

std::string_view SansBom(std::string_view contenu) {
  if (contenu.starts_with(Bom)) contenu.remove_prefix(Bom.size());
  return contenu;
}

// The first line of the contents that reads as a record.
std::optional<Enregistrement> Premier(std::string_view contenu) {
  // The header line has no date in its first field, so LitLigne refuses it and the search moves
  // past it.
  contenu = SansBom(contenu);
  while (!contenu.empty()) {
    const std::size_t fin = contenu.find('\n');
    std::string_view ligne = contenu.substr(0, fin);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    if (auto e = LitLigne(ligne)) return e;
    if (fin == std::string_view::npos) break;
    contenu.remove_prefix(fin + 1);
  }
  return std::nullopt;
}

}  // namespace

std::string EnTete() {
  return Utf8(
      u8"Date et heure;Machine;Compte;Nom;Prénom;Note /20;"
      u8"Justes niveau I;Questions niveau I;Justes niveau II;Questions niveau II;"
      u8"Justes niveau III;Questions niveau III\r\n");
}

// "=SUM" is written as "'=SUM", and the two bytes C2 85 become a single space.
std::string Champ(std::string_view texte) {
  std::string propre;
  propre.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    // C0 controls and DEL, and the C1 controls (U+0080 to U+009F, C2 80 to
    // C2 9F in UTF-8): nothing a name needs, and a line end would split the
    // record.
    if (octet < 0x20 || octet == 0x7F) {
      propre += ' ';
    } else if (octet == 0xC2 && i + 1 < texte.size() &&
               static_cast<unsigned char>(texte[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(texte[i + 1]) <= 0x9F) {
      propre += ' ';
      ++i;
    } else {
      propre += static_cast<char>(octet);
    }
  }
  // A spreadsheet takes a cell that starts with one of these for a formula:
  // an apostrophe keeps a name a name (it is taken off when read back).
  if (!propre.empty() && std::string_view("=+-@").find(propre.front()) != std::string_view::npos)
    propre.insert(propre.begin(), '\'');
  // A text holding ';', ',' or '"', or starting or ending with a blank, is quoted, with each '"'
  // doubled: a"b becomes "a""b".
  const bool aCiter = propre.find_first_of(";,\"") != std::string::npos ||
                      (!propre.empty() && (propre.front() == ' ' || propre.back() == ' '));
  if (!aCiter) return propre;
  std::string cite = "\"";
  for (char c : propre) {
    if (c == '"') cite += '"';
    cite += c;
  }
  cite += '"';
  return cite;
}

std::string Ligne(const Enregistrement& e) {
  std::string note = e.Note;
  for (char& c : note)
    if (c == '.') c = ',';
  // An emptied grade makes LitLigne refuse the line when it is read back, since ValeurNote refuses
  // an empty text.
  if (note.find_first_of(";\"\r\n") != std::string::npos) note.clear();
  std::string ligne;
  for (const std::string* texte : {&e.DateHeure, &e.Machine, &e.Compte, &e.Nom, &e.Prenom})
    ligne += Champ(*texte) + Separateur;
  // The grade with a decimal comma, unquoted: a French spreadsheet reads it
  // as a number.
  ligne += note + Separateur;
  for (std::size_t n = 0; n < 3; ++n) {
    ligne += std::to_string(e.Justes[n]) + Separateur + std::to_string(e.Exercices[n]);
    ligne += n < 2 ? std::string(1, Separateur) : std::string("\r\n");
  }
  return ligne;
}

std::string Ajoute(std::string_view contenu, const Enregistrement& e) {
  std::string sortie(contenu);
  // Empty contents get the byte order mark and the header before the first record.
  if (sortie.empty()) {
    sortie = std::string(Bom) + EnTete();
  } else if (sortie.back() != '\n') {
    // An unfinished line (a write cut short, a foreign edit) is closed
    // as it is: the new record must start a line of its own.
    sortie += "\r\n";
  }
  return sortie + Ligne(e);
}

// For a;"b;c";d the fields are a, b;c and d. "a;" gives "a" and an empty field. A quoted field
// followed by anything but ';', or a quote inside an unquoted field, refuses the whole line.
std::optional<std::vector<std::string>> Champs(std::string_view ligne) {
  std::vector<std::string> champs;
  std::size_t i = 0;
  for (;;) {
    std::string champ;
    if (i < ligne.size() && ligne[i] == '"') {
      ++i;
      for (;;) {
        if (i >= ligne.size()) return std::nullopt;  // quote never closed
        if (ligne[i] == '"') {
          if (i + 1 < ligne.size() && ligne[i + 1] == '"') {
            champ += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        champ += ligne[i++];
      }
      if (i < ligne.size() && ligne[i] != Separateur) return std::nullopt;
    } else {
      const std::size_t fin = std::min(ligne.find(Separateur, i), ligne.size());
      champ = std::string(ligne.substr(i, fin - i));
      if (champ.find('"') != std::string::npos) return std::nullopt;
      i = fin;
    }
    champs.push_back(std::move(champ));
    if (i >= ligne.size()) return champs;
    ++i;  // the separator
  }
}

std::optional<Enregistrement> LitLigne(std::string_view ligne) {
  const auto champs = Champs(ligne);
  if (!champs || champs->size() != NombreChamps) return std::nullopt;
  const auto& c = *champs;
  if (!AnneeMois(c[0])) return std::nullopt;
  Enregistrement e{.DateHeure = c[0],
                   .Machine = c[1],
                   .Compte = c[2],
                   .Nom = c[3],
                   .Prenom = c[4],
                   .Note = c[5]};
  // The apostrophe is removed only before =, +, - or @, which mirrors Champ. The date is not
  // changed.
  for (std::string* texte : {&e.Machine, &e.Compte, &e.Nom, &e.Prenom})
    if (texte->size() > 1 && texte->front() == '\'' &&
        std::string_view("=+-@").find((*texte)[1]) != std::string_view::npos)
      texte->erase(0, 1);
  for (char& ch : e.Note)
    if (ch == ',') ch = '.';
  // The grade must read as 0 to 20 once its comma is a dot, or the line is refused.
  if (!ValeurNote(e.Note)) return std::nullopt;
  for (std::size_t n = 0; n < 3; ++n) {
    const auto justes = Entier(c[6 + 2 * n]);
    const auto exercices = Entier(c[7 + 2 * n]);
    if (!justes || !exercices) return std::nullopt;
    e.Justes[n] = *justes;
    e.Exercices[n] = *exercices;
  }
  return e;
}

std::vector<Enregistrement> LitContenu(std::string_view contenu) {
  std::vector<Enregistrement> liste;
  contenu = SansBom(contenu);
  while (!contenu.empty()) {
    const std::size_t fin = contenu.find('\n');
    std::string_view ligne = contenu.substr(0, fin);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    // Unreadable lines, including the header, are skipped, not reported.
    if (auto e = LitLigne(ligne)) liste.push_back(std::move(*e));
    if (fin == std::string_view::npos) break;
    contenu.remove_prefix(fin + 1);
  }
  return liste;
}

std::optional<int> AnneeScolaire(std::string_view dateHeure) {
  const auto am = AnneeMois(dateHeure);
  if (!am) return std::nullopt;
  // A school year starts in September: 2024-09-01 gives 2024, and 2025-06-30 also gives 2024.
  return am->second >= 9 ? am->first : am->first - 1;
}

bool ARemplacer(std::string_view contenu, std::string_view maintenant, std::size_t tailleMax) {
  // The size test comes first, so a file exactly at the limit is set aside whatever its dates.
  if (contenu.size() >= tailleMax) return true;
  const auto premier = Premier(contenu);
  if (!premier) return false;
  const auto annee = AnneeScolaire(premier->DateHeure);
  const auto actuelle = AnneeScolaire(maintenant);
  // A file with no readable record, or with a date that gives no year, is kept.
  return annee && actuelle && *annee != *actuelle;
}

std::string NomArchive(std::string_view contenu, std::string_view maintenant, int rang) {
  std::optional<int> annee;
  if (const auto premier = Premier(contenu)) annee = AnneeScolaire(premier->DateHeure);
  if (!annee) annee = AnneeScolaire(maintenant);
  std::string nom = "ZORB-NOTES";
  // When the first record is dated 2023-10-05 and rang is 2, the name is
  // ZORB-NOTES-2023-2024-2.csv. When no date can be read, the name is ZORB-NOTES.csv.
  if (annee) nom += "-" + std::to_string(*annee) + "-" + std::to_string(*annee + 1);
  if (rang > 1) nom += "-" + std::to_string(rang);
  return nom + ".csv";
}

std::optional<double> ValeurNote(std::string_view note) {
  std::string texte(note);
  for (char& c : texte)
    if (c == ',') c = '.';
  double valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
  // Both bounds are included, and "12,5" gives 12.5.
  if (texte.empty() || erreur != std::errc() || p != fin || valeur < 0 || valeur > 20)
    return std::nullopt;
  return valeur;
}

}  // namespace historique
