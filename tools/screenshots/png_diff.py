#!/usr/bin/env python3
"""Compares two PNG screenshots pixel by pixel (8-bit RGB or RGBA, as the game writes them).

usage: png_diff.py A.png B.png [more pairs: A2.png B2.png ...]
Prints, per pair, how many pixels differ, the largest difference of one channel and the box that
holds every difference; exits 1 when any pair differs, 2 when a file cannot be read.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402


def read_png(path):
    picture = png.read(path)
    if picture.channels not in (3, 4):
        raise ValueError(f"{path}: only RGB or RGBA pictures are compared")
    rows = picture.rows
    # Compared as RGBA, so that an RGB and an RGBA file of the same picture are equal.
    if picture.channels == 3:
        rows = [b"".join(r[i:i + 3] + b"\xff" for i in range(0, len(r), 3)) for r in rows]
    return picture.width, picture.height, rows


def compare(a_path, b_path):
    aw, ah, a = read_png(a_path)
    bw, bh, b = read_png(b_path)
    if (aw, ah) != (bw, bh):
        print(f"{a_path} {b_path}: sizes differ, {aw}x{ah} and {bw}x{bh}")
        return False
    differing = 0
    largest = 0
    box = None
    for y in range(ah):
        if a[y] == b[y]:
            continue
        ra, rb = a[y], b[y]
        for x in range(aw):
            pa, pb = ra[x * 4:x * 4 + 4], rb[x * 4:x * 4 + 4]
            if pa != pb:
                differing += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(pa, pb)))
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    if differing == 0:
        print(f"{a_path} {b_path}: identical")
        return True
    print(f"{a_path} {b_path}: {differing} pixels differ ({100.0 * differing / (aw * ah):.3f} %), "
          f"largest channel difference {largest}, within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}")
    return False


def main():
    files = sys.argv[1:]
    if not files or len(files) % 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    same = True
    for i in range(0, len(files), 2):
        try:
            same = compare(files[i], files[i + 1]) and same
        except (OSError, ValueError, png.zlib.error) as problem:
            print(problem, file=sys.stderr)
            return 2
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
