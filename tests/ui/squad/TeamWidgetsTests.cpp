/*
 * Tests the small widgets that present a club: its card, badges, fans, money and assistant, set up
 * on a bench scene and read back through the labels and containers they show. The club comes
 * either as the game's own team, as a changed copy of it, or as a bot's id that the client has to
 * load. Loading takes time, so those tests look at the card before and after a wait.
 */
#include "client/Client.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/NotificationsManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/BotDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/team/FieldingSetup.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/SquadUserData.h"
#include "model/team/TeamUserData.h"
#include "ui/UiTest.h"
#include "ui/squad/UISmallTeamWidgets.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"

using namespace scene;
using namespace ui;
using model::Notification;

namespace
{

// The members find their nodes by the quoted names. The cards differ in which parts their node
// contains, so a test has to pick one that has the label it reads.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    Many<UITeamData> cards{this, "cards"};
    One<UITeamData> fullCard{this, "fullCard"};
    One<UITeamData> startersCard{this, "startersCard"};
    One<UINotificationWidget> counterBadge{this, "counterBadge"};
    One<UINotificationWidget> bubbleBadge{this, "bubbleBadge"};
    One<UIFanApprovalWidget> fans{this, "fans"};
    One<UIMoneyWidget> money{this, "money"};
    One<UIAssistantWidget> assistant{this, "assistant"};
};

struct TeamWidgetsTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        bench = &Place<Bench>("TeamWidgetBench");
    }

    static std::string Text(const Behaviour& widget, std::string_view name)
    {
        return widget.node.FindDeep(name).GetString("value");
    }
    // Reports the node's own state and not that of its parents, so a container can count as shown
    // inside a hidden one.
    static bool Shown(const Behaviour& widget, std::string_view name)
    {
        return widget.node.FindDeep(name).activeSelf();
    }
    /// A club of the bots' that is not in the user's league, so that it has to be loaded.
    static std::string FarBot(size_t index) { return model::BotDesignData::instance()->botIds.at(200 + index); }

    Bench* bench = nullptr;
};

}

TEST_F(TeamWidgetsTest, TheUsersOwnClubIsMarkedOnlineAndItsCardOpensNothing)
{
    model::Team& team = game().team();
    int opened = 0;
    // The callback is passed in although it must not run; the count shows that the card ignores it
    // for the user's own club.
    bench->fullCard->Setup(team, [&] { ++opened; });
    bench->cards[0]->Setup(team);
    RunFrame();

    EXPECT_EQ(Text(*bench->cards[0], "teamName"), team.name());
    EXPECT_EQ(Text(*bench->cards[0], "userNameLabel"), team.teamUserData()->username);
    EXPECT_EQ(Text(*bench->cards[0], "teamAverageOVR"), FormatNumber(team.GetOverall(), "0.0"));
    EXPECT_TRUE(Shown(*bench->fullCard, "containersForPlayerTeam"));
    EXPECT_TRUE(Shown(*bench->fullCard, "onlineContainer"));
    EXPECT_FALSE(Shown(*bench->fullCard, "offlineContainer"));
    EXPECT_EQ(Text(*bench->fullCard, "lastLoginLabel"), Localisation::Localise(MainText(1893)));
    EXPECT_THAT(Text(*bench->fullCard, "fieldingNormalplayLabel"), testing::EndsWith("%"));
    // It is no button, as a tap on it does nothing.
    EXPECT_FALSE(bench->fullCard->node.FindDeep("actionButton").IsInteractable());
    Tap(bench->fullCard->node.FindDeep("actionButton"));
    EXPECT_EQ(opened, 0);
    Shoot("team-cards");
}

