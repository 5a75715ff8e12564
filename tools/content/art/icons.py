"""Icons for a dark or coloured ground, 100 by 100."""

from .svg import *
from .symbols import SYMBOLS, lettering, symbol

GOLD, GOOD, BAD, QUIET = "#ffd04a", "#35d08a", "#ff5d5d", "#9db0cb"


def pairs(text):
    return dict(pair.split(":") for pair in text.split())


# By the prefix of a trait's name: the small symbol of the role, and the symbol of each trait.
TRAITS = {
    "Batting_": ("Bat", pairs("""Opener:Sunrise Closer:Flag EarlyBatter:Sun LateBatter:Moon ScoreSetter:Steps RunChaser:Shoe
        QuickStarter:Rocket SteadyStriker:Anchor Relentless:Flame ComebackKing:Crown Researcher:Magnifier Learner:Book
        Mentor:Mortarboard Apprentice:Sprout Partner:Link Duo:Pair RightBowlPunisher:Right LeftBowlPunisher:Left
        FastBallHitter:Swing SpinBallHitter:Spin VersatileHitter:Star SwitchBatsman:Swap BowlingWarmup:Ball""")),
    "Bowling_": ("Ball", pairs("""OpeningBowler:Sunrise ClosingBowler:Flag EarlyBowler:Sun LateBowler:Moon TrailBlazer:Flame
        LateGameHero:Star OpeningBlitz:Bolt SlowStarter:Hourglass Hunter:Target Resurgent:Trend RookieWrecker:Wicket
        Studious:Book Mentor:Mortarboard Apprentice:Sprout Partner:Link RightArmBreaker:Right LeftArmBreaker:Left
        SwitchBowler:Swap BattingWarmup:Bat""")),
    "WK_": ("Gloves", pairs("""FrontrunnerWK:Flag ChaserWK:Shoe StartingStumper:Stumps VeteranVanquisher:Wicket
        RightBowlKeeper:Right LeftBowlKeeper:Left FastKeeper:Swing SpinKeeper:Spin Mentor:Mortarboard Apprentice:Sprout
        Partner:Link RightArmKeeper:Right LeftArmKeeper:Left BattingWarmUp:Bat WKWarmUp:Flame""")),
    "AR_": ("BatAndBall", pairs("Eager:Rocket SlowAndSteady:Hourglass Mentor:Mortarboard Apprentice:Sprout Partner:Link")),
    "": (None, pairs("""Durable:Heart Flexible:Spring Athlete:Shoe GymBunny:Clock PowerLifter:Dumbbell Aggressive:Flame
        Defender:Shield Balanced:Scales RiskTaker:Dice Conservative:Castle EyesOnThePrize:Eye UnderDog:Paw
        FreshFielder:Field Leadership:Crown""")),
}

PLAIN = {
    "Positions": pairs("WicketKeeper:Gloves Batter:Bat Bowler:Ball AllRounder:BatAndBall"),
    "Mentalities": pairs("Defensive:Shield Balanced:Scales Aggressive:Flame"),
    "Tactics": pairs("RunAggression:Shoe TeamBattingMentality:Bat TeamBowlingMentality:Ball WicketKeeper:Gloves"),
    "MatchPreparation": pairs("""WatchAd:Play Scout:Magnifier EquipHighestOVRPlayers:People Train:Dumbbell FullFitness:Heart
        FieldersCorrectPosition:Field ReviewStrategies:Clipboard PlayQuickMatches:Bolt MatchPrepCompleted:Tick"""),
}
SEASON_MISSIONS = pairs("LeagueWins:Trophy OVR:Trend PlayerPicksEarned:Cards SoftCurrencyEarnings:Cash Tier:Steps TraitsCollected:Gem")

WICKETS = pairs("WicketBowled:Wicket WicketCaught:Gloves WicketLBW:Pad WicketRunOut:Shoe WicketStumped:Stumps")
SCORES = pairs("SingleRun:1 DoubleRun:2 TripleRun:3 MultipleRuns:4+ FourRunsBoundary:4 SixRunsBoundary:6 Bye:B LegBye:LB NoBall:NB Wide:WD")
SCORE_COLOURS = {"FourRunsBoundary": "#1f7be0", "SixRunsBoundary": "#8b4be8"} | dict.fromkeys(("Bye", "LegBye", "NoBall", "Wide"), "#b9770e")

