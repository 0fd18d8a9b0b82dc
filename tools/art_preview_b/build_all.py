"""Writes every picture this folder draws into content/: menu and wardrobe, game-over and pause,
rewards, power-ups, costumes with their previews, worlds 2 to 4 with their skies, and the world
preview cards. Run from anywhere: python3 tools/art_preview_b/build_all.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import costumes  # noqa: E402
import menu  # noqa: E402
import powerups  # noqa: E402
import rewards  # noqa: E402
import screens  # noqa: E402
import worlds  # noqa: E402

if __name__ == "__main__":
    made = []
    for module in (menu, screens, rewards, powerups, costumes, worlds):
        made += module.build()
    print(f"{len(made)} pictures written")
