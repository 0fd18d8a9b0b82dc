"""Main menu and wardrobe pictures, in pixels of the 1080 x 1920 reference canvas. Buttons leave room
for the label the game writes on them."""

import icons
from shapes import (BLUE, CREAM, GOLD, GREEN, GREY, OL, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WHITE, YELLOW, circle,
                    coin, ellipse, group, lin_grad, panel, path, pill, poly, rad_grad, rays, rect, ribbon, round_button,
                    sparkle, star_points, svg, write)


def icon_disc(cx, cy, r, pal, sw=6):
    """A round white disc with a coloured rim, the seat of a button's icon."""
    b = circle(cx, cy, r, fill=WHITE, sw=sw)
    b += circle(cx, cy, r - 9, stroke=pal["light"], sw=5, opacity=0.9)
    return b


def play_button():
    w, h = 560, 240
    b = pill(6, 6, 548, 210, GREEN, sw=7, depth=14)
    b += icon_disc(112, 111, 78, GREEN)
    b += icons.play(120, 111, 112, fill=GREEN["main"], sw=6)
    b += sparkle(516, 40, 16, outline=True)
    b += sparkle(488, 190, 9)
    return svg(w, h, b)


def play_button_center():
    b = circle(90, 96, 80, fill=GREEN["dark"], sw=7)
    b += circle(90, 88, 80, fill=WHITE, sw=7)
    b += circle(90, 88, 68, stroke=GREEN["light"], sw=6)
    b += icons.play(96, 88, 96, fill=GREEN["main"], sw=6)
    return svg(180, 184, b)


def unlimited_button():
    w, h = 500, 210
    b = pill(6, 6, 488, 180, BLUE, sw=7, depth=13)
    b += icon_disc(98, 96, 66, BLUE)
    b += icons.infinity(98, 96, 90, fill=BLUE["main"], sw=4)
    return svg(w, h, b)


def outfit_button():
    b = round_button(110, 104, 96, PURPLE, sw=7, depth=12)
    b += icons.shirt(110, 104, 110, fill=WHITE, sw=6, detail=GOLD)
    b += sparkle(184, 30, 14, outline=True)
    return svg(220, 226, b)


def gift_button():
    b = round_button(110, 104, 96, RED, sw=7, depth=12)
    b += icons.dumpster(110, 112, 104, sw=5.5)
    return svg(220, 226, b)


def free_tag():
    """A bright ribbon tag with room for the word the game writes on it."""
    b = path("M18 14 L214 14 L236 50 L214 86 L18 86 C10 86 6 80 6 72 L6 28 C6 20 10 14 18 14 Z", fill=RED["dark"],
             sw=6, extra='transform="translate(0 6)"')
    b += path("M18 14 L214 14 L236 50 L214 86 L18 86 C10 86 6 80 6 72 L6 28 C6 20 10 14 18 14 Z", fill=RED["main"], sw=6)
    b += circle(210, 50, 8, fill=WHITE, sw=4)
    b += path("M22 28 L190 28", stroke=WHITE, sw=5, opacity=0.5)
    return svg(244, 100, b)


def timed_badge_clock():
    b = icons.clock(60, 64, 108, rim=BLUE["main"], sw=5, t=(60, 0))
    return svg(120, 124, b)


def timed_badge_open():
    b = path("M45 6 C60 6 60 22 74 24 C88 26 90 42 82 52 C90 64 80 80 68 80 C62 94 28 94 22 80 C10 80 0 64 8 52"
             " C0 42 2 26 16 24 C30 22 30 6 45 6 Z", fill=RED["main"], sw=5)
    b += path("M45 26 L45 54", stroke=WHITE, sw=11)
    b += circle(45, 70, 6.5, fill=WHITE, stroke=None)
    return svg(90, 96, b)


def timer_badge():
    b = rect(8, 14, 254, 80, rx=40, fill=SHADOW, stroke=None, opacity=0.25)
    b += rect(8, 8, 254, 80, rx=40, fill=CREAM, sw=5)
    b += rect(16, 16, 238, 64, rx=32, stroke=BLUE["light"], sw=4)
    return svg(270, 100, b)


