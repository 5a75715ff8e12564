"""The layers of a portrait, 200 by 200. Every head has the same skull, so any hair fits any face."""

import random

from .svg import *

SKULL = "M100,32 C122,32 136,46 136,70 L136,92"
JAWS = [
    "C136,117 121,140 100,140",
    "C136,104 135,116 131,123 C126,131 115,140 100,140",
    "C135,108 128,124 117,135 C112,140 107,142 100,142",
    "C138,121 123,139 100,139",
]
NECK = "M100,110 L119,110 L119,147 C117,160 108,168 100,177"
BODY = "M100,144 L121,144 C133,156 160,159 174,168 C186,176 191,188 193,200 L100,200"
LASHES = "#1c120e"


def whole(half):
    return symmetric(half, 100)


def both(body):
    return paired(body, 100)


# Clothes: the cloth is the first colour.

def folds():
    return (fill(whole(BODY), linear((WHITE, 0.16), (BLACK, 0), (BLACK, 0.26), to=(1, 0.3)))
            + both(line("M160,184 Q158,192 159,200", BLACK, 1.6, 0.2) + line("M133,153 C146,158 162,160.5 174,168.5 C185,176 190,188 192,200", WHITE, 1.2, 0.3)))


def collar(paint):
    flap = "M117,137 C126,141 132,148 135,155 L121,179 L108,169 L100,178 L100,160Z"
    return (both(fill("M135,155 L123,183 L108,172 L110,160Z", BLACK, 0.2)) + box(95.5, 174, 9, 26, paint)
            + both(fill(flap, paint) + line("M119,139 C126,142 132,148 135,155 L121,179 L108,169", BLACK, 0.8, 0.25))
            + disc(100, 185, 1.5, BLACK, 0.4) + disc(100, 194, 1.5, BLACK, 0.4))


CLOTHES = {
    "Shirt": fill(whole(BODY), FIRST),
    "ShouldersShort": both(fill("M126,148 C138,156 160,159 174,168 L168,178 C156,170 138,167 124,160Z", FIRST)),
    "ShouldersLong": both(fill("M126,148 C138,156 160,159 174,168 C186,176 191,188 193,200 L159,200 C156,182 142,168 124,161Z", FIRST)),
    "Collar": folds() + collar(FIRST),
    "Blazer": fill(whole(BODY), FIRST) + fill(whole("M100,140 L121,140 L126,152 L112,200 L100,200"), "#f4f7fb")
              + fill(whole("M100,176 L106,181 L103,187 L106,200 L100,200"), SECOND)
              + both(fill("M123,146 L141,166 L131,174 L136,181 L118,200 L111,200Z", BLACK, 0.25) + line("M100,177 111,184 121,160", "#b6c1d2", 1.2))
              + folds(),
}


def face(jaw):
    """Skin, and skin in shadow."""
    ear = fill("M134,84 C141,76 146,84 143,94 C142,101 138,106 133,104Z", FIRST) + line("M138,87 Q142,86 138.5,97", SECOND, 1.8)
    return (fill(whole(NECK), FIRST) + fill(whole(NECK), SECOND, 0.35)
            + fill("M81,116 L119,116 L119,147 L116,155 C102,156 88,148 81,136Z", SECOND, 0.8) + both(ear)
            + fill(whole(f"{SKULL} {jaw}"), FIRST)
            + fill(f"{SKULL} {jaw} C116,134 124,118 125,106 C129,96 128,84 127,72 C127,52 120,38 100,32Z", SECOND, 0.42)
            + oval(92, 60, 22, 13, radial((WHITE, 0.16), (WHITE, 0))) + oval(80, 102, 11, 8, radial((WHITE, 0.12), (WHITE, 0)))
            + line("M94,131 Q100,129 106,131", SECOND, 1.6, 0.6))


def eyes(upper, lower, tilt):
    """The iris, and skin in shadow."""
    lid = f"M107.5,88 C110,{88 - upper} 120,{87 - upper} 123.5,{87.5 - tilt}"
    iris = min(3.9, (upper + lower) * 0.4)
    middle = 87.6 - (upper - lower) * 0.36
    eye = (oval(115.5, 85.5, 11.5, 7, SECOND, 0.35) + fill(f"{lid} C120,{88 + lower} 111,{88 + lower} 107.5,88Z", "#f8f4ee")
           + disc(115.2, middle, iris, FIRST) + disc(115.2, middle, iris * 0.52, "#0d0908") + line(lid, LASHES, 1.6))
    return both(eye) + "".join(disc(x, middle - 1.2, 1, WHITE) for x in (83.6, 114))


