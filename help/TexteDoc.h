// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help text of the program, in the documentation mark-up (see Balises.h):
// code page 1252, one line, paragraphs made by "<br>" only.

#include <string_view>

namespace doc {

[[nodiscard]] std::string_view TexteDoc();

}  // namespace doc
