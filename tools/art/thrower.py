"""The thrower: a small dinosaur in layers on one 240 x 240 canvas (2.4 world units at 100 pixels per
unit, pivot at the centre). It faces left. Stack, from the back: body pose, face, costume (or body,
costume, face for costumes that want the face in front). The head never moves between poses, so every
face fits every pose. The hand that holds the piece is at (70, 170): 0.5 units left of and 0.5 below
the pivot."""
from shapes import OL, WHITE, circle, ellipse, group, path, poly, svg, write

SKIN, SKIN_D, SKIN_L = "#3FC1B0", "#2A9488", "#8FE3D6"
BELLY = "#FFF1C9"
SPIKE = "#FF8A65"
CHEEK = "#FF9FB1"
SW = 4.5

HEAD = ("M60 38 C80 20 132 16 151 42 C164 60 162 92 150 108 C141 121 121 127 96 127 C70 127 44 123 33 108"
        " C23 94 27 76 39 64 C45 55 52 46 60 38 Z")
BODY = ("M132 116 C162 116 184 138 184 168 C184 198 162 221 132 221 C102 221 82 198 82 168 C82 138 102 116 132 116 Z")


def spikes():
    b = ""
    for pts in ([(100, 26), (112, 6), (126, 22)], [(128, 22), (146, 8), (152, 32)], [(150, 38), (170, 34), (160, 58)],
                [(164, 120), (186, 112), (178, 136)], [(178, 140), (198, 140), (184, 160)]):
        b += poly(pts, fill=SPIKE, sw=SW)
    return b


def tail(raised):
    if raised:
        d = "M168 152 C194 150 212 132 228 104 C236 132 222 178 178 204 Z"
        sp = [[(200, 138), (218, 118), (212, 146)]]
    else:
        d = "M168 160 C196 172 216 162 234 140 C234 172 214 202 178 212 Z"
        sp = [[(204, 170), (222, 150), (220, 178)]]
    b = "".join(poly(p, fill=SPIKE, sw=SW) for p in sp)
    return b + path(d, fill=SKIN, sw=SW)


def leg(x, y, foot_dx=0, foot_dy=0, angle=0):
    b = ellipse(x, y, 20, 17, fill=SKIN, sw=SW)
    b += group(ellipse(0, 0, 22, 11, fill=SKIN, sw=SW) +
               path("M-16 2 L-16 8 M-8 4 L-8 10", stroke=SKIN_D, sw=3),
               transform=f"translate({x - 6 + foot_dx} {y + 16 + foot_dy}) rotate({angle})")
    return b


def head():
    b = path(HEAD, fill=SKIN, sw=SW)
    b += path("M46 58 C60 40 90 30 118 32", stroke=SKIN_L, sw=6, opacity=0.7)
    b += ellipse(40, 84, 3.2, 2.4, fill=OL, stroke=None)
    b += ellipse(51, 81, 3.2, 2.4, fill=OL, stroke=None)
    for x, y in [(132, 90), (142, 78), (138, 104)]:
        b += circle(x, y, 4, fill=SKIN_D, stroke=None, opacity=0.6)
    return b


def torso():
    b = path(BODY, fill=SKIN, sw=SW)
    b += path("M118 140 C98 140 90 160 90 178 C90 200 104 214 120 214 C138 214 150 198 150 178 C150 158 138 140 118 140 Z",
              fill=BELLY, stroke=None)
    for y in (160, 176, 192):
        b += path(f"M100 {y} C112 {y + 4} 128 {y + 4} 142 {y}", stroke="#EBD7A2", sw=3)
    b += circle(168, 150, 5, fill=SKIN_D, stroke=None, opacity=0.6)
    b += circle(172, 170, 4, fill=SKIN_D, stroke=None, opacity=0.6)
    return b


ARM_DOWN_BACK = "M128 144 C118 148 104 158 96 166 C90 172 96 180 102 176 C112 170 124 162 134 156 Z"
ARM_DOWN_FRONT = "M108 140 C96 142 84 150 74 158 C66 164 70 174 78 172 C90 168 102 162 114 156 Z"
ARM_UP_BACK = "M130 146 C122 134 110 118 100 104 C95 97 86 102 89 110 C96 126 108 142 118 156 Z"
ARM_UP_FRONT = "M110 144 C98 134 82 124 66 116 C58 112 52 120 58 126 C72 136 88 148 100 158 Z"


def body_picture(pose):
    """pose: idle, jump, walk0, walk1."""
    up = pose == "jump"
    b = tail(up)
    if pose == "jump":
        b += leg(104, 204, -8, -4, -20) + leg(158, 204, 10, -6, 24)
    elif pose == "walk0":
        b += leg(100, 208, -8, 0, -8) + leg(160, 206, 6, -4, 12)
    elif pose == "walk1":
        b += leg(110, 206, 2, -4, 6) + leg(150, 210, -4, 0, -6)
    else:
        b += leg(104, 208) + leg(156, 210, 4, 0)
    b += path(ARM_UP_BACK if up else ARM_DOWN_BACK, fill=SKIN_D, sw=SW)
    b += spikes()
    b += torso()
    b += head()
    b += path(ARM_UP_FRONT if up else ARM_DOWN_FRONT, fill=SKIN, sw=SW)
    return b


