#!/usr/bin/env python3
"""Draws the page's home-screen icons (web/icons/icon-*.png): the boat under sail on the sea,
in the splash's colours, with a margin wide enough for a launcher's round mask."""
import math
import struct
import sys
import zlib
from pathlib import Path

SEA_TOP = (18, 84, 133)
SEA_LOW = (10, 52, 92)
WAVE = (120, 190, 230)
HULL = (122, 72, 38)
SAIL = (255, 240, 184)
MAST = (70, 44, 24)


def inside(poly, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def colour(u, v):
    """The icon at (u, v) in 0..1, top-left origin."""
    hull = [(0.24, 0.62), (0.76, 0.62), (0.66, 0.72), (0.34, 0.72)]
    sail = [(0.52, 0.24), (0.52, 0.58), (0.74, 0.58)]
    jib = [(0.48, 0.30), (0.48, 0.58), (0.32, 0.58)]
    if inside(hull, u, v):
        return HULL
    if 0.48 <= u <= 0.52 and 0.20 <= v <= 0.62:
        return MAST
    if inside(sail, u, v) or inside(jib, u, v):
        return SAIL
    for base in (0.76, 0.84):
        crest = base + 0.012 * math.sin(u * 25.0)
        if crest <= v <= crest + 0.018 and 0.18 <= u <= 0.82:
            return WAVE
    t = v
    return tuple(round(a + (b - a) * t) for a, b in zip(SEA_TOP, SEA_LOW))


def png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(colour((x + 0.5) / size, (y + 0.5) / size))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / 'icons')
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (out / f'icon-{size}.png').write_bytes(png(size))


if __name__ == '__main__':
    main()
