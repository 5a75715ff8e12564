/*
 * Grants XP to the career on the backend, copies the resulting record into the game, then opens
 * the career road and checks what its entries, pop-up and rewards show. The rules test needs no
 * app: it hands made-up levels and records straight to StateOf. The fixture tests go through
 * road() and Entries(), which search the current screen again at each call, so GoTo has to come
 * before either. XP gained before GoTo is what the screen finds when it opens.
 */
#include "ui/UiTest.h"

#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "ui/progression/road/CareerRoadScreen.h"

namespace
{

using ui::CareerRoadScreen;
using ui::UICareerRoadEntry;
using State = UICareerRoadEntry::State;

struct CareerRoadScreenTest : UiTest
{
    // Casting to a reference throws std::bad_cast when another screen is current, so a wrong
    // screen ends the test here instead of giving a null to follow.
    CareerRoadScreen& road() { return dynamic_cast<CareerRoadScreen&>(*manager->currentScreen()); }

    /// The XP reaches the career on the backend, and its record the game, as a match's result would bring it.
    void GainXP(int amount)
    {
        backend::Server& server = run->backend.server();
        // Grant and read share one WithCareer call, so the record handed to the game already holds
        // the new XP.
        server.WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
            backend::GrantXP(career, amount);
            game().Apply(career.Read<model::CareerXPUserData>());
        });
    }

    /// From the top of the road down.
    std::vector<UICareerRoadEntry*> Entries()
    {
        std::vector<UICareerRoadEntry*> entries;
        // Children without the entry behaviour and entries switched off are passed over, so the
        // size of the result is the number of tiers shown.
        for (const scene::Node& node : road().node.FindDeep("roadEntries").children())
            if (auto* entry = node.GetBehaviour<UICareerRoadEntry>(); entry && node.activeSelf())
                entries.push_back(entry);
        return entries;
    }
    // Searches the shown entries by level ID, not by position, since the road runs downwards from
    // the highest tier. Gives null when no shown entry has that level; callers assert on it before
    // use.
    UICareerRoadEntry* EntryOf(int levelID)
    {
        for (UICareerRoadEntry* entry : Entries())
            if (entry->levelID() == levelID)
                return entry;
        return nullptr;
    }
};

// Walks three levels through a career's stages. In the third case levels 1 and 2 are achieved and
// only 1 is claimed, so level 1 is Claimed and level 2 Claimable. Level 0, whose reward is left at
// its default, is Reached in all four cases.
TEST(CareerRoadRules, ALevelsRewardIsLockedThenToClaimThenClaimed)
{
    model::CareerXPDatabaseEntry first, second, third;
    first.id = 0;
    second.id = 1;
    second.reward.amount = 10;
    third.id = 2;
    third.reward.amount = 15;
    model::CareerXPUserData record;
    const struct
    {
        int tierID;
        std::vector<int> achieved, claimed;
        State first, second, third;
    } cases[] = {
        {0, {}, {}, State::Reached, State::Locked, State::Locked},          // a new career
        {1, {1}, {}, State::Reached, State::Claimable, State::Locked},      // the first reward is due
        {2, {1, 2}, {1}, State::Reached, State::Claimed, State::Claimable}, // one collected, the next due
        {2, {1, 2}, {1, 2}, State::Reached, State::Claimed, State::Claimed},
    };
    for (const auto& c : cases)
    {
        record.tierID = c.tierID;
        record.achieved = c.achieved;
        record.claimed = c.claimed;
        // The message prints the tier alone. The last two cases are both tier 2, and are told
        // apart by the state expected of the third level.
        EXPECT_EQ(UICareerRoadEntry::StateOf(first, record), c.first) << c.tierID;
        EXPECT_EQ(UICareerRoadEntry::StateOf(second, record), c.second) << c.tierID;
        EXPECT_EQ(UICareerRoadEntry::StateOf(third, record), c.third) << c.tierID;
    }
}

