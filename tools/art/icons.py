"""White-faced icons with dark outlines for buttons, each centred on (cx, cy) and about s wide."""
import math

from shapes import (GOLD, GOLD_D, OL, WHITE, circle, coin, ellipse, group, heart_path, line, path, poly, rect,
                    recycle_arrows, rounded_poly_path, star_points)


def play(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    pts = [(cx - 30 * k, cy - 42 * k), (cx + 44 * k, cy), (cx - 30 * k, cy + 42 * k)]
    return path(rounded_poly_path(pts, 14 * k), fill=fill, sw=sw)


def infinity(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    d = (f"M{cx:.1f} {cy:.1f} C{cx + 16 * k:.1f} {cy - 30 * k:.1f} {cx + 52 * k:.1f} {cy - 34 * k:.1f}"
         f" {cx + 52 * k:.1f} {cy:.1f} C{cx + 52 * k:.1f} {cy + 34 * k:.1f} {cx + 16 * k:.1f} {cy + 30 * k:.1f}"
         f" {cx:.1f} {cy:.1f} C{cx - 16 * k:.1f} {cy - 30 * k:.1f} {cx - 52 * k:.1f} {cy - 34 * k:.1f}"
         f" {cx - 52 * k:.1f} {cy:.1f} C{cx - 52 * k:.1f} {cy + 34 * k:.1f} {cx - 16 * k:.1f} {cy + 30 * k:.1f}"
         f" {cx:.1f} {cy:.1f} Z")
    return path(d, stroke=OL, sw=13 * k + 2 * sw) + path(d, stroke=fill, sw=13 * k)


def shirt(cx, cy, s, fill=WHITE, sw=6, detail=None):
    k = s / 100.0

    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    d = (f"M{p(-18, -40)} C{p(-12, -30)} {p(12, -30)} {p(18, -40)} L{p(46, -28)} L{p(54, -2)} L{p(32, 4)}"
         f" L{p(32, 42)} L{p(-32, 42)} L{p(-32, 4)} L{p(-54, -2)} L{p(-46, -28)} Z")
    b = path(d, fill=fill, sw=sw)
    b += path(f"M{p(-18, -40)} C{p(-12, -24)} {p(12, -24)} {p(18, -40)}", stroke=OL, sw=sw * 0.7)
    if detail:
        b += poly(star_points(cx, cy + 10 * k, 15 * k, 6.5 * k, 5), fill=detail, stroke=OL, sw=sw * 0.55)
    return b


def gear(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    pts = []
    for i in range(8):
        a = math.radians(i * 45)
        for da, r in ((-13, 34), (-8, 46), (8, 46), (13, 34)):
            aa = a + math.radians(da)
            pts.append((cx + r * k * math.cos(aa), cy + r * k * math.sin(aa)))
    b = path(rounded_poly_path(pts, 3 * k), fill=fill, sw=sw)
    b += circle(cx, cy, 14 * k, fill=OL, stroke=None)
    return b


def trophy(cx, cy, s, fill=GOLD, sw=6, dark=GOLD_D):
    k = s / 100.0

    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    b = path(f"M{p(-28, -34)} C{p(-54, -36)} {p(-54, 0)} {p(-20, 4)}", stroke=OL, sw=12 * k + 2 * sw * 0.7)
    b += path(f"M{p(28, -34)} C{p(54, -36)} {p(54, 0)} {p(20, 4)}", stroke=OL, sw=12 * k + 2 * sw * 0.7)
    b += path(f"M{p(-28, -34)} C{p(-54, -36)} {p(-54, 0)} {p(-20, 4)}", stroke=fill, sw=12 * k)
    b += path(f"M{p(28, -34)} C{p(54, -36)} {p(54, 0)} {p(20, 4)}", stroke=fill, sw=12 * k)
    b += path(f"M{p(-32, -44)} L{p(32, -44)} C{p(32, -6)} {p(20, 12)} {p(0, 14)} C{p(-20, 12)} {p(-32, -6)}"
              f" {p(-32, -44)} Z", fill=fill, sw=sw)
    b += rect(cx - 8 * k, cy + 12 * k, 16 * k, 16 * k, fill=dark, sw=sw * 0.8)
    b += rect(cx - 26 * k, cy + 26 * k, 52 * k, 16 * k, rx=5 * k, fill=fill, sw=sw)
    b += poly(star_points(cx, cy - 20 * k, 12 * k, 5 * k, 5), fill=WHITE, stroke=None, opacity=0.9)
    b += path(f"M{p(-22, -36)} C{p(-22, -20)} {p(-18, -8)} {p(-10, 0)}", stroke=WHITE, sw=5 * k, opacity=0.6)
    return b


def podium(cx, cy, s, fill=WHITE, sw=6, star=GOLD):
    k = s / 100.0
    b = rect(cx - 48 * k, cy + 2 * k, 32 * k, 34 * k, rx=4 * k, fill=fill, sw=sw)
    b += rect(cx + 16 * k, cy + 12 * k, 32 * k, 24 * k, rx=4 * k, fill=fill, sw=sw)
    b += rect(cx - 16 * k, cy - 14 * k, 32 * k, 50 * k, rx=4 * k, fill=fill, sw=sw)
    b += poly(star_points(cx, cy - 34 * k, 17 * k, 7.5 * k, 5), fill=star, stroke=OL, sw=sw * 0.7)
    return b


def film(cx, cy, s, fill=WHITE, sw=6, accent=None):
    """A screen with a play mark: the video icon."""
    k = s / 100.0
    b = rect(cx - 48 * k, cy - 34 * k, 96 * k, 68 * k, rx=14 * k, fill=fill, sw=sw)
    b += play(cx + 2 * k, cy, 44 * k, fill=accent or OL, sw=sw * 0.6)
    return b


def camera_video(cx, cy, s, fill=WHITE, sw=6, accent=None):
    k = s / 100.0
    b = rect(cx - 48 * k, cy - 28 * k, 66 * k, 56 * k, rx=12 * k, fill=fill, sw=sw)
    b += path(f"M{cx + 22 * k:.1f} {cy - 8 * k:.1f} L{cx + 48 * k:.1f} {cy - 24 * k:.1f} L{cx + 48 * k:.1f}"
              f" {cy + 24 * k:.1f} L{cx + 22 * k:.1f} {cy + 8 * k:.1f} Z", fill=fill, sw=sw)
    b += circle(cx - 30 * k, cy - 12 * k, 6 * k, fill=accent or "#EF4B4B", stroke=None)
    return b


def share(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    a, b_, c = (cx + 26 * k, cy - 28 * k), (cx - 26 * k, cy), (cx + 26 * k, cy + 28 * k)
    out = path(f"M{a[0]:.1f} {a[1]:.1f} L{b_[0]:.1f} {b_[1]:.1f} L{c[0]:.1f} {c[1]:.1f}", stroke=OL, sw=12 * k + 2 * sw)
    out += path(f"M{a[0]:.1f} {a[1]:.1f} L{b_[0]:.1f} {b_[1]:.1f} L{c[0]:.1f} {c[1]:.1f}", stroke=fill, sw=12 * k)
    for x, y in (a, b_, c):
        out += circle(x, y, 16 * k, fill=fill, sw=sw)
    return out


def home(cx, cy, s, fill=WHITE, sw=6, door=None):
    k = s / 100.0
    pts = [(cx - 40 * k, cy - 2 * k), (cx, cy - 40 * k), (cx + 40 * k, cy - 2 * k), (cx + 30 * k, cy - 2 * k),
           (cx + 30 * k, cy + 38 * k), (cx - 30 * k, cy + 38 * k), (cx - 30 * k, cy - 2 * k)]
    b = path(rounded_poly_path(pts, 6 * k), fill=fill, sw=sw)
    b += rect(cx - 10 * k, cy + 12 * k, 20 * k, 26 * k, rx=5 * k, fill=door or OL, stroke=None)
    return b


def arrow_left(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    pts = [(cx - 42 * k, cy), (cx - 2 * k, cy - 36 * k), (cx - 2 * k, cy - 16 * k), (cx + 40 * k, cy - 16 * k),
           (cx + 40 * k, cy + 16 * k), (cx - 2 * k, cy + 16 * k), (cx - 2 * k, cy + 36 * k)]
    return path(rounded_poly_path(pts, 6 * k), fill=fill, sw=sw)


def chevron(cx, cy, s, fill=WHITE, sw=6, right=True):
    k = s / 100.0 * (1 if right else -1)
    pts = [(cx - 22 * k, cy - 40 * abs(k)), (cx + 30 * k, cy), (cx - 22 * k, cy + 40 * abs(k)),
           (cx - 34 * k, cy + 26 * abs(k)), (cx + 2 * k, cy), (cx - 34 * k, cy - 26 * abs(k))]
    return path(rounded_poly_path(pts, 7 * abs(k)), fill=fill, sw=sw)


def cross(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    d = f"M{cx - 28 * k:.1f} {cy - 28 * k:.1f} L{cx + 28 * k:.1f} {cy + 28 * k:.1f} M{cx + 28 * k:.1f} {cy - 28 * k:.1f} L{cx - 28 * k:.1f} {cy + 28 * k:.1f}"
    return path(d, stroke=OL, sw=20 * k + 2 * sw) + path(d, stroke=fill, sw=20 * k)


def tick(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    d = f"M{cx - 34 * k:.1f} {cy + 2 * k:.1f} L{cx - 10 * k:.1f} {cy + 26 * k:.1f} L{cx + 36 * k:.1f} {cy - 24 * k:.1f}"
    return path(d, stroke=OL, sw=20 * k + 2 * sw) + path(d, stroke=fill, sw=20 * k)


def lock(cx, cy, s, fill=GOLD, sw=6, shackle="#C9D1DE"):
    k = s / 100.0
    d = f"M{cx - 22 * k:.1f} {cy - 4 * k:.1f} L{cx - 22 * k:.1f} {cy - 22 * k:.1f} C{cx - 22 * k:.1f} {cy - 52 * k:.1f} {cx + 22 * k:.1f} {cy - 52 * k:.1f} {cx + 22 * k:.1f} {cy - 22 * k:.1f} L{cx + 22 * k:.1f} {cy - 4 * k:.1f}"
    b = path(d, stroke=OL, sw=12 * k + 2 * sw) + path(d, stroke=shackle, sw=12 * k)
    b += rect(cx - 36 * k, cy - 8 * k, 72 * k, 56 * k, rx=12 * k, fill=fill, sw=sw)
    b += circle(cx, cy + 14 * k, 8 * k, fill=OL, stroke=None)
    b += rect(cx - 3.5 * k, cy + 16 * k, 7 * k, 18 * k, rx=3 * k, fill=OL, stroke=None)
    return b


def clock(cx, cy, s, face=WHITE, rim="#3C8CFF", sw=6, t=(0, 50)):
    """A stopwatch face; t gives the hands as (hour angle, minute angle) in degrees from twelve."""
    k = s / 100.0
    b = rect(cx - 10 * k, cy - 52 * k, 20 * k, 12 * k, rx=4 * k, fill=rim, sw=sw * 0.8)
    b += circle(cx, cy + 2 * k, 44 * k, fill=rim, sw=sw)
    b += circle(cx, cy + 2 * k, 33 * k, fill=face, stroke=None)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 27 * k if i % 3 else 23 * k
        b += line(cx + r0 * math.sin(a), cy + 2 * k - r0 * math.cos(a), cx + 30 * k * math.sin(a),
                  cy + 2 * k - 30 * k * math.cos(a), stroke=OL, sw=3 * k if i % 3 else 4.5 * k)
    for ang, ln, w in ((t[0], 15, 6), (t[1], 23, 5)):
        a = math.radians(ang)
        b += line(cx, cy + 2 * k, cx + ln * k * math.sin(a), cy + 2 * k - ln * k * math.cos(a), stroke=OL, sw=w * k)
    b += circle(cx, cy + 2 * k, 5 * k, fill=OL, stroke=None)
    return b


def bomb(cx, cy, s, sw=6, spark=True):
    k = s / 100.0
    b = circle(cx - 4 * k, cy + 8 * k, 38 * k, fill="#3A3552", sw=sw)
    b += path(f"M{cx - 28 * k:.1f} {cy - 8 * k:.1f} C{cx - 22 * k:.1f} {cy - 22 * k:.1f} {cx - 10 * k:.1f}"
              f" {cy - 26 * k:.1f} {cx:.1f} {cy - 26 * k:.1f}", stroke=WHITE, sw=7 * k, opacity=0.55)
    b += group(rect(-11 * k, -9 * k, 22 * k, 18 * k, rx=4 * k, fill="#8E99AD", sw=sw * 0.8),
               transform=f"translate({cx + 20 * k:.1f} {cy - 24 * k:.1f}) rotate(40)")
    b += path(f"M{cx + 26 * k:.1f} {cy - 30 * k:.1f} C{cx + 34 * k:.1f} {cy - 42 * k:.1f} {cx + 44 * k:.1f}"
              f" {cy - 38 * k:.1f} {cx + 42 * k:.1f} {cy - 50 * k:.1f}", stroke=OL, sw=5 * k + 2)
    b += path(f"M{cx + 26 * k:.1f} {cy - 30 * k:.1f} C{cx + 34 * k:.1f} {cy - 42 * k:.1f} {cx + 44 * k:.1f}"
              f" {cy - 38 * k:.1f} {cx + 42 * k:.1f} {cy - 50 * k:.1f}", stroke="#C9A46A", sw=5 * k)
    if spark:
        b += poly(star_points(cx + 42 * k, cy - 52 * k, 15 * k, 6 * k, 6), fill="#FFC62B", stroke=OL, sw=sw * 0.5)
        b += circle(cx + 42 * k, cy - 52 * k, 4.5 * k, fill=WHITE, stroke=None)
    return b


def heart(cx, cy, s, fill="#EF4B4B", sw=6):
    k = s / 100.0
    b = path(heart_path(cx, cy, s), fill=fill, sw=sw)
    b += path(f"M{cx - 36 * k:.1f} {cy - 14 * k:.1f} C{cx - 36 * k:.1f} {cy - 30 * k:.1f} {cx - 26 * k:.1f}"
              f" {cy - 36 * k:.1f} {cx - 16 * k:.1f} {cy - 36 * k:.1f}", stroke=WHITE, sw=8 * k, opacity=0.7)
    return b


def gift(cx, cy, s, box="#EF4B4B", band="#FFC62B", sw=6):
    k = s / 100.0
    b = ""
    for sx in (-1, 1):
        b += path(f"M{cx:.1f} {cy - 24 * k:.1f} C{cx + sx * 10 * k:.1f} {cy - 52 * k:.1f} {cx + sx * 40 * k:.1f}"
                  f" {cy - 50 * k:.1f} {cx + sx * 34 * k:.1f} {cy - 32 * k:.1f} C{cx + sx * 30 * k:.1f}"
                  f" {cy - 24 * k:.1f} {cx + sx * 12 * k:.1f} {cy - 24 * k:.1f} {cx:.1f} {cy - 24 * k:.1f} Z",
                  fill=band, sw=sw * 0.9)
    b += rect(cx - 38 * k, cy - 2 * k, 76 * k, 46 * k, rx=6 * k, fill=box, sw=sw)
    b += rect(cx - 44 * k, cy - 24 * k, 88 * k, 24 * k, rx=6 * k, fill=box, sw=sw)
    b += rect(cx - 9 * k, cy - 24 * k, 18 * k, 68 * k, fill=band, sw=sw * 0.8)
    b += path(f"M{cx - 36 * k:.1f} {cy - 14 * k:.1f} L{cx - 18 * k:.1f} {cy - 14 * k:.1f}", stroke=WHITE, sw=5 * k,
              opacity=0.6)
    return b


def hanger(cx, cy, s, fill=WHITE, sw=6):
    k = s / 100.0
    d = (f"M{cx - 8 * k:.1f} {cy - 30 * k:.1f} C{cx - 8 * k:.1f} {cy - 44 * k:.1f} {cx + 10 * k:.1f} {cy - 46 * k:.1f}"
         f" {cx + 10 * k:.1f} {cy - 32 * k:.1f} C{cx + 10 * k:.1f} {cy - 24 * k:.1f} {cx:.1f} {cy - 22 * k:.1f}"
         f" {cx:.1f} {cy - 12 * k:.1f} L{cx + 46 * k:.1f} {cy + 20 * k:.1f} L{cx - 46 * k:.1f} {cy + 20 * k:.1f}"
         f" L{cx:.1f} {cy - 12 * k:.1f}")
    return path(d, stroke=OL, sw=9 * k + 2 * sw) + path(d, stroke=fill, sw=9 * k)


def dino_head(cx, cy, s, skin="#3FC1B0", sw=6):
    """The thrower's head in profile, as a wardrobe tab icon."""
    k = s / 100.0

    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    b = ""
    for pts in ([(4, -38), (14, -56), (24, -36)], [(26, -30), (44, -44), (44, -18)]):
        b += poly([(cx + x * k, cy + y * k) for x, y in pts], fill="#FF8A65", sw=sw * 0.8)
    b += path(f"M{p(-30, -20)} C{p(-14, -40)} {p(30, -44)} {p(44, -16)} C{p(54, 6)} {p(44, 34)} {p(20, 40)}"
              f" C{p(-6, 46)} {p(-40, 42)} {p(-50, 24)} C{p(-58, 8)} {p(-46, -6)} {p(-30, -20)} Z", fill=skin, sw=sw)
    b += ellipse(cx - 8 * k, cy - 6 * k, 10 * k, 12 * k, fill=WHITE, sw=sw * 0.65)
    b += circle(cx - 11 * k, cy - 3 * k, 6 * k, fill=OL, stroke=None)
    b += path(f"M{p(-44, 20)} C{p(-32, 30)} {p(-16, 30)} {p(-4, 24)}", stroke=OL, sw=sw * 0.7)
    return b


def landscape(cx, cy, s, sw=6):
    """Hills under a sun in a round frame: the worlds tab icon."""
    k = s / 100.0
    b = circle(cx, cy, 46 * k, fill="#8ED3F5", sw=sw)
    b += circle(cx + 18 * k, cy - 16 * k, 12 * k, fill="#FFE45C", stroke=None)
    b += path(f"M{cx - 44 * k:.1f} {cy + 14 * k:.1f} C{cx - 24 * k:.1f} {cy - 10 * k:.1f} {cx - 4 * k:.1f}"
              f" {cy - 6 * k:.1f} {cx + 8 * k:.1f} {cy + 8 * k:.1f} C{cx + 20 * k:.1f} {cy} {cx + 34 * k:.1f}"
              f" {cy + 2 * k:.1f} {cx + 45 * k:.1f} {cy + 12 * k:.1f} C{cx + 40 * k:.1f} {cy + 34 * k:.1f}"
              f" {cx + 20 * k:.1f} {cy + 46 * k:.1f} {cx:.1f} {cy + 46 * k:.1f} C{cx - 22 * k:.1f} {cy + 46 * k:.1f}"
              f" {cx - 40 * k:.1f} {cy + 34 * k:.1f} {cx - 44 * k:.1f} {cy + 14 * k:.1f} Z", fill="#6CC24A",
              stroke=None)
    b += circle(cx, cy, 46 * k, sw=sw)
    return b


def bolt(cx, cy, s, fill="#FFC62B", sw=6):
    k = s / 100.0
    pts = [(cx + 8 * k, cy - 48 * k), (cx - 30 * k, cy + 6 * k), (cx - 4 * k, cy + 6 * k), (cx - 12 * k, cy + 48 * k),
           (cx + 30 * k, cy - 8 * k), (cx + 4 * k, cy - 8 * k)]
    return path(rounded_poly_path(pts, 4 * k), fill=fill, sw=sw)


def recycle(cx, cy, s, fill=WHITE, sw=4):
    return recycle_arrows(cx, cy, s * 0.36, fill, outline=sw)


def coin_icon(cx, cy, s):
    return coin(cx, cy, s * 0.45)


def dumpster(cx, cy, s, body="#3DBE5A", dark="#23913F", sw=6, bow=True):
    """A small gift dumpster with a bow: the gift button icon."""
    k = s / 100.0
    b = rect(cx - 38 * k, cy + 36 * k, 14 * k, 10 * k, rx=4 * k, fill=OL, stroke=None)
    b += rect(cx + 24 * k, cy + 36 * k, 14 * k, 10 * k, rx=4 * k, fill=OL, stroke=None)
    b += path(f"M{cx - 44 * k:.1f} {cy - 10 * k:.1f} L{cx + 44 * k:.1f} {cy - 10 * k:.1f} L{cx + 36 * k:.1f}"
              f" {cy + 40 * k:.1f} L{cx - 36 * k:.1f} {cy + 40 * k:.1f} Z", fill=body, sw=sw)
    b += rect(cx - 50 * k, cy - 24 * k, 100 * k, 16 * k, rx=6 * k, fill=dark, sw=sw)
    b += path(f"M{cx - 16 * k:.1f} {cy + 4 * k:.1f} L{cx - 14 * k:.1f} {cy + 30 * k:.1f} M{cx + 16 * k:.1f}"
              f" {cy + 4 * k:.1f} L{cx + 14 * k:.1f} {cy + 30 * k:.1f}", stroke=dark, sw=5 * k)
    if bow:
        b += rect(cx - 7 * k, cy - 24 * k, 14 * k, 64 * k, fill="#FFC62B", sw=sw * 0.7)
        for sx in (-1, 1):
            b += path(f"M{cx:.1f} {cy - 24 * k:.1f} C{cx + sx * 8 * k:.1f} {cy - 50 * k:.1f} {cx + sx * 34 * k:.1f}"
                      f" {cy - 48 * k:.1f} {cx + sx * 28 * k:.1f} {cy - 32 * k:.1f} C{cx + sx * 24 * k:.1f}"
                      f" {cy - 24 * k:.1f} {cx + sx * 10 * k:.1f} {cy - 24 * k:.1f} {cx:.1f} {cy - 24 * k:.1f} Z",
                      fill="#FFC62B", sw=sw * 0.8)
    return b


def flame(cx, cy, s, outer="#FF8A3D", inner="#FFC62B", sw=6):
    k = s / 100.0

    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    d = (f"M{p(0, 46)} C{p(-30, 46)} {p(-40, 22)} {p(-34, 2)} C{p(-28, -16)} {p(-12, -22)} {p(-8, -48)}"
         f" C{p(10, -34)} {p(14, -20)} {p(12, -8)} C{p(20, -14)} {p(22, -22)} {p(22, -28)} C{p(36, -12)}"
         f" {p(42, 10)} {p(34, 26)} C{p(28, 40)} {p(16, 46)} {p(0, 46)} Z")
    b = path(d, fill=outer, sw=sw)
    b += group(path(d, fill=inner, stroke=None), transform=f"translate({cx:.1f} {cy + 46 * k:.1f}) scale(0.55)"
               f" translate({-cx:.1f} {-(cy + 46 * k):.1f})")
    return b
