#!/usr/bin/env bash
# language-tour.sh <E|D|F|I> <out-dir>
#
# Starts the built program (build/win/bin, made by `make build-program`) with
# the machine-wide language value "m_sLanguage" set to the given code, walks
# it through its main windows and writes a screenshot of each into <out-dir>,
# then prints the test report to a PDF queue and turns the PDF's first page
# into a picture as well:
#   1-main-frame.png      the main frame with a workspace holding a new project
#   2-menu.png            the main frame with its File menu open
#   3-new-project.png     the New Project dialog (taken before 1: it makes the project)
#   4-table.png           the source-room measurement table
#   5-result.png          the result table
#   6-report.png          the test report
#   7-print-dialog.png    the print dialog of the test report
#   8-printed-report.png  page 1 of the printed test report (and 8-printed-report.pdf)
# and wine-modules.log, Wine's list of the modules the program loaded: for D,
# F and I the tour fails unless the language library is among them. A step
# that waits in vain ends the tour with the screen of that moment in
# failed.png.
#
# It builds nothing. It uses a Wine prefix of its own, build/tourprefix (made
# on the first run, kept afterwards; the per-user profile in it is emptied
# before each run, so every tour sees a first start), its own Xvfb, a Wine
# virtual desktop (title bars and frames drawn by Wine, no window manager)
# and its own CUPS instance with a cups-pdf queue (tools/print-queue.sh).
# One tour at a time: two tours would share the prefix.
#
# Needs, besides the packages of `make deps`: xdotool, cups-daemon,
# cups-client, printer-driver-cups-pdf and poppler-utils, e.g.
#   apt-get install -y --no-install-recommends xdotool cups-daemon cups-client \
#       printer-driver-cups-pdf poppler-utils
# and root (the PDF queue's configuration goes into /etc/cups).
#
# The program is driven like a user would: the New Project dialog through
# Ctrl+N and Enter, the windows through the toolbar's buttons, the print
# through Ctrl+P and Enter. Keys and button places are the same in every
# language; menu titles and their access keys are not, so the tour opens no
# menu item by name. Each step waits for its window (a new top-level window
# of the program, found with xdotool) or, for the windows inside the main
# frame, for the screen to change and then to stand still.
set -euo pipefail

usage() { echo "usage: $0 <E|D|F|I> <out-dir>" >&2; exit 2; }
[ $# -eq 2 ] || usage
language="$1"
case "$language" in E | D | F | I) ;; *) usage ;; esac
mkdir -p "$2"
out="$(cd "$2" && pwd)"

root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/win/bin"
export WINEPREFIX="$root/build/tourprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
screen_size=1280x1024

# Places in the main frame (client of the Wine desktop, window at 0,0), in
# pixels from the frame's top-left corner. The menu bar's first title starts
# at its left edge in every language; the toolbar holds pictures only.
file_menu_title=(19 32)
toolbar_source_room_table=(392 55)
toolbar_result_table=(369 55)
toolbar_test_report=(346 55)
mouse_parking=(1270 1010)  # outside the frame, so that no tooltip shows

xvfb_pid=""
queue_dir=""
display_file=""

fail() {
  echo "language-tour: $*" >&2
  if [ -n "$xvfb_pid" ] && import -window root "$out/failed.png" 2>/dev/null; then
    echo "the screen at that moment: $out/failed.png" >&2
  fi
  exit 1
}

check_tools() {
  local missing=() tool
  for tool in Xvfb xdotool import wine wineserver cupsd lpadmin pdfinfo pdftoppm; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] || fail "missing ${missing[*]}; see the packages in the header of $0"
  [ -f "$bin/Vestolar.exe" ] || fail "no $bin/Vestolar.exe: run 'make build-program' first"
}

stop_all() {
  wineserver -k 2>/dev/null || true
  [ -z "$queue_dir" ] || "$root/tools/print-queue.sh" stop "$queue_dir" || true
  [ -z "$queue_dir" ] || rm -rf "$queue_dir"
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -z "$display_file" ] || rm -f "$display_file"
}

# Runs the command until it succeeds, for at most the given seconds.
wait_until() {
  local seconds="$1" what="$2"
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || fail "no $what after ${seconds}s"
    sleep 0.2
  done
}

# Xvfb picks a free display itself and writes its number once it accepts
# connections.
start_xvfb() {
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_until 10 "Xvfb display" test -s "$display_file"
  DISPLAY=":$(head -n 1 "$display_file")"
  export DISPLAY
}

start_print_queue() {
  queue_dir="$(mktemp -d /tmp/language-tour-queue.XXXXXX)"
  "$root/tools/print-queue.sh" start "$queue_dir"
  export CUPS_SERVER="$queue_dir/cups.sock"
}

