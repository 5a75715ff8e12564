/*
 * Fixes the vocabulary of criteria paths and describes how the literal beside a path is to be
 * read. Each name's number doubles as an index: the resolver table keeps one slot per number,
 * sized from `Count`, so `Count` has to stay above every other member. Explicit numbers leave
 * gaps, as between `Nationality` at 30 and `Time` at 32, and a name inserted in the middle would
 * shift those after it up to the next explicit number. `GetDataType` turns a name into a
 * `CriteriaType`, which `ReadLiteral` takes to convert a literal's text into a `CriteriaValue`.
 */
#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The words of the criteria language. A path is a chain of them, joined by "_". Their numbers are fixed, and many
/// are only reserved: see `CriteriaEnum::IsServed`.
// clang-format off
ENUM(Criteria,
    MediaPerson, TutorialGuy, Player, Team, Country, Age, HomeTeam, PlayerTeam, Name, Town, AwayTeam, Stadium,
    TheName, Weather, GamesRemaining, Quality, Manager, LastName, League, PreviousMatch, TotalGoals, GoalDelta,
    TotalShots, Subject, Wages, Position, Formation, BestPlayer, Score, WinningGoal, Nationality, Time = 32, Scorer,
    Minute, Ordinal, Fan, HomeStats, WinRate, TotalStats, MatchesPlayed, ManOfTheMatch, NameNoSpaces, FirstName,
    DOBLong, DOBShort, ShotsDelta, TheStadiumName, Staff, HomeTeamData, AwayTeamData, WinningTeamData, LosingTeamData,
    CurrentMatch, IsPlayerTeam, PreviousLeague, CurrentLeague, SeasonResult, Scout, WentToPhysio = 60, RandomRoll01,
    KitSupplier, TeamState = 65, Sharpness, Stamina, Job, SponsorRep = 70, KitSupplierRep, ID, StoreIndex,
    RandomStartingXIFootballer, BestFootballer = 76, Overall, SubjectTeam, HasTargetMan, HasDisciplinedExpertise,
    HasCreativeExpertise, HasOneTargetMan, Location, RandomMediaOutlet, RandomPlayer, Subject2, TargetName,
    TwitterName, TopStarPlayer, Match, InPosession, WinningTeam, StoppageTime, Mentality, Commentator,
    WorstFootballer, Championship, Length, Squad, RenewalList, RandomCountry, EmergingMarkets, Captain, Builder,
    String1, NewPlayerTimerActive, InPosessionTeam, InPosessionPlayer, MatchResult, DeflectionSourceGK, OwnGoal,
    ShotDistance, ShotSpeed, TeamOrderName, Number, Number2, GoalsScored, TotalWins, TotalLosses, TotalDraws,
    LongestContractFootballer, HighestMoraleFootballer, Facilities, UnlockedID9, UnlockedID29, UnlockedID17or34,
    CleanSheets, KeepItSimple, TikiTaka, WingPlay, Gegenpressing, TotalFootball, Continental, CentralAmerican,
    TightDefence, SmartPress, FastCounter, ScoutInfo = 139, BestFootballerOVR, BestUnder21FootballerPotential,
    TotalPlayersFound, FinanceInfo, TotalSponsorMoney, TotalSponsorInfluence, HatTrickScored, AnyLeagueChampion,
    HoursSincePromotion, CurrentDateTimeUTC, Marketing, TrainingGround, Players, Role, KeyPlayer, Rotation, Morale,
    TransferWindow, DayOfWeek = 163, HourOfDay, HasPlayer, RouteOne, LowestMoraleFootballer,
    LowestAmountOfShotsOnTarget, VirtualManagerInfo, VMwins, RandomEmergingMarket, TutorialStarPlayerPosition,
    TutorialStarPlayerName, Subect, SigningOnFee, Descriptive, TraitName, DilemmaSameAsSender, DilemmaImpact, Balance,
    Influence, Promotion, NewSigning, TutorialNewManager, TutorialWinGame, Coach, CareerRoad, Level, PlayersIn,
    PlayersOut, Contract, Agency, PlayerRating, StarPlayer, CashValue, CurrentStoreDealPlayers, NextCup, DaysNum, Cup,
    ChampionsCup, WorldClubCup, MinsNum, Opponent, Friend, Selection, OutOfPosition, PreviousSeasonResult,
    PreviousSeasonLosses, PreviousSeasonPosition, PreviousSeasonPromoted, PreviousSeasonRelegated, PreviousID,
    PreviousSeasonUniqueCups, PlayerStats, Season, AllTime, WinStreak, NoWinStreak, LossStreak, CareerCup, NextMatch,
    Round, MaxRound, NoLossStreak, BiggestWin, BiggestLoss, Win, PlayerTopGoalScorerScored, PlayerTopAssisterAssisted,
    MostGoalsFromPlayerFootballer, PlayerGoalsConceded, OpponentShots, OpponentShotsOnTarget, PlayerGoalkeeperSaves,
    PlayerGoals, PlayerShots, PlayerShotsOnTarget, Loss, OpponentGoals, PlayerPossession, PlayerCards, PlayerRedCards,
    RedCards, CareerCupWins, Draw, Result, Penalties, PlayerScoredWhileOnAttack, PlayerConceivedWhileOnAttack,
    AttackMentalityUsed, Pundit, PlayerConceivedWhileOnDefense, HitWoodwork, OpponentGoalkeeperSaves,
    PlayerTeamAverageMatchRating, StartingPlayer, MatchRating, StadiumChanged, Reporter, Stand, Main, LevelCompleted,
    Journalist, Corners, StadiumChanges, Customization, BadgeID, KitID, Designer, Footballer, Rarity, Pack, Highest,
    OVR, Top3OVR, AverageOVR, Upgrades, UpgradeLevelReached, GK, D, M, ST, Beatrecordattendance,
    ChangedCaptainWithinLast5Games, MatchesSinceCaptainChange, OpponentTeam, NextRound, TotalPoints, Previous,
    BestGoalDelta, WorstGoalDelta, PlayerOutOfPosition, IsStartingPlayer, Champion, LeagueID, Relegation, OnTarget,
    Possession, Attendance, RecordAttendance, SeasonResultNone, FourCorners, StadiumLevelUp, HighestRarityInPack,
    RarityMoreThanOneHigherThanTeamAverage, RarityOneHigherThanTeamAverage, Form, CashBalance, PackPrice, Gold,
    RandomFootballer, FormLast5Games, PlayerTopGoalScorer, PlayerTopAssister, FootballerRedCard,
    PlayerOutOfPositionSubject, HigherRating, HigherRatingSubject, LowerRating, LowerRatingSubject,
    PreviousSeasonPoints, PlayerAtHome, TeamsOVRDiff, TeamsOVRDiffAbs, HomeWinRate, DefaultNew, GoalDeltaAbs,
    FancyKitIDNum, KitIDLevel, FootballerID, RoundName, NextRoundName, MostGoalsFromPlayerFootballerSubject,
    PlayerInGroupStage, FirstSeason, SeasonSegment, IsFinalMatch, Capacity, SeasonPosition, LeagueWins, PositionName,
    UserXP, IsSemiFinalMatch, IsQuarterFinalMatch, IsGroupStage, OpponentYellowCards, IsCupMatch,
    OpponentPlayersUnderPerforming, OpponentPlayersOverPerforming, OpponentGoalDelta, PlayerTactic, PlayerPlaystyle,
    PlayerHalfTimeTactic, BotHalfTimeTactic, PlayerInjuries, PlayerOwnGoals, PenaltiesScoredInGame,
    NewFootballerDebut, NewFootballerDebutSubject, PlayerTeamMadeNoSubs, PlayerTeamScoredInExtraTime,
    OpponentTeamScoredInExtraTime, FootballerInjuredSubject, Goalkeeper, PlayerTeamExtraTimeScorer,
    OpponentTeamExtraTimeScorer, GeneralPositionName, OpponentIsRival, PlayerWonPlayOffs, HighestLeagueReached,
    String2, String, Variable, InstallDay, LoginCountModulo, DSP, TotalRevenue, IsPermanentBundle, StoreCosmeticIndex,
    StoreCosmeticOverrideIndex, number, FloatingPoint, Percentage, Weekly, Played, SCSpent, HCSpent, SuperLeague,
    EliteString, Competition, PackTier, TeamName, Number3, number2, number3, BattingTeam, BowlingTeam, SimPlayer,
    Runs, Wickets, RunRate, WicketsTaken, SimData, OversBowled, Number1, Daily, QuickMatchPlayed, MinutesToMatchStart,
    Top1Batter, Top2Batter, Top1Bowler, Top2Bowler, Top3Bowler, RunDifference, RivalTeam, AdWatched, TrainingStarted,
    MostRuns, Sixes, MostWickets, MostWicketsPerOver, WicketsCaught, BoostsUsed, PlayersBought, PlayersSold,
    GoldPacksOpened, CompletedMatchPreparation, GamesPlayed, Mission, StarterSwapStarter, StarterChangedFieldSetup,
    StarterChangedTactics, StarterOpenedPack, StarterTrainedPlayer, StarterBoughtPlayer, StarterAuctionedPlayer,
    StarterPlayedQuickMatch, StarterCompletedMatchPreparation, StarterSoldPlayer, StarterAdjustedBattingOrder,
    StarterAdjustedBowlingOrder, TierPointsChanged, Challenger, BatterTactics, BowlingTactics, OpponentHigherOVR,
    PlayerHighestOVRDiff, LowFitness, TeamFitnessAvg, TeamFocusPoints, BattersOrder, BowlersOrder,
    FieldersOutOfPosition, OpponentHigherRunRate, Century, HalfCentury, Boundaries, PlayerDomination,
    OpponentDomination, PlayerOuts, TierOVRExpectation, MindsetMatch, PlayerVictory, Outs, Sim, Data, Random,
    AuctionedPlayer, TrainingPointsGained, MatchPreparation, MatchPrepAdWatched, OppScouted, EquipHighestOVRPlayers,
    ReviewStrategies, Cohesion, SquadOVR, SCEarned, PPCollected, TraitsCollected, UserEnergy, HasQuickMatchReward,
    ChallengerMissionCompleted, MatchPreparationCompleted, DaysUntilSeasonReset, NextMatchTimeHours,
    StoreAdsInProgress, PlayerXPPercentage, LeagueNextMatchTimeHours, FreeReward, Delivery, Over, Batter,
    BatterNonStriker, Bowler, Fielder, WicketKeeper, Outcome, BowlingType, BowlingTypeLoc, FastBall, ShotType,
    ShotTypeLoc, TossWinnerTeam, TossLoserTeam, TossWinnerTeamIsBatting, TossLoserTeamIsBatting, SixRunsBoundary,
    FourRunsBoundary, SingleRun, DoubleRun, TripleRun, MultipleRuns, DotBall, WicketBowled, WicketCaught,
    WicketRunOut, WicketLBW, EventGoldenDuck, EventFiveWicketHaul, EventRoyalDuck, EventCentury, EventHalfCentury,
    EventHatTrick, IsWinnerBall, IsWicket, IsBowling, IsBatting, InningNumber, InningWickets, PlayerOfTheMatch,
    IsBatsman, IsBowler, IsWicketKeeper, PlayerWon, WicketsDifference, WinnerTeam, LoserTeam, LastBatter, OverNumber,
    TopBatter, TopBowler, Surname, Forename, Hit, BallFieldDirection, FieldPositionName, Clean, Standard, Mishit,
    NoHit, GoneWrong, Bounces, Onside, Offside, NoBall, Wide, Bye, LegBye, BallsFaced, Zone, NextMatchSimData,
    PlayersListedOnMarket, EventDuck, String3, String4, NextOpponentTeam, AggressiveTeamMentality, PlayoffWins,
    MissionsCompleted, PacksOpened, DaysLoggedIn, TutorialCompleted, GameName, WicketStumped, IsFreeHit, PTC,
    PlayerCount, AvgOVR, BasicPlayers, BronzePlayers, SilverPlayers, GoldPlayers, RareGoldPlayers, TOTSPlayers,
    PlayerPicksPlayers, Summer25Players, Halloween25Players, Winter25Players, SpecificPlayer, FieldingType,
    AllRounders, Bowlers, Batters, WicketKeepers, AllRounder, Common, Great, Rare, Epic, Legendary, RightArmFast,
    RightArmMedium, RightArmSlow, LeftArmFast, LeftArmMedium, LeftArmSlow, OffBreak, LegBreak, LegBreakGoogly,
    SlowLeftArmOrthodox, SlowLeftArmWristspin, LeftArmGoogly, Mixed, LeftGeneralist, RightGeneralist, Limited,
    Skilled, Expert, Unsellable, LeagueExpiresInTwoDays, Silver, IsPlayoff, IsPlayoffFinal, pack, type, MediumFast,
    FestivalOfCricketPlayers, CelebrationPlayers, NewOverPlayers, GalaxyStarsPlayers, EmbersPlayers,
    AllRoundElitePlayers, PrimeKeeperPlayers, SuperSloggersPlayers, BowlingTitansPlayers, Count = 636);
