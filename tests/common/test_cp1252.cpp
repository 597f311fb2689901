// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/Cp1252.h"

using namespace commune;

TEST(Cp1252, LiteralsOfTheCoreAreSingleBytes) {
  // The core is compiled with code page 1252 literals: "é" is one byte E9.
  const std::string s = "Prénom";
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(s[2]), 0xE9);
}

TEST(Cp1252, RoundTripOfEveryByte) {
  std::string tous;
  for (int b = 1; b < 256; ++b) tous += static_cast<char>(b);
  const auto retour = Utf8VersCp1252(Cp1252VersUtf8(tous));
  ASSERT_TRUE(retour.has_value());
  EXPECT_EQ(*retour, tous);
}

TEST(Cp1252, Table) {
  struct Cas {
    const char* nom;
    const char* utf8;
    bool tient;
    std::string octets;
  };
  const Cas cas[] = {
      {"ascii", "Marie", true, "Marie"},         {"e acute", "\xC3\xA9", true, "\xE9"},
      {"euro", "\xE2\x82\xAC", true, "\x80"},    {"oe ligature", "\xC5\x93", true, "\x9C"},
      {"greek alpha", "\xCE\xB1", false, ""},    {"emoji", "\xF0\x9F\x98\x80", false, ""},
      {"truncated sequence", "\xC3", false, ""}, {"lone continuation", "\x80", false, ""},
  };
  for (const auto& c : cas) {
    const auto r = Utf8VersCp1252(c.utf8);
    EXPECT_EQ(r.has_value(), c.tient) << c.nom;
    if (r && c.tient) {
      EXPECT_EQ(*r, c.octets) << c.nom;
    }
  }
}
