#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer) for
# WebAssembly from Debian's source packages, once, into a prefix outside the clone:
#   ${QB_WEB_DEPS_CACHE:-~/.cache/quillbrook/web-deps}/<key>
# The key names the versions of the packages (the same ones the desktop build uses) and a digest
# of this script, so a changed recipe or a new package version builds a fresh prefix and a fresh
# clone reuses an old one. Prints the prefix on its last line.
#
# Needs emscripten's tools on PATH and EM_CONFIG set (tools/web/build.sh does both). The sources
# come through a private list of deb-src lines under build/, leaving the system's lists alone.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${QB_WEB_JOBS:-$(nproc)}

# Source package, the binary package whose installed version we build, and the sources' folder.
sources=(
  "libsdl2 libsdl2-dev"
  "freetype libfreetype-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
)

installed_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null
}

key="emscripten-$(installed_version emscripten)"
for entry in "${sources[@]}"; do
  read -r source binary <<<"$entry"
  version=$(installed_version "$binary")
  if [ -z "$version" ]; then
    echo "web deps: $binary is not installed (run tools/setup-debian.sh)" >&2
    exit 1
  fi
  key+="_${source}-${version}"
done
key=$(printf '%s_recipe-%s' "$key" "$(sha256sum "$0" | cut -c1-12)" | tr -c 'A-Za-z0-9._+-' '_')
cache=${QB_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillbrook/web-deps}
prefix="$cache/$key"

if [ -f "$prefix/.complete" ]; then
  echo "web deps: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

work="$root/build/web-deps"
apt_dir="$work/apt"
rm -rf "$work" "$prefix"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial" "$work/src" "$prefix"

# Debian's own archive, as source lines only, for this release.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$apt_dir/sources.list" <<EOF
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
EOF
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=root")
echo "web deps: fetching the source packages" >&2
apt-get "${apt_options[@]}" update -qq
(
  cd "$work/src"
  for entry in "${sources[@]}"; do
    read -r source binary <<<"$entry"
    version=$(installed_version "$binary")
    # The installed version first, so the web build matches the desktop one; the archive may
    # have moved on, then its current version.
    apt-get "${apt_options[@]}" source -qq "$source=$version" >/dev/null 2>&1 ||
      apt-get "${apt_options[@]}" source -qq "$source" >/dev/null
  done
)
source_dir() {
  find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -1
}

# Static libraries only, no threads, nothing from outside but what is listed.
cmake_build() {
  local name=$1 dir=$2
  shift 2
  echo "web deps: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/build/$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
}

cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
sdl_config=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2_ttf "$(source_dir libsdl2-ttf)" "${sdl_config[@]}" -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The built-in loaders only: stb_image for PNG, nanosvg for SVG, miniz to write PNG files.
image_formats=(AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV)
image_off=()
for format in "${image_formats[@]}"; do
  image_off+=("-DSDL2IMAGE_$format=OFF")
done
cmake_build sdl2_image "$(source_dir libsdl2-image)" "${sdl_config[@]}" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${image_off[@]}"
# Its package file asks for libpng even when stb_image reads the PNG files.
sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
# WAV only: the game's sounds are WAV files.
cmake_build sdl2_mixer "$(source_dir libsdl2-mixer)" "${sdl_config[@]}" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_VORBIS= -DSDL2MIXER_OPUS=OFF

# nlohmann::json is headers only: the desktop's copy serves, with its CMake package files.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

echo "$key" >"$prefix/.complete"
rm -rf "$work"
echo "web deps: built into $prefix" >&2
echo "$prefix"
