#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a scratch DESTDIR under the prefix /usr and
# checks that every file lands where Debian and freedesktop.org put it; then
# validates the desktop entry, the metainfo and the manual pages with the
# tools that desktops and packagers use (no error, no warning).
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
racine="$(mktemp -d)"
trap 'rm -rf "$racine"' EXIT
id="$ZORB_APP_ID"

DESTDIR="$racine" cmake --install "$ZORB_BUILD_DIR" --prefix /usr >/dev/null

attendus=(
  usr/bin/zorb
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/zorb.1
  usr/share/man/fr/man1/zorb.1
  "usr/$ZORB_DOSSIER_MODULES/zorb-enseignant.so"
  "usr/$ZORB_DOSSIER_MODULES/zorb-impression.so"
)
for taille in 16 22 24 32 48 64 128 256; do
  attendus+=("usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png")
done
for f in "${attendus[@]}"; do
  [ -f "$racine/$f" ] || fail "$f not installed"
done
[ -x "$racine/usr/bin/zorb" ] || fail "usr/bin/zorb not executable"
# The program looks for its modules on this path from its own folder.
[ -f "$racine/usr/bin/$ZORB_MODULES_DEPUIS_PROGRAMME/zorb-impression.so" ] ||
  fail "no module at usr/bin/$ZORB_MODULES_DEPUIS_PROGRAMME"
# Nothing else: no test program, no other library, no stray file.
en_trop="$(cd "$racine" && find . -type f | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${attendus[@]}" | sort))"
[ -z "$en_trop" ] || fail "unexpected files installed: $en_trop"

# No library search path of their own, installed or in the build tree: the
# loader would look in further folders first at each start (the build
# tree's binaries once searched the current folder).
for f in usr/bin/zorb "usr/$ZORB_DOSSIER_MODULES/zorb-enseignant.so" \
  "usr/$ZORB_DOSSIER_MODULES/zorb-impression.so"; do
  ! readelf -d "$racine/$f" | grep -qE 'RPATH|RUNPATH' || fail "$f has a library search path"
done
! readelf -d "$ZORB_BUILD_DIR/zorb" | grep -qE 'RPATH|RUNPATH' ||
  fail "the build tree's program has a library search path"

# Each PNG is a square of its folder's size (width and height are the
# big-endian words at bytes 16 and 20 of the header).
for taille in 16 22 24 32 48 64 128 256; do
  png="$racine/usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png"
  read -r largeur hauteur < <(od -An -j16 -N8 -tu1 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$largeur" = "$taille" ] && [ "$hauteur" = "$taille" ] ||
    fail "${taille}x${taille} icon is ${largeur}x${hauteur}"
done

# The same id everywhere: desktop entry's icon, metainfo's launchable.
grep -qx "Icon=$id" "$racine/usr/share/applications/$id.desktop" || fail "desktop entry icon"
grep -q "<id>$id</id>" "$racine/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$racine/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo launchable"
grep -q "<release version=\"$ZORB_VERSION\"" "$racine/usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo release is not $ZORB_VERSION"

rapport="$(desktop-file-validate "$racine/usr/share/applications/$id.desktop" 2>&1)" ||
  fail "desktop-file-validate: $rapport"
[ -z "$rapport" ] || fail "desktop-file-validate: $rapport"

rapport="$(appstreamcli validate --no-net --no-color "$racine/usr/share/metainfo/$id.metainfo.xml" 2>&1)" ||
  fail "appstreamcli validate: $rapport"
! grep -E '^[EW]:' <<<"$rapport" || fail "appstreamcli validate: $rapport"

# The manual pages format without a groff warning (as lintian checks them).
for page in usr/share/man/man1/zorb.1 usr/share/man/fr/man1/zorb.1; do
  texte="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$racine/$page" 2>&1 >/dev/null)" ||
    fail "$page does not format"
  [ -z "$texte" ] || fail "$page: $texte"
  grep -q '^\.TH ZORB 1 .*"Zorb '"$ZORB_VERSION"'"' "$racine/$page" || fail "$page: version"
done
grep -q 'exercices sur la masse' "$racine/usr/share/man/fr/man1/zorb.1" || fail "French page"
grep -q 'drills on mass and weight' "$racine/usr/share/man/man1/zorb.1" || fail "English page"
! grep -q '^@' "$racine"/usr/share/man/man1/zorb.1 "$racine"/usr/share/man/fr/man1/zorb.1 ||
  fail "a language marker is left in a page"
echo "1 passed, 0 failed"
