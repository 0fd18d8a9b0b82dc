"""HUD pictures in canvas units of a 1080 x 1920 reference canvas, and the bubbles behind pieces
(140 x 140 world pictures, 1.4 units at 100 pixels per unit)."""

from shapes import (COLOURS, OL, ORDER, WHITE, burst_path, circle, ellipse, group, path, poly, rad_grad, rays, rect,
                    shine, star_points, svg, sym_leaf, symbol, write, x2_glyph)

GOLD, GOLD_D, GOLD_L = "#FFC62B", "#E09A00", "#FFE89A"


def symbol_fill(colour):
    c = COLOURS[colour]
    return c["deep"] if colour == "yellow" else c["dark"]


def garbage_bubble(colour):
    c = COLOURS[colour]
    gid = "tint"
    defs = rad_grad(gid, 70, 70, 62, [(0, WHITE, 0.28), (0.62, c["light"], 0.32), (1, c["main"], 0.8)])
    b = circle(70, 70, 62, fill=f"url(#{gid})", stroke=None)
    b += circle(70, 70, 62, stroke=c["main"], sw=6)
    b += circle(70, 70, 65.5, stroke=OL, sw=1.5, opacity=0.5)
    b += shine("M24 52 C30 32 48 18 68 16 C52 24 38 38 32 56 C30 62 22 60 24 52 Z", 0.7)
    if colour != "neutral":
        b += circle(114, 114, 19, fill=c["main"], sw=3.5)
        b += symbol(colour, 114, 114, 30, WHITE, symbol_fill(colour))
    else:
        b += circle(70, 70, 56, stroke=WHITE, sw=2.5, opacity=0.7)
        b += circle(110, 104, 5, fill=WHITE, stroke=None, opacity=0.8)
    return svg(140, 140, b, defs)


def coin(size=100):
    k = size / 100.0
    b = circle(50, 52, 45, fill=GOLD_D, sw=5)
    b += circle(50, 48, 45, fill=GOLD, sw=5)
    b += circle(50, 48, 33, stroke=GOLD_D, sw=4)
    b += sym_leaf(50, 48, 44, GOLD_D, GOLD)
    b += shine("M18 40 C20 26 32 14 46 12 C36 20 28 30 26 42 C24 48 17 47 18 40 Z", 0.7)
    return svg(size, size, group(b, transform=f"scale({k})") if k != 1 else b)


def score_panel():
    b = rect(6, 10, 448, 136, rx=44, fill="#24203A", stroke=None, opacity=0.25)
    b += rect(6, 4, 448, 134, rx=44, fill="#FFFBEF", sw=6)
    b += rect(18, 16, 424, 110, rx=34, stroke=COLOURS["green"]["main"], sw=6)
    b += path("M60 26 L400 26", stroke=WHITE, sw=6, opacity=0.9)
    b += group(sym_leaf(0, 0, 46, COLOURS["green"]["main"], WHITE), transform="translate(30 28) rotate(-30)")
    b += group(sym_leaf(0, 0, 46, COLOURS["green"]["main"], WHITE), transform="translate(430 28) rotate(60)")
    return svg(460, 150, b)


def pause_button():
    b = circle(70, 74, 62, fill="#D98A00", sw=6)
    b += circle(70, 68, 62, fill=GOLD, sw=6)
    b += circle(70, 68, 50, fill=GOLD_L, stroke=None, opacity=0.45)
    for x in (52, 88):
        b += rect(x - 11, 42, 22, 52, rx=8, fill=WHITE, sw=5)
    b += shine("M22 56 C26 34 44 18 66 14 C50 24 38 38 32 58 C30 64 21 63 22 56 Z", 0.6)
    return svg(140, 140, b)


def best_badge():
    purple, purple_d = "#8E5CE6", "#6A3FC2"
    b = path("M10 34 L44 34 L44 98 L10 98 L24 66 Z", fill=purple_d, sw=5)
    b += path("M330 34 L296 34 L296 98 L330 98 L316 66 Z", fill=purple_d, sw=5)
    b += rect(30, 18, 280, 84, rx=20, fill=purple, sw=5)
    b += path("M50 30 L290 30", stroke=WHITE, sw=5, opacity=0.35)
    b += circle(74, 60, 46, fill=GOLD, sw=5)
    b += poly(star_points(74, 62, 30, 13, 5), fill=WHITE, stroke=OL, sw=4)
    b += shine("M40 50 C44 34 58 22 72 20 C60 28 52 38 48 52 Z", 0.6)
    return svg(340, 120, b)


def score_shine():
    defs, b = rays(300, 300, 300, 18, "#FFF3B0", 0.9, 0.0, "ray", middle=0.6)
    defs += rad_grad("glow", 300, 300, 220, [(0, "#FFFFFF", 0.85), (1, "#FFF3B0", 0)])
    b += circle(300, 300, 220, fill="url(#glow)", stroke=None)
    return svg(600, 600, b, defs)


