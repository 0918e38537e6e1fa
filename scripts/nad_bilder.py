#!/usr/bin/env python3
"""Draws the pictures of the annex selection sheets: "EuroFlags.bmp" (one
26 x 19 flag per annex id 0 ... 19, one under another) and "Buttons.bmp"
(button pictures at the rows 435, 458, 577, 587 and 598, four states side
by side: inactive, normal, under the mouse, pressed). 24-bit BMP files.

The flags are simple drawings of national flags (stripes and crosses);
ids without a country of their own get a plain blue flag with the id's
marks. Id 18 is Germany, id 19 the Eurocode recommendations (blue with a
ring of yellow dots).

Usage: python3 scripts/nad_bilder.py <folder>
"""
import math
import struct
import sys
from pathlib import Path

FLAG_W, FLAG_H, FLAGS = 26, 19, 20

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (206, 17, 38)
GOLD = (255, 206, 0)
BLUE = (0, 56, 147)
EU_BLUE = (0, 51, 153)
EU_YELLOW = (255, 204, 0)
GREEN = (0, 146, 70)
ORANGE = (255, 136, 62)
GREY = (128, 128, 128)
FACE = (212, 208, 200)
SHEET = (255, 251, 240)


class Bild:
    def __init__(self, w, h, farbe=WHITE):
        self.w, self.h = w, h
        self.p = [[farbe] * w for _ in range(h)]

    def punkt(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def rechteck(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.punkt(x, y, c)

    def rahmen(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.punkt(x, y0, c)
            self.punkt(x, y1, c)
        for y in range(y0, y1 + 1):
            self.punkt(x0, y, c)
            self.punkt(x1, y, c)

    def linie(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.punkt(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def speichern(self, pfad):
        zeile = self.w * 3
        zeile += (-zeile) % 4
        daten = bytearray()
        for y in range(self.h - 1, -1, -1):  # bottom-up rows
            r = bytearray()
            for (cr, cg, cb) in self.p[y]:
                r += bytes((cb, cg, cr))
            r += bytes(zeile - len(r))
            daten += r
        offset = 14 + 40
        kopf = struct.pack("<2sIHHI", b"BM", offset + len(daten), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
        Path(pfad).write_bytes(kopf + info + bytes(daten))


def streifen_quer(b, top, farben):
    n = len(farben)
    for i, c in enumerate(farben):
        y0 = top + i * FLAG_H // n
        y1 = top + (i + 1) * FLAG_H // n - 1
        b.rechteck(0, y0, FLAG_W - 1, y1, c)


def streifen_hoch(b, top, farben):
    n = len(farben)
    for i, c in enumerate(farben):
        x0 = i * FLAG_W // n
        x1 = (i + 1) * FLAG_W // n - 1
        b.rechteck(x0, top, x1, top + FLAG_H - 1, c)


def kreuz(b, top, grund, farbe, rand=None):
    b.rechteck(0, top, FLAG_W - 1, top + FLAG_H - 1, grund)
    if rand:
        b.rechteck(6, top, 11, top + FLAG_H - 1, rand)
        b.rechteck(0, top + 6, FLAG_W - 1, top + 12, rand)
    b.rechteck(7, top, 10, top + FLAG_H - 1, farbe)
    b.rechteck(0, top + 7, FLAG_W - 1, top + 11, farbe)


def europa(b, top):
    b.rechteck(0, top, FLAG_W - 1, top + FLAG_H - 1, EU_BLUE)
    for k in range(12):
        a = 2 * math.pi * k / 12
        b.punkt(round(13 + 6 * math.cos(a)), round(top + 9 + 6 * math.sin(a)), EU_YELLOW)


# The flags by annex id: national annexes of the member states where the id
# names one, otherwise the plain blue flag with the id in dots.
FLAGGEN = {
    0: lambda b, top: streifen_hoch(b, top, [BLUE, WHITE, RED]),      # France
    1: lambda b, top: streifen_quer(b, top, [RED, WHITE, RED]),       # Austria
    2: lambda b, top: streifen_hoch(b, top, [GREEN, WHITE, RED]),     # Italy
    3: lambda b, top: streifen_quer(b, top, [RED, WHITE, BLUE]),      # the Netherlands
    4: lambda b, top: streifen_hoch(b, top, [BLACK, GOLD, RED]),      # Belgium
    5: lambda b, top: kreuz(b, top, RED, WHITE),                      # Denmark
    6: lambda b, top: kreuz(b, top, BLUE, GOLD),                      # Sweden
    7: lambda b, top: kreuz(b, top, WHITE, BLUE),                     # Finland
    8: lambda b, top: kreuz(b, top, RED, BLUE, WHITE),                # Norway
    9: lambda b, top: streifen_quer(b, top, [WHITE, RED]),            # Poland
    10: lambda b, top: streifen_quer(b, top, [RED, GOLD, RED]),       # Spain
    11: lambda b, top: streifen_hoch(b, top, [GREEN, WHITE, ORANGE]), # Ireland
    12: lambda b, top: streifen_quer(b, top, [WHITE, GREEN, RED]),    # Bulgaria
    13: lambda b, top: streifen_quer(b, top, [RED, WHITE, GREEN]),    # Hungary
    14: lambda b, top: streifen_quer(b, top, [GOLD, GREEN, RED]),     # Lithuania
    15: lambda b, top: streifen_quer(b, top, [WHITE, BLUE, RED]),     # Slovenia
    18: lambda b, top: streifen_quer(b, top, [BLACK, RED, GOLD]),     # Germany
    19: europa,                                                       # EC recommendations
}


def flagge(b, i):
    top = i * FLAG_H
    if i in FLAGGEN:
        FLAGGEN[i](b, top)
    else:
        b.rechteck(0, top, FLAG_W - 1, top + FLAG_H - 1, BLUE)
        for k in range(i % 10 + 1):
            b.punkt(3 + 2 * k, top + 9, WHITE)
    b.rahmen(0, top, FLAG_W - 1, top + FLAG_H - 1, GREY)


# Buttons: (row, width, height, drawing of the face).
def knopf(b, x0, y0, w, h, zustand, zeichnen):
    grund = SHEET if zustand != 3 else (235, 230, 220)
    b.rechteck(x0, y0, x0 + w - 1, y0 + h - 1, grund)
    hell, dunkel = (WHITE, GREY) if zustand != 3 else (GREY, WHITE)
    b.linie(x0, y0, x0 + w - 1, y0, hell)
    b.linie(x0, y0, x0, y0 + h - 1, hell)
    b.linie(x0, y0 + h - 1, x0 + w - 1, y0 + h - 1, dunkel)
    b.linie(x0 + w - 1, y0, x0 + w - 1, y0 + h - 1, dunkel)
    farbe = GREY if zustand == 0 else (BLUE if zustand == 2 else BLACK)
    d = 1 if zustand == 3 else 0
    zeichnen(b, x0 + d, y0 + d, w, h, farbe)


def pfeil_liste(b, x, y, w, h, c):
    # "choose": a small list with an arrow pointing into it
    for k in range(3):
        b.linie(x + 4, y + 2 + 2 * k, x + 18, y + 2 + 2 * k, c)
    b.linie(x + 24, y + 5, x + w - 5, y + 5, c)
    b.linie(x + 24, y + 5, x + 27, y + 2, c)
    b.linie(x + 24, y + 5, x + 27, y + 8, c)


def stift(b, x, y, w, h, c):
    # "edit": a pencil
    b.linie(x + 2, y + h - 3, x + w - 3, y + 2, c)
    b.linie(x + 3, y + h - 3, x + w - 3, y + 3, c)
    b.punkt(x + 2, y + h - 2, c)


def auswahl(b, x, y, w, h, c):
    # "select an annex": a flag and a list with an arrow
    b.rechteck(x + 5, y + 6, x + 18, y + 15, EU_BLUE if c != GREY else GREY)
    for k in range(4):
        b.linie(x + 24, y + 7 + 4 * k, x + w - 8, y + 7 + 4 * k, c)
    b.linie(x + 8, y + 28, x + w - 10, y + 28, c)
    b.linie(x + w - 10, y + 28, x + w - 14, y + 24, c)
    b.linie(x + w - 10, y + 28, x + w - 14, y + 32, c)


def abbrechen(b, x, y, w, h, c):
    # "abbrechen": a cross
    farbe = c if c == GREY else RED
    for d in range(2):
        b.linie(x + 19 + d, y + 4, x + 30 + d, y + h - 5, farbe)
        b.linie(x + 30 + d, y + 4, x + 19 + d, y + h - 5, farbe)


def ok(b, x, y, w, h, c):
    # "ok": a tick
    farbe = c if c == GREY else GREEN
    for d in range(2):
        b.linie(x + 17, y + 9 + d, x + 22, y + h - 5 + d, farbe)
        b.linie(x + 22, y + h - 5 + d, x + 33, y + 4 + d, farbe)


BUTTONS = [(435, 50, 20, abbrechen), (458, 50, 20, ok), (577, 40, 10, pfeil_liste), (587, 12, 11, stift),
           (598, 56, 40, auswahl)]


def main(ordner):
    ziel = Path(ordner)
    ziel.mkdir(parents=True, exist_ok=True)
    flaggen = Bild(FLAG_W, FLAG_H * FLAGS)
    for i in range(FLAGS):
        flagge(flaggen, i)
    flaggen.speichern(ziel / "EuroFlags.bmp")
    breite = max(4 * w for (_, w, _, _) in BUTTONS)
    hoehe = max(r + h for (r, _, h, _) in BUTTONS)
    knoepfe = Bild(breite, hoehe, FACE)
    for (row, w, h, zeichnen) in BUTTONS:
        for zustand in range(4):
            knopf(knoepfe, zustand * w, row, w, h, zustand, zeichnen)
    knoepfe.speichern(ziel / "Buttons.bmp")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
