#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every check: formatting, the includes
# between the folders of src/ (tools/check-includes.sh), the content checker on data/, the
# release tests (warnings as errors), the pacing report on a small simulation, the sanitizer
# tests, then the browser build and its test in a phone-sized Chromium (skipped only where
# emscripten cannot be installed).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup-debian.sh

jobs=$(nproc)

echo "== formatting"
./tools/format.sh --check

echo "== includes follow the layers"
./tools/check-includes.sh

echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

echo "== content check"
./build/release/quillbrook --check-content data

echo "== release tests"
ctest --preset release -j "$jobs"

echo "== pacing report on a small simulation"
report_folder=build/release/balance-smoke
rm -rf "$report_folder"
# Two start hours, a morning and an evening one, of the 24 the full report plays.
# Goals that need more days read "not measured" here; the long run is cut to two days.
tools/balance/report --seeds 2 --days 2 --active-days 0.1 --long-days 2 --start-hours 9,21 --jobs "$jobs" \
  --out "$report_folder" >/dev/null
tools/balance/check_report "$report_folder"

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target quillbrook_tests quillbrook
ctest --preset asan -j "$jobs"

echo "== web build and browser test"
if ./tools/setup-debian.sh --web; then
  ./tools/web/build.sh
  ./tools/setup-debian.sh --browser
  python3 tools/web/browser_test.py build/web
else
  echo "SKIPPED: emscripten could not be installed here, so the web build and its browser test did not run"
fi

echo "All checks passed."