def small_round(pal, icon_fn):
    b = round_button(75, 70, 64, pal, sw=6, depth=9)
    b += icon_fn()
    return svg(150, 150, b)


def coin_counter():
    b = rect(40, 20, 284, 84, rx=42, fill=SHADOW, stroke=None, opacity=0.5)
    b += rect(40, 20, 284, 84, rx=42, stroke=WHITE, sw=4, opacity=0.85)
    b += coin(56, 60, 48)
    return svg(334, 120, b)


def drag_piece():
    """A squashed soda can with a wink of sparkle: the piece the player drags onto a button."""
    b = circle(90, 90, 80, fill=WHITE, stroke=None, opacity=0.35)
    b += circle(90, 90, 80, stroke=WHITE, sw=5, opacity=0.8)
    can = path("M62 40 L118 40 L126 54 L122 96 L128 138 C128 150 52 150 52 138 L58 96 L54 54 Z", fill=RED["main"],
               sw=5.5)
    can += path("M56 92 C74 84 104 100 124 90 L124 110 C104 120 74 104 56 112 Z", fill=WHITE, stroke=None)
    can += ellipse(90, 42, 28, 7, fill=GREY["main"], sw=5)
    can += ellipse(96, 42, 9, 3.5, fill=GREY["dark"], stroke=None)
    can += path("M62 126 C70 130 80 132 86 132", stroke=RED["light"], sw=5)
    can += path("M66 60 L64 84", stroke=WHITE, sw=6, opacity=0.6)
    b += group(can, transform="rotate(-18 90 92)")
    b += sparkle(150, 34, 14, outline=True)
    b += sparkle(30, 140, 9, outline=True)
    return svg(180, 180, b)


def hand_point():
    """A white cartoon glove pointing up with its index finger; the fingertip is at (74, 12)."""
    b = path("M62 96 L62 26 C62 10 86 10 86 26 L86 84 C90 72 112 72 114 88 C118 76 140 78 140 96 C146 86 166 90 164 108"
             " L162 156 C160 186 138 206 106 206 L92 206 C66 206 50 192 40 172 L18 130 C10 116 26 100 40 112 L62 134 Z",
             fill=WHITE, sw=7)
    b += path("M86 84 L86 112 M114 88 L114 114 M140 96 L140 118", stroke=OL, sw=5)
    b += path("M58 196 C78 212 128 214 152 192 L156 222 C130 240 78 240 58 222 Z", fill=BLUE["main"], sw=6)
    b += path("M70 36 L70 80", stroke="#DCE3EE", sw=6)
    return svg(180, 240, b)


def hand_tap_ring():
    b = circle(90, 90, 78, stroke=WHITE, sw=10, opacity=0.95)
    b += circle(90, 90, 78, stroke=OL, sw=3, opacity=0.4)
    b += circle(90, 90, 50, stroke=WHITE, sw=7, opacity=0.6)
    return svg(180, 180, b)


def hint_bubble():
    """A speech bubble for the hint hand's text; its tail points down-left."""
    b = path("M40 10 L620 10 C644 10 660 26 660 50 L660 130 C660 154 644 170 620 170 L150 170 L96 214 L104 170 L40 170"
             " C16 170 0 154 0 130 L0 50 C0 26 16 10 40 10 Z", fill=SHADOW, stroke=None, opacity=0.25,
             extra='transform="translate(6 10)"')
    b += path("M40 10 L620 10 C644 10 660 26 660 50 L660 130 C660 154 644 170 620 170 L150 170 L96 214 L104 170 L40 170"
              " C16 170 0 154 0 130 L0 50 C0 26 16 10 40 10 Z", fill=CREAM, sw=6, extra='transform="translate(4 4)"')
    return svg(672, 232, b)


def title_banner():
    b = ribbon(400, 110, 620, 150, GREEN, tail=58)
    for x, y, r in [(40, 40, 16), (760, 40, 14), (700, 196, 10), (96, 200, 10)]:
        b += sparkle(x, y, r, fill=GOLD, outline=True)
    return svg(800, 230, b)


