#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupil types both names and presses Enter: the menu opens the champions
# window (it did nothing before); closing asks "Voulez-vous vraiment quitter
# le logiciel ?" and "&Oui" ends the program, storing the champions table.
set -euo pipefail
# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
tmp="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
copy_program "$tmp"


"$tmp/zorb" & pid=$!
win="$(window_of "$pid")" || true
[ -n "$win" ] || fail "no window"
xdotool windowactivate --sync "$win"
# The program's icon reaches the window manager (given once the window is
# up): 16 x 16 comes first.
a_une_icone() { xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -F 'Icon (16 x 16)' >/dev/null; }
wait_for 5 a_une_icone || fail "no icon on the main window"

xdotool key alt+s
settle
! visible "Les champions" || fail "menu enabled before identification"

xdotool type --delay 40 "dupont"
xdotool key Return
xdotool type --delay 40 "marie"
xdotool key Return
# The menu takes the shortcut once the identification is through.
ouvre_champions() { xdotool key alt+s && wait_for 1 visible "Les champions"; }
wait_for 10 ouvre_champions || fail "menu not enabled after identification"
xdotool key Escape
wait_for 10 gone "Les champions" || fail "champions window still open"

xdotool key alt+f
find_named '^Confirmation$' >/dev/null || fail "no confirmation"
xdotool key alt+o
wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "program still running after \"&Oui\""
rc=0; wait "$pid" || rc=$?; pid=""
[ "$rc" -eq 0 ] || fail "exit status $rc"
# The champions table is stored beside the program; without a judged answer
# there is no save file.
grep -q "Nom" "$tmp/ZORB.SCO" || fail "no scores file"
[ ! -e "$tmp/ZORB.LOC" ] || fail "save file written without a judged answer"
echo "1 passed, 0 failed"
