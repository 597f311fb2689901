#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as root in a private mount namespace, inside Xvfb: lays a writable
# overlay over /usr, /var and /etc (so the real system stays untouched),
# installs the package there with dpkg like any other, and starts the
# installed program as an ordinary user (nobody): the main window appears,
# the teacher's window opens from its module, and the champions table lands
# in that user's data folder.
# Usage: paquet-installe.sh PACKAGE.deb
set -euo pipefail
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
deb="$1"
couches="$(mktemp -d)"
chmod 755 "$couches"  # the users' homes are inside
pid=""
fin() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$couches"
}
trap fin EXIT
for d in usr var etc; do
  mkdir -p "$couches/$d/haut" "$couches/$d/travail"
  mount -t overlay overlay \
    -o "lowerdir=/$d,upperdir=$couches/$d/haut,workdir=$couches/$d/travail" "/$d" ||
    { echo "SKIP: no overlay file system here to install the package into"; exit 0; }
done

dpkg -i "$deb" >"$couches/dpkg.log" 2>&1 || { cat "$couches/dpkg.log" >&2; fail "dpkg -i"; }
dpkg-query -W -f='${Status}' zorb | grep -q 'install ok installed' || fail "not installed"
[ "$(command -v zorb)" = /usr/bin/zorb ] || fail "zorb is not /usr/bin/zorb"

# start_as USER: starts the installed program as USER, with a fresh home
# (and runtime folder) of its own, the environment of a desktop session.
start_as() {
  maison="$couches/maison-$1"
  mkdir -p "$maison/.run"
  chown -R "$1:$(id -gn "$1")" "$maison"
  chmod 700 "$maison/.run"
  local environnement=(env -i HOME="$maison" XDG_RUNTIME_DIR="$maison/.run" DISPLAY="$DISPLAY"
    PATH=/usr/bin:/bin LANG=C.UTF-8)
  if [ "$1" = root ]; then
    "${environnement[@]}" zorb &
  else
    setpriv --reuid="$1" --regid="$(id -gn "$1")" --clear-groups "${environnement[@]}" zorb &
  fi
  pid=$!
  win="$(window_of "$pid")" || true
  [ -n "$win" ] || fail "no main window for $1"
  local titre
  titre="$(xdotool getwindowname "$win")"
  [[ "$titre" == *Zorb* ]] || fail "the window shown is '$titre', not the main menu"
}
# close_program: closes the main window as a user would, and waits for the end.
close_program() {
  xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "program still running after closing its window"
  local rc=0
  wait "$pid" || rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "exit status $rc"
}

# An ordinary user: the files go to ~/.local/share/zorb/. The teacher's
# window comes from its module, installed apart from the program.
utilisateur=nobody
start_as "$utilisateur"
xdotool windowactivate --sync "$win" key --clearmodifiers ctrl+shift+F4
notes="$(find_named "Notes de la classe")" || fail "the teacher's window did not open"
xdotool windowactivate --sync "$notes" key --clearmodifiers Escape
wait_for 5 gone "Notes de la classe" || fail "the teacher's window did not close"
close_program
[ -f "$maison/.local/share/zorb/ZORB.SCO" ] ||
  fail "no champions table in $utilisateur's data folder: $(find "$maison" | tr '\n' ' ')"
[ "$(stat -c %U "$maison/.local/share/zorb/ZORB.SCO")" = "$utilisateur" ] || fail "owner"
[ ! -e /usr/bin/ZORB.SCO ] || fail "champions table written in /usr/bin"

# root: the program must not write into its own folder either.
start_as root
close_program
[ ! -e /usr/bin/ZORB.SCO ] || fail "started by root, the program wrote its table into /usr/bin"
[ -f "$maison/.local/share/zorb/ZORB.SCO" ] || fail "no champions table in root's data folder"
echo "installed package: window shown, champions table in the user's data folder"
