#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every check: formatting, the content
# checker on data/, the release tests (warnings as errors) and the sanitizer tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup-debian.sh

jobs=$(nproc)

echo "== formatting"
./tools/format.sh --check

echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

echo "== content check"
./build/release/quillbrook --check-content data

echo "== release tests"
ctest --preset release -j "$jobs"

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target quillbrook_tests quillbrook
ctest --preset asan -j "$jobs"

echo "All checks passed."
