"""Game-over and pause screens, in pixels of the 1080 x 1920 reference canvas; the countdown digits;
confetti pieces. Panels and buttons leave room for the texts the game writes on them."""
import math

import icons
from shapes import (BLUE, CREAM, GOLD, GOLD_D, GREEN, OL, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WHITE, YELLOW,
                    burst_path, circle, ellipse, panel, path, pill, poly, rad_grad, rays, rect, ribbon, round_button,
                    shine, sparkle, star_points, svg, write)

# level button per difficulty code: face colours chosen so the game's text colour reads on them
LEVELS = {
    "basic": {"main": "#A6E36A", "light": "#D8F7B0", "dark": "#6DB33A", "deep": "#3F7A1C"},   # text 51, 89, 10
    "pro": {"main": "#FFB07A", "light": "#FFD8BC", "dark": "#E07F45", "deep": "#A8502A"},     # text 117, 46, 27
    "master": {"main": "#B3263F", "light": "#E05A72", "dark": "#7E1529", "deep": "#560B1A"},  # text 255, 215, 215
    "easy": {"main": "#9FD8FF", "light": "#D6EFFF", "dark": "#5FA8E0", "deep": "#2F6FA8"},    # text 22, 63, 143
}


def level_button(kind):
    pal = LEVELS[kind]
    b = pill(6, 6, 468, 146, pal, sw=6, depth=12)
    b += circle(82, 79, 50, fill=WHITE, sw=5)
    b += circle(82, 79, 41, stroke=pal["light"], sw=5)
    if kind == "easy":
        from shapes import sym_leaf
        b += sym_leaf(82, 79, 62, GREEN["main"], WHITE)
    elif kind == "basic":
        b += poly(star_points(82, 81, 30, 13, 5), fill=GOLD, sw=4)
    elif kind == "pro":
        for dx in (-15, 15):
            b += poly(star_points(82 + dx, 82, 21, 9, 5), fill=GOLD, sw=3.5)
    else:
        b += path("M52 96 L48 62 L66 78 L82 54 L98 78 L116 62 L112 96 Z", fill=GOLD, sw=4)
        b += circle(82, 52, 4.5, fill=WHITE, sw=2.5)
    return svg(480, 170, b)


def arrow(right):
    b = round_button(65, 62, 54, YELLOW, sw=6, depth=8)
    b += icons.chevron(68 if right else 62, 62, 64, sw=5, right=right)
    return svg(130, 130, b)


def trophy():
    defs, rb = rays(120, 116, 120, 14, "#FFF3B0", 0.8, 0.0, "r")
    b = rb
    b += icons.trophy(120, 124, 180, sw=7)
    for x, y, r in [(36, 40, 14), (206, 60, 12), (200, 196, 9), (40, 190, 8)]:
        b += sparkle(x, y, r, outline=True)
    return svg(240, 250, b, defs)


def new_tag():
    b = path(burst_path(124, 80, 112, 90, 16, wobble=[1, 0.93]), fill=RED["dark"], sw=6,
             extra='transform="translate(124 86) scale(1 0.62) translate(-124 -80)"')
    b += path(burst_path(124, 80, 112, 90, 16, wobble=[1, 0.93]), fill=RED["main"], sw=6,
              extra='transform="translate(124 78) scale(1 0.62) translate(-124 -80)"')
    b += ellipse(124, 76, 80, 42, fill=RED["light"], stroke=None, opacity=0.45)
    b += sparkle(24, 24, 12, outline=True)
    b += sparkle(224, 136, 10, outline=True)
    return svg(248, 160, b)


def gameover_panel():
    b = panel(6, 6, 888, 800, r=60, border=RED["light"])
    b += rect(90, 150, 720, 250, rx=40, fill="#F3EAD3", stroke=None)
    b += rect(90, 150, 720, 250, rx=40, stroke="#E4D7B6", sw=5)
    b += path("M120 470 L780 470", stroke="#E4D7B6", sw=5)
    for x, y in [(60, 60), (840, 60), (60, 752), (840, 752)]:
        b += circle(x, y, 7, fill=RED["light"], stroke=None)
    return svg(900, 830, b)


def title_ribbon(pal, name):
    b = ribbon(400, 100, 620, 140, pal, tail=60)
    return svg(800, 210, b)


def continue_panel():
    b = panel(6, 6, 848, 640, r=56, border=GREEN["light"])
    b += rect(60, 60, 740, 120, rx=36, fill=GREEN["pale"], stroke=None)
    return svg(860, 670, b)


