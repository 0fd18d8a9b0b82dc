#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while the bot plays, and checks after each kill
that the preference file still parses and that coins and best scores never went down.

usage: kill_test.py BINARY [--kills N] [--longest SECONDS] [--seed N] [--keep DIR]
Prints one line of figures; exits 1 when any file was corrupt or any coin or best score was lost.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WATCHED_PREFIXES = ("ownedCoins", "maxScoreKey")


def read_store(folder):
    """The ints of the preference file, or None when it is missing; raises when it does not parse."""
    path = os.path.join(folder, "preferences.json")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        data = json.loads(f.read().decode("utf-8"))
    if not isinstance(data, dict) or data.get("format") != 1 or not isinstance(data.get("ints", {}), dict):
        raise ValueError("not a preference file of format 1")
    return data.get("ints", {})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=50)
    parser.add_argument("--longest", type=float, default=0.6, help="longest run before a kill, in seconds")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="folder to keep the data in (default: a temporary one)")
    args = parser.parse_args()

    chooser = random.Random(args.seed)
    folder = args.keep or tempfile.mkdtemp(prefix="binwhirl-kill-")
    os.makedirs(folder, exist_ok=True)
    watched = {}
    corrupt = lost = early_exits = 0
    problems = []
    started = time.monotonic()
    for kill in range(args.kills):
        game = subprocess.Popen(
            # The bot loses on purpose at a score of its own in each run, so that games end, best
            # scores are written and now and then beaten while the kills fall.
            [args.binary, "--headless", "--bot", "--seed", str(chooser.randrange(1, 1 << 30)),
             "--bot-lose-at", str(chooser.randrange(10, 400)), "--data-dir", folder],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(chooser.uniform(0.02, args.longest))
        if game.poll() is not None:
            early_exits += 1
            problems.append(f"kill {kill}: the game had ended by itself with status {game.returncode}")
        else:
            game.send_signal(signal.SIGKILL)
        game.wait()
        try:
            ints = read_store(folder)
        except (ValueError, UnicodeDecodeError) as e:
            corrupt += 1
            problems.append(f"kill {kill}: preferences.json does not parse: {e}")
            break
        aside = [n for n in os.listdir(folder) if ".corrupt-" in n]
        if aside:
            corrupt += 1
            problems.append(f"kill {kill}: the game set aside {aside[0]}")
            break
        for key, value in (ints or {}).items():
            if not key.startswith(WATCHED_PREFIXES) or not isinstance(value, int):
                continue
            if value < watched.get(key, value):
                lost += 1
                problems.append(f"kill {kill}: {key} went from {watched[key]} down to {value}")
            watched[key] = max(value, watched.get(key, value))
    seconds = time.monotonic() - started
    print(f"kills: {args.kills}, corrupt files: {corrupt}, values lost: {lost}, early exits: {early_exits}, "
          f"coins at the end: {watched.get('ownedCoins', 0)}, best basic: {watched.get('maxScoreKey1', 0)}, "
          f"{seconds:.1f} s")
    for line in problems[:10]:
        print("  " + line, file=sys.stderr)
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if corrupt or lost or early_exits else 0


if __name__ == "__main__":
    sys.exit(main())
