#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. With --web also
# what the browser build needs (emscripten, and dpkg-dev to unpack source packages), with
# --browser the browser its test drives, with --display a virtual display and what drives a
# window on it (tools/window_cpu.py).
set -euo pipefail

packages=(cmake g++ make clang-format libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
          # clang and its runtime libraries (libFuzzer, sanitizers) for tools/fuzz.sh.
          clang libclang-rt-14-dev
          # matplotlib for the pacing report's charts (tools/balance/report).
          python3-matplotlib
          # The zone rules the simulated clocks and their tests read.
          tzdata
          # The sources of the locale the number formatting tests build (a decimal comma).
          locales)
for group in "$@"; do
  case $group in
    --web) packages+=(emscripten dpkg-dev libfreetype-dev) ;;
    --browser) packages+=(chromium chromium-driver) ;;
    --display) packages+=(xvfb xdotool x11-utils imagemagick) ;;
    *) echo "setup-debian.sh: unknown option $group (--web, --browser, --display)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
