#!/usr/bin/env python3
"""Draws the screenshots of tools/screenshots/shots.txt (see the comment at its top) into
build/screenshots/, each run on an empty data folder, several at a time.

A full run (no names given) also checks that every build/screenshots/NAME.png the README links has a
line, and refreshes the two pictures git keeps: the README's own picture and the contact sheet.

Usage: shoot.py [--program P] [--list F] [--readme F] [--out DIR] [--jobs N] [--keep-docs | --docs-only] [NAME...]
"""

import argparse
import os
import re
import shlex
import shutil
import signal
import subprocess
import threading
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import contact_sheet  # noqa: E402

NAME = re.compile(r"^[A-Za-z0-9_.-]+$")
README_LINK = re.compile(r"build/screenshots/([A-Za-z0-9_.-]+)\.png")
# Each run draws every frame in software; even the longest line (a whole tutorial) ends well inside this.
RUN_TIMEOUT = 900
# The pictures git keeps, and the line that makes each.
README_PICTURE = ("readme", "docs/screenshot.png")
SHEET_PICTURE = "docs/contact_sheet.png"


class ListError(Exception):
    pass


# The runs in flight, so that a runner stopped halfway (Ctrl-C, a kill, a timeout of the test that
# started it) stops them too instead of leaving them drawing.
_running = set()
_running_lock = threading.Lock()
_stopping = threading.Event()


def _stop_runs():
    _stopping.set()
    with _running_lock:
        for process in _running:
            process.kill()


def read_list(path):
    """[(name, options, line number)] in the order of the file."""
    shots = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            try:
                words = shlex.split(text)
            except ValueError as e:
                raise ListError(f"{path}:{number}: {e}")
            name, options = words[0], words[1:]
            if not NAME.match(name):
                raise ListError(f"{path}:{number}: '{name}' is not a file name without .png")
            if name in seen:
                raise ListError(f"{path}:{number}: '{name}' is already on line {seen[name]}")
            if not options:
                raise ListError(f"{path}:{number}: '{name}' has no options")
            seen[name] = number
            shots.append((name, options, number))
    return shots


def readme_links(path):
    with open(path, encoding="utf-8") as f:
        return sorted(set(README_LINK.findall(f.read())))


def start_xvfb():
    """One X server for every --window line; -displayfd lets it pick a free display, so parallel
    runners and the window tests never fight over a number."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        raise ListError("--window lines need Xvfb (Debian package xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "2560x2560x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise ListError("Xvfb did not start")
    return server, ":" + number


def run_one(program, out_dir, name, options, display):
    target = os.path.join(out_dir, name + ".png")
    if os.path.exists(target):
        os.remove(target)
    window = options[:1] == ["--window"]
    mode = [] if window else ["--headless"]
    rest = options[1:] if window else options
    env = dict(os.environ)
    if window:
        env["DISPLAY"] = display
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="binwhirl-shot-") as data:
        command = [program, *mode, "--data-dir", data, "--seed", "7", "--screenshot", target, *rest]
        with _running_lock:
            if _stopping.is_set():
                return name, "stopped", 0.0
            process = subprocess.Popen(command, cwd=ROOT, env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            _running.add(process)
        try:
            _, err = process.communicate(timeout=RUN_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return name, f"still running after {RUN_TIMEOUT} s", time.monotonic() - started
        finally:
            with _running_lock:
                _running.discard(process)
    seconds = time.monotonic() - started
    if process.returncode != 0:
        last = err.decode(errors="replace").strip().splitlines()[-1:]
        return name, f"exit code {process.returncode}" + (f": {last[0]}" if last else ""), seconds
    if not os.path.isfile(target) or os.path.getsize(target) == 0:
        return name, "wrote no PNG", seconds
    return name, None, seconds


def shown(path):
    """A path as the developer typed it: from the repository's root when it is inside it."""
    relative = os.path.relpath(path, ROOT)
    return path if relative.startswith("..") else relative


