#!/usr/bin/env python3
"""Writes content/Databases/PlayerDatabase.json and PlayerVisualsDatabase.json.

The output is committed, and the same seed always gives the same files. Saved squads refer to players by id, so after a
release add players to the JSON by hand: any change here reshuffles who has which id.

Names come from NamesDatabase.json and traits from PlayerTraitDatabase.json. Ratings are whole numbers out of 100 until
they are written.
"""

import json
import random
from dataclasses import dataclass
from pathlib import Path

DATABASES = Path(__file__).resolve().parents[2] / "content" / "Databases"
SEED = 1877
PLAYER_COUNT = 1061

KEEPER, BATTER, BOWLER, ALL_ROUNDER = "WicketKeeper", "Batter", "Bowler", "AllRounder"

# Dealt in turn up the ratings, so that a legal side can be picked from any narrow band.
POSITION_CYCLE = [BATTER, BOWLER, ALL_ROUNDER, BATTER, BOWLER, KEEPER, BATTER, BOWLER, ALL_ROUNDER]

# Lowest rating, highest rating, share of the players.
RATING_BANDS = [(10, 29, 15), (30, 49, 17), (50, 64, 20), (65, 74, 18), (75, 84, 18), (85, 89, 7), (90, 94, 5)]

# Each rarity's highest rating. They match the marketplace's price bands.
RARITIES = [(49, "Basic"), (64, "Bronze"), (74, "Silver"), (84, "Gold"), (100, "RareGold")]

# The market price at some ratings. It stays well above the quick-sell value, so buying to sell never pays.
PRICES = [(10, 120), (49, 600), (64, 2000), (74, 6000), (84, 25000), (85, 35000), (89, 80000), (99, 450000)]
SPECIAL_EDITION_MARKUP = 1.25

TRAIT_RARITIES = ["Common", "Great", "Rare", "Epic", "Legendary"]
TRAIT_PREFIXES = {BATTER: "Batting_", BOWLER: "Bowling_", KEEPER: "WK_", ALL_ROUNDER: "AR_"}
# The traits that act on training, fitness and captaincy. They suit anyone.
CLUB_TRAITS = ["Durable", "Flexible", "Athlete", "GymBunny", "PowerLifter", "Leadership"]


@dataclass(frozen=True)
class Nation:
    country: str
    code: str
    name_pool: str
    share: float
    spin_share: float  # of its bowlers
    best_rating: int = 100


NATIONS = [
    Nation("India", "IN", "India", 17, 0.5),
    Nation("England", "GB", "England", 12, 0.3),
    Nation("Australia", "AU", "Australia", 12, 0.25),
    Nation("Pakistan", "PK", "Pakistan", 9, 0.35),
    Nation("SouthAfrica", "ZA", "SouthAfrica", 8, 0.25),
    Nation("NewZealand", "NZ", "NewZealand", 7, 0.25),
    Nation("SriLanka", "LK", "SriLanka", 6, 0.55),
    Nation("Bangladesh", "BD", "Bangladesh", 5, 0.55),
    Nation("Afghanistan", "AF", "Afghanistan", 3.5, 0.65),
    Nation("Jamaica", "JM", "Jamaica", 2.5, 0.2),
    Nation("Barbados", "BB", "Jamaica", 2.5, 0.2),
    Nation("Guyana", "GY", "Jamaica", 1.5, 0.35),
    Nation("AntiguaandBarbuda", "AG", "Jamaica", 0.8, 0.2),
    Nation("SaintLucia", "LC", "Jamaica", 0.7, 0.2),
    Nation("Zimbabwe", "ZW", "Zimbabwe", 3.5, 0.35, 86),
    Nation("Ireland", "IE", "Ireland", 3, 0.25, 86),
    Nation("Scotland", "GB", "Scotland", 1.5, 0.25, 80),
    Nation("Netherlands", "NL", "Netherlands", 1.5, 0.3, 80),
    Nation("Nepal", "NP", "Nepal", 1.5, 0.6, 78),
    Nation("USA", "US", "USA", 1, 0.35, 76),
]
NATION = {nation.country: nation for nation in NATIONS}

