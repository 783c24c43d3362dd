#!/usr/bin/env bash
# run-under-wine-test.sh <RunBesideProbe.exe>: runs `make run`'s wrapper
# (tools/run-under-wine.sh) twice beside itself, as a user does from two
# shells without a display, with a small program in place of Vestolar
# (tests/support/RunBesideProbe.cpp), in a Wine prefix of its own under the
# working folder. Each wrapper must end when its own program ends, and never
# end the other's: the second ending first, then the first ending first. At
# the end the Xvfb the first wrapper started and the prefix's Wine server
# must have ended by themselves. Whatever this test started is ended when it
# fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
probe="$1"
work="$PWD/run-under-wine-test"
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
declare -A wrapper

end_what_this_test_started() {
  local name xvfb
  for name in "${!wrapper[@]}"; do kill "${wrapper[$name]}" 2>/dev/null; done
  wineserver -k 2>/dev/null
  if [ -s "$WINEPREFIX/.run-under-wine-display" ]; then
    read -r _ xvfb <"$WINEPREFIX/.run-under-wine-display"
    kill "$xvfb" 2>/dev/null
  fi
}

fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do echo "--- $(basename "$log"):"; cat "$log"; done
  end_what_this_test_started
  exit 1
}

# Waits up to $2 seconds for the condition $1 (a command).
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

start() {
  RUN_BESIDE_PROBE_NOTES="Z:${work//\//\\}\\$1" "$root/tools/run-under-wine.sh" "$probe" >"$work/$1.log" 2>&1 &
  wrapper[$1]=$!
  wait_for "[ -f '$work/$1.up' ]" 120 || fail "$1's program did not show its window"
}

running() { kill -0 "${wrapper[$1]}" 2>/dev/null; }

# Ends the program by its own stop note; its wrapper must end with status 0
# once it has ended, with the program's window still there until then.
stop() {
  touch "$work/$1.stop"
  wait_for "! running $1" 60 || fail "$1's wrapper did not end when its program ended"
  wait "${wrapper[$1]}" || fail "$1's wrapper ended with status $?"
  unset "wrapper[$1]"
  [ "$(cat "$work/$1.ended" 2>/dev/null)" = "window kept" ] || fail "$1's program did not end by itself with its window"
}

# The other run's program is still there: its wrapper runs, and the program
# has not ended.
still_there() {
  running "$1" || fail "$1's wrapper ended while its program was to run"
  [ ! -f "$work/$1.ended" ] || fail "$1's program ended"
}

"$root/tools/make-wineprefix.sh" "$WINEPREFIX" >"$work/make-wineprefix.log" 2>&1 || fail "no prefix"

# The second program ends first.
start first
start second
stop second
sleep 2
still_there first
stop first

# The first program ends first, while the second runs.
rm -f "$work"/*.up "$work"/*.stop "$work"/*.ended
start first
start second
stop first
sleep 2
still_there second
stop second

# Nothing is left: the Xvfb and the prefix's server end by themselves.
read -r _ xvfb <"$WINEPREFIX/.run-under-wine-display"
wait_for "! kill -0 $xvfb 2>/dev/null" 60 || fail "the Xvfb the first wrapper started did not end by itself"
timeout 60 wineserver -w || fail "the prefix's Wine server did not end by itself"
echo "Each wrapper ended with its own program, and the other program ran on."
rm -rf "$work"