def copy_if_changed(source, target):
    with open(source, "rb") as f:
        new = f.read()
    if os.path.exists(target):
        with open(target, "rb") as f:
            if f.read() == new:
                return False
    with open(target, "wb") as f:
        f.write(new)
    return True


def main(argv):
    parser = argparse.ArgumentParser(description="Draw the screenshots of the list.")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "binwhirl"))
    parser.add_argument("--list", default=os.path.join(HERE, "shots.txt"))
    parser.add_argument("--readme", default=os.path.join(ROOT, "README.md"))
    parser.add_argument("--sheet", default=os.path.join(HERE, "contact_sheet.txt"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "screenshots"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--keep-docs", action="store_true", help="do not refresh the pictures under docs/")
    parser.add_argument("--docs-only", action="store_true",
                        help="draw nothing: make the contact sheet and refresh docs/ from build/screenshots/")
    parser.add_argument("names", nargs="*", help="only these lines (default: all)")
    args = parser.parse_args(argv)

    try:
        shots = read_list(args.list)
        by_name = {name: (options, number) for name, options, number in shots}
        if args.names:
            unknown = [n for n in args.names if n not in by_name]
            if unknown:
                raise ListError(f"not in {args.list}: {' '.join(unknown)}")
            chosen = [(n, by_name[n][0]) for n in dict.fromkeys(args.names)]
        else:
            missing = [n for n in readme_links(args.readme) if n not in by_name]
            if missing:
                raise ListError(f"the README links screenshots that {args.list} has no line for: {' '.join(missing)}")
            chosen = [(name, options) for name, options, _ in shots]
        if args.docs_only:
            chosen = []
        elif not os.access(args.program, os.X_OK):
            raise ListError(f"no program at {args.program} (build it first)")
    except (ListError, OSError) as e:
        print(f"screenshots: {e}", file=sys.stderr)
        return 2

    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    server, display = None, None
    failed = []
    try:
        if any(options[:1] == ["--window"] for _, options in chosen):
            server, display = start_xvfb()
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = [pool.submit(run_one, args.program, args.out, name, options, display) for name, options in chosen]
            try:
                # Reported as they end, so that a long list shows its progress.
                for job in as_completed(jobs):
                    name, problem, seconds = job.result()
                    if problem:
                        failed.append(name)
                        print(f"FAILED {name} ({seconds:.1f} s): {problem}", flush=True)
                    else:
                        print(f"{shown(os.path.join(args.out, name + '.png'))} ({seconds:.1f} s)", flush=True)
            except KeyboardInterrupt:
                # Before the pool's exit, which would otherwise wait for every queued line.
                _stop_runs()
                raise
    except ListError as e:
        print(f"screenshots: {e}", file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        _stop_runs()
        print("screenshots: stopped", file=sys.stderr)
        return 130
    finally:
        _stop_runs()
        if server is not None:
            server.terminate()
            server.wait()

    if failed:
        print(f"screenshots: {len(failed)} of {len(chosen)} failed: {' '.join(failed)}", file=sys.stderr)
        return 1

    if not args.names:
        sheet = os.path.join(args.out, "contact_sheet.png")
        contact_sheet.make(args.sheet, args.out, sheet, jobs=max(1, args.jobs))
        print(shown(sheet))
        if not args.keep_docs:
            readme_name, readme_target = README_PICTURE
            for source, target in ((os.path.join(args.out, readme_name + ".png"), readme_target),
                                   (sheet, SHEET_PICTURE)):
                if copy_if_changed(source, os.path.join(ROOT, target)):
                    print(f"{target} changed: commit it with the change that changed it")
    print(f"screenshots: {len(chosen)} in {time.monotonic() - started:.0f} s", flush=True)
    return 0


def _interrupted(signum, frame):
    raise KeyboardInterrupt


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, _interrupted)
    sys.exit(main(sys.argv[1:]))
