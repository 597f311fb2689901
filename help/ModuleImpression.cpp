// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The module "impression": printing, with the print system's libraries.
#include <QtGlobal>

#include "help/Impression.h"

extern "C" Q_DECL_EXPORT bool zorb_imprime_lignes(const QStringList* lignes, int* pages) {
  const doc::ResultatImpression r = doc::ImprimeLignes(*lignes);
  if (pages != nullptr) *pages = r.pages;
  return r.reussie;
}

// The entry point has the type the program calls it with.
static_assert(std::is_same_v<decltype(&zorb_imprime_lignes), doc::ImprimeLignesModule>);
