#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the project has no SPDX licence line among its
# first lines, so that every new file says under which licence it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find . \( -path ./.git -o -path './build*' -o -path './obj-*' \
  -o -path ./debian/zorb -o -path ./debian/.debhelper -o -path ./debian/tmp \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.c' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
  -o -name CMakeLists.txt -o -name '*.in' -o -name '*.svg' -o -name '*.qrc' \
  -o -path ./debian/rules -o -path ./.ci/run \) -print | sort)
missing=0
for f in "${files[@]}"; do
  if ! head -n 5 "$f" | grep -q 'SPDX-License-Identifier: '; then
    echo "no SPDX-License-Identifier line at the top of $f" >&2
    missing=$((missing + 1))
  fi
done
((missing == 0)) || exit 1
echo "${#files[@]} files carry an SPDX licence line"
