#!/usr/bin/env python3
"""Draws the icons and pictures of the main window into resources/mainwindow/.

Plain drawings (rectangles, discs, strokes, a small pixel font), written as
PNG with the standard library only. Files named .ico in the resource paths
are PNG pictures under that name; Qt reads them by their content.

Usage: python3 scripts/draw_mainwindow_pictures.py [out-folder]
"""
import math
import os
import struct
import sys
import zlib

FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    '2': ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    '!': ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    '=': ["00000", "00000", "11111", "00000", "11111", "00000", "00000"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
}


class Bild:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.p = [list(bg) for _ in range(w * h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            if len(c) == 3:
                c = (c[0], c[1], c[2], 255)
            self.p[y * self.w + x] = list(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def _bereich(self, x0, y0, x1, y1):
        # Only the pixels of the bounding box can be painted.
        xs = range(max(0, int(math.floor(x0)) - 1), min(self.w, int(math.ceil(x1)) + 2))
        ys = range(max(0, int(math.floor(y0)) - 1), min(self.h, int(math.ceil(y1)) + 2))
        return xs, ys

    def disc(self, cx, cy, r, c, inner=-1.0):
        xs, ys = self._bereich(cx - r, cy - r, cx + r, cy + r)
        for y in ys:
            for x in xs:
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r and d >= inner:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c, t=2.0):
        lx, ly = x1 - x0, y1 - y0
        n = lx * lx + ly * ly or 1.0
        xs, ys = self._bereich(min(x0, x1) - t, min(y0, y1) - t, max(x0, x1) + t, max(y0, y1) + t)
        for y in ys:
            for x in xs:
                px, py = x + 0.5 - x0, y + 0.5 - y0
                u = max(0.0, min(1.0, (px * lx + py * ly) / n))
                if math.hypot(px - u * lx, py - u * ly) <= t / 2:
                    self.set(x, y, c)

    def poly(self, pts, c):
        xs, ys = self._bereich(min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts),
                               max(p[1] for p in pts))
        for y in ys:
            for x in xs:
                px, py = x + 0.5, y + 0.5
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.set(x, y, c)

    def text(self, x0, y0, s, c, scale=2):
        for k, ch in enumerate(s):
            g = FONT[ch]
            for r, row in enumerate(g):
                for col, bit in enumerate(row):
                    if bit == '1':
                        self.rect(x0 + (k * 6 + col) * scale, y0 + r * scale,
                                  x0 + (k * 6 + col + 1) * scale, y0 + (r + 1) * scale, c)

    def png(self, path):
        raw = b''.join(b'\x00' + bytes(v for px in self.p[y * self.w:(y + 1) * self.w] for v in px)
                       for y in range(self.h))

        def chunk(t, d):
            return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
        data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)


BLAU = (40, 90, 170)
DUNKEL = (40, 40, 60)
ROT = (200, 40, 40)
GRUEN = (30, 140, 60)
GRAU = (130, 130, 130)
WEISS = (255, 255, 255)
GELB = (245, 200, 40)
HOLZ = (196, 150, 90)


def kreis_symbol(farbe, zeichen, n=48):
    b = Bild(n, n)
    b.disc(n / 2, n / 2, n / 2 - 2, farbe)
    s = 2 if n < 40 else 3
    b.text(n / 2 - 2.5 * s, n / 2 - 3.5 * s, zeichen, WEISS, s)
    return b