// clang-format on

/// What a literal is read as when a statement compares it with a name.
struct CriteriaType
{
    // Selects the parser that `ReadLiteral` applies. Text that the parser refuses ends in a
    // `CriteriaError`. Empty text is settled before the choice: for every kind but `Bool` it
    // becomes the value that stands for nothing, which equals no other value, not even another
    // nothing.
    enum class Kind
    {
        // Parsed to a 32-bit number. The literal's width does not have to match the resolver's: 5
        // read here equals a 64-bit 5 or a float 5, because `CriteriaValue::Equals` compares
        // numbers by value.
        Integer,
        // Parsed to a 64-bit number, for values that outgrow 32 bits, such as times in
        // milliseconds. Comparison goes through a double, which holds whole numbers exactly up to
        // 2^53, about 9.007e15. Beside a float both sides shrink to float precision, where
        // 16777217 can no longer be told from 16777216.
        Long,
        // Parsed to a float, which also sets the precision of the comparison. A resolver may give
        // the double 0.1, and the literal 0.1 still equals it: both are narrowed to float first,
        // whereas the float widened to a double would be slightly larger than 0.1.
        Float,
        // The one kind whose empty text still goes to its parser. A flag is not a number to
        // `CriteriaValue::Equals`, so a name of this kind has to resolve to a real bool: an
        // integer 1 does not equal the literal "true". Ordering is looser, since `Compare` turns
        // flags into 0 and 1.
        Bool,
        // Takes the literal as it stands, so no text is refused. Equality is exact and sensitive
        // to letter case, and it needs a string on the other side: the text "5" does not equal the
        // integer 5, although `Compare` would read it as a number.
        Text,
        // Looks the literal up among the member names of `enumeration`, ignoring letter case; an
        // unknown name is refused. The result carries both the table and the number, so two
        // members are equal only if they come from the same table. Beside a plain number just the
        // member's number counts: a member numbered 3 equals the integer 3.
        Enumeration,
        /// No literal converts to an object, so such a statement compares two paths.
        Object,
    };

    // A default-constructed type therefore refuses every literal except the empty one, which reads
    // as nothing. Set this together with `enumeration` when the kind is `Enumeration`.
    Kind kind = Kind::Object;
    // The table whose member names the literal may use. It has to be set when `kind` is
    // `Enumeration`, because the reader dereferences it without a check; the other kinds do not
    // look at it. The pointer does not own the table and is copied into each value read through
    // it, so the table must outlive those values as well as this type.
    const EnumTable* enumeration = nullptr;
};

namespace CriteriaEnum
{

using Criteria = model::Criteria;

/// Throws `CriteriaError` for a name without a value type.
CriteriaType GetDataType(Criteria name);

/// Whether some layer of the game gives the name a value.
bool IsServed(Criteria name);

}

}
