#!/usr/bin/env python3
"""One table of every figure a maintainer watches, each against its target, from the results of
the benchmarks (Google Benchmark's JSON) and the web measurement's printout. Also written as JSON.

usage: bench_table.py BENCH_JSON WEB_TEXT OUT_JSON
A figure is found by the name of the benchmark (or counter) that measures it; one whose benchmark
does not exist yet shows as "not measured". Adding a benchmark to the table is one line in FIGURES.
"""
import json
import os
import re
import sys

# (figure, where it comes from, name, unit, target, lower is better)
# Sources: "time" is a benchmark's median real time; "counter:<name>" one of its counters (median);
# "web:<pattern>" a number the web measurement printed after the pattern.
FIGURES = [
    ("logic per frame, normal play field", "time", "GameplayFrameWith12Pieces", "ms", 0.1),
    ("logic per frame, rain", "time", "GarbageRainFrameWith101Pieces", "ms", 1.0),
    ("logic per frame, bot at the end of the ramp", "time", "BotPlayFrameAtTheEndOfTheRamp", "ms", 0.1),
    ("runtime frame, 200 objects", "time", "RuntimeFrameWith200Objects", "ms", 0.1),
    ("wardrobe frame, 100 items", "time", "WardrobeFrameWith100Items", "ms", 1.0),
    ("software drawing per frame, 1080 x 2340", "time", "SoftwareDrawFrame1080x2340", "ms", 16.0),
    ("cold start to the menu, headless", "time", "ColdStartToMenuHeadless", "ms", 300.0),
    ("cold start to the menu, window under Xvfb", "time", "ColdStartToMenuWindowed", "ms", 300.0),
    ("peak memory at the menu", "counter:peak_mb", "PeakMemoryAtMenu", "MB", 80.0),
    ("peak memory in play", "counter:peak_mb", "PeakMemoryInPlay", "MB", 80.0),
    ("CPU at the idle menu over 10 s", "counter:cpu_percent", "IdleMenuCpu", "% of a core", 10.0),
    ("slowest frame in a minute of bot play", "counter:slowest_ms", "BotMinuteSlowestFrame", "ms", 16.0),
    ("web download (gzip)", "web", r"total\s.*gzip\s+([0-9.]+)\s*(kB|KB|MB)", "MB", 5.0),
    ("web video, fetched when first shown (gzip)", "web", r"\n\s*video\s.*gzip\s+([0-9.]+)\s*(kB|KB|MB)", "MB", 1.0),
    ("web first frame, headless Chromium", "web", r"first visit\s+\D*([0-9.]+)\s*(ms)", "ms", 1500.0),
]

TIME_UNITS_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def benchmark_rows(path):
    """Per benchmark name: its median row (or its only row)."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        rows = json.load(f).get("benchmarks", [])
    found = {}
    for row in rows:
        name = row.get("run_name", row["name"]).split("/")[0]
        if row.get("aggregate_name") in (None, "", "median"):
            if row.get("aggregate_name") == "median" or name not in found:
                found[name] = row
    return found


def value_of(source, name, rows, web_text):
    if source == "web":
        match = re.search(name, web_text)
        if not match:
            return None
        number = float(match.group(1))
        unit = match.group(2)
        # tools/web/bench.mjs counts a kB as 1000 bytes, as the targets do.
        return number / 1000.0 if unit in ("kB", "KB") else number
    row = rows.get(name)
    if row is None:
        return None
    if source == "time":
        return row["real_time"] * TIME_UNITS_TO_MS[row.get("time_unit", "ns")]
    counter = source.split(":", 1)[1]
    return row.get(counter)


def main():
    bench_json, web_text_path, out_json = sys.argv[1:4]
    rows = benchmark_rows(bench_json)
    web_text = open(web_text_path).read() if os.path.exists(web_text_path) else ""
    table = []
    for figure, source, name, unit, target in FIGURES:
        value = value_of(source, name, rows, web_text)
        verdict = "not measured" if value is None else ("ok" if value < target else "OVER")
        table.append({"figure": figure, "benchmark": name if source != "web" else "tools/web/bench.mjs",
                      "value": value, "unit": unit, "target": target, "verdict": verdict})
    width = max(len(r["figure"]) for r in table)
    print(f"{'figure'.ljust(width)}  {'value':>10}  {'target':>10}  unit          verdict")
    for r in table:
        shown = "-" if r["value"] is None else f"{r['value']:.3f}" if r["value"] < 10 else f"{r['value']:.1f}"
        print(f"{r['figure'].ljust(width)}  {shown:>10}  {'< ' + format(r['target'], 'g'):>10}  {r['unit']:<12}  {r['verdict']}")
    os.makedirs(os.path.dirname(out_json) or ".", exist_ok=True)
    with open(out_json, "w") as f:
        json.dump(table, f, indent=2)
    print(f"(also in {out_json})")


if __name__ == "__main__":
    main()
