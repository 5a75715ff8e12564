/*
 * Carries a career through its league seasons: joining, posting and resolving matches, revealing
 * results, paying out at the end and starting the next season. The handlers share one record,
 * LeagueUserData, whose progress decides what a call may do; a call that comes at the wrong stage
 * changes no season and is answered with the records as they stand. JoinLeague starts the first
 * season and EndSeason the later ones, both through BeginSeason, which replaces the season's data
 * whole. A posted result must belong to the next fixture and then survive a replay before Season
 * takes it.
 */
#include "backend/bots/Bots.h"
#include "backend/career/OwnRecords.h"
#include "backend/career/Preparation.h"
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "backend/functions/league/Fixtures.h"
#include "backend/functions/league/Replay.h"
#include "backend/functions/league/Scoring.h"
#include "backend/functions/league/Season.h"
#include "backend/functions/league/SideAtStart.h"
#include "model/competitions/PlayoffWinner.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

// Both ends are excluded, so an offset of exactly 24 hours is refused. The offset is kept and used
// again for every later season, so a bad one must not get past JoinLeague.
constexpr std::chrono::hours kWidestZoneOffset{24};

LeagueProgress ProgressOf(Career& career)
{
    return career.Read<LeagueUserData>().Progress();
}

/// One from each band of the tier's bots, so that every league has weak clubs and strong ones.
std::vector<const Bot*> DrawOpponents(Career& career, int count)
{
    // The bands run from weak to strong only as far as OfTier returns its bots in order of rating.
    const std::vector<const Bot*> bots = Bots::OfTier(CurrentLevel(career).tiers);
    const int available = static_cast<int>(bots.size());
    // With no more bands than bots, every band holds at least one bot, and the division below
    // never meets a count of zero.
    if (count < 1 || count > available)
        throw std::out_of_range("The tier's bots cannot fill the league");

    std::vector<const Bot*> opponents;
    // Bands share their borders but no bots, so no club is drawn twice. With 10 bots and 7 places
    // the borders are 0, 1, 2, 4, 5, 7, 8 and 10; the last equals the number of bots, so the upper
    // bound has to be exclusive.
    for (int band = 0; band < count; ++band)
        opponents.push_back(bots[career.random().Next(band * available / count, (band + 1) * available / count)]);
    return opponents;
}

// Both checks, for the league and for enough bots, throw before any season record is edited. Past
// them, the old season is overwritten, so whatever is still needed from it has to be read first.
void BeginSeason(Career& career, int leagueID, DateTime firstRound)
{
    const LeagueDatabaseEntry* league = Databases::instance().leaguesDatabase().GetLeague(leagueID);
    if (!league)
        throw std::out_of_range("There is no such league");
    const std::vector<const Bot*> opponents = DrawOpponents(career, league->teamCount - 1);

    career.Edit<LeagueTeamData>().leagueTeams = Select(opponents, [](const Bot* bot) {
        return CompetitionTeamData{.saveData = bot->BuildSave(), .playfabID = bot->id};
    });
    // Only the bots are shuffled. The player's club goes in front, where DrawLeague keeps it fixed
    // while the others turn around it, so the shuffle settles the order in which the player meets
    // them.
    std::vector<std::string> clubs = Select(opponents, &Bot::id);
    Shuffle(clubs, career.random());
    clubs.insert(clubs.begin(), career.id());
    career.Edit<LeagueUserData>().careerLeagueData = CareerLeagueData{
        .progress = LeagueProgress::LeagueInProgress,
        .leagueID = leagueID,
        .leagueData = DrawLeague(career, clubs, league->leagueFormat == LeagueFormat::TwoLegs ? 2 : 1, firstRound),
    };

    // Positions count from zero, so the number of stronger clubs is itself the expected place:
    // with three bots rated above the player the target is 3, the fourth place. A bot of equal
    // rating does not count.
    const float rating = career.BuildTeam()->GetOverall();
    career.Edit<PlayerUserData>().leagueTargetPosition =
        static_cast<int>(std::ranges::count_if(opponents, [&](const Bot* bot) { return bot->rating > rating; }));
    career.stats().Restart(StatType::LeagueStats);
    EditPreparation(career);
}

// May be called again at any time: a season that exists is left alone, and an empty one is put in
// place only where there is none.
SetInitialLeagueDataResult SetInitialLeagueData(Career& career)
{
    if (!career.Read<LeagueUserData>().careerLeagueData)
        career.Edit<LeagueUserData>().careerLeagueData.emplace();
    career.Edit<LeagueTeamData>();
    return {true, career.Share<LeagueUserData>(), career.Share<LeagueTeamData>()};
}