PACE_TYPES = {"RightArmFast": 8, "RightArmMedium": 5, "LeftArmFast": 4, "LeftArmMedium": 2, "Mixed": 1}
SPIN_TYPES = {"OffBreak": 4, "LegBreak": 3, "SlowLeftArmOrthodox": 3, "RightArmSlow": 2, "LeftArmSlow": 2,
              "SlowLeftArmWristspin": 2, "LegBreakGoogly": 2, "LeftArmGoogly": 1}

# The middle of each shot's arc, in degrees.
SHOT_ANGLES = {"StraightDrive": 0, "OffDrive": 30, "CoverDrive": 57, "SquareDrive": 80, "ReverseSweep": 100, "Cut": 120,
               "UpperCut": 140, "LateCut": 160, "RampShot": 180, "LegGlance": 205, "Flick": 230, "Sweep": 255,
               "Hook": 280, "Pull": 302, "OnDrive": 330}

FIELDING_POSITIONS = {
    "A": ["Slip1st", "Slip2nd", "Slip3rd", "Gully", "LegSlip", "ShortLeg"],
    "B": ["Point", "ExtraCover", "Cover", "MidOff", "MidOn", "SquareLeg"],
    "C": ["ThirdMan", "FineLeg"],
}
# The chances of zones A, B and C. Batters stand in the slips; fast bowlers rest in the deep.
ZONE_WEIGHTS = {BATTER: [4, 4, 2], ALL_ROUNDER: [3, 5, 2], BOWLER: [1, 4, 5]}

# The players that the title data names. A new club's side is five batters, four bowlers, an all-rounder and a keeper.
STARTERS = {
    284: dict(position=ALL_ROUNDER, rating=44, country="Australia", zone="A"),
    318: dict(position=BATTER, rating=45, country="England", zone="A"),
    324: dict(position=BATTER, rating=38, country="NewZealand", zone="B"),
    334: dict(position=BATTER, rating=36, country="SriLanka", zone="A"),
    995: dict(position=BATTER, rating=41, country="India", zone="B"),
    330: dict(position=BATTER, rating=32, country="Ireland", zone="B"),
    778: dict(position=KEEPER, rating=46, country="SouthAfrica", trait="Leadership"),
    598: dict(position=BOWLER, rating=43, country="Bangladesh", zone="B", bowl_type="LeftArmFast", can_bat=True),
    642: dict(position=BOWLER, rating=42, country="Pakistan", zone="C", bowl_type="RightArmFast", can_bat=True),
    662: dict(position=BOWLER, rating=36, country="Afghanistan", zone="B", bowl_type="LegBreak"),
    667: dict(position=BOWLER, rating=33, country="Jamaica", zone="C", bowl_type="RightArmMedium"),
    663: dict(position=BOWLER, rating=31, country="Zimbabwe", zone="C", bowl_type="OffBreak"),
}
# A new club gets home-grown players, just as good, in place of some starters.
HOME_GROWN = {
    "England": {284: 1010, 598: 1018, 642: 1027, 778: 1036, 995: 1045},
    "India": {284: 1002, 318: 1011, 598: 1019, 642: 1028, 778: 1037, 995: 1046},
    "Bangladesh": {284: 1003, 318: 1020, 642: 1029, 778: 1038, 995: 1047},
    "Pakistan": {284: 1004, 318: 1012, 598: 1021, 642: 1030, 778: 1039, 995: 1048},
    "SriLanka": {284: 1005, 318: 1013, 598: 1022, 642: 1031, 778: 1040, 995: 1049},
    "Australia": {284: 1006, 318: 1014, 598: 1023, 642: 1032, 778: 1041, 995: 1050},
    "SouthAfrica": {284: 1007, 318: 1015, 598: 1024, 642: 1033, 778: 1042, 995: 1051},
    "NewZealand": {284: 1008, 318: 1016, 598: 1025, 642: 1034, 778: 1043, 995: 1052},
    "Zimbabwe": {284: 1009, 318: 1017, 598: 1026, 642: 1035, 778: 1044, 995: 1053},
}
TUTORIAL_PLAYERS = {21: (BATTER, 56), 22: (BATTER, 57), 23: (BATTER, 58), 7: (BOWLER, 55), 8: (BOWLER, 56),
                    9: (BOWLER, 57), 13: (ALL_ROUNDER, 58), 17: (BATTER, 55), 0: (BOWLER, 58), 3: (ALL_ROUNDER, 62)}
