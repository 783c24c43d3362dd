#!/usr/bin/env python3
"""Composes the main frame's toolbar bitmaps (Toolbar.bmp, WordToolbar.bmp)
and their greyed forms for disabled buttons (ToolbarDisabled.bmp,
WordToolbarDisabled.bmp) from the Silk icon set (Debian package
famfamfam-silk, CC BY 2.5).

    make-toolbar-bitmaps.py <silk 16x16 folder> <output folder>

One 16 x 16 image per button, side by side in the order of the toolbar
resource. Commands that no Silk icon pictures (the room tables, including
and excluding a measurement, the result table) get a Silk icon with a
smaller Silk icon as a badge in the lower right corner, as the set's own
"_add" and "_delete" icons are drawn.

The bitmaps have 256 colours, light grey RGB(192, 192, 192) where nothing is
drawn: the toolbar loads them with that grey mapped to the button face and
masks it out. The other two grey shades that loading maps to system colours
(128 and 223) are kept out of the pictures, as is the light grey itself."""
import struct
import subprocess
import sys

BACKGROUND = (192, 192, 192)
MAPPED_GREYS = {(128, 128, 128), (192, 192, 192), (223, 223, 223)}
SIZE = 16
BADGE_SIZE = 12
HALO = (255, 255, 255, 255)

# (base icon, badge icon or None), in the order of the toolbar's buttons.
BUTTONS = [
    ('page_white', None),               # New
    ('folder_page', None),              # Open
    ('disk', None),                     # Save
    ('printer', None),                  # Print
    ('page_white_put', None),           # Import
    ('page_white_excel', None),         # Export (workbook)
    ('page_white_copy', None),          # Copy
    ('paste_plain', None),              # Paste
    ('chart_curve_add', None),          # Add Measurement
    ('chart_curve_delete', None),       # Delete Measurement
    ('chart_curve', 'tick'),            # Include Measurement
    ('chart_curve', 'cross'),           # Exclude Measurement
    ('application_go', None),           # Open the selected item's window
    ('report', None),                   # Test report
    ('table', 'sum'),                   # Result table
    ('table', 'sound'),                 # Source room table
    ('table', 'transmit'),              # Receiving room table
    ('table', 'sound_mute'),            # Background noise table
    ('table', 'time'),                  # Reverberation time table
    ('application_form', None),         # Properties
    ('connect', None),                  # Kelport
    ('magnifier', None),                # Kelcheck
    ('information', None),              # About
]
EXPORT_BUTTON = 5
WORD_EXPORT = ('page_white_word', None)


def read_pictures(folder, names, size, shaping):
    """Each named icon as rows of (r, g, b, a), size x size after the image
    tool's shaping options; one call of the tool for all of them."""
    paths = [f'{folder}/{name}.png' for name in names]
    raw = subprocess.run(['convert', *paths, '-background', 'none', *shaping, '-depth', '8', 'rgba:-'],
                         check=True, capture_output=True).stdout
    if len(raw) != len(names) * size * size * 4:
        sys.exit(f'{folder}: not every icon of {names} is a picture of {size} x {size}')
    frame = size * size * 4
    return {name: [[tuple(raw[n * frame + (y * size + x) * 4:][:4]) for x in range(size)] for y in range(size)]
            for n, name in enumerate(names)}


def read_icons(folder, buttons):
    """The base icons at their size, the badges cut to what they draw and
    shrunk into the lower right corner."""
    bases = read_pictures(folder, sorted({base for base, _ in buttons}), SIZE, [])
    badge_names = sorted({badge for _, badge in buttons if badge})
    badges = read_pictures(folder, badge_names, BADGE_SIZE,
                           ['-trim', '+repage', '-resize', f'{BADGE_SIZE - 1}x{BADGE_SIZE - 1}', '-gravity', 'southeast',
                            '-extent', f'{BADGE_SIZE}x{BADGE_SIZE}']) if badge_names else {}
    return bases, badges