def continue_timer():
    b = circle(120, 126, 104, fill=SHADOW, stroke=None, opacity=0.25)
    b += circle(120, 120, 104, fill=GOLD, sw=7)
    b += circle(120, 120, 82, fill=CREAM, sw=6)
    for i in range(12):
        a = math.radians(i * 30)
        b += path(f"M{120 + 88 * math.sin(a):.1f} {120 - 88 * math.cos(a):.1f} L{120 + 98 * math.sin(a):.1f}"
                  f" {120 - 98 * math.cos(a):.1f}", stroke=GOLD_D, sw=5)
    b += rect(104, 4, 32, 20, rx=6, fill=GOLD_D, sw=5)
    b += shine("M36 110 C40 70 70 40 110 34 C80 50 58 76 52 112 C50 122 35 120 36 110 Z", 0.6)
    return svg(240, 240, b)


def video_button():
    b = pill(6, 6, 508, 156, GREEN, sw=6, depth=12)
    b += circle(86, 84, 54, fill=WHITE, sw=5)
    b += icons.film(86, 84, 70, fill=GOLD, sw=4.5, accent=OL)
    return svg(520, 180, b)


def retry_button():
    b = pill(6, 6, 628, 166, YELLOW, sw=7, depth=13)
    b += circle(92, 89, 60, fill=WHITE, sw=5)
    b += icons.recycle(92, 89, 96, fill=GREEN["main"], sw=3)
    return svg(640, 190, b)


def next_button(claim):
    pal = GOLD_PAL if claim else GREEN
    b = pill(6, 6, 468, 146, pal, sw=6, depth=12)
    b += circle(82, 79, 50, fill=WHITE, sw=5)
    if claim:
        b += icons.gift(82, 84, 70, sw=4.5)
        b += sparkle(448, 28, 12, outline=True)
    else:
        b += icons.play(86, 79, 66, fill=GREEN["main"], sw=5)
    return svg(480, 170, b)


GOLD_PAL = {"main": "#FFC62B", "light": "#FFE89A", "dark": "#E09A00", "deep": "#A86E00"}


def lock_icon():
    return svg(100, 110, icons.lock(50, 62, 80, sw=5))


def difficulty_icon():
    return svg(100, 100, icons.flame(50, 52, 84, sw=5))


def small_round(pal, body):
    return svg(150, 150, round_button(75, 70, 64, pal, sw=6, depth=9) + body)


CONFETTI = [
    (RED["main"], "rect"), (YELLOW["main"], "rect"), (BLUE["main"], "circle"), (GREEN["main"], "tri"),
    (PINK["main"], "star"), (PURPLE["main"], "squiggle"), (ORANGE["main"], "rect"), (TEAL["main"], "circle"),
]


def confetti(i):
    colour, shape = CONFETTI[i]
    if shape == "rect":
        b = rect(12, 6, 16, 28, rx=3, fill=colour, sw=3, extra=f'transform="rotate({20 + i * 15} 20 20)"')
    elif shape == "circle":
        b = circle(20, 20, 11, fill=colour, sw=3)
    elif shape == "tri":
        b = poly([(20, 6), (34, 32), (6, 32)], fill=colour, sw=3)
    elif shape == "star":
        b = poly(star_points(20, 21, 15, 7, 5), fill=colour, sw=3)
    else:
        b = path("M6 26 C10 10 16 10 20 20 C24 30 30 30 34 14", stroke=OL, sw=10) + \
            path("M6 26 C10 10 16 10 20 20 C24 30 30 30 34 14", stroke=colour, sw=5)
    return svg(40, 40, b)


# ---- pause ---------------------------------------------------------------------------------------

def pause_overlay():
    defs = rad_grad("dim", 540, 900, 1200, [(0, SHADOW, 0.45), (1, SHADOW, 0.75)])
    return svg(1080, 1920, rect(0, 0, 1080, 1920, fill="url(#dim)", stroke=None), defs)


def pause_panel(tall):
    h = 1320 if tall else 960
    b = panel(6, 76, 848, h - 96, r=60, border=BLUE["light"])
    if tall:
        b += rect(70, 300, 720, 560, rx=36, fill="#F3EAD3", stroke=None)
        b += rect(70, 300, 720, 560, rx=36, stroke="#E4D7B6", sw=5)
    b += circle(430, 82, 74, fill=CREAM, sw=6)
    b += circle(430, 82, 58, fill=YELLOW["main"], sw=5)
    for x in (410, 450):
        b += rect(x - 10, 56, 20, 52, rx=7, fill=WHITE, sw=5)
    return svg(860, h, b)


def pause_badge():
    b = round_button(100, 94, 86, YELLOW, sw=7, depth=10)
    for x in (76, 124):
        b += rect(x - 15, 56, 30, 76, rx=10, fill=WHITE, sw=6)
    return svg(200, 206, b)


