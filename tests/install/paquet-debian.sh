#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree, as a packager
# would (dpkg-buildpackage -us -uc -b), and runs lintian on it: no error and
# no warning. Then, as root, installs it for real in a private copy of the
# system (paquet-installe.sh) and starts it there under Xvfb as a non-root
# user.
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
source_copie="$travail/zorb-$ZORB_VERSION"
mkdir -p "$source_copie"
# The tree as it stands, without build folders or what a package build left.
tar -C "$ZORB_SOURCE_DIR" --exclude=./build --exclude=./.git --exclude='./obj-*' \
  --exclude=./debian/zorb --exclude=./debian/.debhelper --exclude=./debian/files \
  --exclude='./debian/*.substvars' --exclude='./debian/*.log' --exclude=./debian/tmp \
  --exclude=./debian/debhelper-build-stamp \
  -cf - . | tar -C "$source_copie" -xf -

cd "$source_copie"
[ "$(dpkg-parsechangelog -S Version)" = "$ZORB_VERSION" ] ||
  fail "debian/changelog says $(dpkg-parsechangelog -S Version), CMake says $ZORB_VERSION"
dpkg-checkbuilddeps || fail "build dependencies missing (bash scripts/install-deps.sh)"
dpkg-buildpackage -us -uc -b >"$travail/construction.log" 2>&1 || {
  tail -n 40 "$travail/construction.log" >&2
  fail "dpkg-buildpackage"
}
cd "$travail"
deb="$travail/zorb_${ZORB_VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb"

# lintian says so when it runs as root; that line is no tag.
rapport="$(lintian --tag-display-limit 0 "$travail"/zorb_*.changes 2>&1 |
  grep -v 'running with root privileges' || true)"
echo "$rapport"
! grep -qE '^[EW]: ' <<<"$rapport" || fail "lintian reports errors or warnings"

# Runtime needs beyond the libraries: the fonts that the windows name. The
# libraries of the modules (chart, printing) are there too.
depends="$(dpkg-deb -f "$deb" Depends)"
for paquet in libqt6widgets6 libqt6svg6 libqt6charts6 libqt6printsupport6 \
  fonts-liberation2 fonts-dejavu-core; do
  grep -q "$paquet" <<<"$depends" || fail "Depends lacks $paquet: $depends"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root"
elif ! unshare -m true 2>/dev/null; then
  echo "SKIP: no private mount namespace here to install the package into"
else
  bash "$ZORB_SOURCE_DIR/scripts/with-desktop.sh" \
    unshare -m bash "$ZORB_SOURCE_DIR/tests/install/paquet-installe.sh" "$deb"
fi
echo "1 passed, 0 failed"