SetupCareerLeagueResult JoinLeague(Career& career, const RequestSetupCareerLeague& request)
{
    const TimeSpan zone(request.localtimeOffset);
    Require(zone > -kWidestZoneOffset && zone < kWidestZoneOffset, "There is no such time zone");

    if (ProgressOf(career) == LeagueProgress::LeagueStart)
    {
        // EndSeason reads this offset to find the match hour of the next season, when no request
        // brings one.
        career.Edit<LeagueZone>().offsetTicks = zone.count();
        const auto& waiting = career.Read<LeagueUserData>().careerLeagueData;
        BeginSeason(career, waiting ? waiting->leagueID : 0, MatchTimeOnDayOf(career.now(), zone));

        // A newcomer does not wait for the evening.
        LeagueData& league = *career.Edit<LeagueUserData>().careerLeagueData->leagueData;
        // Only the opening round moves. With matches at 19:00, a player who joins at 10:00 plays
        // round 0 at once and round 1 at 19:00 the next day. The league's own start moves along
        // with its first round so that the two agree.
        league.startTimeUTC = league.roundData.front().startTimeUTC = ToTicks(career.now());
    }
    return {career.Share<LeagueUserData>(), career.Share<PlayerUserData>()};
}

/// Also the answer to a call that was refused or sent twice, so that the client catches up with how things stand.
OnMatchEndResult AfterLeagueMatches(Career& career)
{
    OnMatchEndResult result = RewardsOfMatch(career);
    result.leagueUserData = career.Share<LeagueUserData>();
    result.fitnessUserData = career.Share<FitnessUserData>();
    result.trainingUserData = career.Share<TrainingUserData>();
    result.cricketerHistoryUserData = career.Share<CricketerHistoryUserData>();
    return result;
}

// Has to pass before CheckPlaysOut, which reads the season and its next fixture without testing
// that they exist.
Refusal CheckIsNextFixture(Career& career, const RequestOnMatchEnd& request, const MatchHistoryEntry& entry)
{
    const auto& season = career.Read<LeagueUserData>().careerLeagueData;
    if (!season || !season->IsRunning())
        return "No season is running";
    const std::optional<MatchData> next = season->GetNextMatchData(career.id());
    // The round alone would not do, as league and playoffs both count theirs from 0; the playoff
    // flag tells them apart.
    if (!next || next->r != request.round || request.isPlayoff != season->IsInPlayoffs(career.id()) ||
        !IsEntryOf(entry, *next))
        return "The match is not the player's next fixture";
    // The tolerance admits a client whose clock runs slightly ahead of the backend's.
    if (season->GetNextMatchStartTimeUTC(career.id()) > career.now() + tuning::kClockTolerance)
        return "The fixture has not started";
    return std::nullopt;
}

/// The next fixture is played again as the client played it live.
Refusal CheckPlaysOut(Career& career, const RequestOnMatchEnd& request)
{
    const CareerLeagueData& season = *career.Read<LeagueUserData>().careerLeagueData;
    const MatchData fixture = season.GetNextMatchData(career.id()).value();
    return CheckReplay(career, request, fixture, MatchMode::Live,
                       season.GetMatchStartTimeUTC(fixture.r, season.IsInPlayoffs(career.id())));
}

// A refusal is logged and not returned as an error: the client gets the same kind of answer either
// way, with the season unchanged by the post.
OnMatchEndResult PostMatch(Career& career, const RequestOnMatchEnd& request)
{
    const MatchHistoryEntry& entry = RequireSoundEntry(career, request);
    if (const auto refusal = CheckIsNextFixture(career, request, entry))
        LogRefusal(*refusal);
    else if (const auto unlike = CheckPlaysOut(career, request))
        LogRefusal(*unlike);
    else
        Season(career).Post(entry);
    return AfterLeagueMatches(career);
}

// One call resolves one stage at most. If the league rounds lead into the playoffs, those wait for
// another call, since the branch is chosen before anything is resolved.
OnMatchEndResult ResolveLeagueMatches(Career& career, const RequestResolveLeagueMatches& request)
{
    if (ProgressOf(career) == LeagueProgress::LeagueInProgress)
        Season(career).ResolveUpTo(request.leagueRound);
    else if (ProgressOf(career) == LeagueProgress::Playoff)
        Season(career).ResolveUpTo(request.playoffRound);
    career.condition().Recover(career.now());
    return AfterLeagueMatches(career);
}

// The given round itself stays hidden: a round of 3 touches rounds 0 to 2. Fixtures that have no
// result yet are passed over.
void RevealRoundsBelow(CompetitionFormatData& stage, int round)
{
    for (MatchData& fixture : stage.matchData)
        if (fixture.h && fixture.r < round)
            fixture.h->g = false;
}

