/*
 * Checks that a watched quick match can be picked up from its save file after the game is killed.
 * A kill is played by destroying the SimManager and replacing the save file manager, after which
 * the match is loaded by its id. The second test also compares the finished resumed match with a
 * clone that got the same orders at the same balls.
 */
#include "PlaybackFixture.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/strategy/SimOrdersManager.h"
#include "game/GameTest.h"
#include "game/match/MatchManager.h"
#include "presentation/match/SimManager.h"

namespace presentation
{
namespace
{

using namespace std::chrono_literals;

constexpr int64_t kMatchID = 4242;

class PlaybackSave : public GameTest
{
protected:
    game::SimDataPtr CreateQuickMatch()
    {
        // The callback writes to this local, so it has to run before the function returns;
        // otherwise the result is null and the ASSERT_TRUE in each test stops it.
        game::SimDataPtr created;
        game().matchManager.CreateSimDataAsync(
            {.matchData = {.id = kMatchID, .x = "Vipers", .y = game().team().playfabID, .r = 3},
             .startTime = game().now(),
             .loadType = game::MatchLoadType::CreateOnly,
             .matchMode = model::MatchMode::Quick,
             .opponent = std::make_shared<model::Team>(engine::MakeSide("Vipers", 55, 2))},
            [&](game::SimDataPtr match) { created = std::move(match); });
        return created;
    }

    bool HasSaveFile() const { return folder.Exists(game::SimSaveFileManager::FileNameOf(kMatchID)); }

    RecordingMatchScreen screen;
};

TEST_F(PlaybackSave, AWatchedQuickMatchIsSavedWhenItIsSetUpSoThatItResumesAfterTheGameIsKilled)
{
    const game::SimDataPtr match = CreateQuickMatch();
    ASSERT_TRUE(match);
    // Creating the match writes no file, so the one found below comes from OnStart.
    ASSERT_FALSE(HasSaveFile());

    std::optional<SimManager> playback(&screen);
    playback->OnStart(match);
    EXPECT_TRUE(HasSaveFile());
    ASSERT_TRUE(run->RunUntil([&] { return screen.Count("OnNewBall") >= 3; }));

    // Killed: nothing more is saved, and all that is left is the file.
    playback.reset();
    // A fresh manager keeps nothing that the old one held in memory, so the load has to come from
    // the file.
    game().matchManager.saveFileManager = {};
    const game::SimDataPtr resumed =
        game().matchManager.TryLoadSimDataFromSaveFile(model::MatchMode::Quick, {}, kMatchID, true);
    ASSERT_TRUE(resumed);
    EXPECT_GE(resumed->state(), engine::MatchState::InningFirstHalf);
}

TEST_F(PlaybackSave, OrdersGivenDuringAWatchedMatchAreInItsFileAtOnceSoThatAKilledMatchPlaysOnWithThem)
{
    const game::SimDataPtr match = CreateQuickMatch();
    ASSERT_TRUE(match);
    std::optional<SimManager> playback(&screen);
    playback->OnStart(match);
    // The same match from its first ball, to be given the same orders without being watched.
    const std::unique_ptr<engine::SimData> uninterrupted = match->Clone();
    const std::unique_ptr<engine::SimData> untouched = match->Clone();

    // Every player's mindset, then a batting tactic of the side's.
    const auto attack = [](engine::SimData& side) {
        for (const engine::SimPlayer* player : side.GetPlayerTeam().players)
            engine::SimOrdersManager::ChangeMindset(side, *player, model::Mindset::Aggressive);
    };
    const auto changeTactic = [](engine::SimData& side) {
        const auto& sets =
            *side.GetPlayerTeam().strategy.targetData.tactics.GetTacticsDataByContext(model::PlayerOrder::Batting);
        const model::Tactic& first = sets.tacticSaveSlots.at(sets.selectedSaveSlotIndex).tacticItems.at(0);
        // Moves to the next option and wraps from the last to 0, so the order is a real change
        // whenever there is more than one option.
        engine::SimOrdersManager::ChangeTactic(side, model::PlayerOrder::Batting, model::TacticsEnum(first.tacticEnum),
                                               (first.selectedTacticIndex + 1) % model::Tactic::kOptionCount);
    };
    ASSERT_TRUE(run->RunUntil([&] { return screen.Count("OnNewBall") >= 3; }));
    attack(*match);
    // The next at the following ball, well within the time that the file is otherwise left alone.
    ASSERT_TRUE(run->RunUntil([&] { return screen.Count("OnNewBall") >= 4; }));
    changeTactic(*match);
    ASSERT_TRUE(run->RunUntil([&] { return screen.Count("OnNewBall") >= 11; }));
    // One call per player and one tactic call leave two entries: the orders given at one ball are
    // gathered under its position.
    ASSERT_EQ(match->orders.orders.size(), 2u);
    const engine::BallPosition attackedAt = match->orders.orders[0].position();
    const engine::BallPosition changedAt = match->orders.orders[1].position();

    // Killed a few balls after the last order: no pause, no save.
    playback.reset();
    game().matchManager.saveFileManager = {};
    const game::SimDataPtr resumed =
        game().matchManager.TryLoadSimDataFromSaveFile(model::MatchMode::Quick, {}, kMatchID, true);
    ASSERT_TRUE(resumed);
    resumed->CompleteMatch();

    // Plays up to the ball where the watched match got its first orders. Giving them at another
    // ball could change the result and make the comparison meaningless.
    uninterrupted->CompleteMatch({.ball = attackedAt});
    attack(*uninterrupted);
    uninterrupted->CompleteMatch({.ball = changedAt});
    changeTactic(*uninterrupted);
    uninterrupted->CompleteMatch();
    untouched->CompleteMatch();
    // Guards the next check: if the orders made no difference to the scorecard, a resumed match
    // that had lost them would pass too.
    ASSERT_NE(ScorecardOf(*uninterrupted), ScorecardOf(*untouched));
    EXPECT_EQ(ScorecardOf(*resumed), ScorecardOf(*uninterrupted));
}

}
}
