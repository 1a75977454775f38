#!/usr/bin/env python3
"""Prints the JSON output of vorna-bench as one table.

usage: bench_table.py FILE...
       bench_table.py --once PROGRAM [ARGUMENT...]

A benchmark named "WORK vs YARDSTICK" is a yardstick of the one named "WORK", and gets the ratio of our time to its own.
A counter "limit" states the highest ratio that is acceptable; a counter "limit_ms" states the longest time.
A counter "FIGURE" beside "FIGURE_most" or "FIGURE_least" is a measured figure with its highest or lowest acceptable
value, and gets a row of its own in place of the time.

With --once it runs a benchmark program once through with its arguments, as ./check does: every benchmark a single time
and the rows of the game over short stretches (VORNA_BENCH_ONCE), and prints the table without the limits, whose
figures then mean nothing. It fails when a benchmark fails or none runs, so that a row that can no longer reach its
screen fails there.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile

NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def time_text(nanoseconds):
    unit = max((u for u in NANOSECONDS if NANOSECONDS[u] <= max(nanoseconds, 1)), key=NANOSECONDS.get)
    return f"{nanoseconds / NANOSECONDS[unit]:.1f} {unit}"


def load(paths):
    """Gives each benchmark's last run by name, with "time" set to its median processor time in nanoseconds."""
    runs = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            runs += sorted(
                (run for run in json.load(file)["benchmarks"] if run["run_type"] == "iteration"),
                key=lambda run: run["family_index"],
            )
    times = {}
    for run in runs:
        times.setdefault(run["name"], []).append(run["cpu_time"] * NANOSECONDS[run["time_unit"]])
    return {
        run["name"].removesuffix("/iterations:1"): {**run, "time": statistics.median(times[run["name"]])} for run in runs
    }


def verdict(value, limit, limit_text):
    return f"{'within' if value <= limit else 'OVER'} {limit_text}"


# The unit of a figure, by a part of its name.
UNITS = {"Percent": "%", "Us": "us", "Ms": "ms", "MB": "MB", "RealTime": "x real time"}

# The fields of a run that are not its own figures.
RUN_FIELDS = {
    "family_index",
    "per_family_instance_index",
    "repetitions",
    "repetition_index",
    "threads",
    "iterations",
    "real_time",
    "cpu_time",
    "time",
}


def shown(key, value):
    unit = next((text for part, text in UNITS.items() if part in key), "")
    digits = 0 if abs(value) >= 100 or value == int(value) else 1 if abs(value) >= 10 else 2
    number = f"{value:.{digits}f}"
    return f"{number} {unit}".rstrip()


def figure_rows(name, run, every=False):
    """The rows of a run's figures, each beside its limit, and among them those that have none, such as yardsticks;
    none unless a figure has a limit, or `every`."""
    rows = []
    for key, value in run.items():
        if key.endswith(("_most", "_least")) or key in RUN_FIELDS or not isinstance(value, (int, float)):
            continue
        limits = [
            f"{'within' if within(run[f'{key}_{kind}']) else 'OVER'} {words} {shown(key, run[f'{key}_{kind}'])}"
            for kind, words, within in (("most", "at most", value.__le__), ("least", "at least", value.__ge__))
            if f"{key}_{kind}" in run
        ]
        rows.append((f"{name}: {key}", shown(key, value), "", " ".join(limits)))
    return rows if every or any(target for *_, target in rows) else []


def row(name, run, results):
    work, _, yardstick = name.partition(" vs ")
    if yardstick and work in results:
        ratio = results[work]["time"] / run["time"]
        target = verdict(ratio, run["limit"], f"{run['limit']:.2f}") if "limit" in run else ""
        return f"    {yardstick}", time_text(run["time"]), f"{ratio:.2f}", target
    limit = run.get("limit_ms", 0) * NANOSECONDS["ms"]
    label = f" ({run['label']})" if run.get("label") else ""
    return name + label, time_text(run["time"]), "", verdict(run["time"], limit, time_text(limit)) if limit else ""


def run_once(command, folder):
    """Runs a benchmark program once through, and gives the file of its results."""
    path = os.path.join(folder, "results.json")
    options = ["--benchmark_min_time=0", f"--benchmark_out={path}", "--benchmark_out_format=json"]
    done = subprocess.run(command[:1] + options + command[1:], env={**os.environ, "VORNA_BENCH_ONCE": "1"}, check=False)
    if done.returncode != 0 or not os.path.exists(path):
        sys.exit(f"{command[0]} ended with {done.returncode}")
    return path


def without_limits(run):
    return {
        key: value
        for key, value in run.items()
        if key not in ("limit", "limit_ms") and not key.endswith(("_most", "_least"))
    }


def main():
    if len(sys.argv) < 2 or sys.argv[1:] == ["--once"]:
        sys.exit(__doc__)
    once = sys.argv[1] == "--once"
    if once:
        with tempfile.TemporaryDirectory() as folder:
            results = {name: without_limits(run) for name, run in load([run_once(sys.argv[2:], folder)]).items()}
        if not results:
            sys.exit(f"{sys.argv[2]} ran no benchmark")
    else:
        results = load(sys.argv[1:])
    rows = [("work, and its yardsticks", "time", "ours / theirs", "target")]
    # The first lines of each failure; the rest is the game's log, which names its own file.
    failures = [
        f"{name}: {' '.join(run['error_message'].split(chr(10))[:3])}"
        for name, run in results.items()
        if run.get("error_occurred")
    ]
    for name, run in results.items():
        if run.get("error_occurred"):
            rows.append((name, "", "", "FAILED"))
        else:
            rows += figure_rows(name, run, every=once) or [row(name, run, results)]
    widths = [max(len(cell) for cell in column) for column in zip(*rows)]
    for name, time, ratio, target in rows:
        print(f"{name:<{widths[0]}}  {time:>{widths[1]}}  {ratio:>{widths[2]}}  {target}".rstrip())
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
