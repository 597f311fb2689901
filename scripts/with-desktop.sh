#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a fresh X server (Xvfb) with a window manager
# (openbox), then tears both down. Usage: with-desktop.sh COMMAND [ARGS...]
set -euo pipefail
tmp="$(mktemp -d)"
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp +extension XKEYBOARD >"$tmp/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 1 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
display_number="$(head -n1 "$tmp/display" | tr -d '[:space:]')"
[ -n "$display_number" ] || { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The window manager is ready once it says what it supports: a window
# activated before then stays inactive, and the tests would fail for it.
wm_ready() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; }
for essai in 1 2 3; do
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 300); do
    wm_ready && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
  echo "openbox not ready (attempt $essai):" >&2
  cat "$tmp/openbox.log" >&2
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  wm_pid=
done
wm_ready || { echo "no window manager" >&2; exit 1; }
"$@"