RevealMatchResultsResult RevealMatchResults(Career& career, const RequestRevealMatchResults& request)
{
    auto& season = career.Edit<LeagueUserData>().careerLeagueData;
    for (const RevealMatchResultsData& seen : request.data)
    {
        // The backend runs no other competition.
        if (seen.competition != Competition::CareerLeague || !season)
            continue;
        // Each stage is compared with its own round number, because the playoffs start again from
        // round 0.
        if (season->leagueData)
            RevealRoundsBelow(*season->leagueData, seen.groupStageRound);
        if (season->playoffData)
            RevealRoundsBelow(*season->playoffData, seen.knockoutRound);
    }
    return {career.Share<LeagueUserData>()};
}

// Must run while the finished season is still in the record, since the playoff winner is read from
// it. A club that tops the league and wins its playoffs is credited with both.
void RecordHonours(Career& career, int leaguePosition)
{
    LeagueUserData& record = career.Edit<LeagueUserData>();
    if (leaguePosition == 0)
    {
        ++record.leagueWins;
        career.stats().Add(PlayerStatsEnum::LeagueWins);
    }

    if (HasWonPlayoffs(*record.careerLeagueData, career.id()))
    {
        // The place in the league decides which playoffs the club was in, and so which count goes
        // up.
        ++(GetPlayoffState(leaguePosition) == PlayoffState::LeagueChampionship ? record.championshipWins
                                                                               : record.openWins);
        career.stats().Add(PlayerStatsEnum::PlayOffWins);
    }
}

// Placings count from 0 and the table from 1, so a placing of 0 looks up row 1. A placing without
// a row pays nothing.
void PayForPlacing(Career& career, int placing)
{
    const auto& table = Databases::instance().leagueRewardsDatabase();
    if (const LeagueRewardEntry* rewards = table.GetRewards(CurrentLevel(career).tiers, placing + 1))
        for (const RewardItemData& item : rewards->items)
            Grant(career, item, RewardSource::LeagueEnd);
}

// Honours, pay and history come before BeginSeason, which wipes the season that they are worked
// out from.
void EndSeason(Career& career)
{
    LeagueUserData& record = career.Edit<LeagueUserData>();
    const auto [leaguePosition, playoffPosition] = record.GetLeagueEndPositions(career.id());
    // A negative playoff position means that the playoffs gave the club no place, and the league
    // position stands. Third in the league and first in the playoffs gives positions 2 and 0,
    // hence a placing of 0.
    const int placing = playoffPosition >= 0 ? playoffPosition : leaguePosition;
    RecordHonours(career, leaguePosition);
    PayForPlacing(career, placing);
    record.previousLeaguePlacement = placing;
    career.Edit<PlayerUserData>().leaguePositions.push_back(leaguePosition);

    const int leagueID = record.careerLeagueData->leagueID;
    // A club moves up one league or stays where it is; there is no way down. The top basic league
    // has nowhere further to go.
    const bool isPromoted =
        placing < model::kPromotionPlaces && leagueID != Databases::instance().leaguesDatabase().GetTopBasicLeague().ID;
    const DateTime today = MatchTimeOnDayOf(career.now(), TimeSpan(career.Read<LeagueZone>().offsetTicks));
    // With matches at 19:00, a season closed at 15:00 is followed by one that starts the same
    // evening. Closed at 19:00 sharp or later, it is followed by one that starts the next day.
    BeginSeason(career, isPromoted ? leagueID + 1 : leagueID,
                today > career.now() ? today : today + std::chrono::days(1));
}

OnLeagueEndResult OnLeagueEnd(Career& career)
{
    // EndSeason leaves the career in a new running season, so a repeated call fails this test and
    // cannot pay out twice.
    if (ProgressOf(career) == LeagueProgress::LeagueEnd)
        EndSeason(career);
    else
        LogRefusal("The season is not over");

    const OnMatchEndResult rewards = RewardsOfMatch(career);
    return {career.Share<LeagueUserData>(), rewards.playerUserData, career.Share<PackUserData>(),
            rewards.careerXPResult, rewards.financeResult};
}

}

void RegisterLeague(Handlers& handlers)
{
    handlers.Add<AzureFunction::SetInitialLeagueData>(SetInitialLeagueData);
    handlers.Add<AzureFunction::RequestSetupCareerLeague>(JoinLeague);
    handlers.Add<AzureFunction::OnMatchEnd>(PostMatch);
    handlers.Add<AzureFunction::ResolveLeagueMatches>(ResolveLeagueMatches);
    handlers.Add<AzureFunction::RevealMatchResults>(RevealMatchResults);
    handlers.Add<AzureFunction::OnLeagueEnd>(OnLeagueEnd);
    KeepSidesAtLeagueMatchStarts(handlers);
}

}
