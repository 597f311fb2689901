// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small RTF reader: turns an RTF document (8-bit, code page 1252) into a
// QTextDocument, for the documentation view. It knows groups, the font and
// colour tables, character formatting (bold, italic, underline, strike,
// super/subscript, font, size, text and highlight colours), paragraphs,
// tabs, \'hh and \uN escapes; destinations it does not show ({\*...}, the
// information block, pictures...) and unknown control words are skipped.
// Malformed input (unbalanced braces, truncated words) is read as far as it
// makes sense; it never fails.

#include <QString>
#include <string_view>

class QTextDocument;

namespace doc {

// Family classes of the font table (\fswiss, \froman, ...).
enum class FamillePolice { Inconnue, Swiss, Roman, Modern, Script, Decor, Tech };

// The installed font that stands for a Windows font name (Arial -> Liberation
// Sans...); unknown names fall back on their family class, and with no class
// stay as they are.
[[nodiscard]] QString PoliceInstallee(const QString& nomWindows, FamillePolice famille);

// Replaces the whole content of the document with the RTF document.
void LitRtf(std::string_view rtf, QTextDocument& document);

}  // namespace doc
