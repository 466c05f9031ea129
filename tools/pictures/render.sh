#!/bin/sh
# Regenerates every picture in ui/pictures/ from the drawings in this folder,
# then checks the results.  Needs python3 and rsvg-convert (librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "render.sh: rsvg-convert not found; install it with: apt-get install librsvg2-bin" >&2
  exit 1
fi
python3 "$here/make.py" "$@"
python3 "$here/check.py"
