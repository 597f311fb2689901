#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with g++ and warnings as errors and runs
# every test; then builds again with clang++, AddressSanitizer (leak detection
# on) and UndefinedBehaviorSanitizer and runs every test once more; last,
# builds the Debian package and tries it (label "package", slow: run once).
# Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="$(nproc)"

echo "== Build and test with g++ (Debug, -Werror)"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DZORB_WERROR=ON
cmake --build "$root/build/test" -j "$jobs"
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs" -LE package

echo "== Build and test with clang++ under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZORB_WERROR=ON -DZORB_SANITIZE=ON
cmake --build "$root/build/asan" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs" -LE package
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== Debian package: build, lintian, install and start"
ctest --test-dir "$root/build/test" --output-on-failure -L package