def big_button(pal, icon_body):
    b = pill(6, 6, 548, 160, pal, sw=7, depth=13)
    b += circle(92, 86, 58, fill=WHITE, sw=5)
    b += icon_body
    return svg(560, 186, b)


DIGITS = {
    0: "M110 58 C50 58 48 132 48 150 C48 168 50 242 110 242 C170 242 172 168 172 150 C172 132 170 58 110 58 Z",
    1: "M74 92 L118 60 L118 240",
    2: "M58 104 C58 48 162 44 162 104 C162 150 96 180 62 240 L166 240",
    3: "M60 86 C80 44 160 46 160 98 C160 130 134 146 106 146 C142 146 166 164 166 196 C166 254 84 258 56 220",
    4: "M138 240 L138 60 L50 184 L176 184",
    5: "M160 60 L76 60 L68 136 C92 118 166 118 166 182 C166 250 90 258 58 222",
    6: "M150 66 C96 56 56 112 56 176 C56 226 84 244 112 244 C146 244 166 220 166 188 C166 156 146 134 114 134"
       " C84 134 62 150 58 172",
}


def digit(n):
    d = DIGITS[n]
    b = path(d, stroke=OL, sw=62, extra='transform="translate(0 10)"')
    b += path(d, stroke=ORANGE["dark"], sw=46, extra='transform="translate(0 10)"')
    b += path(d, stroke=OL, sw=62)
    b += path(d, stroke=YELLOW["main"], sw=46)
    b += path(d, stroke=YELLOW["light"], sw=14, opacity=0.8, extra='transform="translate(-6 -8)"')
    return svg(220, 310, b)


def countdown_burst():
    defs, rb = rays(210, 210, 210, 16, WHITE, 0.7, 0.0, "r")
    b = rb + path(burst_path(210, 210, 150, 124, 16), fill=BLUE["main"], sw=7)
    b += circle(210, 210, 112, fill=BLUE["light"], stroke=None, opacity=0.45)
    return svg(420, 420, b, defs)


def build():
    m = []
    for kind in LEVELS:
        m.append(write(f"GameOver/level_button_{kind}.svg", level_button(kind)))
    m.append(write("GameOver/arrow_left.svg", arrow(False)))
    m.append(write("GameOver/arrow_right.svg", arrow(True)))
    m.append(write("GameOver/trophy.svg", trophy()))
    m.append(write("GameOver/new_tag.svg", new_tag()))
    m.append(write("GameOver/panel.svg", gameover_panel()))
    m.append(write("GameOver/title_ribbon.svg", title_ribbon(RED, "gameover")))
    m.append(write("GameOver/continue_panel.svg", continue_panel()))
    m.append(write("GameOver/continue_timer.svg", continue_timer()))
    m.append(write("GameOver/video_button.svg", video_button()))
    m.append(write("GameOver/retry_button.svg", retry_button()))
    m.append(write("GameOver/next_button_play.svg", next_button(False)))
    m.append(write("GameOver/next_button_claim.svg", next_button(True)))
    m.append(write("GameOver/lock_icon.svg", lock_icon()))
    m.append(write("GameOver/difficulty_icon.svg", difficulty_icon()))
    m.append(write("GameOver/outfit_button.svg", small_round(PURPLE, icons.shirt(75, 70, 80, sw=5, detail=GOLD))))
    m.append(write("GameOver/share_button.svg", small_round(BLUE, icons.share(73, 70, 70, sw=5))))
    m.append(write("GameOver/home_button.svg", small_round(ORANGE, icons.home(75, 70, 78, sw=5, door=ORANGE["dark"]))))
    for i in range(len(CONFETTI)):
        m.append(write(f"GameOver/confetti_{i}.svg", confetti(i)))
    m.append(write("Pause/overlay.svg", pause_overlay()))
    m.append(write("Pause/panel.svg", pause_panel(False)))
    m.append(write("Pause/panel_objectives.svg", pause_panel(True)))
    m.append(write("Pause/title_ribbon.svg", title_ribbon(BLUE, "pause")))
    m.append(write("Pause/pause_badge.svg", pause_badge()))
    m.append(write("Pause/resume_button.svg", big_button(GREEN, icons.play(96, 86, 70, fill=GREEN["main"], sw=5))))
    m.append(write("Pause/menu_button.svg", big_button(ORANGE, icons.home(92, 86, 74, fill=ORANGE["main"], sw=5,
                                                                            door=WHITE))))
    for n in DIGITS:
        m.append(write(f"Pause/digit_{n}.svg", digit(n)))
    m.append(write("Pause/countdown_burst.svg", countdown_burst()))
    return m
