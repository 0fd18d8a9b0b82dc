"""Garbage pieces: 100 x 100 pictures, one world unit at 100 pixels per unit.

The position of a picture in its colour's list is its picture index, and the index decides the waste
code, so the order here is fixed:
  green  0-4 glass bottles, 5+ glass jars
  red    organic; 3 a fruit core, 7 an egg, 10 a pizza slice, the rest fruit
  yellow 0-7 metal (3 and 6 soda cans, 7 a tin can), 8-9 plastic items, 10+ plastic bottles
  blue   0 a newspaper, 1 a paper ball, 2-3 boxes, 4+ paper
"""
import math

from shapes import OL, WHITE, burst_path, circle, ellipse, group, line, path, poly, rect, shine, star_points, svg, write

SILVER, SILVER_D, SILVER_L = "#C7D1DC", "#8D9AAB", "#EEF3F8"
KRAFT, KRAFT_L, KRAFT_D = "#D9A066", "#EDBE83", "#B98145"
BROWN = "#7A4A22"
LEAF = "#58C24B"


def piece(body):
    return svg(100, 100, body)


# ---------------------------------------------------------------------------------------- green glass

def green_0():  # wine bottle
    b = path("M44 6 L56 6 L56 30 C56 38 69 40 69 53 L69 90 C69 94 66 96 62 96 L38 96 C34 96 31 94 31 90"
             " L31 53 C31 40 44 38 44 30 Z", fill="#2E9E5B")
    b += rect(42.5, 3, 15, 15, rx=3, fill="#D64545")
    b += rect(35, 58, 30, 24, rx=3, fill="#F7EDD3")
    b += path("M40 66 L60 66 M43 73 L57 73", stroke="#B9A98A", sw=3)
    b += shine("M36 54 C36 49 38 46 41 44 L41 88 L36 88 Z", 0.4)
    b += shine("M47 19 L50 19 L50 32 L47 34 Z", 0.4)
    return b


def green_1():  # brown beer bottle
    b = path("M45 9 L55 9 L55 27 C55 35 67 40 67 51 L67 90 C67 94 64 96 60 96 L40 96 C36 96 33 94 33 90"
             " L33 51 C33 40 45 35 45 27 Z", fill="#C06A22")
    b += rect(42.5, 3, 15, 8, rx=2, fill="#F2C94C")
    b += rect(44.5, 20, 11, 7, rx=1.5, fill="#F7EDD3", sw=2.5)
    b += ellipse(50, 68, 14, 12, fill="#F7EDD3")
    b += poly(star_points(50, 68, 7, 3, 5), fill="#D64545", stroke=None)
    b += shine("M37 52 C37 47 39 44 42 42 L42 88 L37 88 Z", 0.35)
    return b


def green_2():  # clear milk bottle with a last drop of milk
    b = path("M37 10 L63 10 L63 19 C63 27 73 30 73 42 L73 88 C73 93 69 96 64 96 L36 96 C31 96 27 93 27 88"
             " L27 42 C27 30 37 27 37 19 Z", fill="#D4F1F8")
    b += path("M30 72 C40 69 60 75 70 71 L70 88 C70 91 67 93 64 93 L36 93 C33 93 30 91 30 88 Z",
              fill=WHITE, stroke=None)
    b += path("M30 72 C40 69 60 75 70 71", stroke="#B6DCE6", sw=2.5)
    b += rect(35, 4, 30, 9, rx=2.5, fill="#4FA3E0")
    b += path("M37 21 L63 21", stroke="#9CCFDC", sw=2.5)
    b += shine("M32 44 C32 38 35 34 38 32 L38 66 L32 66 Z", 0.7)
    return b


def green_3():  # curvy soda bottle in green glass
    b = path("M45 9 L55 9 L55 21 C55 28 64 31 64 42 C64 52 58 56 58 64 C58 72 67 76 67 86 C67 93 62 96 56 96"
             " L44 96 C38 96 33 93 33 86 C33 76 42 72 42 64 C42 56 36 52 36 42 C36 31 45 28 45 21 Z",
             fill="#7FD39C")
    b += rect(42.5, 3, 15, 8, rx=2, fill="#E84A4A")
    b += path("M38 48 C44 44 56 52 62 46", stroke=WHITE, sw=3)
    b += path("M36 82 L64 82 M36 88 L64 88", stroke="#57B07A", sw=2.5)
    b += shine("M39 36 C40 32 43 30 45 29 L44 52 L40 52 Z", 0.55)
    b += shine("M37 76 C38 73 41 71 43 70 L43 86 L37 86 Z", 0.5)
    return b


