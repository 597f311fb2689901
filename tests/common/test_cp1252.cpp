// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/Cp1252.h"

using namespace commune;

namespace {

// Code page 1252 of a UTF-8 text through the decoder the literals use, or
// "<invalide>" when a character is malformed or has no byte.
std::string EnCp1252(std::string_view utf8) {
  std::string sortie;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto point = LitUtf8(utf8, i);
    if (!point) return "<invalide>";
    const auto octet = UnicodeVersCp1252(*point);
    if (!octet) return "<invalide>";
    sortie += static_cast<char>(*octet);
  }
  return sortie;
}

}  // namespace

TEST(Cp1252, LiteralsOfTheCoreAreSingleBytes) {
  // The stored files hold these bytes: "Prénom" is six bytes, é is E9.
  const std::string s = CP1252("Prénom");
  EXPECT_EQ(s, "Pr\xE9nom");
  EXPECT_EQ(std::string(CP1252("€ œ Ÿ à")), "\x80 \x9C \x9F \xE0");
  static_assert(std::string_view(CP1252("ête")).size() == 3);
}

TEST(Cp1252, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const auto octet = UnicodeVersCp1252(Cp1252VersUnicode(static_cast<unsigned char>(b)));
    ASSERT_TRUE(octet.has_value()) << b;
    EXPECT_EQ(*octet, b);
  }
}

TEST(Cp1252, Utf8Table) {
  struct Cas {
    const char* nom;
    const char* utf8;
    std::string octets;
  };
  const Cas cas[] = {
      {"ascii", "Marie", "Marie"},
      {"e acute", "\xC3\xA9", "\xE9"},
      {"euro", "\xE2\x82\xAC", "\x80"},
      {"oe ligature", "\xC5\x93", "\x9C"},
      {"greek alpha", "\xCE\xB1", "<invalide>"},
      {"emoji", "\xF0\x9F\x98\x80", "<invalide>"},
      {"truncated sequence", "\xC3", "<invalide>"},
      {"lone continuation", "\x80", "<invalide>"},
      {"overlong e acute", "\xE0\x83\xA9", "<invalide>"},
      {"overlong slash", "\xC0\xAF", "<invalide>"},
      {"overlong euro in four bytes", "\xF0\x82\x82\xAC", "<invalide>"},
      {"surrogate", "\xED\xA0\x80", "<invalide>"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "<invalide>"},
      {"bad continuation", "\xC3\x28", "<invalide>"},
  };
  for (const auto& c : cas) EXPECT_EQ(EnCp1252(c.utf8), c.octets) << c.nom;
}
