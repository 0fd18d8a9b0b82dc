"""The thrower's costumes: one idle and one jumping picture per costume, each 240 x 240 like the
thrower's own pictures, drawn over the dinosaur's body (content/Thrower/dino_idle and dino_jump) in the
same place; the face is drawn behind the costume, or in front of it for the costumes that cover the
head (faceLayerFront). Each costume also gets a 256 x 256 wardrobe preview: body, happy face and
costume together. The default costume, a purple hoodie with a shirt collar and a tie, is drawn here
too; the wardrobe calls it "executive".

The dinosaur faces left. Landmarks on its canvas: head outline HEAD (top of the skull near y 22, snout
tip near x 24), eyes at (70, 68) and (108, 64), mouth between x 38 and 90 at y 100 to 124, torso a
circle around (132, 168) with radius 52, hands at about (70, 166) idle and (58, 120) jumping, feet at
(98, 224) and (154, 226) idle, (90, 216) and (162, 214) jumping."""
import math

from shapes import (BLUE, GOLD, GOLD_D, GOLD_L, GREEN, GREY, OL, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, circle,
                    ellipse, group, inner, path, poly, rect, sparkle, star_points, svg, write)

SW = 4.5
SKIN, SKIN_D, SKIN_L = "#3FC1B0", "#2A9488", "#8FE3D6"
HEAD = ("M60 38 C80 20 132 16 151 42 C164 60 162 92 150 108 C141 121 121 127 96 127 C70 127 44 123 33 108"
        " C23 94 27 76 39 64 C45 55 52 46 60 38 Z")
GARMENT = ("M84 150 C88 128 108 114 132 113 C164 112 188 136 188 168 C188 190 180 204 168 212 L96 212"
           " C84 200 80 174 84 150 Z")
LONG_GARMENT = ("M84 150 C88 128 108 114 132 113 C164 112 188 136 190 170 C192 196 186 212 178 222 L90 222"
                " C82 204 80 174 84 150 Z")
BACK_SLEEVE = {"idle": "M132 142 C120 146 108 154 100 162 L108 174 C118 168 128 162 138 156 Z",
               "jump": "M132 140 C122 128 110 114 102 104 L90 112 C98 128 110 144 120 156 Z"}
FRONT_SLEEVE = {"idle": "M112 138 C100 140 88 148 80 154 L88 170 C98 164 108 158 118 154 Z",
                "jump": "M112 142 C100 132 84 122 70 116 L62 128 C76 136 90 148 102 158 Z"}
CUFF = {"idle": (84, 162, 60), "jump": (66, 122, -62)}
BACK_CUFF = {"idle": (104, 168, 60), "jump": (96, 108, -34)}
HAND = {"idle": (72, 167, 30), "jump": (58, 120, -40)}
BACK_HAND = {"idle": (97, 175, 30), "jump": (91, 104, -20)}
FEET = {"idle": [(98, 224, 0), (154, 226, 0)], "jump": [(90, 216, -20), (162, 214, 24)]}
LEGS = {"idle": [(104, 208), (156, 210)], "jump": [(104, 204), (158, 204)]}


def P(d, fill="none", stroke=OL, sw=SW, opacity=None):
    return path(d, fill=fill, stroke=stroke, sw=sw, opacity=opacity)


def garment(fill, light=None, long=False):
    b = P(LONG_GARMENT if long else GARMENT, fill=fill)
    if light:
        b += P("M150 120 C166 126 178 142 180 164", stroke=light, sw=5, opacity=0.7)
    return b


def band(y, colour, width, bend=5, inset=3):
    """A stripe across the torso garment at height y, kept inside its outline."""
    w = math.sqrt(max(0.0, 54 ** 2 - (y - 164) ** 2)) - inset
    x0, x1 = 136 - w, 136 + w
    return P(f"M{x0:.1f} {y} C{x0 + w * 0.5:.1f} {y + bend} {x1 - w * 0.5:.1f} {y + bend} {x1:.1f} {y - 1}",
             stroke=colour, sw=width)


def hem(fill, long=False):
    if long:
        return P("M86 208 L186 208 C184 214 182 218 178 222 L90 222 C88 218 87 213 86 208 Z", fill=fill)
    return P("M92 200 L172 200 C170 206 168 210 166 212 L96 212 C94 208 93 204 92 200 Z", fill=fill)


def back_sleeve(pose, fill, cuff=None):
    b = P(BACK_SLEEVE[pose], fill=fill)
    if cuff:
        x, y, a = BACK_CUFF[pose]
        b += group(rect(-8, -5, 16, 10, rx=4, fill=cuff, sw=3.5), transform=f"translate({x} {y}) rotate({a})")
    return b


def front_sleeve(pose, fill, cuff=None, light=None):
    b = P(FRONT_SLEEVE[pose], fill=fill)
    if light:
        b += P("M106 144 C96 146 88 150 84 154" if pose == "idle" else "M104 140 C94 132 84 126 76 122",
               stroke=light, sw=4, opacity=0.8)
    if cuff:
        x, y, a = CUFF[pose]
        b += group(rect(-9, -5, 18, 10, rx=4, fill=cuff, sw=3.5), transform=f"translate({x} {y}) rotate({a})")
    return b


def glove(pose, fill, back=False, big=False):
    x, y, a = (BACK_HAND if back else HAND)[pose]
    r = (11, 9) if not big else (14, 11)
    b = ellipse(0, 0, r[0], r[1], fill=fill, sw=3.5)
    b += P("M-4 -6 L-9 -2" if not big else "M-6 -8 L-12 -3", stroke=OL, sw=3)
    return group(b, transform=f"translate({x} {y}) rotate({a})")


def boots(pose, fill, dark, shaft=14, toe=None):
    b = ""
    for (lx, ly), (fx, fy, a) in zip(LEGS[pose], FEET[pose]):
        if shaft:
            b += group(rect(-15, -shaft, 30, shaft + 6, rx=6, fill=fill, sw=SW),
                       transform=f"translate({(lx + fx) / 2 + 2:.1f} {fy - 4}) rotate({a * 0.5:.0f})")
        sh = ellipse(0, -1, 24, 10.5, fill=fill, sw=SW)
        sh += P("M-20 4 C-10 10 10 10 20 4", stroke=dark, sw=4)
        if toe:
            sh += ellipse(-14, 0, 8, 6, fill=toe, stroke=None)
        b += group(sh, transform=f"translate({fx} {fy}) rotate({a})")
    return b


def hat_at(body, x=106, y=31, a=6, s=1.0, sy=1.0):
    """Places a hat drawn around its brim centre (0, 0) on the top of the head."""
    return group(body, transform=f"translate({x} {y}) rotate({a}) scale({s} {s * sy:.3f})")


def head_cover(fill, opacity=None):
    """The whole head, slightly larger, for costumes that hide the skin (face drawn in front)."""
    return group(P(HEAD, fill=fill, opacity=opacity), transform="translate(95 72) scale(1.05) translate(-95 -72)")


# hood that covers the crown and the back of the head, its rim running behind the back eye
HOOD_BACK = ("M46 50 C58 28 90 12 124 16 C150 20 168 40 170 70 C172 96 164 116 148 126 C138 132 126 132 118 128"
             " C128 110 134 88 130 70 C126 50 112 40 96 36 C80 33 62 38 46 50 Z")
HOOD_RIM = "M118 128 C128 110 134 88 130 70 C126 50 112 40 96 36 C80 33 62 38 46 50"


def hood(fill, rim, light=None):
    b = P(HOOD_BACK, fill=fill)
    b += P(HOOD_RIM, stroke=rim, sw=9)
    b += P(HOOD_RIM, stroke=OL, sw=2.5)
    if light:
        b += P("M70 30 C90 20 118 18 140 28", stroke=light, sw=5, opacity=0.7)
    return b


# ================================================================================== the costumes ===

