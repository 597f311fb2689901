#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark (not a test): builds the program in Release and,
# beside it, the bare Qt window that is the floor, then runs both in
# interleaved rounds in a fresh Xvfb + openbox and prints medians, min-max
# and ratios. Usage: bash bench/run.sh [ROUNDS [ANSWERS]] (default 20 1000).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-20}"
answers="${2:-1000}"
bash "$root/scripts/install-deps.sh" "$root/bench/packages.txt"
cmake -S "$root" -B "$root/build/bench/zorb" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZORB_TESTS=OFF >/dev/null
cmake --build "$root/build/bench/zorb" --target zorb -j 2
cmake -S "$root/bench" -B "$root/build/bench/outils" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/bench/outils" -j 2
# The program's files go to a scratch copy of its folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/build/bench/zorb/zorb" "$root/build/bench/outils/nu" "$work/"
exec bash "$root/scripts/with-desktop.sh" \
  "$root/build/bench/outils/sonde" -n "$rounds" -r "$answers" "$work/zorb" "$work/nu"
