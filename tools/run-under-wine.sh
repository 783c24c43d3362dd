#!/usr/bin/env bash
# run-under-wine.sh <program> [<argument>...]: starts a Windows program under
# Wine (prefix $WINEPREFIX) in the Wine virtual desktop "Vestolar", the size
# of the display, and ends when that program ends. Without a window manager
# Wine draws no title bars, so nothing can be moved or resized, and it waits
# two seconds whenever a window is hidden, so every dialog is slow to close;
# in a virtual desktop Wine draws the window frames itself and hides windows
# at once.
#
# A second run beside the first (two programs on one workspace) starts its
# program in the same desktop. Each run waits for its own program only and
# ends nothing it did not start: Wine's desktop program and the prefix's
# server end by themselves with the prefix's last program.
#
# Without a display the first run starts Xvfb and says how to look at it; a
# run beside it, without a display either, takes the same one. That Xvfb ends
# by itself once no program and no run uses it (-terminate: at its last
# client's end), and each run holds it, as a client of its own, while its
# program runs.
set -euo pipefail
program="$1"
shift
# The display of the Xvfb that a run of this prefix started, and its process.
display_note="$WINEPREFIX/.run-under-wine-display"
holder_pid=""

stop_holding() {
  [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
}
trap stop_holding EXIT
trap 'exit 130' INT TERM

# Holds $DISPLAY until this run ends; fails when it cannot. Returns once the
# hold is in place: xprop prints the root window's keyboard rules first.
hold_display() {
  local said
  said="$(mktemp)"
  xprop -root -spy _XKB_RULES_NAMES >"$said" 2>&1 &
  holder_pid=$!
  for _ in $(seq 100); do
    [ -s "$said" ] && break
    sleep 0.1
  done
  rm -f "$said"
  kill -0 "$holder_pid" 2>/dev/null
}

# The display of a run of this prefix whose Xvfb still runs, if any.
noted_display() {
  local display xvfb
  [ -s "$display_note" ] || return 0
  read -r display xvfb <"$display_note"
  case "$(tr '\0' ' ' 2>/dev/null <"/proc/$xvfb/cmdline")" in
    Xvfb\ *-terminate*) echo "$display" ;;
  esac
}

# Xvfb picks a free display number itself and writes it once it accepts
# connections. It runs in a session of its own, so that Ctrl+C in this
# run's terminal does not end it under another run's program.
start_xvfb() {
  local display_file xvfb_pid
  display_file="$(mktemp)"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -terminate 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  hold_display || { echo "Xvfb did not take a client." >&2; exit 1; }
  echo "$DISPLAY $xvfb_pid" >"$display_note"
  echo "No display: Vestolar runs on the virtual display $DISPLAY."
  echo "To see it, take a screenshot from another shell:"
  echo "  DISPLAY=$DISPLAY import -window root vestolar.png"
}

if [ -z "${DISPLAY:-}" ] && [ -n "$(noted_display)" ]; then
  export DISPLAY="$(noted_display)"
  if hold_display; then
    echo "Vestolar runs on the virtual display $DISPLAY, beside the program already there."
  else
    unset DISPLAY
  fi
fi
[ -n "${DISPLAY:-}" ] || start_xvfb
size="$(xdpyinfo | awk '/dimensions:/ { print $2 }')"

# The prefix's default desktop is the virtual desktop "Vestolar", so that
# `wine` runs the program itself and returns when it ends, whether the
# desktop is new or another program's is there already (`wine explorer
# /desktop=…` returned at once then, and a run could not tell when its
# program ended).
settings="$(mktemp)"
cat >"$settings" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Vestolar"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Vestolar"="${size:-1280x1024}"
EOF
wine reg import "Z:${settings//\//\\}" >/dev/null 2>&1
rm -f "$settings"
wine "$program" "$@"
