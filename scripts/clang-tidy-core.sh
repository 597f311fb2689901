#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the committed .clang-tidy on the given core sources,
# with the compile commands of the build folder given first. Fails on any
# finding.
set -euo pipefail
build="$1"
shift
command -v clang-tidy >/dev/null || { echo "missing clang-tidy (scripts/packages.d/base.txt)"; exit 1; }
clang-tidy -p "$build" --quiet "$@"
echo "clang-tidy: $# core sources are clean"