def sprout(pose):
    g = GREEN
    b = ""
    # a scarf of leaves knotted at the neck
    b += P("M88 132 C104 120 140 116 176 128 L172 144 C140 134 108 138 92 148 Z", fill=g["main"])
    b += P("M98 136 C120 128 148 126 170 134", stroke=g["light"], sw=4, opacity=0.9)
    tail = ("M104 140 C98 152 96 164 100 176 L114 172 C110 160 112 150 116 142 Z" if pose == "idle" else
            "M104 140 C94 150 84 156 72 158 L74 172 C90 170 104 160 116 144 Z")
    b += P(tail, fill=g["dark"])
    b += circle(108, 140, 9, fill=g["main"], sw=SW)
    # the sprout on top of the head
    lean = 62 if pose == "idle" else 74
    s = P("M0 0 C-2 -8 0 -16 4 -22", stroke=OL, sw=10) + P("M0 0 C-2 -8 0 -16 4 -22", stroke="#7BCB4A", sw=5)
    s += P("M4 -22 C-6 -34 -26 -30 -30 -18 C-18 -12 -4 -14 4 -22 Z", fill="#6CC24A")
    s += P("M4 -22 C12 -38 34 -38 38 -26 C28 -16 14 -16 4 -22 Z", fill="#8BE38F")
    s += P("M-24 -19 C-14 -20 -4 -20 2 -22 M10 -24 C18 -28 26 -29 32 -27", stroke="#3E9E44", sw=2.5)
    b += group(s, transform=f"translate(136 30) rotate({lean}) scale(0.72)")
    return b


def recycler(pose):
    g = GREEN
    b = back_sleeve(pose, g["dark"])
    b += garment(g["main"], g["light"])
    for y in (160, 186):
        b += P(f"M86 {y} C110 {y + 6} 160 {y + 6} 188 {y - 2}", stroke=OL, sw=13)
        b += P(f"M86 {y} C110 {y + 6} 160 {y + 6} 188 {y - 2}", stroke="#E4ECF2", sw=7)
    b += hem(g["dark"])
    b += circle(140, 136, 16, fill=WHITE, sw=3.5)
    from shapes import recycle_arrows
    b += recycle_arrows(140, 136, 9, g["main"])
    b += front_sleeve(pose, g["main"], light=g["light"])
    b += glove(pose, YELLOW["main"])
    # a green cap with the recycling mark, visor forward
    cap = P("M-46 2 C-44 -22 -18 -31 6 -30 C32 -29 50 -18 50 4 Z", fill=g["main"])
    cap += P("M-46 2 C-62 2 -78 6 -86 12 C-70 16 -54 14 -44 10 Z", fill=g["dark"])
    cap += P("M-30 -20 C-18 -27 0 -29 16 -26", stroke=g["light"], sw=5, opacity=0.8)
    cap += circle(-12, -12, 10, fill=WHITE, sw=3)
    cap += recycle_arrows(-12, -12, 5.5, g["main"])
    b += hat_at(cap, 108, 36, 4)
    return b


def ninja(pose):
    dark, mid = "#3A3552", "#4D4770"
    b = back_sleeve(pose, "#2A2640")
    b += garment(dark, mid)
    b += P("M86 182 C110 188 160 188 188 178 L186 194 C160 204 110 202 90 198 Z", fill=RED["main"])
    b += P("M108 188 L96 206 L110 204 M116 190 L116 210 L126 204", fill=RED["dark"], sw=3.5)
    b += P("M100 124 L132 168 M128 118 L150 150", stroke=mid, sw=4)
    b += front_sleeve(pose, dark, light=mid)
    b += glove(pose, dark)
    # hood over crown and back, and the mask over mouth and snout, leaving a slit for the eyes
    b += P("M34 60 C44 46 50 40 58 34 C80 16 132 12 154 38 C168 56 168 90 156 110 C150 118 140 124 128 127"
           " L132 88 C134 70 128 56 118 48 C100 42 60 44 34 60 Z", fill=dark)
    b += P("M21 88 C40 86 80 84 132 88 L128 127 C118 131 106 132 96 132 C70 132 42 128 30 112 C24 104 21 96 21 88 Z",
           fill=dark)
    b += P("M28 96 C60 94 100 94 128 98", stroke=mid, sw=3, opacity=0.8)
    # a red headband with its tails flying behind
    b += P("M40 52 C70 38 110 36 150 46 L152 58 C112 48 72 50 38 64 Z", fill=RED["main"])
    tails = ("M150 50 C166 48 180 54 190 66 L182 72 C174 62 164 58 152 58 Z M152 56 C164 64 170 76 170 90 L160 88"
             " C160 78 156 70 150 62 Z" if pose == "idle" else
             "M150 50 C166 42 184 40 198 46 L194 56 C180 52 166 54 152 58 Z M152 56 C168 58 182 64 192 76 L184 82"
             " C176 72 164 66 150 62 Z")
    b += P(tails, fill=RED["dark"])
    b += circle(152, 54, 7, fill=RED["main"], sw=3.5)
    return b


def viking(pose):
    fur, fur_d = "#A8703F", "#7E4E26"
    tunic = "#3C8CFF"
    b = back_sleeve(pose, BLUE["dark"])
    b += garment(tunic, BLUE["light"])
    b += P("M86 186 C110 192 160 192 188 182 L188 196 C160 206 110 204 90 200 Z", fill="#6B4A2A")
    b += rect(124, 186, 18, 16, rx=3, fill=GOLD, sw=3.5)
    b += hem(BLUE["dark"])
    # fur collar
    for x, y in [(94, 128), (108, 120), (124, 116), (140, 116), (156, 120), (170, 128), (180, 138)]:
        b += circle(x, y, 11, fill=fur, sw=SW)
    for x, y in [(94, 128), (108, 120), (124, 116), (140, 116), (156, 120), (170, 128), (180, 138)]:
        b += circle(x, y, 9, fill=fur, stroke=None)
        b += circle(x - 2, y - 3, 3.5, fill="#C98E55", stroke=None)
    b += front_sleeve(pose, tunic, cuff=fur_d, light=BLUE["light"])
    # horned helmet
    h = ""
    for sx in (-1, 1):
        h += P(f"M{sx * 38} -8 C{sx * 60} -8 {sx * 74} -16 {sx * 78} -30 C{sx * 66} -24 {sx * 52} -24 {sx * 36} -26 Z",
               fill="#FFF1D6")
        h += P(f"M{sx * 72} -24 C{sx * 62} -20 {sx * 52} -20 {sx * 44} -20", stroke="#D9C9A6", sw=3)
    h += P("M-48 4 C-48 -22 -24 -32 0 -32 C24 -32 48 -22 48 4 Z", fill="#B7C0D0")
    h += P("M-30 -20 C-20 -27 -6 -29 8 -28", stroke=WHITE, sw=5, opacity=0.7)
    h += P("M-52 -2 C-20 -8 20 -8 52 -2 L52 8 C20 2 -20 2 -52 8 Z", fill=GOLD)
    h += P("M0 -32 L0 -4", stroke="#8E99AD", sw=5)
    for x in (-36, -18, 18, 36):
        h += circle(x, 2, 2.6, fill=GOLD_D, stroke=None)
    b += hat_at(h, 108, 40, 6, 1.0, 0.9)
    return b


def cap(pose):
    r = RED
    b = ""
    # a wristband on the throwing arm and a cap with the visor forward
    x, y, a = CUFF[pose]
    b += group(rect(-10, -7, 20, 14, rx=5, fill=YELLOW["main"], sw=3.5) + P("M-10 0 L10 0", stroke=r["main"], sw=3),
               transform=f"translate({x - 6 if pose == 'idle' else x - 4} {y + 2 if pose == 'idle' else y - 2})"
                         f" rotate({a})")
    c = P("M-46 2 C-44 -22 -18 -31 6 -30 C32 -29 50 -18 50 4 Z", fill=r["main"])
    c += P("M-2 -30 C-4 -20 -6 -10 -6 2 M26 -26 C24 -16 22 -6 22 3", stroke=r["dark"], sw=3)
    c += P("M-46 2 C-62 2 -80 6 -88 12 C-72 18 -54 14 -44 10 Z", fill=r["dark"])
    c += P("M-30 -20 C-18 -27 0 -29 16 -26", stroke=r["light"], sw=5, opacity=0.8)
    c += poly(star_points(-22, -11, 9, 3.8, 5), fill=WHITE, stroke=None)
    b += hat_at(c, 108, 36, 2)
    return b