def over(top, bottom):
    """Porter-Duff 'over' of two (r, g, b, a) pixels."""
    alpha_top, alpha_bottom = top[3] / 255, bottom[3] / 255
    alpha = alpha_top + alpha_bottom * (1 - alpha_top)
    if alpha == 0:
        return (0, 0, 0, 0)
    colour = tuple(round((t * alpha_top + b * alpha_bottom * (1 - alpha_top)) / alpha)
                   for t, b in zip(top[:3], bottom[:3]))
    return colour + (round(alpha * 255),)


def with_halo(badge):
    """The badge with a white rim one pixel wide around what it draws, so
    that it stands off the picture beneath it."""
    size = len(badge)

    def drawn(x, y):
        return 0 <= x < size and 0 <= y < size and badge[y][x][3] >= 128

    def rim(x, y):
        return any(drawn(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    return [[over(badge[y][x], HALO) if rim(x, y) else badge[y][x] for x in range(size)] for y in range(size)]


def compose(icons, base, badge):
    bases, badges = icons
    picture = [row[:] for row in bases[base]]
    if badge:
        offset = SIZE - BADGE_SIZE
        for y, row in enumerate(with_halo(badges[badge])):
            for x, pixel in enumerate(row):
                picture[offset + y][offset + x] = over(pixel, picture[offset + y][offset + x])
    return picture


def flatten(pixel):
    """The pixel on the light grey, or None where nothing is drawn."""
    if pixel[3] == 0:
        return None
    alpha = pixel[3] / 255
    return tuple(round(c * alpha + g * (1 - alpha)) for c, g in zip(pixel[:3], BACKGROUND))


def quantise(colours):
    """At most 255 colours for the drawn pixels, by the image tool's quantiser."""
    if len(set(colours)) <= 255:
        return colours
    raw = bytes(v for c in colours for v in c)
    out = subprocess.run(['convert', '-size', f'{len(colours)}x1', '-depth', '8', 'rgb:-', '+dither',
                          '-colors', '255', '-depth', '8', 'rgb:-'],
                         input=raw, check=True, capture_output=True).stdout
    return [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


def keep_off_mapped_greys(colour):
    return tuple(min(c + 1, 255) for c in colour) if colour in MAPPED_GREYS else colour


def greyed(pixel):
    """The pixel as a disabled button shows it: its brightness, faded halfway
    to white."""
    brightness = 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]
    grey = round(brightness / 2 + 255 / 2)
    return (grey, grey, grey, pixel[3])


def strip(icons, buttons, shade=lambda pixel: pixel):
    """Rows of colours (None where nothing is drawn) of the buttons side by
    side, each pixel shaded."""
    pictures = [compose(icons, base, badge) for base, badge in buttons]
    return [[flatten(shade(p[y][x])) for p in pictures for x in range(SIZE)] for y in range(SIZE)]


def write_bmp(path, rows):
    drawn = [c for row in rows for c in row if c is not None]
    mapping = dict(zip(drawn, (keep_off_mapped_greys(c) for c in quantise(drawn))))
    palette = [BACKGROUND] + sorted(set(mapping.values()))
    index = {colour: n for n, colour in enumerate(palette)}
    width = len(rows[0])
    stride = (width + 3) & ~3
    pixels = b''.join(bytes(0 if c is None else index[mapping[c]] for c in row) + b'\0' * (stride - width)
                      for row in reversed(rows))
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, len(rows), 1, 8, 0, len(pixels), 2835, 2835,
                       len(palette), 0)
    with open(path, 'wb') as f:
        f.write(header + info + table + pixels)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1], sys.argv[2]
    word = BUTTONS[:EXPORT_BUTTON] + [WORD_EXPORT] + BUTTONS[EXPORT_BUTTON + 1:]
    icons = read_icons(folder, BUTTONS + [WORD_EXPORT])
    for name, buttons in (('Toolbar', BUTTONS), ('WordToolbar', word)):
        write_bmp(f'{out}/{name}.bmp', strip(icons, buttons))
        write_bmp(f'{out}/{name}Disabled.bmp', strip(icons, buttons, greyed))


if __name__ == '__main__':
    main()
