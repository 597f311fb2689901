// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the help text: lines of plain text on the default printer. It
// lives in the module "impression" (see controls/Modules.h), which the help
// window loads when the pupil first prints.

#include <QStringList>

namespace doc {

struct ResultatImpression {
  bool reussie = false;
  int pages = 0;
};
// Prints the lines as plain text on the default printer, without a dialog.
// Fails when there is no printer to print on (no fallback to a file) and
// when the print system refuses the job.
[[nodiscard]] ResultatImpression ImprimeLignes(const QStringList& lignes);

// The module's entry point: ImprimeLignes, true when printed, with the
// number of pages.
using ImprimeLignesModule = bool (*)(const QStringList* lignes, int* pages);
inline constexpr const char* kImprimeLignes = "zorb_imprime_lignes";

}  // namespace doc
