#!/usr/bin/env python3
"""Measures what the web build costs a phone while it idles: the CPU of the browser's processes
(the page's renderer and the GPU process that draws it) in headless Chromium at 390 x 844, on the
town, with a panel open and with the page hidden. Several builds are measured in one run, in turns,
so that their figures are comparable on a busy machine (compare ratios, not absolute figures).

Usage: python3 tools/web/page_cpu.py [--seconds N] [--rounds N] BUILD_FOLDER [BUILD_FOLDER...]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser_test as bt  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


KINDS = {"renderer": b" --type=renderer", "gpu": b" --type=gpu-process"}


def browser_processes():
    """CPU seconds so far of Chromium's renderers and of its GPU process."""
    total = dict.fromkeys(KINDS, 0.0)
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                # Chromium writes its arguments back as one line.
                command = f.read().replace(b"\0", b" ")
            if b"chrom" not in command.split(b" ", 1)[0]:
                continue
            kind = next((kind for kind, flag in KINDS.items() if flag in command), None)
            if kind is None:
                continue
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total[kind] += (int(fields[11]) + int(fields[12])) / TICKS
        except OSError:
            continue
    return total


def share_of_a_core(seconds):
    """Per kind of process, the share of a core it used over the next `seconds`."""
    start_cpu, start = browser_processes(), time.monotonic()
    time.sleep(seconds)
    end_cpu, elapsed = browser_processes(), time.monotonic() - start
    return {kind: 100.0 * (end_cpu[kind] - start_cpu[kind]) / elapsed for kind in KINDS}


def measure(folder, seconds):
    site = bt.Site(folder)
    site.start()
    port = bt.free_port()
    driver_process = subprocess.Popen(["chromedriver", f"--port={port}"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    test = bt.Test(site, None)
    try:
        test.driver = bt.Driver(port)
        test.wait_for("the browser driver", lambda: bt._driver_ready(port), 20)
        test.driver.start(tempfile.mkdtemp(prefix="quillbrook-cpu-"))
        test.driver.open(site.url)
        test.past_start_questions("first visit")
        time.sleep(3)
        figures = {"town": share_of_a_core(seconds)}
        test.tap(bt.BUILDING)
        time.sleep(2)
        figures["panel"] = share_of_a_core(seconds)
        # A minimised window hides the page, as a phone's other app in front would.
        test.driver.command("POST", "/window/minimize", {})
        if test.driver.script("return document.visibilityState;") != "hidden":
            raise bt.Failure("the page did not become hidden")
        time.sleep(2)
        figures["hidden"] = share_of_a_core(seconds)
        return figures
    finally:
        test.driver.stop()
        driver_process.terminate()
        driver_process.wait(timeout=10)
        site.remove()


def main():
    parser = argparse.ArgumentParser(description="CPU of the web build while it idles.")
    parser.add_argument("folders", nargs="+")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    os.environ["QB_SERVE_QUIET"] = "1"
    results = {folder: [] for folder in options.folders}
    for _ in range(options.rounds):
        for folder in options.folders:
            results[folder].append(measure(folder, options.seconds))
    print("Share of a core, min / median / max over the rounds (renderer: the page; gpu: its drawing)")
    print("| build | process | town | panel open | hidden |")
    print("|---|---|---|---|---|")
    for folder, rounds in results.items():
        for kind in KINDS:
            cells = []
            for key in ("town", "panel", "hidden"):
                values = sorted(r[key][kind] for r in rounds)
                cells.append(f"{values[0]:.0f} / {statistics.median(values):.0f} / {values[-1]:.0f} %")
            print(f"| {os.path.basename(os.path.normpath(folder))} | {kind} | " + " | ".join(cells) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
