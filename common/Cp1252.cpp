// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Cp1252.h"

#include <array>

namespace commune {
namespace {

// Bytes 80..9F; the others are the same as Latin-1.
constexpr std::array<char32_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends one code point as UTF-8 in at most three bytes. That is enough for every value
// Cp1252VersUnicode returns, since the table's largest entry is 0x2122. For example, 0x20AC gives
// E2, then 0x80|0x02 = 82, then 0x80|0x2C = AC.
void AjouteUtf8(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Only bytes 80..9F go through the table; every other byte is already its own code point, as in
// Latin-1.
char32_t Cp1252VersUnicode(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) return kHaut[octet - 0x80];
  return octet;
}

// The inverse of Cp1252VersUnicode. Points below 80 and from A0 to FF are their own byte. Any
// other point is found by a linear search of the 32 table entries, and is empty when it is absent.
std::optional<unsigned char> UnicodeVersCp1252(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<unsigned char>(point);
  for (std::size_t i = 0; i < kHaut.size(); ++i)
    if (kHaut[i] == point) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string Cp1252VersUtf8(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size() + octets.size() / 4);
  for (const char c : octets) AjouteUtf8(sortie, Cp1252VersUnicode(static_cast<unsigned char>(c)));
  return sortie;
}

// Decodes one character at a time, taking its length (1 to 4) from the lead byte's high bits. The
// whole result is empty on a bad lead byte, a cut-off sequence, a bad continuation byte, or a
// point the code page cannot hold.
std::optional<std::string> Utf8VersCp1252(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto o = static_cast<unsigned char>(utf8[i]);
    char32_t point = 0;
    std::size_t longueur = 0;
    if (o < 0x80) {
      point = o;
      longueur = 1;
    } else if ((o & 0xE0) == 0xC0) {
      point = o & 0x1F;
      longueur = 2;
    } else if ((o & 0xF0) == 0xE0) {
      point = o & 0x0F;
      longueur = 3;
    } else if ((o & 0xF8) == 0xF0) {
      point = o & 0x07;
      longueur = 4;
    } else {
      return std::nullopt;
    }
    // Checked before any continuation byte is read, so a sequence cut off at the end never reads
    // past the view.
    if (i + longueur > utf8.size()) return std::nullopt;
    for (std::size_t k = 1; k < longueur; ++k) {
      const auto suite = static_cast<unsigned char>(utf8[i + k]);
      if ((suite & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six low bits. For example, C3 A9 gives (0x03 << 6) | 0x29 =
      // 0xE9, which becomes the single byte E9.
      point = (point << 6) | (suite & 0x3F);
    }
    const auto octet = UnicodeVersCp1252(point);
    if (!octet) return std::nullopt;
    sortie += static_cast<char>(*octet);
    i += longueur;
  }
  return sortie;
}

}  // namespace commune
