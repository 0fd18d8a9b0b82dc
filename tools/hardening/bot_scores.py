#!/usr/bin/env python3
"""The bot's first game in each mode over a number of seeds: median, lowest and highest score.

usage: bot_scores.py BINARY [--seeds N] [--minutes M] [--jobs J]
Each run plays M minutes of game time (20) from a fresh data folder. A first game that is still on
when the run ends counts with the score it has reached, and the table says how many did.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

MODES = ("basic", "pro", "master", "apprentice")
GAME_OVER = re.compile(rb"bot: game 1 over with (\d+) points")


def first_game(binary, mode, seed, frames):
    """(score, ended) of the bot's first game; None when the run failed."""
    data = tempfile.mkdtemp(prefix="binwhirl-bot-")
    try:
        run = subprocess.run([binary, "--headless", "--bot", "--bot-mode", mode, "--seed", str(seed),
                              "--frames", str(frames), "--data-dir", data, "--dump-state"],
                             capture_output=True)
        if run.returncode != 0:
            return None
        over = GAME_OVER.search(run.stderr)
        if over:
            return int(over.group(1)), True
        return int(json.loads(run.stdout)["score"]), False
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--minutes", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("BINWHIRL_JOBS", os.cpu_count() or 2)))
    args = parser.parse_args()
    frames = args.minutes * 3600
    failed = False
    print(f"first game of the bot, {args.seeds} seeds, at most {args.minutes} minutes of game time each")
    print(f"{'mode':<11} {'median':>7} {'lowest':>7} {'highest':>8} {'ended':>6}  scores")
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for mode in MODES:
            results = list(pool.map(lambda seed: first_game(args.binary, mode, seed, frames),
                                    range(1, args.seeds + 1)))
            if any(r is None for r in results):
                failed = True
                print(f"{mode:<11} a run failed (seeds {[i + 1 for i, r in enumerate(results) if r is None]})")
                continue
            scores = [score for score, _ in results]
            ended = sum(1 for _, over in results if over)
            shown = " ".join(f"{score}{'' if over else '+'}" for score, over in results)
            print(f"{mode:<11} {statistics.median(scores):>7g} {min(scores):>7} {max(scores):>8} {ended:>6}  {shown}")
    print("(+: the game was still on when the run ended)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
