"""The one library of the game's SVG art: its palette, the shapes every picture is made of, the
recurring little pictures (symbols, coins, buttons, panels) and where pictures are written.

Every picture is plain SVG that SDL2_image's built-in rasteriser draws: paths, basic shapes, linear
and radial gradients in user space, fill/stroke/opacity, transforms and groups (plus
fill-rule="evenodd" for the preview card frames). No text, filters, masks, clip paths, style sheets or
external images: the game writes the labels itself, so buttons and panels leave room for them.
"""
import math
import os
import re

OL = "#2F2A45"      # the one outline colour of every picture
LINE = "#4A4560"    # a softer outline for scenery, so the pieces stand out in front of it
WHITE = "#FFFFFF"
CREAM = "#FFFBEF"
SHADOW = "#24203A"

# The bin colours and the menus' extra colours: main, light, dark, deep (insides and shadows), pale.
GREEN = {"main": "#3DBE5A", "light": "#8BE38F", "dark": "#23913F", "deep": "#17662B", "pale": "#D9F7DC"}
RED = {"main": "#EF4B4B", "light": "#FF8F85", "dark": "#C22F36", "deep": "#8A1E27", "pale": "#FFE0DC"}
YELLOW = {"main": "#FFC62B", "light": "#FFE27A", "dark": "#E09A00", "deep": "#A86E00", "pale": "#FFF4C7"}
BLUE = {"main": "#3C8CFF", "light": "#8DC1FF", "dark": "#2466D1", "deep": "#163F8F", "pale": "#DCEBFF"}
PURPLE = {"main": "#8E6BE8", "light": "#C3B0F7", "dark": "#6C4BC4", "deep": "#4A2F96", "pale": "#EEE8FF"}
ORANGE = {"main": "#FF8A3D", "light": "#FFC08A", "dark": "#E0641A", "deep": "#A8430C", "pale": "#FFE8D6"}
TEAL = {"main": "#3FC1B0", "light": "#8FE3D6", "dark": "#2A9488", "deep": "#1C6B62", "pale": "#D8F6F1"}
PINK = {"main": "#FF7AA8", "light": "#FFB8D0", "dark": "#E0538A", "deep": "#A8305E", "pale": "#FFE6EF"}
GREY = {"main": "#C9D1DE", "light": "#EEF2F7", "dark": "#8E99AD", "deep": "#5D6679", "pale": "#F5F7FA"}
COLOURS = {"green": GREEN, "red": RED, "yellow": YELLOW, "blue": BLUE, "neutral": GREY}
ORDER = ["green", "red", "yellow", "blue"]
GOLD, GOLD_D, GOLD_L = "#FFC62B", "#E09A00", "#FFE89A"

# The gameplay pictures (pieces, bins, thrower, first world) are drawn at about one world unit per
# 100 pixels and take this outline; menus and panels are larger and always say their own width.
OUTLINE = 3.5


# ---- where pictures go -----------------------------------------------------------------------------

_out = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
_written = set()


def set_output(folder):
    """Pictures are written to, and composed from, this folder (content/ unless told otherwise)."""
    global _out
    _out = os.path.abspath(folder)
    _written.clear()