# ---- faces: eyes, brows, mouth and cheeks only, placed on the head -----------------------------------

EYE_F, EYE_B = (70, 68), (108, 64)


def open_eye(cx, cy, look=(-4, 4), r=(13, 15)):
    b = ellipse(cx, cy, r[0], r[1], fill=WHITE, sw=4)
    b += circle(cx + look[0], cy + look[1], 8, fill=OL, stroke=None)
    b += circle(cx + look[0] + 3, cy + look[1] - 3, 3, fill=WHITE, stroke=None)
    return b


def cheeks():
    return ellipse(62, 96, 9, 5, fill=CHEEK, stroke=None, opacity=0.8) + ellipse(112, 92, 8, 4.5, fill=CHEEK,
                                                                                   stroke=None, opacity=0.8)


def face(kind):
    b = ""
    if kind == "gameover":  # dizzy crosses, wobbly open mouth, a sweat drop
        for cx, cy in (EYE_F, EYE_B):
            b += path(f"M{cx - 9} {cy - 9} L{cx + 9} {cy + 9} M{cx + 9} {cy - 9} L{cx - 9} {cy + 9}", stroke=OL, sw=5)
        b += path("M40 106 L48 100 L56 108 L64 100 L72 108 L80 100 L88 106", stroke=OL, sw=4.5)
        b += path("M52 34 C46 44 46 50 52 52 C58 50 58 44 52 34 Z", fill="#8ED8FF", sw=3)
    elif kind == "normal":
        b += open_eye(*EYE_F) + open_eye(*EYE_B)
        b += path("M40 104 C52 114 72 116 86 108", stroke=OL, sw=4.5)
        b += cheeks()
    elif kind == "happy":  # closed smiling eyes, open grin with tongue
        for cx, cy in (EYE_F, EYE_B):
            b += path(f"M{cx - 11} {cy + 4} C{cx - 6} {cy - 8} {cx + 6} {cy - 8} {cx + 11} {cy + 4}", stroke=OL, sw=5)
        b += path("M38 100 C52 106 76 108 90 102 C86 120 50 124 38 100 Z", fill="#8A2E3B", sw=4)
        b += path("M54 112 C58 106 70 106 74 112 C68 117 60 117 54 112 Z", fill="#FF7A8A", stroke=None)
        b += cheeks()
    elif kind == "cheeky":  # a wink and the tongue out
        b += open_eye(*EYE_F, look=(-3, 2))
        b += path(f"M{EYE_B[0] - 11} {EYE_B[1] + 2} C{EYE_B[0] - 4} {EYE_B[1] - 4} {EYE_B[0] + 4} {EYE_B[1] - 4}"
                  f" {EYE_B[0] + 11} {EYE_B[1] + 2}", stroke=OL, sw=5)
        b += path("M40 104 C52 112 72 114 86 106", stroke=OL, sw=4.5)
        b += path("M50 109 C50 122 64 124 66 111 Z", fill="#FF7A8A", sw=4)
        b += cheeks()
    elif kind == "determined":  # brows down, toothy grin
        b += open_eye(*EYE_F, look=(-5, 2), r=(13, 13)) + open_eye(*EYE_B, look=(-5, 2), r=(13, 13))
        b += path("M56 50 L82 58 M96 54 L120 48", stroke=OL, sw=6)
        b += path("M40 102 C54 108 74 108 88 102 C84 114 46 116 40 102 Z", fill=WHITE, sw=4)
        b += path("M52 105 L52 111 M64 106 L64 112 M76 105 L76 111", stroke=OL, sw=2.5)
    elif kind == "surprised":  # wide eyes, round mouth
        b += open_eye(*EYE_F, look=(-2, 0), r=(14, 17)) + open_eye(*EYE_B, look=(-2, 0), r=(14, 17))
        b += path("M60 44 C64 40 74 40 78 44 M98 40 C102 36 112 36 116 40", stroke=OL, sw=4)
        b += ellipse(58, 110, 8, 10, fill="#8A2E3B", sw=4)
        b += ellipse(104, 94, 8, 4.5, fill=CHEEK, stroke=None, opacity=0.8)
    return b


FACES = ["gameover", "normal", "happy", "cheeky", "determined", "surprised"]


def build():
    made = []
    for pose in ("idle", "jump", "walk0", "walk1"):
        name = {"walk0": "walk_0", "walk1": "walk_1"}.get(pose, pose)
        made.append(write(f"Thrower/dino_{name}.svg", svg(240, 240, body_picture(pose))))
    for i, kind in enumerate(FACES):
        made.append(write(f"Thrower/face_{i}_{kind}.svg", svg(240, 240, face(kind))))
    return made
