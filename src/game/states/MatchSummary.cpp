/*
 * Turns a played fixture into a match history entry. Build asks for both clubs' teams and, when
 * the second has arrived, Fill writes the scores, taken from the game's current match if it is the
 * same fixture and from the stored result otherwise.
 */
#include "game/states/MatchSummary.h"

#include "client/Client.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "game/Game.h"

#include <algorithm>

namespace game
{
namespace
{

struct SideScore
{
    int runs = 0;
    int extraRuns = 0;
    int wickets = 0;
    int maxWicketsPerOver = 0;
};

SideScore ScoreOf(const model::MatchData& fixture, bool isHome, const engine::SimData* match)
{
    const std::string& owner = isHome ? fixture.x : fixture.y;
    if (match && match->matchData.EqualsBaseData(fixture))
        if (const engine::SimTeam* side = match->GetTeamWithPlayfabID(owner))
            return {side->runs, side->extraRuns, side->wickets, match->GetMaxWicketsPerOver(owner)};

    // A match that was not played on this device has left only its result.
    constexpr float kAllOut = 10;
    const model::MatchHistory result = fixture.h.value_or(model::MatchHistory());
    // Wickets are held between 0 and 10 and lose any fraction: 7.6 gives 7, and 12 gives 10.
    // Extras and wickets per over stay 0, as this path does not supply them.
    return {.runs = result.GetRuns(isHome),
            .wickets = static_cast<int>(std::clamp(result.GetWicketsTaken(isHome), 0.0f, kAllOut))};
}

}

void MatchSummary::Build(const model::MatchData& played, std::function<void()> onComplete)
{
    // Comes before the new count, which late answers to an earlier Build would otherwise lower.
    mRequests.Renew();
    mFixture = played;
    mHistory = {};
    // Set before the requests, so an answer that comes at once is counted properly.
    mTeamsAwaited = 2;

    const auto onTeam = [this, onComplete](const client::TeamPtr&) {
        // Only the arrival matters here: the first answer leaves 1 and returns, the second leaves
        // 0 and fills the entry.
        if (--mTeamsAwaited > 0)
            return;
        Fill();
        if (onComplete)
            onComplete();
    };
    for (const std::string& owner : {played.x, played.y})
        client::Client::instance().teamCacheManager.RequestTeam(owner, mRequests, onTeam);
}

void MatchSummary::Fill()
{
    const SideScore home = ScoreOf(mFixture, true, mGame.currentMatch.get());
    mHistory.homeTeamPlayfabID = mFixture.x;
    mHistory.homeRuns = home.runs;
    mHistory.homeExtraRuns = home.extraRuns;
    mHistory.homeWickets = home.wickets;
    mHistory.homeMaxWicketsPerOver = home.maxWicketsPerOver;

    const SideScore away = ScoreOf(mFixture, false, mGame.currentMatch.get());
    mHistory.awayTeamPlayfabID = mFixture.y;
    mHistory.awayRuns = away.runs;
    mHistory.awayExtraRuns = away.extraRuns;
    mHistory.awayWickets = away.wickets;
    mHistory.awayMaxWicketsPerOver = away.maxWicketsPerOver;
}

}