def popup_points():
    b = path(burst_path(120, 80, 112, 92, 14, wobble=[1, 0.94], rot=-90), fill="#FFF4C7", sw=5,
             extra='transform="translate(120 80) scale(1 0.64) translate(-120 -80)"')
    b += ellipse(120, 80, 84, 44, fill=WHITE, stroke=None, opacity=0.7)
    b += poly(star_points(28, 30, 14, 5, 4), fill=WHITE, stroke=None)
    b += poly(star_points(214, 128, 11, 4, 4), fill=WHITE, stroke=None)
    return svg(240, 160, b)


def popup_x2():
    b = path(burst_path(110, 80, 104, 84, 14, wobble=[1, 0.92]), fill="#FF7A2F", sw=5,
             extra='transform="translate(110 80) scale(1 0.72) translate(-110 -80)"')
    b += ellipse(110, 80, 78, 46, fill="#FFC62B", stroke=None)
    b += x2_glyph(110, 82, 1.15)
    b += poly(star_points(24, 28, 13, 4.5, 4), fill=WHITE, stroke=None)
    b += poly(star_points(198, 132, 10, 3.5, 4), fill=WHITE, stroke=None)
    return svg(220, 160, b)


def popup_coin():
    b = rect(30, 18, 222, 76, rx=38, fill="#2F2A45", stroke=None, opacity=0.55)
    b += rect(30, 18, 222, 76, rx=38, stroke=WHITE, sw=4, opacity=0.8)
    b += group(coin_body(), transform="translate(8 8) scale(0.94)")
    return svg(260, 110, b)


def coin_body():
    b = circle(50, 51, 45, fill=GOLD_D, sw=4)
    b += circle(50, 48, 45, fill=GOLD, sw=4)
    b += circle(50, 48, 33, stroke=GOLD_D, sw=4)
    b += sym_leaf(50, 48, 44, GOLD_D, GOLD)
    b += shine("M18 40 C20 26 32 14 46 12 C36 20 28 30 26 42 C24 48 17 47 18 40 Z", 0.7)
    return b


SPLASH = [(150, 150, 86), (255, 118, 96), (370, 124, 92), (456, 158, 76), (215, 190, 74), (330, 192, 80),
          (110, 186, 56), (470, 196, 52)]


def splash_bubble(colour):
    c = COLOURS[colour]
    ring = c["main"] if colour != "neutral" else "#9AA3B5"
    b = ""
    for x, y, r in SPLASH:
        b += circle(x, y, r + 12, fill=OL, stroke=None)
    for x, y, r in SPLASH:
        b += circle(x, y, r + 7, fill=ring, stroke=None)
    for x, y, r in SPLASH:
        b += circle(x, y, r, fill="#FFFFFF", stroke=None)
    b += path("M150 84 C190 56 260 44 300 52", stroke=c["light"] if colour != "neutral" else "#E1E6EE", sw=10)
    b += circle(76, 214, 56, fill=OL, stroke=None)
    b += circle(76, 214, 49, fill=ring, stroke=None)
    if colour == "neutral":
        b += poly(star_points(76, 217, 34, 14, 5), fill=WHITE, stroke=None)
    else:
        b += symbol(colour, 76, 214, 74, WHITE, symbol_fill(colour))
    for x, y, r in [(520, 70, 14), (40, 90, 10)]:
        b += poly(star_points(x, y, r, r * 0.36, 4), fill=WHITE, stroke=OL, sw=3)
    return svg(560, 280, b)


def timer_badge():
    b = rect(8, 14, 264, 84, rx=42, fill="#2F2A45", stroke=None, opacity=0.25)
    b += rect(8, 8, 264, 84, rx=42, fill="#FFFBEF", sw=5)
    b += circle(54, 50, 34, fill=COLOURS["blue"]["main"], sw=5)
    b += circle(54, 50, 25, fill=WHITE, stroke=None)
    b += path("M54 34 L54 50 L66 56", stroke=OL, sw=5)
    b += rect(46, 6, 16, 10, rx=3, fill=COLOURS["blue"]["main"], sw=4)
    return svg(280, 110, b)


def build():
    made = []
    for colour in ORDER + ["neutral"]:
        made.append(write(f"Garbage/bubble_{colour}.svg", garbage_bubble(colour)))
        made.append(write(f"Hud/splash_bubble_{colour}.svg", splash_bubble(colour)))
    made.append(write("Garbage/coin.svg", svg(100, 100, coin_body())))
    made.append(write("Hud/coin.svg", svg(100, 100, coin_body())))
    made.append(write("Hud/score_panel.svg", score_panel()))
    made.append(write("Hud/pause_button.svg", pause_button()))
    made.append(write("Hud/best_badge.svg", best_badge()))
    made.append(write("Hud/score_shine.svg", score_shine()))
    made.append(write("Hud/popup_points.svg", popup_points()))
    made.append(write("Hud/popup_x2.svg", popup_x2()))
    made.append(write("Hud/popup_coin.svg", popup_coin()))
    made.append(write("Hud/timer_badge.svg", timer_badge()))
    return made
