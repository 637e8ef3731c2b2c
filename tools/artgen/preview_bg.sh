#!/bin/bash
# composite far (scaled to 1280x720) + near (native, cropped) for each map/hero
REPO=$(cd "$(dirname "$0")/../.." && pwd)
A=$REPO/assets/art/maps/bg
for s in 1 2 3 4 5; do for h in spartan warrior; do
  rsvg-convert -o /tmp/pv/far.png $A/map${s}_${h}_far.svg
  rsvg-convert -o /tmp/pv/near.png $A/map${s}_${h}_near.svg
  convert /tmp/pv/far.png -resize 1280x720 \( /tmp/pv/near.png -crop 1280x720+0+0 +repage \) -composite /tmp/pv/comp_${s}_${h}.png
done; done
