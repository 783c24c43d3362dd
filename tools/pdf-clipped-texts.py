#!/usr/bin/env python3
"""pdf-clipped-texts.py FILE.pdf...: lists every text of the pages whose
glyphs reach beyond the clipping rectangle they are drawn in, so that the
printed page hides part of them although the PDF's text layer holds them
whole. Exit 1 when a text is cut, 0 when every text lies inside its clip.

Reads the uncompressed objects and the Flate content streams that a
PostScript-to-PDF conversion writes: the clip of a text is the intersection
of the rectangles made clipping paths ("re W n") in the graphics states
around it; the text's extent is its advance, from the font's widths, its
size and the text matrix, without the blanks at its ends, and its height
from the baseline to the font's ascent (a subscript's descent may hang into
the cell's border line with nothing of its digits there)."""

import re
import sys
import zlib

# A text may reach this far (points) beyond its clip: the rounding of a
# device pixel at 300 dpi.
TOLERANCE = 0.25

TOKEN = re.compile(rb"\s*(?:(%[^\r\n]*)|(\((?:\\.|[^\\()]|\((?:\\.|[^\\()])*\))*\))|(<[0-9A-Fa-f\s]*>)"
                   rb"|(\[)|(\])|(/[^\s/\[\]()<>]*)|([-+]?(?:\d+\.?\d*|\.\d+))|([A-Za-z'\"*]+\d?\*?))")


def objects(data):
    table = {}
    for match in re.finditer(rb"(\d+)\s+0\s+obj(.*?)endobj", data, re.S):
        table[int(match.group(1))] = match.group(2)
    return table


def stream_of(body):
    match = re.search(rb"stream\r?\n(.*)endstream", body, re.S)
    if not match:
        return b""
    raw = match.group(1)
    return zlib.decompress(raw) if b"FlateDecode" in body else raw


