"""The first world's carved four-face monument and the faces' expressions.

The monument is 720 x 1280 like the world pictures (the view of a 9:16 screen at 100 pixels per unit
with a camera half-height of 6.4 units), transparent except for the rock, and is drawn in front of the
world picture. The thrower walks on the rock's top edge at row 470."""

from shapes import LINE, circle, ellipse, path, svg, write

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


def build():
    made = [write("Monument/monument.svg", monument())]
    for head in range(4):
        for i, e in enumerate(EXPRESSIONS):
            made.append(write(f"Monument/face_{head}_{i}_{e}.svg", head_picture(head, e)))
    return made
