#!/usr/bin/env bash
# step.sh [--about <seconds>] "<what the step does, about how long>" <command> [<argument>...]
# Runs one step of `make run` or `make test`: says what it does before it
# starts, passes the command's output on line by line and, whenever the
# command has said nothing for ten seconds, says that it is still at it and
# for how long and how far it got, so that a long compile, a configure or a
# window test never leaves the terminal silent. How far: the last count of
# the command's own output, ninja's "[12/340]" of a build or ctest's
# "12/77 Test #5: ..." of a suite, said as build steps or test programs done
# out of all; a step whose command counts nothing (a configure) says the
# seconds it takes on an idle machine, given by --about. Ends with the
# command's exit status and says how long the step took.
set -uo pipefail
readonly quiet_seconds=10
about=""
if [ "$1" = "--about" ]; then
  about="; about $2 s on an idle machine"
  shift 2
fi
title="$1"
shift
echo "== $title"
start=$SECONDS
pid_file="$(mktemp)"
trap 'rm -f "$pid_file"' EXIT

# How far the command got, from one line of its output: ninja's status
# "[n/N]" at the start of a line, or ctest's "n/N Test #k:" as a test
# program ends.
progress="$about"
note_progress() {
  if [[ $1 =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
    progress="; ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} build steps done"
  elif [[ $1 =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]]; then
    progress="; ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} test programs done"
  fi
}

# The command's output, until it ends. A process it left running (a Wine
# server) may hold the output open after the command ended: the reading
# stops once the command itself is gone.
pass_on() {
  local line part="" status said=$SECONDS
  while :; do
    IFS= read -r -t 1 line
    status=$?
    if [ "$status" -eq 0 ]; then
      printf '%s\n' "$part$line"
      note_progress "$part$line"
      part=""
      said=$SECONDS
      continue
    fi
    part+="$line"
    [ "$status" -gt 128 ] || break
    if ! kill -0 "$(cat "$pid_file")" 2>/dev/null; then
      # What it wrote just before it ended.
      while IFS= read -r -t 0.2 line; do
        printf '%s\n' "$part$line"
        part=""
      done
      part+="$line"
      break
    fi
    if [ $((SECONDS - said)) -ge "$quiet_seconds" ]; then
      echo "   ... still at it: $((SECONDS - start)) s so far$progress"
      said=$SECONDS
    fi
  done
  [ -z "$part" ] || printf '%s\n' "$part"
}

{ echo "$BASHPID" >"$pid_file"; exec "$@"; } 2>&1 | pass_on
status=${PIPESTATUS[0]}
if [ "$status" -eq 0 ]; then
  echo "   done in $((SECONDS - start)) s"
else
  echo "   failed after $((SECONDS - start)) s (exit status $status)"
fi
exit "$status"
