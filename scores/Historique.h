// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of grades: one line per run that judged at least one answer,
// kept for the teacher in a CSV file that a spreadsheet opens as it is.
// UTF-8 with a byte order mark (so that the spreadsheet picks the encoding
// by itself), ";" between fields and a decimal comma, as a French
// spreadsheet expects, CR LF line ends, a header row. Each record stays on
// one line whatever the names hold, so a damaged line costs that line only.
//
// Texts here are UTF-8 (not code page 1252 as elsewhere in the core).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace historique {

struct Enregistrement {
  std::string DateHeure;  // ISO 8601 local time, 2026-12-07T14:05:09
  std::string Machine;
  std::string Compte;
  std::string Nom;
  std::string Prenom;
  std::string Note;  // as the report computes it, with a point: 12.7
  std::array<int, 3> Justes{};
  std::array<int, 3> Exercices{};
  friend bool operator==(const Enregistrement&, const Enregistrement&) = default;
};

inline constexpr std::string_view NomFichier = "ZORB-NOTES.csv";
inline constexpr std::string_view Bom = "\xEF\xBB\xBF";
// Past this size the file is set aside before the next record.
inline constexpr std::size_t TailleMax = std::size_t{8} * 1024 * 1024;

// The header row, CR LF included (no byte order mark).
[[nodiscard]] std::string EnTete();
// One field as written: quoted when it holds ";", ",", a quote or starts or
// ends with a blank; control characters become blanks.
[[nodiscard]] std::string Champ(std::string_view texte);
// One record as written, CR LF included.
[[nodiscard]] std::string Ligne(const Enregistrement& e);
// The file's new contents once `e` is added to `contenu`: the byte order
// mark and the header first when the file is empty, and a line end before
// the record when the last line was left unfinished.
[[nodiscard]] std::string Ajoute(std::string_view contenu, const Enregistrement& e);

// Splits one line (without its line end) into fields; empty when the
// quoting is broken.
[[nodiscard]] std::optional<std::vector<std::string>> Champs(std::string_view ligne);
// One record read back; empty for the header, a damaged or a foreign line.
[[nodiscard]] std::optional<Enregistrement> LitLigne(std::string_view ligne);
// Every readable record of a file's contents, in file order.
[[nodiscard]] std::vector<Enregistrement> LitContenu(std::string_view contenu);

// The year in which the school year of this ISO date starts (it starts on
// 1 September); empty when the text is not a date.
[[nodiscard]] std::optional<int> AnneeScolaire(std::string_view dateHeure);
// True when the file must be set aside before a record dated `maintenant`
// is added: it is too large, or its first record is of another school year.
[[nodiscard]] bool ARemplacer(std::string_view contenu, std::string_view maintenant,
                              std::size_t tailleMax = TailleMax);
// The name under which the file is set aside: the school year of its first
// record (of `maintenant` when it has none), and a rank from 2 on when that
// name is taken. ZORB-NOTES-2025-2026.csv, ZORB-NOTES-2025-2026-2.csv, ...
[[nodiscard]] std::string NomArchive(std::string_view contenu, std::string_view maintenant,
                                     int rang);

// The grade as a number, from either decimal mark; empty when not a number.
[[nodiscard]] std::optional<double> ValeurNote(std::string_view note);

}  // namespace historique
