/*
 * Turns a finished match's entry into changes to the career and into the fixture's result. For a
 * posted match RequireSoundEntry comes first, because the scoring adds up the figures without
 * looking at them again. ScoreLeagueMatch and ScoreQuickMatch share Pay and CountMatch, but only
 * the league path writes card histories and tires players, and only the quick path pays event
 * tokens. Both read the home figures as the user's. RewardsOfMatch gathers the changed records and
 * so belongs after the scoring.
 */
#include "backend/functions/league/Scoring.h"

#include "backend/career/Preparation.h"
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "foundation/util/FloatMath.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/DesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;
using Counter = PlayerStatsEnum;

namespace
{

/// No figure of a twenty-over innings comes near it, so sums of figures cannot overflow.
constexpr float kFigureLimit = 2000;
constexpr int kWicketsPerInnings = Team::startingElevenCount - 1;

// Zero is the least that passes, as a negative figure would lower the counters it is added to. NaN
// fails too, since comparisons with it are false.
template <class... Figures>
bool ArePlausible(Figures... figures)
{
    return ((figures >= 0 && static_cast<float>(figures) <= kFigureLimit) && ...);
}

bool IsPlausible(const PlayerMatchData& row)
{
    return ArePlausible(row.runs, row.fours, row.sixes, row.ballsInPlay, row.runConceded, row.wicketsTaken,
                        row.partialOversBowled, row.playersCaught);
}

// Net run rates can be below zero, so their size is checked. With eleven starters, 10 wickets pass
// and 11 do not, since the last batter has no partner.
bool IsPlausible(const MatchHistoryEntry& entry)
{
    return ArePlausible(entry.homeRuns, entry.awayRuns, entry.homeOvers, entry.awayOvers, entry.homeWickets,
                        entry.awayWickets, entry.homeMaxWicketsPerOver, std::abs(entry.homeNetRunRate),
                        std::abs(entry.awayNetRunRate)) &&
           std::max(entry.homeWickets, entry.awayWickets) <= kWicketsPerInnings &&
           entry.homeTeamPlayerData.size() <= Team::startingElevenCount &&
           std::ranges::all_of(entry.homeTeamPlayerData, [](const auto& row) { return IsPlausible(row); });
}

// AddStat is handed the whole new value here, not a step to add. After three defeats a win takes
// WinningStreak from 0 to 1, and NoWinningStreak and LosingStreak from 3 to 0. A draw lengthens
// NoWinningStreak and UnbeatenStreak and ends the other two.
void CountStreaks(PlayerStatsContainer& period, MatchResult result)
{
    const auto extend = [&](Counter streak, bool goesOn) {
        period.AddStat(streak, goesOn ? period.GetStatValue(streak) + 1 : 0);
    };
    const auto keepLongest = [&](Counter longest, Counter streak) {
        period.AddStat(longest, std::max(period.GetStatValue(longest), period.GetStatValue(streak)));
    };
    extend(Counter::WinningStreak, result == MatchResult::Win);
    extend(Counter::NoWinningStreak, result != MatchResult::Win);
    extend(Counter::LosingStreak, result == MatchResult::Lose);
    extend(Counter::UnbeatenStreak, result != MatchResult::Lose);
    keepLongest(Counter::LongestWinningStreak, Counter::WinningStreak);
    keepLongest(Counter::LongestLosingStreak, Counter::LosingStreak);
}

void CountMatch(Statistics stats, const MatchHistoryEntry& entry, MatchResult result)
{
    // The order has to be that of the MatchResult values, as ToIndex picks the counter by
    // position. The pay arrays in ScoreLeagueMatch rely on the same order.
    constexpr std::array kCounterOfResult{Counter::Losses, Counter::Draws, Counter::Wins};
    stats.Add(Counter::GamesPlayed);
    stats.Add(kCounterOfResult.at(ToIndex(result)));
    stats.ForEachPeriod([&](PlayerStatsContainer& period) { CountStreaks(period, result); });

    stats.Add(Counter::Runs, entry.homeRuns);
    stats.Add(Counter::RunsAgainst, entry.awayRuns);
    stats.Add(Counter::Overs, FloatMath::RoundToInt(entry.homeOvers));
    stats.Add(Counter::OversAgainst, FloatMath::RoundToInt(entry.awayOvers));
    // The wickets to the user's credit are those that the away side lost. homeWickets are the
    // user's own losses, and having none makes a clean sheet.
    stats.Add(Counter::Wickets, entry.awayWickets);
    stats.Add(Counter::CleanSheets, entry.homeWickets == 0 ? 1 : 0);
    stats.RaiseTo(Counter::MostWicketsPerOver, entry.homeMaxWicketsPerOver);
    for (const PlayerMatchData& row : entry.homeTeamPlayerData)
    {
        stats.Add(Counter::Fours, row.fours);
        stats.Add(Counter::Sixes, row.sixes);
        stats.Add(Counter::WicketsCaught, row.playersCaught);
        stats.RaiseTo(Counter::MostRuns, row.runs);
        stats.RaiseTo(Counter::MostWickets, row.wicketsTaken);
    }
}

void AddToCareers(Career& career, const MatchHistoryEntry& entry)
{
    for (const PlayerMatchData& row : entry.homeTeamPlayerData)
    {
        // A card may have been sold while its match was being played.
        if (!career.cards().Find(row.uid))
            continue;
        CricketerStatContainer& history = career.Edit<CricketerHistoryUserData>().GetCricketerHistory(row.uid);
        const std::pair<HistoryStat, int> counts[] = {
            {HistoryStat::MatchesPlayed, 1},
            {HistoryStat::Runs, row.runs},
            {HistoryStat::BallsInPlay, row.ballsInPlay},
            {HistoryStat::Fours, row.fours},
            {HistoryStat::Sixes, row.sixes},
            {HistoryStat::Wickets, row.wicketsTaken},
            {HistoryStat::RunsConceded, row.runConceded},
        };
        for (const auto& [stat, count] : counts)
            history.AddToStat(stat, static_cast<float>(count));
        // Overs go in unrounded, so parts of an over add up across matches, whereas CountMatch
        // rounds the side's overs each time.
        history.AddToStat(HistoryStat::OversBowled, row.partialOversBowled);
    }
}

void Pay(Career& career, int money, int xp)
{
    career.wallet().Grant(Currency::Money, money);
    GrantXP(career, xp);
}

void PayEventTokens(Career& career, bool hasWon)
{
    const auto store = StoreEventDesignData::instance()->GetActiveEventStore(career.now());
    if (!store || !store->CanEarnTokens(career.now()))
        return;
    const auto design = DesignData::instance();
    career.wallet().Grant(Currency::EventStoreToken,
                          hasWon ? design->quickMatchEventTokenWin : design->quickMatchEventTokenLoss);
}

}

