#!/usr/bin/env bash
# queue-print-test.sh <PrintingWindowTest.exe>: prints a rated field
# project's test report and result table, and the pages of every kind that
# carries the evaluation note, through a private CUPS-PDF queue
# (tools/print-queue.sh) at 100, 300 and 600 dpi and reads the PDFs back:
# with pdftotext the report title, the single-number rating, the 100 Hz band
# row, its "greater or equal" and "less or equal" marks and the Greek letters
# of the headings (all drawn in the Symbol font) must be there, and
# tools/pdf-clipped-texts.py finds every text whole inside the rectangle it
# is clipped to (its cell), not cut off on paper. KEEP_PDF_DIR=<folder>
# keeps the PDFs there for a look.
# The printing runs in a Wine prefix of its own, made here with the queue
# running (tools/make-wineprefix.sh, as the suite's own prefix is made), so
# that nothing another test program does reaches it: the other tests, which
# see no CUPS server, would take the queue's printer out of a shared prefix,
# and a copy of the suite's prefix took along the registry as the Wine
# server had last saved it, up to half a minute old, with a decimal comma or
# a language that a test which changes them had set meanwhile. Each print
# run is judged as ctest judges a test program (tools/test-verdict.sh).
# Exit 77 (ctest's skip) where CUPS cannot start.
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
WINEDLLOVERRIDES="mscoree,mshtml=" "$root/tools/make-wineprefix.sh" --private "$prefix" >"$dir/prefix.log" 2>&1 ||
  { cat "$dir/prefix.log"; echo "FAILED: the Wine prefix of the print could not be made"; exit 1; }

# The queue's driver description at a resolution: the cups-pdf one offers
# 150 dpi and up, so 100 dpi is added to it.
ppd_at() {
  sed -e "s/^\*DefaultResolution: .*/*DefaultResolution: $1dpi/" \
      -e "s|^\*Resolution 150dpi/150 DPI:.*|*Resolution 100dpi/100 DPI: \"<</HWResolution[100 100]>>setpagedevice\"\n&|" \
      /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$dir/queue-$1.ppd"
  echo "$dir/queue-$1.ppd"
}

# Each run prints 16 jobs: the rated project's report and result table, the
# two pages of six kinds, and the reports of two kinds with Greek headings.
expected=16
jobs=0
for dpi in 100 300 600; do
  lpadmin -p "$(cat "$dir/queue")" -P "$(ppd_at "$dpi")" 2>/dev/null || { echo "FAILED: the queue takes no $dpi dpi"; exit 1; }
  mkdir -p "$dir/$dpi"
  VESTOLAR_PDF_QUEUE=1 WINEPREFIX="$prefix" WINEDEBUG=-all \
    "$root/tools/test-verdict.sh" wine "$exe" --gtest_filter='*.PrintsTheReportAndTheResultTableOnTheDefaultPrinter:*.PrintsTheEvaluationNotePagesOnTheDefaultPrinter:*.PrintsTheSymbolHeadingsOnTheDefaultPrinter' \
    >"$dir/$dpi/run.log" 2>&1 || { cat "$dir/$dpi/run.log"; echo "FAILED: printing at $dpi dpi"; exit 1; }
  # Every job was handed to CUPS before the program ended; cups-pdf writes
  # each PDF a little later.
  for _ in $(seq 1200); do
    ready=0
    for f in "$dir"/out/*.pdf; do [ -f "$f" ] && pdfinfo "$f" >/dev/null 2>&1 && ready=$((ready + 1)); done
    [ "$ready" -ge "$expected" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
  done
  [ "$ready" -ge "$expected" ] || { echo "FAILED: $ready of $expected PDFs at $dpi dpi after 120 s"; lpstat -W all -o; exit 1; }
  for f in "$dir"/out/*.pdf; do [ -f "$f" ] && mv "$f" "$dir/$dpi/"; done
  jobs=$((jobs + ready))
done
if [ -n "${KEEP_PDF_DIR:-}" ]; then cp -r "$dir" "$KEEP_PDF_DIR"; fi

text="$(for f in "$dir"/*/*.pdf; do pdftotext -layout "$f" -; done)"
status=0
expect() {
  grep -Eq "$1" <<<"$text" || { echo "FAILED: the PDF lacks $2 (/$1/)"; status=1; }
}
expect 'PDF QUEUE TEST REPORT' "the report title"
expect '= *57( |\(|$)' "the single-number rating 57"
expect '(^|[^0-9.])100 .*41\.3([^0-9]|$)' "the 100 Hz band row with 41.3"
expect '≥ *41\.3' "the insulation band at its correction's limit marked \"greater or equal\" (U+2265)"
expect '≤ *41\.3' "the impact band at its correction's limit marked \"less or equal\" (U+2264)"
expect 'α' "the absorption coefficient's alpha from the Symbol font"
expect '(∆|Δ)L' "the floor covering's delta from the Symbol font"
if ! cut="$(python3 "$root/tools/pdf-clipped-texts.py" "$dir"/*/*.pdf)"; then
  echo "FAILED: texts cut off on paper:"; echo "$cut" | sed "s|$dir/||"; status=1
fi
[ "$status" -eq 0 ] || { echo "--- text of the PDFs"; echo "$text"; }
[ "$status" -eq 0 ] && echo "PDFs read back: $jobs at 100, 300 and 600 dpi; title, rating, band row, marks and Greek letters found, no text cut"
exit "$status"
