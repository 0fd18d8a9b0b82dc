"""Power-ups: the five falling pickups (150 x 150 world pictures, 1.5 units at 100 pixels per unit),
their glow and tap pop, the effects (bomb shock ring and flash, recycle-chain tint and sign, slow-motion clock
and overlay, shield pops per bin colour) and the store's five preview pictures (256 x 256)."""
import math

import icons
from shapes import (BLUE, COLOURS, GOLD, GOLD_L, GREEN, OL, ORANGE, ORDER, PINK, RED, WHITE, YELLOW, burst_path, circle,
                    ellipse, group, path, poly, rad_grad, rays, rect, recycle_arrows, shine, sparkle, svg, write,
                    x2_glyph)

KIND_PAL = {"bomb": ORANGE, "chain": GREEN, "heart": PINK, "multiplier": YELLOW, "slowmo": BLUE}


def badge(cx, cy, r, pal, gid, sw=6):
    """A glossy round token: coloured disc with a white rim and a light centre."""
    defs = rad_grad(gid, cx - r * 0.25, cy - r * 0.3, r * 1.2, [(0, pal["light"]), (0.6, pal["main"]),
                                                                (1, pal["dark"])])
    b = circle(cx, cy + r * 0.06, r, fill=pal["deep"], sw=sw)
    b += circle(cx, cy, r, fill=WHITE, sw=sw)
    b += circle(cx, cy, r * 0.84, fill=f"url(#{gid})", stroke=OL, sw=sw * 0.6)
    return defs, b


def gloss(cx, cy, r):
    return shine(f"M{cx - r * 0.62:.1f} {cy - r * 0.2:.1f} C{cx - r * 0.58:.1f} {cy - r * 0.52:.1f} {cx - r * 0.3:.1f}"
                 f" {cy - r * 0.7:.1f} {cx + r * 0.02:.1f} {cy - r * 0.72:.1f} C{cx - r * 0.26:.1f} {cy - r * 0.56:.1f}"
                 f" {cx - r * 0.44:.1f} {cy - r * 0.4:.1f} {cx - r * 0.5:.1f} {cy - r * 0.14:.1f} Z", 0.65)


def shield_outline(cx, cy, s, fill, sw=5):
    k = s / 100.0
    d = (f"M{cx:.1f} {cy - 48 * k:.1f} C{cx + 18 * k:.1f} {cy - 36 * k:.1f} {cx + 34 * k:.1f} {cy - 34 * k:.1f}"
         f" {cx + 44 * k:.1f} {cy - 34 * k:.1f} C{cx + 46 * k:.1f} {cy + 6 * k:.1f} {cx + 30 * k:.1f} {cy + 36 * k:.1f}"
         f" {cx:.1f} {cy + 50 * k:.1f} C{cx - 30 * k:.1f} {cy + 36 * k:.1f} {cx - 46 * k:.1f} {cy + 6 * k:.1f}"
         f" {cx - 44 * k:.1f} {cy - 34 * k:.1f} C{cx - 34 * k:.1f} {cy - 34 * k:.1f} {cx - 18 * k:.1f}"
         f" {cy - 36 * k:.1f} {cx:.1f} {cy - 48 * k:.1f} Z")
    return path(d, fill=fill, sw=sw)


def icon(kind, cx, cy, s, sw=5):
    if kind == "bomb":
        return icons.bomb(cx, cy + s * 0.04, s * 0.92, sw=sw)
    if kind == "chain":
        b = circle(cx, cy, s * 0.44, fill=WHITE, sw=sw)
        b += recycle_arrows(cx, cy, s * 0.3, GREEN["main"], outline=sw * 0.5)
        return b
    if kind == "heart":
        b = shield_outline(cx, cy, s * 0.96, "#BFF3FF", sw=sw)
        b += icons.heart(cx, cy + s * 0.02, s * 0.58, fill=RED["main"], sw=sw * 0.9)
        return b
    if kind == "multiplier":
        b = path(burst_path(cx, cy, s * 0.5, s * 0.4, 12), fill=ORANGE["main"], sw=sw)
        b += x2_glyph(cx, cy + s * 0.02, s / 120.0, fill=WHITE)
        return b
    return icons.clock(cx, cy, s * 0.9, face="#FFF4C7", rim=WHITE, sw=sw, t=(300, 60))


