#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's own source packages, with Debian's
# emscripten, into a cache keyed by the package versions and this recipe:
#   scripts/web/libs.sh            prints the prefix (lib/, include/) on its last line
# GB_WEB_CACHE overrides the cache folder (default ~/.cache/gatebreak-web). Works offline once the
# sources are in the cache; fetching them needs only the Debian mirror the machine already uses.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/web/env.sh
source "$here/env.sh"
# Configure checks may run what emscripten makes under node; Node 20's built-in fetch confuses the
# code emscripten 3.1.6 generates.
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"

# Source package -> what it gives us. zlib and libpng are left out on purpose: SDL2_image reads PNG
# through its built-in decoder and FreeType needs neither for TrueType fonts.
packages=(libsdl2 freetype box2d nlohmann-json3 sqlite3 libsdl2-image libsdl2-ttf libsdl2-mixer)

say() { echo "web-libs: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# Debian's source entries for the mirror and suites the machine's binary entries use.
ensure_deb_src() {
  if apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources'; then
    return
  fi
  local list=/etc/apt/sources.list.d/gatebreak-src.sources
  say "adding deb-src entries ($list) for the mirrors already in use"
  local tmp
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$tmp"
    list=/etc/apt/sources.list.d/gatebreak-src.list
  else
    rm -f "$tmp"
    die "no apt sources to derive deb-src entries from"
  fi
  as_root install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  as_root apt-get update -qq
}

candidate_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

# The key: every package version, the compiler and this recipe.
ensure_deb_src
if [ -z "$(candidate_version libsdl2)" ]; then
  as_root apt-get update -qq # source entries there, their lists not yet fetched
fi
versions=""
for p in "${packages[@]}"; do
  v=$(candidate_version "$p")
  [ -n "$v" ] || die "apt knows no source package $p (is there a deb-src entry?)"
  versions+="$p=$v "
done
recipe=$(sha256sum <"$here/libs.sh" | cut -c1-12)
emver=$(emcc --version 2>/dev/null | head -1 | grep -o '[0-9]\+\.[0-9]\+\.[0-9]\+' | tail -1)
key=$(echo "$versions emcc=$emver recipe=$recipe" | sha256sum | cut -c1-16)
root=${GB_WEB_CACHE:-$HOME/.cache/gatebreak-web}/$key
prefix=$root/prefix
if [ -f "$prefix/.complete" ]; then
  say "libraries up to date in $prefix"
  echo "$prefix"
  exit 0
fi

say "building into $root"
say "  $versions"
say "  emcc $emver, recipe $recipe"
rm -rf "$root/build" "$prefix"
mkdir -p "$root/src" "$root/build" "$root/logs" "$prefix"
started=$(date +%s)

# Sources, unpacked with Debian's patches applied.
(
  cd "$root/src"
  missing=()
  for p in "${packages[@]}"; do
    ls "${p}"_*.dsc >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get source -qq --download-only "${missing[@]}" >"$root/logs/download.log" 2>&1 ||
      die "could not download sources (see $root/logs/download.log)"
  fi
  for p in "${packages[@]}"; do
    [ -d "$p" ] || dpkg-source -x "$(ls "${p}"_*.dsc | head -1)" "$p" >>"$root/logs/unpack.log" 2>&1 ||
      die "could not unpack $p (see $root/logs/unpack.log)"
  done
)
srcdir() { echo "$root/src/$1"; }

cmake_lib() { # NAME SOURCE_DIR cmake-args...
  local name=$1 dir=$2
  shift 2
  local b=$root/build/$name
  {
    emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" &&
      cmake --build "$b" --parallel "$(nproc)" && cmake --install "$b"
  } >"$root/logs/$name.log" 2>&1 || {
    tail -30 "$root/logs/$name.log" >&2
    die "$name failed (full log: $root/logs/$name.log)"
  }
  say "  $name done ($(($(date +%s) - started)) s)"
}

sdl2() {
  cmake_lib SDL2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}
freetype() {
  cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
box2d() {
  cmake_lib box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
}
json() {
  cmake_lib nlohmann_json "$(srcdir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
# The amalgamation comes from SQLite's own configure.
sqlite() {
  local b=$root/build/sqlite
  mkdir -p "$b"
  {
    cd "$b" && "$(srcdir sqlite3)/configure" --disable-tcl >/dev/null && make sqlite3.c &&
      emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 &&
      emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && mkdir -p "$prefix/include" &&
      cp sqlite3.h sqlite3ext.h "$prefix/include/"
  } >"$root/logs/sqlite.log" 2>&1 || {
    tail -30 "$root/logs/sqlite.log" >&2
    die "sqlite failed (full log: $root/logs/sqlite.log)"
  }
  say "  sqlite done ($(($(date +%s) - started)) s)"
}
sdl2_image() {
  cmake_lib SDL2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}
sdl2_ttf() {
  cmake_lib SDL2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
sdl2_mixer() {
  cmake_lib SDL2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
}

# Runs the named steps side by side; the first that fails stops the others and the script.
side_by_side() {
  local pids=() f pid
  for f in "$@"; do
    "$f" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    if ! wait "$pid"; then
      kill "${pids[@]}" 2>/dev/null || true
      exit 1
    fi
  done
}

# SDL's configure runs its checks one by one: start it first, the others beside it.
side_by_side sdl2 freetype box2d json sqlite
side_by_side sdl2_image sdl2_ttf sdl2_mixer

echo "$versions" >"$prefix/.complete"
# Only the prefix is used from here on: the sources and build trees are ~340 MB of disk.
rm -rf "$root/src" "$root/build"
say "libraries built in $(($(date +%s) - started)) s"
echo "$prefix"
