#!/bin/sh
# Rasterise this task's character art into the private build's asset tree (as the build does).
set -e
REPO=$(cd "$(dirname "$0")/../.." && pwd)
B=$REPO/build-art_chars1/assets
for ch in "$@"; do
  mkdir -p $B/art/characters/$ch $B/skeletons
  for f in $REPO/assets/art/characters/$ch/*.svg; do
    n=$(basename $f .svg)
    if [ ! -f $B/art/characters/$ch/$n.png ] || [ $f -nt $B/art/characters/$ch/$n.png ]; then
      rsvg-convert -o $B/art/characters/$ch/$n.png $f
    fi
  done
  cp $REPO/assets/skeletons/$ch.json $B/skeletons/
done