EYES = [eyes(6, 3.6, 0), eyes(5, 3, 1), eyes(7, 3.6, 0), eyes(4.6, 2.8, 0), eyes(6, 3, 1.6)]

# Hair colour.
BROWS = [both(fill(brow, FIRST, edge=FIRST, width=1)) for brow in (
    "M106,76 Q117,71 127,77 Q117,74.5 106,79Z",
    "M105,75.5 L120,73 L128,77.5 L119,76.5 L105,79.5Z",
    "M105,78 L121,72 L127,75.5 L120,75 L106,81Z",
    "M106,75 Q116,69 126,76 Q116,72 106,77.5Z",
    "M105,75.5 L126,74.5 L127,78 L105,79.5Z",
)]


def nose(width, tip):
    """Skin in shadow."""
    return (fill(f"M102,86 C103,94 {100 + width},{tip - 7} {100 + width},{tip - 2} L101,{tip + 1} C105,{tip - 5} 102,96 102,86Z", FIRST, 0.7)
            + line(f"M{100 - width},{tip - 3} Q{99 - width},{tip} {104 - width},{tip} Q100,{tip + 3.5} {96 + width},{tip} "
                   f"Q{101 + width},{tip} {100 + width},{tip - 3}", FIRST, 2.1)
            + line(f"M98.5,92 98,{tip - 5}", WHITE, 2.4, 0.14))


NOSES = [nose(6, 105), nose(7, 106), nose(7.5, 104), nose(9, 105), nose(10.5, 105)]


def lips(width, smile, smirk=0):
    """Lips, and the line between them."""
    left, right = f"{100 - width},{119 - smile}", f"{100 + width},{119 - smile - smirk}"
    return (fill(f"M{left} Q95,115 100,116.5 Q105,115 {right} C108,126.5 92,126.5 {left}Z", FIRST)
            + line(f"M{left} Q100,{120.5 + smile} {right}", SECOND, 1.6) + line("M96,122.6 103,122.6", WHITE, 1.2, 0.18))


def grin(width, depth):
    left, right = f"{100 - width},116", f"{100 + width},116"
    return (fill(f"M{left} Q100,118.5 {right} C109,{116 + depth} 91,{116 + depth} {left}Z", "#fbf8f2", edge=FIRST, width=2.4)
            + line(f"M{left} Q100,119 {right}", SECOND, 1))


MOUTHS = [lips(11, 0.5), lips(12.5, 2.5), lips(11.5, 1, 2.5), lips(13, 1.5), grin(13, 11), grin(14, 13)]


def beards(jaw):
    """Hair colour. The mouth is drawn over it."""
    cheek = "L132,80 C131,98 126,108 116,111 C111,108 105,108.5 100,110"

    def beard(outer, inner=cheek):
        half = flatten(f"M136,80 {inner}")[::-1] + flatten(f"M136,92 {outer}")
        return half + [(200 - x, y) for x, y in reversed(half)]

    moustache = fill(whole("M100,110.5 C106,107.5 114,110 117,118 C111,115 105,115 100,115"), FIRST)
    return {
        "Stubble": fill(beard(jaw), FIRST, 0.3),
        "Short": fill(beard(jaw), FIRST, 0.9, FIRST, 1.5),
        "Full": fill(beard("C141,124 128,152 100,153"), FIRST) + both(line("M126,120 Q123,132 116,139 M109,135 107,145", WHITE, 1.2, 0.1)),
        "Chinstrap": fill(beard(jaw, "L132,80 C131,108 122,124 110,129 Q105,127 100,128"), FIRST, 0.92, FIRST, 1.5),
        "Goatee": moustache + fill(whole("M100,129 C108,130 113,126 113,115 L117,117 C119,134 112,143 100,143"), FIRST, 0.92),
        "Moustache": fill(beard(jaw), FIRST, 0.12) + moustache,
    }


# Hair: its colour, and its highlight.

def cap_of_hair(top, hairline, side=137.5):
    return whole(f"M100,{top} C124,{top} {side},42 {side},68 L136,87 L132.5,87 C132,77 130,71 127,66 "
                 f"C127,59 125,{hairline + 3} 120,{hairline + 2} Q110,{hairline} 100,{hairline}")


FADED_SIDES = fill(cap_of_hair(30, 52), linear((FIRST, 1), (FIRST, 0.95), (FIRST, 0.3)))


def strands(data):
    return line(data, SECOND, 1.8, 0.8)


