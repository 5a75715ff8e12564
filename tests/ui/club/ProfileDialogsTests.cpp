/*
 * Drives the two club profile dialogs, the player's own and the one for other clubs, over a
 * running career. A test first puts its figures into the club's save data, then opens a dialog by
 * id and name, lets time pass while the club loads, and reads the dialog's nodes by name. The save
 * records have to be in place before the dialog opens. Bot clubs stand in for clubs that must be
 * fetched, which lets the tests look at a dialog before, during and after a load, and after a load
 * that fails. The last tests go through the buttons that lead out of the profile and into it.
 */
#include "app/App.h"
#include "client/Client.h"
#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "model/design/BotDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/team/Team.h"
#include "model/team/TeamUserData.h"
#include "ui/UiTest.h"
#include "ui/club/profile/ProfileDialogs.h"
#include "ui/framework/navigation/UINavigation.h"

using namespace scene;
using namespace ui;

namespace
{

struct ProfileDialogsTest : UiTest
{
    // The two seconds give the load time to end, so callers get the dialog in its settled state. A
    // test that wants the loading state must call Open itself and look before it waits.
    UIPlayerProfileDialogBox& OpenOwn(const std::string& id, const std::string& name)
    {
        auto& dialog = GetDialog<UIPlayerProfileDialogBox>();
        dialog.Open(id, name);
        Wait(std::chrono::seconds(2));
        return dialog;
    }
    // Asks for activity in the whole hierarchy: a node whose own flag is on still counts as not
    // shown when a parent of it is off.
    static bool Shown(const UIDialogBox& dialog, std::string_view name)
    {
        return dialog.node.FindDeep(name).activeInHierarchy();
    }
    static std::string Text(const UIDialogBox& dialog, std::string_view name)
    {
        return Label(dialog.node.FindDeep(name)).text();
    }
    // Works on a copy of the career XP record and then swaps the pointer, so whoever still holds
    // the old record sees no change. Both lists are filled with the same value, so only their
    // lengths differ: 5 achieved and 3 claimed leave 2 to claim.
    void SetTiers(int achieved, int claimed)
    {
        auto record = std::make_shared<model::CareerXPUserData>(*game().team().careerXPUserData());
        record->achieved.assign(achieved, 1);
        record->claimed.assign(claimed, 1);
        game().team().data->careerXPUserData = record;
    }
    /// A club of the bots' that is not in the user's league, so that it has to be loaded.
    static std::string FarBot() { return model::BotDesignData::instance()->botIds.at(200); }
    std::string OwnID() const { return app().GetPlayerID(); }
};

}

TEST_F(ProfileDialogsTest, TheOwnProfileRemindsOfWaitingTierRewardsAndStartsAtTheTop)
{
    // The first case leaves 5 - 3 = 2 rewards waiting and the second 4 - 4 = 0. The text expected
    // below spells out that 2, so it has to change along with the first case.
    const struct
    {
        int achieved, claimed;
        bool reminded;
    } cases[] = {{5, 3, true}, {4, 4, false}};
    for (const auto& c : cases)
    {
        SetTiers(c.achieved, c.claimed);
        auto& dialog = OpenOwn(OwnID(), game().team().name());
        EXPECT_TRUE(Shown(dialog, "playerTeamContainer"));
        EXPECT_EQ(Shown(dialog, "claimTierRewardContainer"), c.reminded) << c.achieved << " " << c.claimed;
        if (c.reminded)
        {
            EXPECT_EQ(Text(dialog, "claimTierRewardAmount"), "2 tier rewards to claim");
        }
        EXPECT_EQ(Text(dialog, "teamName"), game().team().name());
        EXPECT_FALSE(Shown(dialog, "loadingContainer"));

        // The view is taken from the dialog before it is hidden and read after it has been opened
        // again. This relies on GetDialog giving the same dialog with the same nodes both times.
        // The offset of 60 makes sure that there is something to reset.
        const ScrollView scroll(dialog.node.FindDeep("profileScroll"));
        scroll.SetOffset({0, 60});
        dialog.Hide();
        Wait();
        OpenOwn(OwnID(), game().team().name());
        EXPECT_EQ(scroll.offset().y, 0) << "Opened again, it starts at the top";
        Shoot("profile-own");
        dialog.Hide();
        Wait();
    }
}

