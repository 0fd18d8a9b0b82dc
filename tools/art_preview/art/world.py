"""The first world: the play-field background "Worlds/world1", its carved four-face monument with
the faces' expressions, the sky, the recycle-chain sky and the clouds.

All full-screen pictures are 720 x 1280 (the view of a 9:16 screen at 100 pixels per unit with a camera
half-height of 6.4 units); the game stretches them over the view. The world picture is transparent
above its skyline so the sky behind it shows; the monument picture is transparent except for the rock,
and is drawn in front of the world picture. The thrower walks on the rock's top edge at row 470."""
import math

from common import (COLOURS, OL, WHITE, circle, ellipse, group, lin_grad, path, poly, rad_grad, recycle_arrows,
                    rect, shine, star_points, svg, write)

LINE = "#4A4560"  # softer outline for scenery, so the pieces stand out in front of it
ROCK, ROCK_L, ROCK_D, ROCK_DD = "#E6BF84", "#F6DCAA", "#C99A5B", "#A7763F"
STONE, STONE_L, STONE_D, STONE_HAIR = "#F0D5A3", "#FFF1D6", "#D4A96A", "#C2904F"
WALK_Y = 470

HEADS = [(100, 584), (270, 576), (450, 576), (620, 584)]  # centres of the four faces on the monument
HEAD_W, HEAD_H = 160, 190


# ---------------------------------------------------------------------------------------- the monument

def monument():
    b = path("M0 484 C8 466 22 450 44 446 L676 446 C698 450 712 466 720 484 L720 738 C690 752 660 730 630 744"
             " C590 758 560 734 520 746 C480 758 440 738 400 748 C360 758 320 736 280 748 C240 760 200 738 160 748"
             " C120 758 80 736 40 746 C20 752 8 746 0 740 Z", fill=ROCK, stroke=LINE, sw=4)
    # the lit top and its front edge, where the thrower walks
    b += path(f"M10 470 C16 456 28 446 44 446 L676 446 C692 446 704 456 710 470 Z", fill=ROCK_L, stroke=None)
    b += path(f"M4 {WALK_Y + 2} L716 {WALK_Y + 2}", stroke=ROCK_D, sw=5)
    for x in range(30, 700, 46):
        b += path(f"M{x} 448 C{x + 4} 438 {x + 8} 440 {x + 10} 448 C{x + 14} 436 {x + 18} 438 {x + 20} 448 Z",
                  fill="#6CC34A", stroke=None)
    # strata and cracks of the cliff face
    for y, amp in [(500, 5), (690, 6), (716, 4)]:
        b += path(f"M6 {y} C120 {y - amp} 240 {y + amp} 360 {y} C480 {y - amp} 600 {y + amp} 714 {y}",
                  stroke=ROCK_D, sw=3.5, opacity=0.8)
    for x, y in [(186, 620), (360, 650), (536, 612), (16, 560), (704, 560)]:
        b += path(f"M{x} {y} L{x + 6} {y + 18} L{x - 2} {y + 34} L{x + 4} {y + 50}", stroke=ROCK_DD, sw=3)
    b += path("M690 480 C700 540 700 640 690 730 L720 730 L720 484 Z", fill=ROCK_D, stroke=None, opacity=0.5)
    # recesses the four faces sit in
    for cx, cy in HEADS:
        b += ellipse(cx, cy + 6, 76, 96, fill=ROCK_D, stroke=None, opacity=0.55)
        b += path(f"M{cx - 74} {cy + 20} C{cx - 70} {cy - 70} {cx + 70} {cy - 70} {cx + 74} {cy + 20}",
                  stroke=ROCK_DD, sw=3, opacity=0.6)
    # bushes at the foot of the rock
    for x, y, r in [(20, 742, 30), (70, 752, 26), (200, 750, 24), (300, 756, 20), (430, 752, 22), (560, 750, 26),
                    (650, 746, 30), (706, 742, 26)]:
        b += circle(x, y, r, fill="#4FB548", stroke=LINE, sw=3)
        b += circle(x - r * 0.3, y - r * 0.35, r * 0.35, fill="#7ED86A", stroke=None)
    return svg(720, 1280, b)


# ---- the faces: one carved head per picture, each with four expressions --------------------------------

EXPRESSIONS = ["calm", "smile", "surprised", "laugh"]


