"""Small readers and writers for the picture formats the program ships.

Written by hand rather than through an imaging library so that every header
field is exactly what the window code expects (24-bit BI_RGB, 4-bit paletted,
32-bit with alpha, classic 8-bit ICO with an AND mask), and so that regenerating needs nothing
beyond Python and rsvg-convert.
"""

import struct
import zlib

# Pixels are lists of rows, top row first; each pixel an (r, g, b) or
# (r, g, b, a) tuple.  BMP stores rows bottom-up, so the writers flip.


def read_png(path):
    """Decode the 8-bit RGB/RGBA non-interlaced PNGs that rsvg-convert makes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos = 8
    idat = b""
    width = height = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError(path + ": unsupported PNG layout")
            channels = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    prev = bytearray(stride)
    p = 0
    for _ in range(height):
        ftype = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        prev = line
    return rows


def png_bytes(rows):
    """RGBA rows as a plain PNG (filter 0, one IDAT)."""
    h = len(rows)
    w = len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def write_png(path, rows):
    """Write RGBA rows as a plain PNG."""
    with open(path, "wb") as f:
        f.write(png_bytes(rows))


# The icns element types that hold a PNG of a given size (macOS 10.7 and on).
ICNS_PNG_TYPES = {128: b"ic07", 256: b"ic08", 512: b"ic09"}


def write_icns(path, images):
    """Write a macOS .icns of RGBA images {size: rows}, each stored as PNG.

    The file is 'icns' and its total length, then one element per image:
    its four-letter type, its length with this 8-byte header, the PNG."""
    body = b""
    for size, rows in sorted(images.items()):
        data = png_bytes(rows)
        body += ICNS_PNG_TYPES[size] + struct.pack(">I", 8 + len(data)) + data
    with open(path, "wb") as f:
        f.write(b"icns" + struct.pack(">I", 8 + len(body)) + body)


def _row_pad(n):
    return (4 - n % 4) % 4


def write_bmp24(path, rows):
    """Uncompressed 24-bit BI_RGB BMP, bottom-up, rows padded to 4 bytes."""
    h = len(rows)
    w = len(rows[0])
    pad = _row_pad(w * 3)
    pixels = bytearray()
    for row in reversed(rows):
        for px in row:
            pixels += bytes((px[2], px[1], px[0]))
        pixels += b"\x00" * pad
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def bmp32_bytes(rows):
    """RGBA rows as a 32-bit BMP with its alpha channel: a BITMAPV4HEADER with
    BI_BITFIELDS masks for blue, green, red and alpha bytes, bottom-up, not
    premultiplied (the colour channels are stored as given)."""
    h = len(rows)
    w = len(rows[0])
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    offset = 14 + 108
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 108, w, h, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    # The channel masks, then the colour space ("sRGB"), whose end points and
    # gamma go unused.
    info += struct.pack("<IIII4s", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, b"BGRs")
    info += b"\x00" * 48
    return header + info + bytes(pixels)


def write_bmp32(path, rows):
    with open(path, "wb") as f:
        f.write(bmp32_bytes(rows))


def write_bmp4(path, indices, palette):
    """Uncompressed 4-bit paletted BMP; indices are rows of palette indices."""
    if len(palette) != 16:
        raise ValueError("a 4-bit picture needs 16 palette entries")
    h = len(indices)
    w = len(indices[0])
    row_bytes = (w + 1) // 2
    pad = _row_pad(row_bytes)
    pixels = bytearray()
    for row in reversed(indices):
        line = bytearray(row_bytes)
        for x, i in enumerate(row):
            if x % 2 == 0:
                line[x // 2] |= i << 4
            else:
                line[x // 2] |= i
        pixels += line + b"\x00" * pad
    pal = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + pal + pixels)


def quantize(colors, count):
    """Median cut: reduce a list of (r, g, b) to at most `count` representatives."""
    unique = sorted(set(colors))
    if len(unique) <= count:
        return unique
    weights = {}
    for c in colors:
        weights[c] = weights.get(c, 0) + 1
    boxes = [unique]
    while len(boxes) < count:
        # Split the box with the widest channel spread, weighted by how many
        # pixels it covers, so large flat areas keep their exact colour.
        best = None
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
            k = spans.index(max(spans))
            score = spans[k] * (sum(weights[c] for c in box) ** 0.5)
            if best is None or score > best[0]:
                best = (score, i, k)
        if best is None:
            break
        _, i, k = best
        box = sorted(boxes.pop(i), key=lambda c: c[k])
        half = len(box) // 2
        boxes += [box[:half], box[half:]]
    reps = []
    for box in boxes:
        total = sum(weights[c] for c in box)
        reps.append(tuple(round(sum(c[k] * weights[c] for c in box) / total) for k in range(3)))
    return reps


def nearest(palette, c):
    return min(range(len(palette)),
               key=lambda i: (palette[i][0] - c[0]) ** 2 * 3 + (palette[i][1] - c[1]) ** 2 * 4
               + (palette[i][2] - c[2]) ** 2 * 2)


def write_ico8(path, rows, matte=(0, 0, 0)):
    """Classic single-image ICO: 8-bit paletted XOR bitmap plus 1-bit AND mask.

    Pixels at least half opaque are kept, blended over `matte` so antialiased
    edges do not leave a light fringe; the rest become transparent.
    """
    h = len(rows)
    w = len(rows[0])
    opaque = []
    solid = []
    for row in rows:
        o_row, s_row = [], []
        for (r, g, b, a) in row:
            keep = a >= 128
            o_row.append(keep)
            t = a / 255.0
            s_row.append(tuple(round(v * t + m * (1 - t)) for v, m in zip((r, g, b), matte)))
        opaque.append(o_row)
        solid.append(s_row)
    used = [solid[y][x] for y in range(h) for x in range(w) if opaque[y][x]]
    # Index 0 stays black: transparent pixels use it, as Windows expects.
    palette = [(0, 0, 0)] + quantize(used, 255)
    palette += [(0, 0, 0)] * (256 - len(palette))
    cache = {}
    xor = bytearray()
    for y in reversed(range(h)):
        for x in range(w):
            if not opaque[y][x]:
                xor.append(0)
                continue
            c = solid[y][x]
            if c not in cache:
                cache[c] = 1 + nearest(palette[1:], c)
            xor.append(cache[c])
        xor += b"\x00" * _row_pad(w)
    mask_row = (w + 7) // 8
    and_mask = bytearray()
    for y in reversed(range(h)):
        line = bytearray(mask_row)
        for x in range(w):
            if not opaque[y][x]:
                line[x // 8] |= 0x80 >> (x % 8)
        and_mask += line + b"\x00" * _row_pad(mask_row)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, len(xor) + len(and_mask), 0, 0, 256, 0)
    pal = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    image = info + pal + bytes(xor) + bytes(and_mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)
