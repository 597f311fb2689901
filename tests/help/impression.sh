#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints through the documentation's printing routine on a real print queue:
# a private CUPS server (its own configuration, directories and socket) whose
# printer writes PDF into a file of this run. Nothing is written outside the
# run's temporary folder. Checks the pages of the PDF that comes out, that
# with no printer, or a queue that refuses jobs, the window shows "Erreur
# d'impression" and stays open, and that a printer is used when none is the
# default.
# Usage: impression.sh PATH/TO/imprime_doc
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
exe="$1"
if [ "$(id -u)" -ne 0 ]; then
  echo "cupsd needs root here; skipped"
  exit 77
fi
for outil in cupsd lpadmin cupsreject cupsaccept pdfinfo pdftotext; do
  command -v "$outil" >/dev/null || { echo "missing $outil (scripts/packages.d/doc.txt)"; exit 1; }
done

tmp="$(mktemp -d)"
cupsd_pid=""
file="zorbdoc$$"
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
# The filters run as lp and must reach the spool below.
chmod 755 "$tmp"
mkdir -p "$tmp"/{etc,spool,cache,state,log,tmp,pdf,pdf-spool}
chmod 1777 "$tmp/tmp"

cat >"$tmp/cups-files.conf" <<CONF
ServerRoot $tmp/etc
RequestRoot $tmp/spool
CacheDir $tmp/cache
StateDir $tmp/state
TempDir $tmp/tmp
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
FileDevice Yes
CONF
cat >"$tmp/cupsd.conf" <<CONF
Listen $tmp/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cupsd -f -c "$tmp/cupsd.conf" -s "$tmp/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 1 100); do
  [ -S "$tmp/cups.sock" ] && break
  sleep 0.1
done
[ -S "$tmp/cups.sock" ] || { echo "cupsd did not start"; cat "$tmp/log/error_log" 2>/dev/null; exit 1; }
export CUPS_SERVER="$tmp/cups.sock"
export QT_QPA_PLATFORM=offscreen

echo "== No printer: the error, the window stays open"
sortie="$("$exe" fenetre)"
echo "$sortie"
grep -qx "message Erreur d'impression" <<<"$sortie"
grep -qx "ouverte" <<<"$sortie"
set +e
"$exe" lignes 3
[ $? -eq 2 ] || { echo "printing with no printer did not fail"; exit 1; }
set -e

lpadmin -p "$file" -E -v "file://$tmp/pdf/sortie.pdf" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

# Waits for the one PDF of the job, checks its pages, removes it.
attend_pdf() {
  local attendu="$1" pdf=""
  for _ in $(seq 1 600); do
    pdf="$(find "$tmp/pdf" -name '*.pdf' -size +0 | head -n1)"
    [ -n "$pdf" ] && ! lpstat -o 2>/dev/null | grep -q . && break
    sleep 0.1
  done
  [ -n "$pdf" ] || { echo "no PDF came out"; cat "$tmp/log/error_log"; exit 1; }
  local pages
  pages="$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')"
  echo "$(basename "$pdf"): $pages page(s), expected $attendu"
  [ "$pages" = "$attendu" ] || exit 1
  if [ -n "${2:-}" ]; then
    # The PDF printer's fonts lose the letters' codes, not their count; text
    # past the page's edge would not be extracted.
    local signes
    signes="$(pdftotext "$pdf" - | sed -n 2p | tr -d ' \n' | LC_ALL=C.UTF-8 wc -m)"
    echo "second line: $signes characters on the page, expected $2"
    [ "$signes" = "$2" ] || exit 1
  fi
  rm -f "$pdf"
}

echo "== A printer but no default one: printed on it"
sortie="$("$exe" lignes 3)"
[ "$sortie" = "pages 1" ] || { echo "$sortie"; exit 1; }
attend_pdf 1
lpadmin -d "$file"

echo "== A queue that refuses jobs: the error, nothing printed"
cupsreject "$file"
set +e
"$exe" lignes 3
[ $? -eq 2 ] || { echo "a refused job was reported as printed"; exit 1; }
set -e
sortie="$("$exe" fenetre)"
echo "$sortie"
grep -qx "message Erreur d'impression" <<<"$sortie"
grep -qx "ouverte" <<<"$sortie"
[ -z "$(find "$tmp/pdf" -name '*.pdf')" ] || { echo "a refused job came out"; exit 1; }
cupsaccept "$file"

echo "== One page"
sortie="$("$exe" lignes 3)"
[ "$sortie" = "pages 1" ] || { echo "$sortie"; exit 1; }
attend_pdf 1 143

echo "== Several pages"
sortie="$("$exe" lignes 300)"
pages="${sortie#pages }"
[ "$pages" -ge 3 ] || { echo "$sortie"; exit 1; }
attend_pdf "$pages"

echo "== From the window"
sortie="$("$exe" fenetre)"
echo "$sortie"
! grep -q '^message' <<<"$sortie"
attend_pdf 2
echo "printing: all checks passed"
