// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KbdLock.h"

#include <QGuiApplication>

// Xlib defines macros (Bool, None, Status...) that clash with Qt: it comes last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace kbdlock {

namespace {

// Null without a QGuiApplication or off X11; every public routine then does nothing and reports
// each lock as off.
Display* Affichage() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

// NoSymbol is reached only for a value outside the three enumerators.
KeySym SymboleDe(Verrou verrou) {
  switch (verrou) {
    case Verrou::Majuscules:
      return XK_Caps_Lock;
    case Verrou::Numerique:
      return XK_Num_Lock;
    case Verrou::Defilement:
      return XK_Scroll_Lock;
  }
  return NoSymbol;
}

// XQueryKeymap fills 256 bits, one per keycode: keycode 38 is bit 6 of byte 4. Code 0 means no key
// produces the symbol, so it counts as up.
bool ToucheEnfoncee(Display* affichage, KeySym symbole) {
  const KeyCode code = XKeysymToKeycode(affichage, symbole);
  if (code == 0) return false;
  char touches[32] = {};
  XQueryKeymap(affichage, touches);
  return (touches[code / 8] & (1 << (code % 8))) != 0;
}

bool Verrouille(Display* affichage, Verrou verrou) {
  if (verrou == Verrou::Defilement) {
    // Scroll Lock drives no modifier: its keyboard light tells its state.
    Bool allume = False;
    // The indicator is found by its name; a server without one makes the call fail, which reads as
    // off.
    const Atom nom = XInternAtom(affichage, "Scroll Lock", False);
    if (!XkbGetNamedIndicator(affichage, nom, nullptr, &allume, nullptr, nullptr)) return false;
    return allume != False;
  }
  XkbStateRec etat{};
  if (XkbGetState(affichage, XkbUseCoreKbd, &etat) != Success) return false;
  // Caps Lock is the core Lock modifier. The modifier that Num Lock drives depends on the keymap,
  // so the server is asked. A zero mask means Num Lock drives none and counts as off.
  const unsigned masque = verrou == Verrou::Majuscules
                              ? static_cast<unsigned>(LockMask)
                              : XkbKeysymToModifiers(affichage, XK_Num_Lock);
  return masque != 0 && (etat.locked_mods & masque) != 0;
}

}  // namespace

bool LockKeyState(Verrou verrou) {
  Display* affichage = Affichage();
  if (!affichage) return false;
  return Verrouille(affichage, verrou) || ToucheEnfoncee(affichage, SymboleDe(verrou));
}

void ToggleNumLock() {
  Display* affichage = Affichage();
  if (!affichage) return;
  const unsigned masque = XkbKeysymToModifiers(affichage, XK_Num_Lock);
  if (masque == 0) return;
  XkbStateRec etat{};
  if (XkbGetState(affichage, XkbUseCoreKbd, &etat) != Success) return;
  // The locked bits under `masque` are set to the last argument, which flips them: with mask 0x10,
  // locked 0x10 gives 0 (off) and locked 0 gives 0x10 (on).
  XkbLockModifiers(affichage, XkbUseCoreKbd, masque, (etat.locked_mods ^ masque) & masque);
  // Waits for the server to apply the change, so a read right after sees the new state.
  XSync(affichage, False);
}

void EnsureNumLock() {
  // LockKeyState also counts a held key, so holding Num Lock while it is off leaves it off.
  if (!LockKeyState(Verrou::Numerique)) ToggleNumLock();
}

}  // namespace kbdlock
