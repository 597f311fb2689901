#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# "zorb --help" and "zorb --version" print in French and exit 0 with no
# display at all (so without opening a window); a wrong option is refused
# the same way, with status 2.
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
sortie="$(mktemp)"
erreurs="$(mktemp)"
trap 'rm -f "$sortie" "$erreurs"' EXIT
# No display, and no platform that would not need one.
sans_ecran() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ZORB_BIN" "$@" >"$sortie" 2>"$erreurs"; }

for option in --help -h; do
  sans_ecran "$option" || fail "$option: exit status $?"
  grep -q '^Utilisation : zorb \[option\]$' "$sortie" || fail "$option: no usage line"
  grep -q -- '--version  *Affiche la version et quitte\.$' "$sortie" || fail "$option: no --version"
  [ ! -s "$erreurs" ] || fail "$option wrote on the error output: $(cat "$erreurs")"
done

for option in --version -v; do
  sans_ecran "$option" || fail "$option: exit status $?"
  [ "$(head -n1 "$sortie")" = "zorb (Zorb — Masse et Poids) $ZORB_VERSION" ] ||
    fail "$option: first line is '$(head -n1 "$sortie")'"
  grep -q 'GNU GPL version 3 ou ultérieure' "$sortie" || fail "$option: no licence"
  [ ! -s "$erreurs" ] || fail "$option wrote on the error output: $(cat "$erreurs")"
done

rc=0
sans_ecran --inconnue || rc=$?
[ "$rc" -eq 2 ] || fail "unknown option: exit status $rc"
grep -q 'zorb : option inconnue « --inconnue »' "$erreurs" || fail "unknown option: $(cat "$erreurs")"
[ ! -s "$sortie" ] || fail "unknown option wrote on the standard output"

# Started with no screen to open on (none named, or one nobody serves): a
# French message and status 1, never the toolkit's abort.
for ecran in "" ":97"; do
  rc=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$ecran" "$ZORB_BIN" >"$sortie" 2>"$erreurs" ||
    rc=$?
  [ "$rc" -eq 1 ] || fail "no screen '$ecran': exit status $rc"
  grep -q "^Zorb : aucun écran n'est disponible\." "$erreurs" ||
    fail "no screen '$ecran': $(cat "$erreurs")"
done

# A full output is a failure, not a silent success.
if [ -w /dev/full ]; then
  rc=0
  env -u DISPLAY -u QT_QPA_PLATFORM "$ZORB_BIN" --help >/dev/full 2>/dev/null || rc=$?
  [ "$rc" -ne 0 ] || fail "--help into a full device exited 0"
fi
echo "1 passed, 0 failed"
