#!/usr/bin/env bash
# test-verdict.sh <command> [<argument>...]: runs a gtest program (the
# program itself, `wine` and the program, or a script that runs it) and
# passes it only when it ran its tests and ended well: status 0, and gtest's
# own record of the run, the XML report it writes when the run ended
# (GTEST_OUTPUT), saying that every test that was to run ran and none
# failed, and that at least one passed (tools/test-verdict-report.py reads
# it). No line a test prints counts: a test that prints "[  PASSED  ]",
# "[  FAILED  ]" or "runtime error:" changes nothing, and a program that
# printed a summary of its own and ended before gtest's fails. ctest judges
# every gtest program of the suite by this script's status: the status alone
# would pass a program that ended with 0 before its tests ran, and the
# summary alone one that died after it (a static destructor, `atexit`).
#
# The report lies in the working folder, where the program starts (a
# relative path is one that both trees' programs resolve alike), under a
# name of this run, and is removed when the script ends. A test skipped,
# in a program that passes or not, is named with the reason it gave:
#   == Skipped: <suite>.<test>: <reason>
#
# The program's output is passed on as it comes, read from a file: a
# process the program leaves running (a Wine desktop, a program it started)
# may keep the file open, but the verdict comes as soon as the program
# itself ended. The file has no name from the start: it is opened on
# descriptor 3 and removed at once, and read through this script's
# descriptor (/proc/<pid>/fd/3), so that nothing is left behind however the
# script ends, also when ctest kills it at its time limit. A program that
# failed ends its output with a line
#   == The test program failed (status N): <reasons>
# where the reasons also say what its output shows of the end (a fault
# report, a sanitizer's, Wine's crash handling). For a program that printed
# nothing at all, not even the line gtest's main starts with (gtest flushes
# its output as each test starts, so it never got far into main), the line
# says how long it ran and whether the Wine server of its prefix ran when it
# started and when it ended.
set -uo pipefail

# The Wine server of $WINEPREFIX: the process that works in the folder
# Wine names after the prefix's device and inode.
prefix_server() {
    local device inode server
    [ -n "${WINEPREFIX:-}" ] || return 0
    read -r device inode < <(stat -c '%D %i' "$WINEPREFIX" 2>/dev/null)
    server="$(find /proc -mindepth 2 -maxdepth 2 -name cwd -lname "*/server-$device-$(printf '%x' "${inode:-0}")" \
        -printf '%h' -quit 2>/dev/null)"
    if [ -n "$server" ]; then echo "running (process ${server#/proc/})"; else echo "not running"; fi
}

# A status is the low byte of the program's exit code (all that Wine hands
# on of a Windows exit code), or 128 and the signal that ended it.
status_meaning() {
    local meaning
    meaning="$(printf '0x%02x' "$1"), the low byte of its exit code"
    # Wine ends a program whose exit code is not 0 but whose low byte is
    # with status 1.
    [ "$1" -ne 1 ] || meaning+=", or an exit code whose low byte is 0"
    if [ "$1" -gt 128 ] && [ "$1" -le 192 ]; then
        meaning+=", or signal $(($1 - 128)) ($(kill -l $(($1 - 128)) 2>/dev/null)) that ended it"
    fi
    echo "$meaning"
}

server_at_start="$(prefix_server)"
started=$EPOCHREALTIME
named="$(mktemp "${TMPDIR:-/tmp}/test-verdict.XXXXXX")"
exec 3>"$named"
rm -f "$named"
output="/proc/$$/fd/3"
report=".test-verdict.$$.$SRANDOM.xml"
trap 'rm -f "$report"' EXIT
rm -f "$report"

GTEST_OUTPUT="xml:$report" "$@" >&3 2>&3 3>&- </dev/null &
program=$!
tail -s 0.2 -n +1 -f --pid="$program" "$output" 3>&- &
reader=$!
wait "$program"
status=$?
ran="$(awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.2f", to - from }')"
wait "$reader"

reasons=()
skipped=()
found() { grep -Eq -e "$1" "$output"; }
[ "$status" -eq 0 ] || reasons+=("it ended with status $status ($(status_meaning "$status"))")
if [ -s "$report" ]; then
    judgement="$(python3 "$(dirname "$0")/test-verdict-report.py" "$report" \
        "GTEST_FILTER '${GTEST_FILTER-}', or its --gtest_filter" 2>&1)"
    reader_status=$?
    judged=""
    while IFS= read -r line; do
        case "$line" in
            failing:*) reasons+=("${line#failing: }") ;;
            skipped:*) skipped+=("${line#skipped: }") ;;
            judged:*) judged="${line#judged: }" ;;
        esac
    done <<<"$judgement"
    # Fail closed: a reader that did not start, broke off or gave no
    # judgement passes nothing.
    if [ "$reader_status" -ne 0 ] || { [ "$judged" != passes ] && [ "$judged" != fails ]; }; then
        reasons+=("the reader of gtest's report gave no judgement (status $reader_status): $(tail -n 1 <<<"$judgement")")
    fi
elif [ ! -s "$output" ]; then
    silent="it printed nothing at all in $ran s, not even the line gtest's main starts with"
    [ -z "${WINEPREFIX:-}" ] ||
        silent+="; the Wine server of $WINEPREFIX was $server_at_start at its start and $(prefix_server) at its end"
    reasons+=("$silent")
elif found '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\.'; then
    reasons+=("gtest wrote no report of its run, though its output shows a summary (one a test echoed, or gtest could not write its report)")
else
    reasons+=("it ended before gtest's summary: gtest wrote no report of its run")
fi

[ "${#skipped[@]}" -gt 0 ] || [ "${#reasons[@]}" -gt 0 ] || exit 0
# On lines of their own, after output that may end without one.
[ -z "$(tail -c 1 "$output")" ] || echo
for entry in "${skipped[@]}"; do echo "== Skipped: $entry"; done
[ "${#reasons[@]}" -eq 0 ] && exit 0
# What the output shows of a failed end; said, never judged.
found '== A fault ended the test program' && reasons+=("a fault ended it")
found 'ERROR: [A-Za-z]*Sanitizer|SUMMARY: [A-Za-z]*Sanitizer|: runtime error: ' && reasons+=("a sanitizer reported an error")
found 'Unhandled (exception|page fault)' && reasons+=("Wine reported an unhandled exception")
joined="$(printf '; %s' "${reasons[@]}")"
echo "== The test program failed (status $status): ${joined:2}"
exit 1