def chef(pose):
    b = back_sleeve(pose, "#DCE3EE")
    b += garment(WHITE, None)
    b += P("M132 114 C126 140 124 170 126 204", stroke="#C9D1DE", sw=3.5)
    for y in (140, 164, 188):
        b += circle(116, y, 4.5, fill=GREY["dark"], sw=2.5)
        b += circle(142, y, 4.5, fill=GREY["dark"], sw=2.5)
    b += hem("#E4E9F1")
    # red neckerchief
    b += P("M96 124 C110 116 150 114 172 124 L166 136 C146 128 112 130 102 136 Z", fill=RED["main"])
    b += P("M112 130 L124 150 L134 130 Z", fill=RED["dark"])
    b += front_sleeve(pose, WHITE, cuff="#DCE3EE")
    # the tall puffy toque
    t = P("M-34 2 L-32 -16 L32 -16 L34 2 Z", fill=WHITE)
    t += P("M-32 -16 C-52 -18 -50 -40 -30 -38 C-28 -52 -4 -54 4 -42 C14 -56 40 -54 42 -38 C62 -40 70 -18 32 -16 Z",
           fill=WHITE)
    t += P("M-12 -16 L-10 -30 M10 -16 L12 -32", stroke="#DCE3EE", sw=3.5)
    t += P("M-34 -4 L34 -4", stroke="#DCE3EE", sw=4)
    b += hat_at(t, 106, 36, 14, 1.0, 0.6)
    return b


def astronaut(pose):
    suit, suit_d = "#F3F5FA", "#C9D1DE"
    b = ""
    # life-support pack on the back
    b += rect(166, 116, 32, 70, rx=10, fill="#C9D1DE", sw=SW)
    b += rect(172, 126, 20, 10, rx=3, fill=RED["main"], sw=3)
    b += back_sleeve(pose, suit_d)
    b += garment(suit, None)
    b += rect(100, 150, 38, 30, rx=8, fill="#8E99AD", sw=3.5)
    b += circle(110, 160, 4, fill=RED["main"], stroke=None)
    b += circle(122, 160, 4, fill=GOLD, stroke=None)
    b += rect(106, 168, 26, 6, rx=3, fill=BLUE["main"], stroke=None)
    b += circle(160, 142, 11, fill=BLUE["main"], sw=3.5)
    b += poly(star_points(160, 142, 7, 3, 5), fill=WHITE, stroke=None)
    b += hem(suit_d)
    b += boots(pose, suit, suit_d, shaft=12)
    b += front_sleeve(pose, suit, cuff="#8E99AD")
    b += glove(pose, "#8E99AD", big=True)
    # neck ring and the glass bubble helmet
    b += P("M84 132 C100 122 150 120 176 130 L172 146 C150 136 104 138 90 148 Z", fill="#8E99AD")
    b += ellipse(94, 74, 82, 66, fill="#BFE8FF", stroke=None, opacity=0.22)
    b += ellipse(94, 74, 82, 66, stroke=WHITE, sw=8, opacity=0.9)
    b += ellipse(94, 74, 82, 66, stroke=OL, sw=SW)
    b += P("M34 50 C48 28 74 16 100 14", stroke=WHITE, sw=8, opacity=0.8)
    b += P("M150 112 C160 102 166 90 168 78", stroke=WHITE, sw=6, opacity=0.6)
    b += circle(46, 40, 5, fill=WHITE, stroke=None, opacity=0.9)
    return b


def pirate(pose):
    b = back_sleeve(pose, "#E4E9F1")
    b += garment(WHITE)
    for y in (132, 150, 168, 186):
        b += band(y, RED["main"], 7, inset=5)
    b += garment("none")
    b += P("M86 190 C110 196 160 196 188 186 L186 202 C160 210 110 208 92 204 Z", fill=RED["dark"])
    b += P("M100 196 L90 214 L104 210 Z", fill=RED["dark"])
    b += front_sleeve(pose, WHITE)
    for seg in ((pose == "idle") and ["M104 142 L110 156", "M92 148 L98 162"] or ["M100 136 L92 148", "M86 128 L78 140"]):
        b += P(seg, stroke=RED["main"], sw=5)
    # eye patch over the front eye, and its strap
    b += P("M28 54 C60 44 110 36 152 46", stroke=OL, sw=4)
    b += P("M56 60 C60 54 80 54 84 60 C88 72 82 84 70 84 C58 84 52 72 56 60 Z", fill="#2F2A45")
    # tricorn hat with a little skull
    h = P("M-64 0 C-60 -16 -40 -24 -36 -38 C-20 -48 20 -48 36 -38 C40 -24 60 -16 64 0 C30 -10 -30 -10 -64 0 Z",
          fill="#2F2A45", stroke=OL)
    h += P("M-64 0 C-30 -10 30 -10 64 0 L60 6 C30 -4 -30 -4 -60 6 Z", fill=GOLD)
    h += circle(0, -26, 9, fill=WHITE, stroke=None)
    h += rect(-5, -20, 10, 6, fill=WHITE, stroke=None)
    h += circle(-3.5, -27, 2.4, fill="#2F2A45", stroke=None) + circle(3.5, -27, 2.4, fill="#2F2A45", stroke=None)
    h += P("M-10 -12 L10 -6 M10 -12 L-10 -6", stroke=WHITE, sw=3)
    h += P("M-28 -36 C-14 -42 6 -42 22 -38", stroke="#5B5478", sw=4)
    b += hat_at(h, 106, 34, 5, 1.0, 0.62)
    return b


def knight(pose):
    steel, steel_d, steel_l = "#C9D1DE", "#8E99AD", "#EEF2F7"
    b = back_sleeve(pose, steel_d)
    b += garment(steel, steel_l)
    b += P("M96 130 C110 122 150 120 170 128 L164 150 C144 144 114 146 104 152 Z", fill=steel_d, opacity=0.5, stroke=None)
    b += P("M132 118 L132 204", stroke=steel_d, sw=3.5)
    b += P("M100 176 C120 182 150 182 184 172", stroke=steel_d, sw=3.5)
    for x, y in [(100, 140), (164, 134), (100, 196), (168, 194)]:
        b += circle(x, y, 3, fill=steel_d, stroke=None)
    b += poly([(124, 146), (140, 146), (146, 156), (132, 172), (118, 156)], fill=RED["main"], sw=3.5)
    b += hem(steel_d)
    b += front_sleeve(pose, steel, cuff=steel_d)
    b += glove(pose, steel_d, big=True)
    # pauldron over the front shoulder
    b += P("M100 132 C112 120 134 120 140 134 C134 142 112 144 100 132 Z", fill=steel, sw=SW)
    b += P("M108 130 C116 126 128 126 134 130", stroke=steel_l, sw=3.5)
    # helmet covering crown, back and cheek, open in front; a red plume
    b += P("M40 54 C54 28 86 12 120 14 C152 16 172 40 172 72 C172 100 164 118 150 128 L136 130 C138 118 134 102 126 92"
           " C134 78 132 56 116 44 C96 32 64 38 40 54 Z", fill=steel)
    b += P("M40 54 C64 38 96 32 116 44 C132 56 134 78 126 92 C134 102 138 118 136 130", stroke=steel_d, sw=7)
    b += P("M40 54 C64 38 96 32 116 44 C132 56 134 78 126 92 C134 102 138 118 136 130", stroke=OL, sw=2.5)
    b += P("M70 28 C94 18 122 18 144 30", stroke=steel_l, sw=5, opacity=0.8)
    for x, y in [(150, 60), (154, 84), (150, 106)]:
        b += circle(x, y, 3.2, fill=steel_d, stroke=None)
    sway = 0 if pose == "idle" else -10
    b += group(P("M0 0 C14 -12 36 -14 58 -6 C48 -2 50 6 60 12 C40 14 20 10 0 6 Z", fill=RED["main"]) +
               P("M6 0 C20 -6 36 -8 52 -4", stroke=RED["light"], sw=3.5), transform=f"translate(124 18) rotate({sway + 8})")
    return b