def green_4():  # round flask with a cork
    b = path("M43 36 L43 19 L57 19 L57 36 C70 40 80 51 80 65 C80 82 66 95 50 95 C34 95 20 82 20 65"
             " C20 51 30 40 43 36 Z", fill="#9EDCEB")
    b += path("M23.5 70 C34 66 66 74 76.5 70 C74 84 63 92 50 92 C37 92 26 84 23.5 70 Z", fill="#5CC0DC",
              stroke=None)
    b += rect(41, 8, 18, 14, rx=3.5, fill="#C8915A")
    b += path("M45 12 L45 18 M50 11 L50 19 M55 12 L55 18", stroke="#9E6A39", sw=2)
    b += path("M30 56 C32 50 37 46 42 44", stroke=WHITE, sw=5, opacity=0.7)
    b += circle(64, 80, 3, fill=WHITE, stroke=None, opacity=0.7)
    b += circle(58, 84, 2, fill=WHITE, stroke=None, opacity=0.7)
    return b


def green_5():  # jam jar
    b = path("M26 36 L74 36 L74 84 C74 90 70 94 64 94 L36 94 C30 94 26 90 26 84 Z", fill="#DDF3F6")
    b += path("M28.5 52 L71.5 52 L71.5 84 C71.5 88.5 68.5 91.5 64 91.5 L36 91.5 C31.5 91.5 28.5 88.5 28.5 84 Z",
              fill="#C2264A", stroke=None)
    b += rect(22, 20, 56, 18, rx=5, fill="#EF4B4B")
    for x, y in [(31, 26), (43, 31), (55, 26), (67, 31), (37, 33), (61, 33), (49, 24)]:
        b += circle(x, y, 2.4, fill=WHITE, stroke=None)
    b += rect(33, 60, 34, 22, rx=4, fill="#FFF6E0", sw=3)
    b += path("M50 77 C43 72 42 66 46 65 C48 65 50 67 50 67 C50 67 52 65 54 65 C58 66 57 72 50 77 Z",
              fill="#E8413C", stroke=None)
    b += shine("M30 40 L35 40 L35 86 C32 86 30 84 30 82 Z", 0.5)
    return b


def green_6():  # pickle jar
    b = path("M27 28 L73 28 L73 86 C73 91 69 95 64 95 L36 95 C31 95 27 91 27 86 Z", fill="#DDF5E6")
    b += path("M29.5 38 L70.5 38 L70.5 86 C70.5 90 67.5 92.5 64 92.5 L36 92.5 C32.5 92.5 29.5 90 29.5 86 Z",
              fill="#D8E98A", stroke=None)
    for cx, cy, a in [(40, 62, -18), (56, 58, 14), (48, 80, -6), (62, 80, 22)]:
        b += group(rect(-7, -15, 14, 30, rx=7, fill="#6AA83A", sw=2.5) +
                   circle(-1, -6, 1.8, fill="#9FD164", stroke=None) + circle(2, 5, 1.8, fill="#9FD164", stroke=None),
                   transform=f"translate({cx} {cy}) rotate({a})")
    b += rect(24, 12, 52, 18, rx=4, fill="#F2C94C")
    b += path("M31 15 L31 27 M38 15 L38 27 M45 15 L45 27 M52 15 L52 27 M59 15 L59 27 M66 15 L66 27",
              stroke="#C99A1E", sw=2.5)
    b += shine("M31 32 L36 32 L36 88 C33 88 31 86 31 84 Z", 0.5)
    return b


def green_7():  # honey jar
    b = path("M31 36 C22 42 19 56 21 70 C23 86 35 95 50 95 C65 95 77 86 79 70 C81 56 78 42 69 36 Z",
             fill="#F6A92A")
    b += path("M33 36 L67 36 L67 40 L33 40 Z", fill="#FFD58A", stroke=None)
    b += rect(27, 20, 46, 18, rx=5, fill="#9A6132")
    b += path("M40 38 C40 46 44 48 44 44 C44 40 46 38 46 38 Z", fill="#F6A92A", stroke=OL, sw=2.5)
    b += poly([(50, 54), (61, 60), (61, 73), (50, 79), (39, 73), (39, 60)], fill="#FFF1C9", sw=3)
    b += ellipse(50, 66.5, 5, 4, fill="#F2C14A", stroke=OL, sw=2)
    b += path("M47 63 L45 60 M53 63 L55 60", stroke=OL, sw=1.8)
    b += path("M30 52 C29 58 29 66 31 74", stroke=WHITE, sw=5, opacity=0.55)
    return b


GREEN = [green_0, green_1, green_2, green_3, green_4, green_5, green_6, green_7]


# ------------------------------------------------------------------------------------------ red organic

def red_0():  # apple
    b = path("M56 24 C58 16 62 10 66 8", stroke=BROWN, sw=5)
    b += path("M50 30 C38 20 17 24 15 47 C13 71 30 95 50 90 C70 95 87 71 85 47 C83 24 62 20 50 30 Z",
              fill="#E8413C")
    b += path("M58 18 C66 8 80 8 84 14 C76 22 66 23 58 18 Z", fill=LEAF, sw=3)
    b += path("M50 30 C50 26 52 22 55 19", stroke=BROWN, sw=4)
    b += shine("M24 46 C24 38 30 32 36 32 C32 38 30 46 30 54 C27 54 24 51 24 46 Z", 0.55)
    return b