def literal(token):
    out = bytearray()
    text = token[1:-1]
    i = 0
    escapes = {ord("n"): 10, ord("r"): 13, ord("t"): 9, ord("b"): 8, ord("f"): 12}
    while i < len(text):
        c = text[i]
        if c == 0x5C and i + 1 < len(text):
            nxt = text[i + 1]
            if 0x30 <= nxt <= 0x37:
                digits = re.match(rb"[0-7]{1,3}", text[i + 1:]).group(0)
                out.append(int(digits, 8) & 0xFF)
                i += 1 + len(digits)
                continue
            out.append(escapes.get(nxt, nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return bytes(out)


class Font:
    def __init__(self, body, table):
        first = re.search(rb"/FirstChar\s+(\d+)", body)
        self.first = int(first.group(1)) if first else 0
        widths = re.search(rb"/Widths\s*\[([^\]]*)\]", body)
        self.widths = [float(w) for w in widths.group(1).split()] if widths else []
        descriptor = re.search(rb"/FontDescriptor\s+(\d+)\s+0\s+R", body)
        desc = table.get(int(descriptor.group(1)), b"") if descriptor else b""
        ascent = re.search(rb"/Ascent\s+([-\d.]+)", desc)
        descent = re.search(rb"/Descent\s+([-\d.]+)", desc)
        self.ascent = float(ascent.group(1)) if ascent else 800.0
        self.descent = float(descent.group(1)) if descent else -200.0
        name = re.search(rb"/BaseFont\s*/([^\s/<>\[\]]+)", body)
        self.name = name.group(1).decode("latin1") if name else "?"

    def width(self, code):
        index = code - self.first
        return self.widths[index] if 0 <= index < len(self.widths) else 0.0


def multiply(a, b):
    return [a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
            a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3],
            a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]]


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def intersect(a, b):
    if a is None:
        return b
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class Page:
    def __init__(self, fonts):
        self.fonts = fonts
        self.cut = []

    def run(self, content):
        stack = []
        ctm = [1, 0, 0, 1, 0, 0]
        clip = None
        path = None
        clip_pending = False
        tm = tlm = [1, 0, 0, 1, 0, 0]
        font, size, leading, char_space, word_space, scale = None, 0.0, 0.0, 0.0, 0.0, 1.0
        operands = []
        for match in TOKEN.finditer(content):
            comment, string, hexstr, open_, close, name, number, op = match.groups()
            if comment:
                continue
            if string:
                operands.append(literal(string))
            elif hexstr:
                operands.append(bytes.fromhex(re.sub(rb"\s", b"", hexstr[1:-1]).decode() or ""))
            elif open_:
                operands.append("[")
            elif close:
                items = []
                while operands and operands[-1] != "[":
                    items.insert(0, operands.pop())
                if operands:
                    operands.pop()
                operands.append(items)
            elif name:
                operands.append(name[1:].decode("latin1"))
            elif number:
                operands.append(float(number))
            elif op:
                op = op.decode("latin1")
                if op == "q":
                    stack.append((ctm, clip))
                elif op == "Q" and stack:
                    ctm, clip = stack.pop()
                elif op == "cm":
                    ctm = multiply([float(v) for v in operands[-6:]], ctm)
                elif op == "re":
                    x, y, w, h = [float(v) for v in operands[-4:]]
                    xs, ys = zip(*(apply(ctm, px, py) for px, py in ((x, y), (x + w, y + h))))
                    rect = (min(xs), min(ys), max(xs), max(ys))
                    path = rect if path is None else (min(path[0], rect[0]), min(path[1], rect[1]),
                                                      max(path[2], rect[2]), max(path[3], rect[3]))
                elif op in ("W", "W*"):
                    clip_pending = True
                elif op in ("n", "f", "F", "f*", "S", "s", "B", "B*", "b", "b*"):
                    if clip_pending and path is not None:
                        clip = intersect(clip, path)
                    clip_pending, path = False, None
                elif op == "BT":
                    tm = tlm = [1, 0, 0, 1, 0, 0]
                elif op == "Tf":
                    font, size = self.fonts.get(operands[-2]), float(operands[-1])
                elif op == "TL":
                    leading = float(operands[-1])
                elif op == "Tc":
                    char_space = float(operands[-1])
                elif op == "Tw":
                    word_space = float(operands[-1])
                elif op == "Tz":
                    scale = float(operands[-1]) / 100.0
                elif op == "Tm":
                    tm = tlm = [float(v) for v in operands[-6:]]
                elif op in ("Td", "TD"):
                    tx, ty = float(operands[-2]), float(operands[-1])
                    if op == "TD":
                        leading = -ty
                    tm = tlm = multiply([1, 0, 0, 1, tx, ty], tlm)
                elif op == "T*":
                    tm = tlm = multiply([1, 0, 0, 1, 0, -leading], tlm)
                elif op in ("Tj", "'", '"', "TJ"):
                    if op in ("'", '"'):
                        tm = tlm = multiply([1, 0, 0, 1, 0, -leading], tlm)
                    pieces = operands[-1] if op == "TJ" else [operands[-1]]
                    advance = self.show(pieces, font, size, char_space, word_space, scale, tm, ctm, clip)
                    tm = multiply([1, 0, 0, 1, advance, 0], tm)
                operands = []
        return self.cut

    # The text's advance; a cut text is noted with its clip.
    def show(self, pieces, font, size, char_space, word_space, scale, tm, ctm, clip):
        if font is None:
            return 0.0
        x = 0.0
        ink_start = ink_end = None
        text = b""
        for piece in pieces:
            if isinstance(piece, float):
                x -= piece / 1000.0 * size * scale
                continue
            for code in piece:
                start = x
                x += (font.width(code) / 1000.0 * size + char_space + (word_space if code == 32 else 0.0)) * scale
                if code != 32:
                    ink_start = start if ink_start is None else ink_start
                    ink_end = x
            text += piece
        if ink_start is None or clip is None:
            return x
        matrix = multiply(tm, ctm)
        corners = [apply(matrix, px, py) for px in (ink_start, ink_end)
                   for py in (0.0, font.ascent / 1000.0 * size)]
        xs, ys = zip(*corners)
        box = (min(xs), min(ys), max(xs), max(ys))
        if (box[0] < clip[0] - TOLERANCE or box[2] > clip[2] + TOLERANCE or
                box[1] < clip[1] - TOLERANCE or box[3] > clip[3] + TOLERANCE):
            self.cut.append('"%s" (%s %.1f) at %.1f..%.1f x %.1f..%.1f pt, clip %.1f..%.1f x %.1f..%.1f' % (
                text.decode("latin1").strip(), font.name, size, box[0], box[2], box[1], box[3],
                clip[0], clip[2], clip[1], clip[3]))
        return x


def check(path):
    data = open(path, "rb").read()
    table = objects(data)
    fonts = {}
    for body in table.values():
        dicts = [m.group(1) for m in re.finditer(rb"/Font\s*<<(.*?)>>", body, re.S)]
        dicts += [table.get(int(m.group(1)), b"") for m in re.finditer(rb"/Font\s+(\d+)\s+0\s+R", body)]
        for font_dict in dicts:
            for ref in re.finditer(rb"/([^\s/<>\[\]]+)\s+(\d+)\s+0\s+R", font_dict):
                fonts[ref.group(1).decode("latin1")] = Font(table.get(int(ref.group(2)), b""), table)
    cut = []
    page_number = 0
    for body in table.values():
        if not re.search(rb"/Type\s*/Page(?!s)", body):
            continue
        page_number += 1
        refs = re.search(rb"/Contents\s*(\[[^\]]*\]|\d+\s+0\s+R)", body)
        if not refs:
            continue
        content = b"".join(stream_of(table.get(int(n), b"")) for n in re.findall(rb"(\d+)\s+0\s+R", refs.group(1)))
        cut += ["page %d: %s" % (page_number, line) for line in Page(fonts).run(content)]
    return cut


def main():
    status = 0
    for path in sys.argv[1:]:
        for line in check(path):
            print("%s: %s" % (path, line))
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