def pickup(kind):
    pal = KIND_PAL[kind]
    defs, b = badge(75, 73, 64, pal, "disc")
    b += icon(kind, 75, 74, 82, sw=4.5)
    b += gloss(75, 73, 64)
    b += sparkle(128, 24, 11, outline=True)
    b += sparkle(22, 126, 7, outline=True)
    return svg(150, 150, b, defs)


def pickup_glow():
    defs = rad_grad("g", 110, 110, 110, [(0, "#FFF6C8", 0.9), (0.55, "#FFE27A", 0.45), (1, "#FFE27A", 0)])
    d2, rb = rays(110, 110, 110, 12, WHITE, 0.6, 0.0, "r")
    return svg(220, 220, rb + circle(110, 110, 110, fill="url(#g)", stroke=None), defs + d2)


def pickup_pop():
    b = circle(120, 120, 96, stroke=WHITE, sw=12, opacity=0.95)
    b += circle(120, 120, 96, stroke=GOLD, sw=4)
    for i in range(10):
        a = math.radians(i * 36)
        x0, y0 = 120 + 58 * math.cos(a), 120 + 58 * math.sin(a)
        x1, y1 = 120 + 84 * math.cos(a), 120 + 84 * math.sin(a)
        b += path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=OL, sw=11)
        b += path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=GOLD_L if i % 2 else WHITE, sw=6)
    for i in range(6):
        a = math.radians(i * 60 + 18)
        b += sparkle(120 + 108 * math.cos(a), 120 + 108 * math.sin(a), 10, outline=True)
    return svg(240, 240, b)


def bomb_shockwave():
    defs = rad_grad("w", 160, 160, 156, [(0, "#FFE27A", 0), (0.72, "#FFE27A", 0), (0.86, "#FFB347", 0.75),
                                         (0.95, WHITE, 0.9), (1, WHITE, 0)])
    b = circle(160, 160, 156, fill="url(#w)", stroke=None)
    for i in range(14):
        a = math.radians(i * 360 / 14 + 6)
        b += ellipse(160 + 132 * math.cos(a), 160 + 132 * math.sin(a), 10, 5, fill="#8E99AD", sw=3,
                     extra=f'transform="rotate({i * 360 / 14 + 96:.0f} {160 + 132 * math.cos(a):.1f} {160 + 132 * math.sin(a):.1f})"')
    return svg(320, 320, b, defs)


def bomb_flash():
    defs = rad_grad("f", 360, 760, 820, [(0, WHITE, 0.85), (0.35, "#FFE9A8", 0.55), (0.7, "#FF9A4D", 0.22),
                                         (1, "#FF7A2F", 0)])
    return svg(720, 1280, rect(0, 0, 720, 1280, fill="url(#f)", stroke=None), defs)


def chain_tint():
    """The green glow the chain's opening lays over the screen; stretched to any screen's shape."""
    defs = rad_grad("tint", 360, 560, 820, [(0, "#D9FFE4", 0.75), (0.4, "#5EDB8E", 0.45), (1, "#1FA86C", 0.15)])
    return svg(720, 1280, rect(0, 0, 720, 1280, fill="url(#tint)", stroke=None), defs)


