#pragma once

#include "foundation/text/TextId.h"
#include "foundation/util/Enum.h"

#include <optional>
#include <span>
#include <string_view>

// The words with which cards, records, the match engine and the screens describe a cricketer.
// Records store members by name, so a member is never renamed.

namespace model
{

ENUM(Rarity, Basic, Bronze, Silver, Gold, RareGold, Count);
ENUM(Position, WicketKeeper, Batter, Bowler, AllRounder, Count);
ENUM(PlayerOrder, Batting, Bowling, Count);
ENUM(Fitness, Fit, Normal, Tired, Exhausted, Count);
ENUM(HandDominance, L, R, Count);
ENUM(FieldingZone, A, B, C, None, Count);
ENUM(MindsetType, Batting, Running, Bowling, Fielding);
ENUM(Mindset, Defensive, Balanced, Aggressive);

/// The first three categories are consecutive triples of `Stat`; the last is the single stat `Fielding`.
ENUM(StatCategory, Batting, Bowling, WicketKeeping, Fielding, Count);
ENUM(Stat, Power, Control, Speed, Accuracy, Velocity, Technique, Reflexes, Glovework, Footwork, Fielding, Count);

ENUM(HistoryStat, Runs, RunsConceded, BallsInPlay, OversBowled, Wickets, Fours, Sixes, MatchesPlayed, BowlingEconomy,
     StrikeRate, Count);

ENUM(BowlType, RightArmFast, RightArmMedium, RightArmSlow, LeftArmFast, LeftArmMedium, LeftArmSlow, OffBreak, LegBreak,
     LegBreakGoogly, SlowLeftArmOrthodox, SlowLeftArmWristspin, LeftArmGoogly, Mixed, LeftGeneralist, RightGeneralist,
     None, Count);

/// The shorter list that the marketplace's filter offers. Its numbers are not those of `BowlType`.
ENUM(BowlTypeSimplified, RightArmFast, RightArmMedium, RightArmSlow, LeftArmFast, LeftArmMedium, LeftArmSlow, OffBreak,
     LegBreak, SlowLeftArmOrthodox, SlowLeftArmWristspin, Mixed, NonSpecialistBowler, None, Count);

ENUM(BattingShotPref, CoverDrive, Cut, Flick, Hook, LateCut, LegGlance, OffDrive, OnDrive, Pull, RampShot, ReverseSweep,
     SquareDrive, StraightDrive, Sweep, UpperCut, Count);

ENUM(FieldingPosition, Slip1st, Slip2nd, Slip3rd, Gully, LegSlip, ForwardShortLeg, ShortLeg, Point, ExtraCover, Cover,
     MidOff, MidOn, MidWicket, SquareLeg, BackSquareLeg, ShortThirdMan, ShortFineLeg, ThirdMan, DeepBackPoint,
     DeepPoint, DeepExtraCover, DeepCover, LongOff, LongOn, DeepMidWicket, ForwardSquareLeg, DeepSquare,
     DeepBackSquareLeg, FineLeg, WicketKeeper, Count);

ENUM(TraitRarity, Common, Great, Rare, Epic, Legendary, Count);

/// One member for each row of the trait database. `Count` stands for no trait.
ENUM(Trait, Batting_Opener, Batting_Closer, Batting_EarlyBatter, Batting_LateBatter, Batting_ScoreSetter,
     Batting_RunChaser, Batting_QuickStarter, Batting_SteadyStriker, Batting_Relentless, Batting_ComebackKing,
     Batting_Researcher, Batting_Learner, Batting_Mentor, Batting_Apprentice, Batting_Partner, Batting_Duo,
     Batting_RightBowlPunisher, Batting_LeftBowlPunisher, Batting_FastBallHitter, Batting_SpinBallHitter,
     Batting_VersatileHitter, Batting_SwitchBatsman, Batting_BowlingWarmup, Bowling_OpeningBowler,
     Bowling_ClosingBowler, Bowling_EarlyBowler, Bowling_LateBowler, Bowling_TrailBlazer, Bowling_LateGameHero,
     Bowling_OpeningBlitz, Bowling_SlowStarter, Bowling_Hunter, Bowling_Resurgent, Bowling_RookieWrecker,
     Bowling_Studious, Bowling_Mentor, Bowling_Apprentice, Bowling_Partner, Bowling_RightArmBreaker,
     Bowling_LeftArmBreaker, Bowling_SwitchBowler, Bowling_BattingWarmup, WK_FrontrunnerWK, WK_ChaserWK,
     WK_StartingStumper, WK_VeteranVanquisher, WK_RightBowlKeeper, WK_LeftBowlKeeper, WK_FastKeeper, WK_SpinKeeper,
     WK_Mentor, WK_Apprentice, WK_Partner, WK_RightArmKeeper, WK_LeftArmKeeper, WK_BattingWarmUp, WK_WKWarmUp, Durable,
     Flexible, Athlete, GymBunny, PowerLifter, Aggressive, Defender, Balanced, RiskTaker, Conservative, EyesOnThePrize,
     UnderDog, FreshFielder, AR_Eager, AR_SlowAndSteady, AR_Mentor, AR_Apprentice, AR_Partner, Leadership, Count);

/// The edition of a card. A player has the same id in every edition.
ENUM(Variant, Base, PP, TOTS, Heatwave, Heroes, FestivalOfCricket, Celebration, NewOver, GalaxyStars, Supernatural,
     Snowbowl, TradeChallenge, Embers, AllRounderElite, PrimeKeepers, SuperSloggers, BowlingTitans, Invalid);

ENUM(PlayerFlag, None, PTC, EVENT, Count);

// What `GetText` and `Localise` show for a member. `Count`, `Variant::Base` and `Variant::Invalid` have no text.
std::optional<TextId> LocalisationIDOf(Rarity rarity);
std::optional<TextId> LocalisationIDOf(Position position);
std::optional<TextId> LocalisationIDOf(StatCategory category);
std::optional<TextId> LocalisationIDOf(Stat stat);
std::optional<TextId> LocalisationIDOf(Fitness fitness);
std::optional<TextId> LocalisationIDOf(TraitRarity rarity);
std::optional<TextId> LocalisationIDOf(HandDominance hand);
std::optional<TextId> LocalisationIDOf(FieldingZone zone);
std::optional<TextId> LocalisationIDOf(HistoryStat stat);
std::optional<TextId> LocalisationIDOf(BowlType bowlType);
std::optional<TextId> LocalisationIDOf(BowlTypeSimplified bowlType);
std::optional<TextId> LocalisationIDOf(BattingShotPref shot);
std::optional<TextId> LocalisationIDOf(FieldingPosition position);
std::optional<TextId> LocalisationIDOf(Variant variant);
/// The totals that only feed other statistics are shown as nothing.
std::optional<std::string_view> FixedTextOf(HistoryStat stat);

/// "Wicket Keeper", "Batter", "Bowler" or "All Rounder", in every language. Empty for any other value.
std::string_view GetPositionString(Position position);

/// Fixed labels and tables. None of them is localised.
namespace CricketerExtension
{

/// The arc of the ground into which a shot goes, in degrees.
struct BattingZoneData
{
    float startAngle = 0;
    float endAngle = 0;

    /// An end below the start means that the zone runs through 0 degrees.
    constexpr float width() const { return (endAngle < startAngle ? endAngle + 360 : endAngle) - startAngle; }
};

/// The stats that make up a category; none for a value that is no category.
std::span<const Stat> GetStats(StatCategory category);
/// The three stats that define a position; none for a value that is no position.
std::span<const Stat> GetPrimaryStats(Position position);
std::span<const Stat> GetSecondaryStats(Position position);

// Each is empty for a value without a label.
std::string_view GetAbbreviation(Stat stat);
std::string_view GetAbbreviation(BowlType bowlType);
std::string_view GetAbbreviation(FieldingPosition position);

std::optional<BattingZoneData> GetBattingZoneData(BattingShotPref shot);

}

}
