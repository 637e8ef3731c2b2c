#!/bin/bash
# contact sheet of a folder: sheet.sh <folder under art> <out.png> [tile]
REPO=$(cd "$(dirname "$0")/../.." && pwd)
D=$REPO/assets/art/$1
T=/tmp/pv/sheet_$$; rm -rf $T; mkdir -p $T
for f in $(find $D -name '*.svg' | sort); do n=${f#$D/}; n=${n%.svg}; o=$T/$(echo $n | tr / _).png; rsvg-convert -o $o $f; done
montage -label '%t' $T/*.png -geometry '+6+6' -tile ${3:-8x} -background '#777' -fill white -pointsize 11 -resize '180x180>' $2
rm -rf $T
