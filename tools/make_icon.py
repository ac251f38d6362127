#!/usr/bin/env python3
"""Draws the program's icon: a tower of coloured cells with a ball flying at it, on a sky tile.

Run from the repository root: tools/make_icon.py
Writes resources/Icon/critter-tower-N.png for each size the desktop's hicolor theme uses; the
build installs them there and the window takes its icon from the 64 pixel one. Each size is
drawn at its own resolution, so small ones stay crisp.
"""
import pictures
from pictures import Picture, circle, mix, rounded_box

SIZES = (16, 24, 32, 48, 64, 128, 256)
SKY_TOP = (0.42, 0.72, 0.98)
SKY_BOTTOM = (0.80, 0.92, 1.00)
CELLS = ((0.95, 0.33, 0.35), (0.99, 0.76, 0.22), (0.36, 0.78, 0.42), (0.33, 0.55, 0.95))
BALL = CELLS[0]
INK = (0.16, 0.18, 0.26)


def icon(size):
    s = size / 256.0
    picture = Picture(size, size)
    picture.paint(rounded_box(size / 2, size / 2, size / 2 - 2 * s, size / 2 - 2 * s, 48 * s),
                  lambda x, y: mix(SKY_TOP, SKY_BOTTOM, y / size))
    # Four floors of three cells each, the lowest at the bottom.
    for floor in range(4):
        top = 196 - floor * 44
        for cell in range(3):
            left = 70 + cell * 42
            colour = CELLS[(floor + cell) % len(CELLS)]
            picture.paint(rounded_box((left + 19) * s, (top + 19) * s, 19 * s, 19 * s, 7 * s),
                          colour)
    picture.paint(circle(212 * s, 62 * s, 24 * s), BALL)
    picture.paint(circle(204 * s, 54 * s, 7 * s), (1, 1, 1), alpha=0.7)
    # The critter's eyes on the top middle cell.
    for eye in (-7, 7):
        picture.paint(circle((131 + eye) * s, 86 * s, max(3.5 * s, 0.8)), INK)
    return picture


def main():
    for size in SIZES:
        icon(size).save("Icon/critter-tower-%d" % size)


if __name__ == "__main__":
    main()