# The prefix with Wine's fonts, the template workbooks beside the program
# (as `make run` writes them), the language and program folder in the
# machine-wide settings, and an empty per-user profile.
prepare_prefix() {
  "$root/tools/make-wineprefix.sh" "$WINEPREFIX"
  if [ ! -d "$bin/Template" ]; then
    mkdir -p "$bin/Template"
    wine "$bin/templatewriter.exe" "$(winepath -w "$bin/Template")" >/dev/null
  fi
  local key='HKLM\Software\Kelvaron\Vestolar'
  wine reg add "$key" /v m_sLanguage /t REG_SZ /d "$language" /f >/dev/null
  wine reg add "$key" /v m_sAppDir /t REG_SZ /d "$(winepath -w "$bin")" /f >/dev/null
  wine reg delete 'HKCU\Software\Kelvaron\Vestolar' /f >/dev/null 2>&1 || true
  wineserver -w
}

# The program's visible top-level windows (frames, dialogs, menus).
program_windows() {
  xdotool search --onlyvisible --class '^vestolar\.exe$' 2>/dev/null | sort || true
}

new_window=""
has_new_window() {
  new_window="$(comm -13 <(echo "$1") <(program_windows) | head -n 1)"
  [ -n "$new_window" ]
}

is_gone() { ! program_windows | grep -qx "$1"; }

screen_hash() { import -window root rgb:- 2>/dev/null | md5sum; }

screen_differs() { [ "$(screen_hash)" != "$1" ]; }

screen_is_still() {
  local first
  first="$(screen_hash)"
  sleep 0.5
  [ "$(screen_hash)" = "$first" ]
}

pictures=()
shot() {
  import -window root "$out/$1.png"
  pictures+=("$1.png")
}

# Runs an action that opens a top-level window; waits for it and for the
# screen to settle, and leaves its id in new_window.
open_window() {
  local what="$1" before
  shift
  before="$(program_windows)"
  "$@"
  wait_until 60 "$what" has_new_window "$before"
  wait_until 30 "still screen with the $what" screen_is_still
}

# Runs an action that opens a window inside the main frame; waits for the
# screen to change and settle.
open_inner_window() {
  local what="$1" before
  shift
  before="$(screen_hash)"
  "$@"
  wait_until 60 "$what" screen_differs "$before"
  wait_until 30 "still screen with the $what" screen_is_still
}

click_main() {
  xdotool mousemove --window "$main_frame" "$1" "$2" click 1
  xdotool mousemove "${mouse_parking[@]}"
}

keys_to_main() {
  xdotool windowfocus "$main_frame"
  xdotool key "$@"
}

keys() { xdotool key "$@"; }

# Wine's list of loaded modules tells which language library the program took.
launch_program() {
  (cd "$bin" && WINEDEBUG=+loaddll exec wine explorer "/desktop=Vestolar,$screen_size" Vestolar.exe \
    >/dev/null 2>"$out/wine-modules.log") &
}

language_library() {
  case "$language" in
    D) echo VestolarGer.dll ;;
    F) echo VestolarFra.dll ;;
    I) echo VestolarIta.dll ;;
  esac
}

check_language_library() {
  local library
  library="$(language_library)"
  [ -n "$library" ] || return 0
  grep -qi "Loaded L\".*\\\\$library\"" "$out/wine-modules.log" ||
    fail "the program did not load $library (see $out/wine-modules.log)"
  echo "language-tour: the program loaded $library"
}

start_program() {
  open_window "main frame" launch_program
  main_frame="$new_window"
  check_language_library
}

make_project() {
  open_window "New Project dialog" keys_to_main ctrl+n
  local dialog="$new_window"
  shot 3-new-project
  keys Return
  wait_until 60 "close of the New Project dialog" is_gone "$dialog"
  wait_until 30 "still screen with the new project" screen_is_still
  shot 1-main-frame
}

show_menu() {
  open_window "File menu" click_main "${file_menu_title[@]}"
  shot 2-menu
  keys Escape
  wait_until 30 "close of the File menu" is_gone "$new_window"
  wait_until 30 "still screen after the menu" screen_is_still
}

show_project_windows() {
  open_inner_window "source-room table" click_main "${toolbar_source_room_table[@]}"
  shot 4-table
  open_inner_window "result table" click_main "${toolbar_result_table[@]}"
  shot 5-result
  open_inner_window "test report" click_main "${toolbar_test_report[@]}"
  shot 6-report
}

print_report() {
  open_window "print dialog" keys_to_main ctrl+p
  local dialog="$new_window" pdf
  shot 7-print-dialog
  keys Return
  wait_until 60 "close of the print dialog" is_gone "$dialog"
  pdf="$("$root/tools/print-queue.sh" wait "$queue_dir" 60)" || fail "the report was not printed"
  cp "$pdf" "$out/8-printed-report.pdf"
  pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$pdf" "$out/8-printed-report"
  pictures+=(8-printed-report.png)
}

run_tour() {
  check_tools
  rm -f "$out/failed.png"
  trap stop_all EXIT
  trap 'exit 130' INT TERM
  start_xvfb
  start_print_queue
  prepare_prefix
  start_program
  make_project
  show_menu
  show_project_windows
  print_report
  echo "language-tour: $language in $SECONDS s, pictures in $out:"
  printf '  %s\n' "${pictures[@]}" | sort
}

run_tour