def chain_sign():
    """A whirl of recycling arrows and leaves around the round sign, over the tint; drawn at one
    scale both ways, so that the sign stays round on every screen."""
    b = ""
    for i, r in enumerate((520, 400, 290)):
        a0 = i * 50
        for j in range(3):
            a = math.radians(a0 + j * 120)
            a2 = math.radians(a0 + j * 120 + 70)
            x0, y0 = 360 + r * math.cos(a), 560 + r * math.sin(a)
            x1, y1 = 360 + r * math.cos(a2), 560 + r * math.sin(a2)
            b += path(f"M{x0:.0f} {y0:.0f} A{r} {r} 0 0 1 {x1:.0f} {y1:.0f}", stroke=WHITE, sw=26 - i * 5,
                      opacity=0.5)
    b += circle(360, 560, 176, fill=WHITE, sw=8, opacity=0.9)
    b += recycle_arrows(360, 560, 118, GREEN["main"], outline=6)
    import random
    rnd = random.Random(5)
    for _ in range(22):
        x, y = rnd.uniform(30, 690), rnd.uniform(40, 1240)
        if math.hypot(x - 360, y - 560) < 220:
            continue
        a = rnd.uniform(0, 360)
        s = rnd.uniform(0.7, 1.3)
        leaf = path("M0 -26 C20 -14 20 14 0 26 C-20 14 -20 -14 0 -26 Z", fill=rnd.choice(["#8BE38F", "#3DBE5A",
                                                                                          "#B8F5C9"]), sw=4)
        leaf += path("M0 -20 L0 20", stroke="#23913F", sw=3)
        b += group(leaf, transform=f"translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale({s:.2f})")
    for x, y, r in [(110, 260, 18), (610, 330, 14), (150, 900, 16), (590, 980, 20), (360, 170, 12), (360, 960, 14)]:
        b += sparkle(x, y, r)
    return svg(720, 1280, b)


def slowmo_clock():
    """A big stopwatch without hands; the hand is its own picture so it can turn."""
    b = circle(210, 224, 170, fill="#163F8F", stroke=None, opacity=0.25)
    b += rect(186, 8, 48, 30, rx=10, fill=BLUE["dark"], sw=7)
    b += rect(198, 30, 24, 22, fill=BLUE["dark"], sw=6)
    for sx in (-1, 1):
        b += group(rect(-14, -10, 28, 20, rx=6, fill=BLUE["dark"], sw=6),
                   transform=f"translate({210 + sx * 124} {88}) rotate({sx * 45})")
    b += circle(210, 220, 170, fill=BLUE["main"], sw=8)
    b += circle(210, 220, 140, fill=WHITE, sw=6)
    b += circle(210, 220, 140, fill="#DCEBFF", stroke=None, opacity=0.35)
    for i in range(60):
        a = math.radians(i * 6)
        big = i % 5 == 0
        r0 = 112 if big else 124
        b += path(f"M{210 + r0 * math.sin(a):.1f} {220 - r0 * math.cos(a):.1f} L{210 + 132 * math.sin(a):.1f}"
                  f" {220 - 132 * math.cos(a):.1f}", stroke=OL if big else BLUE["light"], sw=8 if big else 4)
    b += path("M210 220 L210 110 A110 110 0 0 1 305 165 Z", fill=BLUE["light"], stroke=None, opacity=0.45)
    b += circle(210, 220, 16, fill=OL, stroke=None)
    b += shine("M82 160 C98 110 140 82 190 76 C148 96 116 126 102 168 C98 178 80 172 82 160 Z", 0.7)
    return svg(420, 420, b)


def slowmo_hand():
    """The clock's hand, pivot at the picture's centre (210, 210), pointing up."""
    b = path("M210 228 L204 214 L206 104 L210 92 L214 104 L216 214 Z", fill=RED["main"], sw=5)
    b += circle(210, 210, 14, fill=RED["main"], sw=5)
    b += circle(210, 210, 5, fill=WHITE, stroke=None)
    return svg(420, 420, b)


def slowmo_overlay():
    defs = rad_grad("v", 360, 640, 760, [(0, "#8DC1FF", 0), (0.55, "#8DC1FF", 0.05), (0.85, "#3C8CFF", 0.35),
                                         (1, "#163F8F", 0.6)])
    b = rect(0, 0, 720, 1280, fill="url(#v)", stroke=None)
    for r in (300, 430, 560):
        b += circle(360, 640, r, stroke=WHITE, sw=5, opacity=0.18)
    for x, y, r in [(80, 140, 12), (650, 220, 10), (60, 1100, 14), (660, 1040, 11), (120, 640, 8), (610, 620, 9)]:
        b += sparkle(x, y, r, fill="#DCEBFF", opacity=0.8)
    return svg(720, 1280, b, defs)


