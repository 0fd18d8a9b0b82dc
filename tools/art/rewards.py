"""Reward screens, in pixels of the 1080 x 1920 reference canvas: the daily reward popup, the gift
dumpster (closed, and open as a back and a front picture on the same canvas so the prize sits between
them), prize badges, the reward and coin popups, the first-bonus gift box."""

import icons
from shapes import (BLUE, GOLD, GOLD_D, GOLD_L, GREEN, OL, ORANGE, PURPLE, RED, SHADOW, WHITE, YELLOW, circle, coin,
                    ellipse, panel, path, pill, rad_grad, rays, rect, ribbon, shine, sparkle, svg, write)

DUMP, DUMP_L, DUMP_D, DUMP_DD = "#3DBE5A", "#8BE38F", "#23913F", "#17662B"


def coin_pile(cx, cy, k=1.0):
    b = ""
    for dx, dy in [(-70, 20), (70, 20), (-36, 30), (36, 30), (0, 36), (-50, -6), (50, -6), (-16, 4), (20, 2),
                   (0, -30), (-30, -26), (32, -28), (0, -56)]:
        x, y = cx + dx * k, cy + dy * k
        b += ellipse(x, y + 8 * k, 34 * k, 14 * k, fill=GOLD_D, sw=4)
        b += ellipse(x, y, 34 * k, 14 * k, fill=GOLD, sw=4)
        b += ellipse(x, y, 22 * k, 8 * k, stroke=GOLD_D, sw=3)
    b += coin(cx + 6 * k, cy - 84 * k, 40 * k)
    return b


def daily_panel():
    """Top to bottom: the title on the ribbon, the day's line, the tray of the prize, then the prize's
    amount or name over the button."""
    defs, rb = rays(440, 550, 300, 18, "#FFF3B0", 0.8, 0.0, "r")
    b = rb
    b += panel(40, 120, 800, 1020, r=60, border=YELLOW["light"])
    b += rect(100, 340, 680, 420, rx=44, fill="#FFF4C7", stroke=None)
    b += rect(100, 340, 680, 420, rx=44, stroke="#F5DE94", sw=5)
    b += ribbon(440, 160, 600, 130, ORANGE, tail=54)
    return svg(880, 1160, b, defs)


def daily_coins():
    b = ellipse(150, 236, 120, 18, fill=SHADOW, stroke=None, opacity=0.2)
    b += coin_pile(150, 190)
    for x, y, r in [(30, 60, 12), (266, 90, 10), (250, 30, 8)]:
        b += sparkle(x, y, r, outline=True)
    return svg(300, 260, b)


def calendar():
    b = rect(28, 40, 184, 180, rx=26, fill=SHADOW, stroke=None, opacity=0.25, extra='transform="translate(0 8)"')
    b += rect(28, 40, 184, 180, rx=26, fill=WHITE, sw=6)
    b += path("M28 100 L28 66 C28 52 40 40 54 40 L186 40 C200 40 212 52 212 66 L212 100 Z", fill=RED["main"], sw=6)
    for x in (76, 164):
        b += rect(x - 8, 22, 16, 36, rx=8, fill=GREY_L, sw=5)
    for i in range(3):
        for j in range(4):
            b += rect(52 + j * 36, 116 + i * 32, 24, 20, rx=5, fill="#EEF2F7", stroke=None)
    b += icons.tick(138, 160, 70, fill=GREEN["main"], sw=4)
    return svg(240, 240, b)


GREY_L = "#C9D1DE"


def dumpster_body():
    """The container's body, front view, on a 560 x 560 canvas; top rim at y 250, floor at y 500."""
    b = ellipse(280, 520, 230, 22, fill=SHADOW, stroke=None, opacity=0.22)
    for x in (124, 436):
        b += circle(x, 500, 26, fill="#3A3552", sw=6)
        b += circle(x, 500, 10, fill="#8E99AD", stroke=None)
    b += path("M70 262 L490 262 L458 496 L102 496 Z", fill=DUMP, sw=7)
    b += path("M90 280 L470 280 L466 312 L94 312 Z", fill=DUMP_L, stroke=None, opacity=0.45)
    for x in (180, 280, 380):
        b += path(f"M{x} 290 L{x + (x - 280) * 0.04:.0f} 476", stroke=DUMP_D, sw=9)
    b += rect(52, 244, 456, 34, rx=12, fill=DUMP_D, sw=7)
    # the bow's band down the front
    b += path("M256 278 L304 278 L300 496 L260 496 Z", fill=GOLD, sw=6)
    b += path("M270 290 L270 480", stroke=GOLD_L, sw=5, opacity=0.8)
    # the recycling mark on the side
    b += circle(160, 380, 40, fill=WHITE, sw=5)
    from shapes import recycle_arrows
    b += recycle_arrows(160, 380, 26, DUMP, outline=2)
    b += shine("M88 300 C92 290 100 286 110 286 L104 420 C98 420 94 416 92 410 Z", 0.35)
    return b


