#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and opens its window. Arguments go to the game.
# With --web instead: builds the browser version and serves it on 127.0.0.1 (a phone on the same
# machine's browser, or a desktop browser in its phone view, opens the printed address).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  shift
  ./tools/web/build.sh
  exec python3 tools/web/serve.py "$@"
fi
./tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quillbrook
# Without arguments the game opens its window; any arguments go to the game instead.
exec ./build/release/quillbrook "$@"
