#!/usr/bin/env python3
"""Draws the sign-convention sketches of the load table.

One picture per member layout that the main window can ask for:
snidef_Glinks_Grechts.png (chord joint alone) and
snidef_<chord>[_Stiel][_Dlinks][_Drechts].png with <chord> one of Gges
(chord through the node), Geins_links and Geins_rechts (chord on one side).
Each member carries its positive design forces as the load table adds them
up: N along the member away from the node (tension positive), V across it on
its right-hand side looking out from the node (the axis turned clockwise),
M as an arrow turning clockwise. The sums of the table (H = sum of N cos a -
V sin a, V = sum of N sin a + V cos a, M = sum of M) resolve the members in
the node seen from behind, where these directions are the axis, the axis
turned counter-clockwise and the counter-clockwise turn.

The report names the same sketches as symbols of the output-list viewer,
%FONT%\\snidef_....ocm: each drawing is written a second time as
snidef_....ocm, an 8-bit run-length encoded BMP under the symbol's name
(the drawings have six colours, so a sketch takes a few kilobytes).

Usage: python3 scripts/draw_snidef_pictures.py [out-folder ...]
(default: the pictures into data/bitmaps/snidef and the example's program
data folder EXEC/7r-krn07/data/snidef, the symbols into data/bitmaps/snidef
and the example's symbol folder EXEC/FONT; folders given on the command
line get both)
"""
import itertools
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_mainwindow_pictures import Bild  # noqa: E402

W, H = 320, 260
MX, MY = 160, 170
HOLZ = (222, 190, 140)
RAND = (120, 85, 40)
PFEIL = (200, 30, 30)
SCHRIFT = (30, 30, 120)


def stab(b, winkel, laenge, breite=26):
    a = math.radians(winkel)
    ex, ey = math.cos(a), -math.sin(a)
    nx, ny = -ey, ex
    x1, y1 = MX + ex * laenge, MY + ey * laenge
    h = breite / 2
    b.poly([(MX + nx * h, MY + ny * h), (x1 + nx * h, y1 + ny * h), (x1 - nx * h, y1 - ny * h),
            (MX - nx * h, MY - ny * h)], HOLZ)
    return ex, ey, nx, ny, x1, y1


def pfeil(b, x0, y0, x1, y1, farbe=PFEIL):
    b.line(x0, y0, x1, y1, farbe, 2.5)
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    ux, uy = dx / n, dy / n
    b.poly([(x1, y1), (x1 - 9 * ux + 4 * uy, y1 - 9 * uy - 4 * ux), (x1 - 9 * ux - 4 * uy, y1 - 9 * uy + 4 * ux)], farbe)


def kraefte(b, winkel, laenge):
    ex, ey, nx, ny, x1, y1 = stab(b, winkel, laenge)
    # N away from the node at the member end.
    pfeil(b, x1 + ex * 4, y1 + ey * 4, x1 + ex * 34, y1 + ey * 34)
    b.text(int(x1 + ex * 40 - 5), int(y1 + ey * 40 - 7), 'N', SCHRIFT, 2)
    # V across the member, on its right-hand side seen from the node (n is
    # the axis turned clockwise on the screen, whose y runs downwards).
    xm, ym = MX + ex * laenge * 0.75, MY + ey * laenge * 0.75
    pfeil(b, xm + nx * 4, ym + ny * 4, xm + nx * 30, ym + ny * 30)
    b.text(int(xm + nx * 40 - 5), int(ym + ny * 40 - 7), 'V', SCHRIFT, 2)
    # M turning clockwise about the member end: the arc runs from 330 down
    # to 200 degrees and ends in its arrow head.
    cx, cy = x1 - ex * 10, y1 - ey * 10
    pts = [(cx + 14 * math.cos(math.radians(t)), cy - 14 * math.sin(math.radians(t))) for t in range(330, 190, -10)]
    for (xa, ya), (xb, yb) in zip(pts[:-1], pts[1:-1]):
        b.line(xa, ya, xb, yb, (20, 120, 20), 2)
    pfeil(b, *pts[-2], *pts[-1], (20, 120, 20))


def bild(gurt, stiel, dlinks, drechts):
    b = Bild(W, H, (255, 255, 255, 255))
    if gurt in ('Gges', 'Glinks_Grechts', 'Geins_links'):
        kraefte(b, 180, 105)
    if gurt in ('Gges', 'Glinks_Grechts', 'Geins_rechts'):
        kraefte(b, 0, 105)
    if stiel:
        kraefte(b, 90, 100)
    if dlinks:
        kraefte(b, 135, 100)
    if drechts:
        kraefte(b, 45, 100)
    b.disc(MX, MY, 5, (0, 0, 0))
    return b


def namen():
    yield 'snidef_Glinks_Grechts', ('Glinks_Grechts', False, False, False)
    for gurt in ('Gges', 'Geins_links', 'Geins_rechts'):
        for st, dl, dr in itertools.product((False, True), repeat=3):
            if gurt == 'Gges' and not (st or dl or dr):
                continue
            name = 'snidef_' + gurt + ('_Stiel' if st else '') + ('_Dlinks' if dl else '') + ('_Drechts' if dr else '')
            yield name, (gurt, st, dl, dr)


def symbol(b, path):
    """8-bit BMP, run-length encoded (BI_RLE8), bottom row first; the palette
    holds the picture's colours in the order they first appear."""
    farben = {}
    zeilen = []
    for y in range(b.h):
        zeile = bytearray()
        for x in range(b.w):
            c = tuple(b.p[y * b.w + x][:3])
            zeile.append(farben.setdefault(c, len(farben)))
        zeilen.append(zeile)
    if len(farben) > 256:
        raise ValueError(path + ': more than 256 colours')
    data = bytearray()
    for zeile in reversed(zeilen):
        x = 0
        while x < b.w:
            n = 1
            while x + n < b.w and n < 255 and zeile[x + n] == zeile[x]:
                n += 1
            data += bytes((n, zeile[x]))
            x += n
        data += b'\0\0'  # end of the row
    data += b'\0\1'      # end of the picture
    pal = b''.join(bytes((bl, g, r, 0)) for r, g, bl in farben)
    offset = 14 + 40 + len(pal)
    head = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, b.w, b.h, 1, 8, 1, len(data), 2835, 2835, len(farben), 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(head + info + pal + bytes(data))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    ziele = sys.argv[1:] or [os.path.join(root, 'data', 'bitmaps', 'snidef'),
                             os.path.join(root, 'examples', 'knoten1', 'EXEC', '7r-krn07', 'data', 'snidef')]
    symbole = sys.argv[1:] or [os.path.join(root, 'data', 'bitmaps', 'snidef'),
                               os.path.join(root, 'examples', 'knoten1', 'EXEC', 'FONT')]
    for name, art in namen():
        b = bild(*art)
        for z in ziele:
            b.png(os.path.join(z, name + '.png'))
        for z in symbole:
            symbol(b, os.path.join(z, name + '.ocm'))


if __name__ == '__main__':
    main()
