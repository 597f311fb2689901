// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 1252, the encoding of the core's texts (as the files are). The
// sources are UTF-8: a core literal that holds a character beyond ASCII is
// written CP1252("...é...") and converted while compiling; a character that
// code page 1252 cannot hold, or bad UTF-8, stops the build. The windows
// convert at their boundary (controls/Texte.h).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace commune {

namespace detail {
// Bytes 80..9F; the others are the same as Latin-1. The five bytes that code
// page 1252 leaves undefined (81 8D 8F 90 9D) map to the C1 controls of the
// same number.
inline constexpr std::array<char32_t, 32> kCp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace detail

// The code point of one byte of code page 1252.
[[nodiscard]] constexpr char32_t Cp1252VersUnicode(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) return detail::kCp1252Haut[octet - 0x80];
  return octet;
}

// The byte of one code point, or empty when code page 1252 cannot hold it.
[[nodiscard]] constexpr std::optional<unsigned char> UnicodeVersCp1252(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<unsigned char>(point);
  for (std::size_t i = 0; i < detail::kCp1252Haut.size(); ++i)
    if (detail::kCp1252Haut[i] == point) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// The character of well-formed UTF-8 that starts at texte[i], moving i past
// it. Empty (i unchanged) on a truncated sequence, a stray continuation byte,
// an overlong form, a surrogate or a point beyond U+10FFFF.
[[nodiscard]] constexpr std::optional<char32_t> LitUtf8(std::string_view texte, std::size_t& i) {
  if (i >= texte.size()) return std::nullopt;
  const auto o = static_cast<unsigned char>(texte[i]);
  char32_t point = 0;
  std::size_t longueur = 0;
  char32_t minimum = 0;
  if (o < 0x80) {
    ++i;
    return o;
  } else if ((o & 0xE0) == 0xC0) {
    point = o & 0x1F;
    longueur = 2;
    minimum = 0x80;
  } else if ((o & 0xF0) == 0xE0) {
    point = o & 0x0F;
    longueur = 3;
    minimum = 0x800;
  } else if ((o & 0xF8) == 0xF0) {
    point = o & 0x07;
    longueur = 4;
    minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (texte.size() - i < longueur) return std::nullopt;
  for (std::size_t k = 1; k < longueur; ++k) {
    const auto suite = static_cast<unsigned char>(texte[i + k]);
    if ((suite & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (suite & 0x3F);
  }
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  i += longueur;
  return point;
}

namespace detail {
// A UTF-8 string literal carried as a template argument.
template <std::size_t N>
struct LitteralUtf8 {
  char octets[N]{};
  constexpr LitteralUtf8(const char (&texte)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) octets[i] = texte[i];
  }
  [[nodiscard]] constexpr std::string_view Vue() const { return {octets, N - 1}; }
};

// Bytes of code page 1252 of the literal, or throws (a compile error in a
// constant expression) when it cannot be converted.
template <LitteralUtf8 S>
constexpr std::size_t LongueurCp1252() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < S.Vue().size(); ++n) {
    const auto point = LitUtf8(S.Vue(), i);
    if (!point) throw "literal is not well-formed UTF-8";
    if (!UnicodeVersCp1252(*point)) throw "code page 1252 cannot hold a character of the literal";
  }
  return n;
}

template <LitteralUtf8 S>
inline constexpr auto kEnCp1252 = [] {
  std::array<char, LongueurCp1252<S>() + 1> sortie{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < S.Vue().size();)
    sortie[k++] = static_cast<char>(*UnicodeVersCp1252(*LitUtf8(S.Vue(), i)));
  return sortie;
}();
}  // namespace detail

}  // namespace commune

// CP1252("été"): the literal in code page 1252, a null-terminated text with
// static storage, converted while compiling. (A macro rather than a literal
// suffix: clang 14 crashes on a string literal operator template inside a
// braced list.)
#define CP1252(litteral) \
  (::commune::detail::kEnCp1252<::commune::detail::LitteralUtf8{litteral}>.data())
