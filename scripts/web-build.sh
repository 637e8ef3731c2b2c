#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, gatebreak.js, gatebreak.wasm and
# gatebreak.data. Installs what is missing (Debian packages only), builds the libraries from
# Debian's sources once (scripts/web/libs.sh keeps them in a cache), makes the assets with the
# native build and packs them smaller: music and effects as OGG, PNGs recompressed.
#   GB_WEB_BUILD_DIR  output folder (default build-web)
#   GB_BUILD_DIR      the native build that makes the assets (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web/env.sh
started=$(date +%s)
out=${GB_WEB_BUILD_DIR:-build-web}
native=${GB_BUILD_DIR:-build}

say() { echo "web-build: $*"; }

# Debian packages: the compiler, the tools that unpack and configure the library sources, the
# audio encoder and the PNG optimiser.
packages=(emscripten dpkg-dev tcl vorbis-tools optipng cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
scripts/install-deps.sh
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

prefix=$(scripts/web/libs.sh | tail -1)

# The assets as the native build makes them.
cmake -S . -B "$native" -G Ninja >/dev/null
cmake --build "$native" --target gb_assets --parallel "$(nproc)" >/dev/null
say "assets made in $native/assets"

# The packed tree: data and fonts as they are, PNGs recompressed losslessly, sound as OGG with the
# scenes pointing at it. Files already converted are kept while their source is older.
stage=$out/assets
mkdir -p "$stage" "$out/convert"
(
  cd "$native/assets"
  find . -type f \( -name '*.json' -o -name '*.ttf' -o -name '*.png' -o -name '*.wav' \) | sort
) >"$out/convert/files.txt"
while IFS= read -r f; do
  src=$native/assets/$f
  case "$f" in
  *.wav) dst=$stage/${f%.wav}.ogg ;;
  *) dst=$stage/$f ;;
  esac
  if [ ! -f "$dst" ] || [ "$src" -nt "$dst" ]; then
    mkdir -p "$(dirname "$dst")"
    case "$f" in
    *.wav) oggenc -Q -q 3 -o "$dst" "$src" ;;
    *.png) echo "$f" >>"$out/convert/png.txt" && cp "$src" "$dst" ;;
    *.json) sed -e 's#\(audio/[A-Za-z0-9_]*\)\.wav"#\1.ogg"#g' "$src" >"$dst" ;;
    *) cp "$src" "$dst" ;;
    esac
  fi
done <"$out/convert/files.txt"
if [ -s "$out/convert/png.txt" ]; then
  (cd "$stage" && tr '\n' '\0' <"../convert/png.txt" | xargs -0 -P "$(nproc)" -n 16 optipng -quiet -o2)
fi
rm -f "$out/convert/png.txt"
# Files the native tree no longer has leave the packed one too.
(cd "$stage" && find . -type f | sort) | while IFS= read -r f; do
  case "$f" in
  *.ogg) grep -qxF "${f%.ogg}.wav" "$out/convert/files.txt" || rm -f "$stage/$f" ;;
  *) grep -qxF "$f" "$out/convert/files.txt" || rm -f "$stage/$f" ;;
  esac
done
# The link packs the tree again only when something in it changed.
digest=$(cd "$stage" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum | cut -c1-40)
if [ "$(cat "$out/assets.stamp" 2>/dev/null)" != "$digest" ]; then echo "$digest" >"$out/assets.stamp"; fi

emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DGB_WEB_ASSETS="$(cd "$stage" && pwd)" >/dev/null
cmake --build "$out" --parallel "$(nproc)"

size() { du -k "$1" | cut -f1; }
say "built in $(($(date +%s) - started)) s: $out/index.html"
say "download: gatebreak.wasm $(size "$out/gatebreak.wasm") KiB, gatebreak.js $(size "$out/gatebreak.js") KiB," \
  "gatebreak.data $(size "$out/gatebreak.data") KiB (assets $(du -sk "$native/assets" | cut -f1) KiB before packing)"
say "play: python3 -m http.server --bind 127.0.0.1 --directory $out 8000, then open http://127.0.0.1:8000/"