def shield_pop(colour):
    c = COLOURS[colour]
    b = circle(150, 150, 120, stroke=c["light"], sw=16, opacity=0.7)
    b += circle(150, 150, 120, stroke=WHITE, sw=6, opacity=0.9)
    for i in range(9):
        a = math.radians(i * 40 + 10)
        x, y = 150 + 118 * math.cos(a), 150 + 118 * math.sin(a)
        pts = [(x + 16 * math.cos(a + d), y + 16 * math.sin(a + d)) for d in (0, 2.3, 3.8)]
        b += poly(pts, fill=c["pale"], stroke=c["main"], sw=3.5, opacity=0.95)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        b += circle(150 + 86 * math.cos(a), 150 + 86 * math.sin(a), 7, fill=WHITE, stroke=c["main"], sw=3)
    for i in range(4):
        a = math.radians(i * 90 + 45)
        b += sparkle(150 + 140 * math.cos(a), 150 + 140 * math.sin(a), 9)
    return svg(300, 300, b)


# ---- the store's preview pictures ----------------------------------------------------------------

def preview(kind):
    pal = KIND_PAL[kind]
    defs, rb = rays(128, 124, 124, 14, pal["light"], 0.75, 0.0, "ray")
    b = rb
    d2, bb = badge(128, 122, 92, pal, "disc", sw=7)
    defs += d2
    b += bb
    if kind == "bomb":
        b += path(burst_path(128, 126, 70, 50, 10, wobble=[1, 0.86]), fill=YELLOW["main"], sw=5)
        b += icons.bomb(124, 130, 104, sw=6)
        for x, y in [(62, 70), (196, 186)]:
            b += sparkle(x, y, 12, fill=GOLD_L, outline=True)
    elif kind == "chain":
        b += circle(128, 122, 64, fill=WHITE, sw=6)
        b += recycle_arrows(128, 122, 44, GREEN["main"], outline=3)
        for x, y, c in [(56, 60, RED["main"]), (204, 70, BLUE["main"]), (60, 190, YELLOW["main"]),
                        (200, 186, GREEN["main"])]:
            b += circle(x, y, 13, fill=c, sw=4)
    elif kind == "heart":
        b += shield_outline(128, 124, 128, "#BFF3FF", sw=6)
        b += shield_outline(128, 124, 104, WHITE, sw=0)
        b += icons.heart(128, 126, 76, fill=RED["main"], sw=6)
        b += sparkle(196, 64, 12, outline=True)
    elif kind == "multiplier":
        b += path(burst_path(128, 124, 74, 60, 14), fill=ORANGE["main"], sw=6)
        b += x2_glyph(128, 126, 1.25, fill=WHITE)
        for x, y in [(60, 186), (198, 70)]:
            b += group(icons.coin_icon(0, 0, 40), transform=f"translate({x} {y})")
    else:
        b += icons.clock(128, 124, 136, face="#FFF4C7", rim=WHITE, sw=6, t=(300, 60))
        for x, y, r in [(58, 66, 12), (202, 182, 10), (196, 60, 7)]:
            b += sparkle(x, y, r, fill="#DCEBFF", outline=True)
    b += gloss(128, 122, 92)
    return svg(256, 256, b, defs)


NAMES = ["bomb", "chain", "heart", "multiplier", "slowmo"]


def build():
    made = []
    for i, kind in enumerate(NAMES):
        made.append(write(f"Powerups/pickup_{kind}.svg", pickup(kind)))
        made.append(write(f"PowerupPreview/{kind}.svg", preview(kind)))
    made.append(write("Powerups/pickup_glow.svg", pickup_glow()))
    made.append(write("Powerups/pickup_pop.svg", pickup_pop()))
    made.append(write("Powerups/bomb_shockwave.svg", bomb_shockwave()))
    made.append(write("Powerups/bomb_flash.svg", bomb_flash()))
    made.append(write("Powerups/chain_tint.svg", chain_tint()))
    made.append(write("Powerups/chain_sign.svg", chain_sign()))
    made.append(write("Powerups/slowmo_clock.svg", slowmo_clock()))
    made.append(write("Powerups/slowmo_hand.svg", slowmo_hand()))
    made.append(write("Powerups/slowmo_overlay.svg", slowmo_overlay()))
    for colour in ORDER:
        made.append(write(f"Powerups/shield_pop_{colour}.svg", shield_pop(colour)))
    return made
