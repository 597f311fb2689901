// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 1252 <-> UTF-8. The core keeps its texts in code page 1252, as the
// files are; the windows convert at their boundary through these.

#include <optional>
#include <string>
#include <string_view>

namespace commune {

// Every byte has a meaning; the five bytes that code page 1252 leaves
// undefined (81 8D 8F 90 9D) map to the C1 controls of the same number.
[[nodiscard]] std::string Cp1252VersUtf8(std::string_view octets);
// Empty optional when the text holds a character that code page 1252 cannot
// hold, or is not valid UTF-8.
[[nodiscard]] std::optional<std::string> Utf8VersCp1252(std::string_view utf8);
// The code point of one byte of code page 1252.
[[nodiscard]] char32_t Cp1252VersUnicode(unsigned char octet);
// The byte of one code point, or empty when code page 1252 cannot hold it.
[[nodiscard]] std::optional<unsigned char> UnicodeVersCp1252(char32_t point);

}  // namespace commune
