/*
 * Checks the tutorial that reveals the squad position by position: an intro, then stages for
 * batters, all-rounders, bowlers and the keeper. Within a stage the first press finishes the
 * entrance of the cards and the second moves on; after the last stage the reveal is ended and
 * further presses change nothing. The fixture opens the screen and keeps a pointer to it, and its
 * helpers pass the intro, press on and read the cards shown.
 */
#include "game/Game.h"
#include "ui/UiTest.h"
#include "ui/squad/SquadScreen_Tutorial.h"

using namespace ui;
using Stage = SquadScreen_Tutorial::Stage;

namespace
{

struct SquadRevealTest : UiTest
{
    // The base has to be set up first, as the navigation relies on it. The pointer taken here is
    // used again after tests go to the home screen and back, so it counts on the same screen
    // object being shown on each visit.
    void SetUp() override
    {
        UiTest::SetUp();
        GoTo(game::Screen::SquadScreen_Tutorial);
        screen = dynamic_cast<SquadScreen_Tutorial*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    void PastIntro()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
        // follow would still run.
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
        // The number of the stage is also its index into stageEntries. Places that are hidden or
        // have no card are skipped.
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
        // Strictly fewer cards than places, so every stage has at least one spare place and the
        // match above really shows that it is hidden.
        EXPECT_LT(expected.size(), screen->stageEntries().at(ToIndex(s.stage)).players.size());
        if (s.stage == Stage::Batters)
            Shoot("squad-reveal-batters");

        // The first press finishes the entrance, the next moves on.
        Continue();
        Continue();
    }
    // The last stage has none after it: its second press sets the end and leaves the stage as it
    // was.
    EXPECT_TRUE(screen->isEnded());
    EXPECT_EQ(screen->stage(), Stage::WicketKeeper);
}

TEST_F(SquadRevealTest, APressWhileTheCardsArriveOnlyFinishesTheirEntrance)
{
    PastIntro();
    // Both presses come before any frame has run and together only finish the entrance. Going
    // through Continue would run two frames after each and move on to the next stage.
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
    // Four stages at two presses each make the 8 that lead exactly to the end.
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

TEST_F(SquadRevealTest, ARareCardIsLitOnceItHasArrivedUnlessItsEntranceIsCutShort)
{
    // The first card of the first stage, marked as a rare card's place is when its stage begins.
    const auto firstPlace = [this] {
        // Steps frame by frame and stops as soon as the intro is over. The fixed wait of PastIntro
        // could run on into the entrance, and the place must still be caught before its card can
        // be used.
        while (screen->isInIntro())
            RunFrame();
        UISquadStagePlayerEntry* place = screen->stageEntries().at(0).players.at(0);
        EXPECT_TRUE(place->card->cricketer());
        EXPECT_FALSE(place->cardGroup.IsInteractable());
        place->SetWaitingOnHighlight(true);
        return place;
    };

    // Left to play, the light comes once the card has come in.
    UISquadStagePlayerEntry* place = firstPlace();
    RunFrame();
    EXPECT_FALSE(place->highlightContainer.activeSelf());
    Wait(std::chrono::seconds(3));
    EXPECT_TRUE(place->cardGroup.IsInteractable());
    EXPECT_TRUE(place->highlightContainer.activeSelf());
    EXPECT_FALSE(place->waitingOnHighlight());

    // A press before the card is in finishes its entrance, and the light that had not begun stays off.
    GoTo(game::Screen::HomeScreen);
    GoTo(game::Screen::SquadScreen_Tutorial);
    place = firstPlace();
    Continue();
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(screen->stage(), Stage::Batters);
    EXPECT_TRUE(place->cardGroup.IsInteractable());
    // The mark is taken away along with the entrance, so the light does not come on later either.
    EXPECT_FALSE(place->waitingOnHighlight());
    EXPECT_FALSE(place->highlightContainer.activeSelf());
}

TEST_F(SquadRevealTest, AStageOfOneCardSpeaksOfOnePlayer)
{
    PastIntro();
    const struct
    {
        int plural;
        int single;
    } titles[] = {{7481, 7493}, {7482, 7494}, {7483, 7495}, {7484, 7496}};
    // Collects the number of cards in each stage, so that the end of the test can tell whether
    // both kinds of title really came up.
    std::set<std::size_t> counts;
    for (const auto& title : titles)
    {
        // Counted before the presses, while the stage that belongs to this row of titles is still
        // shown. The rows therefore have to follow the order of the stages.
        const std::size_t shown = ShownCards().size();
        counts.insert(shown);
        const scene::Node stage = screen->stageEntries().at(ToIndex(screen->stage())).container;
        EXPECT_EQ(scene::Label(stage.FindDeep("stageTitle")).text(),
                  Localisation::Localise(MainText(shown == 1 ? title.single : title.plural)))
            << EnumName(screen->stage());
        Continue();
        // Taken between the two presses, when the entrance is finished but the stage has not
        // changed yet.
        if (shown == 1 && screen->stage() == Stage::AllRounders)
            Shoot("squad-reveal-one-card");
        Continue();
    }
    // The new squad has stages of one card and of several, so both titles were read.
    EXPECT_TRUE(counts.contains(1));
    EXPECT_TRUE(std::ranges::any_of(counts, [](std::size_t n) { return n > 1; }));
}
