"""Shared palette and shape helpers for the game's SVG art.

Every picture is plain SVG that SDL2_image's built-in rasteriser draws: paths, basic shapes, linear
and radial gradients in user space, fill/stroke/opacity and transforms. No text, filters, masks,
clip paths, style sheets or external images.
"""
import math
import os

OL = "#2F2A45"  # the one outline colour of every picture
WHITE = "#FFFFFF"
INK = "#2F2A45"

# Bin colours: main, light, dark, deep (for insides and shadows).
COLOURS = {
    "green": {"main": "#3DBE5A", "light": "#8BE38F", "dark": "#23913F", "deep": "#17662B", "pale": "#D9F7DC"},
    "red": {"main": "#EF4B4B", "light": "#FF8F85", "dark": "#C22F36", "deep": "#8A1E27", "pale": "#FFE0DC"},
    "yellow": {"main": "#FFC62B", "light": "#FFE27A", "dark": "#E09A00", "deep": "#A86E00", "pale": "#FFF4C7"},
    "blue": {"main": "#3C8CFF", "light": "#8DC1FF", "dark": "#2466D1", "deep": "#163F8F", "pale": "#DCEBFF"},
    "neutral": {"main": "#C9D1DE", "light": "#EEF2F7", "dark": "#8E99AD", "deep": "#5D6679", "pale": "#F5F7FA"},
}
ORDER = ["green", "red", "yellow", "blue"]

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "content"))


def svg(w, h, body, defs=""):
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{body}</svg>\n")


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return rel


def _style(fill, stroke, sw, opacity, extra):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        s += f' opacity="{opacity}"'
    if extra:
        s += " " + extra
    return s


def path(d, fill="none", stroke=OL, sw=3.5, opacity=None, extra=""):
    return f'<path d="{d}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def circle(cx, cy, r, fill="none", stroke=OL, sw=3.5, opacity=None, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill="none", stroke=OL, sw=3.5, opacity=None, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def rect(x, y, w, h, rx=0, fill="none", stroke=OL, sw=3.5, opacity=None, extra=""):
    r = f' rx="{rx:g}"' if rx else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}{_style(fill, stroke, sw, opacity, extra)}/>\n'


def line(x1, y1, x2, y2, stroke=OL, sw=3.5, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" stroke-width="{sw}"'
            f' stroke-linecap="round"{o}/>\n')


def poly(points, fill="none", stroke=OL, sw=3.5, opacity=None, extra=""):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, sw, opacity, extra)}/>\n'


def group(body, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f"<g{t}{o}>\n{body}</g>\n"


def shine(d, opacity=0.45):
    """A soft white highlight shape without outline."""
    return path(d, fill=WHITE, stroke=None, opacity=opacity)


def lin_grad(gid, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>\n")


def rad_grad(gid, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>\n'


def star_points(cx, cy, r_out, r_in, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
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


def recycle_arrows(cx, cy, r, fill, sw=0):
    """Three arrows chasing round a circle: the neutral recycling mark."""
    import math as _m
    body = ""
    for i in range(3):
        a0 = _m.radians(-90 + i * 120 + 14)
        a1 = _m.radians(-90 + i * 120 + 92)
        x0, y0 = cx + r * _m.cos(a0), cy + r * _m.sin(a0)
        x1, y1 = cx + r * _m.cos(a1), cy + r * _m.sin(a1)
        arc = f"M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}"
        tx, ty = -_m.sin(a1), _m.cos(a1)   # direction of travel at the end
        nx, ny = _m.cos(a1), _m.sin(a1)    # outward normal
        hw, hl = 0.34 * r, 0.42 * r
        head = [(x1 + nx * hw, y1 + ny * hw), (x1 + tx * hl, y1 + ty * hl), (x1 - nx * hw, y1 - ny * hw)]
        if sw:
            body += path(arc, stroke=OL, sw=0.26 * r + 2 * sw)
            body += poly([(round(x, 1), round(y, 1)) for x, y in head], fill=OL, stroke=OL, sw=2 * sw)
        body += path(arc, stroke=fill, sw=0.26 * r)
        body += poly([(round(x, 1), round(y, 1)) for x, y in head], fill=fill, stroke=None)
    return body


def x2_glyph(cx, cy, k=1.0, fill=WHITE, outline=OL):
    """The letters "X2" drawn as strokes (the game draws no text inside pictures), centred on (cx, cy);
    k = 1 makes them about 92 x 52 pixels."""
    x = "M8 10 L36 50 M36 10 L8 50"
    two = "M52 20 C53 6 82 4 84 19 C86 31 62 40 52 50 L86 50"
    body = path(x, stroke=outline, sw=19) + path(two, stroke=outline, sw=19)
    body += path(x, stroke=fill, sw=10) + path(two, stroke=fill, sw=10)
    return group(body, transform=f"translate({cx - 46 * k:.1f} {cy - 30 * k:.1f}) scale({k})")