def red_1():  # banana peel
    b = path("M45 8 L55 8 L56 28 C66 32 81 47 85 71 C86 78 78 81 76 74 C72 61 65 51 59 47 C61 61 59 79 55 90"
             " C53 96 46 96 46 90 C44 77 42 61 44 47 C36 53 28 65 24 78 C22 84 14 82 15 75 C19 54 32 36 44 29 Z",
             fill="#FFD93B")
    b += path("M59 47 C63 56 62 70 58 80 C56 70 56 58 53 50 Z", fill="#FFF3B0", stroke=None)
    b += path("M44 47 C40 56 33 64 28 74 C31 62 36 54 41 49 Z", fill="#FFF3B0", stroke=None)
    b += path("M56 30 C66 36 76 50 80 66 C74 54 66 44 58 40 Z", fill="#F2B705", stroke=None, opacity=0.6)
    b += rect(45, 4, 10, 8, rx=2, fill="#7A5222")
    b += circle(68, 55, 1.8, fill="#8A5A1C", stroke=None)
    b += circle(40, 70, 1.8, fill="#8A5A1C", stroke=None)
    return b


def red_2():  # pear
    b = path("M50 12 C50 8 52 5 55 4", stroke=BROWN, sw=4.5)
    b += path("M50 18 C42 18 38 30 38 40 C38 48 23 54 23 72 C23 88 36 95 50 95 C64 95 77 88 77 72"
              " C77 54 62 48 62 40 C62 30 58 18 50 18 Z", fill="#B7D94A")
    b += path("M54 14 C60 6 72 6 76 11 C70 18 60 19 54 14 Z", fill=LEAF, sw=3)
    for x, y in [(58, 66), (44, 78), (62, 82), (50, 56)]:
        b += circle(x, y, 1.7, fill="#7E9E2C", stroke=None)
    b += shine("M31 66 C32 58 38 53 42 52 C40 58 38 66 38 74 C34 74 31 71 31 66 Z", 0.5)
    return b


def red_3():  # apple core
    b = path("M30 19 C40 11 60 11 70 19 C72 30 59 38 59 52 C59 64 72 71 70 83 C60 93 40 93 30 83"
             " C28 71 41 64 41 52 C41 38 28 30 30 19 Z", fill="#FFF1CF")
    b += path("M30 19 C40 11 60 11 70 19 C69 25 65 28 61 30 C54 26 46 26 39 30 C35 28 31 25 30 19 Z",
              fill="#E8413C", stroke=OL, sw=3)
    b += path("M30 83 C40 93 60 93 70 83 C68 77 65 75 61 74 C54 78 46 78 39 74 C35 75 32 77 30 83 Z",
              fill="#E8413C", stroke=OL, sw=3)
    b += path("M50 14 C50 8 53 4 57 3", stroke=BROWN, sw=4.5)
    b += path("M47 47 C44 50 44 56 47 58 C50 56 50 50 47 47 Z", fill="#5A3416", stroke=None)
    b += path("M54 45 C51 48 51 54 54 56 C57 54 57 48 54 45 Z", fill="#5A3416", stroke=None)
    b += path("M43 36 C46 40 46 64 43 68", stroke="#EAD7A6", sw=2.5)
    return b


def red_4():  # orange
    b = circle(50, 56, 36, fill="#FF9F1C")
    for x, y in [(34, 46), (44, 38), (58, 42), (66, 54), (40, 62), (54, 70), (68, 70), (32, 74), (50, 54)]:
        b += circle(x, y, 1.6, fill="#E07C00", stroke=None)
    b += path("M50 22 C54 12 66 10 72 14 C66 22 56 24 50 22 Z", fill=LEAF, sw=3)
    b += circle(50, 22, 3.5, fill="#6A8F2A", sw=2.5)
    b += shine("M24 52 C24 42 30 34 38 30 C34 38 32 46 32 56 C28 58 24 56 24 52 Z", 0.5)
    return b


def red_5():  # strawberry
    b = path("M50 30 C30 22 15 36 19 55 C23 73 40 90 50 95 C60 90 77 73 81 55 C85 36 70 22 50 30 Z",
             fill="#F0364B")
    for x, y in [(34, 44), (50, 42), (66, 44), (28, 58), (42, 56), (58, 56), (72, 58), (36, 70), (50, 70),
                 (64, 70), (44, 82), (56, 82)]:
        b += ellipse(x, y, 1.8, 2.8, fill="#FFE27A", stroke=None)
    b += poly([(50, 20), (56, 28), (68, 24), (62, 33), (72, 38), (56, 37), (50, 44), (44, 37), (28, 38),
               (38, 33), (32, 24), (44, 28)], fill=LEAF, sw=3)
    b += path("M50 22 L50 10", stroke="#3E8E32", sw=4)
    b += shine("M27 50 C28 44 32 40 36 39 C34 44 33 50 34 56 C30 56 27 54 27 50 Z", 0.45)
    return b


