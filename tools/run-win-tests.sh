#!/usr/bin/env bash
# Runs the win suite under Wine inside the current (virtual) display.
# The Wine services are started first, apart from ctest: started by the first
# test they would inherit ctest's output pipe and keep it open for ever.
set -uo pipefail
build_dir="$1"; jobs="$2"
tools_dir="$(cd "$(dirname "$0")" && pwd)"

# For each test program that failed: the test it was in when it ended (a
# program that timed out names the test that hung), the first failure it
# reported with its trace, and the last lines of its output, at the end of
# the run where a log's tail shows them.
summarise_failures() {
    local log="Testing/Temporary/LastTest.log" failed="Testing/Temporary/LastTestsFailed.log"
    [ -f "$log" ] && [ -f "$failed" ] || return 0
    echo "What each failed test program was doing when it ended:"
    cut -d: -f2 "$failed" | while read -r name; do
        awk -v name="$name" '
            $0 ~ "^[0-9]+/[0-9]+ Testing: " name "$" { heading = 1; next }
            heading && /^-+$/ { heading = 0; inside = 1; n = 0; running = ""; next }
            inside && /^<end of output>$/ { inside = 0; done = 1 }
            inside && /: Failure$/ && failure == "" { failure = $0; failing = 8; next }
            inside && failing > 0 { failure = failure "\n   ! " $0; --failing }
            inside && /^\[ RUN      \]/ { running = $0 }
            inside && /^\[       OK \]|^\[  FAILED  \]/ { running = "" }
            inside { lines[n++ % 12] = $0 }
            done == 1 {
                print "== " name ": " (running == "" ? "between tests" : "still in " substr(running, 14))
                if (failure != "") print "   ! " failure
                for (i = (n > 12 ? n - 12 : 0); i < n; ++i) print "   | " lines[i % 12]
                done = 2
            }' "$log"
    done
}

echo "Starting the Wine server and services of $WINEPREFIX (a few seconds)"
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null
# Likewise the default desktop's program, which every test program asks for
# at its start: the first to start it would see its output held open until
# the last test program beside it ended.
ready="$build_dir/Testing/default-desktop-ready"
mkdir -p "$build_dir/Testing" && rm -f "$ready"
(cd "$build_dir/Testing" && wine ../tests/support/DefaultDesktopKeeper.exe default-desktop-ready \
    >/dev/null 2>&1 </dev/null &)
for _ in $(seq 60); do [ -f "$ready" ] && break; sleep 1; done
[ -f "$ready" ] || echo "The default desktop's program did not start within 60 s; the tests start it"
echo "Running ctest with $jobs jobs: a line as each test program ends"
# A window test program takes several minutes on a loaded machine; the
# time limit is there to end one that hangs, not to judge its speed.
cd "$build_dir" && ctest -j "$jobs" --timeout 900 --output-on-failure
status=$?
"$tools_dir/list-skipped-tests.sh" .
[ $status -eq 0 ] || summarise_failures
wineserver -k
exit $status
