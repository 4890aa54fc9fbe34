#!/usr/bin/python3
"""Draws the pacing charts from the runs of tools/balance/report: charts.py OUT RUNS reads
RUNS/<profile>-<seed>/{events,series}.csv (RUNS defaults to OUT/runs) and writes the PNGs into OUT."""
import csv
import sys
from collections import defaultdict
from pathlib import Path

import matplotlib
import matplotlib.ticker

from goals import twelfth_returns

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

DAY = 86400.0
COLOURS = {"active": "tab:red", "engaged": "tab:blue", "casual": "tab:green", "custom": "tab:purple"}


def rows(path, skip_kind=None):
    with open(path, newline="", encoding="utf-8") as file:
        return [row for row in csv.DictReader(file) if skip_kind is None or row.get("kind") != skip_kind]


def runs(folder_of_runs):
    found = defaultdict(list)
    for folder in sorted(folder_of_runs.iterdir()):
        profile = folder.name.rsplit("-", 1)[0]
        # No chart draws the level purchases, nearly every row of a long run.
        found[profile].append((rows(folder / "events.csv", "level_bought"), rows(folder / "series.csv")))
    return found


def hours(seconds):
    return float(seconds) / 3600.0


def save(figure, out, name):
    figure.tight_layout()
    figure.savefig(out / name, dpi=90)
    plt.close(figure)