TEST_F(ProfileDialogsTest, AnotherClubShowsTheNameGivenAndNoneOfTheOwnShortcuts)
{
    // Two rewards wait for the player's own club. Without them the reminder would be hidden
    // anyway, and its absence further down would say nothing about whose profile is shown.
    SetTiers(5, 3);
    auto& own = GetDialog<UIPlayerProfileDialogBox>();
    // The bot's id goes in with a name that is not its own. The three checks that follow run
    // before any wait, as they are about the dialog while the club is still on its way.
    own.Open(FarBot(), "Renamed Rovers");
    EXPECT_TRUE(own.IsShown()) << "Shown at once, before the club arrives";
    EXPECT_TRUE(Shown(own, "loadingContainer"));
    EXPECT_FALSE(Shown(own, "playerTeamContainer"));
    Wait(std::chrono::seconds(2));
    const client::TeamPtr bot = app().client.teamCacheManager.GetCachedTeam(FarBot());
    ASSERT_TRUE(bot);
    // Were the bot really called that, the check of the shown name could not tell the given name
    // from the loaded one.
    ASSERT_NE(bot->name(), "Renamed Rovers");
    EXPECT_EQ(Text(own, "teamName"), "Renamed Rovers");
    EXPECT_FALSE(Shown(own, "playerTeamContainer"));
    EXPECT_FALSE(Shown(own, "claimTierRewardContainer"));
    // The given name is for display only. Written into the cached club, it would turn up wherever
    // else that club is shown.
    EXPECT_NE(bot->teamUserData()->name, "Renamed Rovers") << "The cached club keeps its record";
    own.Hide();
    Wait();

    auto& other = GetDialog<UITeamProfileDialogBox>();
    // The club is in the cache by now, so a short wait is enough here. The dialog must hold the
    // very club that the cache holds.
    other.Open(FarBot(), bot->name());
    Wait();
    EXPECT_EQ(Text(other, "teamName"), bot->name());
    EXPECT_EQ(other.team(), bot);
    Shoot("profile-other");
}

TEST_F(ProfileDialogsTest, BothProfilesShowTheClubsRecordOfAllTimeOnceTheClubHasArrived)
{
    using Stat = model::PlayerStatsEnum;
    // A copy again, changed first and handed to the team afterwards. The container pointers point
    // into the copy, so all the figures must be set through them and not through the team's old
    // record.
    auto record = std::make_shared<model::PlayerUserData>(*game().team().playerUserData());
    model::PlayerStatsContainer* allTime = record->playerStats.GetStats(model::StatType::AllTimeStats);
    allTime->AddStat(Stat::Wins, 7);
    allTime->AddStat(Stat::Losses, 3);
    allTime->AddStat(Stat::Draws, 0);
    allTime->AddStat(Stat::GamesPlayed, 10);
    // This season's figures are not the ones shown.
    record->playerStats.GetStats(model::StatType::CurrentSeasonStats)->AddStat(Stat::Wins, 2);
    game().team().data->playerUserData = record;

    auto& own = OpenOwn(OwnID(), game().team().name());
    EXPECT_TRUE(Shown(own, "allTimeStats"));
    EXPECT_EQ(Text(own, "winLabel"), "7");
    EXPECT_EQ(Text(own, "lossesLabel"), "3");
    // A count of zero is shown as a dash, not as 0. The win rate below comes from 7 wins in 10
    // games, which makes 70%.
    EXPECT_EQ(Text(own, "drawLabel"), "-");
    EXPECT_EQ(Text(own, "matchCountLabel"), "10");
    EXPECT_EQ(Text(own, "winRateLabel"), "70%");
    own.Hide();
    Wait();

    // Another club's come with it: none show while it loads.
    auto& other = GetDialog<UITeamProfileDialogBox>();
    other.Open(FarBot(), "Far Bot");
    // Checked before any wait: the statistics must stay hidden until the club is there, or they
    // would show figures that do not belong to it.
    EXPECT_FALSE(Shown(other, "allTimeStats"));
    Wait(std::chrono::seconds(2));
    ASSERT_TRUE(other.team());
    EXPECT_TRUE(Shown(other, "allTimeStats"));
    model::PlayerStatsContainer bot;
    // The expected figures are generated from the club's id with the dialog's own generator
    // instead of being written down. That works because the same id gives the same figures each
    // time.
    UIPlayerStatsData::GenerateBotStats(FarBot(), bot);
    EXPECT_EQ(Text(other, "winLabel"), std::to_string(bot.GetStatValue(Stat::Wins)));
    // Its runs, past a thousand, are grouped alike where they stand alone and where they stand with those against.
    ASSERT_GE(bot.GetStatValue(Stat::Runs), 1000);
    // The comma is the grouping of English, the language at this point. The text found here also
    // serves as the expected start of the combined label, so both labels must group the number in
    // the same way.
    const std::string runs = Text(other, "goalsScoredLabel");
    EXPECT_NE(runs.find(','), std::string::npos) << runs;
    EXPECT_TRUE(Text(other, "runForAgainstLabel").starts_with(runs + "-")) << Text(other, "runForAgainstLabel");
    Shoot("profile-other-record");

    // Every figure's caption reads whole in German in the narrowest window: a short one is not squeezed for a long
    // one beside it.
    SetLanguage(GameLanguage::German);
    window->Resize(1024, 768);
    Wait();
    for (const char* figure :
         {"matchCountLabel", "goalsScoredLabel", "goalsSufferedLabel", "longestWinStreakLabel",
          "longestUnbeattenStreakLabel", "averageAttendanceLabel", "championshipLabel", "openLabel", "winLossLabel",
          "runForAgainstLabel", "quickmatchPlayedLabel", "quickmatchWinLossLabel"})
    {
        // A figure's caption stands under it, beside it in its column.
        const std::vector<scene::Node> column = other.node.FindDeep(figure).parent().children();
        // The column must hold just the figure and its caption, since the caption is picked by its
        // index 1.
        ASSERT_EQ(column.size(), 2u) << figure;
        const scene::Node& caption = column[1];
        // A hidden or empty caption could never be cut short, so it would pass the last check
        // without proving anything. These two checks rule that out first.
        ASSERT_TRUE(caption.activeInHierarchy()) << figure;
        ASSERT_FALSE(caption.GetString("value").empty()) << figure;
        EXPECT_FALSE(caption.GetBool("truncated")) << caption.GetString("value");
    }
    Shoot("profile-other-record-de");
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

TEST_F(ProfileDialogsTest, ABotsProfileShowsTheQuickMatchWinsThatTheBoardRanksItBy)
{
    // The boards have to be read before GetLeaderboard has rows to give. Its result may be null,
    // so the pointer is tested before the rows are.
    game().leaderboardManager.RefreshLeaderboards();
    Wait(std::chrono::seconds(2));
    const game::LeaderboardTables::Rows* board =
        game().leaderboardManager.GetLeaderboard(game::LeaderboardType::QuickmatchWins);
    ASSERT_TRUE(board && !board->empty());
    // This refers to a row inside the board itself and is used until the end of the test, so the
    // boards must not be refreshed in between.
    const auto& top = board->front();
    // The row has to be a bot's, and its value above zero, for the comparison with the bot's
    // profile to mean anything.
    ASSERT_NE(top.PlayFabId, OwnID());
    ASSERT_GT(top.StatValue, 0);

    auto& other = GetDialog<UITeamProfileDialogBox>();
    other.Open(top.PlayFabId, top.DisplayName);
    Wait(std::chrono::seconds(2));
    ASSERT_TRUE(other.team());
    EXPECT_EQ(Text(other, "quickmatchWinLossLabel"), std::to_string(top.StatValue));
    // No record counts the quick matches a bot has played: none is made up.
    EXPECT_EQ(Text(other, "quickmatchPlayedLabel"), "-");
}

TEST_F(ProfileDialogsTest, AClubThatCannotBeLoadedSaysSo)
{
    // Each backend call is asked about by name. Only the read of a club's data is refused, and a
    // default Fault lets the others through. The refusal stays in force for the whole wait, so a
    // repeated read would fail as well.
    faults = [](const std::string& call) {
        return call == "GetUserReadOnlyData" ? backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest)
                                             : backend::Fault();
    };
    auto& other = GetDialog<UITeamProfileDialogBox>();
    other.Open(FarBot(), "Nobody");
    Wait(std::chrono::seconds(3));
    faults = {};
    // The backend's refusal has its own dialog.
    ForgetErrors();
    // The failure notice takes the place of the loading sign and of the data; the three must not
    // stand side by side.
    EXPECT_TRUE(Shown(other, "failedContainer"));
    EXPECT_FALSE(Shown(other, "loadingContainer"));
    EXPECT_FALSE(Shown(other, "teamData"));
    EXPECT_FALSE(Shown(other, "allTimeStats"));
}

