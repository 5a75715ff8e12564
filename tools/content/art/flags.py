"""The flags that the system's collection lacks, or draws with more than SVG Tiny. 160 by 120."""

import math

from .svg import *

CLOTH = rectangle(0, 0, 160, 120)
RED = "#ce1124"


def cross(x, y, width, height, bar):
    return box(x - width / 2, y - bar / 2, width, bar, RED) + box(x - bar / 2, y - height / 2, bar, height, RED)


def saltire():
    return "".join(fill(clip(arm, CLOTH), WHITE) for arm in ([(-18, 0), (18, 0), (178, 120), (142, 120)], [(142, 0), (178, 0), (18, 120), (-18, 120)]))


def swell(y):
    return line("M" + " ".join(f"{x},{y + 4 * math.sin(x / 12.7):.1f}" for x in range(0, 161, 4)), WHITE, 5)


ST_GEORGE = fill(CLOTH, WHITE) + cross(80, 60, 160, 120, 24)
HAND = box(73, 58, 14, 14, RED, 4) + line("M74.5,60 74.5,52 M78.2,60 78.2,49 M81.8,60 81.8,49 M85.5,60 85.5,52 M74,67 69,61", RED, 2.8)

FLAGS = {
    "England": ST_GEORGE,
    "Scotland": fill(CLOTH, "#005eb8") + saltire(),
    "NorthernIreland": ST_GEORGE + fill(star(80, 60, 27, 6, 0.58), WHITE) + HAND + fill("M69,29 66,15 74,21 80,11 86,21 94,15 91,29Z", "#ffc93a"),
    "Georgia": ST_GEORGE + "".join(cross(x, y, 28, 28, 7) for x in (34, 126) for y in (24, 96)),
    "Kosovo": fill(CLOTH, "#244aa5") + "".join(fill(star(*polar(80, 130, 106, turn), 6.5), WHITE) for turn in range(-25, 26, 10))
              + fill("M76,42 84,46 92,55 100,60 110,65 106,76 100,83 92,86 88,93 80,91 74,102 70,90 60,82 54,72 51,63 62,60 69,54 70,46Z", "#d0a650"),
    "WestIndies": fill(CLOTH, "#1352b0") + "".join(swell(y) for y in (24, 48, 72, 96)) + disc(80, 60, 27, "#ffb81c"),
}


def pictures():
    for name, body in FLAGS.items():
        yield f"Flags/{name}", document(160, 120, body)