def wizard(pose):
    robe, robe_d, robe_l = "#4A5BD9", "#3240A8", "#8D9BFF"
    b = back_sleeve(pose, robe_d)
    b += garment(robe, robe_l, long=True)
    for x, y, r in [(110, 160, 8), (160, 140, 6), (150, 186, 9), (118, 204, 5), (176, 168, 5)]:
        b += poly(star_points(x, y, r, r * 0.42, 5), fill=GOLD, stroke=None)
    b += P("M102 130 C118 122 146 120 168 128", stroke=GOLD, sw=5)
    b += hem(robe_d, long=True)
    # wide sleeve
    wide = ("M112 136 C98 140 84 148 74 156 L80 180 C92 170 106 162 120 154 Z" if pose == "idle" else
            "M112 142 C100 128 82 118 64 108 L54 128 C72 138 88 150 100 160 Z")
    b += P(wide, fill=robe)
    b += P(("M74 156 L80 180" if pose == "idle" else "M64 108 L54 128"), stroke=GOLD, sw=5)
    # tall bent hat with a moon and stars
    h = P("M-40 -2 C-34 -22 -20 -36 2 -40 C30 -44 64 -40 96 -20 C70 -22 50 -18 38 -10 C36 -6 36 -4 36 -2 Z",
          fill=robe)
    h += P("M-28 -16 C-18 -30 0 -36 20 -36", stroke=robe_l, sw=5, opacity=0.7)
    h += P("M-62 2 C-40 -10 40 -10 62 2 C40 12 -40 12 -62 2 Z", fill=robe_d)
    h += P("M-36 -6 C-10 -14 14 -14 34 -6 L32 2 C10 -6 -10 -6 -34 2 Z", fill=GOLD)
    h += P("M2 -34 C-6 -30 -6 -20 2 -16 C-10 -16 -16 -24 -12 -30 C-10 -34 -4 -36 2 -34 Z", fill=GOLD_L, sw=2.5)
    h += poly(star_points(26, -28, 6, 2.5, 5), fill=GOLD_L, stroke=None)
    h += poly(star_points(56, -26, 4, 1.8, 5), fill=GOLD_L, stroke=None)
    h += circle(96, -20, 6, fill=GOLD, sw=3)
    b += hat_at(h, 104, 40, 6, 1.0, 0.85)
    return b


def king(pose):
    red, red_d = "#C22F36", "#8A1E27"
    b = ""
    # cape over the back, falling to the ground
    cape = ("M150 118 C178 122 200 150 204 188 C206 206 204 218 200 226 L150 226 C160 200 160 160 150 118 Z"
            if pose == "idle" else
            "M150 118 C184 118 212 140 222 174 C228 196 222 212 214 222 L156 224 C164 196 162 160 150 118 Z")
    b += P(cape, fill=red)
    b += P("M170 140 C184 160 190 186 190 214" if pose == "idle" else "M176 140 C196 160 204 186 204 212",
           stroke=RED["main"], sw=6, opacity=0.8)
    # ermine collar
    b += P("M88 132 C104 116 150 110 180 126 C184 136 180 146 172 148 C150 134 112 134 96 148 C88 146 84 140 88 132 Z",
           fill=WHITE)
    for x, y in [(100, 136), (120, 126), (142, 124), (164, 130)]:
        b += P(f"M{x} {y} l-2 7 l4 -2 l4 2 Z", fill="#2F2A45", stroke=None)
    b += circle(132, 140, 8, fill=GOLD, sw=3.5)
    b += P("M120 144 L126 136 M144 144 L138 136", stroke=GOLD_D, sw=3)
    # gold crown
    c = P("M-40 4 L-44 -26 L-24 -12 L-10 -32 L4 -12 L20 -32 L28 -12 L46 -26 L40 4 Z", fill=GOLD)
    c += P("M-40 4 L40 4 L41 -8 L-41 -8 Z", fill=GOLD_D, sw=3.5)
    c += circle(-10, -33, 4, fill=WHITE, sw=2.5) + circle(20, -33, 4, fill=WHITE, sw=2.5)
    c += circle(-44, -27, 3.5, fill=WHITE, sw=2.5) + circle(46, -27, 3.5, fill=WHITE, sw=2.5)
    c += circle(-20, -2, 4.5, fill=RED["main"], stroke=None) + circle(4, -2, 5, fill=BLUE["main"], stroke=None)
    c += circle(26, -2, 4.5, fill=GREEN["main"], stroke=None)
    c += P("M-32 -18 L-34 -4", stroke=GOLD_L, sw=4)
    b += hat_at(c, 108, 38, 8, 0.92)
    return b


def gardener(pose):
    denim, denim_d = "#5BA65A", "#3E8A42"
    b = back_sleeve(pose, "#E9D28C")
    b += garment("#FFE6A0")
    # dungarees: bib, straps and trousers
    b += P("M104 150 L160 150 L166 176 C176 182 184 186 186 178 C186 194 180 206 168 212 L96 212 C88 202 86 188 90 176"
           " C96 180 102 178 104 176 Z", fill=denim)
    b += P("M108 150 L104 122 M156 150 L164 120", stroke=OL, sw=9)
    b += P("M108 150 L104 122 M156 150 L164 120", stroke=denim_d, sw=5)
    b += circle(108, 152, 4.5, fill=GOLD, sw=2.5) + circle(156, 152, 4.5, fill=GOLD, sw=2.5)
    b += rect(116, 162, 32, 24, rx=5, fill=denim_d, sw=3.5)
    # a trowel in the pocket
    b += P("M136 162 L136 146", stroke=OL, sw=6) + P("M136 162 L136 146", stroke="#9A6238", sw=3)
    b += P("M130 146 L142 146 L136 130 Z", fill="#C9D1DE", sw=3)
    b += front_sleeve(pose, "#FFE6A0", cuff="#E9D28C")
    b += glove(pose, ORANGE["main"], big=True)
    b += boots(pose, "#3E8A42", "#2A6B30", shaft=10)
    # straw hat with a red band and a flower
    h = P("M-78 6 C-56 -6 56 -6 78 6 C56 16 -56 16 -78 6 Z", fill="#F2CF6B")
    h += P("M-40 2 C-40 -18 -20 -27 0 -27 C20 -27 40 -18 40 2 Z", fill="#F2CF6B")
    h += P("M-40 -4 C-14 -10 14 -10 40 -4 L40 4 C14 -2 -14 -2 -40 4 Z", fill=RED["main"])
    h += P("M-30 -16 C-24 -21 -14 -24 -4 -24", stroke="#FFF0B8", sw=4)
    h += P("M-66 6 C-40 0 40 0 66 6 M-50 10 L-40 4 M-20 10 L-16 4 M20 10 L16 4 M50 10 L40 4", stroke="#D9AE45", sw=2.5)
    for a in range(0, 360, 72):
        h += circle(24 + 7 * math.cos(math.radians(a)), -6 + 7 * math.sin(math.radians(a)), 5.5, fill=WHITE, sw=2.5)
    h += circle(24, -6, 4.5, fill=GOLD, sw=2.5)
    b += hat_at(h, 106, 34, 6)
    return b


def firefighter(pose):
    coat, coat_d = "#E2B255", "#B98A34"
    b = back_sleeve(pose, coat_d)
    b += garment(coat, "#F5D48C")
    for y in (166, 190):
        b += P(f"M86 {y} C110 {y + 6} 160 {y + 6} 188 {y - 2}", stroke=OL, sw=12)
        b += P(f"M86 {y} C110 {y + 6} 160 {y + 6} 188 {y - 2}", stroke="#E8F040", sw=6)
    b += P("M132 114 L130 200", stroke=coat_d, sw=3.5)
    for y in (132, 150):
        b += rect(126, y, 10, 6, rx=2, fill="#2F2A45", stroke=None)
    b += hem(coat_d)
    b += front_sleeve(pose, coat, cuff="#E8F040")
    b += glove(pose, "#2F2A45", big=True)
    b += boots(pose, "#2F2A45", "#4D4770", shaft=14)
    h = P("M-44 2 C-44 -20 -22 -31 4 -31 C30 -31 48 -20 48 2 Z", fill=RED["main"])
    h += P("M-50 2 C-30 -4 40 -4 60 2 C76 6 84 14 88 22 C70 18 56 14 40 12 C10 8 -30 8 -50 8 Z", fill=RED["dark"])
    h += P("M4 -31 L4 2", stroke=RED["dark"], sw=6)
    h += P("M-30 -22 C-20 -28 -8 -30 4 -30", stroke=RED["light"], sw=5, opacity=0.8)
    h += P("M-30 -24 L-22 -12 L-30 0 L-40 -12 Z", fill=GOLD, sw=3)
    h += circle(-31, -12, 4, fill=RED["main"], stroke=None)
    b += hat_at(h, 108, 36, 6)
    return b