def curls(reach, size, count, centre=62, sweep=88):
    rng = random.Random(count)
    spots = [polar(100, centre, reach, -sweep + 2 * sweep * i / (count - 1)) for i in range(count)]
    inner = [polar(100, centre - 4, rng.uniform(0.5, 1) * reach, rng.uniform(-70, 70)) for _ in range(16)]
    return (fill(spots + [(130, 60), (120, 52), (80, 52), (70, 60)], FIRST) + "".join(disc(x, y, size, FIRST) for x, y in spots),
            "".join(line(f"M{x - 2.5:.1f},{y:.1f} q2.5,-3.5 5,0", SECOND, 1.3, 0.7) for x, y in inner))


def curly():
    mass, shine = curls(33, 8.5, 11, 60)
    return fill(cap_of_hair(28, 51), FIRST) + mass + "".join(disc(x, 50 + abs(x - 100) / 7, 7, FIRST) for x in range(77, 125, 9)) + shine


def afro():
    mass, shine = curls(41, 8, 17, 58, 104)
    return fill(cap_of_hair(28, 52), FIRST) + mass + shine


def locs():
    ropes = ["M102,34 C126,26 144,48 144,104", "M104,40 C124,36 139,56 139,80", "M100,28 C134,18 152,54 150,96", "M102,44 C116,42 128,50 131,64"]
    return fill(cap_of_hair(27, 51), FIRST) + both("".join(line(rope, FIRST, 8) + line(rope, SECOND, 1.2, 0.55) for rope in ropes))


HAIR = {
    "Buzz": fill(cap_of_hair(30.5, 51, 137), linear((FIRST, 0.92), (FIRST, 0.75), (FIRST, 0.35))),
    "Fade": FADED_SIDES + fill(whole("M100,19 C118,19 131,22 133,32 L134,56 L122,53 L100,52"), FIRST) + strands("M78,28 Q96,22 116,26"),
    "Crop": FADED_SIDES + fill("M65,60 C60,34 80,21 102,22 C124,21 140,36 135,60 L126,56 L121,60 L114,55 L107,60 L100,55 L92,60 L86,55 L79,60 L74,56Z", FIRST)
            + strands("M82,32 78,46 M95,29 92,46 M108,29 108,45 M120,33 123,46"),
    "Parting": fill("M64,87 C56,58 62,36 78,31 C88,17 124,18 134,36 C143,46 140,66 136,87 L132.5,87 C132,72 129,64 125,55 "
                    "C110,60 92,56 81,47 C73,56 68,68 67.5,87Z", FIRST) + strands("M84,35 C98,27 118,30 129,43 M88,42 Q104,50 122,47"),
    "Quiff": FADED_SIDES + fill("M67,56 C62,42 68,30 76,26 C84,12 108,8 128,15 C124,18 124,20 126,22 C138,30 138,46 133,57 C120,48 84,48 67,56Z", FIRST)
             + strands("M79,44 C80,28 96,18 114,18 M93,43 C96,32 106,26 120,26 M109,43 Q114,35 126,34"),
    "Spikes": FADED_SIDES + fill("M66,58 61,38 71,39 70,24 82,29 86,15 96,24 104,12 111,24 123,17 124,30 136,28 133,40 140,42 134,58 118,51 100,54 82,51Z", FIRST)
              + strands("M82,44 78,33 M93,42 90,28 M105,42 105,25 M117,43 120,30"),
    "Swept": fill(whole("M100,22 C126,20 141,36 140,62 L136,87 L132.5,87 C132,74 128,66 126,52 C118,45 108,47 100,50"), FIRST)
             + both(strands("M105,43 Q106,32 112,27 M117,41 Q121,36 123,31 M131,54 134,45")),
    "Mop": fill("M63,92 C52,66 56,24 96,21 C138,16 150,58 137,92 L133,82 C132,74 129,68 125,62 L124,68 C116,65 110,60 107,54 "
                "C102,63 92,67 82,67 L85,60 C76,66 69,72 67,82Z", FIRST) + strands("M102,31 C88,34 76,44 70,58 M104,38 Q100,50 91,57 M112,32 Q128,42 132,60"),
    "Long": fill(whole("M100,25 C130,20 146,44 146,78 C146,100 150,112 154,122 C146,132 134,132 127,127 C136,106 134,76 122,60 C114,54 104,50 100,43"), FIRST)
            + both(strands("M108,33 C128,36 140,58 140,86 M141,100 Q141,114 144,121")),
    "Bun": disc(100, 20, 11, FIRST) + FADED_SIDES + fill(whole("M100,26 C120,26 132,36 133,54 Q116,47 100,50"), FIRST)
           + both(strands("M104,44 103,31 M118,44 Q116,35 110,31")),
    "Receding": fill(whole("M100,29 C124,29 138,42 138,68 L136,87 L132.5,87 C132,74 128,66 128,54 C127,40 114,40 109,45 Q105,47 100,47"), FIRST, 0.92),
    "Bald": both(fill("M134,58 Q138,70 136,87 L132.5,87 Q133,72 130,64Z", FIRST, 0.4)) + oval(90, 44, 14, 7, radial((WHITE, 0.3), (WHITE, 0))),
    "Curly": curly(),
    "Afro": afro(),
    "Locs": locs(),
}

