"""What the screens and the HUD look like: buttons, panels, icons, critter faces and skies.

Used by make_screen_resources.py. Buttons, panels and glyph icons are painted in greys and white
and take their colour from the Image's tint, so one picture serves every colour.
"""
import math

from pictures import (Picture, circle, clamp, cut, ellipse, mix, polygon, ring, rounded_box,
                      segment, union)
from playfield_looks import INK, PINK, WHITE

# Sliced pictures: their size and the edge band kept unstretched, in pixels. The middle is only a
# few pixels, so it is always stretched, never squeezed (squeezing blurs it into the edges).
BUTTON_SIZE, BUTTON_BORDER = 96, 44
PANEL_SIZE, PANEL_BORDER = 104, 48

SHADOW = (0.05, 0.05, 0.15)


def grey(v):
    return (v, v, v)


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp((y - y0) / (y1 - y0)))


def button():
    """A raised rounded button: drop shadow, a darker lip below, a shaded face and a gloss."""
    s = BUTTON_SIZE
    c = s / 2
    p = Picture(s, s, grey(0.6) + (0,))
    p.paint(rounded_box(c, c + 6, c - 4, c - 8, 34), SHADOW, soft=6, alpha=0.35)
    p.paint(rounded_box(c, c + 2, c - 6, c - 8, 32), grey(0.55))
    p.paint(rounded_box(c, c - 4, c - 6, c - 10, 32), vertical(grey(0.95), grey(0.78), 8, s - 16))
    p.paint(rounded_box(c, 24, c - 16, 12, 12), WHITE, soft=3, alpha=0.45)
    p.save("Texture/Ui/Screens/button")


def panel():
    """A card: soft shadow, a slightly darker rim and a face lit from the top."""
    s = PANEL_SIZE
    c = s / 2
    p = Picture(s, s, grey(0.85) + (0,))
    p.paint(rounded_box(c, c + 4, c - 4, c - 6, 40), SHADOW, soft=8, alpha=0.4)
    p.paint(rounded_box(c, c, c - 4, c - 4, 40), grey(0.82))
    p.paint(rounded_box(c, c, c - 10, c - 10, 34), vertical(WHITE, grey(0.94), 10, s - 10))
    p.save("Texture/Ui/Screens/panel")


def round_button():
    p = Picture(128, 128, grey(0.6) + (0,))
    p.paint(circle(64, 70, 58), SHADOW, soft=6, alpha=0.35)
    p.paint(circle(64, 66, 56), grey(0.55))
    p.paint(circle(64, 60, 56), vertical(grey(0.95), grey(0.78), 4, 116))
    p.paint(ellipse(64, 34, 38, 18), WHITE, soft=3, alpha=0.45)
    p.save("Texture/Ui/Screens/round")


def glyph(name, shape, colour=WHITE):
    """A 96-pixel icon: the shape with a soft shadow below it, so it reads on any button."""
    p = Picture(96, 96, colour + (0,))
    p.paint(lambda x, y: shape(x, y - 3), SHADOW, soft=3, alpha=0.35)
    p.paint(shape, colour)
    p.save("Texture/Ui/Screens/" + name)


def gear():
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        teeth.append(lambda x, y, c=c, s=s: rounded_box(0, 0, 9, 34, 4)(
            (x - 48) * c + (y - 48) * s, -(x - 48) * s + (y - 48) * c))
    return cut(union(circle(48, 48, 26), *teeth), circle(48, 48, 11))


def star(cx, cy, outer, inner):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points)


def speaker():
    body = polygon([(18, 38), (32, 38), (50, 22), (50, 74), (32, 58), (18, 58)])
    waves = [lambda x, y, r=r: max(ring(50, 48, r, 3.5)(x, y), 56 - x,
                                   abs(y - 48) - 0.8 * (x - 50))
             for r in (14, 26)]
    return union(body, *waves)


def vibration():
    phone = cut(rounded_box(48, 48, 17, 30, 6), rounded_box(48, 46, 11, 20, 2))
    lines = [segment(x, 30, x, 66, 3) for x in (16, 80)] + \
            [segment(x, 38, x, 58, 3) for x in (6, 90)]
    return union(phone, *lines)


def chevron_left():
    return union(segment(60, 18, 32, 48, 8), segment(32, 48, 60, 78, 8))


def play():
    return polygon([(30, 18), (78, 48), (30, 78)])


def swap():
    top = union(segment(20, 34, 70, 34, 5), polygon([(66, 20), (84, 34), (66, 48)]))
    bottom = union(segment(26, 62, 76, 62, 5), polygon([(30, 48), (12, 62), (30, 76)]))
    return union(top, bottom)


