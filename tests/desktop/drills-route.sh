#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The road of one exercise against the real program: DUPONT Marie, "&Masse",
# the question read through the accessibility tree (as a screen reader reads
# it), the answer typed with a comma, Enter, "C'est juste !" and 15 points.
# Then a digit dragged from a tile into the mass table beside the modal drill,
# and one verdict of each kind in the three drills, with screenshots.
set -euo pipefail

# The accessibility tree lives on a session bus of its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi

ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
py=/usr/bin/python3
lit() { "$py" "$ici/drills_atspi.py" "$@"; }
sortie="${ZORB_BUILD_DIR}/desktop-drills"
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
photo() {
  settle
  import -window root "$sortie/$1.png"
}
# case_vaut NOM TEXTE: the box exists and holds the text.
case_vaut() {
  local texte
  texte="$(lit texte "$1" 2>/dev/null)" || return 1
  [ "$texte" = "$2" ]
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# Ready when the accessibility bus answers for its address.
wait_for 10 a11y_ready || echoue "bus d'accessibilité"

# The program keeps its files beside itself: run a copy in a scratch folder.
copy_program "$travail"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$travail/zorb" >"$sortie/zorb.log" 2>&1 &
programme=$!

lit attend "Nom" 30 >/dev/null || echoue "fenêtre principale"
fenetre="$(xdotool search --sync --onlyvisible --pid "$programme" | head -n1)"
xdotool windowactivate --sync "$fenetre" || true
read -r x y < <(lit centre "Nom")
xdotool mousemove "$x" "$y" click 1
xdotool type --delay 60 "DUPONT"
read -r x y < <(lit centre "Prénom")
xdotool mousemove "$x" "$y" click 1
xdotool type --delay 60 "Marie"
xdotool key Return

# "&Masse": a level-1 question, read from the window. Until its answer has a
# decimal comma, close the window (a pending question counts nothing) and
# open it again for a new question.
reponse=""
# The menu takes the shortcut once the identification is through.
ouvre_masse() { xdotool key alt+m && lit attend " Juste : 0/0" 1 >/dev/null; }
for essai in $(seq 1 30); do
  wait_for 15 ouvre_masse || echoue "fenêtre Masse"
  donnee="$(lit nom "Donnée de la question")"
  unite="$(lit nom "Unité de la réponse")"
  reponse="$(lit convertit "$donnee" "$unite")"
  echo "question : $donnee en $unite ; réponse : $reponse"
  case "$reponse" in *,*) break ;; esac
  xdotool key alt+f
  wait_for 10 gone '^Masse$' || echoue "la fenêtre Masse ne se ferme pas"
done
case "$reponse" in *,*) ;; *) echoue "aucune question à réponse décimale" ;; esac
xdotool type --delay 80 "$reponse"
[ "$(lit texte "~Convertir ")" = "${reponse//,/.}" ] || echoue "la virgule n'est pas devenue un point"
xdotool key Return
lit attend "C'est juste !" >/dev/null || echoue "verdict"
lit attend " Score : 15" >/dev/null || echoue "score"
lit attend " Juste : 1/1" >/dev/null || echoue "compte"
photo masse-juste

# The mass table beside the modal drill, opened from the keyboard (the table
# button comes just before "Continuer" in the keyboard order) and ready to
# take a digit; then drag the tile " 7 " onto a box.
xdotool key shift+Tab space
lit attend "case 5" >/dev/null || echoue "tableau des masses"
settle
xdotool key 4
wait_for 5 case_vaut "case 1" 4 || echoue "le tableau ne prend pas le clavier"
read -r tx ty < <(lit centre "chiffre 7")
read -r cx cy < <(lit centre "case 5")
xdotool mousemove "$tx" "$ty" mousedown 1
for pas in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((tx + (cx - tx) * pas / 8)) $((ty + (cy - ty) * pas / 8))
  sleep 0.05
done
xdotool mouseup 1
wait_for 5 case_vaut "case 5" 7 || echoue "le chiffre glissé n'est pas dans la case"
photo tableau-masse

# The next question empties the open table.
read -r x y < <(lit centre "Continuer")
xdotool mousemove "$x" "$y" click 1
# The box must be found, and empty.
wait_for 5 case_vaut "case 5" "" || echoue "le tableau n'est pas vidé par la question suivante"

# The champions window opened from the mass drill (kept above the others)
# must stand above the drill, not hide behind it.
read -r x y < <(lit centre "les meilleurs scores")
xdotool mousemove "$x" "$y" click 1
champions="$(xdotool search --sync --onlyvisible --name '^Les champions !$' | head -n1)"
masse="$(xdotool search --onlyvisible --name '^Masse$' | head -n1)"
rang() {
  local i=0 w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    [ $((w)) -eq "$1" ] && echo "$i"
    i=$((i + 1))
  done
}
[ "$(rang "$champions")" -gt "$(rang "$masse")" ] || echoue "les champions sont cachés sous le drill"
photo masse-champions
xdotool key Escape
wait_for 10 gone '^Les champions !$' || echoue "les champions ne se ferment pas"
read -r x y < <(lit centre "Fermer")
xdotool mousemove "$x" "$y" click 1
wait_for 10 gone '^Masse$' || echoue "la fenêtre Masse ne se ferme pas"

# "&Poids": a right value written with a needless zero is badly written.
xdotool key alt+p
lit attend "~ Score : " >/dev/null || echoue "fenêtre Poids"
donnee="$(lit nom "Donnée de la question")"
unite="$(lit nom "Unité de la réponse")"
reponse="$(lit convertit "$donnee" "$unite")"
case "$reponse" in *,*) reponse="${reponse}0" ;; *) reponse="${reponse},0" ;; esac
xdotool type --delay 80 "$reponse"
xdotool key Return
lit attend "Juste mais mal écrit ! C'est :" >/dev/null || echoue "verdict mal écrit"
read -r x y < <(lit centre "tableau des poids")
xdotool mousemove "$x" "$y" click 1
lit attend "case 11" >/dev/null || echoue "tableau des poids"
photo poids-mal-ecrit
read -r x y < <(lit centre "Fermer")
xdotool mousemove "$x" "$y" click 1
wait_for 10 gone '^Poids$' || echoue "la fenêtre Poids ne se ferme pas"

# "&Relation entre Poids et Masse": a wrong answer shows the worked solution.
xdotool key alt+r
lit attend "~ Score : " >/dev/null || echoue "fenêtre Relation"
xdotool type --delay 80 "0,00001"
xdotool key Return
lit attend "Hélas c'est faux ! C'est :" >/dev/null || echoue "verdict faux"
photo relation-faux
echo "captures dans $sortie"
