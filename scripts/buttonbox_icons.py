#!/usr/bin/env python3
"""Draws the icons of the dialogs' button boxes: a green tick (Ok), a red
cross (Cancel) and a blue question mark (Help), 32 x 32 pixels, as ICO files
with one 32-bit image each.

Usage: python3 scripts/buttonbox_icons.py <folder>
"""
import math
import struct
import sys
from pathlib import Path

N = 32


def leer():
    return [[(0, 0, 0, 0)] * N for _ in range(N)]


def strich(bild, punkte, breite, farbe):
    """A polyline of the given width (pixels whose centre lies within
    breite / 2 of a segment are painted)."""
    for y in range(N):
        for x in range(N):
            px, py = x + 0.5, y + 0.5
            for (x0, y0), (x1, y1) in zip(punkte, punkte[1:]):
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
                if math.hypot(px - x0 - t * dx, py - y0 - t * dy) <= breite / 2:
                    bild[y][x] = farbe
                    break


def bogen(cx, cy, r, von, bis, schritte=24):
    return [(cx + r * math.cos(math.radians(von + (bis - von) * i / schritte)),
             cy + r * math.sin(math.radians(von + (bis - von) * i / schritte)))
            for i in range(schritte + 1)]


def ok():
    b = leer()
    strich(b, [(6, 17), (13, 24), (26, 8)], 5, (0, 150, 0, 255))
    return b


def abbruch():
    b = leer()
    strich(b, [(8, 8), (24, 24)], 5, (210, 0, 0, 255))
    strich(b, [(24, 8), (8, 24)], 5, (210, 0, 0, 255))
    return b


def hilfe():
    b = leer()
    blau = (0, 70, 200, 255)
    strich(b, bogen(16, 11, 6, 180, 405) + [(16, 19), (16, 21)], 4, blau)
    strich(b, [(16, 26), (16, 27)], 4, blau)
    return b


def ico(bild):
    """ICO with one 32-bit BMP image: BGRA rows bottom-up, then the AND mask."""
    pixel = bytearray()
    for y in range(N - 1, -1, -1):
        for (r, g, bl, a) in bild[y]:
            pixel += bytes((bl, g, r, a))
    maske = bytearray()
    zeile = ((N + 31) // 32) * 4
    for y in range(N - 1, -1, -1):
        bits = bytearray(zeile)
        for x in range(N):
            if bild[y][x][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        maske += bits
    kopf = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 32, 0, len(pixel) + len(maske), 0, 0, 0, 0)
    daten = kopf + pixel + maske
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", N, N, 0, 0, 1, 32, len(daten), 22) + daten


BILDER = {"varn_ok.ico": ok, "varn_abbruch.ico": abbruch, "varn_hilfe.ico": hilfe}

if __name__ == "__main__":
    ziel = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    ziel.mkdir(parents=True, exist_ok=True)
    for name, zeichne in BILDER.items():
        (ziel / name).write_bytes(ico(zeichne()))
