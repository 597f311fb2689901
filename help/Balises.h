// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Documentation: the help text is written in a small mark-up of its own
// (tags between angle brackets for bold, italic, underline, strike-through,
// super/subscript, four fonts, a size, a text and a highlight colour and
// paragraph breaks). BalisesVersRtf turns it into one complete RTF document;
// the documentation window reads that document (RtfLecteur) and shows it.
//
// Texts are 8-bit, code page 1252, in and out.

#include <string>
#include <string_view>

namespace doc {

// The fixed start of every converted document: code page 1252, French, the
// five fonts, the 16-colour table, font 0 current. It sets no font size.
inline constexpr std::string_view EnteteRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036"
    "{\\fonttbl"
    "{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}"
    "{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}"
    "{\\f3\\froman\\fprq2\\fcharset2 Symbol;}"
    "{\\f4\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl ;"
    "\\red0\\green0\\blue0;"
    "\\red128\\green0\\blue0;"
    "\\red0\\green128\\blue0;"
    "\\red128\\green128\\blue0;"
    "\\red0\\green0\\blue128;"
    "\\red128\\green0\\blue128;"
    "\\red0\\green128\\blue128;"
    "\\red128\\green128\\blue128;"
    "\\red192\\green192\\blue192;"
    "\\red255\\green0\\blue0;"
    "\\red0\\green255\\blue0;"
    "\\red255\\green255\\blue0;"
    "\\red0\\green0\\blue255;"
    "\\red255\\green0\\blue255;"
    "\\red0\\green255\\blue255;"
    "\\red255\\green255\\blue255;}"
    "\\viewkind4\\uc1\\pard\\f0 ";

// Converts the mark-up into RTF: the header, the text with each known tag
// replaced by its control word, then "}". Stops at the end or at the first
// NUL byte. Never fails; unknown tags vanish, nothing is escaped (so the
// mark-up may carry raw RTF).
[[nodiscard]] std::string BalisesVersRtf(std::string_view balises);

}  // namespace doc
