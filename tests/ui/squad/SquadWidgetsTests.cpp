/*
 * Tests three widgets of the squad screen on a bench, without the screen around them: the bubble
 * of a selected card, the chooser for a swap and the formation popup. The tests hand each widget
 * its cards and callbacks directly and record what comes back. They draw on the club of the
 * running game for starters, reserves and the current formation.
 */
#include "game/Game.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/squad/UISquadScreenWidgets.h"

using namespace scene;
using namespace ui;

namespace
{

// The names in quotes tie the members to nodes of the bench's scene, so the two have to be renamed
// together.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    One<UISquadSelectCricketerWidget> select{this, "select"};
    One<UISquadSwapCricketerWidget> swap{this, "swap"};
    One<UISquadScreenFormationPopup> formations{this, "formations"};
};

struct SquadWidgetsTest : UiTest
{
    void SetUp() override
    {
        // The base comes first, as placing the bench relies on the test's user interface being up.
        UiTest::SetUp();
        bench = &Place<Bench>("SquadWidgetBench");
    }

    // The first card that is not in the side, or null if the whole squad starts. Tests that hand
    // it on depend on the club having a reserve.
    model::CricketerPtr Reserve() const
    {
        for (const model::CricketerPtr& card : game().team().players())
            if (!card->IsStarter())
                return card;
        return nullptr;
    }

    Bench* bench = nullptr;
};

}

TEST_F(SquadWidgetsTest, OnlyAReserveOffersASwap)
{
    const model::CricketerPtr reserve = Reserve();
    ASSERT_TRUE(reserve);
    int swaps = 0;
    bench->select->OnStart({}, [&] { ++swaps; });
    bench->select->SelectCricketer(game().team().startingEleven().front());
    bench->select->Open();
    EXPECT_FALSE(bench->select->node.FindDeep("swapButton").activeSelf());

    // The card is changed while the bubble is open, so the swap button must come back without
    // another Open.
    bench->select->SelectCricketer(reserve);
    const Node swapButton = bench->select->node.FindDeep("swapButton");
    ASSERT_TRUE(swapButton.activeSelf());
    EXPECT_TRUE(swapButton.IsInteractable());
    Tap(swapButton);
    EXPECT_EQ(swaps, 1);
    Tap(bench->select->node.FindDeep("cancelButton"));
    EXPECT_FALSE(bench->select->node.activeSelf());
}

TEST_F(SquadWidgetsTest, ASingleCandidateIsSwappedWithoutThePopup)
{
    const model::CricketerList& starters = game().team().startingEleven();
    std::vector<std::string> chosen;
    const auto onSelect = [&](const model::CricketerPtr& card) { chosen.push_back(card->uid); };

    bench->swap->Setup(Reserve(), {starters[0]}, onSelect);
    // With one candidate there is nothing to choose: Open calls onSelect at once and returns false
    // to say that no popup was shown.
    EXPECT_FALSE(bench->swap->Open());
    EXPECT_THAT(chosen, testing::ElementsAre(starters[0]->uid));

    bench->swap->Setup(Reserve(), {starters[1], starters[2], starters[3]}, onSelect);
    EXPECT_TRUE(bench->swap->Open());
    EXPECT_TRUE(bench->swap->node.activeSelf());
    // Still the one choice from before, as an open chooser reports nothing until a card is picked.
    EXPECT_EQ(chosen.size(), 1u);
    Shoot("squad-swap");
}

TEST_F(SquadWidgetsTest, TheFormationChooserHandsBackItsChoiceOnlyWhenClosed)
{
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    // With two formations or more, there is one other than the current for the search below to
    // find.
    ASSERT_GE(formations.size(), 2u);
    const int current = game().team().squadUserData()->formationID;
    const auto other =
        std::ranges::find_if(formations, [&](const model::FormationData& f) { return f.index != current; });
    std::vector<int> handed;

    UISquadScreenFormationPopup& popup = *bench->formations;
    popup.OnStart();
    popup.Show([&](int index) { handed.push_back(index); }, formations.at(current));
    run->RunFrames(2);
    popup.Hide();
    // Closing without a choice still hands back a formation, the one that Show was given. The
    // receiver must therefore expect to get the current one.
    EXPECT_THAT(handed, testing::ElementsAre(current));

    popup.Show([&](int index) { handed.push_back(index); }, formations.at(current));
    popup.OnSelectFormation(other->index);
    // The choice is held back until Hide, so the count stays at the one from the first closing.
    EXPECT_EQ(handed.size(), 1u);
    popup.Hide();
    EXPECT_THAT(handed, testing::ElementsAre(current, other->index));
}