def wide_button(pal, icon=None):
    b = pill(6, 6, 408, 146, pal, sw=6, depth=12)
    if icon:
        b += icon
    return svg(420, 170, b)


def back_button():
    b = round_button(75, 70, 64, ORANGE, sw=6, depth=9)
    b += icons.arrow_left(73, 70, 70, sw=5.5)
    return svg(150, 150, b)


def close_button():
    b = round_button(60, 56, 50, RED, sw=5, depth=7)
    b += icons.cross(60, 56, 56, sw=4.5)
    return svg(120, 120, b)


# ---- the wardrobe --------------------------------------------------------------------------------

TAB_PAL = {"costumes": PURPLE, "worlds": GREEN, "powerups": ORANGE}
TAB_OFF = {"main": "#B7BDD0", "light": "#DDE1EC", "dark": "#8C93AA", "deep": "#6A7189"}


def tab(kind, active):
    pal = TAB_PAL[kind] if active else TAB_OFF
    b = rect(8, 20, 184, 176, rx=40, fill=pal["dark"], sw=6)
    b += rect(8, 8, 184, 176, rx=40, fill=pal["main"], sw=6)
    b += rect(18, 16, 164, 72, rx=30, fill=pal["light"], stroke=None, opacity=0.5)
    if kind == "costumes":
        b += icons.dino_head(100, 100, 116, skin="#3FC1B0" if active else "#A5E0D8", sw=5)
    elif kind == "worlds":
        b += icons.landscape(100, 96, 112, sw=5)
    else:
        b += icons.bolt(100, 96, 104, fill=GOLD if active else "#FFE9A8", sw=5)
    if not active:
        b += rect(8, 8, 184, 176, rx=40, fill=WHITE, stroke=None, opacity=0.25)
    else:
        b += sparkle(168, 30, 12, outline=True)
    return svg(200, 208, b)


def store_background():
    defs = lin_grad("bg", 0, 0, 0, 1920, [(0, "#7F5FE0"), (0.5, "#9B7CF0"), (1, "#6D4FD0")])
    b = rect(0, 0, 1080, 1920, fill="url(#bg)", stroke=None)
    # soft diagonal stripes and a scattering of recycle marks and stars
    for i in range(-4, 14):
        x = i * 140
        b += path(f"M{x} 0 L{x + 70} 0 L{x + 70 - 640} 1920 L{x - 640} 1920 Z", fill=WHITE, stroke=None,
                  opacity=0.05)
    import random
    rnd = random.Random(11)
    for _ in range(26):
        x, y = rnd.uniform(40, 1040), rnd.uniform(40, 1880)
        if rnd.random() < 0.5:
            b += group(icons.recycle(0, 0, rnd.uniform(50, 80), fill=WHITE, sw=0), transform=f"translate({x:.0f} {y:.0f})",
                       opacity=0.12)
        else:
            b += poly(star_points(x, y, rnd.uniform(10, 18), 5, 4), fill=WHITE, stroke=None, opacity=0.35)
    # the stage the strip of pictures stands on
    b += ellipse(540, 1150, 470, 70, fill=SHADOW, stroke=None, opacity=0.25)
    return svg(1080, 1920, b, defs)


def store_spotlight():
    defs, b = rays(400, 400, 400, 16, "#FFF6C8", 0.85, 0.0, "ray")
    defs += rad_grad("glow", 400, 400, 300, [(0, WHITE, 0.9), (0.6, "#FFF6C8", 0.35), (1, "#FFF6C8", 0)])
    b += circle(400, 400, 300, fill="url(#glow)", stroke=None)
    return svg(800, 800, b, defs)


def name_plate():
    b = ribbon(360, 90, 560, 120, YELLOW, tail=50)
    return svg(720, 190, b)


def description_panel():
    b = panel(6, 6, 888, 300, r=44, border=PURPLE["light"])
    return svg(900, 330, b)


