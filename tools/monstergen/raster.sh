#!/bin/sh
# rasterise my character folders into a private assets tree for skelview
set -e
REPO=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$REPO/build-art_chars2/myassets
for d in $REPO/assets/art/characters/flier_* $REPO/assets/art/characters/boss_*; do
  [ -d "$d" ] || continue
  for f in "$d"/*.svg; do
    rel=${f#$REPO/assets/}
    png="$OUT/${rel%.svg}.png"
    mkdir -p "$(dirname "$png")"
    if [ ! -f "$png" ] || [ "$f" -nt "$png" ]; then rsvg-convert -o "$png" "$f"; fi
  done
done
