#!/usr/bin/env python3
"""Regenerate every committed picture in ui/pictures/ from the drawings here.

SVG drawings are rasterised by rsvg-convert at their exact pixel size; the
pixels are then written out by imgio's own BMP/ICO writers. Every picture the
window draws is also rendered at two and three times its size, as NAME@2x.bmp
and NAME@3x.bmp in the 1x picture's own layout (the window's icon as
program-48.bmp, program-48@2x.bmp and @3x.bmp, with alpha), for screens of
that density.
"""

import argparse
import os
import subprocess
import sys
import tempfile

# Keep the source folder free of __pycache__.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import glyph  # noqa: E402
import heroes  # noqa: E402
import icons  # noqa: E402
import imgio  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "ui", "pictures"))
HIGH_SCALES = (2, 3)


def rasterise(svg, size, work):
    src = os.path.join(work, "in.svg")
    png = os.path.join(work, "out.png")
    with open(src, "w") as f:
        f.write(svg)
    w, h = size
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, src], check=True)
    rows = imgio.read_png(png)
    if len(rows) != h or len(rows[0]) != w:
        raise RuntimeError("rsvg-convert gave the wrong size")
    return rows


def flatten(rows, back=(0, 0, 0)):
    """Drop alpha; full-frame pictures are opaque anyway, this only guards edges."""
    out = []
    for row in rows:
        out.append([tuple(round(c * a / 255 + m * (1 - a / 255)) for c, m in zip(px[:3], back))
                    for px in row for a in (px[3],)])
    return out


def mark_corner(rows, key, scale=1):
    """Make the lower-left pixel `key` and keep that colour out of the rest.

    The window treats the lower-left pixel's colour as transparent everywhere
    in the picture, so it must not occur anywhere else. At a scale of 2 or 3
    the corner is that many pixels each way: the 1x corner pixel, enlarged.
    """
    h = len(rows)
    corner = {(x, y) for y in range(h - scale, h) for x in range(scale)}
    for y, row in enumerate(rows):
        for x, px in enumerate(row):
            if px == key and (x, y) not in corner:
                r, g, b = px
                row[x] = (r, g, b + 1 if b < 255 else b - 1)
    for x, y in corner:
        rows[y][x] = key
    return rows


def corner_key(hex_colour):
    """A shade just off the frame colour, so the corner looks like frame."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return (max(r - 7, 0), max(g - 5, 0), min(b + 3, 255))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the pictures")
    parser.add_argument("--svg", help="also keep each rasterised SVG in this folder")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    def save_svg(name, svg):
        if args.svg:
            os.makedirs(args.svg, exist_ok=True)
            with open(os.path.join(args.svg, name + ".svg"), "w") as f:
                f.write(svg)

    with tempfile.TemporaryDirectory() as work:
        for i, (_, race, size, _) in enumerate(heroes.HEROES, start=1):
            svg = heroes.portrait(i)
            save_svg(f"hero{i:02d}", svg)
            rows = flatten(rasterise(svg, size, work))
            mark_corner(rows, corner_key(heroes.RACES[race][2]))
            imgio.write_bmp24(os.path.join(args.out, f"hero{i:02d}.bmp"), rows)
            for s in HIGH_SCALES:
                big = flatten(rasterise(svg, (size[0] * s, size[1] * s), work))
                mark_corner(big, corner_key(heroes.RACES[race][2]), s)
                imgio.write_bmp24(os.path.join(args.out, f"hero{i:02d}@{s}x.bmp"), big)

        for name, make in (("attack", icons.attack), ("armor", icons.armor),
                           ("strength", icons.strength), ("agility", icons.agility),
                           ("intelligence", icons.intelligence)):
            svg = make()
            save_svg(name, svg)
            w = int(svg.split('width="')[1].split('"')[0])
            h = int(svg.split('height="')[1].split('"')[0])
            rows = flatten(rasterise(svg, (w, h), work))
            # Icons get a unique corner too, in case they are drawn the same way.
            mark_corner(rows, (rows[-1][0][0], rows[-1][0][1], rows[-1][0][2]))
            imgio.write_bmp24(os.path.join(args.out, name + ".bmp"), rows)
            for s in HIGH_SCALES:
                big = flatten(rasterise(svg, (w * s, h * s), work))
                mark_corner(big, big[-1][0], s)
                imgio.write_bmp24(os.path.join(args.out, f"{name}@{s}x.bmp"), big)

        for size in (48, 256):
            svg = icons.program(size)
            save_svg(f"program-{size}", svg)
            rows = rasterise(svg, (size, size), work)
            imgio.write_png(os.path.join(args.out, f"program-{size}.png"), rows)
            if size == 48:
                imgio.write_ico8(os.path.join(args.out, "program.ico"), rows, matte=(26, 16, 6))
                # The window's icon, for the same decoder as the pictures.
                imgio.write_bmp32(os.path.join(args.out, "program-48.bmp"), rows)
        for s in HIGH_SCALES:
            svg = icons.program(48 * s)
            imgio.write_bmp32(os.path.join(args.out, f"program-48@{s}x.bmp"),
                              rasterise(svg, (48 * s, 48 * s), work))

        # The macOS application bundle's icon.
        imgio.write_icns(os.path.join(args.out, "program.icns"),
                         {size: rasterise(icons.program(size), (size, size), work)
                          for size in sorted(imgio.ICNS_PNG_TYPES)})

    for name, state in [("ok-glyph", "normal"), ("ok-glyph-disabled", "disabled")]:
        imgio.write_bmp4(os.path.join(args.out, f"{name}.bmp"), glyph.ok_glyph(1, state), glyph.PALETTE)
        for s in HIGH_SCALES:
            imgio.write_bmp4(os.path.join(args.out, f"{name}@{s}x.bmp"), glyph.ok_glyph(s, state),
                             glyph.PALETTE)
    print("pictures written to", args.out)


if __name__ == "__main__":
    main()
