#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quillbrook
if [ $# -eq 0 ]; then
  # Until the window exists the game plays itself headless for one simulated hour.
  set -- --headless --autoplay --seconds 3600 --save-dir "${HOME}/.local/share/quillbrook"
fi
exec ./build/release/quillbrook "$@"
