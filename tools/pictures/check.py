#!/usr/bin/env python3
"""Check every picture in ui/pictures/ for the exact format the program loads.

Parses the headers itself (no imaging library) and exits non-zero on the
first list of problems, so it can run in CI.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "ui", "pictures"))

sys.path.insert(0, HERE)
import heroes  # noqa: E402

# The portraits' sizes as the drawings give them.
HERO_SIZES = {i: size for i, (_, _, size, _) in enumerate(heroes.HEROES, start=1)}

ICON_SIZES = {
    "attack.bmp": (25, 24),
    "armor.bmp": (25, 25),
    "strength.bmp": (23, 23),
    "agility.bmp": (23, 23),
    "intelligence.bmp": (23, 23),
}

OLIVE = (128, 128, 0)
# The high-resolution renderings, NAME@2x.bmp and NAME@3x.bmp (the window
# icon's as program-48@2x.bmp and @3x.bmp).
HIGH_SCALES = (2, 3)


class Problems(list):
    def need(self, ok, message):
        if not ok:
            self.append(message)
        return ok


def read_bmp(path, problems):
    """Return (info dict, pixel rows top-first as (r, g, b)) or None."""
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if not problems.need(len(data) >= 54 and data[:2] == b"BM", f"{name}: not a BMP"):
        return None
    file_size, _, _, offset = struct.unpack("<IHHI", data[2:14])
    (hsize, w, h, planes, bpp, compression, image_size, _, _, used,
     _) = struct.unpack("<IiiHHIIiiII", data[14:54])
    problems.need(file_size == len(data), f"{name}: file size field {file_size} != {len(data)}")
    problems.need(hsize == 40, f"{name}: header size {hsize}, want BITMAPINFOHEADER (40)")
    problems.need(planes == 1, f"{name}: planes {planes}")
    problems.need(compression == 0, f"{name}: compression {compression}, want BI_RGB (0)")
    problems.need(h > 0, f"{name}: height {h}, want positive (bottom-up rows)")
    colours = used or (1 << bpp if bpp <= 8 else 0)
    palette = []
    for k in range(colours):
        b, g, r, _ = data[54 + 4 * k:58 + 4 * k]
        palette.append((r, g, b))
    problems.need(offset == 54 + 4 * colours, f"{name}: pixel offset {offset}")
    stride = (w * bpp + 31) // 32 * 4
    problems.need(len(data) - offset == stride * abs(h), f"{name}: pixel data length")
    problems.need(image_size in (0, stride * abs(h)), f"{name}: image size field {image_size}")
    rows = []
    for y in range(abs(h)):
        line = data[offset + y * stride:offset + (y + 1) * stride]
        row = []
        for x in range(w):
            if bpp == 24:
                b, g, r = line[3 * x:3 * x + 3]
                row.append((r, g, b))
            elif bpp == 4:
                byte = line[x // 2]
                row.append(palette[(byte >> 4) if x % 2 == 0 else (byte & 15)])
            elif bpp == 8:
                row.append(palette[line[x]])
        rows.append(row)
    rows.reverse()
    return {"width": w, "height": h, "bpp": bpp, "colours": colours}, rows


def check_bmp24(path, size, problems, unique_corner=True, scale=1):
    name = os.path.basename(path)
    got = read_bmp(path, problems)
    if got is None:
        return
    info, rows = got
    problems.need(info["bpp"] == 24, f"{name}: {info['bpp']} bits per pixel, want 24")
    problems.need(info["colours"] == 0, f"{name}: has a palette")
    problems.need((info["width"], info["height"]) == size,
                  f"{name}: {info['width']} x {info['height']}, want {size[0]} x {size[1]}")
    if unique_corner and info["bpp"] == 24:
        # The lower-left scale x scale block is the key colour, which occurs
        # nowhere else.
        key = rows[-1][0]
        block = all(rows[-1 - y][x] == key for y in range(scale) for x in range(scale))
        problems.need(block, f"{name}: lower-left {scale} x {scale} block not all {key}")
        same = sum(px == key for row in rows for px in row) - scale * scale
        problems.need(same == 0, f"{name}: lower-left colour {key} occurs {same} more times")


def check_glyph(path, problems, scale=1):
    name = os.path.basename(path)
    got = read_bmp(path, problems)
    if got is None:
        return
    info, rows = got
    problems.need(info["bpp"] == 4, f"{name}: {info['bpp']} bits per pixel, want 4")
    problems.need(info["colours"] == 16, f"{name}: {info['colours']} palette entries, want 16")
    want = (18 * scale, 18 * scale)
    problems.need((info["width"], info["height"]) == want,
                  f"{name}: {info['width']} x {info['height']}, want {want[0]} x {want[1]}")
    if info["bpp"] == 4:
        problems.need(rows[-1][0] == OLIVE, f"{name}: lower-left pixel {rows[-1][0]} is not olive")


def check_bmp32(path, size, problems):
    """The window's icon: 32 bits with an alpha channel (BITMAPV4HEADER,
    BI_BITFIELDS masks for blue, green, red, alpha bytes), bottom-up, with
    both see-through and opaque pixels."""
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if not problems.need(len(data) >= 122 and data[:2] == b"BM", f"{name}: not a BMP"):
        return
    file_size, _, _, offset = struct.unpack("<IHHI", data[2:14])
    hsize, w, h, planes, bpp, compression = struct.unpack("<IiiHHI", data[14:34])
    masks = struct.unpack("<IIII", data[54:70])
    problems.need(file_size == len(data), f"{name}: file size field {file_size} != {len(data)}")
    problems.need(hsize == 108, f"{name}: header size {hsize}, want BITMAPV4HEADER (108)")
    problems.need(planes == 1 and bpp == 32, f"{name}: planes {planes}, {bpp} bits per pixel")
    problems.need(compression == 3, f"{name}: compression {compression}, want BI_BITFIELDS (3)")
    problems.need(masks == (0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000),
                  f"{name}: channel masks {[hex(m) for m in masks]}")
    problems.need((w, h) == size, f"{name}: {w} x {h}, want {size[0]} x {size[1]} (bottom-up)")
    problems.need(offset == 122 and len(data) - offset == 4 * w * abs(h), f"{name}: pixel data")
    alphas = set(data[offset + 3::4])
    problems.need(0 in alphas and 255 in alphas, f"{name}: alpha values {sorted(alphas)[:4]}...")


def check_ico(path, problems):
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if not problems.need((reserved, kind, count) == (0, 1, 1), f"{name}: want one icon image"):
        return
    w, h, colours, _, planes, bpp, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    problems.need((w, h) == (48, 48), f"{name}: entry says {w} x {h}")
    problems.need(colours == 0 and bpp == 8, f"{name}: entry colour count {colours}, bpp {bpp}")
    problems.need(offset == 22 and offset + size == len(data), f"{name}: entry offset/size")
    (hsize, bw, bh, bplanes, bbpp, compression, _, _, _, used,
     _) = struct.unpack("<IiiHHIIiiII", data[offset:offset + 40])
    problems.need(hsize == 40 and bw == 48 and bh == 96, f"{name}: bitmap {bw} x {bh}, want 48 x 96")
    problems.need(bplanes == 1 and bbpp == 8 and compression == 0, f"{name}: bitmap not 8-bit BI_RGB")
    problems.need(used in (0, 256), f"{name}: {used} palette entries")
    xor_len = 48 * 48
    and_len = ((48 + 31) // 32 * 4) * 48
    problems.need(size == 40 + 256 * 4 + xor_len + and_len, f"{name}: image size {size}")
    mask = data[offset + 40 + 1024 + xor_len:offset + size]
    clear = sum(bin(b).count("1") for b in mask)
    problems.need(0 < clear < 48 * 48, f"{name}: AND mask is all one way ({clear} clear pixels)")


def check_png(path, size, problems):
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if not problems.need(data[:8] == b"\x89PNG\r\n\x1a\n", f"{name}: not a PNG"):
        return
    w, h, depth, ctype = struct.unpack(">IIBB", data[16:26])
    problems.need((w, h) == size, f"{name}: {w} x {h}, want {size[0]} x {size[1]}")
    problems.need(depth == 8 and ctype == 6, f"{name}: not 8-bit RGBA")
    problems.need(zlib.crc32(data[12:29]) == struct.unpack(">I", data[29:33])[0], f"{name}: bad IHDR CRC")


def check_icns(path, problems):
    """The macOS icon: 'icns', its length, then PNG elements of the sizes the
    Finder and the Dock use."""
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if not problems.need(data[:4] == b"icns", f"{name}: not an icns file"):
        return
    problems.need(struct.unpack(">I", data[4:8])[0] == len(data), f"{name}: length field")
    sizes = {b"ic07": 128, b"ic08": 256, b"ic09": 512}
    seen = set()
    at = 8
    while at + 8 <= len(data):
        kind, length = data[at:at + 4], struct.unpack(">I", data[at + 4:at + 8])[0]
        if not problems.need(length >= 8 and at + length <= len(data), f"{name}: element {kind!r} overruns"):
            return
        png = data[at + 8:at + length]
        if problems.need(kind in sizes, f"{name}: unexpected element {kind!r}"):
            seen.add(kind)
            w, h = struct.unpack(">II", png[16:24])
            problems.need(png[:8] == b"\x89PNG\r\n\x1a\n" and (w, h) == (sizes[kind], sizes[kind]),
                          f"{name}: {kind.decode()} is no {sizes[kind]} x {sizes[kind]} PNG")
        at += length
    problems.need(seen == set(sizes), f"{name}: has {sorted(k.decode() for k in seen)}")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DIR
    problems = Problems()
    expected = set()

    def have(name):
        expected.add(name)
        return problems.need(os.path.isfile(os.path.join(folder, name)), f"{name}: missing")

    for i, size in sorted(HERO_SIZES.items()):
        name = f"hero{i:02d}.bmp"
        if have(name):
            check_bmp24(os.path.join(folder, name), size, problems)
        for s in HIGH_SCALES:
            high = f"hero{i:02d}@{s}x.bmp"
            if have(high):
                check_bmp24(os.path.join(folder, high), (size[0] * s, size[1] * s), problems, scale=s)
    for name, size in ICON_SIZES.items():
        if have(name):
            check_bmp24(os.path.join(folder, name), size, problems)
        for s in HIGH_SCALES:
            high = name.replace(".bmp", f"@{s}x.bmp")
            if have(high):
                check_bmp24(os.path.join(folder, high), (size[0] * s, size[1] * s), problems, scale=s)
    for glyph_name in ("ok-glyph", "ok-glyph-disabled"):
        if have(f"{glyph_name}.bmp"):
            check_glyph(os.path.join(folder, f"{glyph_name}.bmp"), problems)
    for s in HIGH_SCALES:
        for glyph_name in ("ok-glyph", "ok-glyph-disabled"):
            if have(f"{glyph_name}@{s}x.bmp"):
                check_glyph(os.path.join(folder, f"{glyph_name}@{s}x.bmp"), problems, s)
        if have(f"program-48@{s}x.bmp"):
            check_bmp32(os.path.join(folder, f"program-48@{s}x.bmp"), (48 * s, 48 * s), problems)
    if have("program-48.bmp"):
        check_bmp32(os.path.join(folder, "program-48.bmp"), (48, 48), problems)
    if have("program.ico"):
        check_ico(os.path.join(folder, "program.ico"), problems)
    if have("program.icns"):
        check_icns(os.path.join(folder, "program.icns"), problems)
    for name, size in (("program-48.png", (48, 48)), ("program-256.png", (256, 256))):
        if have(name):
            check_png(os.path.join(folder, name), size, problems)

    for p in problems:
        print("FAIL", p)
    checked = len(expected)
    print(f"{checked - len({p.split(':')[0] for p in problems})} passed, "
          f"{len({p.split(':')[0] for p in problems})} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