def red_6():  # watermelon slice
    b = path("M9 30 L91 30 C91 60 73 86 50 86 C27 86 9 60 9 30 Z", fill="#3E9B3A")
    b += path("M15 30 L85 30 C85 56 69 79 50 79 C31 79 15 56 15 30 Z", fill="#CDEFA5", stroke=None)
    b += path("M20 30 L80 30 C80 53 66 73 50 73 C34 73 20 53 20 30 Z", fill="#FF5A6E", stroke=None)
    b += path("M9 30 L91 30", stroke=OL, sw=3.5)
    for x, y, a in [(34, 42, -20), (50, 50, 0), (66, 42, 20), (42, 60, -10), (58, 60, 10), (50, 37, 0)]:
        b += group(ellipse(0, 0, 2.5, 4.2, fill="#2F2A45", stroke=None), transform=f"translate({x} {y}) rotate({a})")
    b += shine("M24 34 L44 34 C40 38 34 40 28 40 Z", 0.4)
    return group(b, transform="rotate(-10 50 58)")


def red_7():  # cracked egg, the top of the shell lifted
    b = ellipse(50, 52, 17, 7, fill="#FFC21A", stroke=OL, sw=3)
    b += path("M24 56 L32 50 L40 58 L48 48 L56 58 L64 50 L72 58 L76.5 54 C78 77 66 94 50 94 C34 94 22 78 24 56 Z",
              fill="#FFF6E6")
    b += group(path("M25 46 C27 22 39 8 50 8 C61 8 73 22 75 44 L69 48 L61 40 L53 50 L45 40 L37 50 L29 42 Z",
                    fill="#FFF6E6"), transform="rotate(-12 50 40) translate(0 -4)")
    for x, y in [(38, 78), (60, 82), (54, 68), (44, 24), (58, 18)]:
        b += circle(x, y, 1.8, fill="#E6CBA3", stroke=None)
    b += shine("M30 66 C31 74 35 82 40 86 C34 86 29 80 28 72 Z", 0.7)
    return b


def red_8():  # grapes
    b = path("M50 22 C50 14 54 8 60 5", stroke=BROWN, sw=4.5)
    b += path("M52 18 C58 8 72 8 78 14 C70 22 58 23 52 18 Z", fill=LEAF, sw=3)
    for x, y in [(30, 38), (50, 34), (70, 38), (40, 54), (60, 54), (26, 56), (74, 56), (50, 72), (34, 72),
                 (66, 72), (42, 88), (58, 88)]:
        b += circle(x, y, 11.5, fill="#8E4FC0", sw=3)
        b += circle(x - 4, y - 4, 3, fill=WHITE, stroke=None, opacity=0.55)
    return b


def red_9():  # two cherries
    b = path("M34 66 C38 44 48 26 56 12 M66 70 C64 48 60 30 56 12", stroke="#4E8A2E", sw=4)
    b += path("M56 12 C64 4 78 6 82 12 C74 20 62 20 56 12 Z", fill=LEAF, sw=3)
    b += circle(33, 72, 18, fill="#D81E3C")
    b += circle(67, 76, 18, fill="#D81E3C")
    b += circle(26, 66, 4.5, fill=WHITE, stroke=None, opacity=0.6)
    b += circle(60, 70, 4.5, fill=WHITE, stroke=None, opacity=0.6)
    return b


def red_10():  # pizza slice
    b = path("M18 30 C38 22 62 22 82 30 L52 92 C51 94.5 49 94.5 48 92 Z", fill="#FFD25A")
    b += path("M30 31 C30 40 35 44 36 38 C37 34 40 34 40 29 Z M64 29 C64 38 60 44 59 37 Z", fill="#FFD25A",
              stroke=None)
    b += path("M13 22 C36 11 64 11 87 22 C88 27 86 31 82 32 C62 24 38 24 18 32 C14 31 12 27 13 22 Z",
              fill="#E0A458")
    b += path("M26 19 L30 21 M46 15 L50 17 M66 17 L70 19", stroke="#B57A35", sw=2.5)
    for x, y, r in [(38, 42, 7.5), (61, 44, 7.5), (50, 64, 7)]:
        b += circle(x, y, r, fill="#D64541", sw=3)
        b += circle(x - 2, y - 2, 1.5, fill="#F08A7E", stroke=None)
    b += path("M45 50 L48 54 M56 58 L60 56 M42 34 L46 33", stroke="#3E9B3A", sw=3)
    return b


def red_11():  # lemon
    b = path("M52 14 C54 10 58 8 62 8", stroke=BROWN, sw=4)
    b += group(path("M10 56 C12 50 16 48 20 46 C30 26 70 26 80 46 C84 48 88 50 90 56 C88 62 84 64 80 66"
                    " C70 86 30 86 20 66 C16 64 12 62 10 56 Z", fill="#FFE14D"),
               transform="rotate(-18 50 56)")
    b += path("M56 20 C64 10 78 12 82 18 C74 26 62 26 56 20 Z", fill=LEAF, sw=3)
    for x, y in [(38, 52), (56, 46), (64, 62), (46, 66)]:
        b += circle(x, y, 1.5, fill="#E0B400", stroke=None)
    b += shine("M26 58 C26 50 32 44 38 42 C35 48 33 54 33 60 C30 62 26 61 26 58 Z", 0.55)
    return b