// The null check stands first because the rest reads through the pointer. The reference returned
// leads into the request, so it is good only while the request keeps its entry.
const MatchHistoryEntry& RequireSoundEntry(Career& career, const RequestOnMatchEnd& request)
{
    const MatchHistoryEntry* entry = request.matchHistoryEntry.get();
    Require(entry && entry->homeTeamPlayfabID == career.id(), "The match is not the player's");
    Require(IsPlausible(*entry), "No match has such figures");
    return *entry;
}

bool IsEntryOf(const MatchHistoryEntry& entry, const MatchData& fixture)
{
    return fixture.GetOpponentID(entry.homeTeamPlayfabID) == entry.awayTeamPlayfabID && fixture.GetSeed() == entry.seed;
}

// The entry is written from the user's side, the fixture from that of x. If the user is y and wins
// 150 to 140, the entry has homeRuns 150, while the fixture gets x 140 and y 150, with xBF
// inverted.
MatchHistory FixtureResult(const MatchData& fixture, const MatchHistoryEntry& entry)
{
    MatchHistory result{
        .x = entry.homeRuns,
        .y = entry.awayRuns,
        .xBF = entry.homeBatFirst,
        .xO = entry.homeOvers,
        .yO = entry.awayOvers,
        .xNRR = entry.homeNetRunRate,
        .yNRR = entry.awayNetRunRate,
        .xWT = static_cast<float>(entry.homeWickets),
        .yWT = static_cast<float>(entry.awayWickets),
    };
    if (fixture.x == entry.homeTeamPlayfabID)
        return result;
    // These values go by position, so a change in the order of MatchHistory's members has to be
    // followed here.
    return {result.y, result.x, !result.xBF, result.yO, result.xO, result.yNRR, result.xNRR, result.yWT, result.xWT};
}