_PEAK = "M100,51 C118,51 132,54 138,61 Q142,68 138,73 C126,67 114,66 100,67"
_TURBAN = "M100,12 C124,10 146,32 145,60 C145,76 141,88 136,95 C135,74 120,58 100,50"

# Worn in place of hair, or over it. The cloth is the first colour.
WEAR = {
    "Cap": fill(whole("M100,72 Q120,72 135,78 L136,62 L100,60"), BLACK, 0.22) + fill(whole("M100,25 C124,25 137,34 138.5,64 L100,58"), FIRST)
           + both(line("M102,26 Q122,32 123,54", BLACK, 1, 0.25)) + fill(whole(_PEAK), FIRST) + fill(whole(_PEAK), BLACK, 0.38)
           + line("M68,63 Q100,50 132,63", WHITE, 0.8, 0.3) + fill(star(100, 39, 7.5), WHITE) + oval(100, 25, 3, 2, FIRST),
    "SunHat": fill(whole("M100,66 Q122,66 136,75 L136,60 L100,58"), BLACK, 0.22)
              + fill(whole("M100,44 C130,44 158,52 164,68 C146,70 128,62 100,63"), "#e9e5d6")
              + fill(whole("M100,20 C120,20 132,23 134,32 L137,52 Q118,47 100,47"), "#faf8ef") + line("M65,48 Q100,39 135,48", FIRST, 5)
              + line("M44,64 C70,51 130,51 156,64", "#c9c3ad", 1),
    "Turban": fill(whole(_TURBAN), FIRST) + fill(_TURBAN + "Z", BLACK, 0.14)
              + line("M100,50 Q120,30 133,28 M90,41 Q106,22 120,17 M100,50 Q78,32 62,38 M88,55 Q70,46 56,54 M112,55 Q130,44 143,48 M125,65 Q136,60 144,64 M75,65 Q64,60 56,67", BLACK, 1.4, 0.25),
    "Headband": fill(whole("M100,52 Q122,52 137,60 L137,69 Q122,61 100,61"), FIRST),
    "Shades": both(fill("M103,81 L132,79 C133,94 126,98 116,98 C108,98 104,92 103,81Z", linear("#ffb53d", "#f0477a", "#4b3bd6"), edge="#141a26", width=2)
                   + line("M132,81 137,80 M100,82 104,82", "#141a26", 3)) + line("M76,93 84,84 M110,93 118,84", WHITE, 2, 0.5),
    "Zinc": line("M79,99 Q100,94 121,99", WHITE, 4, 0.85),
    "Glasses": both(line("M104,81 L127,81 Q128,96 116,96 Q104,96 104,81 M127,82 136,80 M100,83 104,83", "#20242e", 1.8)),
}


def unknown():
    paint = linear("#5d7397", "#34486a")
    return fill(whole(BODY), "#34486a") + fill(whole(NECK), "#3d5275") + both(oval(137, 92, 6, 12, "#4a5f82")) + fill(whole(f"{SKULL} {JAWS[0]}"), paint)


def pictures():
    layers = {**CLOTHES, **WEAR, **{f"Hair/{name}": hair for name, hair in HAIR.items()}}
    for name, family in (("Face", map(face, JAWS)), ("Eyes", EYES), ("Brows", BROWS), ("Nose", NOSES), ("Mouth", MOUTHS)):
        layers |= {f"Features/{name}{i}": body for i, body in enumerate(family)}
    for i, jaw in enumerate(JAWS):
        layers |= {f"Beards/{name}{i}": body for name, body in beards(jaw).items()}
    for name, body in layers.items():
        yield f"Portraits/{name}", document(200, 200, body)
    yield "Placeholders/Unknown", document(200, 200, unknown())
