#!/usr/bin/env python3
"""Draws the backgrounds of the text buttons of the input pages, 18 pixels
high (the sheets stretch them to the button's width):

  TextButtonBg.bmp             the button, light grey shading downwards
  TextButtonBg_ro.bmp          the same under the mouse, light blue
  TextButtonBgInaktive.bmp     a disabled button, flat pale grey
  TextButtonBgInaktive_ro.bmp  a disabled button under the mouse

24-bit BMP files, 64 x 18 pixels.

Usage: python3 scripts/textbutton_bilder.py <folder>
"""
import struct
import sys
from pathlib import Path

W, H = 64, 18


def shade(top, bottom, y):
    f = y / (H - 1)
    return tuple(round(a + (b - a) * f) for a, b in zip(top, bottom))


def write(path, rows):
    line = W * 3
    line += (-line) % 4
    data = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up rows
        r = bytearray()
        for (cr, cg, cb) in rows[y]:
            r += bytes((cb, cg, cr))
        r += bytes(line - len(r))
        data += r
    offset = 14 + 40
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    Path(path).write_bytes(head + info + bytes(data))


def picture(top, bottom):
    return [[shade(top, bottom, y)] * W for y in range(H)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "TextButtonBg.bmp", picture((250, 250, 250), (214, 214, 214)))
    write(folder / "TextButtonBg_ro.bmp", picture((236, 244, 252), (178, 206, 236)))
    write(folder / "TextButtonBgInaktive.bmp", picture((240, 240, 240), (232, 232, 232)))
    write(folder / "TextButtonBgInaktive_ro.bmp", picture((236, 236, 236), (226, 226, 226)))


if __name__ == "__main__":
    main()
