// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry steps, in order: initialise the run, make sure that no
// other copy of this program file runs (or bring it forward and stop),
// create and show the main menu, maximised, and run until it closes. The
// other windows are created by the main menu when they are first needed.

#include <QString>

namespace zorb::demarrage {

// The system's reason for a failure (an errno value), in French: the
// system's own texts are in the language of the machine, often English.
[[nodiscard]] QString TexteErreurSysteme(int code);

// Runs the whole program; returns the exit status.
[[nodiscard]] int Lance(int argc, char* argv[]);

}  // namespace zorb::demarrage
