"""Recycling bins: open, closed and front lip per colour, 200 x 240 (2.0 x 2.4 world units at 100 pixels
per unit), all three on the same canvas so they stack exactly. The lip is everything in front of the
opening (front rim and body): drawn over a falling piece it makes the piece sink into the bin.
Multiplier signs "X2": 120 x 120."""
from shapes import COLOURS, WHITE, burst_path, circle, ellipse, path, rect, shine, svg, symbol, write, x2_glyph

W, H = 200, 240
RIM_Y = 84


def body(c, colour):
    b = path("M20 92 L180 92 L166 212 C165 218 161 222 155 222 L45 222 C39 222 35 218 34 212 Z", fill=c["main"])
    b += path("M146 94 L178 94 L164.5 211 C163.5 216 160 219.5 155 219.5 L136 219.5 Z", fill=c["dark"],
              stroke=None, opacity=0.55)
    b += path("M26 96 L44 96 L50 216 L40 216 C38 214 37 212 36.5 210 Z", fill=WHITE, stroke=None, opacity=0.22)
    b += path("M20 92 L180 92 L166 212 C165 218 161 222 155 222 L45 222 C39 222 35 218 34 212 Z", sw=5)
    b += path("M40 204 L160 204", stroke=c["dark"], sw=4, opacity=0.8)
    for x in (52, 148):
        b += circle(x, 224, 13, fill="#4A4560", sw=4)
        b += circle(x, 224, 5, fill="#B8BCCB", stroke=None)
    b += circle(100, 150, 41, fill=WHITE, sw=5)
    b += circle(100, 150, 35, fill=c["pale"], stroke=None)
    return b


def badge(colour):
    c = COLOURS[colour]
    return symbol(colour, 100, 150, 70, c["deep"] if colour == "yellow" else c["dark"], WHITE)


def front_rim(c):
    d = f"M12 {RIM_Y} A88 16 0 0 0 188 {RIM_Y} L176 {RIM_Y} A76 10 0 0 1 24 {RIM_Y} Z"
    b = path(d, fill=c["dark"], sw=5)
    b += path(f"M30 {RIM_Y + 9} C60 {RIM_Y + 15} 140 {RIM_Y + 15} 170 {RIM_Y + 9}", stroke=WHITE, sw=3,
              opacity=0.4)
    return b


def open_bin(colour):
    c = COLOURS[colour]
    lid = path("M16 80 L30 14 C31.5 8 36 5 42 5 L158 5 C164 5 168.5 8 170 14 L184 80 Z", fill=c["dark"], sw=5)
    lid += path("M34 16 L166 16 L176 72 L24 72 Z", fill=c["deep"], stroke=None, opacity=0.45)
    lid += rect(80, 24, 40, 10, rx=5, fill=c["deep"], stroke=None, opacity=0.7)
    rim_back = ellipse(100, RIM_Y, 88, 16, fill=c["dark"], sw=5)
    hole = ellipse(100, RIM_Y, 76, 10, fill="#231E35", stroke=None)
    return svg(W, H, lid + rim_back + hole + body(c, colour) + badge(colour) + front_rim(c))


def lip(colour):
    c = COLOURS[colour]
    return svg(W, H, body(c, colour) + badge(colour) + front_rim(c))


def closed_bin(colour):
    c = COLOURS[colour]
    lid = path("M8 88 C8 62 192 62 192 88 L192 92 C192 97 188 100 182 100 L18 100 C12 100 8 97 8 92 Z",
               fill=c["main"], sw=5)
    lid += path("M20 78 C40 68 80 66 100 66", stroke=WHITE, sw=5, opacity=0.45)
    lid += path("M10 90 L190 90", stroke=c["dark"], sw=4)
    lid += rect(74, 52, 52, 16, rx=8, fill=c["dark"], sw=5)
    return svg(W, H, body(c, colour) + badge(colour) + lid)


def multiplier(colour):
    c = COLOURS[colour]
    b = path(burst_path(60, 60, 56, 48, 16), fill=c["main"], sw=5)
    b += circle(60, 60, 42, fill=c["dark"], stroke=None, opacity=0.5)
    b += circle(60, 60, 42, stroke=WHITE, sw=3, opacity=0.6)
    b += x2_glyph(60, 62, 0.92)
    b += shine("M28 40 C34 28 46 20 58 20 C50 24 40 32 34 44 Z", 0.5)
    return svg(120, 120, b)


def build():
    made = []
    for colour in ("green", "red", "yellow", "blue"):
        made.append(write(f"Bins/{colour}_open.svg", open_bin(colour)))
        made.append(write(f"Bins/{colour}_closed.svg", closed_bin(colour)))
        made.append(write(f"Bins/{colour}_lip.svg", lip(colour)))
    for colour in ("green", "red", "yellow"):
        made.append(write(f"Bins/multiplier_{colour}.svg", multiplier(colour)))
    made.append(write("Bins/multiplier.svg", multiplier("blue")))
    return made