RED = [red_0, red_1, red_2, red_3, red_4, red_5, red_6, red_7, red_8, red_9, red_10, red_11]


# ---------------------------------------------------------------------------------- yellow metal/plastic

def can_body(colour, band_art, tilt=0):
    b = path("M28 22 L72 22 L72 86 C72 91 62 94 50 94 C38 94 28 91 28 86 Z", fill=colour)
    b += band_art
    b += path("M30 16 L70 16 L72 22 C72 26 62 28 50 28 C38 28 28 26 28 22 Z", fill=SILVER)
    b += ellipse(50, 17, 20, 5.5, fill=SILVER_L)
    b += ellipse(55, 17, 5, 2.4, fill=SILVER, sw=2)
    b += path("M30 86 C36 90 64 90 70 86", stroke=SILVER_D, sw=2.5)
    b += shine("M33 30 L39 30 L39 86 C36 85 33 84 33 82 Z", 0.45)
    return group(b, transform=f"rotate({tilt} 50 56)") if tilt else b


def yellow_0():  # aerosol spray can
    b = path("M30 28 L70 28 L70 88 C70 92 66 94 62 94 L38 94 C34 94 30 92 30 88 Z", fill=SILVER)
    b += rect(30, 42, 40, 36, fill="#4FC3F7", stroke=OL, sw=3)
    b += path("M40 66 C40 56 50 52 50 52 C50 52 60 56 60 66 C60 72 40 72 40 66 Z", fill=WHITE, stroke=None,
              opacity=0.9)
    b += path("M34 28 C34 14 66 14 66 28 Z", fill="#FF6B6B")
    b += rect(45, 7, 10, 9, rx=2, fill=WHITE, sw=3)
    b += path("M45 11 L38 11", stroke=OL, sw=3)
    for x, y, r in [(28, 8, 2.5), (22, 14, 2), (30, 16, 1.6), (20, 6, 1.6)]:
        b += circle(x, y, r, fill="#9BD9F2", stroke=None)
    b += shine("M34 31 L39 31 L39 88 L34 88 Z", 0.5)
    return b


def yellow_1():  # crown bottle cap
    b = path(burst_path(50, 52, 42, 36, 21), fill=SILVER)
    b += circle(50, 52, 31, fill="#E84A4A", sw=3)
    b += circle(50, 52, 24, fill="#F26B5B", stroke=None)
    b += poly(star_points(50, 52, 14, 6, 5), fill=WHITE, stroke=OL, sw=2.5)
    b += shine("M26 40 C30 30 40 24 50 24 C44 28 36 34 32 44 Z", 0.45)
    return b


def yellow_2():  # aluminium takeaway tray
    b = path("M14 50 L86 50 L77 84 C76 87 73 88 70 88 L30 88 C27 88 24 87 23 84 Z", fill=SILVER)
    for x in [30, 40, 50, 60, 70]:
        b += line(x, 54, 50 + (x - 50) * 0.78, 84, stroke=SILVER_D, sw=2.5)
    b += path("M6 42 L94 42 L90 52 L10 52 Z", fill=SILVER_L)
    b += path("M14 42 C20 30 34 26 42 32 C50 22 64 26 68 34 C76 30 86 34 86 42 Z", fill="#F2B36B", sw=3)
    b += circle(34, 36, 2.2, fill="#C97A2C", stroke=None)
    b += circle(58, 33, 2.2, fill="#C97A2C", stroke=None)
    b += shine("M18 56 L24 56 L30 82 L26 82 Z", 0.5)
    return b


def yellow_3():  # red soda can
    band = path("M28 56 C38 48 54 66 72 54 L72 64 C56 74 40 58 28 66 Z", fill=WHITE, stroke=None)
    return can_body("#E53935", band)


def yellow_4():  # paint tin with its wire handle
    b = path("M26 44 C26 4 74 4 74 44", stroke=SILVER_D, sw=3.5)
    b += path("M24 38 L76 38 L76 86 C76 91 64 94 50 94 C36 94 24 91 24 86 Z", fill=SILVER)
    b += rect(24, 52, 52, 24, fill="#FFFFFF", stroke=OL, sw=3)
    b += circle(40, 64, 6, fill="#3C8CFF", stroke=None)
    b += circle(52, 64, 6, fill="#EF4B4B", stroke=None)
    b += circle(64, 64, 6, fill="#3DBE5A", stroke=None)
    b += ellipse(50, 38, 26, 8, fill=SILVER_L)
    b += ellipse(50, 38, 19, 5, fill=SILVER, sw=2.5)
    b += path("M62 44 C62 54 66 56 66 50 L66 44 Z M34 44 C34 50 37 51 37 47 L37 44 Z", fill="#3C8CFF", stroke=None)
    b += circle(26, 44, 3, fill=SILVER_D, sw=2)
    b += circle(74, 44, 3, fill=SILVER_D, sw=2)
    b += shine("M28 46 L32 46 L32 88 L28 86 Z", 0.5)
    return b


