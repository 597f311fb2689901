// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide instance of each window, created once at start-up in a
// fixed order and hidden, not destroyed, when closed. Windows reach one
// another through this table; an entry stays null until its window exists.
// Modal windows are dialogs (shown with exec()); the two conversion tables
// are tool windows shown without modality.

class QDialog;
class QWidget;

namespace zorb {

struct Fenetres {
  QWidget* MenuForm = nullptr;
  QDialog* ScorForm = nullptr;
  QDialog* M_Form = nullptr;
  QDialog* P_Form = nullptr;
  QDialog* g_Form = nullptr;
  QDialog* AboutForm = nullptr;
  QDialog* DocForm = nullptr;
  QWidget* TabMasseForm = nullptr;
  QWidget* TabPoidsForm = nullptr;
};

// The one table of the process.
[[nodiscard]] inline Fenetres& fenetres() {
  static Fenetres table;
  return table;
}

}  // namespace zorb
