"""Currencies, their piles, and the icons that stand in a line of text."""

import random

from . import cards
from .svg import *
from .symbols import embossed, lettering, symbol


def token(colour, motif, corners=48):
    dark = mix(colour, BLACK, 0.42)
    return (fill(polygon(50, 53, 45, corners), dark) + fill(polygon(50, 48, 45, corners), linear(mix(colour, WHITE, 0.6), colour, to=(0.6, 1)))
            + fill(polygon(50, 48, 36, corners), linear(mix(colour, BLACK, 0.25), colour)) + embossed(motif, 50, 48, 50, WHITE, colour, dark))


def banknotes():
    note = (box(5, 26, 90, 48, linear("#6cf0b0", "#22b571"), 5) + line(rectangle(12, 33, 76, 34), "#0e6b41", 2.2, 0.7)
            + symbol("Ball", 50, 50, 34, "#0e7a49", "#6cf0b0") + disc(23, 50, 3.5, "#0e7a49") + disc(77, 50, 3.5, "#0e7a49"))
    return place(box(5, 40, 90, 48, "#0e6b41", 5) + box(5, 33, 90, 48, "#19955c", 5) + note, 50, 44, 96, -12)


def teacup():
    return (oval(46, 86, 42, 8, "#d97a2b") + oval(46, 84, 38, 6, "#ffd9ad") + line("M76,46 C102,42 98,72 70,70", "#ffa552", 8)
            + fill("M12,38 L80,38 C82,96 10,96 12,38Z", linear("#ffd09a", "#ffa552", "#e07b26", to=(1, 0.4)))
            + oval(46, 38, 34, 8, "#fff1de") + oval(46, 39, 29, 5.5, "#8a4516") + line("M36,25 C28,17 44,14 36,5 M56,25 C48,17 64,14 56,5", WHITE, 4.5, 0.85))


def bolt():
    outline = "M64,4 17,56 43,56 35,96 83,40 56,40Z"
    return fill(outline, linear("#fff3a0", "#ffd04a", "#ff9f1c"), edge="#c9700a", width=3.5) + line("M54,22 31,49", WHITE, 3, 0.7)


def experience():
    return (fill(polygon(50, 50, 48, 6), linear("#a8dcff", "#2f8ff0")) + fill(polygon(50, 50, 40, 6), linear("#2f8ff0", "#1552b0"))
            + lettering("XP", 50, 50, 47, WHITE))


# Each in a box of 100, with the colour of its glow.
CURRENCIES = {
    "Money": (banknotes(), "#35d08a"),
    "Fans": (symbol("People", 50, 48, 96, "#7cc4ff"), "#7cc4ff"),
    "Influence": (token("#a463ff", "Gem"), "#a463ff"),
    "Energy": (bolt(), "#ffd04a"),
    "TeaBreak": (teacup(), "#ffa552"),
    "SeasonalCurrency": (token("#17bfc4", "Trophy", 8), "#17bfc4"),
    "EventStoreToken": (token("#ff5f9e", "Star"), "#ff5f9e"),
    "XP": (experience(), "#2f8ff0"),
}
# The title data names an event's pictures after these.
EVENTS = {
    "Winter": (token("#4fb4f5", "Snowflake"), "#4fb4f5", "Snowbowl"),
    "Celebration": (token("#e8415c", "Crown"), "#e8415c", "Celebration"),
}

# By size: the number of pieces in each row from the back, and how large a piece is.
PILES = [((2,), 100), ((1, 2), 90), ((1, 2, 3), 72), ((1, 2, 3, 4), 58), ((2, 3, 4), 54), ((1, 2, 3, 4, 5), 46)]
FIRST_PILE_IN_A_CHEST = 4


def chest(trim):
    bands = "".join(box(x, 126, 12, 62, metal(trim)) for x in (44, 144))
    return (box(24, 126, 152, 62, linear("#9a5a2c", "#5c3016"), 7) + line("M26,150 174,150 M26,169 174,169", BLACK, 1.5, 0.25) + bands
            + box(18, 120, 164, 14, metal(trim), 5) + box(86, 126, 28, 32, metal(trim), 6) + disc(100, 140, 4.5, NIGHT) + box(98, 141, 4, 10, NIGHT))


def pile(piece, colour, size, is_treasure=True):
    rows, width = PILES[size]
    in_chest = is_treasure and size >= FIRST_PILE_IN_A_CHEST
    rng = random.Random(size)
    rise = width * 0.48
    floor = 112 if in_chest else 104 + rise * (len(rows) - 1) / 2
    pieces = "".join(place(piece, 100 + width * 0.64 * (i - (count - 1) / 2), floor - rise * (len(rows) - 1 - row), width, rng.uniform(-14, 14))
                     for row, count in enumerate(rows) for i in range(count))
    glints = "".join(fill(star(x, y, r, 4, 0.2), WHITE) for x, y, r in ((160, 48, 11), (36, 66, 8), (140, 22, 6), (54, 30, 10), (180, 86, 6))[:size])
    return document(200, 200, glow(100, 100, 100, colour, 0.25 + 0.07 * size), pieces,
                    chest("#ffc93a" if size > FIRST_PILE_IN_A_CHEST else "#c9d4e3") if in_chest else "", glints)


def text_icons():
    """By the number in a text's <sprite=N>."""
    currencies = {0: "Money", 1: "Energy", 2: "XP", 3: "Influence", 4: "TeaBreak", 9: "SeasonalCurrency"}
    packs = {5: "Basic", 6: "Bronze", 7: "Silver", 8: "Gold", 10: "MegaElite", 11: "PlayerPicks", 12: "PremiumGold", 13: "EliteGold"}
    events = {15: "Winter", 17: "Celebration"}
    return ({n: CURRENCIES[name][0] for n, name in currencies.items()} | {n: cards.small_pack(name) for n, name in packs.items()}
            | {n: EVENTS[name][0] for n, name in events.items()})


def pictures():
    for name, (piece, colour) in CURRENCIES.items():
        yield f"Currencies/{name}", document(100, 100, piece)
        for size in range(len(PILES)):
            yield f"Currencies/Piles/{name}{size}", pile(piece, colour, size, name != "Fans")
    for name, (piece, colour, edition) in EVENTS.items():
        yield f"Events/Navigation_{name}Icon", document(100, 100, piece)
        yield f"Events/PileOf_{name}", pile(piece, colour, 2)
        yield f"Events/Event_Slice_{name}", cards.backdrop(cards.EDITIONS[edition])
    for n, body in text_icons().items():
        yield f"Icons/Sprite{n}", document(100, 100, body)