CHALLENGE_BASE_REWARDS = {716: 66, 490: 76}
SHOWCASE_PLAYERS = {697: 91, 27: 90, 371: 89, 789: 88, 337: 87, 884: 86}


@dataclass(frozen=True)
class Edition:
    variant: str
    list_name: str
    pack_cards: int = 16
    position: str = None
    # Ratings by id: of the cards that only a trade challenge gives, that only the event store sells, and of the stars
    # that the event shows off.
    challenge_cards: dict = None
    event_store_cards: dict = None
    featured_cards: dict = None

    def named_cards(self):
        for cards, flags in (self.challenge_cards, ["PTC"]), (self.event_store_cards, ["EVENT"]), (self.featured_cards, []):
            for player_id, rating in (cards or {}).items():
                yield player_id, rating, flags


PACK_CARD_RATINGS = (80, 97)
EDITIONS = [
    Edition("PP", "ppPlayers", 24),
    Edition("TOTS", "totsPlayers", 24),
    Edition("Heatwave", "heatwavePlayers"),
    Edition("Heroes", "heroesPlayers"),
    Edition("FestivalOfCricket", "festivalOfCricketPlayers", challenge_cards={871: 90}),
    Edition("Celebration", "celebrationPlayers", challenge_cards={29: 90},
            event_store_cards={1060: 95, 697: 90, 1053: 85, 271: 80}),
    Edition("NewOver", "newOverPlayers", challenge_cards={629: 91}),
    Edition("GalaxyStars", "galaxyStarsPlayers"),
    Edition("Supernatural", "supernaturalPlayers", challenge_cards={705: 90}, featured_cards=SHOWCASE_PLAYERS),
    Edition("Snowbowl", "snowbowlPlayers", challenge_cards={393: 90},
            event_store_cards={967: 95, 723: 90, 73: 85, 439: 80}),
    Edition("TradeChallenge", "tradeChallengePlayers", 0,
            challenge_cards={252: 78, 367: 81, 750: 83, 486: 84, 938: 85, 917: 85, 208: 86, 379: 87, 548: 87, 670: 88,
                             75: 89, 53: 90, 793: 90, 371: 92, 431: 92, 13: 93, 20: 95, 422: 96}),
    Edition("Embers", "embersPlayers", challenge_cards={957: 90}),
    Edition("AllRounderElite", "allRoundersElitePlayers", 10, ALL_ROUNDER, challenge_cards={901: 89},
            featured_cards=SHOWCASE_PLAYERS),
    Edition("PrimeKeepers", "primeKeepersPlayers", 10, KEEPER, challenge_cards={711: 89}),
    Edition("SuperSloggers", "superSloggersPlayers", 12, BATTER, challenge_cards={173: 89}),
    Edition("BowlingTitans", "bowlingTitansPlayers", 12, BOWLER, challenge_cards={547: 89}),
]

rng = random.Random(SEED)


def read(name, key):
    return json.loads((DATABASES / f"{name}.json").read_text(encoding="utf-8"))[key]


NAME_POOLS = {pool["country"]: pool for pool in read("NamesDatabase", "nationalityNameEntries")}
TRAITS = {trait["type"]: trait for trait in read("PlayerTraitDatabase", "databaseEntries")}


def weighted(weights):
    return rng.choices(list(weights), list(weights.values()))[0]


def clamp(value, low, high):
    return max(low, min(high, value))


