"""The OK button's glyph: a check mark, normal and disabled, in 16 colours.

Drawn pixel by pixel rather than from SVG because a 4-bit picture must use the
fixed palette exactly; antialiasing would only produce colours it lacks.
"""

# The classic 16-colour palette; olive (index 3) is the transparent colour.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
OLIVE, GREEN, NAVY, GREY, LIME, WHITE = 3, 2, 4, 8, 10, 15

SIZE = 18
# The check's two strokes on the 18 x 18 cell: short arm down-right, long arm up-right.
STROKES = [((3.0, 9.0), (7.0, 13.0)), ((7.0, 13.0), (14.5, 4.0))]
HALF_WIDTH = 1.45


def _distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def check_shape(scale=1):
    """The check on a cell of SIZE * scale pixels; each pixel is sampled at its
    centre, in the 18-pixel design's units."""
    n = SIZE * scale

    def at(i):
        return (i + 0.5) / scale - 0.5

    return [[any(_distance((at(x), at(y)), a, b) <= HALF_WIDTH for a, b in STROKES)
             for x in range(n)] for y in range(n)]


def _inside(shape, x, y):
    n = len(shape)
    return 0 <= x < n and 0 <= y < n and shape[y][x]


def enabled(shape, scale=1):
    # Highlight and shadow are one design pixel wide: `scale` pixels.
    n = len(shape)
    steps = range(1, scale + 1)
    cell = [[OLIVE] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            if shape[y][x]:
                # Lit from the upper left: edges facing it get the highlight.
                lit = any(not _inside(shape, x, y - k) or not _inside(shape, x - k, y - k)
                          for k in steps)
                cell[y][x] = LIME if lit else GREEN
            elif any(_inside(shape, x - k, y - k) or _inside(shape, x - k, y) for k in steps) and \
                    not any(shape[yy][x] for yy in range(y + 1, n)):
                # Shadow only under the lower edge, not inside the notch.
                cell[y][x] = NAVY
    return cell


def disabled(shape, scale=1):
    # Embossed look: a white copy one design pixel down-right, the grey shape over it.
    n = len(shape)
    cell = [[OLIVE] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            if shape[y][x]:
                cell[y][x] = GREY
            elif any(_inside(shape, x - k, y - k) for k in range(1, scale + 1)):
                cell[y][x] = WHITE
    return cell


def ok_glyph(scale=1, state="normal"):
    """Index rows (top first) of one picture of the button's glyph, 18 x 18 at
    scale 1: the normal or the disabled check mark."""
    shape = check_shape(scale)
    rows = enabled(shape, scale) if state == "normal" else disabled(shape, scale)
    # The lower-left pixel tells the button which colour is transparent.
    assert rows[-1][0] == OLIVE
    return rows
