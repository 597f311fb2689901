#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Two pupils, each with an account folder of his own, use the program one
# after the other with one class folder (--dossier): each answers one
# question right and quits. The class's champions table holds both; the
# teacher's window (Ctrl+Shift+F4) lists both grades and saves the list as a
# CSV file, read back here with Python's csv module.
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi

ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
py=/usr/bin/python3
lit() { "$py" "$ici/drills_atspi.py" "$@"; }
sortie="${ZORB_BUILD_DIR}/desktop-class-folder"
mkdir -p "$sortie"
travail="$(mktemp -d)"
programme=""
bus=""
fin() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
echoue() {
  echo "ECHEC : $*" >&2
  import -window root "$sortie/echec.png" || true
  exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
wait_for 10 a11y_ready || echoue "bus d'accessibilité"
mkdir -p "$travail/classe" "$travail/programme"
copy_program "$travail/programme"

# lance HOME: the program, for the account whose home is HOME.
lance() {
  mkdir -p "$1"
  HOME="$1" XDG_DATA_HOME="$1/.local/share" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$travail/programme/zorb" --dossier "$travail/classe" >>"$sortie/zorb.log" 2>&1 &
  programme=$!
  lit attend "Nom" 30 >/dev/null || echoue "fenêtre principale"
  fenetre="$(xdotool search --sync --onlyvisible --pid "$programme" | head -n1)"
  xdotool windowactivate --sync "$fenetre" || true
}

# tape_dans BOX TEXT: types the text into the box named so, and reads it
# back; a letter beyond ASCII, which xdotool types through a keyboard
# mapping of its own, may get lost under load: the box is then typed again.
tape_dans() {
  local essai x y
  for essai in 1 2 3; do
    read -r x y < <(lit centre "$1")
    xdotool mousemove "$x" "$y" click 1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 60 "$2"
    [ "$(lit texte "$1")" = "$2" ] && return 0
    echo "« $1 » lu « $(lit texte "$1") » au lieu de « $2 » (essai $essai)"
  done
  echoue "« $1 » ne prend pas « $2 »"
}

# eleve HOME NOM PRENOM: one right answer, then quit.
eleve() {
  lance "$1"
  tape_dans "Nom" "$2"
  tape_dans "Prénom" "$3"
  xdotool key Return
  settle
  xdotool key alt+m
  lit attend " Juste : 0/0" >/dev/null || echoue "fenêtre Masse"
  reponse="$(lit convertit "$(lit nom "Donnée de la question")" "$(lit nom "Unité de la réponse")")"
  xdotool type --delay 80 "$reponse"
  xdotool key Return
  lit attend "C'est juste !" >/dev/null || echoue "verdict de $2"
  xdotool key alt+f
  wait_for 10 gone '^Masse$' || echoue "la fenêtre Masse ne se ferme pas"
  xdotool key alt+f
  find_named '^Confirmation$' >/dev/null || echoue "pas de confirmation"
  xdotool key alt+o
  for _ in $(seq 1 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$programme" 2>/dev/null && echoue "$2 : le programme ne s'est pas fermé"
  programme=""
}

eleve "$travail/compte1" DUPONT Marie
eleve "$travail/compte2" MARTIN Léo

grep -q '^0,[0-9]*,DUPONT' "$travail/classe/ZORB.SCO" || echoue "DUPONT absent des champions"
grep -q '^0,[0-9]*,MARTIN' "$travail/classe/ZORB.SCO" || echoue "MARTIN absent des champions"
[ -e "$travail/compte1/.local/share/zorb/ZORB.LOC" ] || [ -e "$travail/programme/ZORB.LOC" ] ||
  echoue "pas de fichier de sauvegarde propre au compte"

# The teacher: Ctrl+Shift+F4, then the list saved as CSV.
lance "$travail/enseignant"
xdotool key ctrl+shift+F4
lit attend "Liste des notes" 20 >/dev/null || echoue "fenêtre des notes"
settle
import -window root "$sortie/notes.png"
xdotool key alt+e
find_named '^Enregistrer la liste des notes$' >/dev/null || echoue "pas de boîte d'enregistrement"
settle
xdotool type --delay 30 "$travail/export.csv"
xdotool key Return
for _ in $(seq 1 50); do [ -e "$travail/export.csv" ] && break; sleep 0.1; done
[ -e "$travail/export.csv" ] || echoue "pas de fichier exporté"
"$py" - "$travail/export.csv" <<'PY' || echoue "export CSV"
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    lignes = list(csv.reader(f, delimiter=";"))
entete = lignes[0]
assert entete[:6] == ["Date et heure", "Machine", "Compte", "Nom", "Prénom", "Note /20"], entete
assert len(entete) == 12, entete
noms = sorted((l[3], l[4], l[5]) for l in lignes[1:])
assert noms == [("DUPONT", "Marie", "20,0"), ("MARTIN", "Léo", "20,0")], noms
print("export :", noms)
PY
echo "1 passed, 0 failed"
