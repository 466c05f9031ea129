#!/bin/sh
# Writes an enlarged contact sheet of every 1x picture, for looking the set over.
# Needs ImageMagick (montage).  Usage: preview.sh [output.png]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
pics="$here/../../ui/pictures"
out=${1:-/tmp/vellmar-pictures.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
montage "$pics"/hero[0-9][0-9].bmp -filter point -resize 600% -tile 8x -geometry +6+6 \
  -background black "$work/heroes.png"
montage "$pics"/attack.bmp "$pics"/armor.bmp "$pics"/strength.bmp "$pics"/agility.bmp \
  "$pics"/intelligence.bmp "$pics"/ok-glyph.bmp "$pics"/program.ico "$pics"/program-48.png \
  -filter point -resize 600% -tile 8x -geometry +6+6 -background black "$work/icons.png"
convert "$work/heroes.png" "$work/icons.png" -background black -gravity west -append "$out"
echo "$out"
