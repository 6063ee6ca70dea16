#!/usr/bin/env python3
"""Draws the test level's background layers as PNGs that tile sideways (data/sprites/parallax_*.png)."""
import math
import struct
import sys
import zlib
from pathlib import Path

W, H = 384, 96


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def layer(height_at, colour, detail=None):
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            top = H - height_at(x)
            if y >= top:
                c = detail(x, y, top) if detail else colour
                row += list(c)
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def far(x):  # three sharp peaks
    t = (x % 128) / 128
    return 30 + 50 * (1 - abs(2 * t - 1))


def mid(x):  # four round hills
    return 28 + 18 * (0.5 + 0.5 * math.sin(2 * math.pi * x / 96))


def near(x):  # grass with a post every 64 pixels
    return 80 if x % 64 < 8 else 18


def snow(x, y, top):
    return (235, 240, 250, 255) if y < top + 8 else (120, 135, 170, 255)


def stripes(x, y, top):
    return (70, 110, 80, 255) if (y - top) % 12 < 6 else (60, 95, 70, 255)


out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/sprites")
png(out / "parallax_far.png", layer(far, None, snow))
png(out / "parallax_mid.png", layer(mid, None, stripes))
png(out / "parallax_near.png", layer(near, (40, 55, 35, 255)))