// The cohesion must come from the positions saved in the club's record and not from the setup's
// defaults, so the test moves the saved ones and compares.
TEST_F(TeamWidgetsTest, TheCardsCohesionIsReckonedOnThePlacesWhereTheClubLeftItsFielders)
{
    model::Team& team = game().team();
    model::SquadUserData& squad = *team.squadUserData();
    const auto* guard = model::Databases::instance().fieldingSetupDatabase().GetEntry(model::Playstyle::Guardplay,
                                                                                      squad.activeGuardplay);
    ASSERT_NE(guard, nullptr);
    auto saved = std::ranges::find(squad.guardplayFieldingData, squad.activeGuardplay, &model::FieldingUserData::id);
    ASSERT_NE(saved, squad.guardplayFieldingData.end());

    // Every place moved in among the close catchers: only fielders of that zone suit them.
    std::vector<model::FieldData> moved = guard->fieldData;
    for (model::FieldData& place : moved)
        place.zone = model::FieldingZone::A;
    // Writes into the record of the running game, which the card reads. The moved list is copied,
    // as it is needed again for the expected figure.
    saved->fieldData = moved;
    const model::CricketerList fielders = team.squadManager.GetFielders();
    const int best = model::FieldingSetup::AutoOrder(fielders, moved).cohesion;
    // If both layouts gave the same cohesion, the label could not show which of them was used, so
    // the test stops here.
    ASSERT_NE(best, model::FieldingSetup::AutoOrder(fielders, guard->fieldData).cohesion)
        << "Every fielder suits the close places";

    bench->fullCard->Setup(team);
    EXPECT_EQ(Text(*bench->fullCard, "fieldingNormalplayLabel"), std::to_string(best) + "%");
}

TEST_F(TeamWidgetsTest, AnotherClubLoadsIntoTheCardAndItsActionRuns)
{
    int opened = 0;
    bench->fullCard->Setup(FarBot(0), true, [&] { ++opened; });
    EXPECT_EQ(Text(*bench->fullCard, "teamName"), Localisation::Localise(MainText(7)));
    EXPECT_EQ(Text(*bench->fullCard, "tierLabel"), "10");
    Wait(std::chrono::seconds(2));

    // The club must be in the cache by now, and its name is what the label is compared with.
    const client::TeamPtr bot = app().client.teamCacheManager.GetCachedTeam(FarBot(0));
    ASSERT_TRUE(bot);
    EXPECT_EQ(Text(*bench->fullCard, "teamName"), bot->name());
    EXPECT_FALSE(Shown(*bench->fullCard, "containersForPlayerTeam"));
    EXPECT_TRUE(Shown(*bench->fullCard, "onlineContainer"));
    EXPECT_TRUE(bench->fullCard->node.FindDeep("actionButton").IsInteractable());
    Tap(bench->fullCard->node.FindDeep("actionButton"));
    EXPECT_EQ(opened, 1);
}

TEST_F(TeamWidgetsTest, ARowThatIsGivenAnotherClubBeforeTheFirstArrivesShowsOnlyTheSecond)
{
    // The second is at hand, so the first's answer comes last.
    Lifetime owner;
    app().client.teamCacheManager.RequestTeam(FarBot(2), owner, [](const client::TeamPtr&) {});
    Wait(std::chrono::seconds(2));
    UITeamData& row = *bench->cards[1];
    row.Setup(FarBot(1), true);
    // This club is in the cache already and fills the row quickly. The answer for the first club
    // arrives afterwards and has to be ignored, as the row has moved on.
    row.Setup(FarBot(2), true);
    Wait(std::chrono::seconds(2));

    const client::TeamPtr second = app().client.teamCacheManager.GetCachedTeam(FarBot(2));
    ASSERT_TRUE(second);
    // Makes sure that the first club really arrived. Otherwise the row would show the second one
    // simply because nothing had come to overwrite it.
    ASSERT_TRUE(app().client.teamCacheManager.GetCachedTeam(FarBot(1)));
    EXPECT_EQ(row.playfabID(), FarBot(2));
    EXPECT_EQ(Text(row, "teamName"), second->name());
}