def superhero(pose):
    suit, suit_d = "#3C8CFF", "#2466D1"
    cape_c, cape_d = "#EF4B4B", "#C22F36"
    b = ""
    cape = ("M146 118 C176 126 204 156 210 196 C212 210 210 220 206 226 L156 226 C168 196 166 156 146 118 Z"
            if pose == "idle" else
            "M146 118 C184 112 214 126 226 154 C232 168 230 180 224 188 L168 214 C178 184 172 150 146 118 Z")
    b += P(cape, fill=cape_c)
    b += P("M170 136 C186 160 194 190 194 216" if pose == "idle" else "M178 130 C198 138 210 152 218 172",
           stroke=cape_d, sw=6)
    b += back_sleeve(pose, suit_d)
    b += garment(suit, BLUE["light"])
    b += P("M86 188 C110 194 160 194 188 184 L186 198 C160 206 110 206 92 202 Z", fill=GOLD)
    b += circle(132, 152, 20, fill=GOLD, sw=SW)
    b += poly(star_points(132, 153, 14, 6, 5), fill=cape_c, sw=3)
    b += P("M96 124 C112 118 150 116 170 122", stroke=cape_c, sw=8)
    b += hem(suit_d)
    b += boots(pose, cape_c, cape_d, shaft=14)
    b += front_sleeve(pose, suit, light=BLUE["light"])
    b += glove(pose, cape_c, big=True)
    # domino mask under the eyes (the face is drawn in front of this costume)
    b += P("M42 66 C44 50 62 46 76 52 C84 56 94 54 100 50 C116 42 132 48 132 62 C132 78 118 86 104 82 C96 80 92 76 88 76"
           " C82 78 78 84 68 86 C54 88 42 80 42 66 Z", fill=cape_c)
    b += P("M132 60 C142 60 150 62 156 66", stroke=cape_c, sw=6)
    return b


def robot(pose):
    metal, metal_d, metal_l = "#B7C0D0", "#7D879C", "#E4E9F1"
    b = back_sleeve(pose, metal_d)
    b += garment(metal, metal_l)
    b += rect(102, 140, 52, 40, rx=8, fill="#3A3552", sw=3.5)
    b += P("M108 162 L116 154 L124 166 L132 150 L140 162 L148 156", stroke="#6BFFB0", sw=3)
    b += circle(112, 192, 6, fill=RED["main"], sw=3)
    b += circle(130, 194, 6, fill=GOLD, sw=3)
    b += circle(148, 192, 6, fill=GREEN["main"], sw=3)
    for x, y in [(96, 132), (170, 132), (176, 188)]:
        b += circle(x, y, 3.2, fill=metal_d, stroke=None)
    b += hem(metal_d)
    b += boots(pose, metal, metal_d, shaft=12)
    sleeve = FRONT_SLEEVE[pose]
    b += P(sleeve, fill=metal)
    rings = [(96, 150), (106, 146)] if pose == "idle" else [(92, 134), (80, 126)]
    for x, y in rings:
        b += circle(x, y, 5, fill=metal_d, stroke=None, opacity=0.7)
    b += glove(pose, metal_d, big=True)
    # a metal headband with ear bolts and an antenna
    b += P("M44 52 C70 32 120 28 154 48 L150 60 C120 42 74 46 50 64 Z", fill=metal)
    b += circle(142, 80, 10, fill=metal, sw=SW) + circle(142, 80, 4, fill=metal_d, stroke=None)
    wob = -8 if pose == "idle" else 10
    b += group(P("M0 0 L0 -20", stroke=OL, sw=8) + P("M0 0 L0 -20", stroke=metal_d, sw=4) +
               circle(0, -24, 6.5, fill=RED["main"], sw=3.5) + circle(-2, -26, 2, fill=WHITE, stroke=None),
               transform=f"translate(104 38) rotate({wob})")
    return b


def diver(pose):
    wet, wet_l = "#2F2A45", "#4D4770"
    b = back_sleeve(pose, "#241F38")
    b += garment(wet, wet_l)
    b += P("M96 132 C104 160 108 190 106 210", stroke=ORANGE["main"], sw=8)
    b += P("M168 128 C176 150 178 180 174 206", stroke=ORANGE["main"], sw=8)
    b += P("M92 130 C110 122 150 120 172 128", stroke=ORANGE["main"], sw=6)
    b += front_sleeve(pose, wet, cuff=ORANGE["main"])
    # flippers
    for (fx, fy, a) in FEET[pose]:
        b += group(P("M20 -8 C0 -14 -30 -16 -50 -8 C-56 -2 -56 8 -50 12 C-30 18 0 14 20 8 Z", fill=YELLOW["main"]) +
                   P("M-48 -2 L-10 -2 M-48 6 L-10 4", stroke=YELLOW["dark"], sw=3),
                   transform=f"translate({fx} {fy - 6}) rotate({a})")
    # snorkel along the back of the head, and the mask over the eyes
    b += P("M140 70 C156 70 162 60 160 40 L158 16", stroke=OL, sw=13)
    b += P("M140 70 C156 70 162 60 160 40 L158 16", stroke=ORANGE["main"], sw=7)
    b += rect(150, 8, 16, 10, rx=3, fill=ORANGE["dark"], sw=3.5)
    b += P("M128 62 C140 60 150 62 160 68", stroke=OL, sw=8)
    b += rect(46, 46, 84, 42, rx=18, fill="#BFE8FF", stroke=None, opacity=0.3)
    b += rect(46, 46, 84, 42, rx=18, stroke=ORANGE["main"], sw=9)
    b += rect(46, 46, 84, 42, rx=18, stroke=OL, sw=3)
    b += P("M88 48 L88 86", stroke=ORANGE["main"], sw=6)
    b += P("M56 56 L66 52", stroke=WHITE, sw=4, opacity=0.9)
    return b


def cowboy(pose):
    vest, vest_d = "#A8703F", "#7E4E26"
    b = back_sleeve(pose, "#D9B77A")
    b += garment("#F2D29A")
    # the vest's two halves with a sheriff's star
    b += P("M132 114 C164 112 188 136 188 168 C188 190 180 204 168 212 L140 212 C142 180 140 140 132 114 Z", fill=vest)
    b += P("M84 150 C88 130 100 120 112 118 C118 150 118 186 114 212 L96 212 C84 200 80 174 84 150 Z", fill=vest)
    b += poly(star_points(158, 150, 12, 5.5, 5), fill=GOLD, sw=3)
    b += boots(pose, vest_d, "#5A3618", shaft=16, toe=None)
    # red bandana knotted at the neck
    b += P("M92 126 C108 118 150 116 172 126 L166 138 C146 130 112 132 100 140 Z", fill=RED["main"])
    b += P("M110 132 L124 156 L136 132 Z", fill=RED["main"])
    for x, y in [(118, 138), (128, 144), (124, 134)]:
        b += circle(x, y, 1.8, fill=WHITE, stroke=None)
    b += front_sleeve(pose, "#F2D29A", cuff="#D9B77A")
    h = P("M-70 -2 C-72 -18 -62 -20 -56 -8 C-30 -2 30 -2 56 -8 C62 -20 74 -18 72 -2 C50 12 -50 12 -70 -2 Z", fill=vest)
    h += P("M-34 -6 C-38 -22 -30 -32 -12 -31 C-6 -26 6 -26 12 -31 C30 -32 38 -22 34 -6 Z", fill=vest)
    h += P("M-34 -12 C-12 -18 12 -18 34 -12 L34 -4 C12 -10 -12 -10 -34 -4 Z", fill="#5A3618")
    h += P("M-24 -24 C-20 -28 -14 -30 -10 -29", stroke="#C98E55", sw=4)
    b += hat_at(h, 106, 38, 8)
    return b


