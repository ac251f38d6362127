"""Drawing for the generators: pictures painted from shapes given by signed distances.

A shape is a function (x, y) -> distance in pixels to its outline, negative inside. Painting
covers the pixels by that distance with a soft edge, so every outline is antialiased.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def clamp(v, low=0.0, high=1.0):
    return low if v < low else high if v > high else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def encode_png(width, height, pixels, channels=4):
    """PNG file bytes of 8-bit RGBA (channels 4) or RGB (3) pixels, row by row from the top."""
    stride = width * channels
    raw = b"".join(b"\x00" + pixels[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    colour_type = {3: 2, 4: 6}[channels]
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, rgba):
    """Writes a resource picture; path under resources/ without ".png"."""
    full = os.path.join(ROOT, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(encode_png(width, height, rgba))


def png(path, width, height, pixel):
    """A picture from pixel(x, y) -> [r, g, b, a] in 0..255; path without ".png"."""
    write_png(path, width, height,
              bytes(v for y in range(height) for x in range(width) for v in pixel(x, y)))


class Picture:
    """Straight-alpha colours in 0..1; clear pixels keep the colour of what is painted first, so
    filtering at an edge never pulls in black."""

    def __init__(self, width, height, background=(1, 1, 1, 0)):
        self.width, self.height = width, height
        self.pixels = [list(background) for _ in range(width * height)]

    def paint(self, shape, colour, soft=1.0, alpha=1.0):
        """colour: (r, g, b) or a function (x, y) -> (r, g, b)."""
        for y in range(self.height):
            for x in range(self.width):
                d = shape(x + 0.5, y + 0.5)
                cover = clamp(0.5 - d / soft) * alpha
                if cover <= 0.0:
                    continue
                rgb = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                self.blend(x, y, rgb, cover)

    def blend(self, x, y, rgb, cover):
        p = self.pixels[y * self.width + x]
        out = cover + p[3] * (1 - cover)
        if out <= 0.0:
            return
        for i in range(3):
            p[i] = (rgb[i] * cover + p[i] * p[3] * (1 - cover)) / out
        p[3] = out

    def save(self, path):
        write_png(path, self.width, self.height,
                  bytes(int(round(clamp(v) * 255)) for p in self.pixels for v in p))


# Signed distances, in pixels.

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # The outline's level set divided by its gradient: close to the true distance near the
    # outline, which is all the soft edge needs.
    def d(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(dx, dy)
        if k == 0:
            return -min(rx, ry)
        return (k - 1) * k / math.hypot(dx / rx, dy / ry)
    return d


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def segment(ax, ay, bx, by, r):
    """A stroke of half width r from a to b, with round ends."""
    vx, vy = bx - ax, by - ay
    length = vx * vx + vy * vy

    def d(x, y):
        t = clamp(((x - ax) * vx + (y - ay) * vy) / length) if length else 0.0
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - r
    return d


def polygon(points):
    """A convex or concave polygon, points in order."""
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            t = clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy))
            best = min(best, math.hypot(x - ax - vx * t, y - ay - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, away):
    return lambda x, y: max(shape(x, y), -away(x, y))


def ring(cx, cy, r, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half_width