def bow(cx, cy, k=1.0):
    b = ""
    for sx in (-1, 1):
        b += path(f"M{cx} {cy} C{cx + sx * 30 * k:.0f} {cy - 80 * k:.0f} {cx + sx * 120 * k:.0f} {cy - 80 * k:.0f}"
                  f" {cx + sx * 104 * k:.0f} {cy - 20 * k:.0f} C{cx + sx * 96 * k:.0f} {cy + 6 * k:.0f}"
                  f" {cx + sx * 40 * k:.0f} {cy + 4 * k:.0f} {cx} {cy} Z", fill=GOLD, sw=6)
        b += path(f"M{cx + sx * 20 * k:.0f} {cy - 10 * k:.0f} C{cx + sx * 40 * k:.0f} {cy - 50 * k:.0f}"
                  f" {cx + sx * 80 * k:.0f} {cy - 56 * k:.0f} {cx + sx * 88 * k:.0f} {cy - 30 * k:.0f}",
                  stroke=GOLD_L, sw=6, opacity=0.8)
        b += path(f"M{cx + sx * 8 * k:.0f} {cy + 6 * k:.0f} L{cx + sx * 50 * k:.0f} {cy + 70 * k:.0f}"
                  f" L{cx + sx * 30 * k:.0f} {cy + 70 * k:.0f} L{cx + sx * 20 * k:.0f} {cy + 84 * k:.0f}"
                  f" L{cx + sx * 2 * k:.0f} {cy + 12 * k:.0f} Z", fill=GOLD_D, sw=5)
    b += ellipse(cx, cy, 24 * k, 20 * k, fill=GOLD, sw=6)
    return b


def dumpster_closed():
    b = dumpster_body()
    b += path("M44 246 C60 200 120 182 280 180 C440 182 500 200 516 246 Z", fill=DUMP_D, sw=7)
    b += path("M80 224 C120 204 200 198 280 198", stroke=DUMP_L, sw=7, opacity=0.7)
    b += path("M256 182 L304 182 L304 246 L256 246 Z", fill=GOLD, sw=6)
    b += bow(280, 184)
    for x, y, r in [(60, 150, 14), (504, 130, 16), (530, 330, 10)]:
        b += sparkle(x, y, r, outline=True)
    return svg(560, 560, b)


def dumpster_open_back():
    """Drawn behind the prize: the open lid standing up and the dark inside of the container."""
    b = path("M64 250 C70 150 110 70 150 40 L430 40 C470 70 510 150 496 250 Z", fill=DUMP_D, sw=7)
    b += path("M100 236 C108 160 140 96 170 64 L410 64 C440 96 470 160 470 236 Z", fill=DUMP, stroke=None, opacity=0.6)
    b += path("M256 40 L304 40 L316 250 L244 250 Z", fill=GOLD, sw=6)
    b += ellipse(280, 256, 226, 30, fill="#1F3B2A", sw=7)
    b += ellipse(280, 262, 200, 20, fill="#14291D", stroke=None)
    return svg(560, 560, b)


def dumpster_open_front():
    """Drawn in front of the prize: the body of the container."""
    b = dumpster_body()
    for x, y, r in [(40, 160, 14), (520, 150, 16), (480, 80, 10), (90, 70, 10)]:
        b += sparkle(x, y, r, outline=True)
    return svg(560, 560, b)


def prize_coins():
    """The prize badge picture for a coin prize; the game writes "+n" beside or under it."""
    defs, rb = rays(120, 104, 96, 12, "#FFF3B0", 0.85, 0.0, "r")
    b = rb + coin(120, 104, 70)
    b += coin(62, 150, 34) + coin(178, 150, 30)
    return svg(240, 200, b, defs)


def gift_button():
    b = pill(6, 6, 408, 146, GOLD_PAL, sw=6, depth=12)
    b += circle(80, 79, 50, fill=WHITE, sw=5)
    b += icons.gift(80, 84, 70, sw=4.5)
    return svg(420, 170, b)


GOLD_PAL = {"main": "#FFC62B", "light": "#FFE89A", "dark": "#E09A00", "deep": "#A86E00"}


