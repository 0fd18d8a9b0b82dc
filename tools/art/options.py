"""Draws the pictures of the options, information and popup screens into content/Options/.

Flat shapes with thick dark outlines, as the rest of the game's art. The learn pages reuse the
bins' own pictures, so that a page shows exactly the bin, and its symbol, the player sorts into.
These pictures are written as SVG text directly rather than through the shape helpers; they keep to
the same rules (no text, no filters, user-space gradients only).
"""
import math
import re

from shapes import OL, read, svg, write

S = f'stroke="{OL}" stroke-linejoin="round" stroke-linecap="round"'
_made = []


def save(name, text):
    _made.append(write(f"Options/{name}.svg", text))


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#24203A" opacity="0.2"/>\n'


def disc(cx, cy, r, fill, dark, width=8):
    return (f'<circle cx="{cx}" cy="{cy + 8}" r="{r}" fill="{dark}" {S} stroke-width="{width}"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {S} stroke-width="{width}"/>\n'
            f'<path d="M{cx - r * 0.62} {cy - r * 0.3} A{r * 0.7} {r * 0.7} 0 0 1 {cx - r * 0.05} {cy - r * 0.72}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{r * 0.12:.1f}" stroke-linecap="round" opacity="0.55"/>\n')


def star(cx, cy, r, fill, width=6):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {S} stroke-width="{width}"/>\n'


def bin_body(colour):
    text = read(f"Bins/{colour}_closed.svg")
    inner = re.sub(r"^<svg[^>]*>\s*", "", text.strip())
    return re.sub(r"</svg>\s*$", "", inner)


def placed_bin(colour, x, y, scale):
    return f'<g transform="translate({x} {y}) scale({scale})">\n{bin_body(colour)}</g>\n'


# ---- Items the pages show beside their bin ----------------------------------------------------------


def apple_core(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-30 -50 C-5 -60 5 -60 30 -50 C10 -30 10 30 30 50 C5 60 -5 60 -30 50 C-10 30 -10 -30 -30 -50 Z" '
            f'fill="#FFF1C9" {S} stroke-width="6"/>'
            f'<path d="M-30 -50 C-48 -56 -52 -72 -34 -74 C-10 -76 10 -76 34 -74 C52 -72 48 -56 30 -50 Z" fill="#E5484D" {S} stroke-width="6"/>'
            f'<path d="M-30 50 C-48 56 -52 72 -34 74 C-10 76 10 76 34 74 C52 72 48 56 30 50 Z" fill="#E5484D" {S} stroke-width="6"/>'
            f'<path d="M0 -74 L4 -96" fill="none" {S} stroke-width="7"/>'
            f'<path d="M4 -92 C20 -108 38 -100 40 -92 C24 -84 12 -86 4 -92 Z" fill="#3DBE5A" {S} stroke-width="5"/>'
            f'<ellipse cx="-6" cy="-8" rx="5" ry="9" fill="#5B3A22"/><ellipse cx="8" cy="10" rx="5" ry="9" fill="#5B3A22"/></g>\n')


def banana(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-60 -20 C-40 40 40 50 70 -10 C60 -4 50 0 40 6 C10 24 -30 10 -44 -26 Z" fill="#FFD84A" {S} stroke-width="6"/>'
            f'<path d="M-60 -20 L-64 -34 L-50 -30 Z" fill="#6B4A2B" {S} stroke-width="5"/></g>\n')


def egg(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-38 0 C-38 -50 -14 -70 0 -70 C14 -70 38 -50 38 0 C38 34 20 52 0 52 C-20 52 -38 34 -38 0 Z" fill="#FFF6E8" {S} stroke-width="6"/>'
            f'<path d="M-38 -6 L-24 -18 L-10 -4 L4 -20 L18 -6 L38 -16" fill="none" {S} stroke-width="5"/></g>\n')


def newspaper(x, y, s=1.0):
    lines = "".join(f'<path d="M-40 {v} L40 {v}" fill="none" stroke="#8A8FA8" stroke-width="6" stroke-linecap="round"/>'
                    for v in (-10, 8, 26))
    return (f'<g transform="translate({x} {y}) scale({s}) rotate(-8)">'
            f'<rect x="-60" y="-60" width="120" height="120" rx="10" fill="#F4F1E8" {S} stroke-width="6"/>'
            f'<rect x="-40" y="-44" width="80" height="22" rx="4" fill="#3C8CFF"/>{lines}</g>\n')


