/*
 * Checks that orders outlive the moment they are given, in league matches that run by the game
 * clock. One test saves a batting and a bowling order between two matches and follows them into
 * the second. The other changes the side's mentality during a live match and looks for the
 * resulting order in the save file. Both set up a league first and let the game settle before they
 * ask for its live match.
 */
#include "engine/match/SimPlayer.h"
#include "game/career/LeagueManager.h"
#include "game/career/SquadService.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchFixtures.h"
#include "model/team/SquadUserData.h"

#include <algorithm>

using namespace std::chrono_literals;
using namespace model;

namespace game
{
namespace
{

std::vector<std::string> UidsOf(const engine::SimPlayerList& players)
{
    // Keeps the order of the list, since the tests compare sequences and not sets.
    std::vector<std::string> uids;
    for (const engine::SimPlayer* player : players)
        uids.push_back(player->uid());
    return uids;
}

class PlayerOrderMatch : public MatchTest
{
protected:
    LiveMatchManager& live() const { return game().liveMatchManager; }
    SimDataPtr liveMatch() const { return live().matchSchedule.liveMatch(); }
};

}

TEST_F(PlayerOrderMatch, TheNextLeagueMatchIsPlayedWithTheOrdersSavedBeforeIt)
{
    game().leagueManager.SetupLeague({});
    run->Settle();
    run->RunFrames(2);
    ASSERT_TRUE(live().HasLiveMatch());
    run->RunFor(1h, 1min);
    const SimDataPtr first = liveMatch();
    ASSERT_EQ(first->state(), engine::MatchState::Finished);
    // The first match has to be closed before the orders are changed, so that they can apply to
    // the next one alone.
    matches().OnMatchEnd(first, {});
    run->Settle();

    const auto [batting, bowling] = TurnOrdersRound();
    ASSERT_EQ(game().save().squadUserData->battingOrder, batting);
    ASSERT_EQ(game().save().squadUserData->bowlingOrder, bowling);

    const DateTime start = game().leagueManager.season()->GetNextMatchStartTimeUTC(game().team().playfabID);
    // Lands two seconds past the next start in a single frame, and the four seconds that follow
    // give the match time to appear.
    run->RunFrames(1, start - game().now() + 2s);
    run->RunFor(4s);
    const SimDataPtr next = liveMatch();
    ASSERT_TRUE(next);
    // Without this check the finished first match could be mistaken for the next one.
    ASSERT_NE(next->matchData.id, first->matchData.id);
    next->CompleteMatch();

    const engine::SimTeam& side = next->GetPlayerTeam();
    EXPECT_EQ(UidsOf(side.GetBattersOrdered()), batting);
    const std::vector<std::string> batted = UidsOf(side.battersHistory);
    ASSERT_GE(batted.size(), 2u);
    // The history holds those who came in to bat, so it is compared with the front of the order:
    // five who batted must be the first five. The two-batter minimum keeps the comparison from
    // being trivial.
    EXPECT_TRUE(std::ranges::equal(batted, std::span(batting).first(batted.size())));
    const std::vector<std::string> bowled = UidsOf(side.bowlerHistory);
    // An empty history would equal an empty prefix and prove nothing.
    ASSERT_FALSE(bowled.empty());
    EXPECT_TRUE(std::ranges::equal(bowled, std::span(bowling).first(bowled.size())));
}

TEST_F(PlayerOrderMatch, AnOrderGivenToTheLiveMatchAwayFromItsScreenIsInItsFileAtOnce)
{
    game().leagueManager.SetupLeague({});
    run->Settle();
    run->RunFrames(2);
    ASSERT_TRUE(live().HasLiveMatch());
    const SimDataPtr match = liveMatch();
    run->RunFor(1min);
    ASSERT_EQ(match->state(), engine::MatchState::InningFirstHalf);
    // Shows that the file has no orders beforehand, so the check at the end can be put down to
    // this one.
    ASSERT_FALSE(matches().HasOrdersInSaveFile(match->matchData, MatchMode::Live));

    // Asked for on the match screen while a ball was on show, and given once the screen had closed.
    for (engine::SimPlayer* player : match->GetPlayerTeam().players)
        player->strategy.targetData.mentality = Mindset::Aggressive;
    run->RunFor(30s);
    ASSERT_EQ(match->orders.orders.size(), 1u);
    // The fresh manager has to read the file, so an order held in memory alone would not pass.
    matches().saveFileManager = {};
    EXPECT_TRUE(matches().HasOrdersInSaveFile(match->matchData, MatchMode::Live));
}

}
