#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, quillbrook.js, quillbrook.wasm, the
# web manifest and the icons. The same sources as the desktop build, with the catalogue, pictures
# and sounds built in. Installs what is missing (emscripten and friends, through apt-get), builds
# the libraries once into a cache outside the clone (tools/web/deps.sh), then the game.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${QB_WEB_JOBS:-$(nproc)}

./tools/setup-debian.sh --web

# Debian's emscripten freezes its cache in /usr/share; ours is a writable copy under build/ that
# links to the prebuilt system libraries, so nothing is rebuilt and ports are never downloaded.
tools="$root/build/web-tools"
mkdir -p "$tools"
emscripten_root=$(dirname "$(readlink -f "$(command -v emcc)")")
[ -f "$emscripten_root/.emscripten" ] || emscripten_root=/usr/share/emscripten
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)
if [ "$(cat "$tools/emcache.version" 2>/dev/null)" != "$emscripten_version" ]; then
  rm -rf "$tools/emcache"
  cp -rs "$emscripten_root/cache" "$tools/emcache"
  rm -f "$tools/emcache/cache.lock"
  echo "$emscripten_version" >"$tools/emcache.version"
fi
{
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' -e '/^CACHE *=/d' "$emscripten_root/.emscripten"
  printf "\nCACHE = '%s'\n" "$tools/emcache"
} >"$tools/emscripten.config"
export EM_CONFIG="$tools/emscripten.config"
# Emscripten's JavaScript tools use Debian's node modules; a node not from Debian needs the path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

prefix=$(./tools/web/deps.sh | tail -1)

# The embedding tool runs on this machine while building, so it is built for it.
if [ ! -x "$tools/qb_embed" ] || [ cmake/EmbedAssets.cpp -nt "$tools/qb_embed" ]; then
  g++ -std=c++20 -O2 -o "$tools/qb_embed" cmake/EmbedAssets.cpp
fi

echo "== web build"
emcmake cmake -S . -B build/web-build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DQB_HOST_EMBED="$tools/qb_embed" -DQB_WERROR=ON >/dev/null
cmake --build build/web-build -j "$jobs" --target quillbrook

out=build/web
rm -rf "$out"
mkdir -p "$out"
cp build/web-build/quillbrook.js build/web-build/quillbrook.wasm build/web-build/quillbrook.data "$out/"
cp web/manifest.webmanifest "$out/"
python3 tools/web/make_icon.py "$out"
# The build's version names its offline copy: a new build is a new version (tools/web/finish.py
# writes it into the page and the service worker, with the list of files to keep).
python3 tools/web/finish.py web "$out"