TEST_F(CareerRoadScreenTest, TheRoadRunsFromTheTopTierDownAndMarksThePlayersOwn)
{
    GoTo(game::Screen::CareerRoadScreen);
    const auto& levels = model::Databases::instance().careerXPDatabase().data;
    const std::vector<UICareerRoadEntry*> entries = Entries();
    // Has to be an ASSERT: front() and back() below are undefined on an empty list.
    ASSERT_EQ(entries.size(), levels.size());
    // The database runs from the lowest level up and the screen from the highest down, so the
    // first entry shown is the last one stored.
    EXPECT_EQ(entries.front()->levelID(), levels.back().id);
    EXPECT_EQ(entries.back()->levelID(), 0);
    for (const UICareerRoadEntry* entry : entries)
    {
        // A new career stands on level 0, so that entry alone carries the current marker and is
        // Reached, and the others are Locked.
        EXPECT_EQ(entry->node.FindDeep("currentContainer").activeSelf(), entry->levelID() == 0);
        EXPECT_EQ(entry->state(), entry->levelID() == 0 ? State::Reached : State::Locked);
    }
    // The reward pool still to win is the club's locked kits and emblems.
    const auto& look = *game().team().teamCustomisationUserData();
    EXPECT_EQ(road().GetTeamKitDatabaseEntries(),
              model::Databases::instance().teamKitDatabase().GetLockedEntries(look));
    EXPECT_EQ(road().GetTeamEmblemDatabaseEntries(),
              model::Databases::instance().teamEmblemDatabase().GetLockedEntries(look));
    const bool allUnlocked =
        road().GetTeamEmblemDatabaseEntries().empty() && road().GetTeamKitDatabaseEntries().empty();
    // Two bools that must differ: the label shows while a kit or an emblem is still locked, and is
    // hidden once both lists are empty.
    EXPECT_NE(road().node.FindDeep("lockedCosmeticsLabel").activeSelf(), allUnlocked);
    Shoot("career-road");
}

TEST_F(CareerRoadScreenTest, AReachedTiersRewardIsPaidOnceAndThenShownCollected)
{
    const auto& levels = model::Databases::instance().careerXPDatabase().data;
    // Level 0's targetXP is what leads to level 1. Ten more puts the career past the threshold,
    // yet still on the first reward.
    GainXP(levels[0].targetXP + 10);
    GoTo(game::Screen::CareerRoadScreen);
    UICareerRoadEntry* reached = EntryOf(1);
    ASSERT_NE(reached, nullptr);
    ASSERT_EQ(reached->state(), State::Claimable);
    Shoot("career-road-claim");

    // Read before the tap, so that the later difference is the reward alone.
    const int influence = game().financesManager.influence();
    const scene::Node button = reached->node.FindDeep("claimButton");
    Tap(button);
    Wait(std::chrono::seconds(2));
    // Looked up again, so the checks do not depend on the screen keeping the same entry object
    // through the claim.
    reached = EntryOf(1);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->state(), State::Claimed);
    EXPECT_EQ(game().financesManager.influence(), influence + levels[1].reward.amount);
    EXPECT_FALSE(reached->node.FindDeep("claimButton").activeInHierarchy());
    // The button is gone, and a press that still reaches it sends nothing.
    scene::Button(reached->node.FindDeep("claimButton")).Click();
    // Gives a second request time to go out and be counted; without the wait the count of one
    // would prove little.
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(CallsOf("RequestClaimCareerXPRewards"), 1);
    EXPECT_EQ(game().financesManager.influence(), influence + levels[1].reward.amount);
    Shoot("career-road-claimed");
}

TEST_F(CareerRoadScreenTest, ThePopUpLeadsBackToThePlayersTierAndHidesOnce)
{
    GoTo(game::Screen::CareerRoadScreen);
    const scene::ScrollView view(road().node.FindDeep("roadScroll"));
    const scene::Animator below(road().node.FindDeep("popupAnimator"));
    const scene::Animator above(road().node.FindDeep("popupAnimatorTop"));
    // The screen opens with the player's own tier in view, so after a frame there is nothing to
    // lead back to.
    RunFrame();
    EXPECT_FALSE(road().isRecenterPopupShown());

    // The player's tier is the road's last; at the top of the road it is out of sight below.
    view.ResetToTop();
    Wait();
    EXPECT_TRUE(road().isRecenterPopupShown());
    EXPECT_EQ(below.state(), "RecenterPopup");
    Shoot("career-road-recentre");

    Tap(road().node.FindDeep("recenterButton"));
    Wait();
    EXPECT_FALSE(road().isRecenterPopupShown());
    EXPECT_EQ(below.state(), "RecenterPopupOutro");
    // A normalised time of 1 or more means the outro has played to its end.
    EXPECT_GE(below.normalizedTime(), 1);
    // Called directly, as the pop-up is already hidden. Playing the outro again would set its time
    // back near 0, and one frame later it would still be below 1.
    road().OnRecenterButton();
    RunFrame();
    EXPECT_GE(below.normalizedTime(), 1) << "the hide played again";
    EXPECT_GE(above.normalizedTime(), 1);
    // ResetToTop had put the view at the top, so an offset above 0 shows that the tap really
    // scrolled down the road.
    EXPECT_GT(view.offset().y, 0);
}

}
