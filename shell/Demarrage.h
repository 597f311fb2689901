// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry steps, in order: initialise the run, make sure that no
// other copy of this program file runs (or bring it forward and stop),
// create the nine windows, show the main menu and run until it closes.

#include <QString>

namespace zorb::demarrage {

// The system's reason for a failure (an errno value), in French: the
// system's own texts are in the language of the machine, often English.
[[nodiscard]] QString TexteErreurSysteme(int code);

// Runs the whole program; returns the exit status.
[[nodiscard]] int Lance(int argc, char* argv[]);

// Creates every window as the program's one instance of its class, in the
// fixed order, and fills the window table. Only the main menu is shown later.
void CreeFenetres();
// Destroys them in the reverse order and empties the table.
void DetruitFenetres();

}  // namespace zorb::demarrage