def schrift_symbol(farbe, text, w=48, h=48, scale=3):
    b = Bild(w, h)
    b.rect(2, 2, w - 2, h - 2, farbe)
    tw = (len(text) * 6 - 1) * scale
    b.text((w - tw) // 2, (h - 7 * scale) // 2, text, WEISS, scale)
    return b


def seite(dunkel=False):
    b = Bild(48, 48)
    b.rect(10, 4, 38, 44, BLAU if dunkel else WEISS)
    b.frame(10, 4, 38, 44, DUNKEL, 2)
    for y in range(12, 40, 6):
        b.rect(14, y, 34, y + 2, WEISS if dunkel else GRAU)
    return b


def vorschau():
    b = seite()
    b.disc(30, 30, 10, DUNKEL, 7)
    b.line(36, 36, 45, 45, DUNKEL, 4)
    return b


def drucker():
    b = Bild(48, 48)
    b.rect(14, 4, 34, 20, WEISS)
    b.frame(14, 4, 34, 20, DUNKEL, 2)
    b.rect(4, 18, 44, 36, GRAU)
    b.frame(4, 18, 44, 36, DUNKEL, 2)
    b.rect(14, 30, 34, 44, WEISS)
    b.frame(14, 30, 34, 44, DUNKEL, 2)
    return b


def diskette():
    b = Bild(48, 48)
    b.rect(6, 6, 42, 42, BLAU)
    b.rect(14, 6, 34, 18, (200, 200, 210))
    b.rect(12, 26, 36, 42, WEISS)
    return b


def ende():
    b = Bild(48, 48)
    b.rect(12, 4, 36, 44, (150, 90, 50))
    b.frame(12, 4, 36, 44, DUNKEL, 2)
    b.disc(31, 25, 2.5, GELB)
    b.line(2, 24, 10, 24, ROT, 4)
    b.poly([(0, 24), (8, 17), (8, 31)], ROT)
    return b


def werkzeug():
    b = Bild(48, 48)
    b.disc(24, 24, 18, GRAU)
    for k in range(8):
        a = k * math.pi / 4
        b.disc(24 + 18 * math.cos(a), 24 + 18 * math.sin(a), 5, GRAU)
    b.disc(24, 24, 7, (0, 0, 0, 0))
    return b


def rechnen():
    b = Bild(48, 48)
    b.rect(8, 4, 40, 44, DUNKEL)
    b.rect(12, 8, 36, 16, (180, 230, 180))
    for r in range(3):
        for c in range(3):
            b.rect(12 + c * 9, 20 + r * 8, 18 + c * 9, 25 + r * 8, GRUEN if (r, c) == (2, 2) else WEISS)
    return b


def import_bild():
    b = Bild(48, 48)
    b.rect(18, 8, 44, 40, WEISS)
    b.frame(18, 8, 44, 40, DUNKEL, 2)
    for y in (16, 24, 32):
        b.rect(18, y, 44, y + 1, GRAU)
    b.line(2, 24, 18, 24, GRUEN, 5)
    b.poly([(24, 24), (14, 14), (14, 34)], GRUEN)
    return b


def plan():
    b = Bild(48, 48)
    b.rect(4, 8, 44, 40, BLAU)
    b.frame(8, 12, 40, 36, WEISS, 1)
    b.line(8, 36, 24, 18, WEISS, 1.5)
    b.line(24, 18, 40, 36, WEISS, 1.5)
    b.line(24, 18, 24, 36, WEISS, 1.5)
    return b


def programm():
    b = Bild(48, 48)
    b.rect(2, 30, 46, 40, HOLZ)
    b.line(24, 34, 24, 4, HOLZ, 8)
    b.line(24, 34, 6, 12, HOLZ, 7)
    b.rect(14, 22, 34, 42, (96, 160, 192, 220))
    for x, y in ((19, 30), (29, 30), (19, 37), (29, 37), (24, 26)):
        b.disc(x, y, 2, DUNKEL)
    return b


def haken(farbe=GRUEN):
    b = Bild(32, 32)
    b.line(6, 17, 13, 25, farbe, 4)
    b.line(13, 25, 27, 7, farbe, 4)
    return b


def kreuz(farbe=ROT, n=32):
    b = Bild(n, n)
    b.line(6, 6, n - 6, n - 6, farbe, 4)
    b.line(n - 6, 6, 6, n - 6, farbe, 4)
    return b


def vm_bild():
    b = Bild(46, 30)
    b.rect(0, 6, 46, 24, HOLZ)
    for x in (8, 18, 28, 38):
        for y in (11, 19):
            b.disc(x, y, 2.5, (20, 20, 120))
    return b


def papierkorb():
    b = Bild(16, 16)
    b.rect(3, 2, 13, 4, GRAU)
    b.rect(6, 0, 10, 2, GRAU)
    b.rect(4, 5, 12, 15, GRAU)
    for x in (6, 8, 10):
        b.rect(x, 6, x + 1, 14, WEISS)
    return b


def regenbogen(t):
    # Blue over cyan, green and yellow to red, as the contour plots.
    stops = [(0.0, (0, 0, 255)), (0.25, (0, 255, 255)), (0.5, (0, 255, 0)), (0.75, (255, 255, 0)), (1.0, (255, 0, 0))]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0)
            return tuple(int(round(a + (b - a) * u)) for a, b in zip(c0, c1))
    return stops[-1][1]


