#!/usr/bin/env python3
"""The screenshot runner (tools/screenshots/shoot.py, ./dev screenshots) on a few quick lines of the
real list, and on small lists of its own that must fail, so that neither the runner nor the list it
reads rots unnoticed between full runs.

Usage: screenshots_runner_test.py PROGRAM
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(ROOT, "tools", "screenshots")
sys.path.insert(0, TOOLS)
import png  # noqa: E402
import shoot  # noqa: E402

PROGRAM = None
# Quick lines of the real list: a dev screen, a menu on a small landscape screen and a window.
QUICK = ["splash_1080x1920", "menu_1280x720", "window_menu_360x780"]


def run(*arguments):
    return subprocess.run([sys.executable, os.path.join(TOOLS, "shoot.py"), "--program", PROGRAM, "--jobs", "2",
                           *arguments], capture_output=True, text=True, timeout=900)


def screen_of(options):
    return tuple(int(n) for n in options[options.index("--screen") + 1].split("x"))


class RealList(unittest.TestCase):
    def test_quick_lines_write_pictures_of_their_screen_that_show_something(self):
        lines = {name: options for name, options, _ in shoot.read_list(os.path.join(TOOLS, "shots.txt"))}
        with tempfile.TemporaryDirectory() as out:
            done = run("--out", out, *QUICK)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            for name in QUICK:
                self.assertIn(f"{name}.png", done.stdout)
                picture = png.read(os.path.join(out, name + ".png"))
                self.assertEqual((picture.width, picture.height), screen_of(lines[name]), name)
                # Not one flat colour: sample a coarse grid for distinct colours.
                colours = {row[x * 3:x * 3 + 3] for row in picture.rgb_rows()[::40] for x in range(0, picture.width, 40)}
                self.assertGreater(len(colours), 8, name)

    def test_every_picture_the_readme_links_has_a_line(self):
        lines = {name for name, _, _ in shoot.read_list(os.path.join(TOOLS, "shots.txt"))}
        links = shoot.readme_links(os.path.join(ROOT, "README.md"))
        self.assertTrue(links, "the README links no screenshot under build/screenshots/")
        self.assertEqual([n for n in links if n not in lines], [])


class OwnLists(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.out = os.path.join(self.folder.name, "out")

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_a_failing_line_fails_the_run_by_name_and_the_others_still_run(self):
        shots = self.write("shots.txt", "# two good, one bad\n"
                                        "good  --screen 90x160 --frames 3 --no-intro\n\n"
                                        "bad  --screen 90x160 --frames 3 --no-such-option\n"
                                        "also_good  --screen 160x90 --frames 3 --no-intro\n")
        done = run("--list", shots, "--out", self.out, "good", "bad", "also_good")
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertIn("FAILED bad", done.stdout)
        self.assertIn("bad", done.stderr.splitlines()[-1])
        self.assertNotIn("good", done.stderr)
        self.assertTrue(os.path.isfile(os.path.join(self.out, "good.png")))
        self.assertTrue(os.path.isfile(os.path.join(self.out, "also_good.png")))

    def test_a_run_that_writes_no_picture_fails(self):
        # --help ends with code 0 and draws nothing.
        shots = self.write("shots.txt", "quiet  --help\n")
        stale = os.path.join(self.out, "quiet.png")
        os.makedirs(self.out)
        with open(stale, "wb") as f:
            f.write(b"left from an earlier run")
        done = run("--list", shots, "--out", self.out, "quiet")
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertIn("FAILED quiet", done.stdout)
        self.assertIn("wrote no PNG", done.stdout)

    def test_a_run_that_fails_after_writing_its_picture_fails(self):
        program = self.write("fails", "#!/bin/sh\nwhile [ \"$1\" != --screenshot ]; do shift; done\n"
                                      "echo png > \"$2\"\necho 'error: the replay ended badly' >&2\nexit 3\n")
        os.chmod(program, 0o755)
        shots = self.write("shots.txt", "late  --frames 4\n")
        done = subprocess.run([sys.executable, os.path.join(TOOLS, "shoot.py"), "--program", program, "--list", shots,
                               "--out", self.out, "late"], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertIn("FAILED late", done.stdout)
        self.assertIn("exit code 3: error: the replay ended badly", done.stdout)

    def test_each_line_runs_as_the_list_says_on_an_empty_data_folder(self):
        # A stand-in program that notes how it was started, leaves a file in its data folder (which
        # the next line must not see) and writes its screenshot.
        fake = self.write("fake.py", """import json, os, sys
args = sys.argv[1:]
data = args[args.index("--data-dir") + 1]
note = {"args": args, "cwd": os.getcwd(), "display": os.environ.get("DISPLAY"), "data": os.listdir(data)}
open(os.path.join(data, "prefs.json"), "w").write("{}")
shot = args[args.index("--screenshot") + 1]
open(shot + ".json", "w").write(json.dumps(note))
open(shot, "wb").write(b"png")
""")
        program = self.write("fake", f"#!/bin/sh\nexec {sys.executable} {fake} \"$@\"\n")
        os.chmod(program, 0o755)
        shots = self.write("shots.txt", "one  --screen 90x160 --replay tools/x.json\n"
                                        "two  --screen 90x160 --lang German\n"
                                        "three  --window --frames 4\n")
        done = subprocess.run([sys.executable, os.path.join(TOOLS, "shoot.py"), "--program", program, "--jobs", "1",
                               "--list", shots, "--out", self.out, "one", "two", "three"],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        notes = {}
        for name in ("one", "two", "three"):
            with open(os.path.join(self.out, name + ".png.json"), encoding="utf-8") as f:
                notes[name] = json.load(f)
        for name, note in notes.items():
            self.assertEqual(note["data"], [], f"{name} did not start on an empty data folder")
            self.assertEqual(os.path.realpath(note["cwd"]), os.path.realpath(ROOT), name)
        self.assertEqual(len({n["args"][n["args"].index("--data-dir") + 1] for n in notes.values()}), 3)
        shot = os.path.join(self.out, "one.png")
        self.assertEqual(notes["one"]["args"][:1], ["--headless"])
        self.assertEqual(notes["one"]["args"][3:], ["--seed", "7", "--screenshot", shot, "--screen", "90x160",
                                                    "--replay", "tools/x.json"])
        self.assertEqual(notes["two"]["args"][-2:], ["--lang", "German"])
        # A window line: no --headless, no --window passed on, and an X display of its own.
        self.assertNotIn("--headless", notes["three"]["args"])
        self.assertNotIn("--window", notes["three"]["args"])
        self.assertEqual(notes["three"]["args"][-2:], ["--frames", "4"])
        self.assertTrue(notes["three"]["display"], "the window line got no DISPLAY")

    def test_a_full_run_refuses_a_readme_link_without_a_line(self):
        shots = self.write("shots.txt", "menu  --screen 90x160 --frames 3\n")
        readme = self.write("README.md", "![menu](build/screenshots/menu.png) ![gone](build/screenshots/gone.png)\n")
        done = run("--list", shots, "--readme", readme, "--out", self.out, "--keep-docs")
        self.assertEqual(done.returncode, 2, done.stdout + done.stderr)
        self.assertIn("gone", done.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.out, "menu.png")), "ran before checking the README")

    def test_a_name_twice_is_refused_with_both_lines(self):
        shots = self.write("shots.txt", "a  --frames 1\n# note\nb  --frames 1\na  --frames 2\n")
        with self.assertRaisesRegex(shoot.ListError, r"shots.txt:4: 'a' is already on line 1"):
            shoot.read_list(shots)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