def price_panel():
    b = rect(8, 16, 300, 96, rx=48, fill=SHADOW, stroke=None, opacity=0.25)
    b += rect(8, 8, 300, 96, rx=48, fill=CREAM, sw=6)
    b += rect(18, 18, 280, 76, rx=38, stroke=YELLOW["light"], sw=5)
    b += coin(60, 56, 36)
    return svg(316, 120, b)


def tick_mark():
    b = circle(60, 64, 50, fill=GREEN["dark"], sw=5)
    b += circle(60, 58, 50, fill=GREEN["main"], sw=5)
    b += icons.tick(60, 60, 60, sw=4)
    return svg(120, 120, b)


def use_button():
    return wide_button(GREEN, icons.tick(84, 80, 62, sw=4.5))


def store_play_button():
    return wide_button(GREEN, icons.play(210, 80, 80, sw=6))


def buy_coins_button():
    b = pill(6, 6, 368, 146, YELLOW, sw=6, depth=12)
    b += coin(82, 79, 44)
    return svg(380, 170, b)


def share_button():
    b = round_button(75, 70, 64, BLUE, sw=6, depth=9)
    b += icons.share(73, 70, 70, sw=5)
    return svg(150, 150, b)


def build():
    m = []
    m.append(write("Menu/play_button.svg", play_button()))
    m.append(write("Menu/play_button_center.svg", play_button_center()))
    m.append(write("Menu/unlimited_button.svg", unlimited_button()))
    m.append(write("Menu/outfit_button.svg", outfit_button()))
    m.append(write("Menu/gift_button.svg", gift_button()))
    m.append(write("Menu/free_tag.svg", free_tag()))
    m.append(write("Menu/timed_badge_clock.svg", timed_badge_clock()))
    m.append(write("Menu/timed_badge_open.svg", timed_badge_open()))
    m.append(write("Menu/timer_badge.svg", timer_badge()))
    m.append(write("Menu/settings_button.svg", small_round(GREY | {"main": "#8E99AD", "dark": "#5D6679",
                                                                     "light": "#C9D1DE"},
                                                            lambda: icons.gear(75, 70, 84, sw=5))))
    m.append(write("Menu/leaderboard_button.svg", small_round(TEAL, lambda: icons.podium(75, 76, 76, sw=5))))
    m.append(write("Menu/tutorial_video_button.svg", small_round(PINK, lambda: icons.film(75, 70, 80, sw=5,
                                                                                          accent=PINK["dark"]))))
    m.append(write("Menu/coin_counter.svg", coin_counter()))
    m.append(write("Menu/drag_piece.svg", drag_piece()))
    m.append(write("Menu/hand_point.svg", hand_point()))
    m.append(write("Menu/hand_tap_ring.svg", hand_tap_ring()))
    m.append(write("Menu/hint_bubble.svg", hint_bubble()))
    m.append(write("Menu/title_banner.svg", title_banner()))
    for name, pal in (("green", GREEN), ("blue", BLUE), ("yellow", YELLOW), ("red", RED), ("purple", PURPLE),
                      ("grey", TAB_OFF)):
        m.append(write(f"Menu/button_{name}.svg", wide_button(pal)))
    m.append(write("Menu/back_button.svg", back_button()))
    m.append(write("Menu/close_button.svg", close_button()))
    m.append(write("Menu/share_button.svg", share_button()))
    for kind in ("costumes", "worlds", "powerups"):
        m.append(write(f"Menu/Store/tab_{kind}_on.svg", tab(kind, True)))
        m.append(write(f"Menu/Store/tab_{kind}_off.svg", tab(kind, False)))
    m.append(write("Menu/Store/background.svg", store_background()))
    m.append(write("Menu/Store/spotlight.svg", store_spotlight()))
    m.append(write("Menu/Store/name_plate.svg", name_plate()))
    m.append(write("Menu/Store/description_panel.svg", description_panel()))
    m.append(write("Menu/Store/price_panel.svg", price_panel()))
    m.append(write("Menu/Store/tick_mark.svg", tick_mark()))
    m.append(write("Menu/Store/use_button.svg", use_button()))
    m.append(write("Menu/Store/play_button.svg", store_play_button()))
    m.append(write("Menu/Store/buy_coins_button.svg", buy_coins_button()))
    return m
