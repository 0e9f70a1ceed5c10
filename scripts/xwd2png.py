#!/usr/bin/env python3
"""Converts a 24- or 32-bit ZPixmap XWD screen dump (from `xwd -root`) to PNG, cropped to WxH;
a fourth argument is written into the PNG as its Software text chunk."""
import struct
import sys
import zlib

data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
header_size, width, height = header[0], header[4], header[5]
bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
step = bits_per_pixel // 8
crop_w, crop_h = (int(v) for v in sys.argv[3].split("x")) if len(sys.argv) > 3 else (width, height)
pixels = data[header_size + ncolors * 12:]
rows = []
for y in range(crop_h):
    line = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
    rows.append(b"\0" + b"".join(bytes((line[step * x + 2], line[step * x + 1], line[step * x])) for x in range(crop_w)))


def chunk(tag, body):
    return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", crop_w, crop_h, 8, 2, 0, 0, 0))
if len(sys.argv) > 4:
    png += chunk(b"tEXt", b"Software\0" + sys.argv[4].encode("latin-1"))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