@dataclass(frozen=True)
class Shape:
    """How everybody's stats lie, as a share of a category's mean; `tune_balance.py` searches these.

    A leaning is its value at a mean of 60 and its change for each further 20 points. Velocity trails technique from a
    mean of 35, by `velocity_slope` a point, to at most `velocity_cap`, and `velocity_by_rating` is added to that.
    """

    power: float = -0.1826
    power_by_rating: float = -0.0288
    control: float = -0.1613
    control_by_rating: float = 0
    accuracy: float = -0.7
    accuracy_by_rating: float = 0
    velocity_slope: float = 0.0126
    velocity_cap: float = 0.1095
    velocity_by_rating: float = 0.0335
    # Multiplies everybody's fielding, the share of the rating that his zone gives him.
    fielding: float = 1
    fielding_by_rating: float = 0
    # Added to the batting share of a bowler who cannot bat, drawn from 0.36 to 0.64.
    tail_batting: float = 0


shape = Shape()


def by_rating(at_60, per_20, mean):
    return at_60 + per_20 * (mean - 60) / 20


def usual_batting_leaning(mean):
    """Power and control, which both trail a batter's speed between the wickets."""
    return by_rating(shape.power, shape.power_by_rating, mean), by_rating(shape.control, shape.control_by_rating, mean)


def usual_bowling_leaning(mean):
    """Accuracy and velocity, which both trail technique, accuracy far behind.

    In a match every accurate ball may bowl the batter, and his chance of being bowled grows with each one that he
    survives; velocity shortens every shot. With three equal stats most sides are bowled out, and the best can hardly
    reach the rope. Near the top of the ratings there is little room to lean, so good bowlers stay accurate.
    """
    return (by_rating(shape.accuracy, shape.accuracy_by_rating, mean),
            by_rating(-clamp((mean - 35) * shape.velocity_slope, 0, shape.velocity_cap), shape.velocity_by_rating, mean))


# Of batting, bowling and keeping: how everybody's stats lie, before a player's own leaning is added.
USUAL_LEANINGS = [usual_batting_leaning, usual_bowling_leaning, lambda _mean: (0, 0)]


def spread(mean, leaning):
    """Three stats with this mean. Near the top there is less room to lean, for none may pass 99."""
    offsets = [mean * lean for lean in (*leaning, -sum(leaning))]
    room = max(0, 98 - mean)
    # The limit comes on gradually.
    reach = max(offsets)
    scale = room / (room ** 4 + reach ** 4) ** 0.25 if room else 0
    first, second = (round(offset * scale) for offset in offsets[:2])
    return [mean + first, mean + second, mean - first - second]


