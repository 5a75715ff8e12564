/*
 * Checks the leaderboards hub, the full table behind it and the single row that shows one club on
 * a board. The hub tests set up the backend's delay or refusal first, then enter the screen and
 * follow its state from loading to active. The row tests place one row by itself, hand it entries
 * made by hand and read back its texts, colours, marks and flag. A row may load the club it shows,
 * so the tests let time pass before they look at what a load brings. Taps are judged by the dialog
 * requests that they leave behind.
 */
#include "ui/UiTest.h"

#include "client/Client.h"
#include "client/teams/TeamCacheManager.h"
#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "game/ports/DialogRequests.h"
#include "model/design/BotDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/competitions/leaderboards/LeaderboardSelectionScreen.h"
#include "ui/progression/road/ReputationScreen.h"
#include "ui/widgets/UILeaderBoardEntry.h"

namespace
{

using game::LeaderboardTableEntry;
using game::LeaderboardType;
using ui::LeaderboardSelectionScreen;
using ui::UILeaderBoardEntry;

struct LeaderboardsTest : UiTest
{
    static std::string Text(const scene::Behaviour& widget, std::string_view name)
    {
        return widget.node.FindDeep(name).GetString("value");
    }
    /// A club of the bots' that is not in the user's league, so that it has to be loaded.
    static std::string FarBot(size_t index) { return model::BotDesignData::instance()->botIds.at(200 + index); }

    // The tests that use this row call Setup on it again and again, so each Setup must clear what
    // the one before has set.
    UILeaderBoardEntry& PlaceRow()
    {
        UILeaderBoardEntry& row = Place<UILeaderBoardEntry>("UILeaderBoardRow");
        // Clear of the bars, which would take the taps.
        row.node.Set("width", 900.f);
        row.node.Set("y", 300.f);
        return row;
    }
    const std::string& ownID() const { return game().team().playfabID; }
};

TEST_F(LeaderboardsTest, TheHubReadsTheBoardsAndShowsTheClubsOwnRowOnEach)
{
    // The boards are read afresh on entry, and the answer is held back long enough to see the screen wait for it.
    game().leaderboardManager.AddRefreshLeaderboardType({LeaderboardType::XP});
    // The half second holds the answer back beyond the arrival on the screen, so the loading state
    // can still be seen. The two seconds waited further down are longer than this delay, so the
    // answer is in by then.
    faults = [](const std::string& call) {
        return call == "GetLeaderboard" ? backend::Fault{.delay = std::chrono::milliseconds(500)} : backend::Fault();
    };
    GoTo(game::Screen::LeaderboardSelectionScreen);
    auto& hub = dynamic_cast<LeaderboardSelectionScreen&>(*manager->currentScreen());
    EXPECT_EQ(hub.state(), LeaderboardSelectionScreen::State::Loading);
    Shoot("leaderboards-loading");
    Wait(std::chrono::seconds(2));
    ASSERT_EQ(hub.state(), LeaderboardSelectionScreen::State::Active);
    const auto states = hub.node.FindDeep("stateContainers").Each();
    ASSERT_EQ(states.size(), 2u);
    // The containers stand in the order of the states: the first belongs to loading, the second to
    // the active screen.
    EXPECT_FALSE(states[0].activeSelf());
    EXPECT_TRUE(states[1].activeSelf());

    const auto rows = hub.node.FindDeep("leaderBoardEntries").Each();
    ASSERT_EQ(rows.size(), 4u);
    // The rows follow the order of LeaderboardType, so the index is cast to the type. The player's
    // entry is null on a board where the club has no place, and that row must be hidden.
    for (int type = 0; type < 4; ++type)
    {
        const LeaderboardTableEntry* own =
            game().leaderboardManager.GetPlayerLeaderboardEntry(static_cast<LeaderboardType>(type));
        EXPECT_EQ(rows[type].activeSelf(), own != nullptr) << type;
        if (own)
        {
            EXPECT_EQ(rows[type].FindDeep("nameLabels").GetString("value"), game().team().name()) << type;
        }
    }
    // Every new club has a rating, so it stands on that board at once.
    ASSERT_TRUE(rows[0].activeSelf());
    Shoot("leaderboards");
}

TEST_F(LeaderboardsTest, AFailedReadStillShowsTheBoardsAndHidesThoseWithoutTheClubsRow)
{
    // The tables are emptied before the screen opens. Rows read earlier would otherwise still be
    // there to show, and the failed read would go unnoticed.
    game().leaderboardManager.tables = {};
    game().leaderboardManager.ForceRefreshLeaderboards();
    faults = [](const std::string& call) {
        return call == "GetLeaderboard" || call == "GetLeaderboardAroundPlayer"
                   ? backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest)
                   : backend::Fault();
    };
    GoTo(game::Screen::LeaderboardSelectionScreen);
    Wait(std::chrono::seconds(8));
    ForgetErrors();
    auto& hub = dynamic_cast<LeaderboardSelectionScreen&>(*manager->currentScreen());
    // The screen must come out of its loading state even though the reads were refused, or the
    // player would be left waiting.
    EXPECT_EQ(hub.state(), LeaderboardSelectionScreen::State::Active);
    for (const scene::Node& row : hub.node.FindDeep("leaderBoardEntries").Each())
        EXPECT_FALSE(row.activeSelf());
    Shoot("leaderboards-failed");
}

