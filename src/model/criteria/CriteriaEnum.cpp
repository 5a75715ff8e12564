/*
 * Declares which criteria names are served and what type of value each one yields. The name lists
 * are merged once into a map that GetDataType reads; a further list holds names that are served
 * but have no type. CriteriaData asks IsServed for each name while parsing a path and GetDataType
 * only for the last. In "PlayerStats_Season_Runs" the first two names are untyped, yet the path is
 * an Integer because Runs is. A name that is in none of the lists is refused at parsing, even if a
 * resolver is registered for it.
 */
#include "model/criteria/CriteriaEnum.h"

#include "model/cards/CricketVocabulary.h"
#include "model/cards/Nationality.h"
#include "model/competitions/SeasonTypes.h"
#include "model/criteria/CriteriaValue.h"
#include "model/criteria/Weather.h"
#include "model/databases/CompetitionTypes.h"

#include <algorithm>
#include <map>

namespace model
{
namespace
{

// Some words are also the names of types, so they are spelt out in a namespace of their own.
namespace words
{

using enum Criteria;
using Kind = CriteriaType::Kind;

// clang-format off
constexpr Criteria kIntegers[] = {
    Age, MatchesPlayed, ID, StoreIndex, Number, Number2, CleanSheets, DayOfWeek, HourOfDay, Level, WinStreak,
    NoWinStreak, LossStreak, Round, MaxRound, NoLossStreak, RedCards, BadgeID, KitID, NextRound, BestGoalDelta,
    WorstGoalDelta, Attendance, KitIDLevel, FootballerID, SeasonPosition, LeagueWins, UserXP, InstallDay,
    LoginCountModulo, DSP, TotalRevenue, StoreCosmeticIndex, number, Percentage, Played, SCSpent, HCSpent, Number3,
    number2, number3, Runs, Wickets, WicketsTaken, OversBowled, QuickMatchPlayed, RunDifference, AdWatched,
    TrainingStarted, MostRuns, Sixes, MostWickets, MostWicketsPerOver, WicketsCaught, BoostsUsed, PlayersBought,
    PlayersSold, GoldPacksOpened, CompletedMatchPreparation, GamesPlayed, TierPointsChanged, TeamFocusPoints,
    FieldersOutOfPosition, Century, HalfCentury, Boundaries, PlayerOuts, TrainingPointsGained, Cohesion, SquadOVR,
    SCEarned, PPCollected, TraitsCollected, UserEnergy, DaysUntilSeasonReset, NextMatchTimeHours, InningNumber,
    InningWickets, WicketsDifference, OverNumber, Bounces, BallsFaced, PlayersListedOnMarket, PlayoffWins,
    MissionsCompleted, PacksOpened, DaysLoggedIn, PlayerCount, AvgOVR, BasicPlayers, BronzePlayers, SilverPlayers,
    GoldPlayers, RareGoldPlayers, TOTSPlayers, PlayerPicksPlayers, Summer25Players, Halloween25Players,
    Winter25Players, AllRounders, Bowlers, Batters, WicketKeepers, Common, Great, Rare, Epic, Legendary, RightArmFast,
    RightArmMedium, RightArmSlow, LeftArmFast, LeftArmMedium, LeftArmSlow, OffBreak, LegBreak, LegBreakGoogly,
    SlowLeftArmOrthodox, SlowLeftArmWristspin, LeftArmGoogly, Mixed, LeftGeneralist, RightGeneralist, Limited,
    Skilled, Expert, FestivalOfCricketPlayers, CelebrationPlayers, NewOverPlayers, GalaxyStarsPlayers, EmbersPlayers,
    AllRoundElitePlayers, PrimeKeeperPlayers, SuperSloggersPlayers, BowlingTitansPlayers,
};

// The type is declared and not derived from the resolver, and the wording can mislead: LowFitness
// is a number and not a flag, and AverageOVR is a float while AvgOVR and SquadOVR are integers.
constexpr Criteria kFloats[] = {
    Quality, WinRate, RandomRoll01, Overall, OVR, Top3OVR, AverageOVR, TeamsOVRDiff, TeamsOVRDiffAbs, HomeWinRate,
    FloatingPoint, PlayerHighestOVRDiff, LowFitness, TeamFitnessAvg, PlayerXPPercentage,
};

// Names without "Is" or "Has" can be flags too, such as FastBall, MindsetMatch and BattersOrder.
constexpr Criteria kFlags[] = {
    WentToPhysio, HasTargetMan, HasDisciplinedExpertise, HasCreativeExpertise, HasOneTargetMan, NewPlayerTimerActive,
    IsStartingPlayer, RarityMoreThanOneHigherThanTeamAverage, RarityOneHigherThanTeamAverage, PlayerAtHome,
    PlayerInGroupStage, IsFinalMatch, IsSemiFinalMatch, IsQuarterFinalMatch, IsGroupStage, IsPermanentBundle,
    StarterSwapStarter, StarterChangedFieldSetup, StarterChangedTactics, StarterOpenedPack, StarterTrainedPlayer,
    StarterBoughtPlayer, StarterAuctionedPlayer, StarterPlayedQuickMatch, StarterCompletedMatchPreparation,
    StarterSoldPlayer, StarterAdjustedBattingOrder, StarterAdjustedBowlingOrder, OpponentHigherOVR, BattersOrder,
    BowlersOrder, OpponentHigherRunRate, PlayerDomination, OpponentDomination, TierOVRExpectation, MindsetMatch,
    PlayerVictory, MatchPrepAdWatched, OppScouted, EquipHighestOVRPlayers, ReviewStrategies, HasQuickMatchReward,
    ChallengerMissionCompleted, MatchPreparationCompleted, StoreAdsInProgress, FastBall, TossWinnerTeamIsBatting,
    TossLoserTeamIsBatting, EventGoldenDuck, EventFiveWicketHaul, EventRoyalDuck, EventCentury, EventHalfCentury,
    EventHatTrick, IsWinnerBall, IsWicket, IsBowling, IsBatting, IsBatsman, IsBowler, IsWicketKeeper, PlayerWon,
    EventDuck, AggressiveTeamMentality, TutorialCompleted, IsFreeHit, IsPlayoff, IsPlayoffFinal,
};

// Values that look numeric or boolean may be texts: RunRate is one, and so are DotBall, NoBall and
// WicketBowled, although FastBall and IsWicket are flags. Moving a name to another list changes
// the type that GetDataType reports for every path ending in it.
constexpr Criteria kTexts[] = {
    Name, LastName, Ordinal, NameNoSpaces, FirstName, DOBLong, DOBShort, KitSupplier, Championship, String1,
    DilemmaImpact, RoundName, NextRoundName, PositionName, GeneralPositionName, String2, String, Variable, TeamName,
    RunRate, Outcome, BowlingType, BowlingTypeLoc, ShotType, ShotTypeLoc, SixRunsBoundary, FourRunsBoundary,
    SingleRun, DoubleRun, TripleRun, MultipleRuns, DotBall, WicketBowled, WicketCaught, WicketRunOut, WicketLBW, Hit,
    BallFieldDirection, FieldPositionName, Clean, Standard, Mishit, NoHit, GoneWrong, Onside, Offside, NoBall, Wide,
    Bye, LegBye, Zone, GameName, WicketStumped,
};

// These are things that a path passes through to reach a property. Singular and plural differ in
// type: Batter is an object here, while Batters is a count among the integers. A path that ends on
// one of these still has a type, namely Object.
constexpr Criteria kObjects[] = {
    TutorialGuy, Player, Manager, Subject, Fan, Scout, SponsorRep, KitSupplierRep, RandomPlayer, Subject2, Captain,
    Team, HomeTeam, PlayerTeam, AwayTeam, SubjectTeam, TransferWindow, OpponentTeam, BattingTeam, BowlingTeam,
    NextOpponentTeam, SimPlayer, Batter, BatterNonStriker, Bowler, Fielder, WicketKeeper, PlayerOfTheMatch, TopBatter,
    TopBowler, TossWinnerTeam, TossLoserTeam, WinnerTeam, LoserTeam, SimData, NextMatchSimData, Delivery, Over,
    League, PreviousLeague, CurrentLeague, PreviousMatch, CurrentMatch, Match, HomeStats, TotalStats, BatterTactics,
    BowlingTactics, CareerRoad, Mission, MatchPreparation, FreeReward,
};

/// These can be walked through or shown in a text, but not compared.
constexpr Criteria kUntyped[] = {
    TraitName, Opponent, PlayerStats, Season, AllTime, CareerCup, Customization, Weekly, Daily, Challenger, Surname,
    Forename, String3, String4, PTC,
};
// clang-format on

std::map<Criteria, CriteriaType> BuildTypes()
{
    // Entries are written by assignment, so a name placed in two lists would silently keep the
    // type added last.
    std::map<Criteria, CriteriaType> types;
    const auto add = [&](std::span<const Criteria> names, Kind kind) {
        for (const Criteria name : names)
            types[name] = {kind};
    };
    // Only the address of the enumeration's table is stored, so the table has to outlive the map,
    // which lasts until the program ends.
    const auto addEnumeration = [&](std::initializer_list<Criteria> names, const EnumTable& enumeration) {
        for (const Criteria name : names)
            types[name] = {Kind::Enumeration, &enumeration};
    };

    add(kIntegers, Kind::Integer);
    add(kFloats, Kind::Float);
    add(kFlags, Kind::Bool);
    add(kTexts, Kind::Text);
    add(kObjects, Kind::Object);
    // This is the one name with the type Long; a further one would need its own line or a list
    // like those above.
    types[CurrentDateTimeUTC] = {Kind::Long};
    // All four share one table, so a path ending in Win and one ending in MatchResult have the
    // same type. The criterion is spelt Loss but the enumerator Lose, so the two sets of words are
    // not interchangeable. The model:: prefix is needed because the bare word means the Criteria
    // enumerator in this namespace.
    addEnumeration({Win, Loss, Draw, MatchResult}, EnumTableOf<model::MatchResult>());
    // Champion has the type PointZone and not Bool, although it reads like a yes or no question.
    addEnumeration({Champion, SeasonResultNone}, EnumTableOf<PointZone>());
    // Both names draw on the table of model::Country; Nationality has no enumeration of its own
    // here.
    addEnumeration({Country, Nationality}, EnumTableOf<model::Country>());
    addEnumeration({Weather}, EnumTableOf<model::Weather::Weater>());
    addEnumeration({Position}, EnumTableOf<model::Position>());
    addEnumeration({Rarity}, EnumTableOf<model::Rarity>());
    return types;
}

}

const std::map<Criteria, CriteriaType>& Types()
{
    // A static inside the function is built on first use, so even a call made during the start-up
    // of another source file finds the map complete. Its initialisation is thread-safe and it is
    // constant afterwards, so readers need no lock.
    static const auto types = words::BuildTypes();
    return types;
}

}

CriteriaType CriteriaEnum::GetDataType(Criteria name)
{
    // The names in kUntyped have no entry either: a path ending in PlayerStats or Surname parses
    // and can be evaluated, but asking for its type throws.
    const auto found = Types().find(name);
    // Every served name has a type; one without is refused, with the wording the content tools know.
    if (found == Types().end())
        throw CriteriaError("Criteria type definition is not implemented: " + EnumName(name));
    return found->second;
}

bool CriteriaEnum::IsServed(Criteria name)
{
    // Both halves are needed, since the map alone would refuse names such as Season that occur in
    // the middle of a path. The second is a linear scan, run only for names that the map lacks.
    return Types().contains(name) || std::ranges::count(words::kUntyped, name) > 0;
}

}
