#!/usr/bin/env python3
"""Draws the fastener sprite sheets of the pixel pictures and writes their
row tables:

  Nagel_in_Pixel.bmp         nail heads, 18 rows (sizes 2 ... 19 pixels)
  KS-Schrauben_in_Pixel.bmp  wood-screw heads, 28 rows (6 ... 60 pixels)
  M-Schrauben_in_Pixel.bmp   machine-screw heads (set 0) and nuts (set 1),
                             33 rows each (8 ... 88 pixels)
  Unterlegscheiben_in_Pixel.bmp  washers, 32 rows (10 ... 320 pixels)

Each row is {x1, y1, x2, y2, hx, hy}: the sprite's rectangle in its sheet
(corners inclusive) and its hot spot. The rows the drawing code relies on
are fixed below; the others are packed into the free room of the sheet.
The background of the nail and wood-screw sheets is RGB 0,128,0, that of
the machine-screw and washer sheets RGB 0,130,0 (the transparent colours
the sprites are drawn with). 8-bit BMP files, run-length encoded.

Usage: python3 scripts/sprite_bilder.py <bitmap folder> [<table include>]
"""
import math
import struct
import sys
from pathlib import Path

# Palette indices.
BG, BLACK, LIGHT, MID, DARK, HIGH = 0, 1, 2, 3, 4, 5


def palette(green):
    return [(0, green, 0), (0, 0, 0), (200, 200, 205), (150, 150, 158),
            (90, 90, 96), (236, 236, 242)] + [(0, 0, 0)] * 250


class Sheet:
    def __init__(self, w, h, green):
        self.w, self.h, self.green = w, h, green
        self.p = [bytearray(w) for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def write(self, path):
        # RLE8: runs of equal bytes per row, bottom row first.
        data = bytearray()
        for row in reversed(self.p):
            x = 0
            while x < self.w:
                c = row[x]
                n = 1
                while x + n < self.w and n < 255 and row[x + n] == c:
                    n += 1
                data += bytes((n, c))
                x += n
            data += b"\x00\x00"
        data += b"\x00\x01"
        pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette(self.green))
        offset = 14 + 40 + len(pal)
        head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 8, 1, len(data), 2835, 2835, 256, 0)
        Path(path).write_bytes(head + info + pal + bytes(data))


def hits(r, placed):
    x1, y1, x2, y2 = r
    return [q for q in placed if not (x2 + 1 < q[0] or q[2] + 1 < x1 or y2 + 1 < q[1] or q[3] + 1 < y1)]


