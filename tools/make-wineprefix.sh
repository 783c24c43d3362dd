#!/usr/bin/env bash
# Makes the Wine prefix given on the command line when it is missing, and puts
# Wine's own fonts (package fonts-wine) into its Fonts folder.
# Debian's Wine does not load them from its own font folder: without the copy
# the caption buttons show the letters "0 1 r" instead of their glyphs (they
# are drawn with Marlett) and "MS Shell Dlg" falls back to a bitmap font, so
# dialogs are drawn and measured with other metrics than Tahoma's on Windows.
# "MS Sans Serif" is a bitmap font as on Windows: Wine skips the bitmap-only
# ms_sans_serif.ttf and takes sserife.fon and its code-page siblings.
#
# The pages, grids and charts ask for "Arial", which neither Wine nor the
# prefix has: Wine would fall back to a face of other widths (and with a
# ticked zero). The prefix's font replacements name the installed
# metric-compatible Liberation faces (package fonts-liberation) instead, so a
# text takes the room it takes on Windows.
#
# Wine's Symbol face maps its codes only in a Macintosh table, so "greater or
# equal" (0xB3) came out as an empty box on the screen and on paper: the
# prefix gets a copy that is symbol-encoded as on Windows
# (tools/make-symbol-font.py, package python3-fonttools).
#
# Wine links the user's Desktop, Documents and the other shell folders to the
# home folder, so every prefix on the machine shares them. With --private the
# prefix gets folders of its own instead: tests whose file dialogs leave the
# current folder in Documents wrote their files into one folder with the
# same tests of other trees run beside them. The prefix of `make run` keeps
# the links, so what a user saves in Documents lies in the home folder, not
# in the build tree.
#
# A private prefix is a test prefix: a program that crashes in it prints
# Wine's backtrace and ends with a failing exit code at once, instead of
# waiting behind Wine's crash dialog, which nobody answers in a test run,
# until the suite's time limit ends it.
set -euo pipefail
private=false
if [ "$1" = "--private" ]; then
  private=true
  shift
fi
# Wine takes only an absolute prefix path.
prefix="$(realpath -m "$1")"
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="$prefix"
if [ ! -f "$prefix/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
fi
if $private; then
  for link in "$prefix"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
      rm "$link"
      mkdir "$link"
    fi
  done
fi
cp -u /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$prefix/drive_c/windows/Fonts/"
/usr/bin/python3 "$root/tools/make-symbol-font.py" /usr/share/wine/fonts/symbol.ttf \
  "$prefix/drive_c/windows/Fonts/symbol.ttf"

settings="$(mktemp --suffix=.reg)"
trap 'rm -f "$settings"' EXIT
cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
if $private; then
  cat >>"$settings" <<'REG'

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
fi
wine regedit /S "$(winepath -w "$settings")" >/dev/null 2>&1
wineserver -w
