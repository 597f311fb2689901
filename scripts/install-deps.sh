#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the program needs, listed in
# scripts/packages.d/*.txt, one package a line.
#   install-deps.sh run          what building and running the program needs
#                                (every list but the test-*.txt ones)
#   install-deps.sh              that and what the tests need (every list)
#   install-deps.sh LIST.txt...  the packages of those lists (the benchmark's)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
listes=()
if (($# > 0)) && [ "$1" != run ]; then
  listes=("$@")
else
  for liste in "$here"/packages.d/*.txt; do
    if [ "${1:-}" = run ] && [[ "$(basename "$liste")" == test-* ]]; then continue; fi
    listes+=("$liste")
  done
fi
mapfile -t wanted < <(cat "${listes[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
