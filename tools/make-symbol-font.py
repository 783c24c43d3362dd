#!/usr/bin/python3
"""make-symbol-font.py SOURCE.ttf TARGET.ttf: writes TARGET as a copy of
Wine's Symbol face SOURCE whose character map is symbol-encoded as the
Symbol font of Windows is: the codes 0x20-0xFF at U+F020-U+F0FF (platform
3, encoding 0), beside the Macintosh table the codes come from.

Wine's symbol.ttf maps the Symbol codes only in its Macintosh table and in a
Unicode table read from it as if the codes were Mac Roman letters, so there
"greater or equal" (0xB3) has no glyph and is drawn as an empty box on the
screen and on paper. A font asked for in the symbol character set is looked
up in its symbol table, as on Windows, once it has one.

Leaves TARGET as it is when it already has a symbol table, so that a kept
prefix keeps its font file (and Wine its font cache) from run to run."""

import os
import sys
import tempfile

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

SYMBOL_AREA = 0xF000
FIRST_CODE = 0x20
LAST_CODE = 0xFF


def has_symbol_table(path):
    return os.path.exists(path) and TTFont(path, lazy=True)["cmap"].getcmap(3, 0) is not None


def symbol_table(codes_to_glyphs):
    table = cmap_format_4(4)
    table.platformID, table.platEncID, table.language = 3, 0, 0
    table.cmap = {SYMBOL_AREA + code: glyph for code, glyph in codes_to_glyphs.items()
                  if FIRST_CODE <= code <= LAST_CODE}
    return table


def symbol_encoded(source):
    font = TTFont(source)
    cmap = font["cmap"]
    mac = cmap.getcmap(1, 0)
    if mac is None:
        raise SystemExit(f"{source}: no Macintosh character map to take the Symbol codes from")
    symbol = symbol_table(mac.cmap)
    cmap.tables = [mac, symbol]
    os2 = font["OS/2"]
    os2.usFirstCharIndex, os2.usLastCharIndex = min(symbol.cmap), max(symbol.cmap)
    return font


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, target = sys.argv[1:]
    if has_symbol_table(target):
        return
    font = symbol_encoded(source)
    # Written beside the target and renamed: the prefix never holds half a font.
    handle, temporary = tempfile.mkstemp(suffix=".ttf", dir=os.path.dirname(os.path.abspath(target)))
    os.close(handle)
    try:
        font.save(temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, target)
    except BaseException:
        os.unlink(temporary)
        raise


if __name__ == "__main__":
    main()
