"""The wardrobe's preview cards of the four worlds: each world's day sky, its picture, the thrower
and the bins in a rounded frame. They are made of the other pictures of the game, so they are drawn
after them."""
import re

from shapes import OL, group, inner, path, rect, svg, write


def sky_day(n, prefix):
    """The lower (day) half of sky n as drawable content for rows 0 to 1280 of a view: the sky's full
    rectangle is cut to its lower half and shapes of the upper half are left out (no clipping in the
    renderer)."""
    body = inner(f"Skies/sky{n}.svg", prefix)
    keep = []
    for ln in body.split("\n"):
        s_ = ln.strip()
        if s_.startswith("<rect") and 'height="2560"' in s_:
            ln = ln.replace('y="0"', 'y="1280"').replace('height="2560"', 'height="1280"')
        elif s_.startswith(("<circle", "<ellipse")):
            m = re.search(r'cy="([-0-9.]+)"', s_)
            r = re.search(r' r[xy]?="([-0-9.]+)"', s_)
            if m and float(m.group(1)) + (float(r.group(1)) if r else 0) < 1280:
                continue
        elif s_.startswith("<polygon"):
            m = re.search(r'points="[-0-9.]+,([-0-9.]+)', s_)
            if m and float(m.group(1)) < 1290:
                continue
        elif s_.startswith("<path"):
            m = re.search(r'd="M[-0-9.]+[ ,]([-0-9.]+)', s_)
            if m and float(m.group(1)) < 1290:
                continue
        keep.append(ln)
    return group("\n".join(keep) + "\n", transform="translate(0 -1280)")


CARD_W, CARD_H = 300, 520
PHOTO = (22, 28, 256, 455)   # x, y, w, h: the world's 720 x 1280 view scaled to 260 wide


def card(n):
    """A framed card: the world's sky (day part), world picture, the thrower and the bins."""
    x, y, w, h = PHOTO
    k = w / 720.0
    scene = ""
    scene += sky_day(n, "s")
    if n != 1:
        scene += group(inner("Clouds/cloud_1.svg", "c1"), transform="translate(40 120) scale(0.9)")
        scene += group(inner("Clouds/cloud_3.svg", "c3"), transform="translate(380 200) scale(0.8)")
    scene += inner(f"Worlds/world{n}.svg", "w")
    if n == 1:
        scene += inner("Monument/monument.svg", "m")
        for i, (cx, cy) in enumerate([(100, 584), (270, 576), (450, 576), (620, 584)]):
            face = ["calm", "smile", "surprised", "laugh"][(i + 1) % 4]
            scene += group(inner(f"Monument/face_{i}_{(i + 1) % 4}_{face}.svg", f"h{i}"),
                           transform=f"translate({cx - 80} {cy - 95})")
    scene += group(inner("Thrower/dino_idle.svg", "d") + inner("Thrower/face_2_happy.svg", "e") +
                   inner("Costumes/Idle/cos_hoodie_idle.svg", "o"), transform="translate(240 230)")
    for i, colour in enumerate(["green", "red", "yellow", "blue"]):
        scene += group(inner(f"Bins/{colour}_open.svg", f"b{i}"), transform=f"translate({30 + i * 160} 1030)")
    b = rect(6, 12, CARD_W - 12, CARD_H - 16, rx=30, fill="#24203A", stroke=None, opacity=0.3)
    b += group(scene, transform=f"translate({x} {y}) scale({k:.5f})")
    # the frame: an outer rounded card with a rounded window, filled even-odd so the photo shows through
    ox, oy, ow, oh, r = 6, 6, CARD_W - 12, CARD_H - 22, 30
    ix, iy, iw, ih, ir = x, y, w, h, 14

    def rr(x0, y0, w0, h0, r0):
        return (f"M{x0 + r0} {y0} L{x0 + w0 - r0} {y0} Q{x0 + w0} {y0} {x0 + w0} {y0 + r0} L{x0 + w0} {y0 + h0 - r0}"
                f" Q{x0 + w0} {y0 + h0} {x0 + w0 - r0} {y0 + h0} L{x0 + r0} {y0 + h0} Q{x0} {y0 + h0} {x0} {y0 + h0 - r0}"
                f" L{x0} {y0 + r0} Q{x0} {y0} {x0 + r0} {y0} Z")
    b += path(rr(ox, oy, ow, oh, r) + " " + rr(ix, iy, iw, ih, ir), fill="#FFFBEF", stroke=None,
              extra='fill-rule="evenodd"')
    b += path(rr(ox, oy, ow, oh, r), stroke=OL, sw=6)
    b += path(rr(ix, iy, iw, ih, ir), stroke=OL, sw=4)
    return svg(CARD_W, CARD_H, b)


def build():
    return [write(f"WorldPreview/world{n}.svg", card(n)) for n in (1, 2, 3, 4)]