const CareerXPDatabaseEntry& CurrentLevel(Career& career)
{
    return Databases::instance().careerXPDatabase().data.at(career.Read<CareerXPUserData>().tierID);
}

void ScoreLeagueMatch(Career& career, const MatchHistoryEntry& entry, DateTime endedAt)
{
    // The level is looked up before Pay grants XP, so the match pays at the level that the player
    // had when it was scored.
    const CareerXPDatabaseEntry& level = CurrentLevel(career);
    const MatchResult result = MatchHistory{entry.homeRuns, entry.awayRuns}.GetResult(true);
    const std::array money{level.dailyMatchSCLoss, level.dailyMatchSCDraw, level.dailyMatchSCWin};
    const std::array xp{level.dailyMatchXPLoss, level.dailyMatchXPDraw, level.dailyMatchXPWin};
    Pay(career, money.at(ToIndex(result)), xp.at(ToIndex(result)));

    CountMatch(career.stats(), entry, result);
    AddToCareers(career, entry);
    career.condition().AfterMatch(Select(entry.homeTeamPlayerData, &PlayerMatchData::uid), endedAt);
}

void ScoreQuickMatch(Career& career, const MatchHistoryEntry& entry)
{
    // The league's own counters are put back afterwards, as a quick match is no part of it.
    PlayerStatsContainer& leagueCounters = *career.Edit<PlayerUserData>().playerStats.GetStats(StatType::LeagueStats);
    // This has to be a copy: leagueCounters is a reference that the counting below can change. It
    // is put back after the last change to the stats, so that nothing counted here stays in it.
    const PlayerStatsContainer leagueCountersBefore = leagueCounters;

    const CareerXPDatabaseEntry& level = CurrentLevel(career);
    const MatchResult result = entry.GetResult(career.id());
    const bool hasWon = result == MatchResult::Win;
    // There are two rates, so a result other than Win is paid as a loss. It also lengthens
    // lossesInRow below: a loss after two makes 3, a win makes 0.
    Pay(career, hasWon ? level.quickMatchSCWin : level.quickMatchSCLoss,
        hasWon ? level.quickMatchXPWin : level.quickMatchXPLoss);
    PayEventTokens(career, hasWon);

    CountMatch(career.stats(), entry, result);
    career.stats().Add(Counter::QuickMatchPlayed);
    career.stats().Add(Counter::QuickMatchWins, hasWon ? 1 : 0);
    leagueCounters = leagueCountersBefore;

    QuickMatchUserData& record = career.Edit<QuickMatchUserData>();
    ++record.totalMatches;
    record.lossesInRow = hasWon ? 0 : record.lossesInRow + 1;
    ++EditPreparation(career).quickMatchesPlayed;
}

OnMatchEndResult RewardsOfMatch(Career& career)
{
    return {
        .playerUserData = career.Share<PlayerUserData>(),
        .careerXPResult = CareerXPTransactionResult{career.Share<CareerXPUserData>(), career.Share<MissionUserData>()},
        .financeResult = career.wallet().Result(),
        .missionUserData = career.Share<MissionUserData>(),
        .matchPreparationUserData = career.Share<MatchPreparationUserData>(),
    };
}

}
