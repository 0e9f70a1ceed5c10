#!/usr/bin/python3
"""Draws the PNG icons from the shapes of glassfin.svg (rectangles and polygons on a 256 grid).

Run after changing glassfin.svg: python3 data/icons/make_icons.py. Standard library only.
"""
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SAMPLES = 4  # per pixel and axis, for smooth edges


def shapes():
    svg = open(os.path.join(HERE, "glassfin.svg"), encoding="utf-8").read()
    found = []
    for tag in re.finditer(r"<(rect|polygon)\s([^>]*)/>", svg):
        attrs = dict(re.findall(r'(\w+)="([^"]*)"', tag.group(2)))
        colour = tuple(int(attrs["fill"][i:i + 2], 16) for i in (1, 3, 5))
        if tag.group(1) == "rect":
            x, y, w, h = (float(attrs[k]) for k in ("x", "y", "width", "height"))
            points = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        else:
            points = [tuple(map(float, p.split(","))) for p in attrs["points"].split()]
        found.append((points, colour))
    return found


def inside(points, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def render(size, drawn):
    rows = []
    scale = 256.0 / size
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for points, fill in drawn:
                        if inside(points, x, y):
                            colour = fill
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = SAMPLES * SAMPLES
            row += bytes((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    drawn = shapes()
    for size in SIZES:
        folder = os.path.join(HERE, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "glassfin.png"), "wb") as f:
            f.write(png(size, render(size, drawn)))


if __name__ == "__main__":
    main()
