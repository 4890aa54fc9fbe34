#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# them for a given time on given cores.
#
#   tools/fuzz.sh [--seconds N] [--cores LIST] [TARGET...]
#
# TARGET is `save` (the save loader) or `catalogue` (the catalogue loader); both when none is
# given. --seconds is the wall time of each run (default 600). --cores is a CPU list such as
# `2,3` or `4-7` (default: the first CPU); the targets run side by side, the cores dealt to them in
# turn, and a target given several cores runs that many fuzzing processes on them.
#
# The save loader starts from the seed corpus in tests/fuzz/corpus/save, the catalogue loader from
# the files of data/catalogue as they are now (written into build/fuzz/seeds/catalogue at each
# run); each keeps the inputs it learns in build/fuzz/corpus/<target>. Crashes, leaks, timeouts
# and out-of-memory inputs are written to build/fuzz/findings/<target>/ and fuzzing goes on; a
# summary of the executions and the findings is printed at the end. Keep a finding as a test by
# copying it (once the fault is mended) into tests/fuzz/crashes/<target>/, which the test command
# replays.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
cores=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    save|catalogue) targets+=("$1"); shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1 (see --help)" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(save catalogue)
[ -n "$cores" ] || cores=0

# The CPU list as single numbers.
cpu_list=()
IFS=',' read -ra parts <<< "$cores"
for part in "${parts[@]}"; do
  if [[ "$part" == *-* ]]; then
    for ((cpu = ${part%-*}; cpu <= ${part#*-}; cpu++)); do cpu_list+=("$cpu"); done
  else
    cpu_list+=("$part")
  fi
done

./tools/setup-debian.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${#cpu_list[@]}" --target SaveLoaderFuzzer CatalogueLoaderFuzzer

binary_of() { case "$1" in save) echo build/fuzz/SaveLoaderFuzzer ;; catalogue) echo build/fuzz/CatalogueLoaderFuzzer ;; esac; }

# Deal the cores to the targets in turn (a target gets at least one, shared if need be).
declare -A target_cpus
for index in "${!cpu_list[@]}"; do
  target="${targets[$((index % ${#targets[@]}))]}"
  target_cpus[$target]="${target_cpus[$target]:+${target_cpus[$target]},}${cpu_list[$index]}"
done
for index in "${!targets[@]}"; do
  target="${targets[$index]}"
  [ -n "${target_cpus[$target]:-}" ] || target_cpus[$target]="${cpu_list[$((index % ${#cpu_list[@]}))]}"
done

# A catalogue input is a file name on the first line and its text after it.
rm -rf build/fuzz/seeds/catalogue
mkdir -p build/fuzz/seeds/catalogue
for file in data/catalogue/*.json; do
  { basename "$file"; cat "$file"; } > "build/fuzz/seeds/catalogue/shipped-$(basename "$file" .json)"
done
seeds_of() { case "$1" in save) echo tests/fuzz/corpus/save ;; catalogue) echo build/fuzz/seeds/catalogue ;; esac; }

pids=()
for target in "${targets[@]}"; do
  cpus="${target_cpus[$target]}"
  workers=$(tr ',' '\n' <<< "$cpus" | wc -l)
  mkdir -p "build/fuzz/corpus/$target" "build/fuzz/findings/$target"
  log="build/fuzz/findings/$target/fuzz.log"
  echo "== $target: $seconds s on CPU $cpus ($workers process(es)), log in $log"
  # Leak checks after every input cost half the speed; the replay test runs the kept inputs
  # under the leak checker instead.
  taskset -c "$cpus" "$(binary_of "$target")" \
    -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -detect_leaks=0 \
    -dict="tests/fuzz/$target.dict" -artifact_prefix="build/fuzz/findings/$target/" \
    "build/fuzz/corpus/$target" "$(seeds_of "$target")" > "$log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for target in "${targets[@]}"; do
  log="build/fuzz/findings/$target/fuzz.log"
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  executions=$(sed -E 's/^#([0-9]+).*/\1/' <<< "$last")
  crashes=$(find "build/fuzz/findings/$target" -maxdepth 1 -type f \
              \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  echo "== $target: ${executions:-0} executions, $crashes finding file(s) in build/fuzz/findings/$target/"
  echo "   last status: ${last:-none}"
done
exit $status