TEST_F(LeaderboardsTest, EachBoardsButtonOpensItsFullTable)
{
    GoTo(game::Screen::LeaderboardSelectionScreen);
    Wait(std::chrono::seconds(2));
    // The number serves as the index of the button, as the board's type and as the index of the
    // toggle in the table. Going to 0 after 2 shows that the table takes up the board just chosen
    // and does not keep the last one.
    for (const int type : {2, 0})
    {
        // Looked up anew in each round, because the hub has been left and entered again since the
        // last one.
        const auto buttons = manager->currentScreen()->node.FindDeep("enterScreenButtons").Each();
        ASSERT_EQ(buttons.size(), 4u);
        Tap(buttons[type]);
        Wait();
        ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::ReputationScreen);
        auto& table = dynamic_cast<ui::ReputationScreen&>(*manager->currentScreen());
        EXPECT_EQ(table.leaderboardType(), static_cast<LeaderboardType>(type));
        EXPECT_TRUE(scene::Toggle(table.node.FindDeep("toggles").Each()[type]).isOn());
        manager->ReturnToPreviousScreen();
        Wait();
    }
}

TEST_F(LeaderboardsTest, ARowShowsThePlaceThePodiumAndTheValueInItsOwnColour)
{
    UILeaderBoardEntry& row = PlaceRow();
    // The colours are read from the row's own settings, so the test still holds when the design
    // changes them.
    const scene::Tint own = row.node.GetColor("playerColor");
    const scene::Tint other = row.node.GetColor("opponentColor");
    // The place is the position plus one. The OVR board holds its value times 10000 and shows one
    // decimal: 723456 reads 72.3 and 612000 reads 61.2. The other boards show the number as it is.
    // A value of zero gives a dash and no podium mark, even at position 0.
    const struct
    {
        bool isOwn;
        int position, value;
        LeaderboardType type;
        std::string place, shown;
        int podium; // 0 for none
    } cases[] = {
        {true, 0, 0, LeaderboardType::XP, "-", "0", 0}, // first, but with nothing scored
        {true, 0, 723456, LeaderboardType::OVR, "1", "72.3", 1},
        {false, 1, 612000, LeaderboardType::OVR, "2", "61.2", 2},
        {false, 2, 5, LeaderboardType::ChampionshipWins, "3", "5", 3},
        {false, 3, 9, LeaderboardType::QuickmatchWins, "4", "9", 0},
    };
    for (const auto& c : cases)
    {
        LeaderboardTableEntry entry;
        entry.PlayFabId = c.isOwn ? ownID() : FarBot(0);
        entry.DisplayName = "Named Club";
        entry.Position = c.position;
        entry.StatValue = c.value;
        row.Setup(&entry, c.type);
        EXPECT_EQ(Text(row, "positionLabels"), c.place) << c.value;
        EXPECT_EQ(Text(row, "valueLabels"), c.shown) << c.value;
        const scene::Tint colour = row.node.FindDeep("valueLabels").GetColor("color");
        EXPECT_EQ(colour.r, (c.isOwn ? own : other).r) << c.value;
        EXPECT_EQ(colour.b, (c.isOwn ? own : other).b) << c.value;
        const char* marks[] = {"firstPlaceContainers", "secondPlaceContainers", "thirdPlaceContainers"};
        // At most one mark may be on. As the cases share one row, this also proves that the mark
        // of the case before has been switched off.
        for (int place = 1; place <= 3; ++place)
            EXPECT_EQ(row.node.FindDeep(marks[place - 1]).activeSelf(), c.podium == place) << c.value;
        const auto looks = row.node.FindDeep("leaderboardTypeContainers").Each();
        // Each board type has its own look, and only the one at the type's index may be active.
        for (int type = 0; type < std::ssize(looks); ++type)
            EXPECT_EQ(looks[type].activeSelf(), type == static_cast<int>(c.type));
    }
    // Another club without a country in its profile shows the flag of Great Britain.
    EXPECT_EQ(row.node.FindDeep("flag").GetString("sprite"),
              presentation::UIFlags::GetFlag(model::CountryCode::GB).address());

    // A bot's country travels in its profile's tags, and its row shows the flag that its profile shows.
    LeaderboardTableEntry bot;
    bot.PlayFabId = FarBot(0);
    bot.StatValue = 3;
    bot.Profile = std::make_shared<model::PlayerProfile>();
    // India differs from the flag that stands in for a missing country, so a row that overlooked
    // the tag would fail here.
    bot.Profile->Tags = std::vector<model::PlayerProfile::Tag>{{model::MakeCountryTag(model::Country::India)}};
    row.Setup(&bot, LeaderboardType::XP);
    // Two checks on one sprite: the row agrees with the flag drawn from the profile, and that flag
    // is India's. The first alone would also pass if both were wrong in the same way.
    EXPECT_EQ(row.node.FindDeep("flag").GetString("sprite"), presentation::Art::Flag(bot.Profile.get()).address());
    EXPECT_EQ(row.node.FindDeep("flag").GetString("sprite"),
              presentation::UIFlags::GetFlag(model::Country::India).address());

    // A null entry is allowed and hides the row.
    row.Setup(nullptr, LeaderboardType::XP);
    EXPECT_FALSE(row.node.activeSelf());
}

