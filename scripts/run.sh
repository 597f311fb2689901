#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF
cmake --build "$root/build/release" --target zorb
exec "$root/build/release/zorb"
