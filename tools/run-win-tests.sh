#!/usr/bin/env bash
# Runs the win suite under Wine inside the current (virtual) display.
# The Wine services are started first, apart from ctest: started by the first
# test they would inherit ctest's output pipe and keep it open for ever.
set -uo pipefail
build_dir="$1"; jobs="$2"
echo "Starting the Wine server and services of $WINEPREFIX (a few seconds)"
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null
echo "Running ctest with $jobs jobs: a line as each test program ends"
# A window test program takes several minutes on a loaded machine; the
# time limit is there to end one that hangs, not to judge its speed.
cd "$build_dir" && ctest -j "$jobs" --timeout 900 --output-on-failure
status=$?
wineserver -k
exit $status
