#!/usr/bin/env python3
"""Draws the pictures of the import's pixel helpers and comment sheet.

Anima2.bmp: the busy animation, twelve frames of 84 x 84 pixels at the x
offsets 1, 86, ..., 936 (y offset 1), a ring of dots with one bright dot
that goes round. animsandclock.bmp: the sand clock, twelve frames of
32 x 62 pixels 31 pixels apart on the transparent grey (192, 192, 192).
UComment.bmp: the comment sheet's picture (a note sheet with a pencil).
Glory3.bmp: its three buttons of 36 x 36 (cancel, help, confirm) in the
rows 0, 36 and 72, inactive left and active right.
UserCommentLogo.ocm: the symbol beside a user comment in the output list
(a speech bubble with three lines and a pencil, 96 x 96), a 24-bit BMP under
the symbol's name; the viewer reads it from the symbol folder $EXEC/FONT.

Usage: python3 scripts/draw_import_pictures.py [out-folder ...]
(default: data/bitmaps, the example's program folder EXEC/7r-krn07 and, for
the symbol, the example's symbol folder EXEC/FONT; folders given on the
command line get every picture)
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_mainwindow_pictures import Bild, kreuz, haken, kreis_symbol  # noqa: E402

GRAU_T = (192, 192, 192)
BLAU = (40, 90, 170)
HELL = (170, 200, 240)
SAND = (220, 180, 80)
GLAS = (90, 90, 110)


def bmp(b, path, bg=(255, 255, 255)):
    """24-bit BMP, bottom-up; transparent pixels take the background."""
    row = (b.w * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(b.h - 1, -1, -1):
        line = bytearray()
        for x in range(b.w):
            r, g, bl, a = b.p[y * b.w + x]
            k = a / 255.0
            px = [round(c * k + d * (1 - k)) for c, d in zip((r, g, bl), bg)]
            line += bytes((px[2], px[1], px[0]))
        data += line + b'\0' * (row - len(line))
    head = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, b.w, b.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(head + info + data)


def anima():
    b = Bild(1 + 85 * 12, 86, (255, 255, 255, 255))
    for k in range(12):
        x0 = 1 + 85 * k
        cx, cy = x0 + 42, 1 + 42
        for i in range(12):
            a = 2 * math.pi * i / 12 - math.pi / 2
            hell = (i - k) % 12
            c = BLAU if hell == 0 else (HELL if hell in (11, 10) else (210, 220, 235))
            b.disc(cx + 30 * math.cos(a), cy + 30 * math.sin(a), 7 if hell == 0 else 5, c)
    return b


def sanduhr():
    b = Bild(31 * 11 + 32, 62, GRAU_T + (255,))
    for k in range(12):
        x0 = 31 * k
        oben = 24 * (11 - k) / 11        # sand left in the upper half
        for y in range(4, 58):
            t = abs(y - 31) / 27.0
            h = 2 + 12 * t
            for x in range(int(x0 + 16 - h), int(x0 + 16 + h)):
                voll = (y < 31 and y > 31 - oben) or (y > 31 and y > 57 - (24 - oben))
                b.set(x, y, SAND if voll else (235, 240, 250))
            b.set(int(x0 + 16 - h) - 1, y, GLAS)
            b.set(int(x0 + 16 + h), y, GLAS)
        b.rect(x0 + 2, 1, x0 + 30, 4, (120, 80, 40))
        b.rect(x0 + 2, 58, x0 + 30, 61, (120, 80, 40))
        if k < 11:
            b.rect(x0 + 15, 31, x0 + 17, 50, SAND)
    return b


def ucomment():
    b = Bild(62, 66, (255, 251, 240, 255))
    b.rect(8, 4, 46, 60, (255, 255, 255))
    b.frame(8, 4, 46, 60, GLAS)
    for y in range(14, 56, 7):
        b.line(13, y, 41, y, HELL, 1.5)
    b.line(58, 10, 30, 48, (230, 160, 40), 5)
    b.line(30, 48, 27, 54, (60, 40, 20), 2)
    return b


def glory():
    """Three buttons in rows 0, 36 and 72; left column inactive (grey),
    right column active."""
    b = Bild(72, 108, (255, 251, 240, 255))
    for i, s in enumerate((kreuz(n=32), kreis_symbol(BLAU, '?', n=32), haken())):
        for y in range(min(s.h, 32)):
            for x in range(min(s.w, 32)):
                px = s.p[y * s.w + x]
                if px[3]:
                    g = (px[0] + px[1] + px[2]) // 3
                    b.set(2 + x, 36 * i + 2 + y, (g, g, g, px[3]))
                    b.set(36 + 2 + x, 36 * i + 2 + y, px)
    return b


def rund_rechteck(b, x0, y0, x1, y1, r, c):
    """Filled rectangle with corners rounded by r (x1, y1 exclusive)."""
    b.rect(x0 + r, y0, x1 - r, y1, c)
    b.rect(x0, y0 + r, x1, y1 - r, c)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        b.disc(cx, cy, r, c)


def logo():
    """The comment symbol: a blue speech bubble with three text lines and
    its tail at the lower left, a pencil over its lower right corner."""
    b = Bild(96, 96, (255, 255, 255, 255))
    fuellung = (226, 236, 250)
    b.poly([(16, 60), (40, 60), (10, 88)], BLAU)
    rund_rechteck(b, 4, 6, 92, 68, 14, BLAU)
    rund_rechteck(b, 8, 10, 88, 64, 10, fuellung)
    b.poly([(21, 62), (35, 62), (16, 80)], fuellung)
    for y in (24, 36, 48):
        b.line(20, y, 76 if y < 48 else 56, y, BLAU, 4)
    b.line(90, 56, 62, 84, (230, 160, 40), 9)
    b.line(90, 56, 86, 60, (200, 90, 60), 9)
    b.poly([(58.8, 80.8), (65.2, 87.2), (55, 91)], (240, 215, 170))
    b.line(57, 89, 55, 91, (60, 40, 20), 3)
    return b


if __name__ == '__main__':
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outs = sys.argv[1:] or [os.path.join(here, 'data', 'bitmaps'),
                            os.path.join(here, 'examples', 'knoten1', 'EXEC', '7r-krn07')]
    symbols = sys.argv[1:] or [os.path.join(here, 'data', 'bitmaps'),
                               os.path.join(here, 'examples', 'knoten1', 'EXEC', 'FONT')]
    for out in outs:
        bmp(anima(), os.path.join(out, 'Anima2.bmp'))
        bmp(sanduhr(), os.path.join(out, 'animsandclock.bmp'))
        bmp(ucomment(), os.path.join(out, 'UComment.bmp'), (255, 251, 240))
        bmp(glory(), os.path.join(out, 'Glory3.bmp'), (255, 251, 240))
    for out in symbols:
        bmp(logo(), os.path.join(out, 'UserCommentLogo.ocm'))