def yellow_5():  # crushed can
    b = path("M24 30 L62 16 L66 30 L58 42 L74 50 L70 62 L80 74 C72 86 52 92 36 90 L34 74 L44 62 L26 54 L34 44 Z",
             fill="#B9C5D2")
    b += path("M30 48 L66 38 L72 50 L36 60 Z", fill="#3DBE5A", stroke=OL, sw=2.5)
    b += path("M34 44 L58 42 M44 62 L70 62 M34 74 L80 74", stroke=SILVER_D, sw=2.5)
    b += group(ellipse(0, 0, 20, 6, fill=SILVER_L) + ellipse(4, 0, 5, 2.2, fill=SILVER, sw=2),
               transform="translate(43 22) rotate(-20)")
    b += path("M38 88 C52 88 66 84 76 78", stroke=SILVER_D, sw=2)
    b += shine("M30 34 L36 32 L38 42 L33 43 Z", 0.55)
    b += shine("M38 66 L43 66 L40 84 L36 84 Z", 0.5)
    return b


def yellow_6():  # purple soda can with a lightning bolt
    band = poly([(54, 34), (40, 60), (50, 60), (44, 84), (62, 52), (52, 52), (58, 34)], fill="#FFE14D",
                stroke=OL, sw=2.5)
    return can_body("#8E5CE6", band, tilt=12)


def yellow_7():  # food tin with its lid bent up
    b = path("M26 36 L74 36 L74 86 C74 91 63 94 50 94 C37 94 26 91 26 86 Z", fill=SILVER)
    for y in [42, 80, 86]:
        b += path(f"M27 {y} C37 {y + 3} 63 {y + 3} 73 {y}", stroke=SILVER_D, sw=2)
    b += path("M26 48 C38 51 62 51 74 48 L74 74 C62 77 38 77 26 74 Z", fill="#FF8C42", stroke=OL, sw=3)
    b += circle(50, 61, 8, fill="#EF4B4B", sw=2.5)
    b += path("M50 53 L50 50 M46 52 L54 52", stroke="#3E9B3A", sw=2.5)
    b += ellipse(50, 36, 24, 7, fill="#6B7686")
    b += group(ellipse(0, 0, 23, 8, fill=SILVER_L, sw=3) + ellipse(0, 0, 16, 4.5, fill=SILVER, stroke=None),
               transform="translate(56 18) rotate(-28)")
    b += shine("M30 40 L35 40 L35 88 L30 86 Z", 0.5)
    return b


def yellow_8():  # yogurt pot with its lid peeled
    b = path("M26 34 L74 34 L66 90 C66 92.5 64 94 61 94 L39 94 C36 94 34 92.5 34 90 Z", fill="#FBFBFB")
    b += path("M28 50 L72 50 L70 64 L30 64 Z", fill="#FF8FB1", stroke=None)
    b += path("M50 84 C43 79 41 73 45 72 C47 72 50 74 50 74 C50 74 53 72 55 72 C59 73 57 79 50 84 Z",
              fill="#E8413C", stroke=None)
    b += rect(22, 28, 56, 8, rx=3, fill="#FBFBFB")
    b += path("M22 30 C26 16 44 8 62 10 C60 18 56 24 50 28 Z", fill="#FF8FB1", sw=3)
    b += path("M36 20 C42 16 50 14 56 14", stroke=WHITE, sw=2.5, opacity=0.8)
    b += shine("M31 40 L36 40 L40 86 L36 86 Z", 0.4)
    return b


def yellow_9():  # takeaway cup with a dome lid and a straw
    b = group(rect(-4, -26, 8, 40, rx=2, fill="#FFFFFF", sw=3) +
              path("M-4 -20 L4 -16 M-4 -10 L4 -6 M-4 0 L4 4", stroke="#EF4B4B", sw=3),
              transform="translate(60 28) rotate(18)")
    b += path("M30 42 L70 42 L64 92 C64 94 62 95 60 95 L40 95 C38 95 36 94 36 92 Z", fill="#EAF6FF")
    b += path("M32 54 L68 54 L64 90 C64 92 62 93 60 93 L40 93 C38 93 36 92 36 90 Z", fill="#FF9FBF", stroke=None)
    b += path("M26 42 C26 24 74 24 74 42 Z", fill="#EAF6FF", opacity=0.9)
    b += rect(23, 39, 54, 7, rx=3, fill="#FFFFFF")
    b += shine("M34 30 C38 27 42 26 46 26 L44 36 L34 36 Z", 0.7)
    b += shine("M35 56 L39 56 L41 88 L38 88 Z", 0.5)
    return b


def yellow_10():  # plastic water bottle with ridges
    b = path("M42 10 L58 10 L58 17 C58 23 68 26 68 36 L68 46 C65 48 65 52 68 54 L68 60 C65 62 65 66 68 68"
             " L68 88 C68 93 64 96 58 96 L42 96 C36 96 32 93 32 88 L32 68 C35 66 35 62 32 60 L32 54 C35 52 35 48"
             " 32 46 L32 36 C32 26 42 23 42 17 Z", fill="#BFE6FF")
    b += rect(30.5, 72, 39, 14, fill="#2F80ED", stroke=OL, sw=3)
    b += path("M36 79 C42 75 48 83 54 79 C58 76 62 80 64 79", stroke=WHITE, sw=2.5)
    b += rect(40.5, 3, 19, 9, rx=2.5, fill="#2F80ED")
    b += path("M44 5 L44 10 M48 5 L48 10 M52 5 L52 10 M56 5 L56 10", stroke="#1B5FC0", sw=1.8)
    b += shine("M36 36 C36 31 38 28 41 26 L41 46 L36 46 Z", 0.7)
    return b


