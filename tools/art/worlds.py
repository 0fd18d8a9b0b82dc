"""The play-field backgrounds of the four worlds (the first world's park, the beach, the snowy
mountains, the night city), their skies, the recycle-chain sky and the clouds.

A world picture is 720 x 1280 (the view of a 9:16 screen at 100 pixels per unit with a camera
half-height of 6.4 units), which the game stretches over the view; it is transparent above its
skyline so the sky shows behind it. Rows that matter to play: the thrower walks on row 470 (the first
world's monument, drawn in front of its world, carries it there; the monument is hidden in the later
worlds, so each draws its own ledge from row 446); pieces fall over rows 470 to 1050, which stay calm
and low in contrast, with scenery kept to the sides; the bins stand on the ground below row 1056.
The later worlds' skies are 720 x 2560 and sink during a game from day (bottom half) through dusk to
night (top)."""
import math
import random

from shapes import (BLUE, LINE, ORANGE, RED, WHITE, YELLOW, circle, ellipse, group, lin_grad, path, poly, rad_grad,
                    rect, recycle_arrows, star_points, svg, write)

WALK_Y = 470


# ============================================================================= world 1: the park

def skyline():
    b = ""
    far, near, win = "#C9CFF2", "#B3BBEA", "#E6EAFF"
    blds = [(0, 392, 60), (56, 360, 46), (100, 402, 70), (168, 372, 40), (206, 388, 56), (400, 380, 48),
            (446, 352, 40), (484, 396, 64), (546, 370, 52), (596, 392, 44), (638, 364, 48), (684, 386, 40)]
    for x, top, w in blds:
        b += rect(x, top, w, 470 - top, fill=far if (x // 40) % 2 else near, stroke=None)
        for wy in range(top + 12, 440, 22):
            for wx in range(x + 8, x + w - 10, 16):
                b += rect(wx, wy, 7, 10, fill=win, stroke=None)
    # wind turbines
    for x, top in [(290, 300), (346, 330)]:
        b += path(f"M{x - 3} 470 L{x - 1.5} {top} L{x + 1.5} {top} L{x + 3} 470 Z", fill="#F4F6FF", stroke=None)
        for a in (0, 120, 240):
            b += group(path("M0 0 C4 -10 4 -30 0 -44 C-3 -30 -3 -10 0 0 Z", fill="#F4F6FF", stroke=None),
                       transform=f"translate({x} {top}) rotate({a + 20})")
        b += circle(x, top, 4, fill="#DDE2F8", stroke=None)
    # park trees in front of the city
    for x, r in [(30, 26), (150, 22), (250, 30), (380, 24), (520, 28), (620, 22), (700, 26)]:
        b += circle(x, 462 - r * 0.6, r, fill="#A5D8B0", stroke=None)
    return b


def tree(x, y, s):
    b = rect(x - 9 * s, y, 18 * s, 90 * s, rx=6 * s, fill="#9A6238", stroke=LINE, sw=3)
    for dx, dy, r in [(-36, -10, 40), (34, -14, 42), (0, -46, 48), (-10, 6, 40), (22, 14, 36)]:
        b += circle(x + dx * s, y + dy * s, r * s, fill="#43A947", stroke=LINE, sw=3)
    for dx, dy, r in [(-36, -10, 40), (34, -14, 42), (0, -46, 48), (-10, 6, 40), (22, 14, 36)]:
        b += circle(x + dx * s, y + dy * s, r * s - 1.5, fill="#43A947", stroke=None)
    for dx, dy, r in [(-14, -60, 18), (-46, -22, 14), (24, -34, 14)]:
        b += circle(x + dx * s, y + dy * s, r * s, fill="#7ED86A", stroke=None)
    return b


def lamp(x, y):
    b = rect(x - 4, y, 8, 170, fill="#5B6275", stroke=LINE, sw=2.5)
    b += path(f"M{x - 16} {y + 4} L{x + 16} {y + 4} L{x + 10} {y - 22} L{x - 10} {y - 22} Z", fill="#FFE89A",
              stroke=LINE, sw=3)
    b += rect(x - 14, y - 28, 28, 8, rx=3, fill="#5B6275", stroke=LINE, sw=2.5)
    return b


def world1():
    defs = lin_grad("lawn", 0, 720, 0, 1060, [(0, "#8FD866"), (1, "#6CC24A")])
    defs += lin_grad("plaza", 0, 1050, 0, 1280, [(0, "#F1E9D6"), (1, "#E2D6BB")])
    b = skyline()
    b += rect(0, 468, 720, 300, fill="#96D873", stroke=None)
    b += rect(0, 720, 720, 340, fill="url(#lawn)", stroke=None)
    for i in range(-2, 10):
        x = i * 110
        b += path(f"M{x} 720 L{x + 60} 720 L{x + 160} 1060 L{x + 100} 1060 Z", fill=WHITE, stroke=None, opacity=0.08)
    # the path from the rock down to the plaza
    b += path("M332 740 C300 800 412 858 382 920 C356 972 292 1004 280 1056 L440 1056 C446 1004 480 962 458 910"
              " C434 856 356 800 388 740 Z", fill="#F3DFA8", stroke=LINE, sw=3)
    for x, y in [(360, 800), (400, 880), (360, 960), (380, 1030)]:
        b += ellipse(x, y, 10, 5, fill="#E2C98C", stroke=None)
    # flower beds and trees at the sides, clear of the three columns the pieces fall in
    b += tree(36, 820, 1.0) + tree(690, 880, 1.05)
    b += lamp(96, 900) + lamp(624, 930)
    for x, y, c in [(120, 1000, "#FF8FB1"), (136, 992, "#FFE14D"), (150, 1002, "#FF8FB1"), (570, 996, "#FFE14D"),
                    (586, 1004, "#FF8FB1"), (600, 994, "#FFFFFF"), (250, 860, "#FFFFFF"), (480, 820, "#FFE14D"),
                    (520, 960, "#FFFFFF"), (210, 960, "#FFE14D")]:
        b += circle(x, y, 6, fill=c, stroke=LINE, sw=2)
        b += circle(x, y, 2, fill="#FFB02E", stroke=None)
    # a hedge along the plaza
    for x in range(-20, 740, 52):
        b += circle(x + 26, 1044, 30, fill="#3E9E44", stroke=LINE, sw=3)
    for x in range(-20, 740, 52):
        b += circle(x + 26, 1044, 28.5, fill="#3E9E44", stroke=None)
        b += circle(x + 16, 1034, 9, fill="#62BE58", stroke=None)
    # the plaza where the bins stand
    b += rect(0, 1056, 720, 224, fill="url(#plaza)", stroke=None)
    b += rect(0, 1052, 720, 14, fill="#CDBF9F", stroke=None)
    b += path("M0 1052 L720 1052", stroke=LINE, sw=3)
    for row, y in enumerate(range(1066, 1280, 44)):
        b += path(f"M0 {y + 44} L720 {y + 44}", stroke="#D6C8A8", sw=3)
        off = 0 if row % 2 == 0 else 45
        for x in range(off, 720, 90):
            b += path(f"M{x} {y} L{x} {y + 44}", stroke="#D6C8A8", sw=3)
    return svg(720, 1280, b, defs)


# ======================================================================== the first world's skies

def sky1():
    """Two views tall; it sinks slowly during a game, from day through sunset to night. Its top colour
    is the night colour #1A2350, for the camera's clear colour once the sky has sunk past the view."""
    stops = [(0, "#1A2350"), (0.16, "#26336C"), (0.27, "#4B3F8E"), (0.34, "#B9639E"), (0.40, "#FF8F70"),
             (0.45, "#FFC68A"), (0.50, "#86CDF3"), (0.70, "#8ED3F5"), (0.86, "#B3E2F9"), (1, "#D8F2FF")]
    defs = lin_grad("sky", 0, 0, 0, 2560, stops)
    defs += rad_grad("sunglow", 590, 1580, 110, [(0, "#FFF7C2", 0.9), (0.5, "#FFF2A0", 0.35), (1, "#FFF2A0", 0)])
    b = rect(0, 0, 720, 2560, fill="url(#sky)", stroke=None)
    b += circle(590, 1580, 110, fill="url(#sunglow)", stroke=None)
    b += circle(590, 1580, 40, fill="#FFE45C", stroke="#FFC62B", sw=5)
    b += circle(578, 1568, 11, fill=WHITE, stroke=None, opacity=0.5)
    # moon and stars of the night part
    b += circle(170, 360, 40, fill="#FFF5D6", stroke=None)
    b += circle(190, 348, 36, fill="#26336C", stroke=None)
    import random
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(10, 710), rnd.uniform(10, 760)
        r = rnd.choice([1.6, 2.2, 2.8, 5])
        if r == 5:
            b += poly(star_points(round(x), round(y), 6, 1.8, 4), fill=WHITE, stroke=None, opacity=0.9)
        else:
            b += circle(round(x), round(y), r, fill=WHITE, stroke=None, opacity=round(rnd.uniform(0.5, 1), 2))
    return svg(720, 2560, b, defs)


def recycle_chain_sky():
    defs = rad_grad("chain", 360, 300, 1000, [(0, "#D9FFE4"), (0.25, "#5EDB8E"), (0.6, "#1FA86C"), (1, "#0B6B4E")])
    defs += rad_grad("rayfade", 360, 300, 900, [(0, WHITE, 0.3), (1, WHITE, 0)])
    b = rect(0, 0, 720, 1280, fill="url(#chain)", stroke=None)
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        b += path(f"M360 300 L{360 + 1400 * math.cos(a0):.0f} {300 + 1400 * math.sin(a0):.0f}"
                  f" L{360 + 1400 * math.cos(a1):.0f} {300 + 1400 * math.sin(a1):.0f} Z", fill="url(#rayfade)", stroke=None)
    b += recycle_arrows(360, 300, 130, WHITE, band=0.26)
    b += circle(360, 300, 180, stroke=WHITE, sw=6, opacity=0.35)
    for x, y, r in [(90, 120, 16), (630, 180, 12), (140, 520, 10), (600, 560, 18), (300, 80, 9), (470, 640, 11)]:
        b += poly(star_points(x, y, r, r * 0.32, 4), fill=WHITE, stroke=None, opacity=0.85)
    for x, y, a in [(110, 300, -30), (610, 380, 40), (250, 620, 15), (520, 120, -60)]:
        b += group(path("M0 -22 C16 -12 16 12 0 22 C-16 12 -16 -12 0 -22 Z", fill="#B8F5C9", stroke=None, opacity=0.7),
                   transform=f"translate({x} {y}) rotate({a})")
    return svg(720, 1280, b, defs)


CLOUDS = {
    1: (260, 130, [(70, 80, 44), (120, 58, 52), (180, 74, 42), (214, 90, 30), (40, 96, 28)]),
    2: (200, 110, [(60, 66, 36), (108, 50, 42), (152, 70, 30)]),
    3: (340, 140, [(60, 96, 34), (110, 70, 46), (170, 58, 52), (232, 74, 44), (286, 94, 32), (150, 100, 34)]),
}


def cloud(kind):
    w, h, puffs = CLOUDS[kind]
    b = ""
    for x, y, r in puffs:
        b += circle(x, y, r + 3, fill="#A9BFE0", stroke=None)
    base_y = max(y for _, y, _ in puffs)
    b += rect(puffs[0][0], base_y - 10, puffs[-1][0] - puffs[0][0] if kind != 3 else 226, h - base_y + 6 - 6,
              rx=0, fill="#A9BFE0", stroke=None)
    for x, y, r in puffs:
        b += circle(x, y, r, fill=WHITE, stroke=None)
    b += rect(puffs[0][0], base_y - 10, (puffs[-1][0] - puffs[0][0]) if kind != 3 else 226, h - base_y - 3, fill=WHITE,
              stroke=None)
    for x, y, r in puffs:
        b += circle(x, y + r * 0.35, r * 0.7, fill="#E4EEFA", stroke=None, opacity=0.0)
    b += path(f"M{puffs[0][0] - 10} {h - 16} L{w - 40} {h - 16}", stroke="#DCE7F6", sw=8)
    return svg(w, h, b)


def wave_path(x0, x1, y, amp, n):
    step = (x1 - x0) / n
    d = f"M{x0} {y}"
    for i in range(n):
        xa = x0 + step * (i + 0.5)
        xb = x0 + step * (i + 1)
        d += f" Q{xa:.1f} {y - amp if i % 2 == 0 else y + amp} {xb:.1f} {y}"
    return d


def stars(rnd, n, x0, x1, y0, y1, big=0.12, colour=WHITE):
    b = ""
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if rnd.random() < big:
            b += poly(star_points(x, y, 6, 1.8, 4), fill=colour, stroke=None, opacity=0.9)
        else:
            b += circle(round(x), round(y), rnd.choice([1.5, 2, 2.6]), fill=colour, stroke=None,
                        opacity=round(rnd.uniform(0.45, 1), 2))
    return b


# ============================================================================== world 2: the beach

def palm(x, y, s, flip=1):
    b = path(f"M{x} {y} C{x + flip * 10 * s:.0f} {y - 90 * s:.0f} {x + flip * 30 * s:.0f} {y - 170 * s:.0f}"
             f" {x + flip * 60 * s:.0f} {y - 230 * s:.0f}", stroke=LINE, sw=26 * s + 6)
    b += path(f"M{x} {y} C{x + flip * 10 * s:.0f} {y - 90 * s:.0f} {x + flip * 30 * s:.0f} {y - 170 * s:.0f}"
              f" {x + flip * 60 * s:.0f} {y - 230 * s:.0f}", stroke="#C98E55", sw=26 * s)
    for i in range(6):
        t = 0.15 + i * 0.15
        px = x + flip * (10 * s + 50 * s * t * t)
        py = y - 230 * s * t
        b += path(f"M{px - 12 * s:.0f} {py:.0f} L{px + 12 * s:.0f} {py - 4 * s:.0f}", stroke="#9A6238", sw=3)
    tx, ty = x + flip * 60 * s, y - 230 * s
    for a, ln in [(-160, 110), (-120, 100), (-60, 104), (-20, 112), (20, 96), (160, 96), (200, 90)]:
        ar = math.radians(a if flip > 0 else 180 - a)
        ex, ey = tx + ln * s * math.cos(ar), ty + ln * s * math.sin(ar) + 30 * s
        mx, my = tx + ln * s * 0.5 * math.cos(ar), ty + ln * s * 0.5 * math.sin(ar) - 22 * s
        b += path(f"M{tx:.0f} {ty:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f} Q{mx + 8 * s:.0f} {my + 22 * s:.0f}"
                  f" {tx:.0f} {ty + 6 * s:.0f} Z", fill="#43A947", stroke=LINE, sw=3)
    for dx, dy in [(-10, 6), (8, 10), (0, 16)]:
        b += circle(tx + dx * s, ty + dy * s, 10 * s, fill="#8A5A30", stroke=LINE, sw=2.5)
    return b


def beach_ball(x, y):
    r = 30
    b = ellipse(x + 4, y + r - 2, r * 0.9, 6, fill="#D9AE62", stroke=None, opacity=0.7)
    b += circle(x, y, r, fill=WHITE, stroke=LINE, sw=3)
    for a0, c in ((-90, RED["main"]), (30, BLUE["main"]), (150, YELLOW["main"])):
        a1 = a0 + 60
        p0 = (x + r * math.cos(math.radians(a0)), y + r * math.sin(math.radians(a0)))
        p1 = (x + r * math.cos(math.radians(a1)), y + r * math.sin(math.radians(a1)))
        b += path(f"M{x} {y} L{p0[0]:.1f} {p0[1]:.1f} A{r} {r} 0 0 1 {p1[0]:.1f} {p1[1]:.1f} Z", fill=c, stroke=None)
    b += circle(x, y, r, stroke=LINE, sw=3)
    b += circle(x, y, 5, fill=WHITE, stroke=LINE, sw=2)
    b += path(f"M{x - 18} {y - 12} C{x - 14} {y - 20} {x - 8} {y - 24} {x - 2} {y - 25}", stroke=WHITE, sw=4,
              opacity=0.8)
    return b


def sandcastle(x, y):
    sand, sand_d = "#E0A458", "#B9843E"
    b = rect(x - 60, y - 50, 120, 50, fill=sand, stroke=LINE, sw=3)
    for dx in (-60, 30):
        b += rect(x + dx, y - 90, 30, 90, fill=sand, stroke=LINE, sw=3)
        for k in range(3):
            b += rect(x + dx + k * 11, y - 100, 8, 12, fill=sand, stroke=LINE, sw=2.5)
    b += rect(x - 12, y - 26, 24, 26, rx=12, fill=sand_d, stroke=LINE, sw=2.5)
    b += path(f"M{x + 45} {y - 100} L{x + 45} {y - 130} L{x + 68} {y - 122} L{x + 45} {y - 114}", fill=RED["main"],
              stroke=LINE, sw=2.5)
    return b


def world2():
    defs = lin_grad("sea", 0, 330, 0, 760, [(0, "#2E9CD6"), (0.45, "#45C3E0"), (1, "#7FE0E0")])
    defs += lin_grad("sand", 0, 700, 0, 1060, [(0, "#FBE3A6"), (1, "#F2CF8B")])
    defs += lin_grad("deck", 0, 1056, 0, 1280, [(0, "#D9A469"), (1, "#C48B50")])
    b = ""
    # the sea up to the horizon, with an island and a sail
    b += rect(0, 330, 720, 440, fill="url(#sea)", stroke=None)
    b += path("M500 334 C530 312 590 308 630 334 Z", fill="#5BB06A", stroke=None)
    b += path("M560 326 C562 300 568 286 578 276", stroke="#8A5A30", sw=4)
    b += path("M578 276 C566 270 554 272 546 280 M578 276 C590 268 602 270 610 278 M578 276 C576 264 584 258 592 256",
              stroke="#43A947", sw=5)
    b += path("M120 324 L148 270 L150 324 Z", fill=WHITE, stroke=LINE, sw=2.5)
    b += path("M110 326 L162 326 L154 336 L118 336 Z", fill=RED["main"], stroke=LINE, sw=2.5)
    b += path("M0 332 L720 332", stroke=WHITE, sw=3, opacity=0.6)
    for y, amp, op in [(360, 3, 0.35), (392, 4, 0.3), (430, 5, 0.25), (520, 6, 0.3), (600, 7, 0.3), (680, 7, 0.35)]:
        for x0 in range(-40, 600, 180):
            b += path(wave_path(x0 + (y % 60), x0 + (y % 60) + 110, y, amp, 4), stroke=WHITE, sw=4, opacity=op)
    # the pier the thrower walks on: planks on posts standing in the water
    for x in range(30, 720, 110):
        b += rect(x - 10, 470, 20, 250, fill="#8A5A30", stroke=LINE, sw=3)
        b += rect(x - 10, 470, 6, 250, fill="#A8703F", stroke=None)
        b += ellipse(x, 720, 26, 6, stroke=WHITE, sw=3, opacity=0.6)
    b += path("M0 540 L720 540", stroke="#8A5A30", sw=10)
    for x in range(30, 600, 110):
        b += path(f"M{x} 480 L{x + 110} 540 M{x + 110} 480 L{x} 540", stroke="#7A4E28", sw=6, opacity=0.8)
    b += rect(0, 446, 720, 34, fill="#C98E55", stroke=LINE, sw=4)
    b += rect(0, 446, 720, 10, fill="#E2B07A", stroke=None)
    for x in range(0, 720, 60):
        b += path(f"M{x} 448 L{x} 480", stroke="#9A6238", sw=3)
    b += path(f"M0 {WALK_Y + 2} L720 {WALK_Y + 2}", stroke="#9A6238", sw=4)
    # rope railing behind the walkway
    for x in range(20, 720, 170):
        b += rect(x - 5, 400, 10, 48, rx=3, fill="#8A5A30", stroke=LINE, sw=2.5)
    for x in range(20, 560, 170):
        b += path(f"M{x} 410 Q{x + 85} 432 {x + 170} 410", stroke="#E9D3A6", sw=4)
    # the beach: foam on wet sand, then dry sand
    b += path("M0 720 C120 700 240 736 360 716 C480 698 600 732 720 712 L720 1060 L0 1060 Z", fill="url(#sand)",
              stroke=None)
    b += path("M0 720 C120 700 240 736 360 716 C480 698 600 732 720 712", stroke=WHITE, sw=10, opacity=0.9)
    b += path("M0 740 C120 724 240 752 360 736 C480 720 600 748 720 732", stroke="#E8CF93", sw=8, opacity=0.6)
    rnd = random.Random(21)
    for _ in range(40):
        x, y = rnd.uniform(10, 710), rnd.uniform(760, 1040)
        b += circle(round(x), round(y), rnd.choice([2, 2.5, 3]), fill="#E2BE78", stroke=None, opacity=0.8)
    for x, y, a in [(214, 980, 20), (520, 850, -10)]:
        b += group(poly(star_points(0, 0, 16, 7, 5), fill="#FF8A65", stroke=LINE, sw=2.5),
                   transform=f"translate({x} {y}) rotate({a})")
    b += path("M170 880 C170 866 190 866 190 880 Z", fill="#FFB8D0", stroke=LINE, sw=2.5)
    b += path("M560 990 C560 976 580 976 580 990 Z", fill=WHITE, stroke=LINE, sw=2.5)
    # scenery at the sides, clear of the falling columns
    b += sandcastle(92, 1040)
    b += beach_ball(600, 1016)
    b += palm(704, 1010, 0.9, flip=-1)
    b += palm(16, 900, 0.8, flip=1)
    b += ellipse(40, 1000, 44, 12, fill="#E2BE78", stroke=None, opacity=0.7)
    # the boardwalk where the bins stand
    b += rect(0, 1056, 720, 224, fill="url(#deck)", stroke=None)
    b += rect(0, 1052, 720, 14, fill="#A8703F", stroke=None)
    b += path("M0 1052 L720 1052", stroke=LINE, sw=3)
    for i, y in enumerate(range(1066, 1240, 40)):
        b += path(f"M0 {y + 40} L720 {y + 40}", stroke="#A8703F", sw=3)
        off = 0 if i % 2 == 0 else 60
        for x in range(off, 720, 180):
            b += path(f"M{x} {y} L{x} {y + 40}", stroke="#A8703F", sw=3)
            b += circle(x + 10, y + 20, 2.2, fill="#8A5A30", stroke=None)
    return svg(720, 1280, b, defs)


# ==================================================================== world 3: the snowy mountains

def pine(x, y, s, snow=True):
    b = rect(x - 8 * s, y - 10 * s, 16 * s, 30 * s, fill="#8A5A30", stroke=LINE, sw=3)
    for i, (w, h) in enumerate([(70, 60), (56, 54), (40, 48)]):
        top = y - 10 * s - (i + 1) * 38 * s - 16 * s
        b += poly([(x, top), (x + w * s / 2 + 8 * s, top + h * s), (x - w * s / 2 - 8 * s, top + h * s)],
                  fill="#2F8F5B", stroke=LINE, sw=3)
        if snow:
            b += path(f"M{x - 12 * s:.0f} {top + 16 * s:.0f} L{x:.0f} {top + 2 * s:.0f} L{x + 12 * s:.0f}"
                      f" {top + 16 * s:.0f} C{x + 6 * s:.0f} {top + 22 * s:.0f} {x - 6 * s:.0f} {top + 12 * s:.0f}"
                      f" {x - 12 * s:.0f} {top + 16 * s:.0f} Z", fill=WHITE, stroke=None)
            b += path(f"M{x - w * s / 2 - 6 * s:.0f} {top + h * s - 2:.0f} C{x - 10 * s:.0f} {top + h * s - 12 * s:.0f}"
                      f" {x + 10 * s:.0f} {top + h * s - 4 * s:.0f} {x + w * s / 2 + 6 * s:.0f} {top + h * s - 2:.0f}",
                      stroke=WHITE, sw=6 * s)
    return b


def snowman_deco(x, y):
    b = circle(x, y - 34, 34, fill=WHITE, stroke=LINE, sw=3)
    b += circle(x, y - 88, 24, fill=WHITE, stroke=LINE, sw=3)
    b += circle(x - 8, y - 92, 3, fill=LINE, stroke=None) + circle(x + 8, y - 92, 3, fill=LINE, stroke=None)
    b += path(f"M{x} {y - 86} L{x + 20} {y - 82} L{x} {y - 80} Z", fill=ORANGE["main"], stroke=LINE, sw=2)
    b += path(f"M{x - 22} {y - 66} C{x - 8} {y - 58} {x + 8} {y - 58} {x + 22} {y - 66}", stroke=RED["main"], sw=9)
    b += rect(x - 18, y - 130, 36, 24, rx=3, fill="#3A3552", stroke=LINE, sw=3)
    b += rect(x - 26, y - 110, 52, 6, rx=3, fill="#3A3552", stroke=LINE, sw=2.5)
    b += path(f"M{x - 30} {y - 44} L{x - 58} {y - 66} M{x + 30} {y - 44} L{x + 56} {y - 70}", stroke="#8A5A30", sw=4)
    return b


def world3():
    defs = lin_grad("cliff", 0, 470, 0, 770, [(0, "#A9B8D6"), (1, "#8798BE")])
    defs += lin_grad("field", 0, 760, 0, 1060, [(0, "#F2F7FF"), (1, "#DCE8F7")])
    defs += lin_grad("rink", 0, 1056, 0, 1280, [(0, "#CFE6F7"), (1, "#B5D4EE")])
    b = ""
    # far mountains on the horizon
    b += path("M0 470 L0 360 L70 300 L120 330 L200 230 L260 300 L300 280 L380 190 L450 290 L500 260 L580 200 L650 280"
              " L720 250 L720 470 Z", fill="#B9C6E6", stroke=None)
    b += path("M170 268 L200 230 L228 262 L214 258 L200 270 L186 260 Z M350 226 L380 190 L412 232 L396 226 L380 240"
              " L364 228 Z M552 234 L580 200 L606 232 L592 228 L580 240 L566 232 Z", fill=WHITE, stroke=None)
    b += path("M0 470 L0 400 L90 352 L160 390 L240 330 L330 400 L420 350 L520 400 L610 340 L720 390 L720 470 Z",
              fill="#D5DEF2", stroke=None)
    for x in (60, 150, 250, 330, 430, 520, 610, 690):
        b += poly([(x, 418), (x + 14, 446), (x - 14, 446)], fill="#9FB4D9", stroke=None)
    # the snowy ledge and its cliff, with icicles
    b += path("M0 460 L720 460 L720 740 C680 752 640 734 600 746 C560 758 520 736 480 748 C440 758 400 738 360 748"
              " C320 758 280 736 240 748 C200 758 160 738 120 748 C80 758 40 736 0 746 Z", fill="url(#cliff)",
              stroke=LINE, sw=4)
    for x, y in [(120, 560), (300, 620), (470, 540), (640, 640), (30, 660)]:
        b += path(f"M{x} {y} L{x + 30} {y - 14} L{x + 64} {y + 4} L{x + 40} {y + 30} L{x + 6} {y + 24} Z",
                  fill="#9AAACB", stroke=LINE, sw=2.5, opacity=0.9)
    b += path("M0 500 C120 494 240 506 360 500 C480 494 600 506 720 500", stroke="#7F90B5", sw=3.5, opacity=0.8)
    b += path("M0 690 C120 684 240 696 360 690 C480 684 600 696 720 690", stroke="#7F90B5", sw=3.5, opacity=0.8)
    b += path("M0 446 C40 436 80 440 120 446 C160 436 200 440 240 446 C280 436 320 440 360 446 C400 436 440 440 480 446"
              " C520 436 560 440 600 446 C640 436 680 440 720 446 L720 482 C680 494 640 484 600 496 C560 486 520 494 480"
              " 486 C440 496 400 484 360 494 C320 486 280 496 240 486 C200 494 160 484 120 494 C80 486 40 496 0 486 Z",
              fill=WHITE, stroke=LINE, sw=4)
    b += path(f"M4 {WALK_Y + 2} L716 {WALK_Y + 2}", stroke="#DCE8F7", sw=5)
    for x in range(18, 720, 46):
        h = 18 + (x * 7) % 22
        b += path(f"M{x - 7} 488 L{x} {488 + h} L{x + 7} 488 Z", fill="#DFF6FF", stroke=LINE, sw=2.5)
    # the snow field, pines and a snowman at the sides
    b += path("M0 744 C120 730 240 760 360 742 C480 726 600 756 720 738 L720 1060 L0 1060 Z", fill="url(#field)",
              stroke=None)
    b += path("M0 744 C120 730 240 760 360 742 C480 726 600 756 720 738", stroke=LINE, sw=3)
    for d in ["M0 860 C140 840 260 880 380 860", "M340 960 C460 940 600 980 720 950"]:
        b += path(d, stroke="#C9D9EE", sw=6)
    b += pine(50, 900, 1.1) + pine(130, 1000, 0.8) + pine(672, 880, 1.15) + pine(600, 990, 0.8)
    b += snowman_deco(150, 1040)
    rnd = random.Random(33)
    for _ in range(30):
        x, y = rnd.uniform(10, 710), rnd.uniform(780, 1040)
        b += circle(round(x), round(y), rnd.choice([2, 3]), fill=WHITE, stroke=None, opacity=0.9)
    # a frozen pond where the bins stand
    b += rect(0, 1056, 720, 224, fill="url(#rink)", stroke=None)
    b += path("M0 1052 C60 1044 120 1060 180 1050 C240 1042 300 1060 360 1050 C420 1042 480 1060 540 1050 C600 1042"
              " 660 1060 720 1050 L720 1066 L0 1066 Z", fill=WHITE, stroke=LINE, sw=3)
    for x, y, ln in [(60, 1120, 120), (300, 1180, 160), (520, 1110, 130), (420, 1250, 110), (120, 1240, 90)]:
        b += path(f"M{x} {y} L{x + ln} {y - ln * 0.25:.0f}", stroke=WHITE, sw=5, opacity=0.7)
    return svg(720, 1280, b, defs)


# ======================================================================= world 4: the night city

def city_block(rnd, x, top, w, body, win_on, win_off, bottom=470):
    b = rect(x, top, w, bottom - top, fill=body, stroke=None)
    for wy in range(top + 14, bottom - 14, 24):
        for wx in range(x + 8, x + w - 12, 17):
            lit = rnd.random() < 0.42
            b += rect(wx, wy, 9, 12, rx=1.5, fill=win_on if lit else win_off, stroke=None)
    return b


def lamp_post(x, y):
    defs_id = f"lamp{x}"
    b = rect(x - 5, y, 10, 190, fill="#3A3552", stroke=LINE, sw=2.5)
    b += path(f"M{x} {y} C{x} {y - 30} {x - 30} {y - 36} {x - 40} {y - 20}", stroke="#3A3552", sw=8)
    b += path(f"M{x - 56} {y - 12} L{x - 24} {y - 12} L{x - 30} {y - 26} L{x - 50} {y - 26} Z", fill="#3A3552",
              stroke=LINE, sw=2.5)
    b += ellipse(x - 40, y - 8, 13, 7, fill="#FFF2A0", stroke=None)
    return b


def world4():
    defs = lin_grad("wall", 0, 470, 0, 770, [(0, "#5A4A7A"), (1, "#463A66")])
    defs += lin_grad("street", 0, 760, 0, 1060, [(0, "#3C3A5E"), (1, "#4A4870")])
    defs += lin_grad("walk", 0, 1056, 0, 1280, [(0, "#6E6A8E"), (1, "#5A5678")])
    defs += rad_grad("glowL", 100, 880, 130, [(0, "#FFE9A8", 0.55), (1, "#FFE9A8", 0)])
    defs += rad_grad("glowR", 620, 880, 130, [(0, "#FFE9A8", 0.55), (1, "#FFE9A8", 0)])
    rnd = random.Random(44)
    b = ""
    # far skyline, then nearer towers with lit windows
    for x, top, w in [(0, 300, 70), (60, 250, 54), (110, 320, 80), (300, 230, 60), (350, 290, 70), (520, 260, 56),
                      (570, 310, 80), (650, 240, 70)]:
        b += city_block(rnd, x, top, w, "#3B3466", "#7F74C4", "#332D5A")
    b += rect(318, 200, 24, 30, fill="#3B3466", stroke=None)
    b += path("M330 200 L330 168", stroke="#3B3466", sw=4)
    b += circle(330, 166, 4, fill=RED["main"], stroke=None)
    for x, top, w in [(0, 350, 90), (180, 330, 74), (250, 380, 90), (420, 340, 80), (490, 370, 70), (610, 350, 110)]:
        b += city_block(rnd, x, top, w, "#2C2752", "#FFD66B", "#26224A")
    # neon signs (shapes only)
    b += rect(196, 346, 42, 22, rx=6, stroke="#FF7AA8", sw=4)
    b += path("M204 357 L214 350 L222 362 L230 352", stroke="#FF7AA8", sw=3)
    b += circle(450, 362, 12, stroke="#6BFFB0", sw=4)
    b += path("M444 362 L456 362", stroke="#6BFFB0", sw=3)
    # the rooftop the thrower walks on, and the brick wall below it
    b += rect(0, 470, 720, 290, fill="url(#wall)", stroke=LINE, sw=4)
    for i, y in enumerate(range(490, 760, 26)):
        b += path(f"M0 {y} L720 {y}", stroke="#3E3360", sw=2.5, opacity=0.7)
        off = 0 if i % 2 == 0 else 30
        for x in range(off, 720, 60):
            b += path(f"M{x} {y - 26} L{x} {y}", stroke="#3E3360", sw=2.5, opacity=0.7)
    for x in (70, 600):
        b += rect(x, 540, 60, 80, rx=4, fill="#FFD66B", stroke=LINE, sw=3, opacity=0.85)
        b += path(f"M{x + 30} 540 L{x + 30} 620 M{x} 580 L{x + 60} 580", stroke=LINE, sw=3)
    b += rect(300, 620, 120, 60, rx=6, fill="#8E99AD", stroke=LINE, sw=3, opacity=0.7)
    for x in range(312, 410, 16):
        b += path(f"M{x} 630 L{x} 670", stroke=LINE, sw=2.5, opacity=0.6)
    b += rect(0, 440, 720, 36, fill="#6E6A8E", stroke=LINE, sw=4)
    b += rect(0, 440, 720, 10, fill="#8E8AB0", stroke=None)
    b += path(f"M4 {WALK_Y + 2} L716 {WALK_Y + 2}", stroke="#4A4870", sw=5)
    # a water tank and an antenna on the roof, at the sides
    b += rect(620, 360, 80, 70, rx=10, fill="#8A5A30", stroke=LINE, sw=3)
    b += path("M620 380 L700 380 M620 404 L700 404", stroke="#6B4A2A", sw=3)
    b += path("M630 430 L626 442 M690 430 L694 442", stroke=LINE, sw=4)
    b += path("M610 360 L660 330 L710 360 Z", fill="#6B4A2A", stroke=LINE, sw=3)
    b += path("M40 440 L40 380 M26 394 L54 394 M30 410 L50 410", stroke="#8E8AB0", sw=4)
    # the street at night: lamps at the sides with soft pools of light
    b += rect(0, 760, 720, 300, fill="url(#street)", stroke=None)
    b += path("M0 760 L720 760", stroke=LINE, sw=3)
    for x in range(20, 720, 120):
        b += rect(x, 900, 60, 10, rx=4, fill="#FFE9A8", stroke=None, opacity=0.25)
    b += circle(100, 880, 130, fill="url(#glowL)", stroke=None)
    b += circle(620, 880, 130, fill="url(#glowR)", stroke=None)
    b += lamp_post(110, 860) + group(lamp_post(0, 0), transform="translate(610 860) scale(-1 1)")
    for x, y in [(40, 1000), (690, 1000)]:
        b += circle(x, y, 34, fill="#2F6B4A", stroke=LINE, sw=3)
        b += circle(x - 10, y - 10, 12, fill="#3F8A5E", stroke=None)
    # the pavement where the bins stand
    b += rect(0, 1056, 720, 224, fill="url(#walk)", stroke=None)
    b += rect(0, 1052, 720, 14, fill="#8E8AB0", stroke=None)
    b += path("M0 1052 L720 1052", stroke=LINE, sw=3)
    for i, y in enumerate(range(1066, 1230, 56)):
        b += path(f"M0 {y + 56} L720 {y + 56}", stroke="#4E4A70", sw=3)
        off = 0 if i % 2 == 0 else 60
        for x in range(off, 720, 120):
            b += path(f"M{x} {y} L{x} {y + 56}", stroke="#4E4A70", sw=3)
    return svg(720, 1280, b, defs)


# ============================================================================================ skies

def sky(stops, extra, top_colour):
    defs = lin_grad("sky", 0, 0, 0, 2560, [(0, top_colour)] + stops)
    b = rect(0, 0, 720, 2560, fill="url(#sky)", stroke=None)
    return defs, b + extra


def sky2():
    stops = [(0.16, "#1F2D6E"), (0.26, "#5B3F96"), (0.32, "#D1609A"), (0.38, "#FF8A5C"), (0.44, "#FFC27A"),
             (0.50, "#6CCDF3"), (0.75, "#66CFF5"), (1, "#B8ECFF")]
    rnd = random.Random(2)
    extra = stars(rnd, 80, 10, 710, 10, 780)
    extra += circle(560, 330, 44, fill="#FFF5D6", stroke=None)
    extra += circle(540, 318, 10, fill="#EDE3C8", stroke=None) + circle(574, 346, 7, fill="#EDE3C8", stroke=None)
    defs, b = sky(stops, "", "#141E52")
    defs += rad_grad("sun", 150, 1600, 140, [(0, "#FFF7C2", 0.95), (0.5, "#FFF2A0", 0.4), (1, "#FFF2A0", 0)])
    b += extra + circle(150, 1600, 140, fill="url(#sun)", stroke=None)
    b += circle(150, 1600, 46, fill="#FFE45C", stroke="#FFB02E", sw=5)
    b += circle(136, 1586, 12, fill=WHITE, stroke=None, opacity=0.5)
    # a dusk sun sitting lower in the sunset band
    b += circle(430, 980, 70, fill="#FF9A4D", stroke=None, opacity=0.55)
    for y in (1030, 1056):
        b += path(f"M40 {y} L680 {y}", stroke="#FFD1A1", sw=6, opacity=0.35)
    return svg(720, 2560, b, defs)


def aurora(y, colour, amp):
    d = f"M-20 {y} C120 {y - amp} 240 {y + amp} 360 {y} C480 {y - amp} 600 {y + amp} 740 {y}"
    return path(d, stroke=colour, sw=46, opacity=0.22) + path(d, stroke=colour, sw=16, opacity=0.35)


def sky3():
    stops = [(0.16, "#1A2A5C"), (0.27, "#4A4A8E"), (0.35, "#C58BC4"), (0.42, "#FFC2C8"), (0.48, "#D9E8FF"),
             (0.55, "#9FD0F5"), (0.78, "#B4DDF8"), (1, "#E6F5FF")]
    rnd = random.Random(3)
    defs, b = sky(stops, "", "#0F1B44")
    b += stars(rnd, 90, 10, 710, 10, 820)
    b += aurora(260, "#6BFFB0", 60) + aurora(360, "#5EDBF0", 40) + aurora(470, "#B98BFF", 50)
    b += circle(150, 180, 32, fill="#FFF5D6", stroke=None)
    defs += rad_grad("sun", 560, 1640, 120, [(0, "#FFFFFF", 0.95), (0.5, "#FFF7D6", 0.4), (1, "#FFF7D6", 0)])
    b += circle(560, 1640, 120, fill="url(#sun)", stroke=None)
    b += circle(560, 1640, 36, fill="#FFF3B0", stroke="#FFD66B", sw=4)
    for _ in range(60):
        x, y = rnd.uniform(10, 710), rnd.uniform(1300, 2540)
        b += circle(round(x), round(y), rnd.choice([2.5, 3.5, 4.5]), fill=WHITE, stroke=None, opacity=0.7)
    return svg(720, 2560, b, defs)


def sky4():
    stops = [(0.2, "#14143E"), (0.4, "#22205A"), (0.55, "#3A2E78"), (0.7, "#5B3A8E"), (0.85, "#8C4A9E"),
             (1, "#D0689E")]
    rnd = random.Random(4)
    defs, b = sky(stops, "", "#0B0B2A")
    b += stars(rnd, 160, 10, 710, 10, 2000, big=0.1)
    b += stars(rnd, 40, 10, 710, 2000, 2400, big=0.0, colour="#FFE9F2")
    defs += rad_grad("moon", 540, 1580, 140, [(0, "#FFF5D6", 0.55), (1, "#FFF5D6", 0)])
    b += circle(540, 1580, 140, fill="url(#moon)", stroke=None)
    b += circle(540, 1580, 52, fill="#FFF5D6", stroke=None)
    b += circle(520, 1566, 11, fill="#EDE3C8", stroke=None) + circle(562, 1598, 8, fill="#EDE3C8", stroke=None)
    b += circle(548, 1556, 6, fill="#EDE3C8", stroke=None)
    b += circle(160, 400, 30, fill="#FFF5D6", stroke=None) + circle(176, 390, 27, fill="#14143E", stroke=None)
    return svg(720, 2560, b, defs)


def build():
    made = [write("Worlds/world1.svg", world1()), write("Worlds/world2.svg", world2()),
            write("Worlds/world3.svg", world3()), write("Worlds/world4.svg", world4())]
    for n, fn in ((1, sky1), (2, sky2), (3, sky3), (4, sky4)):
        made.append(write(f"Skies/sky{n}.svg", fn()))
    made.append(write("Skies/recycle_chain_sky.svg", recycle_chain_sky()))
    for k in CLOUDS:
        made.append(write(f"Clouds/cloud_{k}.svg", cloud(k)))
    return made
