#!/usr/bin/env python3
"""Draws the embedded pictures of the views into resources/views/:
fem_scala.png, the colour bar of the plate contours (100 rainbow colours as
2-pixel stripes, 200 x 20), and wood.png, the 69 x 45 grain texture of the
3D view's members. Plain PNG writer, no imaging library needed; the output
is the same on every machine."""

import math
import os
import struct
import sys
import zlib


def png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def float32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def rainbow(i):
    # The contour colours: x = i / 100, each channel a tent of slope 4
    # around its centre, cut to [0, 1], taken in single precision.
    x = i / 100.0

    def channel(centre):
        v = min(max(1.5 - 4.0 * abs(x - centre), 0.0), 1.0)
        return int(math.floor(255.0 * float32(v)))

    return (channel(0.75), channel(0.5), channel(0.25))


def wood(x, y):
    # Grain along x: year rings as a slow wave across y, bent a little
    # along the member, darker late wood in every ring.
    ring = (y + 2.5 * math.sin(x / 11.0) + 1.2 * math.sin(x / 4.3)) / 5.5
    late = 0.5 + 0.5 * math.cos(2.0 * math.pi * ring)
    late = late ** 3
    base = (214, 170, 112)
    dark = (160, 110, 62)
    return tuple(int(round(b + (d - b) * late)) for b, d in zip(base, dark))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "views")
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "fem_scala.png"), 200, 20, lambda x, y: rainbow(x // 2))
    png(os.path.join(out, "wood.png"), 69, 45, wood)


if __name__ == "__main__":
    main()