def box(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-55 -20 L0 -45 L55 -20 L55 40 L0 65 L-55 40 Z" fill="#D9A066" {S} stroke-width="6"/>'
            f'<path d="M-55 -20 L0 5 L55 -20 M0 5 L0 65" fill="none" {S} stroke-width="6"/>'
            f'<path d="M-28 -33 L27 -8" fill="none" stroke="#B37A45" stroke-width="10" stroke-linecap="round"/></g>\n')


def bottle(x, y, s=1.0, fill="#7FD48F"):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-12 -80 L12 -80 L12 -50 C34 -36 36 -20 36 0 L36 66 C36 74 30 80 22 80 L-22 80 C-30 80 -36 74 -36 66 L-36 0 C-36 -20 -34 -36 -12 -50 Z" '
            f'fill="{fill}" {S} stroke-width="6"/>'
            f'<rect x="-16" y="-92" width="32" height="16" rx="5" fill="#2F2A45"/>'
            f'<path d="M-20 0 L-20 54" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/></g>\n')


def jar(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-44" y="-46" width="88" height="110" rx="18" fill="#A8E6B4" {S} stroke-width="6"/>'
            f'<rect x="-48" y="-66" width="96" height="26" rx="8" fill="#E5484D" {S} stroke-width="6"/>'
            f'<path d="M-26 -24 L-26 40" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/></g>\n')


def can(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-36" y="-60" width="72" height="120" rx="14" fill="#E5484D" {S} stroke-width="6"/>'
            f'<rect x="-32" y="-66" width="64" height="14" rx="6" fill="#C9CED8" {S} stroke-width="5"/>'
            f'<path d="M-36 -10 C-10 10 10 -20 36 0" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/></g>\n')


def plastic_bottle(x, y, s=1.0):
    return bottle(x, y, s, "#BFE6FF")


def tin(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-46" y="-40" width="92" height="90" rx="10" fill="#C9CED8" {S} stroke-width="6"/>'
            f'<rect x="-46" y="-14" width="92" height="40" fill="#FFC62B" {S} stroke-width="5"/>'
            f'<ellipse cx="0" cy="-40" rx="46" ry="10" fill="#E3E7EE" {S} stroke-width="5"/></g>\n')


def page_frame(body, sky="#DDF1FF"):
    return svg(700, 700,
               f'<rect x="10" y="18" width="680" height="672" rx="60" fill="#24203A" opacity="0.2"/>\n'
               f'<rect x="10" y="10" width="680" height="672" rx="60" fill="{sky}" {S} stroke-width="8"/>\n'
               f'<path d="M10 520 L690 520 L690 622 C690 655 663 682 630 682 L70 682 C37 682 10 655 10 622 Z" fill="#9BD67A" {S} stroke-width="8"/>\n'
               + body)


def arrow(name, flip):
    d = "M40 85 L104 30 C112 24 122 30 122 40 L122 130 C122 140 112 146 104 140 Z"
    body = (shadow(80, 160, 55, 8)
            + f'<g transform="{"translate(160 0) scale(-1 1)" if flip else ""}">'
            f'<path d="{d}" transform="translate(0 6)" fill="#C98E00" {S} stroke-width="8"/>'
            f'<path d="{d}" fill="#FFC62B" {S} stroke-width="8"/>'
            f'<path d="M60 78 L100 44" fill="none" stroke="#FFF2B8" stroke-width="10" stroke-linecap="round"/></g>\n')
    save(name, svg(160, 170, body))


def round_button(name, fill, dark, inner):
    save(name, svg(200, 200, shadow(100, 190, 70, 8) + disc(100, 94, 84, fill, dark) + inner))


def speaker(off):
    body = (f'<path d="M50 80 L80 80 L118 48 L118 152 L80 120 L50 120 Z" fill="#FFFFFF" {S} stroke-width="8"/>\n')
    if off:
        body += (f'<path d="M138 78 L178 122 M178 78 L138 122" fill="none" stroke="#E5484D" stroke-width="14" stroke-linecap="round"/>\n')
    else:
        body += (f'<path d="M138 76 C152 90 152 110 138 124" fill="none" {S} stroke-width="10"/>\n'
                 f'<path d="M156 60 C180 84 180 116 156 140" fill="none" {S} stroke-width="10"/>\n')
    return body