TEST_F(LeaderboardsTest, ALateAnswerForTheClubThatARowShowedBeforeIsDropped)
{
    // The second club is at hand, so the answer about the first comes last.
    Lifetime owner;
    // Loads the second club ahead of time. The first is not asked for until the row is set up with
    // it, so its answer is still on the way when the row moves on.
    app().client.teamCacheManager.RequestTeam(FarBot(2), owner, [](const client::TeamPtr&) {});
    Wait(std::chrono::seconds(2));
    UILeaderBoardEntry& row = PlaceRow();
    LeaderboardTableEntry first, second;
    first.PlayFabId = FarBot(1);
    second.PlayFabId = FarBot(2);
    first.StatValue = second.StatValue = 3;
    // There is no wait between the two calls on purpose: the first club's answer must arrive while
    // the row already shows the second.
    row.Setup(&first, LeaderboardType::XP);
    row.Setup(&second, LeaderboardType::XP);
    Wait(std::chrono::seconds(2));

    const client::TeamPtr shown = app().client.teamCacheManager.GetCachedTeam(FarBot(2));
    ASSERT_TRUE(shown);
    // Proves that the first club did arrive. Without this the test would pass even if no late
    // answer ever came.
    ASSERT_TRUE(app().client.teamCacheManager.GetCachedTeam(FarBot(1)));
    EXPECT_EQ(row.playfabID(), FarBot(2));
    // The entries carry no display name, so the name on the row can only come from the loaded
    // club. The emblem below is checked because a late answer could replace that as well.
    EXPECT_EQ(row.teamName(), shown->name());
    EXPECT_EQ(Text(row, "nameLabels"), shown->name());
    EXPECT_EQ(row.node.FindDeep("icon").GetString("sprite"),
              presentation::Art::Emblem(shown->teamCustomisationUserData()->selectedEmblemID).address());
}

TEST_F(LeaderboardsTest, TappingAnotherClubsRowOpensItsProfileAndTheClubsOwnRowNothing)
{
    UILeaderBoardEntry& row = PlaceRow();
    LeaderboardTableEntry entry;
    entry.PlayFabId = FarBot(3);
    entry.DisplayName = "Fresh Name";
    entry.StatValue = 4;
    row.Setup(&entry, LeaderboardType::XP);
    Wait(std::chrono::seconds(2));
    Tap(row.node.FindDeep("actionButton"));
    // The row does not open the profile itself but leaves a request, which is collected here. The
    // request carries the name from the entry, not the one from the loaded club.
    const auto opened = ui().Requested<game::ClubProfile>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].playfabID, FarBot(3));
    EXPECT_EQ(opened[0].teamName, "Fresh Name");

    entry.PlayFabId = ownID();
    row.Setup(&entry, LeaderboardType::XP);
    Wait(std::chrono::seconds(1));
    Tap(row.node.FindDeep("actionButton"));
    // The requests add up over the test, so a count that is still 1 means that the second tap
    // added none. The player's own row does not ask for the own profile either.
    EXPECT_EQ(ui().Requested<game::ClubProfile>().size(), 1u);
    EXPECT_TRUE(ui().Requested<game::OwnProfile>().empty());
}

}
