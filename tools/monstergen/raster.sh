#!/bin/sh
# rasterise my character folders into a private assets tree for skelview
set -e
OUT=/work/main/build-art_chars2/myassets
for d in /work/main/assets/art/characters/flier_* /work/main/assets/art/characters/boss_*; do
  [ -d "$d" ] || continue
  for f in "$d"/*.svg; do
    rel=${f#/work/main/assets/}
    png="$OUT/${rel%.svg}.png"
    mkdir -p "$(dirname "$png")"
    if [ ! -f "$png" ] || [ "$f" -nt "$png" ]; then rsvg-convert -o "$png" "$f"; fi
  done
done
