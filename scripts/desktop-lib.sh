# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that drive the real program under X (sourced).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: runs the command every 0.1 s until it
# succeeds; fails when it has not within SECONDS. The tests wait on what
# they can see, never for a fixed time.
wait_for() {
  local n=$(($1 * 10))
  shift
  for _ in $(seq 1 "$n"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# settle: a short pause where there is nothing to wait on (before checking
# that something did not happen, or that the program let a state be).
settle() { sleep 0.2; }

# copy_program FOLDER: the program and its modules, copied into FOLDER (a
# program folder of the test's own, where the program keeps its files).
copy_program() {
  cp "$ZORB_BIN" "$1/zorb"
  cp "$(dirname "$ZORB_BIN")"/zorb-*.so "$1/"
}

# visible TITLE: true when a visible window has that title.
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# gone TITLE: true when no visible window has that title.
gone() { ! visible "$1"; }

# window_of PID: the visible window of a process, waiting for it. Searches
# again when a window vanishes during a search (xdotool then fails).
window_of() {
  local w
  for _ in $(seq 1 200); do
    w="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)" || true
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
}

# find_named TITLE: the visible window with that title, waiting for it.
find_named() {
  local w
  for _ in $(seq 1 100); do
    w="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# a11y_ready: true when the accessibility bus launched by the test owns its
# name and answers for its address (asked only once owned: asking before
# would have the session bus start a second launcher).
a11y_ready() {
  local r
  r="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null)" || return 1
  grep -q "boolean true" <<<"$r" || return 1
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