class Player:
    """What all the cards of one player have in common."""

    names_taken = set()

    def __init__(self, player_id, position, rating, country=None, zone=None, bowl_type=None, trait=None, can_bat=False):
        self.id, self.position, self.rating, self.fixed_trait = player_id, position, rating, trait
        self.nation = NATION[country] if country else weighted({n: n.share for n in NATIONS if n.best_rating >= rating})
        self.name = self.pick_name()
        self.hand = "L" if rng.random() < 0.28 else "R"
        self.shot = rng.choice(list(SHOT_ANGLES))
        self.bowl_type = bowl_type or self.pick_bowl_type()
        if position == KEEPER:
            self.zone, self.fielding_positions = "None", ["WicketKeeper"]
        else:
            self.zone = zone or rng.choices("ABC", ZONE_WEIGHTS[position])[0]
            self.fielding_positions = rng.sample(FIELDING_POSITIONS[self.zone], rng.randint(1, 2))
        self.skill_shares = self.pick_skill_shares(can_bat)
        self.leanings = [self.pick_leaning(), self.pick_bowling_leaning(), self.pick_leaning()]

    def pick_name(self):
        pool = NAME_POOLS[self.nation.name_pool]
        while True:
            name = rng.choice(pool["maleFirstNames"]), rng.choice(pool["surnames"])
            if name not in self.names_taken:
                self.names_taken.add(name)
                return name

    def pick_bowl_type(self):
        if self.position == KEEPER:
            return "None"
        if self.position == BATTER:
            return "LeftGeneralist" if self.hand == "L" else "RightGeneralist"
        return weighted(SPIN_TYPES if rng.random() < self.nation.spin_share else PACE_TYPES)

    def pick_skill_shares(self, can_bat):
        """Batting, bowling, keeping and fielding, as shares of the overall rating."""
        fielding = {"A": 1.0, "B": 0.88, "C": 0.72, "None": 0.85}[self.zone] + rng.uniform(-0.07, 0.07)
        keeping = rng.uniform(0.1, 0.25)
        if self.position == BATTER:
            return 1, rng.uniform(0.2, 0.45), keeping, fielding
        if self.position == BOWLER:
            return (0.8 if can_bat else rng.uniform(0.36, 0.64) + shape.tail_batting), 1, keeping, fielding
        if self.position == KEEPER:
            return rng.uniform(0.75, 0.95), rng.uniform(0.1, 0.2), 1, fielding
        # An all-rounder does both jobs, each a little less well than a specialist of the same rating.
        tilt = rng.uniform(-0.06, 0.06)
        return 0.93 + tilt, 0.93 - tilt, keeping, fielding

    @staticmethod
    def pick_leaning():
        """How the first two stats of a category lie to its mean. The third makes up the difference."""
        return rng.uniform(-0.11, 0.11), rng.uniform(-0.09, 0.09)

    def pick_bowling_leaning(self):
        """Accuracy and velocity: the quick are wayward, and spinners live on technique."""
        if self.bowl_type.endswith("Fast"):
            return rng.uniform(-0.1, 0), rng.uniform(0.06, 0.16)
        if self.bowl_type in SPIN_TYPES:
            return rng.uniform(0, 0.08), rng.uniform(-0.18, -0.08)
        return rng.uniform(0, 0.1), rng.uniform(-0.06, 0.02)

    def stats(self, rating):
        stats = []
        for share, leaning, usual_leaning in zip(self.skill_shares, self.leanings, USUAL_LEANINGS):
            mean = max(2, round(rating * share))
            stats += spread(mean, [own + usual for own, usual in zip(leaning, usual_leaning(mean))])
        stats.append(round(rating * self.skill_shares[3] * by_rating(shape.fielding, shape.fielding_by_rating, rating)))
        return [clamp(stat, 1, 99) / 100 for stat in stats]

    def pick_trait(self):
        if self.fixed_trait:
            return self.fixed_trait
        roll = rng.random()
        if roll < 0.5:
            return rng.choice(CLUB_TRAITS)
        if roll < 0.85:
            return rng.choice([trait for trait in TRAITS if trait.startswith(TRAIT_PREFIXES[self.position])])
        return rng.choice([trait for trait in TRAITS if "_" not in trait and trait not in CLUB_TRAITS])

    def trait_fields(self, rating, is_special):
        """Better cards hold a trait more often, and a rarer one."""
        if not (is_special or self.fixed_trait or rng.random() < (rating - 20) / 65):
            return {}
        trait = TRAITS[self.pick_trait()]
        rarity = 0 if self.fixed_trait else clamp(round((rating - 54) / 11 + rng.uniform(-0.9, 0.9)), 0, 4)
        return {"trait": trait["type"], "traitBonus": trait["parameters1"][rarity], "traitID": trait["id"],
                "traitRarity": TRAIT_RARITIES[rarity]}

    def card(self, variant, rating, flags=()):
        is_special = variant != "Base"
        return {
            "id": self.id, "visualID": self.id, "ovr01": rating / 100, "position": self.position, "variant": variant,
            "stats": {"stats": self.stats(rating)},
            "rarity": next(name for highest, name in RARITIES if rating <= highest),
            "battingZone": SHOT_ANGLES[self.shot], "battingShotPref": self.shot, "bowlType": self.bowl_type,
            "fieldingZone": self.zone, "fieldingPositions": self.fielding_positions,
            "salary": 5 * round(price(rating) * (SPECIAL_EDITION_MARKUP if is_special else 1) / 5),
            **self.trait_fields(rating, is_special), "handDominance": self.hand, **({"flags": flags} if flags else {}),
        }

    def looks(self):
        return {"id": self.id, "dataID": self.id, "visualsAvailable": True, "name": " ".join(self.name),
                "firstName": self.name[0], "lastName": self.name[1], "playfabImageKey": f"Portrait_{self.id}",
                "countryCode": self.nation.code, "country": self.nation.country}