def yellow_11():  # soda bottle with a red label
    b = path("M44 9 L56 9 L56 15 C56 23 70 27 70 40 L70 80 C70 85 67 87 67 90 C67 94 61 96 57 94 C53 97 47 97 43 94"
             " C39 96 33 94 33 90 C33 87 30 85 30 80 L30 40 C30 27 44 23 44 15 Z", fill="#A8E6B8")
    b += rect(28.5, 46, 43, 20, fill="#E53935", stroke=OL, sw=3)
    b += path("M34 58 C42 50 56 62 66 52", stroke=WHITE, sw=3)
    b += rect(42, 2, 16, 9, rx=2.5, fill="#E53935")
    b += path("M44 16 L56 16", stroke="#74C68D", sw=2.5)
    b += shine("M35 36 C35 31 38 27 41 26 L40 44 L35 44 Z", 0.6)
    b += shine("M35 70 L39 70 L39 86 L35 84 Z", 0.55)
    return b


def yellow_12():  # detergent jug with a handle
    b = path("M30 16 L50 16 L52 26 L70 26 C79 26 84 33 84 42 L84 86 C84 91 80 94 75 94 L25 94 C20 94 16 91 16 86"
             " L16 42 C16 33 22 27 30 26 Z M62 34 C58 34 56 36 56 40 L56 50 C56 54 58 56 62 56 L70 56 C74 56"
             " 76 54 76 50 L76 40 C76 36 74 34 70 34 Z", fill="#8C5FD8", extra='fill-rule="evenodd"')
    b += rect(27, 8, 26, 10, rx=3, fill="#FF9F1C")
    b += rect(22, 60, 48, 26, rx=6, fill=WHITE, sw=3)
    for x, y, r in [(34, 72, 6), (46, 68, 4), (52, 77, 5), (60, 69, 3.5)]:
        b += circle(x, y, r, fill="#9ED8FF", sw=2)
    b += shine("M21 44 C21 38 24 34 28 32 L28 56 L21 56 Z", 0.45)
    return b


YELLOW = [yellow_0, yellow_1, yellow_2, yellow_3, yellow_4, yellow_5, yellow_6, yellow_7, yellow_8, yellow_9,
          yellow_10, yellow_11, yellow_12]


# ------------------------------------------------------------------------------------------ blue paper

def blue_0():  # folded newspaper
    b = path("M12 26 L84 18 L88 82 L16 88 Z", fill="#DCD8CC")
    b += path("M16 22 L86 16 L90 78 L20 84 Z", fill="#F6F3EA")
    b += path("M24 26 L78 21 L79 31 L25 36 Z", fill=OL, stroke=None)
    b += path("M25 41 L48 39 L50 60 L27 62 Z", fill="#8DB6E6", stroke=OL, sw=2.5)
    b += path("M30 58 L36 48 L41 54 L44 50 L48 58", stroke=WHITE, sw=2)
    for y in [40, 47, 54, 61]:
        b += line(55, y - 1, 80, y - 3, stroke="#9E9A8E", sw=2.5)
    for y in [69, 76]:
        b += line(28, y + 1, 81, y - 4, stroke="#9E9A8E", sw=2.5)
    b += path("M53 18 L57 81", stroke="#C9C4B4", sw=2)
    return b


def blue_1():  # crumpled paper ball
    pts = []
    wob = [1.0, 0.86, 1.04, 0.9, 1.06, 0.84, 1.0, 0.92, 1.05, 0.88, 0.98, 0.9]
    for i, w in enumerate(wob):
        a = math.radians(i * 30 + 8)
        pts.append((50 + 38 * w * math.cos(a), 53 + 36 * w * math.sin(a)))
    b = poly([(round(x, 1), round(y, 1)) for x, y in pts], fill="#F6F5EE")
    for d in ["M30 40 L46 50 L40 66", "M46 50 L64 42 L72 52", "M64 42 L58 26", "M46 50 L56 64 L70 70",
              "M40 66 L28 70", "M56 64 L52 82"]:
        b += path(d, stroke="#C2BEAF", sw=2.5)
    b += path("M46 50 L64 42 L56 64 Z", fill="#E4E1D4", stroke=None)
    b += path("M22 46 L30 40 L40 66 L28 70 Z", fill="#E9E6DA", stroke=None)
    b += line(60, 76, 70, 70, stroke="#8DB6E6", sw=2.5)
    b += line(32, 30, 44, 26, stroke="#8DB6E6", sw=2.5)
    return b


