# SPDX-FileCopyrightText: 2026 Éditions Zorb
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that drive the real program under X (sourced).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# visible TITLE: true when a visible window has that title.
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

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
