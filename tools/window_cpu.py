#!/usr/bin/env python3
"""Measures what the game's window costs while it idles: the CPU of the whole process and of its
main thread, on the town, with a panel open and unfocused, on a virtual display (Xvfb; the GL
there is Mesa's software one). Several builds are measured in one run, in turns, so that their
figures are comparable on a busy machine (compare ratios, not absolute figures).

Each build starts in a folder of its own from the same town (a save the first build plays
headless for a quarter of an hour of game time just before), answers the play-statistics
question, and is measured for `--seconds` in each state; `--rounds` times over. The table gives min / median / max of each
state's share of a core, and the ratio of each build's median to the first build's.

Usage: python3 tools/window_cpu.py [--seconds N] [--rounds N] [--size WxH] [--threads]
                                   [--env NAME=VALUE] [--shots DIR] GAME [GAME...]
GAME is the game's program (for example build/release/quillbrook).
Needs Xvfb, xdotool, xwininfo and, for --shots, ImageMagick: `tools/setup-debian.sh --display`.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
STATES = ("town", "panel", "unfocused")
# The loading screen shows for five seconds; the town has settled a few seconds later.
SETTLE_SECONDS = 9.0


def cpu_seconds(stat_path):
    """User and system CPU seconds of a process or thread so far, and its name."""
    with open(stat_path) as f:
        text = f.read()
    name = text[text.index("(") + 1 : text.rindex(")")]
    fields = text.rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS, name


def threads(pid):
    """CPU seconds so far of each thread of the process, by thread id, with its name."""
    found = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            found[tid] = cpu_seconds(f"/proc/{pid}/task/{tid}/stat")
        except (OSError, ValueError):
            continue
    return found


def share_of_a_core(pid, seconds):
    """Over the next `seconds`: the share of a core of the process, of its main thread, and of
    each kind of thread (by name)."""
    start_process, _ = cpu_seconds(f"/proc/{pid}/stat")
    start_threads, start = threads(pid), time.monotonic()
    time.sleep(seconds)
    end_process, _ = cpu_seconds(f"/proc/{pid}/stat")
    end_threads, elapsed = threads(pid), time.monotonic() - start
    by_name = {}
    for tid, (used, name) in end_threads.items():
        # Pools of worker threads (the software GL's rasterisers) count as one.
        name = re.sub(r"-?[0-9]+$", "-*", name) if tid != str(pid) else "main"
        before = start_threads.get(tid, (0.0, name))[0]
        by_name[name] = by_name.get(name, 0.0) + 100.0 * (used - before) / elapsed
    main_used = end_threads[str(pid)][0] - start_threads[str(pid)][0]
    return {
        "process": 100.0 * (end_process - start_process) / elapsed,
        "main": 100.0 * main_used / elapsed,
        "threads": by_name,
    }


class Display:
    """A virtual display of its own for the run."""

    def __init__(self):
        self.number = None
        self.process = None

    def start(self):
        for number in range(150, 400):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            self.process = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1400x2000x24"],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            if self.process.poll() is None:
                self.number = number
                return
        raise RuntimeError("no virtual display could be started")

    @property
    def name(self):
        return f":{self.number}"

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait(timeout=10)


def xdotool(display, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display.name),
                            capture_output=True, text=True)
    return result.stdout.strip()


def game_window(display, pid):
    for _ in range(100):
        found = xdotool(display, "search", "--onlyvisible", "--pid", str(pid))
        if found:
            return found.splitlines()[0]
        time.sleep(0.2)
    raise RuntimeError("the game's window did not appear")


def make_town(game, save):
    """A town a quarter of an hour into a new game, dated now: built, with timers running."""
    subprocess.run([game, "--headless", "--autoplay", "--new-game", "--seconds", "900", "--seed", "7",
                    "--save-dir", save], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click(display, window, size, x, y):
    """A click at a point given as fractions of the window's width and height."""
    width, height = size
    xdotool(display, "mousemove", "--window", window, str(int(width * x)), str(int(height * y)), "click", "1")


def shot(display, window, options, name):
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)
        subprocess.run(["import", "-window", window, os.path.join(options.shots, name + ".png")],
                       env=dict(os.environ, DISPLAY=display.name), check=False)


