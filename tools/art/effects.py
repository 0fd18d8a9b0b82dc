"""Effects: combo explosion and combo flame per colour, shield bubble and its break, speed trails,
chain and bomb blasts, sparks and smoke."""
import math

from shapes import (COLOURS, OL, ORDER, WHITE, burst_path, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect,
                    recycle_arrows, shine, star_points, svg, symbol, write)


def sparkle(cx, cy, r, fill=WHITE, opacity=None):
    return poly(star_points(cx, cy, r, r * 0.32, 4, rot=-90), fill=fill, stroke=None, opacity=opacity)


def explosion(colour):
    c = COLOURS[colour]
    b = path(burst_path(160, 160, 152, 98, 12, wobble=[1, 0.84, 0.96, 0.8, 1, 0.88]), fill=c["main"], sw=5)
    b += path(burst_path(160, 160, 110, 72, 12, rot=-75, wobble=[0.9, 1, 0.82, 1]), fill=c["light"], stroke=None)
    b += circle(160, 160, 54, fill=WHITE, sw=5)
    b += symbol(colour, 160, 160, 74, c["deep"] if colour == "yellow" else c["dark"], WHITE)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        r = 138 if i % 2 else 120
        b += sparkle(160 + r * math.cos(a), 160 + r * math.sin(a), 14 if i % 2 else 10)
    for i in range(6):
        a = math.radians(i * 60 + 45)
        b += circle(160 + 88 * math.cos(a), 160 + 88 * math.sin(a), 6, fill=WHITE, stroke=None, opacity=0.85)
    return svg(320, 320, b)


FLAME_SHAPES = [
    "M34 246 C14 200 42 176 52 126 C62 154 72 162 76 140 C80 100 92 66 110 18 C126 66 140 100 146 140"
    " C152 160 162 150 168 120 C186 160 210 204 188 250 C178 278 150 294 110 294 C70 294 44 276 34 246 Z",
    "M30 244 C14 206 30 170 44 138 C58 160 70 164 72 138 C76 96 100 72 102 28 C124 70 136 96 138 124"
    " C150 140 160 126 160 96 C190 146 214 196 190 248 C180 276 150 294 110 294 C70 294 40 274 30 244 Z",
]


def flame(colour, frame):
    c = COLOURS[colour]
    d = FLAME_SHAPES[frame]
    b = path(d, fill=c["main"], sw=5)
    b += group(path(d, fill=c["light"], stroke=None), transform="translate(110 294) scale(0.72) translate(-110 -294)")
    b += group(path(d, fill=WHITE, stroke=None, opacity=0.9),
               transform="translate(110 294) scale(0.42 0.46) translate(-110 -294)")
    for x, y, r in ([(40, 96, 7), (182, 70, 5), (150, 30, 4)] if frame == 0 else [(58, 74, 5), (178, 92, 7), (74, 36, 4)]):
        b += circle(x, y, r, fill=c["light"], stroke=OL, sw=3)
    return svg(220, 300, b)


