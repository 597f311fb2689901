#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a pupil meets it with the keyboard alone and a screen
# reader listening through the accessibility tree: names (with a dead key),
# OK, where the focus rests, F1, a drill whose question, verdict, right
# answer and next question are announced as the focus moves, Escape that
# keeps the drill open, a dead key refused in the answer, neighbouring
# controls with distinct names, the champions grid's headers, no verdict
# readable before it is shown, the two tables apart, and the windows at the
# same place at every opening. Screenshots of the windows.
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
py=/usr/bin/python3
lit() { "$py" "$ici/drills_atspi.py" "$@"; }
lecteur() { "$py" "$ici/lecteur_atspi.py" "$@"; }
sortie="${ZORB_BUILD_DIR}/desktop-clavier"
mkdir -p "$sortie"
travail="$(mktemp -d)"
programme=""
bus=""
ecoute=""
fin() {
  [ -n "$ecoute" ] && kill "$ecoute" 2>/dev/null || true
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
echoue() {
  echo "ECHEC : $*" >&2
  import -window root "$sortie/echec.png" || true
  echo "--- annonces :" >&2
  cat "$annonces" >&2 || true
  exit 1
}
photo() { sleep 0.5; import -window root "$sortie/$1.png"; }
# position TITLE: top-left corner of the visible window with that title.
position() {
  local w
  w="$(xdotool search --sync --onlyvisible --name "$1" | head -n1)"
  xdotool getwindowgeometry "$w" | awk '/Position/ {print $2}'
}
# geometrie TITLE: "x y w h" of the visible window with that title.
geometrie() {
  local w
  w="$(xdotool search --sync --onlyvisible --name "$1" | head -n1)"
  xdotool getwindowgeometry --shell "$w" | awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
# annonce_apres N MOTIF: an announcement after line N matches MOTIF.
annonce_apres() {
  local n="$1" motif="$2"
  for _ in $(seq 1 50); do
    tail -n +"$((n + 1))" "$annonces" | grep -qF -- "$motif" && return 0
    sleep 0.1
  done
  return 1
}
lignes() { wc -l <"$annonces"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
annonces="$sortie/annonces.txt"
: >"$annonces"
"$py" "$ici/lecteur_atspi.py" ecoute "$annonces" &
ecoute=$!

cp "$ZORB_BIN" "$travail/zorb"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$travail/zorb" >"$sortie/zorb.log" 2>&1 &
programme=$!

lit attend "Nom" 30 >/dev/null || echoue "fenêtre principale"
fenetre="$(xdotool search --sync --onlyvisible --pid "$programme" | head -n1)"
xdotool windowactivate --sync "$fenetre" || true
sleep 0.5

# Names from the keyboard; the first name with a dead key, which shows that
# dead keys compose here (and so that the refusals below mean something).
xdotool type --delay 60 "DUPONT"
xdotool key Return
xdotool type --delay 60 "J"
xdotool key eacute r dead_circumflex o m e
[ "$(lit texte "Prénom")" = "Jérôme" ] || echoue "les touches mortes ne composent pas ici"
xdotool key Return
sleep 0.5

# After OK no control holds the focus: Space opens no quit question.
focus="$(lecteur focus)"
echo "focus après OK : $focus"
case "$focus" in *"push button"*|*"bouton"*) echoue "focus sur un bouton après OK : $focus" ;; esac
xdotool key space
sleep 0.7
! visible '^Confirmation$' || echoue "Espace a demandé de quitter"
photo menu-apres-ok

# F1 opens the documentation, three times at the same place.
premiere=""
for n in 1 2 3; do
  xdotool key F1
  find_named '^Documentation$' >/dev/null || echoue "F1 n'ouvre pas la documentation"
  sleep 0.5
  ici_doc="$(position '^Documentation$')"
  [ -z "$premiere" ] && premiere="$ici_doc"
  [ "$ici_doc" = "$premiere" ] || echoue "documentation ouverte en $ici_doc puis $premiere"
  [ "$n" = 1 ] && photo documentation
  xdotool key alt+f
  sleep 0.5
done

# The mass drill, three times at the same place.
premiere=""
for n in 1 2 3; do
  debut="$(lignes)"
  xdotool key alt+m
  find_named '^Masse$' >/dev/null || echoue "fenêtre Masse"
  annonce_apres "$debut" "|Convertir " || echoue "la question n'est pas annoncée"
  ici_m="$(position '^Masse$')"
  [ -z "$premiere" ] && premiere="$ici_m"
  [ "$ici_m" = "$premiere" ] || echoue "Masse ouverte en $ici_m puis $premiere"
  [ "$n" = 3 ] && break
  xdotool key alt+f
  sleep 0.5
done

# A drill is never minimised: the window manager may offer it, and would
# hide the whole program with it.
masse="$(xdotool search --onlyvisible --name '^Masse$' | head -n1)"
xdotool windowminimize "$masse" || true
sleep 1.5
visible '^Masse$' || echoue "l'exercice est resté réduit"
xdotool search --onlyvisible --pid "$programme" --name '^Zorb' >/dev/null || echoue "la fenêtre principale est restée réduite"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Masse$' | head -n1)" || true
sleep 0.3

# Escape does nothing; a dead key and its letter are refused.
question="$(lit attend "~Convertir ")"
echo "question : $question"
xdotool type --delay 60 "1"
xdotool key dead_circumflex e dead_circumflex 2
[ "$(lit texte "~Convertir ")" = "1" ] || echoue "touche morte acceptée : $(lit texte "~Convertir ")"
xdotool key Escape
sleep 0.5
visible '^Masse$' || echoue "Echap a fermé l'exercice"
[ "$(lit texte "~Convertir ")" = "1" ] || echoue "Echap a changé la réponse"

# A wrong answer on purpose: the verdict and the right answer are announced
# as "Continuer" takes the focus.
donnee="$(lit nom "Donnée de la question")"
unite="$(lit nom "Unité de la réponse")"
juste="$(lit convertit "$donnee" "$unite")"
juste="${juste//,/.}"
[ "$juste" != "1" ] || echoue "la réponse juste est 1"
debut="$(lignes)"
xdotool key Return
annonce_apres "$debut" "Hélas c'est faux ! C'est : $juste $unite" || echoue "verdict non annoncé"
annonce_apres "$debut" "Score : 0" || echoue "score non annoncé"
lecteur voisins || echoue "deux contrôles voisins portent le même nom"
photo masse-faux

# Continuer: the next question is announced.
debut="$(lignes)"
xdotool key space
annonce_apres "$debut" "|Convertir " || echoue "la question suivante n'est pas annoncée"

# F1 from the drill, then back.
xdotool key F1
find_named '^Documentation$' >/dev/null || echoue "F1 depuis l'exercice"
sleep 0.5
xdotool key alt+f
sleep 0.5

# The champions grid names its headers; closed, none of its cells keeps the focus.
read -r x y < <(lit centre "les meilleurs scores")
xdotool mousemove "$x" "$y" click 1
find_named '^Les champions !$' >/dev/null || echoue "champions"
entetes="$(lecteur entetes "Tableau des champions")"
echo "$entetes"
grep -qx "colonnes:Nom|Prénom|Score" <<<"$entetes" || echoue "en-têtes des colonnes"
grep -q "^lignes:Titres|1er|2e|3e" <<<"$entetes" || echoue "rangs"
photo champions
xdotool key Escape
sleep 0.7
focus="$(lecteur focus)"
echo "focus après les champions : $focus"
case "$focus" in *"table cell"*|*"cellule"*) echoue "une cellule garde le focus : $focus" ;; esac
xdotool key alt+f
sleep 0.5

# The relation drill: nothing of the verdict readable before the answer.
xdotool key alt+r
find_named '^Relation  entre Poids et Masse$' >/dev/null || echoue "fenêtre Relation"
lit attend "~ Score : " >/dev/null || echoue "fenêtre Relation"
sleep 0.5
for marque in "C'est" "Bravo" "P = " "M = " "g = P"; do
  lecteur cache "$marque" || echoue "« $marque » lisible avant le verdict"
done

# Both tables open from the keyboard: apart, inside the screen.
read -r x y < <(lit centre "tableau des masses")
xdotool mousemove "$x" "$y" click 1
find_named '^Tableau des masses$' >/dev/null || echoue "tableau des masses"
read -r x y < <(lit centre "tableau des poids")
xdotool mousemove "$x" "$y" click 1
find_named '^Tableau des poids$' >/dev/null || echoue "tableau des poids"
sleep 0.7
read -r mx my mw mh < <(geometrie '^Tableau des masses$')
read -r px py pw ph < <(geometrie '^Tableau des poids$')
echo "tables : masses $mx,$my ${mw}x$mh ; poids $px,$py ${pw}x$ph"
if [ $((mx + mw)) -gt "$px" ] && [ $((px + pw)) -gt "$mx" ] &&
  [ $((my + mh)) -gt "$py" ] && [ $((py + ph)) -gt "$my" ]; then
  echoue "les deux tables se recouvrent"
fi
for v in "$mx" "$my" "$px" "$py"; do [ "$v" -ge 0 ] || echoue "table hors de l'écran"; done
[ $((mx + mw)) -le 1280 ] && [ $((px + pw)) -le 1280 ] || echoue "table hors de l'écran"
[ $((my + mh)) -le 800 ] && [ $((py + ph)) -le 800 ] || echoue "table hors de l'écran"
photo relation-tables
echo "captures dans $sortie"
