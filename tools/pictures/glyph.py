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


def check_shape():
    return [[any(_distance((x, y), a, b) <= HALF_WIDTH for a, b in STROKES) for x in range(SIZE)]
            for y in range(SIZE)]


def _inside(shape, x, y):
    return 0 <= x < SIZE and 0 <= y < SIZE and shape[y][x]


def enabled(shape):
    cell = [[OLIVE] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if shape[y][x]:
                # Lit from the upper left: edges facing it get the highlight.
                lit = not _inside(shape, x, y - 1) or not _inside(shape, x - 1, y - 1)
                cell[y][x] = LIME if lit else GREEN
            elif (_inside(shape, x - 1, y - 1) or _inside(shape, x - 1, y)) and \
                    not any(shape[yy][x] for yy in range(y + 1, SIZE)):
                # Shadow only under the lower edge, not inside the notch.
                cell[y][x] = NAVY
    return cell


def disabled(shape):
    # Embossed look: a white copy one pixel down-right, the grey shape over it.
    cell = [[OLIVE] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if shape[y][x]:
                cell[y][x] = GREY
            elif _inside(shape, x - 1, y - 1):
                cell[y][x] = WHITE
    return cell


def ok_glyph():
    """Index rows (top first) of the 36 x 18 strip: enabled left, disabled right."""
    shape = check_shape()
    left, right = enabled(shape), disabled(shape)
    rows = [left[y] + right[y] for y in range(SIZE)]
    # The lower-left pixel tells the button which colour is transparent.
    assert rows[SIZE - 1][0] == OLIVE
    return rows