def price(rating):
    for (low, low_price), (high, high_price) in zip(PRICES, PRICES[1:]):
        if rating <= high:
            return low_price * (high_price / low_price) ** ((rating - low) / (high - low))
    raise ValueError(f"No price for a rating of {rating}")


def named_players():
    """What is settled about each player that the title data names."""
    named = {}
    for edition in EDITIONS:
        for player_id, rating, _ in edition.named_cards():
            wishes = named.setdefault(player_id, dict(position=POSITION_CYCLE[player_id % len(POSITION_CYCLE)]))
            wishes["rating"] = min(wishes.get("rating", 100), rating - 6)
            wishes["position"] = edition.position or wishes["position"]
    named.update({i: dict(position=BATTER, rating=rating) for i, rating in CHALLENGE_BASE_REWARDS.items()})
    named.update({i: dict(position=position, rating=rating) for i, (position, rating) in TUTORIAL_PLAYERS.items()})
    named.update(STARTERS)
    for country, swaps in HOME_GROWN.items():
        named.update({new: {**STARTERS[old], "country": country} for old, new in swaps.items()})
    return named


def make_players():
    wishes = named_players()
    free_ids = [player_id for player_id in range(PLAYER_COUNT) if player_id not in wishes]
    rng.shuffle(free_ids)
    shares = sum(share for _, _, share in RATING_BANDS)
    ladder = []
    for low, high, share in RATING_BANDS:
        steps = 10 * len(free_ids) * share // shares
        ladder += [low + step * (high - low + 1) // steps for step in range(steps)]
    for place, player_id in enumerate(free_ids):
        wishes[player_id] = dict(position=POSITION_CYCLE[place % len(POSITION_CYCLE)],
                                 rating=ladder[place * len(ladder) // len(free_ids)])
    return [Player(player_id, **wishes[player_id]) for player_id in range(PLAYER_COUNT)]


def make_edition(edition, players):
    """The named cards, and others spread evenly over the ratings that packs promise."""
    cards = {i: players[i].card(edition.variant, rating, flags) for i, rating, flags in edition.named_cards()}
    low, high = PACK_CARD_RATINGS
    for place in range(edition.pack_cards):
        rating = low + round(place * (high - low) / (edition.pack_cards - 1))
        position = edition.position or POSITION_CYCLE[place % len(POSITION_CYCLE)]
        player = rng.choice([p for p in players
                             if p.position == position and 3 <= rating - p.rating <= 9 and p.id not in cards])
        cards[player.id] = player.card(edition.variant, rating)
    return [cards[player_id] for player_id in sorted(cards)]


def write(folder, name, lists):
    """One row a line, so that a change shows as a small diff."""
    blocks = [f'  "{key}": [\n' + ",\n".join("    " + json.dumps(row) for row in rows) + "\n  ]"
              for key, rows in lists.items()]
    (folder / f"{name}.json").write_text("{\n" + ",\n".join(blocks) + "\n}\n", encoding="utf-8")


def generate(folder=DATABASES, stats_shape=Shape()):
    """Writes both files into `folder`. Only the stats follow the shape: ids, names and ratings stay as they are."""
    global shape
    shape = stats_shape
    rng.seed(SEED)
    Player.names_taken.clear()
    players = make_players()
    cards = {"basePlayers": [player.card("Base", player.rating) for player in players]}
    cards.update({edition.list_name: make_edition(edition, players) for edition in EDITIONS})
    write(folder, "PlayerDatabase", cards)
    write(folder, "PlayerVisualsDatabase", {"data": [player.looks() for player in players]})


def main():
    generate()


if __name__ == "__main__":
    main()
