#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots named in the AppStream metainfo from the real
# program under Xvfb, into data/captures/: the main menu once the pupil is
# identified, the mass drill with its first question, the champions table.
# Usage: captures.sh [PROGRAM] (default: build/release/zorb, built if needed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] || [ -z "${ZORB_CAPTURES_XVFB:-}" ]; then
  programme="${1:-$root/build/release/zorb}"
  if [ ! -x "$programme" ]; then
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF
    cmake --build "$root/build/release" --target zorb
  fi
  ZORB_CAPTURES_XVFB=1 exec bash "$root/scripts/with-desktop.sh" bash "$0" "$programme"
fi
# shellcheck source=desktop-lib.sh
source "$root/scripts/desktop-lib.sh"
sortie="$root/data/captures"
mkdir -p "$sortie"
tmp="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# A fresh copy in a scratch folder, with a few champions of a class (the
# table's file format: column and row counts, then "column,row,text" lines in
# code page 1252).
cp "$1" "$tmp/zorb"
printf '%s\r\n' 3,11 0,1,MARTIN 1,1,Léa 2,1,1260 0,2,BERNARD 1,2,Hugo 2,2,945 \
  0,3,PETIT 1,3,Chloé 2,3,720 0,4,DUBOIS 1,4,Nathan 2,4,480 |
  iconv -f UTF-8 -t CP1252 >"$tmp/ZORB.SCO"
"$tmp/zorb" & pid=$!
win="$(window_of "$pid")" || true
[ -n "$win" ] || fail "no window"
xdotool windowactivate --sync "$win"
sleep 1
xdotool type --delay 60 "DUPONT"
xdotool key Return
xdotool type --delay 60 "Marie"
xdotool key Return
sleep 1
photo() { import -window "$1" "$sortie/$2.png"; echo "$sortie/$2.png"; }
photo "$win" menu

xdotool key alt+m
masse="$(find_named '^Masse$')" || fail "no mass drill"
sleep 1
photo "$masse" masse
xdotool key Escape
sleep 1

xdotool windowactivate --sync "$win"
xdotool key alt+s
champions="$(find_named '^Les champions')" || fail "no champions table"
sleep 1
photo "$champions" champions
xdotool key Escape