def shield(colour):
    c = COLOURS[colour] if colour else {"main": "#3FC6F0", "light": "#A8ECFF"}
    defs = rad_grad("dome", 130, 150, 144, [(0, WHITE, 0.08), (0.7, c["light"], 0.22), (1, c["main"], 0.55)])
    b = ellipse(130, 150, 124, 144, fill="url(#dome)", stroke=None)
    for i, (x, y) in enumerate([(90, 110), (130, 88), (170, 110), (110, 146), (150, 146), (90, 182), (130, 204),
                                (170, 182)]):
        pts = [(x + 18 * math.cos(math.radians(a)), y + 18 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
        b += poly([(round(px, 1), round(py, 1)) for px, py in pts], stroke=WHITE, sw=2.5, opacity=0.18)
    b += ellipse(130, 150, 124, 144, stroke=c["main"], sw=7, opacity=0.9)
    b += ellipse(130, 150, 114, 134, stroke=WHITE, sw=3, opacity=0.7)
    b += shine("M40 96 C52 50 92 20 134 18 C104 32 70 60 56 104 C52 114 38 110 40 96 Z", 0.75)
    b += circle(206, 220, 9, fill=WHITE, stroke=None, opacity=0.7)
    b += circle(188, 244, 5, fill=WHITE, stroke=None, opacity=0.6)
    return svg(260, 300, b, defs)


SHARDS = [
    [(8, 30), (52, 6), (82, 22), (46, 44), (30, 80)],
    [(6, 10), (84, 14), (62, 50), (40, 84), (24, 46)],
    [(12, 60), (40, 8), (86, 40), (70, 86)],
    [(20, 8), (78, 26), (84, 70), (44, 82), (8, 52)],
]


def shard(i):
    pts = SHARDS[i]
    b = poly(pts, fill="#BFF3FF", stroke=WHITE, sw=4, opacity=0.85)
    b += poly(pts, stroke="#3FC6F0", sw=2)
    (x0, y0), (x1, y1) = pts[0], pts[1]
    b += path(f"M{x0 + (x1 - x0) * 0.2 + 6:.0f} {y0 + (y1 - y0) * 0.2 + 6:.0f} L{x0 + (x1 - x0) * 0.7 + 4:.0f}"
              f" {y0 + (y1 - y0) * 0.7 + 8:.0f}", stroke=WHITE, sw=4, opacity=0.9)
    return svg(90, 90, b)


def shield_break_flash():
    defs = rad_grad("flash", 360, 700, 760, [(0, "#FFFFFF", 0.9), (0.45, "#DFF8FF", 0.55), (1, "#BFF3FF", 0)])
    b = rect(0, 0, 720, 1280, fill="url(#flash)", stroke=None)
    rnd = [0.8, 1.1, 0.9, 1.2, 0.85, 1.05, 0.95, 1.15, 0.9, 1.0, 1.1, 0.8]
    for i, k in enumerate(rnd):
        a = math.radians(i * 30 + 7)
        pts = [(360, 700)]
        for j, r in enumerate([120, 260, 420, 620, 900]):
            jitter = 0.12 if j % 2 else -0.1
            pts.append((360 + r * k * math.cos(a + jitter), 700 + r * k * math.sin(a + jitter)))
        d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in pts)
        b += path(d, stroke=WHITE, sw=6, opacity=0.75)
    for r in (150, 330):
        pts = []
        for i in range(13):
            a = math.radians(i * 30 + 7)
            k = rnd[i % 12]
            pts.append((360 + r * k * math.cos(a), 700 + r * k * math.sin(a)))
        b += path("M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in pts), stroke=WHITE, sw=4, opacity=0.55)
    return svg(720, 1280, b, defs)


def trail(colour):
    c = COLOURS[colour]
    defs = lin_grad("streak", 0, 0, 0, 240, [(0, c["light"], 0), (0.55, c["main"], 0.55), (1, c["main"], 0.95)])
    b = path("M50 238 C28 238 18 220 24 196 L42 10 C44 2 56 2 58 10 L76 196 C82 220 72 238 50 238 Z",
             fill="url(#streak)", stroke=None)
    defs += lin_grad("core", 0, 40, 0, 240, [(0, WHITE, 0), (1, WHITE, 0.85)])
    b += path("M50 226 C40 226 36 216 38 202 L48 40 C49 36 51 36 52 40 L62 202 C64 216 60 226 50 226 Z",
              fill="url(#core)", stroke=None)
    defs += lin_grad("side", 0, 60, 0, 220, [(0, c["main"], 0), (1, c["main"], 0.9)])
    b += path("M10 210 L16 90 M90 210 L84 90", stroke="url(#side)", sw=5)
    return svg(100, 240, b, defs)


def recycle_blast():
    g = COLOURS["green"]
    b = path(burst_path(100, 100, 94, 66, 10, wobble=[1, 0.86, 0.94]), fill=g["light"], sw=4)
    b += circle(100, 100, 52, fill=WHITE, sw=4)
    b += recycle_arrows(100, 100, 32, g["dark"], band=0.26)
    for i in range(5):
        a = math.radians(i * 72 - 54)
        b += sparkle(100 + 80 * math.cos(a), 100 + 80 * math.sin(a), 11)
    return svg(200, 200, b)


def bomb_blast():
    b = path(burst_path(100, 100, 96, 64, 11, wobble=[1, 0.82, 0.92, 0.86]), fill="#FF7A2F", sw=4)
    b += path(burst_path(100, 100, 70, 46, 11, rot=-74), fill="#FFC62B", stroke=None)
    b += circle(100, 100, 28, fill="#FFF4C7", stroke=None)
    for x, y, r in [(30, 40, 12), (168, 52, 9), (160, 160, 13), (40, 164, 8)]:
        b += circle(x, y, r, fill="#8E8AA3", sw=3)
    return svg(200, 200, b)


def shine_rays():
    """The spinning shine of the scenery: golden rays, transparent between them."""
    defs = rad_grad("rays", 256, 256, 256, [(0, "#FFF6C4", 0.95), (0.55, "#FFE27A", 0.5), (1, "#FFE27A", 0)])
    b = ""
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        b += path(f"M256 256 L{256 + 256 * math.cos(a0):.1f} {256 + 256 * math.sin(a0):.1f}"
                  f" L{256 + 256 * math.cos(a1):.1f} {256 + 256 * math.sin(a1):.1f} Z", fill="url(#rays)", stroke=None)
    defs += rad_grad("core", 256, 256, 120, [(0, WHITE, 0.9), (1, "#FFF6C4", 0)])
    b += circle(256, 256, 120, fill="url(#core)", stroke=None)
    return svg(512, 512, b, defs)


def spark():
    b = poly(star_points(24, 24, 23, 6, 4), fill=WHITE, stroke=None)
    b += circle(24, 24, 6, fill="#FFE27A", stroke=None)
    return svg(48, 48, b)


def star():
    b = poly(star_points(32, 34, 30, 13, 5), fill="#FFD23F", stroke=OL, sw=3.5)
    b += shine("M22 26 L30 14 L32 26 Z", 0.6)
    return svg(64, 64, b)


def smoke_puff():
    b = ""
    for x, y, r in [(38, 62, 26), (62, 52, 30), (86, 64, 22), (60, 74, 22)]:
        b += circle(x, y, r, fill="#E9E7EF", stroke="#B9B5C8", sw=3)
    for x, y, r in [(38, 62, 23), (62, 52, 27), (86, 64, 19), (60, 74, 19)]:
        b += circle(x, y, r, fill="#F4F3F8", stroke=None)
    b += circle(54, 42, 9, fill=WHITE, stroke=None, opacity=0.8)
    return svg(120, 100, b)


def build():
    made = []
    for colour in ORDER:
        made.append(write(f"Effects/explosion_{colour}.svg", explosion(colour)))
        for f in (0, 1):
            made.append(write(f"Effects/flame_{colour}_{f}.svg", flame(colour, f)))
        made.append(write(f"Effects/shield_{colour}.svg", shield(colour)))
        made.append(write(f"Effects/trail_{colour}.svg", trail(colour)))
    made.append(write("Effects/shield.svg", shield(None)))
    for i in range(4):
        made.append(write(f"Effects/shield_shard_{i}.svg", shard(i)))
    made.append(write("Effects/shield_break_flash.svg", shield_break_flash()))
    made.append(write("Effects/recycle_blast.svg", recycle_blast()))
    made.append(write("Effects/bomb_blast.svg", bomb_blast()))
    made.append(write("Effects/spark.svg", spark()))
    made.append(write("Effects/shine.svg", shine_rays()))
    made.append(write("Effects/star.svg", star()))
    made.append(write("Effects/smoke_puff.svg", smoke_puff()))
    return made
