#!/usr/bin/env python3
"""Prints the JSON output of vorna-bench as one table.

usage: bench_table.py FILE

A benchmark named "WORK vs YARDSTICK" is a yardstick of the one named "WORK", and gets the ratio of our time to its own.
A counter "limit" states the highest ratio that is acceptable; a counter "limit_ms" states the longest time.
"""

import json
import statistics
import sys

NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def time_text(nanoseconds):
    unit = max((u for u in NANOSECONDS if NANOSECONDS[u] <= max(nanoseconds, 1)), key=NANOSECONDS.get)
    return f"{nanoseconds / NANOSECONDS[unit]:.1f} {unit}"


def load(path):
    """Gives each benchmark's last run by name, with "time" set to its median processor time in nanoseconds."""
    with open(path, encoding="utf-8") as file:
        runs = [run for run in json.load(file)["benchmarks"] if run["run_type"] == "iteration"]
    runs.sort(key=lambda run: run["family_index"])
    times = {}
    for run in runs:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run['error_message']}")
        times.setdefault(run["name"], []).append(run["cpu_time"] * NANOSECONDS[run["time_unit"]])
    return {run["name"]: {**run, "time": statistics.median(times[run["name"]])} for run in runs}


def verdict(value, limit, limit_text):
    return f"{'within' if value <= limit else 'OVER'} {limit_text}"


def row(name, run, results):
    work, _, yardstick = name.partition(" vs ")
    if yardstick and work in results:
        ratio = results[work]["time"] / run["time"]
        target = verdict(ratio, run["limit"], f"{run['limit']:.2f}") if "limit" in run else ""
        return f"    {yardstick}", time_text(run["time"]), f"{ratio:.2f}", target
    limit = run.get("limit_ms", 0) * NANOSECONDS["ms"]
    label = f" ({run['label']})" if run.get("label") else ""
    return name + label, time_text(run["time"]), "", verdict(run["time"], limit, time_text(limit)) if limit else ""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    results = load(sys.argv[1])
    rows = [("work, and its yardsticks", "time", "ours / theirs", "target")]
    rows += [row(name, run, results) for name, run in results.items()]
    widths = [max(len(cell) for cell in column) for column in zip(*rows)]
    for name, time, ratio, target in rows:
        print(f"{name:<{widths[0]}}  {time:>{widths[1]}}  {ratio:>{widths[2]}}  {target}".rstrip())


if __name__ == "__main__":
    main()