def tick():
    return union(segment(18, 50, 38, 70, 8), segment(38, 70, 78, 26, 8))


def slash():
    return segment(20, 76, 76, 20, 7)


def cross():
    return union(segment(26, 26, 70, 70, 10), segment(70, 26, 26, 70, 10))


def sky_icon():
    """The shop's icon: a sun behind a cloud, in their own colours."""
    p = Picture(96, 96, (1, 0.85, 0.3, 0))
    cloud = union(circle(40, 60, 16), circle(58, 54, 20), circle(74, 64, 13),
                  rounded_box(56, 70, 30, 9, 8))
    p.paint(lambda x, y: union(circle(38, 36, 20), cloud)(x, y - 3), SHADOW, soft=3, alpha=0.35)
    for k in range(8):
        a = k * math.pi / 4
        p.paint(segment(38 + 25 * math.cos(a), 36 + 25 * math.sin(a),
                        38 + 33 * math.cos(a), 36 + 33 * math.sin(a), 3), (1, 0.85, 0.3))
    p.paint(circle(38, 36, 20), vertical((1, 0.9, 0.4), (1, 0.7, 0.2), 16, 56))
    p.paint(cloud, vertical(WHITE, grey(0.88), 34, 80))
    p.save("Texture/Ui/Screens/skies")


def star_icon():
    p = Picture(96, 96, (1, 0.8, 0.2, 0))
    shape = star(48, 50, 42, 18)
    p.paint(lambda x, y: shape(x, y - 3), SHADOW, soft=3, alpha=0.35)
    p.paint(shape, vertical((1, 0.92, 0.45), (1, 0.65, 0.1), 8, 90))
    p.paint(star(44, 42, 14, 6), WHITE, alpha=0.5)
    p.save("Texture/Ui/Screens/star")


def lock():
    p = Picture(96, 96, (0.95, 0.75, 0.25, 0))
    arch = ring(48, 40, 20, 6)

    def shackle(x, y):
        return max(arch(x, y), y - 46) if y < 46 else min(segment(28, 40, 28, 50, 6)(x, y),
                                                           segment(68, 40, 68, 50, 6)(x, y))
    body = rounded_box(48, 64, 28, 22, 6)
    p.paint(lambda x, y: union(shackle, body)(x, y - 3), SHADOW, soft=3, alpha=0.4)
    p.paint(shackle, vertical(grey(0.9), grey(0.6), 14, 46))
    p.paint(body, vertical((1, 0.85, 0.35), (0.9, 0.6, 0.15), 42, 86))
    p.paint(union(circle(48, 60, 6), segment(48, 60, 48, 74, 3)), (0.45, 0.3, 0.1))
    p.save("Texture/Ui/Screens/lock")


def bomb():
    p = Picture(96, 96, (0.2, 0.2, 0.25, 0))
    p.paint(segment(62, 26, 72, 12, 4), (0.55, 0.4, 0.25))
    for k in range(6):
        a = k * math.pi / 3
        p.paint(segment(74, 10, 74 + 11 * math.cos(a), 10 + 11 * math.sin(a), 2.5),
                (1, 0.75, 0.2))
    p.paint(circle(74, 10, 5), (1, 0.95, 0.6))
    p.paint(rounded_box(60, 30, 9, 7, 2), grey(0.35))
    p.paint(circle(44, 56, 34), lambda x, y: mix(
        (0.45, 0.45, 0.55), (0.1, 0.1, 0.14), clamp(math.hypot(x - 32, y - 42) / 50)))
    p.paint(ellipse(32, 42, 10, 7), WHITE, alpha=0.55)
    p.save("Texture/Ui/Game/boom_ball")


RAINBOW = [(0.94, 0.27, 0.31), (1.0, 0.52, 0.10), (1.0, 0.80, 0.16), (0.36, 0.76, 0.26),
           (0.22, 0.58, 0.97), (0.60, 0.38, 0.88)]


def colour_ball():
    p = Picture(96, 96, RAINBOW[0] + (0,))

    def colour(x, y):
        turn = (math.atan2(y - 48, x - 48) + math.pi) / (2 * math.pi)
        band = RAINBOW[int(turn * 6) % 6]
        light = clamp(1.15 - math.hypot(x - 34, y - 34) / 60)
        return mix(mix(band, (0, 0, 0), 0.25), band, light)
    p.paint(circle(48, 50, 40), SHADOW, soft=4, alpha=0.3)
    p.paint(circle(48, 48, 40), colour)
    p.paint(ellipse(34, 32, 12, 8), WHITE, alpha=0.6)
    p.save("Texture/Ui/Game/Color_ball")


