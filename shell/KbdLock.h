// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's lock keys. The main window keeps Num Lock switched on so
// that pupils can type numbers on the keypad. On X11 the state is read and
// changed through the XKB extension; elsewhere (Wayland, no display) these
// routines do nothing and report every lock as off.

#include <cstdint>

namespace kbdlock {

enum class Verrou : std::uint8_t { Majuscules = 0, Numerique = 1, Defilement = 2 };

// True when the lock is on or its key is held down at this moment.
[[nodiscard]] bool LockKeyState(Verrou verrou);
// Toggles Num Lock for the whole display.
void ToggleNumLock();
// Switches Num Lock on when it is off; touches nothing else.
void EnsureNumLock();

}  // namespace kbdlock
