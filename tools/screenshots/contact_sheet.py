#!/usr/bin/env python3
"""The contact sheet git keeps (docs/contact_sheet.png): small thumbnails of the screenshots named in
tools/screenshots/contact_sheet.txt, in rows, so that a reader of the repository sees the game's
screens without drawing them. The full-size pictures are made by ./dev screenshots.

Usage: contact_sheet.py LIST SCREENSHOT_DIR OUT.png
"""

import os
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402

# A cell holds a long phone (1080 x 2340) at an eleventh of its size; other shapes fit inside it.
CELL_WIDTH = 98
CELL_HEIGHT = 212
GAP = 8
COLUMNS = 6
BACKGROUND = (38, 44, 56)


def read_names(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            text = line.strip()
            if text and not text.startswith("#"):
                names.append(text.split()[0])
    return names


def thumbnail(path):
    picture = png.read(path)
    scale = min(CELL_WIDTH / picture.width, CELL_HEIGHT / picture.height)
    width = max(1, round(picture.width * scale))
    height = max(1, round(picture.height * scale))
    return png.shrink(picture, width, height)


def make(list_path, shot_dir, out_path, jobs=None):
    names = read_names(list_path)
    paths = [os.path.join(shot_dir, name + ".png") for name in names]
    missing = [p for p in paths if not os.path.isfile(p)]
    if missing:
        raise FileNotFoundError(f"the contact sheet wants {', '.join(missing)}")
    with ProcessPoolExecutor(max_workers=jobs) as pool:
        thumbs = list(pool.map(thumbnail, paths))
    columns = min(COLUMNS, len(thumbs))
    rows = (len(thumbs) + columns - 1) // columns
    sheet = png.blank(GAP + columns * (CELL_WIDTH + GAP), GAP + rows * (CELL_HEIGHT + GAP), BACKGROUND)
    for i, thumb in enumerate(thumbs):
        left = GAP + (i % columns) * (CELL_WIDTH + GAP) + (CELL_WIDTH - thumb.width) // 2
        top = GAP + (i // columns) * (CELL_HEIGHT + GAP) + (CELL_HEIGHT - thumb.height) // 2
        png.paste(sheet, thumb, left, top)
    png.write(out_path, sheet)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    make(sys.argv[1], sys.argv[2], sys.argv[3])
