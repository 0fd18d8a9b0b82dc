"""Just enough PNG for the screenshot tools: read the 8-bit RGB and RGBA pictures the game writes,
shrink them, write RGB. Plain python3 and zlib, so that a fresh machine needs nothing more."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # colour type -> samples per pixel (no palettes)


class Picture:
    """Pixels row by row, `channels` bytes per pixel."""

    def __init__(self, width, height, channels, rows):
        self.width = width
        self.height = height
        self.channels = channels
        self.rows = rows

    def rgb_rows(self):
        if self.channels == 3:
            return self.rows
        if self.channels == 4:
            out = []
            for row in self.rows:
                keep = bytearray(self.width * 3)
                keep[0::3] = row[0::4]
                keep[1::3] = row[1::4]
                keep[2::3] = row[2::4]
                out.append(bytes(keep))
            return out
        raise ValueError("only RGB and RGBA pictures are shrunk")


def _chunks(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG")
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        yield kind, body
        if kind == b"IEND":
            return
    raise ValueError("PNG ends before IEND")


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    header = None
    compressed = []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
    if header is None:
        raise ValueError(f"{path}: no IHDR")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey, RGB and RGBA are read")
    bpp = CHANNELS[colour]
    raw = zlib.decompress(b"".join(compressed))
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = previous[i]
                c = previous[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                if pa <= pb and pa <= pc:
                    line[i] = (line[i] + a) & 0xFF
                elif pb <= pc:
                    line[i] = (line[i] + b) & 0xFF
                else:
                    line[i] = (line[i] + c) & 0xFF
        elif kind != 0:
            raise ValueError(f"{path}: unknown row filter {kind}")
        rows.append(bytes(line))
        previous = line
    return Picture(width, height, bpp, rows)


def shrink(picture, width, height):
    """Each output pixel is the mean of the source pixels its area covers (box filter), which keeps
    thin outlines visible in a thumbnail, unlike picking every n-th pixel."""
    src = picture.rgb_rows()
    xs = [(x * picture.width // width, max((x + 1) * picture.width // width, x * picture.width // width + 1))
          for x in range(width)]
    out = []
    for y in range(height):
        top = y * picture.height // height
        bottom = max((y + 1) * picture.height // height, top + 1)
        # Sum the covered rows first, per channel, then the columns of each output pixel.
        sums = [0] * (picture.width * 3)
        for row in src[top:bottom]:
            sums = [s + v for s, v in zip(sums, row)]
        line = bytearray(width * 3)
        for x, (left, right) in enumerate(xs):
            count = (right - left) * (bottom - top)
            for c in range(3):
                total = sum(sums[left * 3 + c:right * 3 + c:3])
                line[x * 3 + c] = (total + count // 2) // count
        out.append(bytes(line))
    return Picture(width, height, 3, out)


def blank(width, height, colour):
    row = bytes(colour) * width
    return Picture(width, height, 3, [row] * height)


def paste(target, picture, left, top):
    rows = picture.rgb_rows()
    for y, row in enumerate(rows):
        line = target.rows[top + y]
        target.rows[top + y] = line[:left * 3] + row + line[(left + picture.width) * 3:]


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write(path, picture):
    """RGB, every row Sub-filtered: flat art compresses well that way and the file stays the same
    bytes for the same pixels, so a contact sheet that did not change leaves git clean."""
    if picture.channels != 3:
        raise ValueError("only RGB is written")
    raw = bytearray()
    for row in picture.rows:
        raw.append(1)
        line = bytearray(row)
        for i in range(len(line) - 1, 2, -1):
            line[i] = (line[i] - line[i - 3]) & 0xFF
        raw += line
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    data = SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