def write(rel, text):
    """Writes one picture. Each picture has one drawing: a second write of the same file in one run
    means two modules claim it."""
    if rel in _written:
        raise RuntimeError(f"{rel} is drawn twice")
    _written.add(rel)
    p = os.path.join(_out, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(text)
    return rel


def read(rel):
    """A picture drawn earlier in this run, for pictures that are made of other pictures."""
    if rel not in _written:
        raise RuntimeError(f"{rel} is read before it is drawn")
    with open(os.path.join(_out, rel)) as f:
        return f.read()


def inner(rel, prefix):
    """The drawable content of picture rel (defs included) with its ids renamed by prefix, so several
    pictures can be stacked in one file."""
    text = read(rel)
    start = text.index(">", text.index("<svg")) + 1
    end = text.rindex("</svg>")
    body = text[start:end]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    return body


# ---- elements ----------------------------------------------------------------------------------------

def svg(w, h, body, defs=""):
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{body}</svg>\n")


def num(v):
    """A number as written into a picture: at most two decimals, no trailing zeros."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _style(fill, stroke, sw, opacity, extra):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        s += f' opacity="{num(opacity)}"'
    if extra:
        s += " " + extra
    return s


def path(d, fill="none", stroke=OL, sw=OUTLINE, opacity=None, extra=""):
    return f'<path d="{d}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def circle(cx, cy, r, fill="none", stroke=OL, sw=OUTLINE, opacity=None, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill="none", stroke=OL, sw=OUTLINE, opacity=None, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            f'{_style(fill, stroke, sw, opacity, extra)}/>\n')


def rect(x, y, w, h, rx=0, fill="none", stroke=OL, sw=OUTLINE, opacity=None, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}'
            f'{_style(fill, stroke, sw, opacity, extra)}/>\n')


def line(x1, y1, x2, y2, stroke=OL, sw=OUTLINE, opacity=None):
    o = f' opacity="{num(opacity)}"' if opacity is not None else ""
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" stroke="{stroke}"'
            f' stroke-width="{num(sw)}" stroke-linecap="round"{o}/>\n')


def poly(points, fill="none", stroke=OL, sw=OUTLINE, opacity=None, extra=""):
    # A tenth of a pixel is finer than any of the pictures needs, and stars and sparkles have many
    # points.
    pts = " ".join(f"{num(round(x, 1))},{num(round(y, 1))}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def group(body, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{num(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>\n{body}</g>\n"


def shine(d, opacity=0.45):
    """A soft white highlight shape without outline."""
    return path(d, fill=WHITE, stroke=None, opacity=opacity)


def _stops(stops):
    out = ""
    for st in stops:
        o, c = st[0], st[1]
        a = st[2] if len(st) > 2 else None
        out += f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
    return out


def lin_grad(gid, x1, y1, x2, y2, stops):
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}"'
            f' x2="{num(x2)}" y2="{num(y2)}">{_stops(stops)}</linearGradient>\n')


def rad_grad(gid, cx, cy, r, stops):
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}"'
            f' r="{num(r)}">{_stops(stops)}</radialGradient>\n')


def star_points(cx, cy, r_out, r_in, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def burst_path(cx, cy, r_out, r_in, n, rot=-90.0, wobble=None):
    """A spiky burst with rounded joins, as a path string."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        if wobble and i % 2 == 0:
            r *= wobble[(i // 2) % len(wobble)]
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def sparkle(cx, cy, r, fill=WHITE, opacity=None, outline=False):
    return poly(star_points(cx, cy, r, r * 0.34, 4), fill=fill, stroke=OL if outline else None,
                sw=max(2, r * 0.22), opacity=opacity)


def rounded_poly_path(pts, r):
    """A closed path through pts with corners rounded by radius r (quadratic corners)."""
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v0 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l0, l2 = math.hypot(*v0), math.hypot(*v2)
        k0, k2 = min(r, l0 / 2) / l0, min(r, l2 / 2) / l2
        a = (p1[0] + v0[0] * k0, p1[1] + v0[1] * k0)
        b = (p1[0] + v2[0] * k2, p1[1] + v2[1] * k2)
        d += ("M" if i == 0 else " L") + f"{a[0]:.1f} {a[1]:.1f} Q{p1[0]:.1f} {p1[1]:.1f} {b[0]:.1f} {b[1]:.1f}"
    return d + " Z"


# ---- Colour-blind-safe symbols, each drawn inside a box of size s centred on (cx, cy) -------------

def sym_leaf(cx, cy, s, fill, vein):
    k = s / 100.0
    def p(x, y):
        return f"{cx + (x - 50) * k:.1f} {cy + (y - 50) * k:.1f}"
    body = path(f"M{p(20, 84)} C{p(14, 48)} {p(36, 16)} {p(86, 12)} C{p(90, 58)} {p(66, 86)} {p(20, 84)} Z",
                fill=fill, stroke=None)
    body += path(f"M{p(22, 82)} C{p(40, 62)} {p(56, 44)} {p(76, 24)}", stroke=vein, sw=7 * k)
    body += path(f"M{p(42, 62)} L{p(40, 44)} M{p(54, 50)} L{p(64, 52)}", stroke=vein, sw=5 * k)
    return body


def sym_core(cx, cy, s, fill, detail):
    """An apple core: a fat top and bottom joined by a bitten waist, with a stem and two pips."""
    k = s / 100.0
    def p(x, y):
        return f"{cx + (x - 50) * k:.1f} {cy + (y - 50) * k:.1f}"
    d = (f"M{p(30, 22)} C{p(40, 16)} {p(60, 16)} {p(70, 22)} C{p(72, 30)} {p(58, 38)} {p(58, 50)}"
         f" C{p(58, 62)} {p(72, 70)} {p(70, 80)} C{p(60, 88)} {p(40, 88)} {p(30, 80)}"
         f" C{p(28, 70)} {p(42, 62)} {p(42, 50)} C{p(42, 38)} {p(28, 30)} {p(30, 22)} Z")
    body = path(d, fill=fill, stroke=None)
    body += path(f"M{p(50, 18)} C{p(50, 10)} {p(54, 6)} {p(60, 4)}", stroke=fill, sw=7 * k)
    body += ellipse(cx - 4 * k, cy + 2 * k, 3.2 * k, 5 * k, fill=detail, stroke=None)
    body += ellipse(cx + 4 * k, cy - 4 * k, 3.2 * k, 5 * k, fill=detail, stroke=None)
    return body


def sym_can(cx, cy, s, fill, detail):
    """A soda can: tapered top, ring pull and a wave band."""
    k = s / 100.0
    def p(x, y):
        return f"{cx + (x - 50) * k:.1f} {cy + (y - 50) * k:.1f}"
    body = path(f"M{p(30, 16)} L{p(70, 16)} L{p(76, 26)} L{p(76, 82)} C{p(76, 90)} {p(24, 90)} {p(24, 82)}"
                f" L{p(24, 26)} Z", fill=fill, stroke=None)
    body += ellipse(cx, cy - 34 * k, 17 * k, 4.5 * k, fill=detail, stroke=None, opacity=0.55)
    body += ellipse(cx + 4 * k, cy - 34 * k, 5 * k, 2.2 * k, fill=fill, stroke=None)
    body += path(f"M{p(24, 58)} C{p(38, 46)} {p(60, 68)} {p(76, 52)} L{p(76, 64)} C{p(60, 80)} {p(38, 58)}"
                 f" {p(24, 70)} Z", fill=detail, stroke=None)
    return body


def sym_sheet(cx, cy, s, fill, detail):
    k = s / 100.0
    def p(x, y):
        return f"{cx + (x - 50) * k:.1f} {cy + (y - 50) * k:.1f}"
    body = path(f"M{p(24, 12)} L{p(62, 12)} L{p(78, 28)} L{p(78, 88)} L{p(24, 88)} Z", fill=fill, stroke=None)
    body += path(f"M{p(62, 12)} L{p(62, 28)} L{p(78, 28)}", fill=detail, stroke=None, opacity=0.5)
    body += path(f"M{p(34, 42)} L{p(68, 42)} M{p(34, 56)} L{p(68, 56)} M{p(34, 70)} L{p(58, 70)}",
                 stroke=detail, sw=5.5 * k)
    return body


SYMBOLS = {"green": sym_leaf, "red": sym_core, "yellow": sym_can, "blue": sym_sheet}


def symbol(colour, cx, cy, s, fill, detail):
    return SYMBOLS[colour](cx, cy, s, fill, detail)


def recycle_arrows(cx, cy, r, fill, outline=0.0, band=0.28):
    """Three arrows chasing round a circle: the recycling mark. band is the arrows' width against r
    (the heads grow with it); outline > 0 gives them a dark edge of that width."""
    b = ""
    parts = []
    for i in range(3):
        a0 = math.radians(-90 + i * 120 + 14)
        a1 = math.radians(-90 + i * 120 + 92)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        arc = f"M{x0:.1f} {y0:.1f} A{r:.1f} {r:.1f} 0 0 1 {x1:.1f} {y1:.1f}"
        tx, ty = -math.sin(a1), math.cos(a1)   # direction of travel at the end
        nx, ny = math.cos(a1), math.sin(a1)    # outward normal
        hw, hl = (band + 0.08) * r, (band + 0.16) * r
        head = [(x1 + nx * hw, y1 + ny * hw), (x1 + tx * hl, y1 + ty * hl), (x1 - nx * hw, y1 - ny * hw)]
        parts.append((arc, [(round(x, 1), round(y, 1)) for x, y in head]))
    if outline:
        for arc, head in parts:
            b += path(arc, stroke=OL, sw=band * r + 2 * outline)
            b += poly(head, fill=OL, stroke=OL, sw=2 * outline)
    for arc, head in parts:
        b += path(arc, stroke=fill, sw=band * r)
        b += poly(head, fill=fill, stroke=None)
    return b


def x2_glyph(cx, cy, k=1.0, fill=WHITE, outline=OL):
    """The letters "X2" drawn as strokes (the game draws no text inside pictures), centred on (cx, cy);
    k = 1 makes them about 92 x 52 pixels."""
    x = "M8 10 L36 50 M36 10 L8 50"
    two = "M52 20 C53 6 82 4 84 19 C86 31 62 40 52 50 L86 50"
    body = path(x, stroke=outline, sw=19) + path(two, stroke=outline, sw=19)
    body += path(x, stroke=fill, sw=10) + path(two, stroke=fill, sw=10)
    return group(body, transform=f"translate({cx - 46 * k:.1f} {cy - 30 * k:.1f}) scale({k})")


# ---- coins and hearts ----------------------------------------------------------------------------

def coin(cx, cy, r, sw=None):
    """The game's leaf coin, radius r."""
    k = r / 45.0
    sw = sw if sw is not None else 4.5 * k if k > 0.6 else 3
    b = circle(cx, cy + 3 * k, r, fill=GOLD_D, sw=sw)
    b += circle(cx, cy, r, fill=GOLD, sw=sw)
    b += circle(cx, cy, r * 0.73, stroke=GOLD_D, sw=max(2, 4 * k))
    b += sym_leaf(cx, cy, r * 0.95, GOLD_D, GOLD)
    b += shine(f"M{cx - 32 * k:.1f} {cy - 8 * k:.1f} C{cx - 30 * k:.1f} {cy - 22 * k:.1f} {cx - 18 * k:.1f}"
               f" {cy - 34 * k:.1f} {cx - 4 * k:.1f} {cy - 36 * k:.1f} C{cx - 14 * k:.1f} {cy - 28 * k:.1f}"
               f" {cx - 22 * k:.1f} {cy - 18 * k:.1f} {cx - 24 * k:.1f} {cy - 6 * k:.1f} Z", 0.7)
    return b


def heart_path(cx, cy, s):
    """A heart about s wide centred on (cx, cy)."""
    k = s / 100.0

    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    return (f"M{p(0, 40)} C{p(-20, 26)} {p(-50, 6)} {p(-50, -16)} C{p(-50, -36)} {p(-34, -46)} {p(-20, -46)}"
            f" C{p(-10, -46)} {p(-3, -40)} {p(0, -32)} C{p(3, -40)} {p(10, -46)} {p(20, -46)}"
            f" C{p(34, -46)} {p(50, -36)} {p(50, -16)} C{p(50, 6)} {p(20, 26)} {p(0, 40)} Z")


# ---- buttons and panels --------------------------------------------------------------------------

def pill(x, y, w, h, pal, sw=6, depth=10, r=None):
    """A chunky button: a darker base below, the face, a lighter upper band and a shine."""
    r = h / 2 if r is None else r
    b = rect(x, y + depth, w, h, rx=r, fill=pal["dark"], sw=sw)
    b += rect(x, y, w, h, rx=r, fill=pal["main"], sw=sw)
    inset = sw * 0.5 + 5
    b += rect(x + inset, y + inset, w - 2 * inset, h * 0.46, rx=max(4, r - inset), fill=pal["light"], stroke=None,
              opacity=0.55)
    rr = min(r, h / 2)
    b += path(f"M{x + rr * 0.7:.1f} {y + h * 0.36:.1f} C{x + rr * 0.8:.1f} {y + h * 0.2:.1f} {x + rr * 1.1:.1f}"
              f" {y + h * 0.14:.1f} {x + rr * 1.5:.1f} {y + h * 0.13:.1f}", stroke=WHITE, sw=max(4, h * 0.07),
              opacity=0.85)
    return b


def round_button(cx, cy, r, pal, sw=6, depth=8):
    b = circle(cx, cy + depth, r, fill=pal["dark"], sw=sw)
    b += circle(cx, cy, r, fill=pal["main"], sw=sw)
    b += circle(cx, cy - r * 0.08, r * 0.8, fill=pal["light"], stroke=None, opacity=0.4)
    b += shine(f"M{cx - r * 0.78:.1f} {cy - r * 0.1:.1f} C{cx - r * 0.72:.1f} {cy - r * 0.5:.1f} {cx - r * 0.42:.1f}"
               f" {cy - r * 0.76:.1f} {cx - r * 0.06:.1f} {cy - r * 0.8:.1f} C{cx - r * 0.34:.1f} {cy - r * 0.62:.1f}"
               f" {cx - r * 0.56:.1f} {cy - r * 0.4:.1f} {cx - r * 0.62:.1f} {cy - r * 0.06:.1f} Z", 0.6)
    return b


def panel(x, y, w, h, r=48, fill=CREAM, border=None, sw=6, drop=12):
    """A cream card with a soft drop shadow and an inner coloured border."""
    b = rect(x, y + drop, w, h, rx=r, fill=SHADOW, stroke=None, opacity=0.25)
    b += rect(x, y, w, h, rx=r, fill=fill, sw=sw)
    if border:
        b += rect(x + 14, y + 14, w - 28, h - 28, rx=max(6, r - 12), stroke=border, sw=6)
    return b


def ribbon(cx, cy, w, h, pal, tail=46):
    """A banner with folded ends, room for a title in the middle."""
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    b = path(f"M{x0 - tail:.1f} {y0 + 22:.1f} L{x0 + 20:.1f} {y0 + 22:.1f} L{x0 + 20:.1f} {y1 + 22:.1f}"
             f" L{x0 - tail:.1f} {y1 + 22:.1f} L{x0 - tail + 26:.1f} {cy + 22:.1f} Z", fill=pal["dark"], sw=6)
    b += path(f"M{x1 + tail:.1f} {y0 + 22:.1f} L{x1 - 20:.1f} {y0 + 22:.1f} L{x1 - 20:.1f} {y1 + 22:.1f}"
              f" L{x1 + tail:.1f} {y1 + 22:.1f} L{x1 + tail - 26:.1f} {cy + 22:.1f} Z", fill=pal["dark"], sw=6)
    b += path(f"M{x0 + 20:.1f} {y1:.1f} L{x0 + 20:.1f} {y1 + 22:.1f} L{x0 + 2:.1f} {y1:.1f} Z", fill=pal["deep"], sw=5)
    b += path(f"M{x1 - 20:.1f} {y1:.1f} L{x1 - 20:.1f} {y1 + 22:.1f} L{x1 - 2:.1f} {y1:.1f} Z", fill=pal["deep"], sw=5)
    b += path(f"M{x0:.1f} {y0:.1f} C{cx - w * 0.25:.1f} {y0 - 14:.1f} {cx + w * 0.25:.1f} {y0 - 14:.1f} {x1:.1f}"
              f" {y0:.1f} L{x1:.1f} {y1:.1f} C{cx + w * 0.25:.1f} {y1 - 14:.1f} {cx - w * 0.25:.1f} {y1 - 14:.1f}"
              f" {x0:.1f} {y1:.1f} Z", fill=pal["main"], sw=6)
    b += path(f"M{x0 + 18:.1f} {y0 + 12:.1f} C{cx - w * 0.25:.1f} {y0 - 0:.1f} {cx + w * 0.25:.1f} {y0 - 0:.1f}"
              f" {x1 - 18:.1f} {y0 + 12:.1f}", stroke=pal["light"], sw=7, opacity=0.8)
    return b


def rays(cx, cy, r, n, colour, centre_opacity, rim_opacity, gid, rot=0.0, middle=0.55):
    """n light rays round (cx, cy), fading from the centre to the rim; returns (defs, body)."""
    half = (centre_opacity + rim_opacity) / 2
    defs = rad_grad(gid, cx, cy, r, [(0, colour, centre_opacity), (middle, colour, half), (1, colour, rim_opacity)])
    b = ""
    for i in range(n):
        a0 = math.radians(rot + i * 360 / n)
        a1 = math.radians(rot + i * 360 / n + 360 / n * 0.5)
        b += path(f"M{cx} {cy} L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f}"
                  f" L{cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f} Z", fill=f"url(#{gid})", stroke=None)
    return defs, b


