// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Texte.h"

#include "common/Cp1252.h"

namespace zorb {

// One UTF-16 unit per byte, so the length equals the byte count.
QString VersQString(std::string_view cp1252) {
  QString sortie;
  sortie.reserve(static_cast<qsizetype>(cp1252.size()));
  for (const char c : cp1252)
    sortie +=
        QChar(static_cast<char16_t>(commune::Cp1252VersUnicode(static_cast<unsigned char>(c))));
  return sortie;
}

std::optional<std::string> VersCp1252Exact(const QString& texte) {
  std::string sortie;
  sortie.reserve(static_cast<std::size_t>(texte.size()));
  for (const QChar c : texte) {
    // A character outside the BMP has no code page 1252 byte, so the whole text is refused.
    if (c.isSurrogate()) return std::nullopt;
    const auto octet = commune::UnicodeVersCp1252(c.unicode());
    if (!octet) return std::nullopt;
    sortie += static_cast<char>(*octet);
  }
  return sortie;
}

std::string VersCp1252(const QString& texte) {
  std::string sortie;
  sortie.reserve(static_cast<std::size_t>(texte.size()));
  for (const QChar c : texte) {
    const auto octet = c.isSurrogate() ? std::nullopt : commune::UnicodeVersCp1252(c.unicode());
    sortie += octet ? static_cast<char>(*octet) : '?';
  }
  return sortie;
}

bool TientEnCp1252(const QString& texte) {
  return VersCp1252Exact(texte).has_value();
}

}  // namespace zorb
