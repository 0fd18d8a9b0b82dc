"""Draws every generated picture of the game into content/ (or into --out DIR, to compare).

    python3 tools/art/make_art.py              # writes into content/
    python3 tools/art/make_art.py --out DIR    # writes the same files under DIR instead

The modules run in this order because some pictures are made of others: the costume previews copy
the thrower, the world cards copy worlds, skies, monument, thrower and bins, the options pages copy
the bins. Each module owns the folders the README's table gives it; a file written twice stops the run.
"""
import argparse
import os
import sys

# The source tree stays as checked out: no bytecode caches beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bins  # noqa: E402
import costumes  # noqa: E402
import effects  # noqa: E402
import garbage  # noqa: E402
import hud  # noqa: E402
import menu  # noqa: E402
import monument  # noqa: E402
import options  # noqa: E402
import powerups  # noqa: E402
import rewards  # noqa: E402
import screens  # noqa: E402
import shapes  # noqa: E402
import thrower  # noqa: E402
import world_cards  # noqa: E402
import worlds  # noqa: E402

MODULES = [garbage, bins, effects, hud, thrower, monument, worlds, menu, screens, rewards, powerups, costumes,
           world_cards, options]

# Pictures drawn by hand in folders the modules above draw into: the check of generated art leaves
# them alone. Whole folders drawn by hand (Demo, Flow, Objectives, Services, Splash, Video) are not
# listed.
HAND_DRAWN = {
    "Menu/challenge_button.svg",
    "Rewards/mode_basic.svg",
    "Rewards/mode_master.svg",
    "Rewards/mode_pro.svg",
    "Rewards/note_panel.svg",
}


def make(out=None):
    """Draws everything; returns the written files, relative to the output folder."""
    if out is not None:
        shapes.set_output(out)
    made = []
    for module in MODULES:
        made += module.build()
    return made


def main():
    parser = argparse.ArgumentParser(description="Draws the game's generated SVG pictures.")
    parser.add_argument("--out", help="folder to write into instead of content/")
    args = parser.parse_args()
    made = make(args.out)
    print(f"{len(made)} pictures written")


if __name__ == "__main__":
    main()
