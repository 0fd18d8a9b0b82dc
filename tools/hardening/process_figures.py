#!/usr/bin/env python3
"""Figures only a whole run of the program shows: the cold start to the first menu frame that takes
a touch, headless and in a window under Xvfb, and the peak memory at the menu and in play (the window at
1080 x 1920 pixels, as its benchmarks run it).

usage: process_figures.py BINARY OUT_JSON [--runs N]
Writes {"figure name": value} to OUT_JSON (bench_table.py reads it as the "process" source); a
figure that cannot be measured here (no Xvfb) is left out and shows as "not measured".
The start is timed from the launch of the process to the bot's log line "menu ready", which it
prints once the first frame of a menu that answers a tap has been drawn: past the splash (--no-intro), since the splash's
length is a design choice, not start-up work. A window's start is timed twice: as the first start
after installing (no rasters kept in the user's cache folder) and as any start after it (the
rasters the run before kept). Every run has a cache folder of its own, never the user's.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MENU_READY = b"bot: menu ready"
WINDOW_SCREEN = "1080x1920"


def game_command(binary, data, *extra):
    return [binary, "--no-intro", "--tutorial-done", "--seed", "7", "--data-dir", data, *extra]


def start_ms(binary, headless, env):
    """From the launch to the first menu frame that takes a tap, in ms (None when it never came)."""
    data = tempfile.mkdtemp(prefix="binwhirl-start-")
    try:
        extra = ["--bot", "--frames", "600"] + (["--headless"] if headless else [])
        started = time.monotonic()
        game = subprocess.Popen(game_command(binary, data, *extra), stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=env)
        ready = None
        for line in game.stderr:
            if MENU_READY in line:
                ready = (time.monotonic() - started) * 1000.0
                break
        game.kill()
        game.communicate()
        return ready
    finally:
        shutil.rmtree(data, ignore_errors=True)


def cold_start_ms(binary, headless, env, rasters_kept=False):
    cache = tempfile.mkdtemp(prefix="binwhirl-cache-")
    try:
        env = dict(env, XDG_CACHE_HOME=cache)
        # The start before, untimed, keeps the menu's rasters.
        if rasters_kept and start_ms(binary, headless, env) is None:
            return None
        return start_ms(binary, headless, env)
    finally:
        shutil.rmtree(cache, ignore_errors=True)


def peak_mb(binary, env, *extra):
    """The peak resident memory of one whole run, in MB (None when the run failed)."""
    data = tempfile.mkdtemp(prefix="binwhirl-memory-")
    cache = tempfile.mkdtemp(prefix="binwhirl-cache-")
    try:
        game = subprocess.Popen(game_command(binary, data, *extra), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=dict(env, XDG_CACHE_HOME=cache))
        _, status, usage = os.wait4(game.pid, 0)
        game.returncode = status
        return usage.ru_maxrss / 1024.0 if status == 0 else None
    finally:
        shutil.rmtree(data, ignore_errors=True)
        shutil.rmtree(cache, ignore_errors=True)


class VirtualDisplay:
    """An Xvfb server of its own for the window runs, or None where there is no Xvfb."""

    def __enter__(self):
        self.server = None
        if not shutil.which("Xvfb"):
            return None
        for number in range(91, 120):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            self.server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x2400x24", "-nolisten", "tcp"],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(50):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return dict(os.environ, DISPLAY=f":{number}", SDL_AUDIODRIVER="dummy")
                if self.server.poll() is not None:
                    break
                time.sleep(0.1)
            self.server.kill()
            self.server.wait()
            self.server = None
        return None

    def __exit__(self, *exc):
        if self.server:
            self.server.terminate()
            self.server.wait()


def median_of(measure, runs):
    values = [v for v in (measure() for _ in range(runs)) if v is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("out_json")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    headless_env = dict(os.environ)
    figures = {
        "cold start headless ms": median_of(lambda: cold_start_ms(binary, True, headless_env), args.runs),
        # Ten seconds at the menu; two minutes of the bot playing.
        "peak memory at the menu headless MB": peak_mb(binary, headless_env, "--headless", "--frames", "600"),
        "peak memory in play headless MB": peak_mb(binary, headless_env, "--headless", "--bot", "--frames", "7200"),
    }
    with VirtualDisplay() as window_env:
        if window_env:
            figures["cold start window ms"] = median_of(lambda: cold_start_ms(binary, False, window_env), args.runs)
            figures["cold start window, rasters kept ms"] = median_of(
                lambda: cold_start_ms(binary, False, window_env, rasters_kept=True), args.runs)
            # At a phone's size in pixels, as the window's benchmarks run it.
            screen = ["--screen", WINDOW_SCREEN]
            figures["peak memory at the menu window MB"] = peak_mb(binary, window_env, *screen, "--frames", "200")
            figures["peak memory in play window MB"] = peak_mb(binary, window_env, *screen, "--bot", "--frames", "3600")
    figures = {name: value for name, value in figures.items() if value is not None}
    for name, value in figures.items():
        print(f"  {name}: {value:.1f}")
    with open(args.out_json, "w") as f:
        json.dump(figures, f, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