def spread(ax, profile, series_by_seed, label):
    """Median with a min-max band over seeds of the n-th value of each seed's list."""
    length = max((len(s) for s in series_by_seed), default=0)
    xs, low, mid, high = [], [], [], []
    for n in range(length):
        values = sorted(s[n] for s in series_by_seed if len(s) > n)
        xs.append(n + 1)
        low.append(values[0])
        mid.append(values[len(values) // 2])
        high.append(values[-1])
    ax.fill_between(xs, low, high, color=COLOURS.get(profile), alpha=0.25)
    ax.plot(xs, mid, color=COLOURS.get(profile), marker=".", label=label)


def first_town(events):
    """The rows before the first new town: after it the buildings are built again."""
    founded = next((float(e["seconds"]) for e in events if e["kind"] == "new_town"), float("inf"))
    return [e for e in events if float(e["seconds"]) < founded]


def first_levels(events):
    """The time each player level is first reached (each new town climbs the levels again)."""
    found, top = [], float("-inf")
    for e in events:
        if e["kind"] == "player_level" and float(e["value"]) > top:
            top = float(e["value"])
            found.append(hours(e["seconds"]))
    return found


def first_buildings(events):
    return [hours(e["seconds"]) for e in first_town(events) if e["kind"] == "built"]


def milestone_chart(found, out, times_of, name, xlabel):
    figure, ax = plt.subplots(figsize=(8, 5))
    for profile, seeds in found.items():
        spread(ax, profile, [times_of(events) for events, _ in seeds], profile)
    ax.set_yscale("log")
    ax.set_xlabel(xlabel)
    ax.set_ylabel("hours since the new game")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend()
    save(figure, out, name)


def daily_player(found):
    """The runs of the player who comes every day: the engaged profile, or a custom schedule."""
    return found.get("engaged") or found.get("custom", [])


def series_chart(found, out, column, name, ylabel, log):
    """One line per run of a series.csv column over the days."""
    figure, ax = plt.subplots(figsize=(8, 5))
    for profile, seeds in found.items():
        for index, (_, series) in enumerate(seeds):
            points = [(float(r["seconds"]) / DAY, float(r.get(column) or 0)) for r in series]
            points = [p for p in points if p[1] > 0 or not log]
            ax.plot([p[0] for p in points], [p[1] for p in points], color=COLOURS.get(profile), alpha=0.6,
                    label=profile if index == 0 else None)
    if log:
        ax.set_yscale("log")
    ax.set_xlabel("days since the new game")
    ax.set_ylabel(ylabel)
    ax.grid(True, which="both", alpha=0.3)
    ax.legend()
    save(figure, out, name)


def gems_chart(found, out):
    figure, ax = plt.subplots(figsize=(8, 5))
    seeds = daily_player(found)
    earned, spent = defaultdict(float), defaultdict(float)
    for events, _ in seeds:
        for e in events:
            day = int(float(e["seconds"]) // DAY) + 1
            if e["kind"] == "gems_earned":
                earned[day] += float(e["value"]) / len(seeds)
            elif e["kind"] == "gems_spent":
                spent[day] += float(e["value"]) / len(seeds)
    days = sorted(set(earned) | set(spent))
    ax.bar([d - 0.2 for d in days], [earned[d] for d in days], width=0.4, label="earned")
    ax.bar([d + 0.2 for d in days], [spent[d] for d in days], width=0.4, label="spent")
    ax.set_xlabel("day (daily player)")
    ax.set_ylabel("gems")
    ax.legend()
    save(figure, out, "gems_per_day.png")


def wait_chart(found, out):
    figure, ax = plt.subplots(figsize=(8, 5))
    for profile, seeds in found.items():
        spread(ax, profile, [[float(e["value"]) / 60 for e in events if e["kind"] == "longest_wait"]
                             for events, _ in seeds], profile)
    ax.set_xscale("log")
    ax.set_xlabel("session")
    ax.set_ylabel("longest wait with nothing to do (minutes)")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend()
    save(figure, out, "longest_wait.png")


def adventure_chart(found, out):
    figure, ax = plt.subplots(figsize=(8, 5))
    for index, (events, _) in enumerate(daily_player(found)):
        tries = [e for e in events if e["kind"] == "adventure"]
        ax.plot(range(1, len(tries) + 1), [float(e["value"]) for e in tries], marker=".", alpha=0.6,
                label=f"seed {index + 1}")
    ax.set_ylim(0, 1.05)
    ax.set_xlabel("adventure sent (daily player)")
    ax.set_ylabel("chance to win")
    ax.grid(True, alpha=0.3)
    ax.legend()
    save(figure, out, "adventures.png")


def town_returns(events):
    """(new town, hours) for each new town that brought every building back before the next."""
    timed = [dict(e, seconds=float(e["seconds"])) for e in events]
    buildings = len({e["subject"] for e in timed if e["kind"] == "built"})
    returns = twelfth_returns(timed, buildings)
    return [(town, hours(r)) for town, r in enumerate(returns, start=1) if r is not None and r >= 0]


def returns_chart(found, out):
    figure, ax = plt.subplots(figsize=(8, 5))
    for index, (events, _) in enumerate(daily_player(found)):
        points = town_returns(events)
        ax.plot([p[0] for p in points], [p[1] for p in points], marker=".", alpha=0.6, label=f"seed {index + 1}")
    ax.set_yscale("log")
    # The returns span one decade or two: hours written out read better than powers of ten.
    ax.set_yticks([1, 2, 5, 10, 20, 50, 100])
    ax.yaxis.set_major_formatter(matplotlib.ticker.ScalarFormatter())
    ax.yaxis.set_minor_formatter(matplotlib.ticker.NullFormatter())
    ax.set_xlabel("new town (daily player)")
    ax.set_ylabel("hours until every building stands again")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend()
    save(figure, out, "town_returns.png")


def main():
    out = Path(sys.argv[1])
    found = runs(Path(sys.argv[2]) if len(sys.argv) > 2 else out / "runs")
    milestone_chart(found, out, first_buildings, "buildings.png", "building, in the order built (first town)")
    milestone_chart(found, out, first_levels, "levels.png", "player level (first reached)")
    series_chart(found, out, "gold_per_second", "gold_per_second.png", "gold per second", log=True)
    series_chart(found, out, "town_bonus", "town_bonus.png", "lasting bonus of the new towns (1 = +100 %)",
                 log=False)
    gems_chart(found, out)
    wait_chart(found, out)
    adventure_chart(found, out)
    returns_chart(found, out)


if __name__ == "__main__":
    main()
