#!/usr/bin/env bash
# Writes the static site from a web build of the program:
#   web/make-site.sh <program build folder> <site folder>
# Our page (as the build wrote it, with the program's name), the program
# (.js, .wasm), the document its icons open and the icon; each text and the
# program pre-compressed beside it (gzip, brotli) for servers that send
# those. Nothing else.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1 site=$2
rm -rf "$site"
mkdir -p "$site"
cp "$build/app/index.html" "$top/data/armor.html" "$build/app/vellmar-heroes.js" \
   "$build/app/vellmar-heroes.wasm" "$site/"
cp "$top/ui/pictures/program-48.png" "$site/icon.png"
# The page shows how much of the program has arrived; a server sending the
# compressed copy gives the copy's length, so the page holds the program's.
size=$(stat -c %s "$site/vellmar-heroes.wasm")
sed -i "s/data-program-bytes=\"[0-9]*\"/data-program-bytes=\"$size\"/" "$site/index.html"
grep -q "data-program-bytes=\"$size\"" "$site/index.html"
for f in index.html armor.html vellmar-heroes.js vellmar-heroes.wasm; do
  gzip -9 -n -k "$site/$f"
  brotli -q 11 -k "$site/$f"
done