def phone(off):
    body = (f'<rect x="74" y="44" width="64" height="112" rx="14" fill="#FFFFFF" {S} stroke-width="8"/>\n'
            f'<rect x="86" y="60" width="40" height="70" rx="5" fill="#A9D4FF"/>\n')
    if off:
        body += '<path d="M48 40 L166 160" fill="none" stroke="#E5484D" stroke-width="14" stroke-linecap="round"/>\n'
    else:
        for sgn in (-1, 1):
            x = 106 + sgn * 52
            body += (f'<path d="M{x} 70 L{x + sgn * 10} 84 L{x} 98 L{x + sgn * 10} 112 L{x} 126" fill="none" {S} stroke-width="8"/>\n')
    return body


def toggle(name, picture, on):
    fill, dark = ("#3DBE5A", "#23913F") if on else ("#B7BBC9", "#7D8196")
    save(name, svg(260, 260, shadow(130, 246, 90, 9)
                   + f'<g transform="translate(24 24)">{disc(106, 100, 100, fill, dark)}{picture}</g>\n'))


def mode(name, fill, dark, stars, emblem):
    body = shadow(165, 318, 110, 10) + disc(165, 155, 140, fill, dark, 9)
    body += emblem
    for i in range(stars):
        x = 165 + (i - (stars - 1) / 2) * 62
        body += star(x, 250, 26, "#FFE27A", 5)
    save(name, svg(330, 330, body))


