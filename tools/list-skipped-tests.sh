#!/usr/bin/env bash
# list-skipped-tests.sh <build folder>: after ctest's run there, lists the
# tests that were skipped in it, each with the reason it gave, as the
# verdict on each program (tools/test-verdict.sh) named them: a skipped
# test passes its program, and would otherwise show only in a log nobody
# reads, run after run. The skip of a probe of the verdict (TestEnds.*), on
# purpose, is marked as the probe's by its check (CheckTestEnd.cmake) and
# not listed.
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
skipped="$(grep -a '^== Skipped: ' "$log" | sort -u)"
[ -n "$skipped" ] || exit 0
echo "Tests skipped in this run, with the reason each gave:"
echo "$skipped"
