#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy per program file: a second start of the same file brings
# the first copy forward (restored, active) and exits 0 without a window; a
# copy in another folder runs on its own; after the first copy is killed, a
# new start is the first again.
set -euo pipefail
# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/a" "$tmp/b"
copy_program "$tmp/a"
copy_program "$tmp/b"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | grep -o 'Iconic\|Normal' | head -n1; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_state() { [ "$(wm_state "$1")" = "$2" ]; }

"$tmp/a/zorb" & pa=$!; pids+=("$pa")
wa="$(window_of "$pa")" || true
[ -n "$wa" ] || fail "first copy shows no window"
# Once it is up: its activation would otherwise undo an early minimising.
wait_for 10 is_active "$wa" || fail "first copy not active at start"

xdotool windowminimize "$wa"
wait_for 10 is_state "$wa" Iconic || fail "first copy not minimised"

start=$(date +%s)
rc=0
timeout 20 "$tmp/a/zorb" || rc=$?
[ "$rc" -eq 0 ] || fail "second start exited with $rc"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "second start did not end at once"
wait_for 10 is_state "$wa" Normal || fail "first copy not restored"
wait_for 10 is_active "$wa" || fail "first copy not active"
kill -0 "$pa" || fail "first copy ended"

"$tmp/b/zorb" & pb=$!; pids+=("$pb")
wb="$(window_of "$pb")" || true
[ -n "$wb" ] && [ "$wb" != "$wa" ] || fail "copy in another folder shows no window"
kill -0 "$pb" || fail "copy in another folder ended"
kill "$pb"

kill -9 "$pa"
wait "$pa" 2>/dev/null || true
"$tmp/a/zorb" & pc=$!; pids+=("$pc")
wc="$(window_of "$pc")" || true
[ -n "$wc" ] || fail "start after the first copy was killed shows no window"
kill -0 "$pc" || fail "start after the first copy was killed ended"
echo "1 passed, 0 failed"
