#!/usr/bin/env python3
"""Compares two PNG screenshots pixel by pixel (8-bit RGB or RGBA, as the game writes them).

usage: png_diff.py A.png B.png [more pairs: A2.png B2.png ...]
Prints, per pair, how many pixels differ, the largest difference of one channel and the box that
holds every difference; exits 1 when any pair differs, 2 when a file cannot be read.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos = 8
    idat = []
    width = height = depth = colour = interlace = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    # Compared as RGBA, so that an RGB and an RGBA file of the same picture are equal.
    if channels == 3:
        rows = [b"".join(r[i:i + 3] + b"\xff" for i in range(0, len(r), 3)) for r in rows]
    return width, height, rows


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
        except (OSError, ValueError, zlib.error) as problem:
            print(problem, file=sys.stderr)
            return 2
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
