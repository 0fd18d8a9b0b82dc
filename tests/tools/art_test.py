"""The generated pictures in content/ are exactly what tools/art/make_art.py draws.

The tool draws every picture again into a temporary folder; each must equal its file in content/ byte
for byte (a picture edited by hand, or a drawing changed without running the tool, fails here). A
picture in a folder the tool draws that the tool no longer makes, and that is not listed as drawn by
hand, fails too: it would be left behind unowned. With --checker, the fresh pictures also go through
the checker's rules (nothing SDL2_image's rasteriser would ignore or misdraw).

    python3 tests/tools/art_test.py [--checker build/tools/art/art_preview]
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
# The source tree stays as checked out: no bytecode caches beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_art  # noqa: E402


def problems(out, made):
    found = []
    for rel in made:
        with open(os.path.join(out, rel), "rb") as f:
            fresh = f.read()
        shipped = os.path.join(CONTENT, rel)
        if not os.path.exists(shipped):
            found.append(f"{rel}: drawn by the tool but missing from content/")
            continue
        with open(shipped, "rb") as f:
            if f.read() != fresh:
                found.append(f"{rel}: differs from what the tool draws")
    drawn = set(made)
    for folder in sorted({os.path.dirname(rel) for rel in made}):
        for name in sorted(os.listdir(os.path.join(CONTENT, folder))):
            rel = f"{folder}/{name}"
            if name.endswith(".svg") and rel not in drawn and rel not in make_art.HAND_DRAWN:
                found.append(f"{rel}: in a folder the tool draws, but neither drawn by it nor listed as drawn by hand")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--checker", help="the art_preview program, to check the fresh pictures' rules")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="binwhirl-art-") as out:
        made = make_art.make(out)
        found = problems(out, made)
        if args.checker:
            run = subprocess.run([args.checker, "check", out], capture_output=True, text=True)
            if run.returncode != 0:
                found.append("the checker found pictures the game's rasteriser cannot draw as meant:\n"
                             + run.stdout + run.stderr)
    for p in found:
        print(p)
    print(f"{len(made)} pictures drawn, {len(found)} problems")
    if found:
        print("Run python3 tools/art/make_art.py to draw them again into content/ (tools/art/README.md).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
