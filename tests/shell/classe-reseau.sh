#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Two "machines" share one class folder on a file server: sshd on the
# loopback address exports a folder, sshfs mounts it at two places, and the
# processes of each mount run in their own UTS namespace with their own host
# name. Ten pupils close at once, five on each machine: the champions table
# and the history of grades must hold each of them exactly once, and no lock
# may be left. Then a machine dies while holding the locks: the other goes
# on once the locks' limit is past.
set -euo pipefail

aide=${CLASSE_AIDE:?}
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs the superuser (namespaces, mounts)"
[ -e /dev/fuse ] || skip "no /dev/fuse"
command -v sshfs >/dev/null || skip "sshfs missing"
[ -x /usr/sbin/sshd ] || skip "sshd missing"
unshare --uts --mount true 2>/dev/null || skip "no UTS or mount namespaces here"

t=$(mktemp -d)
sshd_pid=
tient=
cleanup() {
  set +e
  [ -n "$tient" ] && kill -KILL "$tient" 2>/dev/null
  for m in "$t/m1" "$t/m2"; do
    mountpoint -q "$m" && { fusermount3 -u "$m" || umount -l "$m"; }
  done
  [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null
  rm -rf "$t"
}
trap cleanup EXIT

mkdir -p "$t/export" "$t/m1" "$t/m2" /run/sshd
# The class folder as a school would set it: group-writable, setgid.
chmod 2770 "$t/export"
ssh-keygen -q -t ed25519 -N '' -f "$t/hote"
ssh-keygen -q -t ed25519 -N '' -f "$t/cle"
cp "$t/cle.pub" "$t/authorized_keys"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$t/sshd_config" <<CONF
ListenAddress 127.0.0.1
Port $port
HostKey $t/hote
PidFile $t/sshd.pid
AuthorizedKeysFile $t/authorized_keys
StrictModes no
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
Subsystem sftp internal-sftp
CONF
/usr/sbin/sshd -D -e -f "$t/sshd_config" >"$t/sshd.log" 2>&1 &
sshd_pid=$!

# Mounted as the README says: without the client's caches of names and
# attributes, which would show one machine a file that another one has
# already replaced.
monte() {
  sshfs -o "IdentityFile=$t/cle,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null" \
    -o dir_cache=no,entry_timeout=0,attr_timeout=0,negative_timeout=0 \
    -o "BatchMode=yes,port=$port,LogLevel=ERROR" "root@127.0.0.1:$t/export" "$1"
}
for essai in $(seq 50); do
  monte "$t/m1" 2>/dev/null && break
  sleep 0.2
done
mountpoint -q "$t/m1" || { cat "$t/sshd.log"; echo "FAIL: sshfs mount"; exit 1; }
monte "$t/m2"

# machine HOST CMD...: runs CMD as a process of that machine: its own host
# name, and its own machine and boot identities (the lock files record
# them, and take a lock of the same machine whose process is gone as
# abandoned at once).
for hote in poste-a poste-b; do
  python3 -c 'import uuid; print(uuid.uuid4().hex)' >"$t/id-$hote"
  python3 -c 'import uuid; print(uuid.uuid4())' >"$t/id-$hote.boot"
done
Machine='hostname "$0" && for f in /etc/machine-id /var/lib/dbus/machine-id; do
    [ ! -e "$f" ] || mount --bind "$1" "$f" || exit 1; done &&
  mount --bind "$1.boot" /proc/sys/kernel/random/boot_id && shift && exec "$@"'
machine() {
  local hote=$1
  shift
  unshare --uts --mount sh -c "$Machine" "$hote" "$t/id-$hote" "$@"
}

# 1. Ten closings at once, five per machine.
# Short for the test; the program's own limit is a minute. The file server
# keeps times to the second, so a lock may look up to a second older.
limite=8000
pids=()
for i in 1 2 3 4 5; do
  machine poste-a "$aide" ferme "$t/m1" "ALPHA$i" $((i * 10)) "$t/go" $limite &
  pids+=($!)
  machine poste-b "$aide" ferme "$t/m2" "BETA$i" $((i * 10 + 5)) "$t/go" $limite &
  pids+=($!)
done
sleep 1
touch "$t/go"
echec=0
for p in "${pids[@]}"; do wait "$p" || echec=1; done
[ $echec -eq 0 ] || { echo "FAIL: a closing did not save"; exit 1; }

# verifie HISTORY-COUNT NAME...: the champions hold each NAME once, the
# history each NAME once among HISTORY-COUNT records.
verifie() {
  python3 - "$t/export" "$@" <<'PY'
import csv, os, sys
dossier, nombre, attendus = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
erreurs = []
# Champions table: every pupil once, with his score.
with open(os.path.join(dossier, "ZORB.SCO"), encoding="cp1252", newline="") as f:
    lignes = f.read().split("\r\n")
cellules = {}
for ligne in lignes[1:]:
    if ligne:
        c, r, texte = ligne.split(",", 2)
        cellules[(int(c), int(r))] = texte
noms = [cellules.get((0, r)) for r in range(1, 11) if (0, r) in cellules]
for nom in attendus:
    if noms.count(nom) != 1:
        erreurs.append(f"champions: {nom} found {noms.count(nom)} times in {noms}")
# History: every pupil once, from both machines.
with open(os.path.join(dossier, "ZORB-NOTES.csv"), encoding="utf-8-sig", newline="") as f:
    lignes = list(csv.reader(f, delimiter=";"))
if lignes[0][:6] != ["Date et heure", "Machine", "Compte", "Nom", "Prénom", "Note /20"]:
    erreurs.append(f"history header {lignes[0]}")
historique = [l[3] for l in lignes[1:]]
for nom in attendus:
    if historique.count(nom) != 1:
        erreurs.append(f"history: {nom} found {historique.count(nom)} times")
if len(historique) != nombre:
    erreurs.append(f"history: {len(historique)} records for {nombre} closings")
machines = sorted({l[1] for l in lignes[1:]})
if machines != ["poste-a", "poste-b"]:
    erreurs.append(f"history machines {machines}")
# Nothing left behind: no lock, no half-written file. (A lock file removed
# while a waiting copy on the same mount reads it may be kept by the sshfs
# client as .fuse_hidden*: the client's own file, not a lock.)
restes = sorted(n for n in os.listdir(dossier)
                if n not in ("ZORB.SCO", "ZORB-NOTES.csv") and not n.startswith(".fuse_hidden"))
if restes:
    erreurs.append(f"left in the folder: {restes}")
    for n in restes:
        with open(os.path.join(dossier, n), "rb") as f:
            erreurs.append(f"  {n}: {f.read(200)!r}")
for n in ("ZORB.SCO", "ZORB-NOTES.csv"):
    mode = os.stat(os.path.join(dossier, n)).st_mode & 0o777
    if mode & 0o002 or not mode & 0o020:
        erreurs.append(f"{n} mode {oct(mode)}")
print("\n".join(erreurs) if erreurs else "ok")
sys.exit(1 if erreurs else 0)
PY
}
noms=(ALPHA1 ALPHA2 ALPHA3 ALPHA4 ALPHA5 BETA1 BETA2 BETA3 BETA4 BETA5)
verifie 10 "${noms[@]}"

# 2. Machine A dies while holding both locks; machine B waits for the
# locks' limit, then takes them over and saves.
# Started so that $! is the helper itself (unshare and sh exec into it).
(exec unshare --uts --mount sh -c "$Machine" poste-a "$t/id-poste-a" "$aide" tient "$t/m1" \
  >"$t/tient.out" 2>&1) &
tient=$!
for essai in $(seq 100); do
  grep -q pret "$t/tient.out" && break
  sleep 0.1
done
grep -q pret "$t/tient.out" || { echo "FAIL: the locks were not taken"; exit 1; }
kill -KILL $tient
wait $tient 2>/dev/null || true
[ -e "$t/export/ZORB.SCO.lck" ] || { echo "FAIL: no lock left by the dead machine"; exit 1; }
# The lock's age counts from when it was taken, so the limit is measured
# from then.
pose=$(python3 -c 'import os, sys; print(os.stat(sys.argv[1]).st_mtime_ns // 1000000)' "$t/export/ZORB.SCO.lck")
machine poste-b "$aide" ferme "$t/m2" GAMMA 1000 "$t/go" $limite || {
  echo "FAIL: machine B did not go on after the dead machine's lock"
  exit 1
}
duree=$(($(date +%s%3N) - pose))
echo "machine B went on ${duree} ms after the dead machine took its locks"
[ $duree -ge $((limite - 1200)) ] || { echo "FAIL: a live-looking lock of another machine was taken before its limit"; exit 1; }
verifie 11 GAMMA "${noms[@]:1}"
echo "ok"
