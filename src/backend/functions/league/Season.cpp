/*
 * Moves a season on by whole rounds, either from a posted match in Post or by the clock in
 * ResolveUpTo; both go through CompleteRound. That has Play run the open fixtures, then marks the
 * table's movers or carries winners through the bracket, changing progress when a stage ends. The
 * season is edited in place, and progress decides which stage's fixtures are used. A posted result
 * has to be stored before CompleteRound looks for open fixtures, or the match would be played and
 * scored again.
 */
#include "backend/functions/league/Season.h"

#include "backend/career/Preparation.h"
#include "backend/functions/Family.h"
#include "backend/functions/league/Fixtures.h"
#include "backend/functions/league/Replay.h"
#include "backend/functions/league/Scoring.h"
#include "engine/match/FixtureSetup.h"
#include "engine/match/SimData.h"
#include "engine/match/statistics/MatchHistory.h"
#include "model/competitions/PlayoffWinner.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"

#include <future>

namespace backend
{

using namespace model;
using engine::SimData;

namespace
{

std::vector<std::string> ClubsOf(const std::vector<LeagueStandingsEntry>& table)
{
    return Select(table, &LeagueStandingsEntry::playfabID);
}

/// From the records that the client has too.
Team BuildBot(Career& career, const std::string& clubID)
{
    const CompetitionTeamData* club = career.Read<LeagueTeamData>().FindTeam(clubID);
    if (!club)
        throw std::out_of_range("A fixture names a club that is not in the league");
    return Team(clubID, club->saveData, true);
}

std::unique_ptr<SimData> SetUpMatch(Career& career, const MatchData& fixture, DateTime start)
{
    // The user's side is the one that the match began with, as the client plays it, whatever has changed since.
    if (fixture.IsPlayerMatch(career.id()))
    {
        // Fitness is brought up to the start time before the team is built, because the current
        // records are used where no side was kept for the fixture.
        career.condition().Recover(start);
        return std::make_unique<SimData>(engine::SetupOfUsersFixture(fixture, MatchMode::Live, start),
                                         *career.BuildTeam(RecordsAtStartOf(career, fixture, MatchMode::Live)),
                                         BuildBot(career, fixture.GetOpponentID(career.id())));
    }

    // Two bots never change, so without the fixture's id in the seed each of their meetings would be the same match.
    const engine::MatchSetup setup{.matchData = fixture,
                                   .matchMode = MatchMode::Live,
                                   .startTime = start,
                                   .seed = fixture.GetSeed() ^ static_cast<int32_t>(fixture.id)};
    return std::make_unique<SimData>(setup, BuildBot(career, fixture.x), BuildBot(career, fixture.y));
}

}

// Each value() throws if its part is absent. mLeague refers into mSeason, so mSeason has to be
// declared first, and neither optional may be replaced while the Season is in use.
Season::Season(Career& career)
    : mCareer(career), mSeason(career.Edit<LeagueUserData>().careerLeagueData.value()),
      mLeague(mSeason.leagueData.value())
{}

std::vector<std::string> Season::Placings() const
{
    return ClubsOf(mLeague.BuildStandingsData(mCareer.id()));
}

CompetitionFormatData& Season::Stage()
{
    if (IsInPlayoffs())
        return mSeason.playoffData.value();
    return mLeague;
}

void Season::Post(const MatchHistoryEntry& entry)
{
    MatchData& fixture = *mSeason.FindFixture(mSeason.GetNextMatchData(mCareer.id()).value());
    fixture.h = FixtureResult(fixture, entry);
    ScoreLeagueMatch(mCareer, entry, mCareer.now());
    CompleteRound(fixture.r, mCareer.now());
}

void Season::ResolveUpTo(int lastRound)
{
    const LeagueProgress stage = mSeason.progress;
    const std::chrono::minutes matchLength(DesignData::instance()->dailyMatchGameTimeMinute);
    // lastRound counts in the stage that the call began in, so the loop stops once progress
    // changes.
    while (mSeason.progress == stage)
    {
        const std::optional<MatchData> next = mSeason.GetNextMatchData(mCareer.id());
        if (!next || next->r > lastRound || mSeason.GetPlayoffProgress(*next) == PlayoffProgress::Final)
            return;
        // With a start at 18:00 and a length of 40 minutes, the round is played from 18:40 on, and
        // that time, not the time of the call, reaches the scoring as the match's end.
        const DateTime end = mSeason.GetMatchStartTimeUTC(next->r, IsInPlayoffs()) + matchLength;
        if (end > mCareer.now())
            return;
        CompleteRound(next->r, end);
    }
}

void Season::CompleteRound(int round, DateTime endedAt)
{
    // In a league with days off, the player's last round may not be the league's.
    const bool isLastOfLeague = !IsInPlayoffs() && mLeague.GetLastPlayerMatch(mCareer.id())->r == round;
    // If the player's last match is in round 13 of 14, rounds 13 and 14 are both played now, as no
    // later match of the player's would bring on the last one.
    const int lastRound = isLastOfLeague ? mLeague.GetMaxRoundNumber() : round;
    Play(PlayableFixtures(lastRound), endedAt);

    if (IsInPlayoffs())
        AdvancePlayoffs();
    else
    {
        MarkMovers(lastRound);
        if (mLeague.IsFinished())
            EndLeague();
    }
    EditPreparation(mCareer);
}

// Open fixtures of earlier rounds are taken too, and one with a side still unknown is left out.
// The pointers lead into the stage's matchData, which must not be resized while they are in use.
std::vector<MatchData*> Season::PlayableFixtures(int lastRound)
{
    std::vector<MatchData*> fixtures;
    for (MatchData& fixture : Stage().matchData)
        if (fixture.r <= lastRound && !fixture.IsMatchComplete() && !fixture.x.empty() && !fixture.y.empty())
            fixtures.push_back(&fixture);
    return fixtures;
}

void Season::Play(const std::vector<MatchData*>& fixtures, DateTime endedAt)
{
    // Each match has a thread of its own. The engine reads only title data that is built in, so it needs no source.
    std::vector<std::future<MatchHistoryEntry>> matches;
    // Setting up reads and changes the career, so it stays on the calling thread, as does the
    // scoring; the new thread gets just the match that it owns.
    for (const MatchData* fixture : fixtures)
    {
        auto match = SetUpMatch(mCareer, *fixture, mSeason.GetMatchStartTimeUTC(fixture->r, IsInPlayoffs()));
        matches.push_back(std::async(std::launch::async, [match = std::move(match)] {
            match->CompleteMatch();
            return engine::BuildMatchHistoryEntry(*match);
        }));
    }

    for (size_t index = 0; index < fixtures.size(); ++index)
    {
        MatchData& fixture = *fixtures[index];
        // get() waits for the match and rethrows what its thread threw. Results are taken in
        // fixture order, whichever match ends first.
        const MatchHistoryEntry entry = matches[index].get();
        fixture.h = FixtureResult(fixture, entry);
        fixture.h->g = fixture.IsPlayerMatch(mCareer.id());
        if (fixture.IsPlayerMatch(mCareer.id()))
            ScoreLeagueMatch(mCareer, entry, endedAt);
    }
}

void Season::MarkMovers(int round)
{
    mLeague.playerPositionChanges.clear();
    if (round == 0)
        return;

    const std::vector<std::string> before = ClubsOf(mLeague.BuildStandingsData(mCareer.id(), round - 1));
    const std::vector<std::string> after = Placings();
    // A club that was at index 2 and is now at 0 has moved up; one that kept its place gets no
    // entry.
    for (int place = 0; place < std::ssize(after); ++place)
        if (const auto former = std::ranges::find(before, after[place]) - before.begin(); former != place)
            mLeague.playerPositionChanges.push_back(
                {after[place], place < former ? PositionChange::Up : PositionChange::Down});
}

void Season::EndLeague()
{
    const std::vector<std::string> placings = Placings();
    const int position = mSeason.GetPlayerPosition(mCareer.id());
    // Places count from 0: with groups of four, place 5 gives 5 - 1 = 4, so places 4 to 7 play off
    // together. If the table cannot fill the group, the season ends without play-offs.
    const int firstOfGroup = position - position % kPlayoffTeamCount;
    if (GetPlayoffState(position) == PlayoffState::None || firstOfGroup + kPlayoffTeamCount > std::ssize(placings))
    {
        mSeason.progress = LeagueProgress::LeagueEnd;
        return;
    }

    const DateTime dayAfter = mLeague.roundData.back().startTime() + std::chrono::days(1);
    mSeason.playoffData = DrawPlayoffs(mCareer, std::span(placings).subspan(firstOfGroup, kPlayoffTeamCount), dayAfter);
    mSeason.progress = LeagueProgress::Playoff;
}

void Season::AdvancePlayoffs()
{
    // The fixtures between bots are played as soon as their sides are known, so that the player's next opponent is.
    KnockoutData& bracket = mSeason.playoffData.value();
    // Winners are passed on in slot order, so a fixture has to stand after those that feed it.
    // Each call starts again from the first slot and stops at the player's open fixture; once the
    // player is out, it runs to the end and closes the season.
    for (size_t slot = 0; slot < bracket.matchData.size(); ++slot)
    {
        MatchData& fixture = bracket.matchData[slot];
        if (!fixture.IsMatchComplete() && fixture.IsPlayerMatch(mCareer.id()))
            return;
        if (!fixture.IsMatchComplete())
            Play({&fixture}, mCareer.now());
        AdvanceClubs(bracket, slot, GetPlayoffWinner(mSeason, fixture, mCareer.id()));
    }
    mSeason.progress = LeagueProgress::LeagueEnd;
}

}
