#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and opens its window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quillbrook
# Without arguments the game opens its window; any arguments go to the game instead.
exec ./build/release/quillbrook "$@"
