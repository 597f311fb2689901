#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The road of one exercise played with real keys while Orca, Debian's screen
# reader, listens: Orca runs headless, speaks through speech-dispatcher and
# espeak-ng into a null audio output, and writes what it says into its debug
# file, read here as text. A blind pupil must hear the question with its
# unit, the verdict with the right answer after a wrong one, the next
# question, and "C'est juste !" with the score after a right one.
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
py=/usr/bin/python3
lit() { "$py" "$ici/drills_atspi.py" "$@"; }
# fini PID: the process has ended (gone, or a zombie not yet reaped).
fini() {
  local etat
  etat="$(ps -o stat= -p "$1" 2>/dev/null)" || return 0
  [[ "$etat" == Z* ]]
}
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
focus_sur() { grep -qE -- "$1" <<<"$("$py" "$ici/lecteur_atspi.py" focus 2>/dev/null)"; }
sortie="${ZORB_BUILD_DIR}/desktop-orca"
mkdir -p "$sortie"
travail="$(mktemp -d)"
programme=""
bus=""
lecteur=""
journal=""
fin() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  if [ -n "$lecteur" ]; then
    kill "$lecteur" 2>/dev/null || true
    wait_for 5 fini "$lecteur" || kill -9 "$lecteur" 2>/dev/null || true
  fi
  # speech-dispatcher, started for Orca in this run's own folders.
  local sd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -s "$sd" ] && kill "$(cat "$sd")" 2>/dev/null || true
  [ -n "$journal" ] && kill "$journal" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
dit="$sortie/orca-debug.txt"
echoue() {
  echo "ECHEC : $*" >&2
  import -window root "$sortie/echec.png" || true
  echo "--- Orca a dit :" >&2
  paroles >&2 || true
  exit 1
}
# What Orca said, one utterance a line.
paroles() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'{.*$/\1/p; s/^.* - SPEECH OUTPUT: '\(.*\)' {.*$/\1/p" "$dit"; }
nb_paroles() { paroles | wc -l; }
# calme: Orca has said nothing new for a moment.
calme() {
  local avant
  avant="$(wc -c <"$dit")"
  settle
  [ "$(wc -c <"$dit")" = "$avant" ]
}
# entendu N MOTIF: Orca said something matching MOTIF (grep -E) after its
# N-th utterance; prints it.
entendu() {
  local n="$1" motif="$2" ligne
  for _ in $(seq 1 300); do
    # The whole list is read (no early stop that would break the pipe).
    ligne="$(paroles | tail -n +"$((n + 1))" | grep -E -- "$motif" || true)"
    [ -n "$ligne" ] && { echo "${ligne%%$'\n'*}"; return 0; }
    sleep 0.1
  done
  return 1
}

# Orca, speech-dispatcher and espeak-ng in this run's own folders: their
# settings, and an audio output that plays nothing.
export HOME="$travail/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$travail/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$HOME/orca"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
CONF
echo "default_driver=null" >"$HOME/.libao"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
wait_for 10 a11y_ready || echoue "bus d'accessibilité"
: >"$dit"
# Orca writes its debug file through a buffer, flushed only now and then; to a
# terminal it writes line by line: it gets one, copied into the file.
"$py" "$ici/journal_pty.py" "$dit" "$travail/pty" &
journal=$!
wait_for 5 test -s "$travail/pty" || echoue "pas de terminal pour le journal d'Orca"
orca --replace -u "$HOME/orca" --debug-file "$(cat "$travail/pty")" >"$sortie/orca.log" 2>&1 &
lecteur=$!
parle() { [ -n "$(paroles)" ]; }
wait_for 20 parle || echoue "Orca ne parle pas"

copy_program "$travail"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$travail/zorb" >"$sortie/zorb.log" 2>&1 &
programme=$!
lit attend "Nom" 30 >/dev/null || echoue "fenêtre principale"
xdotool windowactivate --sync "$(window_of "$programme")" || true
wait_for 10 focus_sur '\|Nom$' || echoue "le champ Nom n'a pas le focus"
xdotool type --delay 80 "DUPONT"
xdotool key Return
xdotool type --delay 80 "Marie"
wait_for 5 vaut "Prénom" "Marie" || echoue "prénom non tapé"
xdotool key Return
wait_for 10 absent "Prénom" || echoue "OK ne ferme pas le panneau des noms"
wait_for 10 calme || echoue "Orca ne se tait pas"

# "&Masse": the question with its unit.
n="$(nb_paroles)"
xdotool key alt+m
question="$(entendu "$n" "^Convertir [0-9 .]+ [a-zA-Z]+ en [a-zA-Z]+ ")" || echoue "question non dite"
echo "Orca : $question"
donnee="$(sed -E 's/^Convertir (.*) en ([a-zA-Z]+) .*$/\1/' <<<"$question")"
unite="$(sed -E 's/^Convertir (.*) en ([a-zA-Z]+) .*$/\2/' <<<"$question")"
juste="$(lit convertit "$donnee" "$unite")"
juste="${juste//,/.}"
faux=1
[ "$juste" = "1" ] && faux=2

# A wrong answer: the verdict, the right answer and the score.
wait_for 10 focus_sur '\|Convertir ' || echoue "la réponse n'a pas le focus"
wait_for 10 calme || echoue "Orca ne se tait pas"
n="$(nb_paroles)"
xdotool type --delay 80 "$faux"
xdotool key Return
verdict="$(entendu "$n" "Hélas c'est faux ! C'est : $juste $unite\.")" || echoue "verdict ou bonne réponse non dits"
echo "Orca : $verdict"
grep -q "Score : 0" <<<"$verdict" || echoue "score non dit"
import -window root "$sortie/masse-faux.png"

# Continuer: the next question.
wait_for 10 focus_sur '\|Continuer$' || echoue "« Continuer » n'a pas le focus"
wait_for 10 calme || echoue "Orca ne se tait pas"
n="$(nb_paroles)"
xdotool key space
question="$(entendu "$n" "^Convertir [0-9 .]+ [a-zA-Z]+ en [a-zA-Z]+ ")" || echoue "question suivante non dite"
echo "Orca : $question"
donnee="$(sed -E 's/^Convertir (.*) en ([a-zA-Z]+) .*$/\1/' <<<"$question")"
unite="$(sed -E 's/^Convertir (.*) en ([a-zA-Z]+) .*$/\2/' <<<"$question")"
juste="$(lit convertit "$donnee" "$unite")"

# A right answer: "C'est juste !", "Bravo !" and the score.
wait_for 10 focus_sur '\|Convertir ' || echoue "la réponse n'a pas le focus"
wait_for 5 vaut "~Convertir " "" || echoue "la réponse n'est pas vide"
wait_for 10 calme || echoue "Orca ne se tait pas"
n="$(nb_paroles)"
xdotool type --delay 80 "$juste"
xdotool key Return
verdict="$(entendu "$n" "C'est juste ! Bravo !")" || echoue "« C'est juste ! » non dit"
echo "Orca : $verdict"
grep -qE "Score : [1-9][0-9]*" <<<"$verdict" || echoue "nouveau score non dit"
echo "Orca a tout dit ; son journal : $dit"
