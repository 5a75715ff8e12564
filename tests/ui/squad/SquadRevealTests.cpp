#include "game/Game.h"
#include "ui/UiTest.h"
#include "ui/squad/SquadScreen_Tutorial.h"

using namespace ui;
using Stage = SquadScreen_Tutorial::Stage;

namespace
{

struct SquadRevealTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        GoTo(game::Screen::SquadScreen_Tutorial);
        screen = dynamic_cast<SquadScreen_Tutorial*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    void PastIntro()
    {
        Wait(std::chrono::milliseconds(1600));
        ASSERT_FALSE(screen->isInIntro());
    }
    void Continue()
    {
        screen->OnContinue();
        run->RunFrames(2);
    }
    /// The cards that the current stage shows, by id.
    std::vector<std::string> ShownCards() const
    {
        std::vector<std::string> ids;
        for (const UISquadStagePlayerEntry* place : screen->stageEntries().at(ToIndex(screen->stage())).players)
            if (place->node.activeSelf() && place->card->cricketer())
                ids.push_back(place->card->cricketer()->uid);
        return ids;
    }

    SquadScreen_Tutorial* screen = nullptr;
};

}

TEST_F(SquadRevealTest, EachStageShowsTheCardsOfItsPositionAndHidesItsSparePlaces)
{
    PastIntro();
    const struct
    {
        Stage stage;
        model::Position position;
    } stages[] = {{Stage::Batters, model::Position::Batter},
                  {Stage::AllRounders, model::Position::AllRounder},
                  {Stage::Bowlers, model::Position::Bowler},
                  {Stage::WicketKeeper, model::Position::WicketKeeper}};
    for (const auto& s : stages)
    {
        ASSERT_EQ(screen->stage(), s.stage);
        const model::CricketerList squad = game().team().squadManager.GetPlayersOrdered(s.position);
        std::vector<std::string> expected;
        for (const model::CricketerPtr& card : squad)
            expected.push_back(card->uid);
        EXPECT_THAT(ShownCards(), testing::UnorderedElementsAreArray(expected)) << EnumName(s.stage);
        EXPECT_LT(expected.size(), screen->stageEntries().at(ToIndex(s.stage)).players.size());
        if (s.stage == Stage::Batters)
            Shoot("squad-reveal-batters");

        // The first press finishes the entrance, the next moves on.
        Continue();
        Continue();
    }
    EXPECT_TRUE(screen->isEnded());
    EXPECT_EQ(screen->stage(), Stage::WicketKeeper);
}

TEST_F(SquadRevealTest, APressWhileTheCardsArriveOnlyFinishesTheirEntrance)
{
    PastIntro();
    screen->OnContinue();
    screen->OnContinue();
    run->RunFrames(2);
    EXPECT_EQ(screen->stage(), Stage::Batters);
    Continue();
    EXPECT_EQ(screen->stage(), Stage::AllRounders);
}

TEST_F(SquadRevealTest, ComingBackStartsFromTheIntroAndTheLastStageTakesNoMorePresses)
{
    PastIntro();
    for (int press = 0; press < 8; ++press)
        Continue();
    ASSERT_TRUE(screen->isEnded());
    Continue();
    EXPECT_EQ(screen->stage(), Stage::WicketKeeper);

    GoTo(game::Screen::HomeScreen);
    GoTo(game::Screen::SquadScreen_Tutorial);
    EXPECT_TRUE(screen->isInIntro());
    EXPECT_FALSE(screen->isEnded());
    PastIntro();
    EXPECT_EQ(screen->stage(), Stage::Batters);
}
