#!/bin/sh
# Rasterise this task's character art into the private build's asset tree (as the build does).
set -e
B=/work/main/build-art_chars1/assets
for ch in "$@"; do
  mkdir -p $B/art/characters/$ch $B/skeletons
  for f in /work/main/assets/art/characters/$ch/*.svg; do
    n=$(basename $f .svg)
    if [ ! -f $B/art/characters/$ch/$n.png ] || [ $f -nt $B/art/characters/$ch/$n.png ]; then
      rsvg-convert -o $B/art/characters/$ch/$n.png $f
    fi
  done
  cp /work/main/assets/skeletons/$ch.json $B/skeletons/
done