def detective(pose):
    coat, coat_d, coat_l = "#C79A5B", "#9A7038", "#E2BE86"
    b = back_sleeve(pose, coat_d)
    b += garment(coat, coat_l, long=True)
    b += P("M130 150 C128 176 128 200 130 222", stroke=coat_d, sw=3.5)
    for y in (160, 198):
        b += circle(120, y, 4, fill="#5A3618", stroke=None)
        b += circle(142, y, 4, fill="#5A3618", stroke=None)
    b += band(182, coat_d, 9, bend=4, inset=4)
    b += rect(124, 176, 14, 12, rx=2, fill=GOLD, sw=3)
    b += hem(coat_d, long=True)
    # the short cape over the shoulders, with a collar
    b += P("M88 140 C94 120 120 110 146 112 C172 114 190 130 192 152 C178 160 160 162 140 160 C120 160 100 156 88 150 Z",
           fill=coat)
    b += P("M96 150 C120 156 160 158 188 150", stroke=coat_d, sw=3.5)
    b += P("M104 126 C118 118 146 116 170 124", stroke=coat_l, sw=4)
    b += P("M112 118 L124 140 L132 116 Z M152 114 L138 140 L132 116 Z", fill=coat_l, sw=3.5)
    b += front_sleeve(pose, coat, cuff=coat_d)
    # deerstalker with checks, both peaks and tied ear flaps
    h = P("M-42 2 C-42 -20 -20 -30 2 -30 C24 -30 44 -20 44 2 Z", fill="#B98A52")
    for x in (-30, -14, 2, 18, 32):
        h += P(f"M{x} {-26 if abs(x) < 20 else -18} L{x + 2} 0", stroke="#8A5E2C", sw=3, opacity=0.8)
    for y in (-18, -8):
        h += P(f"M-40 {y} C-14 {y - 4} 14 {y - 4} 42 {y}", stroke="#8A5E2C", sw=3, opacity=0.8)
    h += P("M-42 0 C-54 -2 -66 2 -72 10 C-58 12 -48 10 -40 6 Z", fill="#9A6E38")
    h += P("M44 0 C56 -2 68 4 72 12 C60 12 50 10 42 6 Z", fill="#9A6E38")
    h += circle(2, -30, 4, fill="#9A6E38", sw=3)
    b += hat_at(h, 106, 36, 6)
    return b


def rockstar(pose):
    leather, leather_l = "#3A3552", "#5B5478"
    b = back_sleeve(pose, "#2A2640")
    b += garment(leather, leather_l)
    b += P("M118 118 C130 140 136 170 134 204", stroke="#C9D1DE", sw=4)
    b += P("M96 126 L114 150 L104 118 Z M150 114 L140 146 L166 122 Z", fill="#4D4770", sw=3.5)
    for x, y in [(160, 160), (168, 176), (164, 192), (100, 170), (104, 188)]:
        b += circle(x, y, 2.8, fill="#E4E9F1", stroke=None)
    # an electric guitar slung across the body
    g = P("M-26 0 C-30 -18 -16 -30 -2 -22 C6 -30 22 -26 22 -12 C34 -6 32 14 18 20 C6 30 -24 24 -26 0 Z",
          fill=RED["main"])
    g += rect(-8, -6, 14, 12, rx=2, fill="#2F2A45", stroke=None)
    g += P("M10 -12 L62 -48", stroke=OL, sw=10) + P("M10 -12 L62 -48", stroke="#9A6238", sw=6)
    g += rect(-8, -10, 22, 20, rx=5, fill="#FFF1D6", stroke=OL, sw=2.5, extra='transform="rotate(-35 62 -48) translate(64 -48)"')
    b += group(g, transform="translate(150 186) rotate(-8)")
    b += front_sleeve(pose, leather, cuff="#C9D1DE")
    # purple mohawk over the head spikes and star shades over the eyes
    for x, y, a in [(84, 34, -34), (102, 26, -14), (122, 25, 6), (142, 30, 26), (158, 44, 50)]:
        b += group(P("M-10 8 L0 -18 L10 8 Z", fill=PURPLE["main"]) + P("M-2 4 L0 -10", stroke=PURPLE["light"], sw=3),
                   transform=f"translate({x} {y}) rotate({a})")
    b += P("M38 56 C60 50 110 44 140 52", stroke=OL, sw=5)
    for cx, cy in ((70, 66), (108, 62)):
        b += poly(star_points(cx, cy, 21, 11, 5, rot=-90), fill=PINK["main"], sw=4)
        b += poly(star_points(cx, cy, 12, 6, 5, rot=-90), fill=PINK["light"], stroke=None, opacity=0.6)
    return b


def scientist(pose):
    b = back_sleeve(pose, "#DCE3EE")
    b += garment(WHITE, None, long=True)
    # a green tie and lapels
    b += P("M122 118 L132 118 L136 150 L127 162 L118 150 Z", fill=GREEN["main"], sw=3.5)
    b += P("M104 122 L120 118 L124 160 L112 150 Z M150 116 L136 118 L134 160 L152 144 Z", fill="#EEF2F7", sw=3.5)
    b += rect(150, 160, 24, 22, rx=3, fill="#EEF2F7", sw=3.5)
    b += P("M156 162 L156 150 M164 162 L166 148", stroke=BLUE["main"], sw=4)
    b += P("M156 150 L156 146", stroke=OL, sw=4)
    b += P("M132 160 L130 220", stroke="#C9D1DE", sw=3.5)
    b += front_sleeve(pose, WHITE, cuff="#DCE3EE")
    b += glove(pose, "#8BE38F")
    # goggles pushed up on the forehead
    b += P("M46 48 C70 32 120 26 156 44", stroke=OL, sw=9)
    b += P("M46 48 C70 32 120 26 156 44", stroke="#8E99AD", sw=5)
    for cx, cy in ((78, 36), (110, 32)):
        b += circle(cx, cy, 13, fill="#8E99AD", sw=SW)
        b += circle(cx, cy, 8.5, fill="#BFE8FF", sw=2.5)
        b += P(f"M{cx - 5} {cy - 3} L{cx - 1} {cy - 6}", stroke=WHITE, sw=2.5)
    return b


def pajamas(pose):
    pj, pj_d = "#8DC1FF", "#3C8CFF"
    b = back_sleeve(pose, "#6FA6EC")
    b += garment(pj)
    for x in (100, 118, 136, 154, 172):
        b += P(f"M{x} {118 if x > 110 else 132} C{x - 2} 150 {x - 2} 180 {x} 210", stroke=WHITE, sw=5, opacity=0.85)
    b += garment("none")
    for y in (146, 168, 190):
        b += circle(127, y, 4, fill=WHITE, sw=2.5)
    b += P("M100 124 L124 124 L116 140 Z M154 118 L132 124 L146 138 Z", fill=WHITE, sw=3.5)
    b += hem(pj_d)
    b += front_sleeve(pose, pj, cuff=pj_d)
    # a floppy night cap whose tip droops behind the head
    tip = (196, 88) if pose == "idle" else (206, 60)
    h = (f"M46 48 C56 24 90 12 122 16 C150 20 170 34 182 52 C188 62 {tip[0] - 6} {tip[1] - 14} {tip[0]} {tip[1]}"
         f" C{tip[0] - 14} {tip[1] - 6} 170 62 158 52 C140 40 110 36 90 38 C72 40 58 44 46 48 Z")
    b += P(h, fill=pj_d)
    for x, y in [(80, 26), (112, 22), (140, 30), (164, 44)]:
        b += poly(star_points(x, y, 5, 2.2, 5), fill=WHITE, stroke=None)
    b += P("M44 46 C70 34 112 28 160 50 L156 62 C112 40 74 44 48 58 Z", fill=WHITE)
    b += circle(tip[0], tip[1], 10, fill=WHITE, sw=SW)
    return b


def party(pose):
    b = ""
    # bow tie
    b += P("M132 128 L110 116 L108 140 Z M132 128 L154 116 L156 140 Z", fill=PINK["main"])
    b += circle(132, 128, 7, fill=PINK["dark"], sw=3.5)
    for x, y in [(116, 124), (114, 132), (148, 124), (150, 132)]:
        b += circle(x, y, 2.2, fill=WHITE, stroke=None)
    # confetti stuck to the body
    for x, y, c, a in [(150, 160, GOLD, 20), (112, 186, BLUE["main"], -30), (170, 190, GREEN["main"], 50),
                       (106, 156, RED["main"], 10)]:
        b += group(rect(-5, -2.5, 10, 5, rx=2, fill=c, stroke=None), transform=f"translate({x} {y}) rotate({a})")
    # the party horn at the corner of the mouth: curled when idle, blown when throwing
    if pose == "idle":
        b += P("M44 110 L30 112 C20 114 18 124 26 126 C32 128 36 120 30 118", stroke=OL, sw=10)
        b += P("M44 110 L30 112 C20 114 18 124 26 126 C32 128 36 120 30 118", stroke=GOLD, sw=5)
    else:
        b += P("M44 110 L8 118", stroke=OL, sw=11) + P("M44 110 L8 118", stroke=GOLD, sw=6)
        b += P("M30 112 L26 114 M18 114 L14 116", stroke=RED["main"], sw=5)
        for x, y in [(2, 104), (2, 130), (12, 98)]:
            b += sparkle(x + 8, y, 5, fill=GOLD)
    b += rect(44, 104, 10, 12, rx=3, fill=PINK["main"], sw=3)
    # the cone hat
    h = P("M-24 2 L2 -40 L26 2 C10 7 -10 7 -24 2 Z", fill=BLUE["main"])
    h += P("M-15 -12 L17 -8 M-6 -28 L10 -25", stroke=GOLD, sw=6)
    h += circle(-6, -2, 3, fill=WHITE, stroke=None) + circle(8, -18, 2.5, fill=WHITE, stroke=None)
    for a in range(0, 360, 45):
        h += P(f"M2 -40 L{2 + 8 * math.cos(math.radians(a)):.1f} {-40 + 8 * math.sin(math.radians(a)):.1f}",
               stroke=PINK["main"], sw=4)
    h += circle(2, -40, 3.5, fill=PINK["light"], stroke=None)
    b += hat_at(h, 124, 40, 34, 0.9)
    return b