def pack(width, height, sizes, fixed):
    """Rows for the sizes (w, h); fixed rows keep their rectangles."""
    rows = [None] * len(sizes)
    placed = []
    for i, row in fixed.items():
        rows[i] = list(row)
        placed.append(row[:4])
    for i, (w, h) in enumerate(sizes):
        if rows[i] is not None:
            continue
        done = False
        for y in range(1, height - h):
            x = 1
            while x + w < width:
                r = (x, y, x + w - 1, y + h - 1)
                q = hits(r, placed)
                if not q:
                    rows[i] = [r[0], r[1], r[2], r[3], x + w // 2, y + h // 2]
                    placed.append(r)
                    done = True
                    break
                x = max(t[2] for t in q) + 2
            if done:
                break
        if not done:
            raise SystemExit("sheet too small for row %d" % i)
    return rows


def disc(sheet, row, fill, outline, hole=0.0):
    x1, y1, x2, y2, hx, hy = row
    r = min(x2 - x1 + 1, y2 - y1 + 1) / 2.0
    cx, cy = (x1 + x2) / 2.0, (y1 + y2) / 2.0
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            d = math.hypot(x - cx, y - cy)
            if d <= r and d >= hole * r:
                edge = d > r - 1.2 or (hole > 0 and d < hole * r + 1.2)
                c = outline if edge else fill
                if not edge and x - cx + y - cy < -0.5 * r:
                    c = HIGH
                sheet.put(x, y, c)


def hexagon(sheet, row, fill, outline):
    x1, y1, x2, y2, hx, hy = row
    cx, cy = (x1 + x2) / 2.0, (y1 + y2) / 2.0
    R = (x2 - x1 + 1) / 2.0
    F = (y2 - y1 + 1) / 2.0
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            dx, dy = abs(x - cx), abs(y - cy)
            # Corners left and right, flats at the top and bottom.
            if dy <= F and dx <= R - dy * R / (2.0 * F):
                edge = dy > F - 1.2 or dx > R - dy * R / (2.0 * F) - 1.2
                sheet.put(x, y, outline if edge else fill)


def cross(sheet, row, c):
    x1, y1, x2, y2, hx, hy = row
    n = max(1, (x2 - x1 + 1) // 5)
    for k in range(-n, n + 1):
        sheet.put(hx + k, hy, c)
        sheet.put(hx, hy + k, c)


def circle(sheet, row, rel, c):
    x1, y1, x2, y2, hx, hy = row
    cx, cy = (x1 + x2) / 2.0, (y1 + y2) / 2.0
    r = rel * min(x2 - x1 + 1, y2 - y1 + 1) / 2.0
    steps = max(16, int(2 * math.pi * r * 2))
    for k in range(steps):
        a = 2 * math.pi * k / steps
        sheet.put(int(round(cx + r * math.cos(a))), int(round(cy + r * math.sin(a))), c)


def nails():
    sizes = [(s, s) for s in range(2, 20)]
    fixed = {0: (6, 5, 7, 7, 7, 6), 1: (10, 5, 12, 7, 11, 6), 2: (15, 4, 18, 8, 17, 6),
             17: (64, 31, 82, 49, 73, 40)}
    rows = pack(100, 60, sizes, fixed)
    sheet = Sheet(100, 60, 128)
    for row in rows:
        disc(sheet, row, LIGHT, DARK)
    return sheet, rows


def wood_screws():
    sizes = [(e + 1, e + 1) for e in range(6, 61, 2)]
    fixed = {0: (98, 94, 104, 100, 101, 97), 1: (87, 93, 95, 101, 91, 97),
             27: (126, 231, 188, 292, 157, 261)}
    rows = pack(200, 300, sizes, fixed)
    sheet = Sheet(200, 300, 128)
    for row in rows:
        disc(sheet, row, LIGHT, DARK)
        cross(sheet, row, DARK)
    return sheet, rows


def m_size(r):
    return 2 * r + 8 if r <= 24 else 56 + 4 * (r - 24)


def m_screws():
    sizes = []
    for r in range(33):
        w = 2 * m_size(r) + 1
        h = int(round(0.866 * w))
        sizes += [(w, h), (w, h)]
    # Index 2r is set 0, 2r + 1 set 1.
    fixed = {0: (21, 2, 37, 16, 29, 9), 1: (1, 2, 17, 16, 9, 9),
             64: (1157, 431, 1332, 582, 1244, 507), 65: (978, 430, 1153, 582, 1064, 507)}
    rows = pack(1340, 760, sizes, fixed)
    sheet = Sheet(1340, 760, 130)
    for i, row in enumerate(rows):
        hexagon(sheet, row, MID, BLACK)
        if i % 2 == 0:
            circle(sheet, row, 0.8, DARK)
        else:
            circle(sheet, row, 0.55, DARK)
            disc(sheet, [row[4] - max(1, (row[2] - row[0]) // 6), row[5] - max(1, (row[2] - row[0]) // 6),
                         row[4] + max(1, (row[2] - row[0]) // 6), row[5] + max(1, (row[2] - row[0]) // 6),
                         row[4], row[5]], LIGHT, DARK)
    return sheet, [rows[0::2], rows[1::2]]


def washers():
    sizes = [(10 * k + 3, 10 * k + 3) for k in range(1, 33)]
    fixed = {0: (3244, 790, 3256, 802, 3250, 796), 1: (3210, 780, 3232, 801, 3221, 791),
             31: (2849, 158, 3171, 479, 3010, 319)}
    rows = pack(3260, 810, sizes, fixed)
    sheet = Sheet(3260, 810, 130)
    for row in rows:
        disc(sheet, row, LIGHT, DARK, hole=0.45)
    return sheet, rows


def table(name, rows):
    lines = ["const SPRITE_ROW %s[%d] = {" % (name, len(rows))]
    for r in rows:
        lines.append("    {%d, %d, %d, %d, %d, %d}," % tuple(r))
    lines.append("};")
    return "\n".join(lines)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder.mkdir(parents=True, exist_ok=True)
    n, nr = nails()
    w, wr = wood_screws()
    m, (m0, m1) = m_screws()
    u, ur = washers()
    n.write(folder / "Nagel_in_Pixel.bmp")
    w.write(folder / "KS-Schrauben_in_Pixel.bmp")
    m.write(folder / "M-Schrauben_in_Pixel.bmp")
    u.write(folder / "Unterlegscheiben_in_Pixel.bmp")
    if len(sys.argv) > 2:
        text = "// Written by scripts/sprite_bilder.py: the rows of the fastener sprite sheets.\n"
        text += "\n\n".join([table("NAIL_ROWS", nr), table("WOOD_SCREW_ROWS", wr), table("M_SCREW_ROWS_0", m0),
                             table("M_SCREW_ROWS_1", m1), table("WASHER_ROWS", ur)]) + "\n"
        Path(sys.argv[2]).write_text(text)


if __name__ == "__main__":
    main()