TEST_F(TeamWidgetsTest, AnEmptyIdLeavesAnEmptyCardAndAsksForNothing)
{
    calls.clear();
    bench->cards[0]->Setup(std::string(), true);
    RunFrame();
    EXPECT_EQ(Text(*bench->cards[0], "teamName"), "");
    EXPECT_EQ(bench->cards[0]->playfabID(), "");
    // An empty id must not reach the backend, so the list stays empty even after a frame.
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(TeamWidgetsTest, ATeamThatIsStillLoadingFillsTheCardOnceReadyUnlessTheCardIsHidden)
{
    // A copy, so that switching isReady off does not touch the game's own team. The card watches
    // this very object, which must live on while the card waits for it.
    model::Team loading(game().team());
    loading.isReady = false;
    bench->cards[0]->Setup(loading, false);
    RunFrame();
    EXPECT_EQ(bench->cards[0]->playfabID(), "");
    loading.isReady = true;
    run->RunFrames(2);
    EXPECT_EQ(bench->cards[0]->playfabID(), loading.playfabID);
    EXPECT_FALSE(bench->cards[0]->isHome());

    model::Team hidden(game().team());
    hidden.isReady = false;
    bench->cards[1]->Setup(hidden, true);
    // Hiding the card ends its wait. Though the team becomes ready and the card is shown again, it
    // stays empty until another Setup.
    bench->cards[1]->SetActive(false);
    RunFrame();
    hidden.isReady = true;
    bench->cards[1]->SetActive(true);
    run->RunFrames(2);
    EXPECT_EQ(bench->cards[1]->playfabID(), "");
}

TEST_F(TeamWidgetsTest, ABadgeSumsItsKindsOrNamesTheOneThatWaits)
{
    game::NotificationsManager& notices = game().notificationsManager;
    // Clears what the new club may have waiting already, since leftovers would change the sums
    // below.
    for (const Notification kind :
         {Notification::NewKit, Notification::NewBadge, Notification::NewBundle, Notification::CupAvailableToJoin})
        notices.RemoveNotification(kind);
    bench->counterBadge->Setup();
    bench->bubbleBadge->Setup();
    EXPECT_FALSE(Shown(*bench->counterBadge, "yellowNotificationContainer"));
    EXPECT_FALSE(Shown(*bench->bubbleBadge, "notificationBubble"));

    notices.AddNotification(Notification::NewKit, 2);
    notices.AddNotification(Notification::NewBundle, 3);
    notices.AddNotification(Notification::CupAvailableToJoin, 1);
    bench->counterBadge->Setup();
    bench->bubbleBadge->Setup();
    EXPECT_TRUE(Shown(*bench->counterBadge, "yellowNotificationContainer"));
    // This badge adds up its own kinds: 2 for the kit and 3 for the bundle make 5. The cup is not
    // among them, or it would say 6.
    EXPECT_EQ(Text(*bench->counterBadge, "counterLabel"), "5");
    EXPECT_TRUE(Shown(*bench->bubbleBadge, "notificationBubble"));
    EXPECT_FALSE(Shown(*bench->bubbleBadge, "yellowNotificationContainer"));
    // The cup is the more urgent, and the bubble counts both.
    EXPECT_EQ(Text(*bench->bubbleBadge, "notificationLabel"), "Cup open to join");
    // The cup's 1 and the kit's 2 make 3, although the label names just the cup.
    EXPECT_EQ(Text(*bench->bubbleBadge, "notificationBubbleCounter"), "3");
    // A kind without a wording of its own falls back to the name of its value.
    EXPECT_EQ(UINotificationWidget::GetNotificationLabel(Notification::ZendeskUpdate), "ZendeskUpdate");
}

TEST_F(TeamWidgetsTest, TheFansTargetIsAnOrdinalInTheUsersLeague)
{
    const struct
    {
        int place;
        // Places count from zero, so 0 is the first. The 10 checks the exception among the
        // ordinals: 11 ends in 1 but takes "th" and not "st".
        std::string ordinal;
    } cases[] = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {10, "11th"}};
    for (const auto& c : cases)
        EXPECT_EQ(OrdinalOf(c.place), c.ordinal);

    model::PlayerUserData record;
    record.leagueTargetPosition = 2;
    bench->fans->Setup(&record);
    EXPECT_THAT(Text(*bench->fans, "leagueTargetPositionLabel"), testing::HasSubstr("3rd"));
    // Without a record the widget must not fail, and it falls back to a good approval.
    bench->fans->Setup(nullptr);
    EXPECT_EQ(bench->fans->approval(), model::FanApproval::Good);
}

