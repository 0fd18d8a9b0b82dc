#!/usr/bin/env python3
"""One table of every figure a maintainer watches, each against its target, from the results of
the benchmarks (Google Benchmark's JSON), of the whole-program runs (process_figures.py) and of the
web measurement's printout. Also written as JSON.

usage: bench_table.py BENCH_JSON PROCESS_JSON WEB_TEXT OUT_JSON
Adding a figure is one line in FIGURES: (figure, source, target). A figure whose source has not
given a number (a benchmark that does not exist yet, a measurement that could not run) shows as
"not measured", never as a guess.

Sources:
  bench:NAME           the median real time of benchmark NAME, in ms
  bench:NAME:COUNTER   the median of one of its counters, in the counter's own unit
  process:KEY          a figure of process_figures.py's JSON
  web:PATTERN          the first number after PATTERN in the web measurement's printout; a
                       "kB" or "MB" after the number is read as 1000 or 1000000 bytes, and the
                       figure is then in MB
Targets: "< NUMBER UNIT" (lower is better) or "> NUMBER UNIT" (higher is better); the unit is shown
as it is and must be the source's.
"""
import json
import os
import re
import sys

FIGURES = [
    ("logic per frame, normal play field", "bench:GameplayFrameWith12Pieces", "< 0.1 ms"),
    ("logic per frame, rain", "bench:GarbageRainFrameWith101Pieces", "< 1 ms"),
    ("logic per frame, bot at the end of the ramp", "bench:BotPlayFrameAtTheEndOfTheRamp", "< 0.1 ms"),
    ("drawing a menu frame in software, 1080 x 2340", "bench:SoftwareDrawMenuFrame1080x2340", "< 8 ms"),
    ("drawing a game frame in software, 1080 x 2340", "bench:SoftwareDrawGameFrame1080x2340", "< 8 ms"),
    ("drawing a rain frame in software, 1080 x 2340", "bench:SoftwareDrawRainFrame1080x2340", "< 16 ms"),
    ("cold start to the menu in process, drawn in software", "bench:ColdStartToMenuSoftwareDrawn", "< 300 ms"),
    ("the same with the rasters the run before kept", "bench:ColdStartToMenuSoftwareDrawnRastersKept", "< 300 ms"),
    ("peak memory at the menu, headless, the benchmark's run", "bench:PeakMemoryHeadlessMenu:peak_mb", "< 40 MB"),
    ("peak memory in play, headless, the benchmark's run", "bench:PeakMemoryHeadlessGame:peak_mb", "< 40 MB"),
    ("CPU of a game in play in a window over 10 s", "bench:GameInPlayCpu:cpu_percent", "< 40 % of a core"),
    ("cold start to the menu, headless", "process:cold start headless ms", "< 300 ms"),
    ("cold start to the menu, window under Xvfb", "process:cold start window ms", "< 300 ms"),
    ("the same with the rasters the run before kept", "process:cold start window, rasters kept ms", "< 300 ms"),
    ("peak memory at the menu, headless", "process:peak memory at the menu headless MB", "< 40 MB"),
    ("peak memory at the menu, window under Xvfb", "process:peak memory at the menu window MB", "< 80 MB"),
    ("peak memory in play, headless", "process:peak memory in play headless MB", "< 40 MB"),
    ("peak memory in play, window under Xvfb", "process:peak memory in play window MB", "< 80 MB"),
    ("CPU at the idle menu over 10 s", "bench:IdleMenuCpu:cpu_percent", "< 25 % of a core"),
    ("peak memory at the idle menu in a window, the benchmark's run", "bench:IdleMenuCpu:peak_mb", "< 80 MB"),
    ("peak memory of a game in play in a window, the benchmark's run", "bench:GameInPlayCpu:peak_mb", "< 80 MB"),
    ("slowest frame in a minute of bot play", "bench:BotMinuteSlowestFrame:slowest_ms", "< 16 ms"),
    ("web download (gzip)", "web:total\\s.*gzip\\s+", "< 5 MB"),
    ("web video, fetched when first shown (gzip)", "web:\\n\\s*video\\s.*gzip\\s+", "< 1 MB"),
    ("web first interactive menu frame, first visit", "web:first visit\\s+median\\s+", "< 1000 ms"),
    ("web first interactive menu frame, return visit", "web:return visit\\s+median\\s+", "< 600 ms"),
    ("web menu ready with the CPU slowed 4x", "web:slowed menu ready\\s+median\\s+", "< 1000 ms"),
    ("web menu frames a second, CPU slowed 4x", "web:slowed menu fps\\s+", "> 45 fps"),
    # A 60 Hz display counts a hair under 60 frames a second over a few seconds.
    ("web menu frames a second without a GPU", "web:\\n\\s+menu fps\\s+", "> 59.5 fps"),
    ("web game frames a second without a GPU", "web:\\n\\s+game fps\\s+", "> 59.5 fps"),
]