def head_picture(head, expression):
    cx, cy = 80, 98
    b = ""
    # what each head wears behind its face
    if head == 0:  # curly hair
        for x, y in [(34, 44), (52, 26), (80, 18), (108, 26), (126, 44), (138, 70), (22, 70)]:
            b += circle(x, y, 22, fill=STONE_HAIR, stroke=LINE, sw=3.5)
    elif head == 3:  # a bun
        b += circle(80, 21, 18, fill=STONE_HAIR, stroke=LINE, sw=3.5)
        b += path("M24 96 C16 40 48 18 80 18 C112 18 144 40 136 96 Z", fill=STONE_HAIR, stroke=LINE, sw=3.5)
    # ears and face
    b += ellipse(22, 100, 10, 16, fill=STONE_D, stroke=LINE, sw=3.5)
    b += ellipse(138, 100, 10, 16, fill=STONE_D, stroke=LINE, sw=3.5)
    face = "M80 22 C120 22 140 54 138 96 C136 142 112 178 80 178 C48 178 24 142 22 96 C20 54 40 22 80 22 Z"
    b += path(face, fill=STONE, stroke=LINE, sw=4)
    b += path("M112 36 C134 56 138 96 132 126 C126 152 110 170 90 176 C112 156 124 120 122 86 C120 62 116 48 112 36 Z",
              fill=STONE_D, stroke=None, opacity=0.6)
    if head == 1:  # parted hair
        b += path("M24 84 C22 44 44 22 80 22 C116 22 138 44 136 84 C128 60 112 48 92 46 C98 52 100 58 100 62"
                  " C84 50 60 46 40 56 C32 62 28 72 24 84 Z", fill=STONE_HAIR, stroke=LINE, sw=3.5)
    if head == 3:
        b += path("M26 84 C30 50 54 32 80 32 C100 32 116 42 124 58 C104 56 84 50 70 40 C60 56 44 70 26 84 Z",
                  fill=STONE_HAIR, stroke=LINE, sw=3.5)
    # nose
    b += path("M80 84 C78 100 72 110 70 118 C76 124 86 124 92 118", fill=STONE_D, stroke=LINE, sw=3.5)
    # eyes and brows by expression
    ex = [(56, 92), (104, 92)]
    if expression in ("calm", "surprised"):
        r = (11, 9) if expression == "calm" else (12, 13)
        for x, y in ex:
            b += ellipse(x, y, r[0], r[1], fill=STONE_L, stroke=LINE, sw=3)
            b += circle(x, y + 1, 5 if expression == "calm" else 6, fill="#6B4A2A", stroke=None)
    else:
        for x, y in ex:
            b += path(f"M{x - 11} {y + 3} C{x - 6} {y - 7} {x + 6} {y - 7} {x + 11} {y + 3}", stroke=LINE, sw=4.5)
    by = -18 if expression == "surprised" else -14
    for x, y in ex:
        b += path(f"M{x - 14} {y + by + 4} C{x - 6} {y + by - 2} {x + 6} {y + by - 2} {x + 14} {y + by + 4}",
                  stroke=LINE, sw=4.5)
    if head == 1:  # round glasses
        for x, y in ex:
            b += circle(x, y, 17, stroke=LINE, sw=4)
        b += path("M73 90 C77 86 83 86 87 90", stroke=LINE, sw=4)
    # mouth
    my = 142
    if expression == "calm":
        b += path(f"M62 {my} C72 {my + 4} 88 {my + 4} 98 {my}", stroke=LINE, sw=4.5)
    elif expression == "smile":
        b += path(f"M56 {my - 4} C66 {my + 10} 94 {my + 10} 104 {my - 4}", stroke=LINE, sw=4.5)
    elif expression == "surprised":
        b += ellipse(80, my + 2, 9, 11, fill="#8A5A30", stroke=LINE, sw=3.5)
    else:
        b += path(f"M56 {my - 6} C68 {my - 2} 92 {my - 2} 104 {my - 6} C100 {my + 18} 60 {my + 18} 56 {my - 6} Z",
                  fill="#8A5A30", stroke=LINE, sw=3.5)
    if head == 2:  # beard and moustache around the mouth
        b += path("M24 110 C28 150 50 182 80 184 C110 182 132 150 136 110 C128 130 116 138 104 132 C96 156 64 156 56 132"
                  " C44 138 32 130 24 110 Z", fill=STONE_HAIR, stroke=LINE, sw=3.5)
        b += path("M54 130 C62 120 74 122 80 128 C86 122 98 120 106 130 C96 134 86 132 80 130 C74 132 64 134 54 130 Z",
                  fill=STONE_HAIR, stroke=LINE, sw=3.5)
    b += ellipse(48, 116, 8, 4.5, fill="#F3A989", stroke=None, opacity=0.45 if expression != "calm" else 0)
    b += ellipse(112, 116, 8, 4.5, fill="#F3A989", stroke=None, opacity=0.45 if expression != "calm" else 0)
    b += path("M44 40 C54 32 66 28 78 28", stroke=STONE_L, sw=5, opacity=0.8 if head in (2,) else 0)
    return svg(HEAD_W, HEAD_H, b)


# ------------------------------------------------------------------------------------------- world 1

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


# ---------------------------------------------------------------------------------------------- skies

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
    b += recycle_arrows(360, 300, 130, WHITE)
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


def build():
    made = [write("Monument/monument.svg", monument())]
    for head in range(4):
        for i, e in enumerate(EXPRESSIONS):
            made.append(write(f"Monument/face_{head}_{i}_{e}.svg", head_picture(head, e)))
    made.append(write("Worlds/world1.svg", world1()))
    made.append(write("Skies/sky1.svg", sky1()))
    made.append(write("Skies/recycle_chain_sky.svg", recycle_chain_sky()))
    for k in CLOUDS:
        made.append(write(f"Clouds/cloud_{k}.svg", cloud(k)))
    return made


if __name__ == "__main__":
    for f in build():
        print(f)