TEST_F(ProfileDialogsTest, TheShortcutsCloseTheProfileAndOpenTheirScreens)
{
    const struct
    {
        std::string_view button;
        game::Screen screen;
    } shortcuts[] = {{"settingButton", game::Screen::OptionsScreen},
                     {"editTeamButton", game::Screen::EditClubScreen},
                     {"m_SeasonResetButton", game::Screen::SeasonEndScreen}};
    // Each shortcut leaves the home screen and closes the dialog, so each round goes back home and
    // opens the profile anew. Starting from home also means that the screen found at the end was
    // reached by the tap.
    for (const auto& shortcut : shortcuts)
    {
        GoTo(game::Screen::HomeScreen);
        auto& dialog = OpenOwn(OwnID(), game().team().name());
        Tap(dialog.node.FindDeep(shortcut.button));
        Wait();
        EXPECT_FALSE(dialog.IsShown()) << shortcut.button;
        EXPECT_EQ(manager->currentScreen()->ScreenType(), shortcut.screen) << shortcut.button;
    }
}

TEST_F(ProfileDialogsTest, TheTopBarsClubOpensTheOwnProfile)
{
    auto& dialog = GetDialog<UIPlayerProfileDialogBox>();
    // GetDialog fetches the dialog without opening it. It must be closed here, so that finding it
    // shown later can be put down to the tap.
    ASSERT_FALSE(dialog.IsShown());
    Tap(manager->navigation->node.FindDeep("profileButton"));
    Wait();
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.playfabID(), OwnID());
    EXPECT_TRUE(Shown(dialog, "playerTeamContainer"));
}
