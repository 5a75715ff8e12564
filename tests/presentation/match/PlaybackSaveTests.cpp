#include "RecordingMatchScreen.h"
#include "engine/match/PracticeMatch.h"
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
    ASSERT_FALSE(HasSaveFile());

    std::optional<SimManager> playback(&screen);
    playback->OnStart(match);
    EXPECT_TRUE(HasSaveFile());
    ASSERT_TRUE(run->RunUntil([&] { return screen.Count("OnNewBall") >= 3; }));

    // Killed: nothing more is saved, and all that is left is the file.
    playback.reset();
    game().matchManager.saveFileManager = {};
    const game::SimDataPtr resumed =
        game().matchManager.TryLoadSimDataFromSaveFile(model::MatchMode::Quick, {}, kMatchID, true);
    ASSERT_TRUE(resumed);
    EXPECT_GE(resumed->state(), engine::MatchState::InningFirstHalf);
}

}
}