TIME_UNITS_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
BYTE_UNITS_TO_MB = {"kB": 1e-3, "KB": 1e-3, "MB": 1.0}


def benchmark_rows(path):
    """Per benchmark name: its median row, or its only row where it has no aggregates."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        rows = json.load(f).get("benchmarks", [])
    found = {}
    for row in rows:
        name = row.get("run_name", row["name"]).split("/")[0]
        aggregate = row.get("aggregate_name")
        if aggregate == "median" or (not aggregate and name not in found):
            found[name] = row
    return found


def read_json(path):
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f)


def value_of(source, inputs):
    kind, _, rest = source.partition(":")
    if kind == "web":
        match = re.search(rest + r"([0-9]+(?:\.[0-9]+)?)\s*(kB|KB|MB|ms)?", inputs["web"])
        if not match:
            return None
        number = float(match.group(1))
        return number * BYTE_UNITS_TO_MB.get(match.group(2), 1.0)
    if kind == "process":
        value = inputs["process"].get(rest)
        return float(value) if isinstance(value, (int, float)) else None
    if kind == "bench":
        name, _, counter = rest.partition(":")
        row = inputs["bench"].get(name)
        if row is None or row.get("error_occurred"):
            return None
        if not counter:
            return row["real_time"] * TIME_UNITS_TO_MS[row.get("time_unit", "ns")]
        value = row.get(counter)
        return float(value) if isinstance(value, (int, float)) else None
    raise ValueError(f"unknown source {source!r}")


def parse_target(target):
    """(comparison, limit, unit) of "< NUMBER UNIT" or "> NUMBER UNIT"."""
    match = re.fullmatch(r"([<>])\s*([0-9.]+)\s*(.+)", target)
    if not match:
        raise ValueError(f"a target reads '< NUMBER UNIT' or '> NUMBER UNIT', not {target!r}")
    return match.group(1), float(match.group(2)), match.group(3)


def shown(value):
    if value is None:
        return "-"
    return f"{value:.3f}" if value < 10 else f"{value:.1f}"


def main():
    if len(sys.argv) != 5:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    bench_json, process_json, web_text_path, out_json = sys.argv[1:5]
    inputs = {
        "bench": benchmark_rows(bench_json),
        "process": read_json(process_json),
        "web": open(web_text_path).read() if os.path.exists(web_text_path) else "",
    }
    table = []
    for figure, source, target in FIGURES:
        comparison, limit, unit = parse_target(target)
        value = value_of(source, inputs)
        if value is None:
            verdict = "not measured"
        else:
            verdict = "ok" if (value < limit if comparison == "<" else value > limit) else "OFF TARGET"
        table.append({"figure": figure, "source": source, "value": value, "unit": unit,
                      "target": f"{comparison} {limit:g}", "verdict": verdict})
    width = max(len(row["figure"]) for row in table)
    unit_width = max(len(row["unit"]) for row in table)
    print(f"{'figure'.ljust(width)}  {'value':>10}  {'target':>8}  {'unit'.ljust(unit_width)}  verdict")
    for row in table:
        print(f"{row['figure'].ljust(width)}  {shown(row['value']):>10}  {row['target']:>8}  "
              f"{row['unit'].ljust(unit_width)}  {row['verdict']}")
    os.makedirs(os.path.dirname(out_json) or ".", exist_ok=True)
    with open(out_json, "w") as f:
        json.dump(table, f, indent=2)
    print(f"(also in {out_json})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
