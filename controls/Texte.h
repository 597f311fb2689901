// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the windows convert between the core's code page 1252
// texts and Qt's QString.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace zorb {

[[nodiscard]] QString VersQString(std::string_view cp1252);
// Characters that code page 1252 cannot hold become "?".
[[nodiscard]] std::string VersCp1252(const QString& texte);
// Empty when a character cannot be held in code page 1252.
[[nodiscard]] std::optional<std::string> VersCp1252Exact(const QString& texte);
[[nodiscard]] bool TientEnCp1252(const QString& texte);

}  // namespace zorb