FEEDBACK = {"Good": (GOOD, symbol("ThumbUp", 50, 48, 54, NIGHT)), "Neutral": (QUIET, lettering("-", 50, 50, 80, NIGHT)),
            "Bad": (BAD, symbol("ThumbDown", 50, 53, 54, NIGHT))}


def icon(*parts):
    return document(100, 100, *parts)


def trait(motif, role):
    if not role:
        return icon(symbol(motif, 50, 50, 84))
    return icon(symbol(motif, 44, 44, 76), disc(77, 77, 22, NIGHT), symbol(role, 77, 77, 32, GOLD))


def pace(lines):
    trails = ("M4,50 27,50", "M11,33 31,33", "M11,67 31,67")
    return symbol("Ball", 64, 50, 74) + line(" ".join(trails[:1] if lines == 1 else trails[-lines:]), WHITE, 7)


def turn(mark=""):
    """A ball that pitches and breaks to the right."""
    return symbol("Ball", 66, 30, 62) + line("M34,94 16,70 36,53", WHITE, 7) + (lettering(mark, 72, 78, 40, GOLD) if mark else "")


def bowling_types():
    def left(body):
        return flipped(body, 50)

    ball = symbol("Ball", 50, 50, 90)
    googly = lettering("?", 28, 78, 40, GOLD)
    return {"RightArmFast": pace(3), "RightArmMedium": pace(2), "RightArmSlow": pace(1),
            "LeftArmFast": left(pace(3)), "LeftArmMedium": left(pace(2)), "LeftArmSlow": left(pace(1)),
            "OffBreak": turn(), "LegBreak": left(turn()), "LegBreakGoogly": left(turn()) + googly,
            "SlowLeftArmOrthodox": left(turn()), "SlowLeftArmWristspin": symbol("Spin", 50, 50, 96), "LeftArmGoogly": turn("?"),
            "Mixed": symbol("Ball", 50, 32, 64) + symbol("Swap", 50, 79, 44, GOLD), "LeftGeneralist": left(ball), "RightGeneralist": ball,
            "None": symbol("Gloves", 50, 50, 90)}


def pictures():
    for name in SYMBOLS:
        yield f"Symbols/{name}", icon(symbol(name, 50, 50, 94, FIRST))
    for prefix, (role, traits) in TRAITS.items():
        for name, motif in traits.items():
            yield f"Traits/{prefix}{name}", trait(motif, role)
    for folder, motifs in PLAIN.items():
        for name, motif in motifs.items():
            yield f"{folder}/{name}", icon(symbol(motif, 50, 50, 90))
    for name, motif in SEASON_MISSIONS.items():
        yield f"SeasonMissions/{name}", icon(disc(50, 50, 48, metal(GOLD)), disc(50, 50, 42, linear("#27467a", "#111e33")), symbol(motif, 50, 50, 54, GOLD))
    for name, body in bowling_types().items():
        yield f"Bowling/{name}", icon(body)

    for name, motif in WICKETS.items():
        yield f"Outcomes/{name}", icon(disc(50, 50, 48, "#d63c3c"), symbol(motif, 50, 49, 62, WHITE, "#d63c3c"))
    for name, text in SCORES.items():
        yield f"Outcomes/{name}", icon(disc(50, 50, 48, SCORE_COLOURS.get(name, "#4f6890")), lettering(text, 50, 50, 68 - 9 * len(text), WHITE))
    yield "Outcomes/DotBall", icon(disc(50, 50, 48, "#2c4165"), disc(50, 50, 9, WHITE))

    for name, (colour, mark) in FEEDBACK.items():
        yield f"Feedback/{name}", icon(disc(50, 50, 48, colour), mark)
        yield f"Feedback/{name}_Background", document(400, 100, box(0, 0, 400, 100, linear((colour, 0.35), (colour, 0.04), to=(1, 0))))
    yield "Effects/Shine", icon(fill("M40,0 90,0 60,100 10,100Z", linear((WHITE, 0), (WHITE, 0.9), (WHITE, 0), to=(1, 0.2))))
