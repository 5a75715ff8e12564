"""The badges of leagues, competitions and career tiers, and their trophies, 200 by 200."""

from .svg import *
from .symbols import embossed, lettering, symbol

BRONZE, SILVER, GOLD, ICE = "#d08a4e", "#c9d4e3", "#ffc93a", "#9fe6ff"

# The colour, the metal, the symbol and the trophy's bowl. Leagues are in rising order.
LEAGUES = {
    "Village": ("#3f9d55", BRONZE, "House", "Goblet"),
    "District": ("#16999c", BRONZE, "Castle", "Bowl"),
    "Regional": ("#1f7be0", SILVER, "Flag", "Cup"),
    "National": ("#d23b45", SILVER, "Star", "Urn"),
    "Continental": ("#8b4be8", GOLD, "Globe", "Vase"),
    "Summit": ("#1d2947", GOLD, "Mountain", "Urn"),
}
COMPETITIONS = {
    "CareerLeague": ("#1f7be0", GOLD, "Bats", "Cup"),
    "Cup": ("#d23b45", SILVER, "Trophy", "Bowl"),
    "OpenChampionship": ("#16999c", SILVER, "Stumps", "Vase"),
    "WorldChampionship": ("#8b4be8", GOLD, "Globe", "Star"),
}
# From tier 10 up to tier 1.
TIERS = [("#56708a", BRONZE), ("#3f9d55", BRONZE), ("#16999c", BRONZE), ("#16999c", SILVER), ("#1f7be0", SILVER),
         ("#4a48d0", SILVER), ("#1f7be0", GOLD), ("#d23b45", GOLD), ("#8b4be8", GOLD), ("#1d2947", ICE)]

# Half the bowl, a handle, and the height of the engraving.
BOWLS = {
    "Goblet": ("M100,44 L134,44 C136,92 122,108 100,114", "", 74),
    "Bowl": ("M100,52 L152,52 C150,92 128,110 100,114", "M148,62 C178,56 172,94 134,94", 80),
    "Cup": ("M100,26 L142,26 C144,84 128,108 100,114", "M141,40 L168,40 C168,72 152,86 130,90", 64),
    "Urn": ("M100,16 C112,26 130,28 134,40 L130,46 C150,76 130,108 100,116", "M134,50 C178,22 180,84 128,98", 74),
    "Vase": ("M100,12 L138,12 C122,34 126,48 130,66 C132,90 116,108 100,118", "M130,30 C164,26 156,66 130,82", 68),
    "Star": ("M100,4 L117,42 L158,46 L127,74 L136,115 L100,96", "", 64),
}


def enamel(outline, colour, trim):
    inner = scaled(outline, 100, 104, 0.86)
    return (fill(outline, metal(trim), edge=NIGHT, width=2.5) + fill(inner, linear(mix(colour, WHITE, 0.2), colour, mix(colour, BLACK, 0.4)))
            + fill(clip(inner, rectangle(100, 0, 100, 200)), BLACK, 0.12) + line(inner, BLACK, 1.5, 0.35))


def laurel(trim, leaves):
    leaf = fill("M50,0 C78,30 74,70 50,100 C26,70 22,30 50,0Z", metal(trim), edge=NIGHT, width=4)
    turns = [160 - 17 * i for i in range(leaves)]
    return paired("".join(place(leaf, *polar(100, 104, 80, turn), 36, turn - 62) for turn in reversed(turns)), 100)


def league_badge(colour, trim, motif, rank):
    outline = flatten(symmetric("M100,24 L148,24 Q150,40 164,42 C166,116 152,156 100,184", 100))
    pips = "".join(fill(star(100 + 15 * (i - (rank - 1) / 2), 52, 7), trim) for i in range(rank))
    return document(200, 200, laurel(trim, rank + 1) if rank > 1 else "", enamel(outline, colour, trim), pips, embossed(motif, 100, 104, 72, WHITE, colour))


def competition_badge(colour, trim, motif):
    return document(200, 200, laurel(trim, 8), enamel(polygon(100, 104, 70, 60), colour, trim), embossed(motif, 100, 104, 78, WHITE, colour),
                    fill(star(100, 22, 17), metal(trim), edge=NIGHT, width=2))


def tier_badge(tier, colour, trim):
    feathers = "".join(fill(f"M150,{y} L{198 - 7 * i},{y - 22} L{192 - 7 * i},{y + 2} L150,{y + 24}Z", metal(trim), edge=NIGHT, width=2)
                       for i, y in enumerate((76, 100, 124)[:(12 - tier) // 3]))
    crown = symbol("Crown", 100, 23, 50, trim) if tier <= 3 else ""
    size = 84 if tier < 10 else 72
    return document(200, 200, paired(feathers, 100), enamel(polygon(100, 108, 78, 6), colour, trim), crown,
                    lettering(str(tier), 100, 111, size, NIGHT), lettering(str(tier), 100, 107, size, WHITE))


def trophy(colour, trim, motif, bowl):
    half, handle, height = BOWLS[bowl]
    shade = mix(trim, BLACK, 0.42)
    shine = linear(mix(trim, BLACK, 0.15), mix(trim, WHITE, 0.8), trim, trim, shade, to=(1, 0))
    handles = paired(line(handle, mix(trim, BLACK, 0.2), 8) + line(handle, mix(trim, WHITE, 0.4), 2.5), 100) if handle else ""
    stem = symmetric("M100,90 L109,90 C104,130 106,144 126,152 L126,158 L100,158", 100)
    engraving = disc(100, height, 20, shade) + disc(100, height, 18, colour) + symbol(motif, 100, height, 25, WHITE, colour)
    return document(200, 200, oval(100, 190, 60, 6, BLACK, 0.3), handles, fill(stem, shine), fill(symmetric(half, 100), shine), engraving,
                    box(86, 116, 28, 7, shine, 3.5), box(64, 157, 72, 26, linear("#4b3a33", "#241a18"), 3), box(56, 181, 88, 9, "#352723", 3),
                    box(64, 160, 72, 3, colour), box(82, 167, 36, 10, shine, 2), fill(star(74, height - 16, 11, 4, 0.18), WHITE))


def club_ribbon():
    """Laid over any trophy: a ribbon tied below the bowl and a band round the plinth, in the club's two colours."""
    tail = fill("M97,119 L78,150 L85,150 L89,143 L95,152 L103,121Z", "#ff00ff", edge=NIGHT, width=1.5)
    stripe = line("M96,127 L85,145", "#00ffff", 2.5)
    return document(200, 200, paired(tail + stripe, 100), disc(100, 120, 7, "#ff00ff"), ring(100, 120, 7, NIGHT, 1.5),
                    box(64, 159, 72, 5, "#ff00ff"), box(64, 164, 72, 2, "#00ffff"))


def pictures():
    for rank, (name, (colour, trim, motif, _)) in enumerate(LEAGUES.items(), 1):
        yield f"Leagues/{name}", league_badge(colour, trim, motif, rank)
    for name, (colour, trim, motif, _) in COMPETITIONS.items():
        yield f"Competitions/{name}", competition_badge(colour, trim, motif)
    for name, design in (LEAGUES | COMPETITIONS).items():
        yield f"Trophies/{name}", trophy(*design)
    yield "Trophies/ClubRibbon", club_ribbon()
    for tier, (colour, trim) in zip(range(10, 0, -1), TIERS):
        yield f"Tiers/Tier{tier}", tier_badge(tier, colour, trim)