def blue_2():  # closed cardboard box with tape
    b = path("M14 36 L60 44 L60 92 L14 84 Z", fill=KRAFT)
    b += path("M60 44 L88 32 L88 80 L60 92 Z", fill=KRAFT_D)
    b += path("M14 36 L44 24 L88 32 L60 44 Z", fill=KRAFT_L)
    b += path("M28 30 L74 38 L74 43 L28 35 Z", fill="#F3D9A6", stroke=None, opacity=0.95)
    b += path("M37 40 L44 41 L44 61 L37 60 Z", fill="#F3D9A6", stroke=None, opacity=0.95)
    b += path("M22 62 L27 56 L32 62 M27 56 L27 72", stroke=OL, sw=2.5)
    b += path("M34 64 L39 58 L44 64 M39 58 L39 74", stroke=OL, sw=2.5)
    b += path("M66 62 L82 55 L82 66 L66 73 Z", fill=WHITE, stroke=OL, sw=2)
    return b


def blue_3():  # open cardboard box, flaps up
    b = path("M14 42 L10 20 L40 30 L44 50 Z", fill=KRAFT_L)
    b += path("M88 38 L94 18 L66 28 L60 48 Z", fill=KRAFT_D)
    b += path("M14 42 L44 30 L88 38 L60 50 Z", fill="#8E5F2E")
    b += path("M44 30 L50 10 L92 18 L88 38 Z", fill=KRAFT_L)
    b += path("M14 42 L60 50 L60 92 L14 84 Z", fill=KRAFT)
    b += path("M60 50 L88 38 L88 82 L60 92 Z", fill=KRAFT_D)
    b += path("M14 42 L4 58 L50 68 L60 50 Z", fill=KRAFT_L)
    b += path("M24 74 L48 78", stroke="#A9743C", sw=2.5)
    return b


def blue_4():  # lined sheet of paper with a folded corner
    b = path("M18 10 L70 10 L84 24 L84 92 L18 92 Z", fill=WHITE)
    b += path("M70 10 L70 24 L84 24 Z", fill="#DDE3EE")
    for y in [34, 45, 56, 67, 78]:
        b += line(22, y, 80, y, stroke="#8DB6E6", sw=2.5)
    b += line(30, 14, 30, 88, stroke="#F08A8A", sw=2.5)
    b += path("M36 30 C42 26 46 32 52 28 C56 26 60 30 64 28", stroke=OL, sw=2)
    return group(b, transform="rotate(8 50 50)")


def blue_5():  # paper bag
    b = path("M22 30 L78 30 L82 92 L18 92 Z", fill="#C99456")
    b += path("M62 30 L78 30 L82 92 L70 92 Z", fill="#B27D42", stroke=None)
    b += path("M22 30 L28 22 L34 30 L40 22 L46 30 L52 22 L58 30 L64 22 L70 30 L76 22 L78 30 Z", fill="#E3B277")
    b += path("M22 30 L78 30", stroke=OL, sw=3)
    b += path("M70 32 L73 92", stroke="#8E6131", sw=2.5)
    b += circle(44, 60, 11, fill="#E3B277", stroke=None)
    b += path("M39 60 L43 64 L50 55", stroke="#3DBE5A", sw=3.5)
    return b


def blue_6():  # envelope with a stamp
    b = rect(10, 26, 80, 54, rx=4, fill=WHITE)
    b += path("M10 30 L50 58 L90 30", stroke=OL, sw=3.5)
    b += path("M12 78 L40 52 M88 78 L60 52", stroke="#C9D3E3", sw=2.5)
    b += rect(68, 32, 14, 16, fill="#FF8C42", stroke=OL, sw=2.5)
    b += circle(75, 40, 3.5, fill=WHITE, stroke=None)
    b += path("M18 34 L24 34 M18 40 L30 40", stroke="#3C8CFF", sw=2.5)
    b += circle(50, 58, 6, fill="#E8413C", sw=2.5)
    return group(b, transform="rotate(-8 50 53)")


def blue_7():  # cardboard tube standing up
    b = path("M28 22 L72 22 L72 84 C72 92 28 92 28 84 Z", fill=KRAFT)
    b += path("M28 36 C40 44 60 30 72 40 M28 58 C40 66 60 52 72 62 M28 80 C40 88 56 78 66 86",
              stroke=KRAFT_D, sw=2.5)
    b += ellipse(50, 22, 22, 9, fill=KRAFT_L)
    b += ellipse(50, 22.5, 16, 5.5, fill="#7A4F24", stroke=None)
    b += path("M34 25 C40 28 60 28 66 25", stroke="#5A3818", sw=2, opacity=0.6)
    b += shine("M33 32 L39 34 L39 86 C36 85 33 84 33 82 Z", 0.35)
    return b


BLUE = [blue_0, blue_1, blue_2, blue_3, blue_4, blue_5, blue_6, blue_7]

SETS = {"green": GREEN, "red": RED, "yellow": YELLOW, "blue": BLUE}


def build():
    made = []
    for colour, drawers in SETS.items():
        for i, draw in enumerate(drawers):
            made.append(write(f"Garbage/{colour}_{i}.svg", piece(draw())))
    return made
