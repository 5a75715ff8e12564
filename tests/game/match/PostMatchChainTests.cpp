/*
 * Follows the dialogs after a finished match: first the result, then the scores, then the way out.
 * Closing the result opens the scores, and continuing from the scores posts the match and leaves.
 * One test ends through the quick match state, which moves on by itself, the other leaves a replay
 * for the front end. Both press ahead a second time somewhere, to show that a repeated start or
 * click doesn't run a step twice.
 */
#include "engine/match/SimData.h"
#include "game/career/LeagueManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchFixtures.h"
#include "game/ports/DialogRequests.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchSimulationState.h"
#include "game/states/QuickMatchState.h"

using namespace std::chrono_literals;
using namespace model;

namespace game
{
namespace
{

using Ending = PostMatchChain::Ending;

class PostMatchChainTest : public MatchTest
{
protected:
    PostMatchChain& chain() const { return matches().postMatchChain; }

    /// The dialog's last request, as the player would see it.
    template <class Record>
    Record Shown()
    {
        // The expectations don't stop the test, so an empty list yields a default record instead
        // of reaching for the last element of nothing.
        const std::vector<Record> requests = ui().Requested<Record>();
        EXPECT_FALSE(requests.empty());
        EXPECT_TRUE(ui().IsShown<Record>());
        return requests.empty() ? Record{} : requests.back();
    }

    /// The order of the dialogs that the chain has shown and hidden.
    std::vector<std::string> Steps()
    {
        // Requests of other kinds are passed over, so loading screens and the like don't disturb
        // the comparison.
        std::vector<std::string> steps;
        for (const Request& request : ui().requests)
            if (request.As<MatchResult>())
                steps.push_back("result");
            else if (request.As<MatchComplete>())
                steps.push_back("scores");
        return steps;
    }

    // Returns whether the state was reached, so callers can assert on it and stop there.
    bool AwaitState(GameState::State state)
    {
        return run->RunUntil([&] { return game().gameStateManager.GetState() == state; });
    }
};

TEST_F(PostMatchChainTest, AWatchedQuickMatchIsReviewedScoredPostedOnceAndItsStateMovesOn)
{
    QuickMatchManager& lobby = game().quickMatchManager;
    lobby.RequestOpponent(true, false, [](auto&&...) {});
    run->Settle();
    // A copy, so the fixture stays at hand whatever the lobby does with its pending one.
    const QuickmatchData fixture = *lobby.pendingFixture();
    lobby.TryStartQuickMatch(fixture, [](bool) {});
    run->Settle();
    matches().GoToQuickMatch(lobby.nextOpponentTeam, fixture);
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::MatchScreen; }));
    // Holding the pointer keeps the match alive after the state has left, for the last check of
    // the test.
    const SimDataPtr match = game().currentMatch;
    matches().TryPrepareSimDataForRun(*match);
    match->CompleteMatch();
    // Clears what led up to the match, so that Steps sees the chain's own dialogs.
    ui().requests.clear();

    // The finished match and a full skip's completion both ask.
    ASSERT_TRUE(chain().Start(match, Ending::StateMovesOn));
    EXPECT_FALSE(chain().Start(match, Ending::StateMovesOn));
    const MatchResult result = Shown<MatchResult>();
    EXPECT_EQ(result.match, match);
    // Nothing is posted while the result is on show, nor when the scores open; it waits for the
    // player to continue.
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 0);

    result.onClose();
    // The second call stands for a double click. Had it opened the scores again, Steps would list
    // them twice.
    result.onClose();
    EXPECT_FALSE(ui().IsShown<MatchResult>());
    const MatchComplete scores = Shown<MatchComplete>();
    EXPECT_EQ(scores.match, match);
    EXPECT_TRUE(scores.isQuickMatch);
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 0);

    scores.onContinue();
    // A second continue must not post the match again, or it would count twice in the player's
    // total.
    scores.onContinue();
    EXPECT_TRUE(ui().isLoadingShown);
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::QuickMatchScreen; }));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"result", "scores"}));
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 1);
    EXPECT_EQ(game().save().quickMatchUserData->totalMatches, 1);
    // The state took the scores down as it left.
    EXPECT_FALSE(ui().IsShown<MatchComplete>());
    EXPECT_FALSE(chain().isRunning());
    // The chain is no longer running, so this refusal comes from the match having been through it
    // already.
    EXPECT_FALSE(chain().Start(match, Ending::StateMovesOn));
}

TEST_F(PostMatchChainTest, AReplaySkippedFromItsLoadingScreenIsPostedOnceAndLeavesForTheFrontEnd)
{
    LiveMatchManager& live = game().liveMatchManager;
    game().leagueManager.SetupLeague({});
    run->Settle();
    ASSERT_TRUE(live.HasLiveMatch());
    // Copied while the match is still live, because the replay is asked for by this fixture after
    // the match has finished.
    const MatchData fixture = live.matchSchedule.liveMatch()->matchData;
    // Finished unseen, the match is replayed.
    run->RunFor(1h, 1min);
    ASSERT_TRUE(matches().GoToMatchReplay(fixture));
    ASSERT_TRUE(AwaitState(MatchSimulationState::kState));
    const SimDataPtr replay = game().currentMatch;
    // The finished live match is still waiting here; it is cleared once the chain has posted it.
    ASSERT_TRUE(replay && replay->isReplayMatch() && live.HasCompleteMatch());
    matches().TryPrepareSimDataForRun(*replay);
    replay->CompleteMatch();
    // Clears the requests made on the way into the replay, as Steps reads the whole list.
    ui().requests.clear();

    ASSERT_TRUE(chain().Start(replay, Ending::LeaveForFrontEnd));
    EXPECT_FALSE(chain().Start(replay, Ending::LeaveForFrontEnd));
    Shown<MatchResult>().onClose();
    const MatchComplete scores = Shown<MatchComplete>();
    EXPECT_FALSE(scores.isQuickMatch);
    // The scores are open but the match is not posted until the player continues.
    EXPECT_EQ(CallsOf("OnMatchEnd"), 0);

    scores.onContinue();
    EXPECT_TRUE(ui().isLoadingShown);
    ASSERT_TRUE(AwaitState(GameState::State::FrontendState));
    run->Settle();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"result", "scores"}));
    EXPECT_EQ(CallsOf("OnMatchEnd"), 1);
    // Posting the replay also settles the live match behind it, so it isn't offered again.
    EXPECT_FALSE(live.HasCompleteMatch());
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_FALSE(ui().IsShown<MatchComplete>());
    EXPECT_FALSE(chain().isRunning());
}

}
}
