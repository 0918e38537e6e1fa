#!/usr/bin/env python3
"""Draws the pictures of the annex selection dialog into resources/annex/.

ef01.png ... ef20.png: the flag of annex id k as ef<k + 1>, 26 x 19 pixels,
the same drawing as strip k of the annex sheets' EuroFlags.bmp
(scripts/nad_bilder.py), so that a set shows one flag wherever it is
chosen. ec_tool.png: the picture of the button that starts the annex
editor, 43 x 10 pixels: a small European flag and a pencil pointing at it.
PNG; resources/annex.qrc names them with the dialog's ".ico" paths (Qt
reads them by their content).

Usage: python3 scripts/draw_annex_pictures.py [out-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_mainwindow_pictures import Bild  # noqa: E402
import nad_bilder  # noqa: E402

TOOL_W, TOOL_H = 43, 10
EU_BLAU = nad_bilder.EU_BLUE
EU_GELB = nad_bilder.EU_YELLOW
GRAU = nad_bilder.GREY
HOLZ = (236, 200, 150)
MINE = (60, 60, 60)
SCHAFT = (245, 190, 30)
KANTE = (150, 105, 10)
KAPPE = (220, 120, 130)
ZWINGE = (170, 170, 170)


def flaggen():
    """The 20 flags, cut from the strip the annex sheets draw."""
    streifen = nad_bilder.Bild(nad_bilder.FLAG_W, nad_bilder.FLAG_H * nad_bilder.FLAGS)
    for i in range(nad_bilder.FLAGS):
        nad_bilder.flagge(streifen, i)
    bilder = []
    for i in range(nad_bilder.FLAGS):
        b = Bild(nad_bilder.FLAG_W, nad_bilder.FLAG_H)
        for y in range(nad_bilder.FLAG_H):
            for x in range(nad_bilder.FLAG_W):
                b.set(x, y, streifen.p[i * nad_bilder.FLAG_H + y][x])
        bilder.append(b)
    return bilder


def werkzeug():
    """The annex editor: a European flag (blue, a ring of eight yellow dots)
    and a pencil lying to its right with the point towards it. The dialog's
    layout may give the button no more than the picture's width, so the
    drawing keeps two clear columns each side, off the button's frame."""
    b = Bild(TOOL_W, TOOL_H)
    b.rect(2, 0, 15, 10, EU_BLAU)
    b.frame(2, 0, 15, 10, GRAU)
    for (x, y) in ((8, 2), (10, 3), (11, 5), (10, 7), (8, 8), (6, 7), (5, 5), (6, 3)):
        b.set(x, y, EU_GELB)
    # The pencil from x 17 to 40, 7 pixels thick about the row 5: the cone
    # of the sharpened wood widens by 3 pixels each side over its 7
    # columns, with the graphite in its first two.
    for x in range(17, 24):
        halb = (x - 17) // 2
        for y in range(5 - halb, 5 + halb + 1):
            b.set(x, y, MINE if x < 19 else HOLZ)
    # Shaft, its dark edges, the metal band and the eraser (rows 2 to 8).
    b.rect(24, 2, 35, 9, SCHAFT)
    b.rect(24, 2, 35, 3, KANTE)
    b.rect(24, 8, 35, 9, KANTE)
    b.rect(35, 2, 37, 9, ZWINGE)
    b.rect(37, 2, 41, 9, KAPPE)
    return b


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'resources', 'annex')
    for i, flagge in enumerate(flaggen()):
        flagge.png(os.path.join(out, 'ef%02d.png' % (i + 1)))
    werkzeug().png(os.path.join(out, 'ec_tool.png'))


if __name__ == '__main__':
    main()