def open_button():
    b = pill(6, 6, 408, 146, GREEN, sw=6, depth=12)
    b += circle(80, 79, 50, fill=WHITE, sw=5)
    b += icons.dumpster(80, 84, 70, sw=4)
    return svg(420, 170, b)


def coin_video_button():
    b = pill(6, 6, 428, 146, BLUE, sw=6, depth=12)
    b += circle(80, 79, 50, fill=WHITE, sw=5)
    b += icons.film(80, 79, 66, fill=GOLD, sw=4.5, accent=OL)
    b += coin(384, 79, 30)
    return svg(440, 170, b)


def reward_panel():
    b = panel(6, 70, 848, 920, r=60, border=PURPLE["light"])
    b += ribbon(430, 86, 600, 130, PURPLE, tail=56)
    b += circle(430, 380, 210, fill="#EEE8FF", stroke=None)
    b += circle(430, 380, 210, stroke=PURPLE["light"], sw=6)
    return svg(860, 1010, b)


def reward_rays():
    defs, b = rays(360, 360, 360, 20, "#FFF3B0", 0.9, 0.0, "r")
    defs += rad_grad("g", 360, 360, 260, [(0, WHITE, 0.9), (1, "#FFF3B0", 0)])
    b += circle(360, 360, 260, fill="url(#g)", stroke=None)
    return svg(720, 720, b, defs)


def coin_popup_panel():
    b = panel(6, 60, 748, 660, r=56, border=YELLOW["light"])
    b += ribbon(380, 84, 520, 120, YELLOW, tail=50)
    return svg(760, 740, b)


def coins_stack():
    b = ellipse(140, 210, 110, 16, fill=SHADOW, stroke=None, opacity=0.2)
    for i, (x, n) in enumerate([(80, 5), (140, 7), (200, 4)]):
        for j in range(n):
            y = 196 - j * 18
            b += ellipse(x, y + 7, 38, 14, fill=GOLD_D, sw=4)
            b += ellipse(x, y, 38, 14, fill=GOLD, sw=4)
        b += ellipse(x, 196 - (n - 1) * 18, 24, 8, stroke=GOLD_D, sw=3)
    b += sparkle(36, 80, 12, outline=True) + sparkle(250, 50, 14, outline=True)
    return svg(280, 230, b)


def gift_box():
    b = ellipse(160, 300, 120, 16, fill=SHADOW, stroke=None, opacity=0.22)
    b += rect(56, 150, 208, 146, rx=14, fill=RED["main"], sw=7)
    b += rect(64, 150, 192, 30, fill=RED["dark"], stroke=None, opacity=0.5)
    b += rect(40, 104, 240, 58, rx=14, fill=RED["main"], sw=7)
    b += rect(138, 104, 44, 192, fill=GOLD, sw=6)
    b += path("M152 116 L152 286", stroke=GOLD_L, sw=5, opacity=0.8)
    b += path("M60 122 L120 122", stroke=RED["light"], sw=7, opacity=0.8)
    b += bow(160, 104, 0.8)
    for x in (90, 230):
        for y in (200, 250):
            b += circle(x, y, 8, fill=WHITE, stroke=None, opacity=0.85)
    for x, y, r in [(30, 60, 14), (292, 80, 12), (296, 220, 9)]:
        b += sparkle(x, y, r, outline=True)
    return svg(320, 320, b)


def build():
    m = []
    m.append(write("Rewards/daily_panel.svg", daily_panel()))
    m.append(write("Rewards/daily_coins.svg", daily_coins()))
    m.append(write("Rewards/calendar.svg", calendar()))
    m.append(write("Rewards/dumpster_closed.svg", dumpster_closed()))
    m.append(write("Rewards/dumpster_open_back.svg", dumpster_open_back()))
    m.append(write("Rewards/dumpster_open_front.svg", dumpster_open_front()))
    m.append(write("Rewards/prize_coins.svg", prize_coins()))
    m.append(write("Rewards/gift_button.svg", gift_button()))
    m.append(write("Rewards/open_button.svg", open_button()))
    m.append(write("Rewards/coin_video_button.svg", coin_video_button()))
    m.append(write("Rewards/reward_panel.svg", reward_panel()))
    m.append(write("Rewards/reward_rays.svg", reward_rays()))
    m.append(write("Rewards/coin_popup_panel.svg", coin_popup_panel()))
    m.append(write("Rewards/coins_stack.svg", coins_stack()))
    m.append(write("Rewards/gift_box.svg", gift_box()))
    return m
