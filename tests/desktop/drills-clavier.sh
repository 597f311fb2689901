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
espion=""
fin() {
  [ -n "$espion" ] && kill "$espion" 2>/dev/null || true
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
photo() {
  settle
  import -window root "$sortie/$1.png"
}
# position TITLE: top-left corner of the visible window with that title.
position() {
  local w
  w="$(xdotool search --sync --onlyvisible --name "$1" | head -n1)"
  xdotool getwindowgeometry "$w" | awk '/Position/ {print $2}'
}
# geometrie TITLE: "x y w h" of the visible window with that title.
geometrie() {
  local w
  w="$(find_named "$1")" || return 1
  xdotool getwindowgeometry --shell "$w" | awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
# annonce_apres N MOTIF: an announcement after line N matches MOTIF.
annonce_vue() { grep -qF -- "$2" <<<"$(tail -n +"$(($1 + 1))" "$annonces")"; }
annonce_apres() { wait_for 5 annonce_vue "$1" "$2"; }
lignes() { wc -l <"$annonces"; }
# vaut NOM TEXTE: the shown control named NOM holds TEXTE (looked for once:
# the wait is the caller's).
vaut() {
  local t
  t="$(lit texte "$1" 0 2>/dev/null)" || return 1
  [ "$t" = "$2" ]
}
# absent NOM: no shown control is named NOM.
absent() { ! lit attend "$1" 0 >/dev/null 2>&1; }
# focus_sur MOTIF: a focused object of the program, read "role|name",
# matches MOTIF (grep -E).
focus_sur() { grep -qE -- "$1" <<<"$(lecteur focus 2>/dev/null)"; }
# actif TITLE: the active window's title matches TITLE (grep -E).
actif() { grep -qE -- "$1" <<<"$(xdotool getactivewindow getwindowname 2>/dev/null)"; }
# pose TITLE: "x y w h" of the window once the window manager has placed it:
# two readings a moment apart agree.
pose_stable() {
  local avant
  avant="$(geometrie "$1")"
  settle
  pose_lue="$(geometrie "$1")"
  [ "$avant" = "$pose_lue" ]
}
pose() {
  wait_for 10 pose_stable "$1" || return 1
  echo "$pose_lue"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
wait_for 10 a11y_ready || echoue "bus d'accessibilité"
annonces="$sortie/annonces.txt"
: >"$annonces"
"$py" "$ici/lecteur_atspi.py" ecoute "$annonces" &
ecoute=$!

copy_program "$travail"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$travail/zorb" >"$sortie/zorb.log" 2>&1 &
programme=$!

lit attend "Nom" 30 >/dev/null || echoue "fenêtre principale"
fenetre="$(xdotool search --sync --onlyvisible --pid "$programme" | head -n1)"
xdotool windowactivate --sync "$fenetre" || true
wait_for 10 focus_sur '\|Nom$' || echoue "le champ Nom n'a pas le focus"

# Names from the keyboard; the first name with a dead key, which shows that
# dead keys compose here (and so that the refusals below mean something).
xdotool type --delay 60 "DUPONT"
xdotool key Return
# xdotool types a letter that the keyboard map lacks (é) through a mapping
# of its own, changed under the program's feet: under load a key can get
# lost, and the box is then typed again.
for essai in 1 2 3; do
  xdotool type --delay 60 "J"
  xdotool key --delay 80 eacute r dead_circumflex o m e
  wait_for 5 vaut "Prénom" "Jérôme" && break
  echo "Prénom lu « $(lit texte "Prénom") » (essai $essai)"
  [ "$essai" = 3 ] && echoue "les touches mortes ne composent pas ici : $(lit texte "Prénom")"
  xdotool key ctrl+a BackSpace
done
xdotool key Return
wait_for 10 absent "Prénom" || echoue "OK ne ferme pas le panneau des noms"

# After OK no control holds the focus: Space opens no quit question.
focus="$(lecteur focus)"
echo "focus après OK : $focus"
case "$focus" in *"push button"*|*"bouton"*) echoue "focus sur un bouton après OK : $focus" ;; esac
xdotool key space
settle
! visible '^Confirmation$' || echoue "Espace a demandé de quitter"
photo menu-apres-ok

# F1 opens the documentation, three times at the same place.
premiere=""
for n in 1 2 3; do
  xdotool key F1
  find_named '^Documentation$' >/dev/null || echoue "F1 n'ouvre pas la documentation"
  # The keys reach the program in order: Space was handled before F1.
  [ "$n" = 1 ] && { gone '^Confirmation$' || echoue "Espace a demandé de quitter"; }
  read -r dx dy _ _ < <(pose '^Documentation$') || echoue "documentation jamais posée"
  ici_doc="$dx,$dy"
  [ -z "$premiere" ] && premiere="$ici_doc"
  [ "$ici_doc" = "$premiere" ] || echoue "documentation ouverte en $ici_doc puis $premiere"
  [ "$n" = 1 ] && photo documentation
  wait_for 10 actif '^Documentation$' || echoue "documentation inactive"
  xdotool key alt+f
  wait_for 10 gone '^Documentation$' || echoue "la documentation ne se ferme pas"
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
  wait_for 10 gone '^Masse$' || echoue "la fenêtre Masse ne se ferme pas"
done

# A drill is never minimised: the window manager may offer it, and would
# hide the whole program with it.
# Its window manager state is watched: the window manager must have changed
# it (reduced: xprop reads the state at each change, maybe already back to
# Normal), then the drill must be back.
masse="$(xdotool search --onlyvisible --name '^Masse$' | head -n1)"
etats="$travail/etats-masse"
stdbuf -oL xprop -spy -id "$masse" WM_STATE >"$etats" 2>/dev/null &
espion=$!
wait_for 5 grep -q "window state" "$etats" || echoue "état de la fenêtre Masse illisible"
xdotool windowminimize "$masse" || true
etat_change() { [ "$(grep -c "window state" "$etats")" -ge 2 ]; }
wait_for 10 etat_change || echoue "la fenêtre Masse n'a jamais été réduite"
wait_for 10 visible '^Masse$' || echoue "l'exercice est resté réduit"
principale() { xdotool search --onlyvisible --pid "$programme" --name '^Zorb' >/dev/null 2>&1; }
wait_for 10 principale || echoue "la fenêtre principale est restée réduite"
kill "$espion" 2>/dev/null || true
wait "$espion" 2>/dev/null || true
espion=""
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Masse$' | head -n1)" || true
wait_for 10 actif '^Masse$' || echoue "la fenêtre Masse ne reprend pas la main"

# Escape does nothing; a dead key and its letter are refused. Keys reach
# the program in order: a digit typed after them shows they were handled.
# (A dead key and a digit, "²" where the compose table has it, is left to
# the drills' offscreen test: here the digit may come plain, and is right.)
question="$(lit attend "~Convertir ")"
echo "question : $question"
wait_for 10 focus_sur '\|Convertir ' || echoue "la réponse n'a pas le focus"
xdotool type --delay 60 "1"
wait_for 5 vaut "~Convertir " "1" || echoue "le chiffre tapé manque : $(lit texte "~Convertir ")"
xdotool key dead_circumflex e 3
wait_for 5 vaut "~Convertir " "13" || echoue "touche morte acceptée : $(lit texte "~Convertir ")"
xdotool key BackSpace
wait_for 5 vaut "~Convertir " "1" || echoue "retour arrière : $(lit texte "~Convertir ")"
xdotool key Escape 4
wait_for 5 vaut "~Convertir " "14" || {
  visible '^Masse$' || echoue "Echap a fermé l'exercice"
  echoue "Echap a changé la réponse : $(lit texte "~Convertir ")"
}
settle
visible '^Masse$' || echoue "Echap a fermé l'exercice"
xdotool key BackSpace
wait_for 5 vaut "~Convertir " "1" || echoue "retour arrière : $(lit texte "~Convertir ")"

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
wait_for 10 actif '^Documentation$' || echoue "documentation inactive"
xdotool key alt+f
wait_for 10 gone '^Documentation$' || echoue "la documentation ne se ferme pas"
wait_for 10 actif '^Masse$' || echoue "la fenêtre Masse ne reprend pas la main"

# The champions grid names its headers; closed, none of its cells keeps the focus.
read -r x y < <(lit centre "les meilleurs scores")
xdotool mousemove "$x" "$y" click 1
find_named '^Les champions !$' >/dev/null || echoue "champions"
entetes="$(lecteur entetes "Tableau des champions")"
echo "$entetes"
grep -qx "colonnes:Nom|Prénom|Score" <<<"$entetes" || echoue "en-têtes des colonnes"
grep -q "^lignes:Titres|1er|2e|3e" <<<"$entetes" || echoue "rangs"
photo champions
wait_for 10 actif '^Les champions !$' || echoue "champions inactifs"
xdotool key Escape
wait_for 10 gone '^Les champions !$' || echoue "Echap ne ferme pas les champions"
wait_for 10 actif '^Masse$' || echoue "la fenêtre Masse ne reprend pas la main"
focus="$(lecteur focus)"
echo "focus après les champions : $focus"
case "$focus" in *"table cell"*|*"cellule"*) echoue "une cellule garde le focus : $focus" ;; esac
xdotool key alt+f
wait_for 10 gone '^Masse$' || echoue "la fenêtre Masse ne se ferme pas"

# The relation drill: nothing of the verdict readable before the answer.
xdotool key alt+r
find_named '^Relation  entre Poids et Masse$' >/dev/null || echoue "fenêtre Relation"
lit attend "~ Score : " >/dev/null || echoue "fenêtre Relation"
# What is read below is the active window's: it must be this one.
wait_for 10 actif '^Relation  entre Poids et Masse$' || echoue "fenêtre Relation inactive"
settle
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
read -r mx my mw mh < <(pose '^Tableau des masses$') || echoue "tableau des masses jamais posé"
read -r px py pw ph < <(pose '^Tableau des poids$') || echoue "tableau des poids jamais posé"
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
