#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupil's files against the real program:
#  - in a folder named "Łukasz" (outside code page 1252), a right answer
#    reaches the champions table and the save file;
#  - when no file can be written (a size limit as a full disk or a quota
#    gives), closing leaves both old files byte-identical, adds nothing to
#    the folder, and says in a French box that the result was not saved;
#  - on a full program folder (a small tmpfs, where the test may mount one),
#    both old files stay as they were and the pupil's entry and grade go to
#    the user's data folder, the table there starting from the class's.
set -euo pipefail

# The accessibility tree lives on a session bus of its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=../../scripts/desktop-lib.sh
source "$ZORB_SOURCE_DIR/scripts/desktop-lib.sh"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lit() { /usr/bin/python3 "$ici/drills_atspi.py" "$@"; }
sortie="${ZORB_BUILD_DIR}/desktop-files"
mkdir -p "$sortie"
tmp="$(mktemp -d)"
pid=""
bus=""
mounted=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
echoue() {
  import -window root "$sortie/echec.png" || true
  fail "$*"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
wait_for 10 a11y_ready || echoue "no accessibility bus"

# identifie: DUPONT Marie, through the boxes as a pupil types.
identifie() {
  lit attend "Nom" 30 >/dev/null || echoue "no main window"
  local w
  w="$(window_of "$pid")" || true
  [ -n "$w" ] || echoue "no main window"
  xdotool windowactivate --sync "$w" || true
  read -r x y < <(lit centre "Nom")
  xdotool mousemove "$x" "$y" click 1
  xdotool type --delay 40 "DUPONT"
  read -r x y < <(lit centre "Prénom")
  xdotool mousemove "$x" "$y" click 1
  xdotool type --delay 40 "Marie"
  xdotool key Return
  settle
}

# repond juste|faux: one judged answer in the mass drill, then back.
repond() {
  xdotool key alt+m
  lit attend " Juste : 0/0" >/dev/null || echoue "no mass drill"
  if [ "$1" = juste ]; then
    local donnee unite reponse
    donnee="$(lit nom "Donnée de la question")"
    unite="$(lit nom "Unité de la réponse")"
    reponse="$(lit convertit "$donnee" "$unite")"
    xdotool type --delay 60 "$reponse"
    xdotool key Return
    lit attend "C'est juste !" >/dev/null || echoue "no right verdict"
  else
    xdotool type --delay 60 "98765"
    xdotool key Return
    lit attend " Juste : 0/1" >/dev/null || echoue "answer not judged"
  fi
  xdotool key alt+f
  wait_for 10 gone '^Masse$' || echoue "the mass drill does not close"
}

# ferme: "&Fermer", then "&Oui".
ferme() {
  xdotool key alt+f
  find_named '^Confirmation$' >/dev/null || echoue "no confirmation"
  xdotool key alt+o
}

termine() {
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && echoue "program still running after closing"
  wait "$pid" || true
  pid=""
}

# 1. A folder named "Łukasz".
dossier="$tmp/Łukasz"
mkdir -p "$dossier" "$tmp/home1"
copy_program "$dossier"
HOME="$tmp/home1" XDG_DATA_HOME="$tmp/home1/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_ACCESSIBILITY=1 "$dossier/zorb" >"$sortie/zorb-lukasz.log" 2>&1 &
pid=$!
identifie
repond juste
ferme
termine
grep -q $'0,1,DUPONT\r' "$dossier/ZORB.SCO" || echoue "no champions entry in the Łukasz folder"
grep -q "^DUPONT Marie  \[" "$dossier/ZORB.LOC" || echoue "no save file in the Łukasz folder"
[ ! -e "$tmp/home1/data/zorb/ZORB.SCO" ] || echoue "table written in the user's folder instead"

# 2. Nothing can be written anywhere: both files stay as they were.
dossier="$tmp/plein"
mkdir -p "$dossier" "$tmp/home2"
copy_program "$dossier"
printf '3,11\r\n0,1,ANCIEN\r\n1,1,Luc\r\n2,1,10\r\n' >"$dossier/ZORB.SCO"
printf 'ANCIEN Luc  [01/12/2026 10:00:00]      Note = 12\r\n' >"$dossier/ZORB.LOC"
cp "$dossier/ZORB.SCO" "$tmp/ZORB.SCO.avant"
cp "$dossier/ZORB.LOC" "$tmp/ZORB.LOC.avant"
avant="$(ls -A "$dossier")"
(
  ulimit -f 0
  HOME="$tmp/home2" XDG_DATA_HOME="$tmp/home2/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_ACCESSIBILITY=1 exec "$dossier/zorb"
) >"$sortie/zorb-plein.log" 2>&1 &
pid=$!
identifie
repond faux
ferme
find_named '^Erreur$' >/dev/null || echoue "no word about the result that could not be saved"
import -window root "$sortie/non-enregistre.png" || true
xdotool key Return
termine
cmp -s "$dossier/ZORB.SCO" "$tmp/ZORB.SCO.avant" || echoue "scores file changed"
cmp -s "$dossier/ZORB.LOC" "$tmp/ZORB.LOC.avant" || echoue "save file changed"
[ "$(ls -A "$dossier")" = "$avant" ] || echoue "files left in the program folder: $(ls -A "$dossier")"

# 3. A full program folder: the user's folder takes the result.
dossier="$tmp/petit"
mkdir -p "$dossier" "$tmp/home3"
taille=$(($(stat -c %s "$ZORB_BIN") + 256 * 1024))
if mount -t tmpfs -o "size=$taille" zorb-petit "$dossier" 2>/dev/null; then
  mounted="$dossier"
  cp "$ZORB_BIN" "$dossier/zorb"  # the program alone: the file system is sized for it
  printf '3,11\r\n0,1,ANCIEN\r\n1,1,Luc\r\n2,1,10\r\n' >"$dossier/ZORB.SCO"
  printf 'ANCIEN Luc  [01/12/2026 10:00:00]      Note = 12\r\n' >"$dossier/ZORB.LOC"
  cp "$dossier/ZORB.SCO" "$tmp/ZORB.SCO.avant"
  cp "$dossier/ZORB.LOC" "$tmp/ZORB.LOC.avant"
  dd if=/dev/zero of="$dossier/bourre" bs=4k 2>/dev/null || true
  avant="$(ls -A "$dossier")"
  HOME="$tmp/home3" XDG_DATA_HOME="$tmp/home3/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_ACCESSIBILITY=1 "$dossier/zorb" >"$sortie/zorb-petit.log" 2>&1 &
  pid=$!
  identifie
  repond juste
  ferme
  termine
  cmp -s "$dossier/ZORB.SCO" "$tmp/ZORB.SCO.avant" || echoue "scores file changed on a full disk"
  cmp -s "$dossier/ZORB.LOC" "$tmp/ZORB.LOC.avant" || echoue "save file changed on a full disk"
  [ "$(ls -A "$dossier")" = "$avant" ] || echoue "files left on the full disk: $(ls -A "$dossier")"
  perso="$tmp/home3/data/zorb"
  grep -q $'0,[12],DUPONT\r' "$perso/ZORB.SCO" || echoue "pupil's entry not in the user's folder"
  grep -q $'0,[12],ANCIEN\r' "$perso/ZORB.SCO" || echoue "user's table did not start from the class's"
  grep -q "^DUPONT Marie  \[" "$perso/ZORB.LOC" || echoue "grade not in the user's folder"
  umount -l "$dossier"
  mounted=""
else
  echo "no tmpfs here: full program folder case left to the size limit case"
fi
echo "1 passed, 0 failed"