def snowman(pose):
    snow, snow_d = "#FFFFFF", "#D6E6F5"
    b = back_sleeve(pose, snow_d)
    b += garment(snow)
    b += P("M160 130 C176 146 182 170 178 196", stroke=snow_d, sw=8)
    for y in (150, 172, 194):
        b += circle(124, y, 5.5, fill="#2F2A45", stroke=None)
    b += front_sleeve(pose, snow)
    b += glove(pose, RED["main"], big=True)
    # snow over the whole head; the face is drawn in front
    b += head_cover(snow)
    b += P("M150 50 C164 74 162 100 146 118", stroke=snow_d, sw=8)
    b += circle(52, 40, 3, fill=snow_d, stroke=None)
    # carrot nose on the snout
    b += P("M34 86 C24 84 14 86 6 90 C14 94 24 96 34 94 Z", fill=ORANGE["main"], sw=3.5)
    b += P("M22 88 L24 92 M14 89 L15 92", stroke=ORANGE["dark"], sw=2.5)
    # a knitted scarf and a top hat
    b += P("M90 128 C106 118 150 116 176 126 L172 142 C148 132 110 134 96 144 Z", fill=RED["main"])
    b += P("M104 134 C98 150 96 164 98 176 L112 174 C110 160 112 150 118 140 Z", fill=RED["dark"])
    b += P("M100 168 L112 166", stroke=WHITE, sw=3)
    h = P("M-48 2 C-30 -6 30 -6 48 2 C30 10 -30 10 -48 2 Z", fill="#2F2A45", stroke=OL)
    h += rect(-26, -30, 52, 30, rx=5, fill="#3A3552", sw=SW)
    h += rect(-26, -12, 52, 9, fill=RED["main"], sw=3)
    h += P("M-16 -24 L-16 -16", stroke="#5B5478", sw=5)
    b += hat_at(h, 112, 37, 10)
    return b


def dragon(pose):
    scale, scale_d, belly = "#EF6A3C", "#C24A22", "#FFD66B"
    b = ""
    # wings on the back
    wing = ("M168 128 C190 106 214 96 232 100 C224 112 226 122 236 130 C222 132 214 142 216 152 C202 146 186 148 176 158 Z"
            if pose == "idle" else
            "M168 126 C180 98 198 76 222 66 C218 82 222 94 234 100 C220 106 214 118 218 130 C202 126 186 134 178 150 Z")
    b += P(wing, fill="#B8408F")
    b += P("M174 140 C190 126 206 116 226 106" if pose == "idle" else "M174 136 C186 116 200 98 218 82",
           stroke="#8A2E6C", sw=3.5)
    b += back_sleeve(pose, scale_d)
    b += garment(scale, "#FFA27A")
    b += P("M100 132 C92 150 92 186 104 208 L150 208 C158 186 156 150 144 130 C130 124 112 124 100 132 Z", fill=belly)
    for y in (150, 168, 186):
        b += P(f"M98 {y} C112 {y + 5} 134 {y + 5} 152 {y}", stroke="#E0A83A", sw=3)
    b += hem(scale_d)
    b += front_sleeve(pose, scale, light="#FFA27A")
    b += glove(pose, scale_d)
    # the hood with horns and a row of soft spines
    for x, y, a in [(150, 28, 30), (166, 50, 60), (172, 76, 84), (168, 100, 110)]:
        b += group(P("M-9 4 L0 -16 L9 4 Z", fill=belly), transform=f"translate({x} {y}) rotate({a})")
    b += hood(scale, scale_d, "#FFA27A")
    b += P("M68 36 C62 24 64 12 74 6 C76 16 82 24 90 30 Z", fill="#FFF1D6")
    b += P("M110 22 C114 12 126 6 138 6 C134 14 132 22 130 28 Z", fill="#FFF1D6")
    return b


def bee(pose):
    yel, blk = "#FFC62B", "#2F2A45"
    b = ""
    wing_y = 0 if pose == "idle" else -14
    for dx, dy, rx, ry, a in [(0, 0, 30, 16, -30), (8, 22, 22, 12, 10)]:
        b += ellipse(190 + dx, 118 + dy + wing_y, rx, ry, fill="#DFF6FF", sw=SW, opacity=0.95,
                     extra=f'transform="rotate({a} {190 + dx} {118 + dy + wing_y})"')
    b += back_sleeve(pose, blk)
    b += garment(yel, "#FFE27A")
    for y in (146, 176):
        b += P(f"M84 {y} C110 {y + 6} 160 {y + 6} 188 {y - 4} L188 {y + 12} C160 {y + 22} 110 {y + 20} 86 {y + 14} Z",
               fill=blk, stroke=None)
    b += garment("none")
    b += hem(blk)
    b += front_sleeve(pose, blk)
    b += hood(yel, blk, "#FFE27A")
    b += P("M128 40 C148 48 160 58 166 76 L162 100 C156 80 144 62 128 54 Z", fill=blk, stroke=None)
    for x, a in ((84, -28), (116, 8)):
        tilt = a + (0 if pose == "idle" else -10)
        b += group(P("M0 0 C-2 -12 -4 -20 -10 -28", stroke=blk, sw=5) + circle(-10, -30, 6, fill=blk, stroke=None),
                   transform=f"translate({x} 34) rotate({tilt}) scale(0.8)")
    return b


def penguin(pose):
    blk, blk_l = "#2F2A45", "#4D4770"
    b = back_sleeve(pose, "#241F38")
    b += garment(blk, blk_l)
    b += P("M104 132 C90 150 90 190 104 210 L146 210 C160 190 160 150 146 132 C134 124 116 124 104 132 Z", fill=WHITE,
           stroke=None)
    flip = ("M112 136 C96 142 82 156 74 176 C86 176 100 168 118 154 Z" if pose == "idle" else
            "M112 142 C98 126 80 114 58 110 C64 124 80 142 102 158 Z")
    b += P(flip, fill=blk)
    for (fx, fy, a) in FEET[pose]:
        b += group(P("M16 -4 C0 -12 -22 -12 -32 -4 C-34 4 -30 10 -24 8 C-18 14 -10 14 -6 8 C0 14 10 12 16 6 Z",
                     fill=ORANGE["main"]), transform=f"translate({fx} {fy - 3}) rotate({a})")
    # the whole head in black with a white face patch and a beak on the snout
    b += head_cover(blk)
    b += P("M30 92 C30 60 50 44 74 46 C88 47 96 52 102 48 C118 40 134 52 132 74 C130 100 120 122 96 126 C70 128 38 122"
           " 30 92 Z", fill=WHITE, stroke=None)
    b += P("M70 26 C90 18 118 18 140 30", stroke=blk_l, sw=5)
    b += P("M30 84 C20 84 12 88 6 94 C12 100 22 100 32 98 Z", fill=ORANGE["main"], sw=3.5)
    return b