def ergebnis(art):
    b = Bild(29, 23, WEISS + (255,))
    b.frame(0, 0, 29, 23, GRAU)
    if art == 1:  # contours
        for x in range(1, 28):
            b.rect(x, 1, x + 1, 22, regenbogen(x / 27.0))
    elif art == 2:  # deformed shape
        b.frame(3, 5, 26, 18, GRAU)
        pts = [(3 + i, 5 + 4 * math.sin(i / 23.0 * math.pi)) for i in range(24)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            b.line(x0, y0, x1, y1, ROT, 1.5)
            b.line(x0, y0 + 13, x1, y1 + 13, ROT, 1.5)
    elif art == 3:  # vectors
        for x, y in ((7, 7), (15, 7), (22, 7), (7, 16), (15, 16), (22, 16)):
            b.line(x - 4, y + 3, x + 4, y - 3, BLAU, 1.5)
            b.disc(x + 4, y - 3, 1.5, BLAU)
    else:  # mesh
        for x in range(2, 28, 6):
            b.line(x, 2, x, 21, DUNKEL, 1)
        for y in range(2, 22, 6):
            b.line(2, y, 27, y, DUNKEL, 1)
        for x in range(2, 22, 6):
            b.line(x, 20, x + 6, 2, DUNKEL, 1)
    return b


def zoom(zeichen):
    b = Bild(45, 43)
    b.disc(18, 18, 15, DUNKEL, 12)
    b.disc(18, 18, 12, WEISS)
    b.line(29, 29, 42, 41, DUNKEL, 5)
    b.text(13, 11, zeichen, DUNKEL, 2)
    return b


def textur(grund, linie, schraeg=False):
    b = Bild(64, 64, grund + (255,))
    for k in range(0, 64, 8):
        for x in range(64):
            y = (k + 2 * math.sin((x + k * 3) / 10.0)) % 64 if not schraeg else k
            b.set(x, int(y), linie)
            b.set(x, int(y + 1) % 64, linie)
    return b


def winkel():
    b = Bild(200, 120, WEISS + (255,))
    b.line(20, 100, 190, 100, DUNKEL, 2)
    b.line(20, 100, 20 + 160 * math.cos(math.radians(35)), 100 - 160 * math.sin(math.radians(35)), ROT, 3)
    for i in range(36):
        a0, a1 = math.radians(i), math.radians(i + 1)
        b.line(20 + 70 * math.cos(a0), 100 - 70 * math.sin(a0), 20 + 70 * math.cos(a1), 100 - 70 * math.sin(a1), BLAU, 2)
    b.poly([(20 + 70 * math.cos(math.radians(35)), 100 - 70 * math.sin(math.radians(35))),
            (20 + 62 * math.cos(math.radians(28)), 100 - 62 * math.sin(math.radians(28))),
            (20 + 78 * math.cos(math.radians(28)), 100 - 78 * math.sin(math.radians(28)))], BLAU)
    return b


def warnung():
    b = Bild(48, 48)
    b.poly([(24, 3), (46, 44), (2, 44)], GELB)
    b.text(18, 17, '!', DUNKEL, 3)
    return b


def zurueck():
    b = Bild(24, 24)
    for i in range(0, 181, 6):
        a0, a1 = math.radians(i), math.radians(i + 6)
        b.line(12 + 7 * math.cos(a0), 14 - 7 * math.sin(a0), 12 + 7 * math.cos(a1), 14 - 7 * math.sin(a1), BLAU, 3)
    b.poly([(1, 13), (9, 13), (5, 20)], BLAU)
    return b


def aus():
    b = Bild(24, 24)
    b.disc(12, 13, 10, ROT, 7)
    b.rect(10, 1, 14, 13, (0, 0, 0, 0))
    b.rect(11, 1, 13, 12, ROT)
    return b


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'resources', 'mainwindow')
    bilder = {
        'prog.png': programm(),
        'nad.png': schrift_symbol(BLAU, 'NA'),
        'nadi.png': schrift_symbol(GRAU, 'NA'),
        'prev.png': vorschau(),
        'dru.png': drucker(),
        'sav.png': diskette(),
        'help.png': kreis_symbol(BLAU, '?'),
        'exit.png': ende(),
        'varn_cal.png': rechnen(),
        'tool.png': werkzeug(),
        'snigrexport.png': import_bild(),
        'sys2d.png': schrift_symbol(GRUEN, '2D'),
        'sys3d.png': schrift_symbol(BLAU, '3D'),
        'plan.png': plan(),
        'winkeldefinition.png': winkel(),
        'vm.png': vm_bild(),
        'trash.png': papierkorb(),
        'blech_result_1.png': ergebnis(1),
        'blech_result_2.png': ergebnis(2),
        'blech_result_3.png': ergebnis(3),
        'blech_result_4.png': ergebnis(4),
        'zoom_1.png': zoom('1'),
        'zoom_plus.png': zoom('+'),
        'zoom_minus.png': zoom('-'),
        'kerto.png': textur((220, 190, 150), (170, 130, 90), True),
        'undo.png': zurueck(),
        'turn_off.png': aus(),
        'save.png': diskette(),
        'tip_msg_symbol.png': kreis_symbol(GRUEN, 'i'),
        'warning_msg_symbol.png': warnung(),
        'error_msg_symbol.png': kreis_symbol(ROT, '!'),
        'abbrechen23x21f.png': kreuz(ROT, 23),
        'bestaetigen22x21f.png': haken(),
    }
    for name, b in bilder.items():
        b.png(os.path.join(out, name))


if __name__ == '__main__':
    main()