def dot(name, colour, rim=None):
    """A small round marker; the pager's dots are white and tinted by the pager. A rim keeps a
    white dot visible on a light panel."""
    p = Picture(24, 24, colour + (0,))
    if rim:
        p.paint(circle(12, 12, 11), rim)
    p.paint(circle(12, 12, 10 if not rim else 8), vertical(mix(colour, WHITE, 0.3), colour, 2, 22))
    p.save(name)


def sky(path, width, height, top, horizon, hills=False, sun=False):
    """A sky from `top` down to `horizon` with soft clouds, optionally a sun and hills."""
    w, h = width, height
    p = Picture(w, h)
    p.paint(lambda x, y: -1, vertical(top, horizon, 0, h))
    if sun:
        p.paint(circle(w * 0.75, h * 0.25, w * 0.16), (1, 0.93, 0.6), soft=2)
        p.paint(circle(w * 0.75, h * 0.25, w * 0.26), (1, 0.96, 0.8), soft=w * 0.1, alpha=0.4)
    for cx, cy, size in ((0.2, 0.18, 1.0), (0.8, 0.42, 0.8), (0.3, 0.62, 0.7), (0.9, 0.1, 0.6)):
        x0, y0, r = cx * w, cy * h, size * w * 0.09
        cloud = union(circle(x0 - r, y0, r), circle(x0 + 0.2 * r, y0 - 0.5 * r, r * 1.3),
                      circle(x0 + 1.3 * r, y0, r * 0.9), rounded_box(x0, y0 + 0.4 * r, 2 * r,
                                                                     0.6 * r, 0.6 * r))
        p.paint(cloud, vertical(WHITE, mix(WHITE, horizon, 0.4), y0 - 2 * r, y0 + r),
                soft=max(1.5, r * 0.15), alpha=0.9)
    if hills:
        back = mix((0.45, 0.72, 0.35), horizon, 0.4)
        p.paint(lambda x, y: h * 0.72 + 0.06 * h * math.sin(x / w * 5 + 1) - y, back)
        p.paint(lambda x, y: h * 0.82 + 0.05 * h * math.sin(x / w * 4) - y,
                vertical((0.42, 0.75, 0.3), (0.25, 0.55, 0.2), h * 0.75, h))
    p.save(path)


def backdrop():
    """Behind the screens' panels: darker at the top, lighter at the bottom; tinted."""
    p = Picture(4, 64)
    p.paint(lambda x, y: -1, grey(1), alpha=1)
    for y in range(64):
        for x in range(4):
            p.pixels[y * 4 + x][3] = 0.85 - 0.35 * y / 63
    p.save("Texture/Ui/Screens/backdrop")


def rays():
    """A soft sunburst behind the win panel's title."""
    p = Picture(192, 192, WHITE + (0,))

    def shape(x, y):
        dx, dy = x - 96, y - 96
        a = math.atan2(dy, dx) * 6 / math.pi
        return (abs(a - round(a)) - 0.25) * math.hypot(dx, dy) * 0.5
    p.paint(lambda x, y: max(shape(x, y), math.hypot(x - 96, y - 96) - 94), WHITE, soft=2,
            alpha=0.5)
    for y in range(192):
        for x in range(192):
            p.pixels[y * 192 + x][3] *= clamp(1.2 - math.hypot(x - 95.5, y - 95.5) / 96)
    p.save("Texture/Ui/Screens/rays")


