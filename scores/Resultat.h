// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every read or write of one of the program's files gives back to the
// windows: success, or the French sentence that tells the user why it
// failed. The grid model's exceptions stay inside the files' code; they are
// turned into this at the edge, so a window never has to catch them.
// The compiler warns when one is ignored: a failure is never dropped unseen.

#include <QString>
#include <utility>

namespace fichiers {

struct [[nodiscard]] Resultat {
  bool ok = true;
  QString message;  // empty when ok

  static Resultat Succes() { return {}; }
  static Resultat Echec(QString message) { return {false, std::move(message)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace fichiers
