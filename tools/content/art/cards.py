"""Cards and packs. Each rarity and edition has one style: its foil, the scenery printed on it and its crest."""

import json
import math
import random
from dataclasses import dataclass, replace
from typing import Callable

from .svg import *
from .symbols import embossed, symbol

# Scenery. Each gives (polygon, colour, opacity) for an area of a width and a height.


def sheen(style, w, h, rng):
    for x, width in ((0.3, 0.16), (0.54, 0.05), (0.95, 0.22), (1.26, 0.06)):
        yield [(x * w, 0), ((x + width) * w, 0), ((x + width) * w - 0.7 * h, h), (x * w - 0.7 * h, h)], WHITE, 0.2


def rays(style, w, h, rng):
    centre = (0.6 * w, 0.5 * h)
    for turn in range(0, 360, 20):
        yield [centre, polar(*centre, w + h, turn), polar(*centre, w + h, turn + 9)], style.light, 0.3


def facets(style, w, h, rng):
    step = 46
    grid = {(i, j): (i * step + rng.uniform(-15, 15), j * step + rng.uniform(-15, 15))
            for i in range(-1, w // step + 3) for j in range(-1, h // step + 3)}
    for (i, j), corner in grid.items():
        if (i + 1, j + 1) in grid:
            for third in ((i + 1, j), (i, j + 1)):
                yield [corner, grid[third], grid[i + 1, j + 1]], rng.choice((style.light, style.light, style.dark)), rng.uniform(0.04, 0.4)


def scatter(w, h, rng, spacing):
    """Points that are random but evenly spread."""
    return [(x + rng.uniform(0, spacing), y + rng.uniform(0, spacing)) for x in range(0, w, spacing) for y in range(0, h, spacing)]


def sparkles(style, w, h, rng):
    for x, y in scatter(w, h, rng, 52):
        yield star(x, y, rng.uniform(3, 8), 4, 0.22), WHITE, rng.uniform(0.5, 0.95)


def stars(style, w, h, rng):
    for x, y in scatter(w, h, rng, 44):
        yield star(x, y, rng.uniform(5, 12), turn=rng.uniform(0, 72)), style.accent, rng.uniform(0.15, 0.5)


def orbits(style, w, h, rng):
    for radius in range(34, max(w, h), 26):
        yield polygon(0.6 * w, 0.5 * h, radius, 48), style.light, 0.11


def galaxy(style, w, h, rng):
    for x, y in scatter(w, h, rng, 90):
        colour = rng.choice(("#ff5fd2", "#4fc8ff"))
        for radius in (54, 42, 30, 18):
            yield polygon(x, y, radius, 24), colour, 0.06
    for x, y in scatter(w, h, rng, 24):
        yield polygon(x, y, rng.uniform(0.7, 1.6), 6), WHITE, rng.uniform(0.4, 1)


def snow(style, w, h, rng):
    for x, y in scatter(w, h, rng, 40):
        yield star(x, y, rng.uniform(4, 12), 6, 0.3, rng.uniform(0, 60)), WHITE, rng.uniform(0.4, 0.9)
    for rise, phase in ((34, 0), (18, 2)):
        yield [(x, h - rise + 8 * math.sin(x / 32 + phase)) for x in range(0, w + 10, 10)] + [(w, h), (0, h)], WHITE, 0.5


def flames(style, w, h, rng):
    for height, colour in ((0.8, style.mid), (0.55, style.light), (0.3, style.accent)):
        for x in range(-10, w + 20, 34):
            top, lean = h - h * height * rng.uniform(0.6, 1), rng.uniform(-16, 16)
            middle = (top + h) / 2
            yield flatten(f"M{x - 22},{h} C{x - 34},{middle} {x + 8},{middle} {x + lean},{top} C{x + 30},{middle} {x + 22},{middle} {x + 26},{h}", 7), colour, 0.4
    for x, y in scatter(w, h, rng, 40):
        yield polygon(x, y, rng.uniform(1, 2.6), 4), style.accent, 0.8


def haze(style, w, h, rng):
    for y in range(h // 3, h, 22):
        yield [(x, y + 6 * math.sin(x / 20 + y)) for x in range(0, w + 8, 8)] + [(w, h), (0, h)], style.dark, 0.14


def confetti(style, w, h, rng):
    for x, y in scatter(w, h, rng, 27):
        colour = rng.choice(("#ffd04a", "#5fe3ff", "#ff8fb5", "#8dffb0", WHITE))
        yield polygon(x, y, rng.uniform(2.5, 5), rng.choice((3, 4)), rng.uniform(0, 90)), colour, 0.75


def fireworks(style, w, h, rng):
    for x, y in scatter(w, h, rng, 84):
        reach, colour = rng.uniform(22, 40), rng.choice((style.accent, WHITE, "#ff9ecb"))
        for turn in range(0, 360, 24):
            yield [polar(x, y, reach * 0.25, turn), polar(x, y, reach, turn - 3), polar(x, y, reach, turn + 3)], colour, 0.55


def honeycomb(style, w, h, rng):
    for row in range(h // 30 + 2):
        for column in range(w // 35 + 2):
            yield polygon(35 * column + 17.5 * (row % 2), 30 * row, 18, 6), style.light, rng.uniform(0.05, 0.32)


def chevrons(style, w, h, rng):
    for y in range(-w // 2, h, 40):
        yield [(0, y + w / 2), (w / 2, y), (w, y + w / 2), (w, y + w / 2 + 18), (w / 2, y + 18), (0, y + w / 2 + 18)], style.light, 0.2


def lightning(style, w, h, rng):
    for x in range(w // 3, w + 30, 58):
        spine = [(x - y / 5 + rng.uniform(-15, 15), y) for y in range(-10, h + 30, 26)]
        for width, opacity in ((9, 0.15), (2.4, 0.75)):
            yield [(px - width / 2, py) for px, py in spine] + [(px + width / 2, py) for px, py in reversed(spine)], style.accent, opacity


def moonlight(style, w, h, rng):
    for radius, opacity in ((0.5, 0.1), (0.42, 0.14), (0.35, 0.55)):
        yield polygon(0.68 * w, 0.4 * h, radius * min(w, h), 40), style.accent, opacity
    wings = [(0, -2), (5, -6), (13, -3), (9, -1), (8, 3), (4, 1), (0, 5), (-4, 1), (-8, 3), (-9, -1), (-13, -3), (-5, -6)]
    for x, y in scatter(w, h, rng, 62):
        yield [(x + dx, y + dy) for dx, dy in wings], NIGHT, 0.7


def harlequin(style, w, h, rng):
    for x in range(0, w + 36, 36):
        for y in range(0, h + 52, 52):
            yield [(x, y - 26), (x + 18, y), (x, y + 26), (x - 18, y)], style.light, rng.uniform(0.1, 0.28)


@dataclass
class Style:
    light: str
    mid: str
    dark: str
    accent: str  # The edge, and text on a dark ground.
    ink: str  # Text on the foil.
    scenery: tuple[Callable, ...]
    crest: str


RARITIES = {
    "Basic": Style("#c9dccf", "#93b0a2", "#5f7f73", "#c4dccf", "#12241d", (sheen,), "Ball"),
    "Bronze": Style("#f6cda6", "#d89a66", "#a5612f", "#f2b98a", "#331a08", (sheen,), "Stumps"),
    "Silver": Style("#f7fafd", "#c8d3e1", "#8fa0b8", "#e4ecf6", "#152238", (sheen,), "Bats"),
    "Gold": Style("#fff0a8", "#f5c945", "#cf921a", "#ffdc6b", "#2e1f02", (sheen,), "Trophy"),
    "RareGold": Style("#fff6c4", "#ffc62b", "#d9770b", "#ffe48a", "#2e1a02", (facets, rays, sparkles), "Crown"),
}
EDITIONS = {
    "PP": Style("#c08bff", "#7a35d8", "#32107a", "#e0c2ff", WHITE, (facets, sparkles), "Tick"),
    "TOTS": Style("#5ab4ff", "#1650c8", "#0a1a5c", "#ffd96b", WHITE, (facets, stars), "Trophy"),
    "Heatwave": Style("#ffe066", "#ff9a2e", "#e8432a", "#ffe9a0", "#3a1002", (rays, haze), "Sun"),
    "Heroes": Style("#ff7a6b", "#c8203a", "#1c2670", "#ffd96b", WHITE, (rays, stars), "Shield"),
    "FestivalOfCricket": Style("#ff8ad0", "#cf1f8c", "#5b1488", "#ffd96b", WHITE, (orbits, confetti), "Bats"),
    "Celebration": Style("#e8576a", "#a3122f", "#420818", "#ffdf8a", WHITE, (fireworks, sparkles), "Crown"),
    "NewOver": Style("#4be3d0", "#0b8a94", "#082c50", "#b8fff2", WHITE, (rays, fireworks), "Sunrise"),
    "GalaxyStars": Style("#7566ea", "#2c1f86", "#0a0830", "#a9dcff", WHITE, (galaxy, sparkles), "Star"),
    "Supernatural": Style("#7d4fb8", "#3a1a66", "#120826", "#a6ff6b", WHITE, (moonlight, haze), "Ghost"),
    "Snowbowl": Style("#eefaff", "#a3d9f7", "#5aa2de", "#d5f2ff", "#0c2b50", (facets, snow), "Snowflake"),
    "TradeChallenge": Style("#5fe39a", "#128a52", "#06382a", "#b0ffd2", WHITE, (chevrons,), "Swap"),
    "Embers": Style("#f0641e", "#6e1a10", "#170a0c", "#ffb347", WHITE, (flames,), "Flame"),
    "AllRounderElite": Style("#8b93a6", "#353b4c", "#10131c", "#f2d27c", WHITE, (harlequin, sparkles), "BatAndBall"),
    "PrimeKeepers": Style("#e6ff8f", "#a3d633", "#4f9420", "#e2ff94", "#15290a", (honeycomb,), "Gloves"),
    "SuperSloggers": Style("#ff9d5c", "#d6336c", "#4a1a8a", "#ffd0a0", WHITE, (rays, orbits), "Bat"),
    "BowlingTitans": Style("#5f92c4", "#22466e", "#0a1628", "#7fe9ff", WHITE, (honeycomb, lightning), "Ball"),
}
STYLES = RARITIES | EDITIONS

_PREMIUM = Style("#6b6250", "#2b2720", "#0f0e0c", "#ffd04a", WHITE, (rays, sparkles), "Gem")
_ELITE = Style("#b07bff", "#5b28c4", "#1f0c5a", "#ffd04a", WHITE, (rays, sparkles), "Crown")
_MEGA = Style("#52c5ff", "#1b4fd6", "#1a0f63", "#ffd04a", WHITE, (facets, rays, sparkles), "Gem")

# By pack type: the style, and the stars of its grade. An edition's own pack has the edition's name.
PACKS = {name: (style, 0) for name, style in EDITIONS.items() if name != "PP"} | {
    "Basic": (RARITIES["Basic"], 0),
    "Bronze": (RARITIES["Bronze"], 1),
    "Silver": (RARITIES["Silver"], 1),
    "AllSilver": (replace(RARITIES["Silver"], scenery=(chevrons, sheen)), 2),
    "ProSilver": (replace(RARITIES["Silver"], scenery=(facets, sparkles)), 3),
    "SilverSingle": (replace(RARITIES["Silver"], crest="Helmet"), 0),
    "AdSilverSingle": (replace(RARITIES["Silver"], crest="Play"), 0),
    "Gold": (RARITIES["Gold"], 1),
    "AllGold": (replace(RARITIES["Gold"], scenery=(chevrons, sheen)), 2),
    "ProGold": (replace(RARITIES["RareGold"], crest="Trophy"), 3),
    "GoldSingle": (replace(RARITIES["Gold"], crest="Helmet"), 0),
    "PremiumGold": (_PREMIUM, 3),
    "PremiumGoldSingle": (replace(_PREMIUM, crest="Helmet"), 0),
    "EliteGold": (_ELITE, 4),
    "EliteGoldSingle": (replace(_ELITE, crest="Helmet"), 0),
    "MegaElite": (_MEGA, 5),
    "ElitePremiumMega": (replace(_MEGA, light="#ff7ab8", mid="#8a1fa8", crest="Crown"), 5),
    "PlayerPicks": (EDITIONS["PP"], 1),
    "PlayerPicksMega": (replace(EDITIONS["PP"], scenery=(facets, rays, sparkles)), 3),
    "NewSeason": (Style("#8ff0a8", "#23a566", "#0b4f4a", "#d6ffdf", WHITE, (rays,), "Sprout"), 0),
    "Tutorial": (Style("#7cc4ff", "#1f7be0", "#12357e", "#ffd04a", WHITE, (rays, stars), "Cards"), 0),
}

CARD = [(20, 2), (180, 2), (198, 20), (198, 250), (100, 278), (2, 250), (2, 20)]
CARD_INSIDE = [(22.5, 8), (177.5, 8), (192, 22.5), (192, 245.5), (100, 271.8), (8, 245.5), (8, 22.5)]
TILE = [(22, 2), (178, 2), (198, 22), (198, 198), (2, 198), (2, 22)]
PLATE_TOP = 166


def foil(style, outline, width, height):
    """The scenery fills an area from the origin, and is cut to the outline."""
    rng = random.Random(style.mid)
    shapes = [shape for scenery in style.scenery for shape in scenery(style, width, height, rng)]
    return (fill(outline, linear(mix(style.light, style.mid, 0.15 if style.ink != WHITE else 0.6), style.mid, style.dark, to=(0.7, 1)))
            + "".join(fill(clip(points, outline), colour, opacity) for points, colour, opacity in shapes))


def plate_colour(style):
    return mix(style.dark, "#0c1018", 0.82)


def card(style):
    top = clip(CARD, rectangle(0, 0, 200, PLATE_TOP))
    plate = clip(CARD, rectangle(0, PLATE_TOP, 200, 120))
    # The scenery fades out under the rating, so that it can be read.
    calm = style.dark if style.ink == WHITE else style.light
    return document(200, 280, foil(style, top, 200, PLATE_TOP), glow(122, 86, 74, style.light, 0.6),
                    fill(clip(top, rectangle(0, 0, 96, 200)), linear((calm, 0.6), (calm, 0.4), (calm, 0), to=(1, 0))),
                    fill(plate, linear(mix(style.dark, "#0c1018", 0.66), plate_colour(style), "#0c1018")),
                    box(2, PLATE_TOP, 196, 2.5, style.accent), line(CARD_INSIDE, style.accent, 0.8, 0.45), line(CARD, metal(style.accent), 3.6))


def tile(style):
    return document(200, 200, foil(style, TILE, 200, 200), glow(100, 96, 90, style.light, 0.45), line(TILE, metal(style.accent), 4))


def strip(style):
    outline = rectangle(0, 0, 400, 100)
    return document(400, 100, fill(outline, linear(mix(style.light, style.mid, 0.6), style.mid, style.dark, to=(1, 0))),
                    fill(outline, linear((WHITE, 0.18), (WHITE, 0), (BLACK, 0.15))))


def crest(style, x, y, radius):
    ground = plate_colour(style)
    return (glow(x, y, radius * 1.55, style.light, 0.7) + fill(polygon(x, y + 3, radius, 6), BLACK, 0.3)
            + fill(polygon(x, y, radius, 6), metal(style.accent)) + fill(polygon(x, y, radius * 0.89, 6), linear(mix(style.dark, ground, 0.4), ground))
            + line(polygon(x, y, radius * 0.8, 6), style.accent, 1, 0.5) + embossed(style.crest, x, y, radius * 1.05, style.accent, ground))


def card_back(style):
    return document(200, 280, foil(style, CARD, 200, 280), line(CARD_INSIDE, style.accent, 1.2, 0.7), crest(style, 100, 132, 58),
                    line(CARD, metal(style.accent), 3.6))


def backdrop(style):
    outline = rectangle(0, 0, 480, 270)
    return document(480, 270, foil(style, outline, 480, 270), fill(outline, linear((NIGHT, 0.35), (NIGHT, 0.5), (NIGHT, 0.85))))


def seal(style):
    teeth = [(12 + 8 * i, 3 if i % 2 else 8) for i in range(23)]
    return (fill(teeth + [(188, 27), (12, 27)], linear(style.mid, style.light, style.dark, style.mid, to=(1, 0)))
            + line("M14,13 186,13 M14,18 186,18 M14,23 186,23", BLACK, 1.2, 0.22))


def pack(style, grade):
    body = [(12, 26), (188, 26), (190, 60), (190, 220), (188, 254), (12, 254), (10, 220), (10, 60)]
    grade_stars = "".join(fill(star(100 + 24 * (i - (grade - 1) / 2), 181, 10), style.accent if style.ink == WHITE else style.ink) for i in range(grade))
    bulge = linear((BLACK, 0.35), (WHITE, 0.22), *[(WHITE, 0)] * 2, *[(BLACK, 0)] * 4, (BLACK, 0.08), (BLACK, 0.42), to=(1, 0))
    return document(200, 280, foil(style, body, 200, 260), fill(body, bulge), crest(style, 100, 106 if grade else 114, 60), grade_stars, seal(style),
                    element("g", seal(style), transform="matrix(1 0 0 -1 0 280)"), line("M13,27.5 187,27.5 M13,252.5 187,252.5", style.accent, 2.4))


def small_pack(name):
    """For a line of text, in a box of 100."""
    style = PACKS[name][0]
    return place(box(17, 4, 66, 92, style.accent, 5) + box(21, 15, 58, 70, linear(style.light, style.mid, style.dark, to=(1, 1)))
                 + fill(polygon(50, 50, 26, 6), plate_colour(style)) + symbol("Star", 50, 49, 34, style.accent), 50, 50, 96, 8)


def pictures():
    for name, style in STYLES.items():
        yield f"Cards/Front/{name}", card(style)
        yield f"Cards/Back/{name}", card_back(style)
        yield f"Cards/Tile/{name}", tile(style)
        yield f"Cards/Strip/{name}", strip(style)
    for name, style in (EDITIONS | {"Base": Style("#4f7fc4", "#1f3f74", "#101f3c", WHITE, WHITE, (rays,), "Ball")}).items():
        yield f"Cards/Backdrop/{name}", backdrop(style)
    for name, (style, grade) in PACKS.items():
        yield f"Packs/{name}", pack(style, grade)
    yield "Packs/Band", document(200, 280, box(10, 196, 180, 48, NIGHT, opacity=0.85), line("M11,196 189,196 M11,244 189,244", WHITE, 1, 0.45))


def style_table():
    def rows(styles):
        def row(name, style):
            colours = {"light": style.light, "mid": style.mid, "dark": style.dark, "accent": style.accent, "ink": style.ink, "plate": plate_colour(style)}
            return {"name": name} | {key: {c: round(int(colour[i:i + 2], 16) / 255, 3) for c, i in zip("rgb", (1, 3, 5))} for key, colour in colours.items()}
        return ",\n".join(f"    {json.dumps(row(name, style))}" for name, style in styles.items())

    packs = {name: style for name, (style, _) in PACKS.items()}
    return f'{{\n  "cards": [\n{rows(STYLES)}\n  ],\n  "packs": [\n{rows(packs)}\n  ]\n}}\n'