def build():
    _made.clear()
    # ---- Panels ------------------------------------------------------------------------------------
    save("panel", svg(960, 1540,
         f'<rect x="8" y="70" width="944" height="1462" rx="70" fill="#24203A" opacity="0.25"/>\n'
         f'<rect x="8" y="56" width="944" height="1462" rx="70" fill="#FFFBEF" {S} stroke-width="8"/>\n'
         f'<rect x="28" y="76" width="904" height="1422" rx="54" fill="none" stroke="#A9D4FF" stroke-width="8"/>\n'
         f'<path d="M140 12 L820 12 C850 12 866 30 866 56 L866 120 C866 146 850 164 820 164 L140 164 C110 164 94 146 94 120 L94 56 C94 30 110 12 140 12 Z" '
         f'fill="#3C8CFF" {S} stroke-width="8"/>\n'
         f'<path d="M140 36 L820 36" fill="none" stroke="#A9D4FF" stroke-width="10" stroke-linecap="round" opacity="0.8"/>\n'))
    save("popup_panel", svg(880, 1000,
         f'<rect x="8" y="70" width="864" height="922" rx="64" fill="#24203A" opacity="0.25"/>\n'
         f'<rect x="8" y="56" width="864" height="922" rx="64" fill="#FFFBEF" {S} stroke-width="8"/>\n'
         f'<path d="M150 12 L730 12 C758 12 774 30 774 56 L774 112 C774 138 758 156 730 156 L150 156 C122 156 106 138 106 112 L106 56 C106 30 122 12 150 12 Z" '
         f'fill="#3DBE5A" {S} stroke-width="8"/>\n'))
    # ---- Toggles, arrows, small buttons ------------------------------------------------------------
    toggle("sound_on", speaker(False), True)
    toggle("sound_off", speaker(True), False)
    toggle("vibration_on", phone(False), True)
    toggle("vibration_off", phone(True), False)
    arrow("arrow_left", False)
    arrow("arrow_right", True)
    save("difficulty_icon", svg(80, 80, f'<path d="M16 64 L16 44 M40 64 L40 28 M64 64 L64 12" fill="none" {S} stroke-width="14"/>'
                                        f'<path d="M16 64 L16 44 M40 64 L40 28 M64 64 L64 12" fill="none" stroke="#FFC62B" stroke-width="6" stroke-linecap="round"/>\n'))
    round_button("about_button", "#3C8CFF", "#2466D1",
                 f'<circle cx="100" cy="56" r="13" fill="#FFFFFF" {S} stroke-width="6"/>'
                 f'<path d="M86 82 L110 82 L110 138 L120 138 L120 146 L82 146 L82 138 L92 138 L92 92 L86 92 Z" fill="#FFFFFF" {S} stroke-width="6"/>\n')
    round_button("learn_button", "#3DBE5A", "#23913F",
                 f'<path d="M100 52 C138 52 152 84 148 132 C104 136 60 118 62 82 C64 60 80 52 100 52 Z" fill="#FFFFFF" {S} stroke-width="7"/>'
                 f'<path d="M70 146 C88 114 108 96 132 80" fill="none" {S} stroke-width="7"/>\n')
    round_button("facebook_button", "#3B5BD6", "#243C9E",
                 f'<path d="M108 148 L108 104 L126 104 L129 84 L108 84 L108 72 C108 64 112 60 120 60 L130 60 L130 42 L116 42 C96 42 88 54 88 72 L88 84 L72 84 L72 104 L88 104 L88 148 Z" fill="#FFFFFF" {S} stroke-width="6"/>\n')
    round_button("instagram_button", "#E0508F", "#A8306A",
                 f'<rect x="52" y="46" width="96" height="96" rx="28" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
                 f'<circle cx="100" cy="94" r="22" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
                 f'<circle cx="128" cy="66" r="7" fill="#FFFFFF"/>\n')
    round_button("other_games_button", "#8E3FD1", "#6A2AA0",
                 f'<rect x="46" y="68" width="108" height="62" rx="28" fill="#FFFFFF" {S} stroke-width="7"/>'
                 f'<path d="M76 86 L76 112 M63 99 L89 99" fill="none" {S} stroke-width="8"/>'
                 f'<circle cx="124" cy="92" r="7" fill="#E5484D"/><circle cx="136" cy="106" r="7" fill="#3C8CFF"/>\n')
    save("envelope", svg(100, 76, f'<rect x="6" y="6" width="88" height="64" rx="10" fill="#FFFFFF" {S} stroke-width="6"/>'
                                  f'<path d="M10 12 L50 44 L90 12" fill="none" {S} stroke-width="6"/>\n'))
    # ---- Modes: the bins the mode plays with, and its stars --------------------------------------------
    def minibins(colours):
        out = ""
        n = len(colours)
        for i, c in enumerate(colours):
            x = 165 + (i - (n - 1) / 2) * 56
            out += placed_bin(c, x - 25, 110, 0.25)
        return out
    mode("mode_basic", "#7CD67F", "#2E9E46", 1, minibins(["green", "red", "yellow"]))
    mode("mode_pro", "#7FB2FF", "#2B6FE0", 2, minibins(["green", "red", "yellow", "blue"]))
    mode("mode_master", "#C08BEB", "#8E3FD1", 3, minibins(["green", "red", "yellow", "blue"])
         + f'<path d="M120 92 L138 62 L165 84 L192 62 L210 92 Z" fill="#FFC62B" {S} stroke-width="6"/>\n')
    mode("mode_easy", "#FFC27A", "#E07F1F", 0, minibins(["green", "red", "yellow"])
         + f'<path d="M110 250 C130 230 150 236 165 250 C180 236 200 230 220 250 C200 272 180 280 165 268 C150 280 130 272 110 250 Z" fill="#FFFFFF" {S} stroke-width="6"/>\n')
    # ---- About ---------------------------------------------------------------------------------------------
    body = shadow(320, 600, 220, 22)
    for i, c in enumerate(["green", "red", "yellow", "blue"]):
        body += placed_bin(c, 40 + i * 145, 330, 0.75)
    body += disc(320, 180, 130, "#FFC62B", "#C98E00", 9)
    for k in range(3):
        a = k * 2 * math.pi / 3 - math.pi / 2
        x, y = 320 + 70 * math.cos(a), 180 + 70 * math.sin(a)
        body += (f'<path d="M{x:.1f} {y:.1f} L{x + 60 * math.cos(a + 2.1):.1f} {y + 60 * math.sin(a + 2.1):.1f}" fill="none" {S} stroke-width="18"/>'
                 f'<path d="M{x:.1f} {y:.1f} L{x + 60 * math.cos(a + 2.1):.1f} {y + 60 * math.sin(a + 2.1):.1f}" fill="none" stroke="#3DBE5A" stroke-width="8" stroke-linecap="round"/>\n')
    save("about_picture", svg(640, 640, body))
    # ---- Learn pages ---------------------------------------------------------------------------------------
    b = ""
    for i, c in enumerate(["green", "red", "yellow", "blue"]):
        b += placed_bin(c, 40 + i * 155, 330, 0.72)
    b += bottle(120, 190, 0.8) + apple_core(270, 190, 0.8) + can(430, 190, 0.8) + newspaper(585, 190, 0.8)
    for i in range(4):
        x = 120 + i * 155
        b += f'<path d="M{x} 262 L{x} 306 M{x - 16} 290 L{x} 308 L{x + 16} 290" fill="none" {S} stroke-width="9"/>\n'
    save("learn_0", page_frame(b))
    b = placed_bin("green", 90, 300, 1.0) + placed_bin("red", 410, 300, 1.0)
    b += bottle(190, 150, 0.9) + apple_core(510, 150, 0.9)
    b += (f'<circle cx="350" cy="120" r="60" fill="#3DBE5A" {S} stroke-width="8"/>'
          f'<path d="M322 120 L344 142 L380 100" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>\n')
    save("learn_1", page_frame(b, "#FFF3D6"))
    families = {
        "learn_organic": ("red", [apple_core(150, 180, 1.0), banana(350, 130, 1.0), egg(550, 190, 1.0)]),
        "learn_paper": ("blue", [newspaper(150, 170, 1.0), box(350, 150, 1.0), newspaper(550, 190, 0.8)]),
        "learn_glass": ("green", [bottle(160, 170, 1.0), jar(350, 170, 1.0), bottle(540, 170, 0.9, "#9FD8A8")]),
        "learn_plastic": ("yellow", [plastic_bottle(150, 170, 1.0), can(350, 160, 1.0), tin(550, 190, 1.0)]),
    }
    for name, (colour, items) in families.items():
        save(name, page_frame(placed_bin(colour, 220, 300, 1.3) + "".join(items)))
    # ---- Other games, rating, partner ------------------------------------------------------------------------
    body = (f'<rect x="60" y="70" width="480" height="480" rx="90" fill="#24203A" opacity="0.2"/>'
            f'<rect x="60" y="56" width="480" height="480" rx="90" fill="#7FB2FF" {S} stroke-width="10"/>'
            f'<path d="M60 420 C180 380 420 380 540 420 L540 446 C540 496 500 536 450 536 L150 536 C100 536 60 496 60 446 Z" fill="#3DBE5A" {S} stroke-width="10"/>'
            + disc(210, 330, 56, "#B7BBC9", "#7D8196") + disc(330, 230, 46, "#FFC27A", "#E07F1F") + disc(430, 150, 36, "#E0508F", "#A8306A")
            + f'<circle cx="300" cy="390" r="30" fill="#FFFFFF" {S} stroke-width="7"/>\n')
    save("other_game", svg(600, 600, body))
    body = "".join(star(70 + i * 125, 150 if i in (0, 4) else (110 if i in (1, 3) else 90), 62, "#FFC62B", 8) for i in range(5))
    save("rate_stars", svg(640, 300, shadow(320, 270, 240, 14) + body))
    body = (shadow(300, 280, 230, 14)
            + f'<path d="M60 250 C60 150 140 70 300 70 C460 70 540 150 540 250 Z" fill="#9BD67A" {S} stroke-width="9"/>'
            + placed_bin("green", 90, 120, 0.6) + placed_bin("blue", 390, 120, 0.6)
            + f'<path d="M300 40 C360 40 380 110 330 160 C310 180 300 200 300 230 C300 200 290 180 270 160 C220 110 240 40 300 40 Z" fill="#3DBE5A" {S} stroke-width="8"/>'
            + f'<path d="M300 70 L300 210" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>\n')
    save("partner_campaign", svg(600, 300, body))
    # ---- The menu's eco button -------------------------------------------------------------------------------
    leaf = (f'<path d="M100 40 C150 50 160 110 130 150 C110 170 80 170 62 154 C50 110 60 60 100 40 Z" fill="#FFFFFF" {S} stroke-width="7"/>'
            f'<path d="M70 160 C90 120 104 96 118 70" fill="none" {S} stroke-width="7"/>\n')
    save("eco_button", svg(200, 200, shadow(100, 190, 70, 8) + disc(100, 94, 84, "#3DBE5A", "#23913F") + leaf))
    return list(_made)
