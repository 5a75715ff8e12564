"""Emblems (club colour, trim) and kits (three colours), 200 by 200."""

from .svg import *
from .symbols import embossed, lettering

# The outline, and the height and size of the motif in it.
SHAPES = {
    "Shield": (flatten(symmetric("M100,5 Q138,28 180,29 C184,112 166,162 100,196", 100), 14), 98, 94),
    "Roundel": (polygon(100, 100, 94, 72), 100, 90),
    "Diamond": (flatten(symmetric("M100,3 Q106,3 111,8 L192,89 Q201,100 192,111 L111,192 Q106,197 100,197", 100), 5), 100, 82),
    "Hexagon": (polygon(100, 100, 96, 6), 100, 94),
    "Pennant": ([(26, 8), (174, 8), (174, 144), (100, 195), (26, 144)], 96, 92),
}
MOTIFS = "Bats Ball Stumps Star Crown Bolt Flame Anchor Castle Sun Wave Mountain Tree Paw Snowflake Trophy".split()


def slanted(x, width, lean):
    return [(x, 0), (x + width, 0), (x + width + lean, 200), (x + lean, 200)]


def chevron(y, depth, drop):
    return [[(0, y), (100, y + drop), (100, y + drop + depth), (0, y + depth)],
            [(100, y + drop), (200, y), (200, y + depth), (100, y + drop + depth)]]


QUARTERS = [rectangle(100, 0, 100, 100), rectangle(0, 100, 100, 100)]

# Each is a list of convex panels.
FIELDS = [
    [rectangle(100, 0, 100, 200)],
    [rectangle(x, 0, 22, 200) for x in range(1, 200, 44)],
    [[(100, 100), polar(100, 100, 200, turn), polar(100, 100, 200, turn + 15)] for turn in range(-7, 352, 30)],
    QUARTERS,
    [slanted(150, 70, -170)],
    [rectangle(0, y, 200, 20) for y in range(10, 200, 40)],
    chevron(20, 30, 50) + chevron(80, 30, 50),
]


def panels(outline, field, paint, opacity=None):
    return "".join(fill(clip(outline, panel), paint, opacity) for panel in field)


def emblem(shape, field, charge, colour=FIRST, trim=SECOND):
    outline = SHAPES[shape][0]
    inner = scaled(outline, 100, 100, 0.88)
    return document(200, 200, fill(outline, trim, edge="#c9d4e3", width=2.5), fill(outline, linear((WHITE, 0.45), (WHITE, 0), (BLACK, 0.25))),
                    fill(inner, colour), panels(inner, field, BLACK, 0.17), fill(inner, linear((WHITE, 0.16), (WHITE, 0), (BLACK, 0.16))),
                    line(inner, BLACK, 2, 0.35), line(scaled(outline, 100, 100, 0.8), trim, 1.5, 0.6), charge)


SHIRT = flatten(symmetric("M100,20 L120,14 C132,22 148,23 158,31 C172,44 184,66 193,84 L163,99 L150,76 "
                          "C147,110 148,150 151,184 Q126,191 100,191", 100), 6)
SLEEVES = [[(139, 0), (200, 0), (200, 120), (153, 99)], [(0, 0), (61, 0), (47, 99), (0, 120)]]

KITS = {
    "Plain": [],
    "Shoulders": [[(112, 0), (200, 0), (200, 130), (162, 100)], [(0, 0), (88, 0), (38, 100), (0, 130)]],
    "Band": [rectangle(46, 84, 108, 32)],
    "Hoops": [rectangle(0, y, 200, 17) for y in range(42, 190, 34)],
    "Stripes": [rectangle(x, 0, 15, 200) for x in (62.5, 92.5, 122.5)] + SLEEVES,
    "Halves": [rectangle(100, 0, 100, 200)],
    "Sash": [slanted(138, 34, -132)],
    "Chevron": chevron(44, 22, 56),
    "Quarters": QUARTERS,
    "Pinstripes": [rectangle(x, 0, 2.2, 200) for x in range(15, 190, 12)],
}


def kit(pattern):
    cuff = fill("M189.5,77 193,84 163,99 159,92Z", THIRD)
    flap = fill("M119,10 L131,20 L117,47 L107,39 L100,46 C108,34 116,26 119,10Z", THIRD) + line("M131,20 117,47 107,39", BLACK, 1, 0.3)
    neck = symmetric("M100,12 L119,10 C116,26 108,34 100,46", 100)
    return document(200, 200, fill(SHIRT, FIRST), pattern, fill(neck, FIRST), fill(neck, BLACK, 0.5), line("M82,11 Q100,16 118,11", THIRD, 4),
                    box(97, 44, 6, 18, THIRD, 2), paired(cuff + flap, 100))


def kit_overlay():
    creases = line("M150,76 Q146,50 146,26", BLACK, 1.2, 0.22) + fill("M150,76 C140,104 138,150 143,186 L151,184 C148,150 147,110 150,76Z", BLACK, 0.12)
    return document(200, 200, fill(SHIRT, linear((WHITE, 0.2), (WHITE, 0), (BLACK, 0.22), to=(1, 0.6))), paired(creases, 100),
                    fill("M62,168 Q92,160 128,140 Q100,168 62,168Z M78,180 Q108,176 138,162 Q114,182 78,180Z", BLACK, 0.08),
                    line(SHIRT, WHITE, 1.2, 0.3))


def pictures():
    for s, (shape, (_, height, size)) in enumerate(SHAPES.items()):
        for m, motif in enumerate(MOTIFS):
            field = FIELDS[(3 * s + m) % len(FIELDS)]
            yield f"Emblems/{shape}_{motif}", emblem(shape, field, embossed(motif, 100, height, size, SECOND, FIRST))
    yield "Emblems/Shield_Blank", emblem("Shield", FIELDS[0], "")
    yield "Placeholders/Emblem", emblem("Shield", FIELDS[0], lettering("?", 100, 98, 90, "#9db0cb"), "#2a3e5f", "#5d7397")

    for name, field in KITS.items():
        yield f"Kits/{name}", kit(panels(SHIRT, field, SECOND))
    yield "Kits/Fade", kit(fill(SHIRT, linear((SECOND, 0), (SECOND, 0.1), (SECOND, 0.8), (SECOND, 1))))
    yield "Kits/Overlay", kit_overlay()
    yield "Kits/Maker", document(200, 200, line("M70,61 76,56 82,61 M70,67 76,62 82,67", FIRST, 2.2))
