#!/usr/bin/env python3
"""Halves a screenshot of the game (an 8-bit RGB or RGBA PNG) for the README: each pixel of the
output is the mean of a 2 x 2 block, written as RGB.

tools/shrink_screenshot.py IN.png OUT.png
"""
import struct
import sys
import zlib

from pictures import encode_png


def read_png(path):
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG file" % path)
    pos, idat = 8, b""
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour)
            if depth != 8 or not channels or interlace:
                sys.exit("%s: only 8-bit RGB or RGBA PNGs without interlacing" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return width, height, channels, unfilter(zlib.decompress(idat), width, height, channels)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            add = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            row[i] = (row[i] + add) & 0xff
        rows.append(row)
        previous = row
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    width, height, bpp, rows = read_png(sys.argv[1])
    out = bytearray()
    for y in range(0, height - 1, 2):
        top, below = rows[y], rows[y + 1]
        for x in range(0, width - 1, 2):
            for c in range(3):
                i, j = x * bpp + c, (x + 1) * bpp + c
                out.append((top[i] + top[j] + below[i] + below[j] + 2) // 4)
    with open(sys.argv[2], "wb") as target:
        target.write(encode_png(width // 2, height // 2, bytes(out), channels=3))


if __name__ == "__main__":
    main()
