#!/usr/bin/env python3
"""Writes every picture under data/art/ from the drawing code beside this file.

Deterministic: running it twice gives identical files. Standard library only.
Usage: python3 tools/art/make_art.py [repository root]
"""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import buildings  # noqa: E402
import heroes_art  # noqa: E402
import critters  # noqa: E402
import harbour_art  # noqa: E402
import pictures  # noqa: E402
import rewards_art  # noqa: E402
import town_art  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))


def write(name, text):
    path = os.path.join(ROOT, "data", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    count = 0
    for key in buildings.THEMES:
        for tier in range(6):
            write(f"art/generators/{key}_t{tier}", buildings.building_svg(key, tier))
            count += 1
        write(f"art/generators/{key}_icon", buildings.icon_svg(key))
        count += 1
    for module in (critters, pictures, town_art, harbour_art, rewards_art, heroes_art):
        count += module.write_all(write)
    print(f"wrote {count} pictures")


if __name__ == "__main__":
    main()
