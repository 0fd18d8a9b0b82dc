"""Writes every gameplay picture into content/. Run: python3 tools/art_preview/art/make_all.py"""
import bins
import effects
import garbage
import hud
import thrower
import world

if __name__ == "__main__":
    made = []
    for module in (garbage, bins, effects, hud, thrower, world):
        made += module.build()
    print(f"{len(made)} pictures written")
