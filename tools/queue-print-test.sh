#!/usr/bin/env bash
# queue-print-test.sh <PrintingWindowTest.exe>: prints a rated field
# project's test report and result table through a private CUPS-PDF queue
# (tools/print-queue.sh) and reads the PDFs back with pdftotext: the report
# title, the single-number rating and the 100 Hz band row must be there.
# The printing runs in a copy of the test prefix ($WINEPREFIX), so that the
# other tests, which see no CUPS server, do not take the queue's printer out
# of the prefix meanwhile. Exit 77 (ctest's skip) where CUPS cannot start.
set -uo pipefail
exe="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
queue="$root/tools/print-queue.sh"

skip() { echo "SKIPPED: $*"; exit 77; }

for tool in cupsd lpadmin lpstat pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (the Makefile's dependency step installs it)"
done
[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || skip "printer-driver-cups-pdf is not installed"
[ -w /etc/cups ] || skip "/etc/cups is not writable: the cups-pdf queue cannot be set up without root"
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || skip "no Wine prefix to copy (WINEPREFIX)"

dir="$(mktemp -d /tmp/vestolar-pdfq.XXXXXX)"
prefix="$dir/prefix"
cleanup() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  "$queue" stop "$dir" >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
"$queue" start "$dir" >"$dir/start.log" 2>&1 || skip "CUPS could not start: $(tail -n 3 "$dir/start.log")"
export CUPS_SERVER="$dir/cups.sock"
cp -a "$WINEPREFIX" "$prefix"

VESTOLAR_PDF_QUEUE=1 WINEPREFIX="$prefix" WINEDEBUG=-all \
  wine "$exe" --gtest_filter='*.PrintsTheReportAndTheResultTableOnTheDefaultPrinter' || exit 1

# Both jobs were handed to CUPS before the program ended; cups-pdf writes
# each PDF a little later.
for _ in $(seq 600); do
  pdfs=("$dir"/out/*.pdf)
  ready=0
  for f in "${pdfs[@]}"; do [ -f "$f" ] && pdfinfo "$f" >/dev/null 2>&1 && ready=$((ready + 1)); done
  [ "$ready" -ge 2 ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  sleep 0.1
done
[ "${ready:-0}" -ge 2 ] || { echo "FAILED: $ready of 2 PDFs after 60 s"; lpstat -W all -o; exit 1; }

text="$(for f in "$dir"/out/*.pdf; do pdftotext -layout "$f" -; done)"
status=0
expect() {
  grep -Eq "$1" <<<"$text" || { echo "FAILED: the PDF lacks $2 (/$1/)"; status=1; }
}
expect 'PDF QUEUE TEST REPORT' "the report title"
expect '= *57( |\(|$)' "the single-number rating 57"
expect '(^|[^0-9.])100 .*41\.3([^0-9]|$)' "the 100 Hz band row with 41.3"
[ "$status" -eq 0 ] || { echo "--- text of the PDFs"; echo "$text"; }
[ "$status" -eq 0 ] && echo "PDFs read back: ${#pdfs[@]}, title, rating and band row found"
exit "$status"
