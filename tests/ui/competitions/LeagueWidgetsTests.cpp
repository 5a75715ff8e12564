/*
 * Tests the league's dialogs and tier cards through the texts and buttons that a player sees, and
 * the run rate's text directly. Expected names and numbers are taken from the leagues database or
 * the league manager, so they follow the data if tiers are added or renamed. Only the last part of
 * the tier card test joins a league, because the club has a position to show only from then on.
 */
#include "game/career/LeagueManager.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "ui/UiTest.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueTeamEntry.h"

#include <fmt/format.h>

using ui::UIJoinLeagueDialogBox;
using ui::UILeagueData;

using LeagueWidgets = UiTest;

TEST_F(LeagueWidgets, TheJoinDialogRunsItsActionOnceAndStaysForTheTutorialUntilItHidesIt)
{
    auto& dialog = ui::GetDialog<UIJoinLeagueDialogBox>();
    const scene::Button join(&dialog, "closeButton");
    // Both passes use the same dialog. The first leaves it open with its button spent, so the
    // second also shows that Open makes the button work again.
    for (const bool hideOnClose : {false, true})
    {
        int joined = 0;
        dialog.Open([&] { ++joined; }, hideOnClose);
        Wait();
        EXPECT_TRUE(join.IsInteractable());
        EXPECT_THAT(scene::Label(&dialog, "leagueText").text(),
                    testing::HasSubstr(game().leagueManager.GetCurrentLeagueDatabaseEntry()->GetName()));
        Shoot("join-league-dialog");

        join.Click();
        // The second click comes before any wait, so the action has to be blocked by the first
        // click itself and not by a later update.
        join.Click();
        Wait();
        EXPECT_EQ(joined, 1) << hideOnClose;
        EXPECT_EQ(dialog.IsShown(), !hideOnClose);
        EXPECT_FALSE(join.IsInteractable());
    }
}

TEST_F(LeagueWidgets, TheTierCardNumbersTiersFromTheTopAndDescribesThePlayersOwnLeague)
{
    const auto& tiers = model::Databases::instance().leaguesDatabase().data;
    ASSERT_GE(tiers.size(), 2u);
    auto& card = Place<UILeagueData>("UILeagueData");
    const scene::Label tierLabel(&card, "tierLabel");
    const scene::Label tierNumber(&card, "tierNumberLabels");

    // Tiers count from 1 at the top, and the badge numbers each tier as the card does.
    auto& badge = Place<ui::UICompetitionsData>("UICompetitionsData");
    const scene::Label badgeNumber(&badge, "tierLabel");
    // The database lists tiers from the lowest to the top one, so back() is the top. The card is
    // given an ID and looks the tier up, while the badge is given the entry itself.
    card.Setup(tiers.back().ID);
    badge.Setup(tiers.back());
    EXPECT_EQ(tierNumber.text(), "1");
    EXPECT_EQ(badgeNumber.text(), "1");
    EXPECT_EQ(tierLabel.text(), "Top tier");
    EXPECT_EQ(scene::Label(&card, "nameLabel").text(), tiers.back().GetName());

    const int lowest = tiers.front().ID;
    card.Setup(lowest);
    badge.Setup(tiers.front());
    // A tier's number is the count of tiers less its ID. With five tiers and a lowest ID of 0 the
    // lowest is number 5, and the top one reads 1 with ID 4.
    const int number = static_cast<int>(tiers.size()) - lowest;
    EXPECT_EQ(tierNumber.text(), std::to_string(number));
    EXPECT_EQ(badgeNumber.text(), std::to_string(number));
    EXPECT_EQ(tierLabel.text(), "League tier " + std::to_string(number));

    // No tier has this ID. The card was last set to the lowest tier and has to keep that number.
    card.Setup(-5);
    EXPECT_EQ(tierNumber.text(), std::to_string(number)) << "an unknown tier changes nothing";

    // Once the player has joined, the card tells where the club stands.
    const scene::Label position(&card, "playerPositionLabel");
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    const model::LeagueUserData* league = game().leagueManager.leagueUserData();
    // Each link of the chain can be empty, so all are checked before leagueID is read.
    ASSERT_TRUE(league && league->careerLeagueData && league->careerLeagueData->leagueData);
    card.Setup(league->careerLeagueData->leagueID);
    EXPECT_TRUE(position.activeSelf());
    // The place depends on the league that was joined, so only its form is checked: a number with
    // an English ordinal ending, such as 4th.
    EXPECT_THAT(position.text(), testing::MatchesRegex("[0-9]+(st|nd|rd|th)"));
    Wait();
    Shoot("league-tier-card");
}

TEST_F(LeagueWidgets, TheInfoDialogShowsThePlayersTierAndClosesFromItsButton)
{
    auto& dialog = ui::GetDialog<ui::UILeagueInfoDialogBox>();
    dialog.Show();
    Wait();
    const model::LeagueDatabaseEntry* tier = game().leagueManager.GetCurrentLeagueDatabaseEntry();
    ASSERT_TRUE(tier);
    EXPECT_EQ(dialog.node.FindDeep("leagueData/nameLabel").GetString("value"), tier->GetName());
    // It says what the card above it does not: how many places go up at the season's end.
    EXPECT_THAT(dialog.node.FindDeep("seasonText").GetString("value"),
                testing::HasSubstr(fmt::format("top {} at the season's end", model::kPromotionPlaces)));
    Shoot("league-info-dialog");
    SetLanguage(GameLanguage::German);
    Wait();
    Shoot("league-info-dialog-de");
    SetLanguage(GameLanguage::English);

    // The button closes the dialog as well as doing its own work.
    scene::Button(&dialog, "allTiersButton").Click();
    Wait();
    EXPECT_FALSE(dialog.IsShown());
}

TEST(LeagueTableRow, ShowsTheNetRunRateToThreePlacesWithItsSign)
{
    // Covers the padding to three places, the rounding of 2.3456 up to 2.346, and the sign: a
    // minus is written, while zero and positive rates carry no plus.
    for (const auto& [rate, text] : {std::pair(0.0f, "0.000"), std::pair(0.125f, "0.125"), std::pair(-1.5f, "-1.500"),
                                     std::pair(2.3456f, "2.346")})
        EXPECT_EQ(ui::UILeagueTeamEntry::FormatNetRunRate(rate), text) << rate;
}
