// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results of the run as the teacher sees them: the grade out of 20 weighted
// by level, the report text shown on Ctrl+F3, the one line kept in the save
// file, and the scrambled window title. Pure logic over the run state; every
// text is code page 1252.

#include <string>
#include <string_view>

namespace commune {
struct EtatRun;
}

namespace rapport {

// The grade as text with exactly one decimal and "." (e.g. "12.7", "20.0").
[[nodiscard]] std::string CalculeNote(const commune::EtatRun& etat);

// The grade as shown: trailing zeros and point removed ("12.0" -> "12").
[[nodiscard]] std::string NoteMontree(std::string_view note);

// The report, lines separated by CR LF, no line end after the last one.
[[nodiscard]] std::string TexteRapport(const commune::EtatRun& etat);

// The save file's line, without its line end. `dateHeure` is the local date
// and time already written in the system's format.
[[nodiscard]] std::string LigneSauvegarde(const commune::EtatRun& etat, std::string_view dateHeure);

// The window title: kept scrambled (each byte + 98, modulo 256).
[[nodiscard]] std::string DecodeTitre(std::string_view brouille);
[[nodiscard]] std::string TitreBrouille();

}  // namespace rapport
