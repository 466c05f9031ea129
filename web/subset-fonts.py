#!/usr/bin/env python3
"""Writes the fonts the web build embeds, cut down to the characters of
web/font-characters.txt, after checking that each font has every one of
them and that the given texts use no others.

    subset-fonts.py CHARACTERS OUT_DIR FONT... [--text TEXT]...

Each FONT goes to OUT_DIR under its own name. Hinting, kerning (the GPOS
table and the older kern table) and the outline of the missing-glyph box
stay as they are, so the text draws with the same pixels as the full font.
Needs fontTools (Debian package fonttools).
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def read_characters(path):
    """The code points of a characters file: lines "U+XXXX" or
    "U+XXXX-YYYY", then a description; '#' starts a comment line."""
    points = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            field = line.split()[0]
            if not field.startswith("U+"):
                sys.exit(f"{path}:{number}: not a code point or range: {field}")
            first, _, last = field[2:].partition("-")
            low = int(first, 16)
            points.update(range(low, int(last, 16) + 1 if last else low + 1))
    return points


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("characters")
    parser.add_argument("out_dir")
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--text", action="append", default=[], help="a text the program shows")
    args = parser.parse_args()
    points = read_characters(args.characters)

    problems = []
    for text in args.text:
        outside = sorted({c for c in text if ord(c) not in points})
        if outside:
            problems.append(f"{text!r} has {', '.join(f'U+{ord(c):04X} {c!r}' for c in outside)}, "
                            f"which {args.characters} does not list")
    os.makedirs(args.out_dir, exist_ok=True)
    for path in args.fonts:
        font = TTFont(path, recalcTimestamp=False)
        missing = sorted(points - set(font.getBestCmap()))
        if missing:
            problems.append(f"{path} lacks " + ", ".join(f"U+{p:04X}" for p in missing))
            continue
        options = subset.Options()
        options.layout_features = ["*"]
        options.legacy_kern = True
        options.notdef_outline = True
        options.name_IDs = ["*"]
        options.name_legacy = True
        options.name_languages = ["*"]
        options.drop_tables += ["FFTM"]  # FontForge's time stamps
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=points)
        subsetter.subset(font)
        font.save(os.path.join(args.out_dir, os.path.basename(path)))
    for p in problems:
        print(f"subset-fonts.py: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
