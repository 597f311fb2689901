#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window switches Num Lock on when it is off, leaves it on when it
# is on, and never changes Caps Lock or Scroll Lock.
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

lock() { xset q | grep -o "$1: *[a-z]*" | awk '{print $NF}'; }
num_lock_on() { [ "$(lock 'Num Lock')" = on ]; }
run_once() {
  "$tmp/zorb" & pid=$!
  [ -n "$(window_of "$pid")" ] || fail "no window"
  wait_for 5 num_lock_on || true
  settle
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
}

[ "$(lock 'Num Lock')" = off ] || xdotool key Num_Lock
xdotool key Caps_Lock
[ "$(lock 'Num Lock')" = off ] && [ "$(lock 'Caps Lock')" = on ] || fail "set-up"

run_once
[ "$(lock 'Num Lock')" = on ] || fail "Num Lock not switched on"
[ "$(lock 'Caps Lock')" = on ] || fail "Caps Lock changed"
[ "$(lock 'Scroll Lock')" = off ] || fail "Scroll Lock changed"

run_once
[ "$(lock 'Num Lock')" = on ] || fail "Num Lock switched off when it was on"
[ "$(lock 'Caps Lock')" = on ] || fail "Caps Lock changed"
echo "1 passed, 0 failed"
