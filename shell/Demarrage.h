#pragma once
// The program's entry steps, in order: initialise the run, make sure that no
// other copy of this program file runs (or bring it forward and stop),
// create and show the main menu, maximised, and run until it closes. The
// other windows are created by the main menu when they are first needed.

namespace zorb::demarrage {

// Runs the whole program; returns the exit status.
[[nodiscard]] int Lance(int argc, char* argv[]);

}  // namespace zorb::demarrage
