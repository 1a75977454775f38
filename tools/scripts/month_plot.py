#!/usr/bin/env python3
"""Draws the month of play: stage, tower floors, combat power and gold earned against days, one line per run.

usage: month_plot.py FOLDER OUT.svg
FOLDER holds the month-SEED-VIDEOS.csv files that the month-of-play test writes.
"""
import csv
import math
import pathlib
import sys

PANELS = [  # column, title, logarithmic
    ("stage", "main stages won", False),
    ("floors", "tower floors cleared", False),
    ("power", "combat power", True),
    ("gold", "gold earned in total", True),
]
WIDTH, HEIGHT, MARGIN = 420, 260, 48


def runs(folder):
    found = {}
    for path in sorted(pathlib.Path(folder).glob("month-*.csv")):
        with open(path, newline="") as file:
            found[path.stem.removeprefix("month-")] = list(csv.DictReader(file))
    return found


def scale(value, low, high, log):
    if log:
        value, low, high = (math.log10(max(v, 1)) for v in (value, low, high))
    return 0 if high == low else (value - low) / (high - low)


def panel(x0, y0, column, title, log, found):
    values = [float(day[column]) for days in found.values() for day in days]
    low, high = (max(min(values), 1), max(values)) if log else (0, max(values))
    days = max(len(days) for days in found.values())
    left, top = x0 + MARGIN, y0 + 24
    w, h = WIDTH - MARGIN - 12, HEIGHT - 24 - 30
    out = [f'<text x="{x0 + WIDTH / 2}" y="{y0 + 16}" text-anchor="middle" font-size="13">{title}</text>',
           f'<rect x="{left}" y="{top}" width="{w}" height="{h}" fill="none" stroke="#999"/>']
    for tick in range(0, 5):
        share = tick / 4
        if log:
            label = f"{10 ** (math.log10(low) + share * (math.log10(high) - math.log10(low))):.2g}"
        else:
            label = f"{low + share * (high - low):.0f}"
        y = top + h - share * h
        out.append(f'<text x="{left - 4}" y="{y + 4}" text-anchor="end" font-size="10">{label}</text>')
    for day in range(1, days + 1, max(1, days // 6)):
        x = left + (day - 1) / max(1, days - 1) * w
        out.append(f'<text x="{x}" y="{top + h + 14}" text-anchor="middle" font-size="10">{day}</text>')
    colours = ["#b03a2e", "#1f618d", "#117a65", "#b9770e", "#6c3483", "#5d6d7e"]
    for colour, (name, rows) in zip(colours, found.items()):
        points = " ".join(
            f"{left + (int(day['day']) - 1) / max(1, days - 1) * w:.1f},"
            f"{top + h - scale(float(day[column]), low, high, log) * h:.1f}" for day in rows)
        dash = "" if name.endswith("videos") else ' stroke-dasharray="5,3"'
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"{dash}/>')
    return out


def main():
    folder, target = sys.argv[1], sys.argv[2]
    found = runs(folder)
    if not found:
        sys.exit(f"no month-*.csv in {folder}")
    body = []
    for i, (column, title, log) in enumerate(PANELS):
        body += panel((i % 2) * WIDTH, (i // 2) * HEIGHT, column, title, log, found)
    legend_y = 2 * HEIGHT + 16
    colours = ["#b03a2e", "#1f618d", "#117a65", "#b9770e", "#6c3483", "#5d6d7e"]
    for i, (colour, name) in enumerate(zip(colours, found)):
        x = 20 + i * 135
        dash = "" if name.endswith("videos") else ' stroke-dasharray="5,3"'
        body.append(f'<line x1="{x}" y1="{legend_y}" x2="{x + 24}" y2="{legend_y}" stroke="{colour}"{dash}/>')
        body.append(f'<text x="{x + 28}" y="{legend_y + 4}" font-size="11">seed {name.replace("-", ", ")}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * WIDTH}" height="{2 * HEIGHT + 30}" '
           f'font-family="sans-serif"><rect width="100%" height="100%" fill="white"/>' + "".join(body) + "</svg>\n")
    pathlib.Path(target).write_text(svg)


if __name__ == "__main__":
    main()