def clown(pose):
    b = back_sleeve(pose, "#FFC62B")
    b += garment("#FFC62B", "#FFE27A")
    for x, y, c in [(108, 150, RED["main"]), (150, 140, BLUE["main"]), (168, 178, GREEN["main"]),
                    (120, 190, BLUE["main"]), (142, 168, RED["main"]), (100, 176, GREEN["main"])]:
        b += circle(x, y, 6.5, fill=c, stroke=None)
    b += hem(RED["main"])
    for y, c in ((150, RED["main"]), (172, BLUE["main"])):
        b += circle(132, y, 7, fill=c, sw=3.5)
    # frilly collar
    for i in range(9):
        b += circle(round(88 + i * 11, 1), 128 + (2 if i % 2 else -2), 10, fill=WHITE, sw=3.5)
    b += front_sleeve(pose, "#FFC62B", cuff=RED["main"])
    b += glove(pose, WHITE, big=True)
    # curly wig at the back and top of the head, a red nose and a little hat
    curls = [(150, 46, 20), (164, 68, 20), (166, 94, 19), (154, 114, 17), (130, 30, 19), (104, 26, 17),
             (80, 32, 15), (142, 84, 16), (140, 60, 16)]
    for x, y, r in curls:
        b += circle(x, y, r + 2.2, fill=OL, stroke=None)
    for x, y, r in curls:
        b += circle(x, y, r, fill=ORANGE["main"], stroke=None)
    for x, y, r in curls:
        b += P(f"M{x - r * 0.55:.1f} {y - r * 0.1:.1f} C{x - r * 0.5:.1f} {y - r * 0.5:.1f} {x - r * 0.1:.1f}"
               f" {y - r * 0.6:.1f} {x + r * 0.2:.1f} {y - r * 0.5:.1f}", stroke=ORANGE["light"], sw=4)
    b += circle(28, 88, 13, fill=RED["main"], sw=SW)
    b += circle(24, 84, 4, fill=WHITE, stroke=None, opacity=0.8)
    return b


def mummy(pose):
    band, band_d, band_l = "#EDE3C8", "#C9B98E", "#FFF8E4"
    b = back_sleeve(pose, band_d)
    b += garment(band)
    for y, t in [(130, -8), (146, 6), (162, -6), (178, 8), (194, -4)]:
        b += P(f"M86 {y} C120 {y + t} 150 {y - t} 188 {y + 2}", stroke=band_d, sw=3.5)
    b += front_sleeve(pose, band)
    b += P("M108 146 L100 160 M96 150 L88 164" if pose == "idle" else "M100 138 L92 150 M86 130 L78 142",
           stroke=band_d, sw=3)
    b += glove(pose, band)
    b += boots(pose, band, band_d, shaft=10)
    # the head wrapped in strips; the face is drawn in front
    b += head_cover(band)
    for d in ["M30 72 C70 60 120 50 162 58", "M26 96 C60 88 110 86 160 92", "M40 50 C80 34 120 30 150 40",
              "M34 116 C70 112 110 116 148 112", "M122 22 C140 50 150 90 140 122"]:
        b += P(d, stroke=band_d, sw=3.5)
    b += P("M60 30 C80 24 100 22 116 22", stroke=band_l, sw=5)
    loose = "M158 86 C176 92 186 104 192 122 L182 124 C178 110 170 100 156 96 Z" if pose == "idle" else \
        "M158 86 C178 84 194 74 204 58 L212 66 C202 84 184 96 160 98 Z"
    b += P(loose, fill=band)
    return b


# ---- the default costume: a purple hoodie with a shirt collar and a tie ---------------------------------

HOOD, HOOD_D, HOOD_L = "#8E6BE8", "#6C4BC4", "#C3B0F7"


def hoodie(pose):
    jump = pose == "jump"
    b = ""
    # sleeves behind the body (the back arm)
    back = ("M132 140 C122 128 110 114 102 104 L90 112 C98 128 110 144 120 156 Z" if jump else
            "M132 142 C120 146 108 154 100 162 L108 174 C118 168 128 162 138 156 Z")
    b += path(back, fill=HOOD_D, sw=SW)
    # hood behind the head, with felt spikes
    for pts in ([(128, 16), (142, 2), (150, 22)], [(150, 26), (170, 20), (164, 44)]):
        b += poly(pts, fill=HOOD_D, sw=SW)
    b += path("M96 24 C122 6 170 14 172 56 C174 88 166 114 146 130 L126 130 C136 110 140 82 134 58"
              " C128 40 114 30 96 24 Z", fill=HOOD, sw=SW)
    b += path("M126 128 C134 108 138 82 132 58 C127 42 116 32 100 25", stroke=HOOD_L, sw=7)
    # body of the hoodie
    b += path("M84 150 C88 128 108 114 132 113 C164 112 188 136 188 168 C188 190 180 204 168 212 L96 212"
              " C84 200 80 174 84 150 Z", fill=HOOD, sw=SW)
    b += path("M92 200 L172 200 C170 206 168 210 166 212 L96 212 C94 208 93 204 92 200 Z", fill=HOOD_D, sw=SW)
    b += path("M100 170 C110 164 134 164 146 170 L150 194 L98 194 Z", fill=HOOD_L, sw=3.5)
    b += path("M150 120 C166 126 178 142 180 164", stroke=HOOD_L, sw=5, opacity=0.6)
    # shirt collar and tie
    b += poly([(104, 120), (120, 126), (110, 138)], fill=WHITE, sw=3.5)
    b += poly([(120, 126), (136, 120), (130, 138)], fill=WHITE, sw=3.5)
    b += path("M114 128 L126 128 L123 136 L117 136 Z", fill="#E8413C", sw=3)
    b += path("M117 136 L123 136 L127 160 L120 168 L113 160 Z", fill="#E8413C", sw=3)
    # the front sleeve
    front = ("M112 142 C100 132 84 122 70 116 L62 128 C76 136 90 148 102 158 Z" if jump else
             "M112 138 C100 140 88 148 80 154 L88 170 C98 164 108 158 118 154 Z")
    b += path(front, fill=HOOD, sw=SW)
    cuff = ((66, 122, -62) if jump else (84, 162, 60))
    b += group(rect(-9, -5, 18, 10, rx=4, fill=HOOD_D, sw=3.5), transform=f"translate({cuff[0]} {cuff[1]}) rotate({cuff[2]})")
    return b


COSTUMES = {
    "sprout": (sprout, False), "recycler": (recycler, False), "ninja": (ninja, False), "viking": (viking, False),
    "cap": (cap, False), "chef": (chef, False), "astronaut": (astronaut, False), "pirate": (pirate, False),
    "knight": (knight, False), "wizard": (wizard, False), "king": (king, False), "gardener": (gardener, False),
    "firefighter": (firefighter, False), "superhero": (superhero, True), "robot": (robot, False),
    "diver": (diver, False), "cowboy": (cowboy, False), "detective": (detective, False),
    "rockstar": (rockstar, False), "scientist": (scientist, False), "pajamas": (pajamas, True),
    "party": (party, False), "snowman": (snowman, True), "dragon": (dragon, True), "bee": (bee, True),
    "penguin": (penguin, True), "clown": (clown, False), "mummy": (mummy, True),
}


def dressed(slug, pose="idle", face="face_2_happy"):
    """The body, face and costume stacked as the game draws them, on the 240 x 240 canvas."""
    fn, front = COSTUMES[slug]
    return dressed_in(fn, pose, face, front)


def dressed_in(fn, pose="idle", face="face_2_happy", front=False):
    body = inner(f"Thrower/dino_{pose}.svg", "b")
    f = inner(f"Thrower/{face}.svg", "f")
    c = fn(pose)
    return body + (c + f if front else f + c)


def build():
    made = []
    # The default costume: the game names its wardrobe entry "executive" and its pictures "hoodie".
    made.append(write("Costumes/Idle/cos_hoodie_idle.svg", svg(240, 240, hoodie("idle"))))
    made.append(write("Costumes/Jumping/cos_hoodie_jump.svg", svg(240, 240, hoodie("jump"))))
    made.append(write("CostumePreview/executive.svg",
                      svg(256, 256, group(dressed_in(hoodie), transform="translate(8 8)"))))
    for slug, (fn, _front) in COSTUMES.items():
        made.append(write(f"Costumes/Idle/cos_{slug}_idle.svg", svg(240, 240, fn("idle"))))
        made.append(write(f"Costumes/Jumping/cos_{slug}_jump.svg", svg(240, 240, fn("jump"))))
        made.append(write(f"CostumePreview/{slug}.svg", svg(256, 256, group(dressed(slug), transform="translate(8 8)"))))
    return made
