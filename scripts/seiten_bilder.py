#!/usr/bin/env python3
"""Draws the pictures of the older input pages' ready-made blocks.

tools/bemop_fcd.bmp (220 x 192): the parabola-rectangle diagram of concrete
  (stress over strain, f_cd reached at eps_c2, flat up to eps_c2u);
tools/bemop_fyk.bmp (216 x 141): the bilinear diagram of reinforcing steel
  (f_yk at the yield strain, rising to f_tk at eps_su). Both on the
  transparent green-white RGB 239,253,238 of the material pages.
SniGrImportButton.bmp: the import buttons, four states of 51 pixels side by
  side (inactive, normal, under the mouse, pressed): row 0 (33 high) import
  from a component of the environment, row 36 (36 high) delete all load
  collectives on RGB 198,222,228, row 76 (36 high) import from an ASCII file.
deskbuts.bmp: the Explorer button at row 250, 38 x 38, four states, on
  RGB 255,251,240.
but_hinweise_reaktivieren.bmp: the button of the hint page, 212 x 21, four
  states, on RGB 255,251,240.
7R-Familie.bmp: the product family's logo, 55 x 14.
24-bit BMP files.

Usage: python3 scripts/seiten_bilder.py <folder>
(the pictures of the material pages go to <folder>/tools/)
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from nad_bilder import Bild  # noqa: E402

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT = (200, 200, 200)
BLUE = (0, 70, 160)
RED = (190, 30, 30)
GREEN = (0, 120, 40)
PAGE = (239, 253, 238)
SHEET = (255, 251, 240)
DELETE_BG = (198, 222, 228)
CURVE = (0, 0, 200)

# A small 5 x 7 pixel font of the letters the pictures need.
FONT = {
    'f': ["00110", "01000", "11100", "01000", "01000", "01000", "01000"],
    'c': ["00000", "00000", "01110", "10000", "10000", "10000", "01110"],
    'd': ["00001", "00001", "01111", "10001", "10001", "10001", "01111"],
    'k': ["10000", "10000", "10010", "10100", "11000", "10100", "10010"],
    'y': ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    't': ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    's': ["00000", "00000", "01111", "10000", "01110", "00001", "11110"],
    'u': ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    '2': ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    'e': ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    '\u03b5': ["00000", "00000", "01110", "10000", "01100", "10000", "01110"],   # epsilon
    '\u03c3': ["00000", "00000", "01111", "10010", "10001", "10001", "01110"],   # sigma
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    'n': ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    'w': ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
    'r': ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    'a': ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    'v': ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ' ': ["00000"] * 7,
}


def text(b, x, y, s, c, scale=1):
    """Text with its top left corner at (x, y); returns the right end."""
    for ch in s:
        rows = FONT[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == '1':
                    b.rechteck(x + i * scale, y + j * scale, x + i * scale + scale - 1, y + j * scale + scale - 1, c)
        x += 6 * scale
    return x


def index_text(b, x, y, symbol, index, c):
    """A symbol with its index one line lower, as the pages write them."""
    x = text(b, x, y, symbol, c)
    return text(b, x, y + 4, index, c)


def arrow_axes(b, x0, y0, x1, y1):
    """Axes from the origin (x0, y0) to the right (x1) and upwards (y1)."""
    b.linie(x0, y0, x1, y0, BLACK)
    b.linie(x1, y0, x1 - 4, y0 - 3, BLACK)
    b.linie(x1, y0, x1 - 4, y0 + 3, BLACK)
    b.linie(x0, y0, x0, y1, BLACK)
    b.linie(x0, y1, x0 - 3, y1 + 4, BLACK)
    b.linie(x0, y1, x0 + 3, y1 + 4, BLACK)


def dashed(b, x0, y0, x1, y1, c):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        if (i // 3) % 2 == 0:
            b.punkt(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)


def concrete():
    b = Bild(220, 192, PAGE)
    ox, oy = 26, 160
    arrow_axes(b, ox, oy, 205, 14)
    text(b, 6, 8, "\u03c3", BLACK)
    text(b, 12, 12, "c", BLACK)
    text(b, 196, 166, "\u03b5", BLACK)
    text(b, 202, 170, "c", BLACK)
    # Parabola up to eps_c2 (x 110), then the plateau to eps_c2u (x 180):
    # sigma = f_cd (1 - (1 - eps / eps_c2)^2) with n = 2.
    top = 60
    prev = (ox, oy)
    for px in range(ox, 111):
        u = (px - ox) / (110 - ox)
        py = round(oy - (oy - top) * (1 - (1 - u) ** 2))
        b.linie(prev[0], prev[1], px, py, CURVE)
        b.linie(prev[0], prev[1] - 1, px, py - 1, CURVE)
        prev = (px, py)
    b.linie(110, top, 180, top, CURVE)
    b.linie(110, top - 1, 180, top - 1, CURVE)
    dashed(b, ox, top, 110, top, GREY)
    dashed(b, 110, top, 110, oy, GREY)
    dashed(b, 180, top, 180, oy, GREY)
    index_text(b, 30, top - 14, "f", "cd", BLACK)
    index_text(b, 96, oy + 8, "\u03b5", "c2", BLACK)
    index_text(b, 164, oy + 8, "\u03b5", "c2u", BLACK)
    return b


def steel():
    b = Bild(216, 141, PAGE)
    ox, oy = 26, 112
    arrow_axes(b, ox, oy, 205, 10)
    text(b, 6, 6, "\u03c3", BLACK)
    text(b, 12, 10, "s", BLACK)
    text(b, 196, 118, "\u03b5", BLACK)
    text(b, 202, 122, "s", BLACK)
    # Elastic up to f_yk at the yield strain, hardening to f_tk at eps_su.
    yk, tk = 52, 36
    b.linie(ox, oy, 60, yk, CURVE)
    b.linie(ox + 1, oy, 61, yk, CURVE)
    b.linie(60, yk, 180, tk, CURVE)
    b.linie(60, yk - 1, 180, tk - 1, CURVE)
    dashed(b, ox, yk, 60, yk, GREY)
    dashed(b, ox, tk, 180, tk, GREY)
    dashed(b, 180, tk, 180, oy, GREY)
    index_text(b, 32, yk - 12, "f", "yk", BLACK)
    index_text(b, 100, tk - 14, "f", "tk", BLACK)
    index_text(b, 166, oy + 6, "\u03b5", "su", BLACK)
    return b


def face(b, x0, y0, w, h, state, ground):
    """The frame of a button in its state: 0 inactive, 1 normal, 2 under the
    mouse, 3 pressed; returns the colour of the drawing and its offset."""
    fill = ground if state != 3 else tuple(max(0, c - 20) for c in ground)
    b.rechteck(x0, y0, x0 + w - 1, y0 + h - 1, fill)
    light, dark = (WHITE, GREY) if state != 3 else (GREY, WHITE)
    if state == 2:
        light = dark = BLUE
    b.linie(x0, y0, x0 + w - 1, y0, light)
    b.linie(x0, y0, x0, y0 + h - 1, light)
    b.linie(x0, y0 + h - 1, x0 + w - 1, y0 + h - 1, dark)
    b.linie(x0 + w - 1, y0, x0 + w - 1, y0 + h - 1, dark)
    return (LIGHT if state == 0 else BLACK), (1 if state == 3 else 0)


def component_import(b, x, y, w, h, c, state):
    # A component box of the environment with an arrow into the page.
    box = LIGHT if state == 0 else BLUE
    b.rechteck(x + 6, y + 8, x + 20, y + 24, box)
    b.rahmen(x + 6, y + 8, x + 20, y + 24, c)
    b.linie(x + 24, y + 16, x + 40, y + 16, c)
    b.linie(x + 24, y + 17, x + 40, y + 17, c)
    b.linie(x + 40, y + 16, x + 35, y + 11, c)
    b.linie(x + 40, y + 17, x + 35, y + 22, c)
    b.rahmen(x + 42, y + 6, x + 47, y + 27, c)


def delete_all(b, x, y, w, h, c, state):
    # A stack of load sheets crossed out.
    for k in range(3):
        b.rechteck(x + 10 + 3 * k, y + 6 + 3 * k, x + 30 + 3 * k, y + 26 + 3 * k, WHITE)
        b.rahmen(x + 10 + 3 * k, y + 6 + 3 * k, x + 30 + 3 * k, y + 26 + 3 * k, c)
    cross = LIGHT if state == 0 else RED
    for d in range(3):
        b.linie(x + 14 + d, y + 8, x + 38 + d, y + 30, cross)
        b.linie(x + 38 + d, y + 8, x + 14 + d, y + 30, cross)


def ascii_import(b, x, y, w, h, c, state):
    # A text file with "ASCII" on it and an arrow out of it.
    b.rechteck(x + 5, y + 4, x + 27, y + 31, WHITE)
    b.rahmen(x + 5, y + 4, x + 27, y + 31, c)
    text(b, x + 7, y + 7, "A", c)
    for k in range(4):
        b.linie(x + 8, y + 18 + 3 * k, x + 24, y + 18 + 3 * k, c)
    arrow = LIGHT if state == 0 else GREEN
    b.linie(x + 30, y + 18, x + 46, y + 18, arrow)
    b.linie(x + 30, y + 19, x + 46, y + 19, arrow)
    b.linie(x + 46, y + 18, x + 41, y + 13, arrow)
    b.linie(x + 46, y + 19, x + 41, y + 24, arrow)


def explorer(b, x, y, w, h, c, state):
    # A folder and a magnifying glass.
    folder = LIGHT if state == 0 else (230, 190, 80)
    b.rechteck(x + 5, y + 12, x + 27, y + 30, folder)
    b.rechteck(x + 5, y + 9, x + 14, y + 12, folder)
    b.rahmen(x + 5, y + 12, x + 27, y + 30, c)
    for k in range(24):
        a = k * math.pi / 12
        b.punkt(round(x + 25 + 5 * math.cos(a)), round(y + 20 + 5 * math.sin(a)), c)
    b.linie(x + 29, y + 24, x + 34, y + 31, c)
    b.linie(x + 30, y + 24, x + 35, y + 31, c)


def hints(b, x, y, w, h, c, state):
    # "Hinweise wieder aktivieren" beside an information sign.
    sign = LIGHT if state == 0 else BLUE
    b.rechteck(x + 6, y + 4, x + 18, y + 16, sign)
    text(b, x + 10, y + 7, "i", WHITE if state != 0 else GREY)
    text(b, x + 30, y + 7, "Hinweise wieder aktivieren", c)


def strip(width, rows, path):
    height = max(r + h for (r, h, _, _) in rows)
    b = Bild(4 * width, height, WHITE)
    for (row, h, drawing, ground) in rows:
        for state in range(4):
            x0 = state * width
            c, d = face(b, x0, row, width, h, state, ground)
            drawing(b, x0 + d, row + d, width, h, c, state)
    b.speichern(path)


def logo():
    b = Bild(55, 14, WHITE)
    b.rechteck(0, 0, 54, 13, BLUE)
    # Not quite white: white is the logo's transparent colour on the page.
    text(b, 4, 3, "7R-", (250, 250, 250))
    b.rechteck(24, 5, 50, 8, (250, 250, 250))
    return b


def main(folder):
    out = Path(folder)
    (out / "tools").mkdir(parents=True, exist_ok=True)
    concrete().speichern(out / "tools" / "bemop_fcd.bmp")
    steel().speichern(out / "tools" / "bemop_fyk.bmp")
    strip(51, [(0, 33, component_import, WHITE), (36, 36, delete_all, DELETE_BG), (76, 36, ascii_import, WHITE)],
          out / "SniGrImportButton.bmp")
    strip(38, [(250, 38, explorer, SHEET)], out / "deskbuts.bmp")
    strip(212, [(0, 21, hints, SHEET)], out / "but_hinweise_reaktivieren.bmp")
    logo().speichern(out / "7R-Familie.bmp")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("Usage: python3 scripts/seiten_bilder.py <folder>")
    main(sys.argv[1])