TEST_F(TeamWidgetsTest, MoneyBelowZeroIsMarkedAndTheAssistantCountsNothingWithoutTasks)
{
    // One more than the club has, taken as a minus: with 500 in hand the amount is -501, and the
    // two together come to -1, the first value below zero. An amount of 0 leaves the balance as it
    // is.
    bench->money->Setup(-game().financesManager.money() - 1);
    EXPECT_TRUE(Shown(*bench->money, "outOfBudgetBacking"));
    bench->money->Setup(0);
    EXPECT_FALSE(Shown(*bench->money, "outOfBudgetBacking"));

    // The bench calls these steps by hand, in this order, as no screen does it for the widget
    // here.
    bench->assistant->OnStart();
    bench->assistant->OnEnter();
    EXPECT_EQ(Text(*bench->assistant, "taskLabel"), Localisation::Localise(FrontendText(10001585)));
    EXPECT_EQ(Text(*bench->assistant, "suggestionsLabel"), Localisation::Localise(FrontendText(10001588)));
    // The game has the assistant's dialog, which the button opens.
    EXPECT_TRUE(Shown(*bench->assistant, "viewButton"));
}

TEST_F(TeamWidgetsTest, AtTheLastTierTheBarIsFullAndTheNextTierIsTheSame)
{
    const model::CareerXPDatabase& tiers = model::Databases::instance().careerXPDatabase();
    model::Team club(game().team());
    // The record is copied before it is changed, so the game's own progress stays as it was.
    auto record = std::make_shared<model::CareerXPUserData>(*club.careerXPUserData());
    record->tierID = tiers.data.back().id;
    record->currentLevelXP = 10;
    club.data->careerXPUserData = record;
    bench->fullCard->SetupTiers(club);

    EXPECT_EQ(Text(*bench->fullCard, "tierLabel"), std::to_string(tiers.data.back().tiers));
    EXPECT_EQ(Text(*bench->fullCard, "nextTierLabel"), std::to_string(tiers.data.back().tiers));
    // At the last tier there is nothing left to earn, so the bar is full whatever the XP, here 10.
    EXPECT_FLOAT_EQ(bench->fullCard->node.FindDeep("xpProgressBar").GetFloat("fillAmount"), 1);
    EXPECT_FALSE(Shown(*bench->fullCard, "disableIfMaxTier"));

    // The club shares this record, so the change reaches it without a new assignment. The card
    // still needs another SetupTiers to show it.
    record->tierID = tiers.data.front().id;
    bench->fullCard->SetupTiers(club);
    EXPECT_TRUE(Shown(*bench->fullCard, "disableIfMaxTier"));
}

TEST_F(TeamWidgetsTest, TheFullCardShowsTheClubsSeasonAndATrophyForEachCompetition)
{
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    // The league is set up in the background, and the card's position and matches come from it, so
    // the card is filled after the callback has run.
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    UITeamData& card = *bench->fullCard;
    card.Setup(game().team());
    run->RunFrames(2);
    Shoot("team-card-full");
    EXPECT_THAT(Text(card, "positionLabel"), testing::MatchesRegex("[0-9]+(st|nd|rd|th)"));
    EXPECT_FALSE(Text(card, "matchesPlayedLabel").empty());
    const std::vector<UITrophyEntry*> trophies = card.node.GetBehavioursInChildren<UITrophyEntry>();
    ASSERT_EQ(trophies.size(), 4u);
    // The entries must follow the order of the competitions, so that entry 0 belongs to
    // competition 0 and so on up to 3.
    for (int i = 0; i < std::ssize(trophies); ++i)
        EXPECT_EQ(trophies[i]->competition(), model::Competition{i});
    EXPECT_FALSE(Shown(card, "noTrophyContainer"));
}

TEST_F(TeamWidgetsTest, TheStartersGridHoldsTheElevenByPosition)
{
    UITeamData& card = *bench->startersCard;
    card.Setup(game().team());
    run->RunFrames(2);
    const auto* grids = card.node.FindDeep("startersGridList").GetBehaviour<UIPlayerPositionGridList>();
    ASSERT_NE(grids, nullptr);
    // Summed over the four positions. Comparing it with the starting eleven at the end catches a
    // starter that none of the grids holds.
    int shown = 0;
    for (const model::Position position :
         {model::Position::WicketKeeper, model::Position::Batter, model::Position::Bowler, model::Position::AllRounder})
    {
        const std::vector<const PlayerGridRow*> rows = grids->Grid(position)->ShownRows();
        EXPECT_EQ(std::ssize(rows), std::ssize(game().team().squadManager.GetStarters(position))) << EnumName(position);
        for (const PlayerGridRow* row : rows)
            EXPECT_EQ(row->player->data().position, position);
        shown += static_cast<int>(rows.size());
    }
    EXPECT_EQ(shown, std::ssize(game().team().startingEleven()));
}