def measure(game, options, display, label):
    """One round of one build: the share of a core in each state."""
    folder = tempfile.mkdtemp(prefix="quillbrook-window-cpu-")
    save = os.path.join(folder, "save")
    make_town(options.games[0], save)
    size = tuple(int(n) for n in options.size.split("x"))
    environment = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
    environment.update(item.split("=", 1) for item in options.env)
    with open(os.path.join(folder, "game.log"), "w") as log:
        process = subprocess.Popen([game, "--size", options.size, "--save-dir", save],
                                   env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        window = game_window(display, process.pid)
        xdotool(display, "windowmove", window, "0", "0")
        xdotool(display, "windowfocus", window)
        time.sleep(SETTLE_SECONDS)
        # The play-statistics question: accepted, then closed.
        click(display, window, size, 0.5, 0.631)
        time.sleep(1.0)
        click(display, window, size, 0.870, 0.344)
        time.sleep(3.0)
        shot(display, window, options, label + "-town")
        figures = {"town": share_of_a_core(process.pid, options.seconds)}
        # The workshop on the right bank opens its panel.
        click(display, window, size, 0.833, 0.729)
        time.sleep(2.0)
        shot(display, window, options, label + "-panel")
        figures["panel"] = share_of_a_core(process.pid, options.seconds)
        xdotool(display, "key", "--window", window, "Escape")
        time.sleep(1.0)
        # No window manager: focus moves to the root window, as when the player switches away.
        root = subprocess.run(["xwininfo", "-root"], env=dict(os.environ, DISPLAY=display.name),
                              capture_output=True, text=True).stdout
        root_id = next(line.split()[3] for line in root.splitlines() if "Window id" in line)
        xdotool(display, "windowfocus", root_id)
        time.sleep(2.0)
        figures["unfocused"] = share_of_a_core(process.pid, options.seconds)
        return figures
    finally:
        process.terminate()
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def spread(values):
    values = sorted(values)
    return f"{values[0]:.1f} / {statistics.median(values):.1f} / {values[-1]:.1f}"


def report(results, options):
    games = list(results)
    first = results[games[0]]
    print(f"Share of a core (%), min / median / max over {options.rounds} rounds of {options.seconds:g} s, "
          f"{options.size}; ratio: median against {games[0]}")
    print("| state | build | process | ratio | main thread | ratio |")
    print("|---|---|---|---|---|---|")
    for state in STATES:
        for game in games:
            rounds = results[game]
            row = [state, game]
            for key in ("process", "main"):
                values = [r[state][key] for r in rounds]
                base = statistics.median(r[state][key] for r in first)
                ratio = statistics.median(values) / base if base > 0 else float("nan")
                row += [spread(values), f"{100.0 * ratio:.0f} %"]
            print("| " + " | ".join(row) + " |")
    if options.threads:
        print("\nMedian share of a core by thread name")
        for state in STATES:
            for game in games:
                names = sorted({n for r in results[game] for n in r[state]["threads"]})
                cells = []
                for name in names:
                    median = statistics.median(r[state]["threads"].get(name, 0.0) for r in results[game])
                    if median >= 0.1:
                        cells.append(f"{name} {median:.1f}")
                print(f"{state:9} {game}: " + ", ".join(cells))


def main():
    parser = argparse.ArgumentParser(description="CPU of the game's window while it idles.")
    parser.add_argument("games", nargs="+")
    parser.add_argument("--seconds", type=float, default=15)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--threads", action="store_true", help="also the share of each kind of thread")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE for the game")
    parser.add_argument("--shots", help="a folder for a screenshot of the town and the panel each round")
    options = parser.parse_args()
    results = {game: [] for game in options.games}
    games_labels = {game: f"game{index + 1}" for index, game in enumerate(options.games)}
    display = Display()
    display.start()
    try:
        for round_number in range(options.rounds):
            for game in options.games:
                print(f"round {round_number + 1}: {game}", file=sys.stderr)
                label = f"{games_labels[game]}-{round_number + 1}"
                results[game].append(measure(game, options, display, label))
    finally:
        display.stop()
    report(results, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