def critter_face(path, kind, colour):
    """The HUD's counter icon of a colour: its critter's face, whose shape tells it apart."""
    p = Picture(96, 96, colour + (0,))
    head = mix(colour, WHITE, 0.25)
    rim = mix(colour, (0, 0, 0), 0.45)
    inner = mix(colour, WHITE, 0.65)
    shapes = []  # (shape, colour) painted over the head, in order
    behind = []  # parts behind the head: ears
    head_shape = circle(48, 54, 32)
    eye_y, eye_dx = 50, 12
    if kind == 0:  # chick: tuft and beak
        behind += [(ellipse(44, 20, 5, 12), head), (ellipse(54, 20, 5, 10), head)]
        shapes += [(polygon([(40, 60), (56, 60), (48, 72)]), (1.0, 0.5, 0.1))]
    elif kind == 1:  # cat: pointed ears and whiskers
        for sx in (-1, 1):
            ear = polygon([(48 + sx * 12, 30), (48 + sx * 32, 12), (48 + sx * 30, 44)])
            ear_in = polygon([(48 + sx * 17, 30), (48 + sx * 29, 19), (48 + sx * 28, 37)])
            behind += [(ear, head)]
            shapes += [(ear_in, PINK)]
            for dy in (-3, 4):
                shapes += [(segment(48 + sx * 14, 64, 48 + sx * 34, 64 + dy * 2, 1.3), INK)]
        shapes += [(polygon([(44, 60), (52, 60), (48, 65)]), PINK)]
    elif kind == 2:  # pig: snout with nostrils, floppy ears
        for sx in (-1, 1):
            ear = polygon([(48 + sx * 10, 30), (48 + sx * 28, 20), (48 + sx * 27, 38)])
            behind += [(lambda x, y, e=ear: e(x, y) - 4, mix(colour, PINK, 0.5))]
        shapes += [(ellipse(48, 66, 14, 10), inner), (ellipse(43, 66, 3, 4), rim),
                   (ellipse(53, 66, 3, 4), rim)]
    elif kind == 3:  # bunny: tall ears and teeth
        head_shape = circle(48, 60, 28)
        eye_y = 56
        for sx in (-1, 1):
            behind += [(ellipse(48 + sx * 14, 22, 8, 22), head),
                       (ellipse(48 + sx * 14, 24, 4, 16), PINK)]
        shapes += [(rounded_box(48, 74, 6, 5, 1.5), WHITE),
                   (polygon([(44, 64), (52, 64), (48, 68)]), PINK)]
    elif kind == 4:  # frog: wide head, eyes on top, a wide smile
        head_shape = ellipse(48, 58, 38, 26)
        eye_y, eye_dx = 34, 18
        behind += [(circle(48 - 18, 34, 13), head), (circle(48 + 18, 34, 13), head)]
        shapes += [(lambda x, y: max(ring(48, 52, 20, 2)(x, y), 62 - y), INK)]
    else:  # bear: round ears and a muzzle
        for sx in (-1, 1):
            behind += [(circle(48 + sx * 24, 28, 11), head), (circle(48 + sx * 24, 28, 6), inner)]
        shapes += [(ellipse(48, 66, 13, 10), inner), (ellipse(48, 62, 5, 3.5), INK)]
    outline = union(head_shape, *[s for s, _ in behind])
    p.paint(lambda x, y: outline(x, y - 2), SHADOW, soft=3, alpha=0.35)
    p.paint(lambda x, y: outline(x, y) - 3, rim)
    for shape, c in behind:
        p.paint(shape, c)
    p.paint(head_shape, head)
    p.paint(ellipse(48 - eye_dx - 6, eye_y + 10, 6, 4), PINK, alpha=0.6)
    p.paint(ellipse(48 + eye_dx + 6, eye_y + 10, 6, 4), PINK, alpha=0.6)
    for sx in (-1, 1):
        p.paint(ellipse(48 + sx * eye_dx, eye_y, 5, 6.5), INK)
        p.paint(circle(48 + sx * eye_dx - 1.5, eye_y - 2.5, 1.8), WHITE)
    for shape, c in shapes:
        p.paint(shape, c)
    p.save(path)


def cloud():
    p = Picture(192, 96)
    shape = union(circle(60, 58, 30), circle(98, 44, 38), circle(140, 58, 28),
                  rounded_box(98, 72, 72, 14, 14))
    p.paint(lambda x, y: shape(x, y - 4), (0.55, 0.7, 0.9), soft=4, alpha=0.35)
    p.paint(shape, vertical(WHITE, (0.86, 0.91, 0.98), 10, 88), soft=1.5)
    p.save("Texture/Ui/Screens/cloud")


def ring_picture():
    """The fail screen's countdown, shown as a radial fill."""
    p = Picture(128, 128, (1, 0.8, 0.2, 0))
    p.paint(ring(64, 64, 56, 7), vertical((1, 0.88, 0.35), (1, 0.6, 0.15), 0, 128))
    p.save("Texture/Ui/Screens/ring")


def spinner():
    p = Picture(64, 64)
    for k in range(8):
        a = k * math.pi / 4 - math.pi / 2
        p.paint(circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 5), WHITE,
                alpha=0.3 + 0.7 * k / 7)
    p.save("Texture/Ui/Screens/spinner")


def glyphs():
    for name, shape in (("gear", gear()), ("speaker", speaker()), ("vibration", vibration()),
                        ("back", chevron_left()), ("play", play()), ("swap", swap()),
                        ("tick", tick()), ("slash", slash()), ("cross", cross())):
        glyph(name, shape)
    sky_icon()
    star_icon()
    lock()
    bomb()
    colour_ball()
