/*
 * Checks the home screen and the cards on it, first through plain tests that call static rules
 * with fixed numbers, then through a fixture that drives the running game. A typical fixture case
 * writes into game().save(), brings a page into view or sets a card up again, lets frames and
 * answers pass with Wait, and reads the nodes back by name. The save has to be written before the
 * card's next look, and the Wait has to be long enough for that look, or the old texts are read.
 * CallsOf counts the requests that a step has sent.
 */
#include "ui/UiTest.h"

#include "client/Client.h"
#include "client/teams/TeamCacheManager.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "game/Game.h"
#include "game/career/FitnessManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/MissionManager.h"
#include "game/career/NotificationsManager.h"
#include "game/match/LiveMatchManager.h"
#include "model/competitions/CupUserData.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TitleDataSource.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FieldingSetup.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/TeamUserData.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIFlags.h"

#include "ui/competitions/CompetitionScreen.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/UIHomeScreenLeagueWidget.h"
#include "ui/home/dialogs/UIMatchPreparationDialogBox.h"
#include "ui/home/dialogs/UITierRewardsDialogBox.h"
#include "ui/match/flow/PreMatchScreen.h"
#include "ui/tactics/TacticsSelectionScreen.h"
#include "ui/widgets/MatchScoreText.h"
#include "ui/widgets/UIHomeScreenFieldingWidget.h"
#include "ui/widgets/UILeaderBoardEntry.h"
#include <fmt/format.h>

namespace
{

using ui::HomeScreen;
using ui::UIHomeScreenLeagueProgressWidget;
using ui::UIHomeScreenLeagueWidget;

// GoogleTest builds a new fixture for each test, so a league joined or a save changed in one test
// has to be set up again in the next one that needs it.
struct HomeScreenTest : UiTest
{
    // A constructor runs before any SetUp, so set-up code that reads blankScreens already finds it
    // empty.
    HomeScreenTest() { blankScreens.clear(); }

    // The cast is to a reference, so it throws std::bad_cast when another screen is current. Find
    // goes through here too: after a link has been followed, come back to home before looking up
    // one of its nodes.
    HomeScreen& home() { return dynamic_cast<HomeScreen&>(*manager->currentScreen()); }
    scene::Node Find(std::string_view path) { return home().node.FindDeep(path); }

    // The league card's start button, its invitation closed, and the league's first answers in.
    void JoinTheLeague()
    {
        // The tap opens the invitation and sends nothing yet. It is the dialog's closeButton that
        // joins the league, so both taps are needed, with a Wait between them for the dialog to
        // come up.
        Tap(Find("leagueWidget/leagueStartButton"));
        Wait();
        Tap(scene::Node(&ui::GetDialog<ui::UIJoinLeagueDialogBox>(), "closeButton"));
        Wait(std::chrono::seconds(2));
    }
};

// The expected days tell rounding to even from the other ways of rounding. 60 hours are 2.5 days
// and give 2, where rounding halves up gives 3; 84 hours are 3.5 days and give 4, where cutting
// off gives 3; 36 hours ago is -1.5 and gives -2, where cutting off gives -1.
TEST(HomeScreenRules, DeletionDaysRoundHalvesToEven)
{
    // A fixed moment rather than the clock's, so the distances in the table come out the same on
    // any day.
    const DateTime now = MakeDateTime(2026, 3, 2, 12);
    const struct
    {
        TimeSpan ahead;
        int days;
    } cases[] = {
        {std::chrono::hours(60), 2},   // 2.5 days
        {std::chrono::hours(84), 4},   // 3.5 days
        {std::chrono::hours(-36), -2}, // due a day and a half ago
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeScreen::DaysUntil(now, ToTicks(now + c.ahead)), c.days);
}

// ChaseOf takes the chasing side's runs, the other side's runs, the legal balls bowled, the balls
// in an over and the overs of the innings.
TEST(HomeScreenRules, ChaseCountsLegalBallsLeft)
{
    // 12 from 18 after 17 overs of 20.
    const auto chase = UIHomeScreenLeagueWidget::ChaseOf(100, 111, 17 * 6, 6, 20);
    // Passing the other score wins, not drawing level with it: 111 - 100 + 1 = 12.
    EXPECT_EQ(chase.runsNeeded, 12);
    // 20 overs of 6 are 120 balls, and 17 * 6 = 102 of them are bowled, which leaves 18.
    EXPECT_EQ(chase.ballsLeft, 18);
    // One legal ball into the third over: 2.1 overs leaves 107 of 120, not 108.
    EXPECT_EQ(UIHomeScreenLeagueWidget::ChaseOf(10, 50, 13, 6, 20).ballsLeft, 107);
    // A chase that is already won needs no more runs: 119 - 120 + 1 = 0. Anything below 1 is
    // accepted, so a caller has to treat zero and negative values alike.
    EXPECT_LT(UIHomeScreenLeagueWidget::ChaseOf(120, 119, 60, 6, 20).runsNeeded, 1);
}

// The second argument is the season end, as text, for which the game was last reloaded. The same
// text is kept in the preferences under Home_ReloadedForSeasonEnd.
TEST(HomeScreenRules, AStaleSeasonEndReloadsOnceAndANewSeasonEndAgain)
{
    constexpr int64_t end = 638'700'000'000'000'000;
    // Nothing stored yet, so this end has not been answered by a reload.
    EXPECT_TRUE(UIHomeScreenLeagueWidget::OwesSeasonEndReload(end, ""));
    // The stored text equals this end, which is what keeps an end that stays in the past from
    // reloading the game over and over.
    EXPECT_FALSE(UIHomeScreenLeagueWidget::OwesSeasonEndReload(end, std::to_string(end)));
    // A difference of a single tick makes it another season end, and a reload is owed again.
    EXPECT_TRUE(UIHomeScreenLeagueWidget::OwesSeasonEndReload(end + 1, std::to_string(end)));
    // An end of 0 stands for no season end at all. It owes nothing even though the store is empty,
    // so the zero has to be ruled out before the texts are compared.
    EXPECT_FALSE(UIHomeScreenLeagueWidget::OwesSeasonEndReload(0, ""));
}

// The window is centred on the club and then pushed back inside the table. With 10 clubs and 3
// rows, index 2 starts at 2 - 1 = 1; index 9 would start at 8, but the last start that fills the
// window is 10 - 3 = 7.
TEST(HomeScreenRules, TableWindowStaysInsideTheTable)
{
    const struct
    {
        // index and start count from zero, while the places named in the remarks count from one.
        int index, size, rows, start;
    } cases[] = {
        {2, 10, 3, 1}, // third of ten: places 2 to 4
        {0, 10, 3, 0}, // first: places 1 to 3
        {9, 10, 3, 7}, // tenth: places 8 to 10
        {1, 10, 5, 0}, // a wider window near the top does not begin before the first place
        {8, 10, 5, 5}, // nor end after the last
        {0, 2, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIHomeScreenLeagueProgressWidget::WindowStart(c.index, c.size, c.rows), c.start) << c.index;
}

// Position counts from zero, so a stored 2 is shown as 3. That makes a position of 0 ambiguous on
// its own: it is first place for a club with a value, and no place for a club without one.
TEST(HomeScreenRules, LeaderboardRowsShowPlaceAndValue)
{
    game::LeaderboardTableEntry entry;
    // With no value the row shows a dash. Without that case, a club that has never scored would be
    // shown as first, because its Position is 0 as well.
    entry.StatValue = 0;
    entry.Position = 0;
    EXPECT_EQ(ui::UILeaderBoardEntry::PositionText(entry), "-");
    entry.StatValue = 5;
    entry.Position = 2;
    EXPECT_EQ(ui::UILeaderBoardEntry::PositionText(entry), "3");
    entry.StatValue = 723456;
    // An OVR value is stored as a whole number with four further digits: 723456 / 10000 = 72.3456,
    // shown with one decimal as 72.3. An XP value is shown as it is stored, so the type has to
    // match the board that the entry came from.
    EXPECT_EQ(ui::UILeaderBoardEntry::ValueText(entry, game::LeaderboardType::OVR), "72.3");
    EXPECT_EQ(ui::UILeaderBoardEntry::ValueText(entry, game::LeaderboardType::XP), "723456");
}

// A club that has not joined a league is offered the league and nothing else to play: the start
// button is up and the quick match does not react.
TEST_F(HomeScreenTest, NewClubIsInvitedToJoinTheLeague)
{
    auto* league = home().node.FindDeep("leagueWidget").GetBehaviour<UIHomeScreenLeagueWidget>();
    // ASSERT rather than EXPECT, because the lines below go through the pointer and a failed
    // EXPECT would let them run on null.
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->state(), UIHomeScreenLeagueWidget::State::LeagueStart);
    EXPECT_TRUE(Find("leagueWidget/leagueStartButton").activeInHierarchy());
    // The node is there but takes no taps. Joining the league is what opens it, as the next test
    // shows.
    EXPECT_FALSE(Find("m_QuickMatchCanvasGroup").IsInteractable());
    Shoot("home-league-start");
}

// Follows the invitation step by step instead of calling JoinTheLeague, since the steps themselves
// are under test here: when the request goes out, and how often.
TEST_F(HomeScreenTest, JoiningTheLeagueShowsTheNextMatch)
{
    Tap(Find("leagueWidget/leagueStartButton"));
    Wait();
    // The invitation joins the league once, however often its button is pressed.
    auto& invitation = ui::GetDialog<ui::UIJoinLeagueDialogBox>();
    ASSERT_TRUE(invitation.IsShown());
    // Opening the invitation sends no request, so looking at it commits the club to nothing.
    EXPECT_EQ(CallsOf("RequestSetupCareerLeague"), 0);
    Tap(scene::Node(&invitation, "closeButton"));
    // A second press straight after the first, with no Wait between them, while the dialog may
    // still be closing. Click goes to the button itself, so it does not depend on where the dialog
    // is drawn by then.
    scene::Button(&invitation, "closeButton").Click();
    Wait(std::chrono::seconds(2));
    EXPECT_FALSE(invitation.IsShown());
    // Two presses, one request. The count is read after the answer has had time to come in, so a
    // late second request would be seen too.
    EXPECT_EQ(CallsOf("RequestSetupCareerLeague"), 1);
    auto* league = home().node.FindDeep("leagueWidget").GetBehaviour<UIHomeScreenLeagueWidget>();
    ASSERT_NE(league, nullptr);
    // The day's first match starts at noon, which is when the test plays.
    EXPECT_EQ(league->state(), UIHomeScreenLeagueWidget::State::MatchLive);
    // The same group was shut for a club without a league, so joining has to refresh the quick
    // match card as well as the league card.
    EXPECT_TRUE(Find("m_QuickMatchCanvasGroup").IsInteractable());
    EXPECT_TRUE(Find("leagueWidget/playButton").activeInHierarchy());
    Shoot("home-match-live");
    EXPECT_EQ(Find("leagueWidget/dailyMatchStartTimes").GetString("value"), "12:00");

    // A career stored with its kick-offs a tick short of the hour is shown the hour.
    game().save().leagueUserData->careerLeagueData->leagueData->roundData.front().startTimeUTC =
        ToTicks(StartOfDay(game().now()) + std::chrono::hours(12)) - 1;
    // The card looks at the save every few seconds, and six seconds cover one such look. The
    // stored kick-off now lies a tick before noon, in the minute 11:59, so a time that was merely
    // cut to the minute would read 11:59 here.
    Wait(std::chrono::seconds(6));
    EXPECT_EQ(Find("leagueWidget/dailyMatchStartTimes").GetString("value"), "12:00");
    // Past the day's match the card waits for the next one, and says when.
    Wait(std::chrono::hours(2));
    // The exact state is left open: after the match the card may show its result or already the
    // next fixture. What must not happen is a fall back to the invitation.
    EXPECT_NE(league->state(), UIHomeScreenLeagueWidget::State::LeagueStart);
    Shoot("home-after-match");
}

// The widget compares the choice with the stored one when it is closed, and does not send each
// flick of a toggle. The two halves below are a choice that ends where it began and one that
// differs.
TEST_F(HomeScreenTest, MatchPreferencesAreSentOnceAndOnlyWhenChanged)
{
    auto* preferences = Find("leagueWidget/preferencesWidget").GetBehaviour<ui::UIHomeScreenStartingPrefWidget>();
    ASSERT_NE(preferences, nullptr);
    const scene::Toggle batting(preferences->node.FindDeep("battingToggle"));
    const scene::Toggle bowling(preferences->node.FindDeep("bowlingToggle"));

    // The stored choice is to bat first. Switching to bowling and back to batting therefore ends
    // without a change, although two toggles were moved.
    preferences->EnableDisplay();
    bowling.SetIsOn(true);
    batting.SetIsOn(true);
    preferences->HideDisplay();
    Wait();
    EXPECT_EQ(CallsOf("RequestSetSquadPreferences"), 0);
    // With nothing to send there is no answer to wait for, and the display is closed.
    EXPECT_FALSE(preferences->isOpen());

    preferences->EnableDisplay();
    bowling.SetIsOn(true);
    // The icon follows the toggle at once, before anything has been sent.
    EXPECT_TRUE(preferences->node.FindDeep("bowlingIcon").activeSelf());
    preferences->HideDisplay();
    // HideDisplay sends the changed choice but leaves the display open while the request is out.
    // It closes when the answer is in, so isOpen right after HideDisplay is not a sign of failure.
    EXPECT_TRUE(preferences->isOpen());
    Wait();
    EXPECT_EQ(CallsOf("RequestSetSquadPreferences"), 1);
    EXPECT_FALSE(preferences->isOpen());
    // The save takes the new choice over with the answer, so this can be read only after the Wait.
    EXPECT_FALSE(game().save().squadUserData->preferences->startBatting);
}

// On quitting, a choice in a display that is still open has to be sent from inside the quit
// handler, since there is no later frame to do it in.
TEST_F(HomeScreenTest, QuittingSendsAnOpenChoiceWithoutWaitingForTheAnswer)
{
    auto* preferences = Find("leagueWidget/preferencesWidget").GetBehaviour<ui::UIHomeScreenStartingPrefWidget>();
    ASSERT_NE(preferences, nullptr);
    preferences->EnableDisplay();
    scene::Toggle(preferences->node.FindDeep("bowlingToggle")).SetIsOn(true);
    // steady_clock measures real time, not the game's clock that Wait moves on. The limit of 200
    // ms shows that the handler does not block until the answer arrives.
    const auto start = std::chrono::steady_clock::now();
    device::Device::instance().application.Quitting();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // No frame may follow the quit, so the choice has gone out by then.
    EXPECT_EQ(CallsOf("RequestSetSquadPreferences"), 1);
    // Frames are let through after all, to show that the widget, which still was open when the
    // application quit, does not send the same choice again.
    Wait();
    EXPECT_EQ(CallsOf("RequestSetSquadPreferences"), 1);
}

// A row can be set up again while an answer for its former content is on the way. Each request has
// a number, and an answer counts only while its number is the current one.
TEST_F(HomeScreenTest, ALeaderboardAnswerForAnEarlierSetUpIsDropped)
{
    auto* row = Find("xpRank").GetBehaviour<ui::UILeaderBoardEntry>();
    ASSERT_NE(row, nullptr);
    // Takes a number as a real request would, without sending anything, so no answer has to be
    // timed.
    const int earlier = row->BeginRequest();
    // Setting the row up with no entry is enough to make the earlier number out of date. A late
    // answer can thus not fill a row that has been emptied.
    row->Setup(nullptr, game::LeaderboardType::XP);
    EXPECT_FALSE(row->IsCurrentRequest(earlier));
}

// An entry may come without a display name. The row then has to load the club behind the entry and
// use its name, which takes a request and some time.
TEST_F(HomeScreenTest, ARankRowWithoutADisplayNameTakesTheClubsName)
{
    auto* row = Find("xpRank").GetBehaviour<ui::UILeaderBoardEntry>();
    ASSERT_NE(row, nullptr);
    // Joining is needed for the fixture below, which supplies the id of a real club that is not
    // the player's.
    JoinTheLeague();
    const std::optional<model::MatchData> fixture = game().leagueManager.GetNextCareerMatchData();
    ASSERT_TRUE(fixture);
    const std::string& own = game().team().playfabID;
    game::LeaderboardTableEntry other;
    // The player may stand on either side of the fixture, so the opponent is whichever id is not
    // the player's own.
    other.PlayFabId = fixture->x == own ? fixture->y : fixture->x;
    // A value other than zero, because a row without a value shows a dash in place of its
    // position. Position is left as it is, and the row shows it as place 1.
    other.StatValue = 5;
    // With the club out of the cache, the name cannot come from an earlier load, and Setup has to
    // fetch the club again.
    client::Client::instance().teamCacheManager.RemoveFromCache(other.PlayFabId);
    row->Setup(&other, game::LeaderboardType::XP);
    Wait(std::chrono::seconds(2));
    EXPECT_FALSE(row->teamName().empty());
    // Guards against the row falling back on the player's own club, which would also give a name
    // that is not empty.
    EXPECT_NE(row->teamName(), game().team().name());
    EXPECT_EQ(row->node.FindDeep("nameLabels").GetString("value"), row->teamName());
    EXPECT_EQ(row->node.FindDeep("positionLabels").GetString("value"), "1");
}

// Some missions complete and others still open is the case that matters: the card must count the
// finished ones without praising the player yet.
TEST_F(HomeScreenTest, TheMissionsCardPraisesOnlyOnceNoMissionIsLeftInProgress)
{
    GoTo(game::Screen::HomeScreen);
    auto* daily = game().save().playerUserData->playerStats.GetStats(model::StatType::DailyStats);
    ASSERT_NE(daily, nullptr);
    // A thousand quick matches in the day's statistics complete the missions that count them and
    // leave the others open.
    daily->AddStat(model::PlayerStatsEnum::QuickMatchPlayed, 1000);
    // Leaving home and coming back sets the missions card up again, so that it reads the
    // statistics just added.
    GoTo(game::Screen::ClubScreen);
    GoTo(game::Screen::HomeScreen);
    Wait();
    const game::MissionManager& missions = game().missionManager;
    // Both counts are required to be above zero. If the missions changed so that all or none were
    // complete, the checks below would no longer test the mixed case.
    ASSERT_GT(missions.GetCompleteMissionCount(), 0);
    ASSERT_GT(missions.GetIncompleteMissionCount(), 0);
    // The first container is shown while missions are in progress, the second is the praise. Their
    // order in the layout is what the indices rely on.
    const auto states = Find("missionWidget/stateContainers").Each();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].activeSelf());
    EXPECT_FALSE(states[1].activeSelf()) << "well done, with missions still in progress";
    EXPECT_EQ(Find("missionWidget/missionCompleteCount").GetString("value"),
              std::to_string(missions.GetCompleteMissionCount()));
}

// Walks one card through changing amounts of XP, then checks who hears a tap on its claim, and
// last what happens at the final tier. The steps share the card and the save record, so their
// order matters.
TEST_F(HomeScreenTest, TheXPCardShowsTheLevelsProgressAndOffersItsClaimOnceItIsFull)
{
    using State = ui::UIHomeScreenXPWidget::State;
    auto* card = Find("xpWidget").GetBehaviour<ui::UIHomeScreenXPWidget>();
    ASSERT_NE(card, nullptr);
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Ranking);
    Wait();
    // A reference into the save: whatever is written to record below is what the card reads at its
    // next Setup.
    model::CareerXPUserData& record = *game().save().careerXPUserData;
    const int levelXP = model::Databases::instance().careerXPDatabase().GetEntry(record.tierID)->levelXP;
    // With at least 4 XP to the level, a quarter and a half of it are whole numbers above zero and
    // differ from each other, so the cases below stay distinct.
    ASSERT_GE(levelXP, 4);
    const scene::Node claim = Find("xpWidget/claimButton");
    const std::vector<scene::Node> groups = Find("xpWidget/stateContainers").Each();
    ASSERT_EQ(groups.size(), 2u);
    int claims = 0;
    const struct
    {
        int xp;
        State state;
    } cases[] = {
        {levelXP / 4, State::InProgress},
        {levelXP, State::Claim},
        // More than the level holds fills the bar and no further.
        {levelXP + 10, State::Claim},
        // The bar moves back as well as on.
        {levelXP / 2, State::InProgress},
    };
    for (const auto& c : cases)
    {
        // The record is written before Setup, and the wait of a second and a half gives the bar
        // time to reach its new place before it is measured.
        record.currentLevelXP = c.xp;
        card->Setup([&claims] { ++claims; });
        Wait(std::chrono::milliseconds(1500));
        EXPECT_EQ(card->state(), c.state) << c.xp;
        EXPECT_EQ(groups[0].activeSelf(), c.state == State::InProgress) << c.xp;
        EXPECT_EQ(groups[1].activeSelf(), c.state == State::Claim) << c.xp;
        EXPECT_EQ(claim.IsInteractable(), c.state == State::Claim) << c.xp;
        // The figure is not capped, unlike the bar. For a level of 100 and 110 XP, the text reads
        // 110 beside /100, while the bar stands at 1.0 because 110 / 100 = 1.1 is cut to 1.
        EXPECT_EQ(Find("xpWidget/progressValue").GetString("value"), fmt::format("<sprite=2>{}", c.xp));
        EXPECT_EQ(Find("xpWidget/progressTargetValue").GetString("value"), fmt::format("/{}", levelXP));
        EXPECT_NEAR(scene::Slider(Find("xpWidget/progressSlider")).normalizedValue(),
                    std::min(static_cast<float>(c.xp) / levelXP, 1.0f), 0.01f)
            << c.xp;
    }

    // A tap on a full level's claim raises the handler of the last set-up alone.
    record.currentLevelXP = levelXP;
    // Two set-ups in a row with different handlers. Were handlers added instead of replaced, one
    // tap would raise both.
    card->Setup([&claims] { ++claims; });
    int laterClaims = 0;
    card->Setup([&laterClaims] { ++laterClaims; });
    // Set back to zero so that the check below counts this tap alone.
    claims = 0;
    Tap(claim);
    Wait();
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(laterClaims, 1);

    // At the top of the career the card stays as it was, handler and all.
    record.tierID = model::Databases::instance().careerXPDatabase().EntryCount() - 1;
    // 1 XP on the last tier would look like a level in progress if the card took it up. It does
    // not: a Setup on the last tier changes nothing, so the state, the figure and the handler are
    // those of the Setup before.
    record.currentLevelXP = 1;
    card->Setup([&claims] { ++claims; });
    Wait();
    EXPECT_EQ(card->state(), State::Claim);
    EXPECT_EQ(Find("xpWidget/progressValue").GetString("value"), fmt::format("<sprite=2>{}", levelXP));
    Tap(claim);
    Wait();
    EXPECT_EQ(claims, 0);
    // The tap reaches the handler from before, which now stands at 2, and not the one passed in at
    // the top tier.
    EXPECT_EQ(laterClaims, 2);
}

// SetState with a number takes the index of the last reward collected, here 2. Cards 0 to 2 are
// collected, card 3 is next and card 4 is locked.
TEST_F(HomeScreenTest, TutorialRewardsFollowTheLastOneCollected)
{
    using State = ui::UIHomeScreenTutorialReward::State;
    const State expected[] = {State::Collected, State::Collected, State::Collected, State::Next, State::Locked};
    for (int index = 0; index < 5; ++index)
    {
        // A new card is placed for each index, so no state is left over from the card before.
        auto& card = Place<ui::UIHomeScreenTutorialReward>("TutorialRewardBench");
        // Setup has to come first, because it puts the card back to Locked and would undo a state
        // set before it.
        card.Setup(index);
        card.SetState(2);
        EXPECT_EQ(card.state(), expected[index]) << index;
        const std::vector<scene::Node> groups = card.node.Find("stateContainers").Each();
        ASSERT_EQ(groups.size(), 3u);
        // The containers stand in the order of the State values, so the one that is shown has the
        // number of the state. A new state needs its container at the same place.
        for (size_t group = 0; group < groups.size(); ++group)
            EXPECT_EQ(groups[group].activeSelf(), group == static_cast<size_t>(expected[index])) << index;
    }
}

// Gives the cards rewards of its own, one for each way the amount is shown, including two amounts
// that are not numbers. The index passed to Setup picks the reward out of this list.
TEST_F(HomeScreenTest, ATutorialRewardCardShowsItsRewardLockedUntilItsPlaceInTheSeriesIsKnown)
{
    using State = ui::UIHomeScreenTutorialReward::State;
    using Type = model::FreeRewardType;
    model::DesignData design;
    design.tutorial_matchRewards = {{Type::SC, "2500"},   {Type::HC, "40"},  {Type::Pack, "Gold"},
                                    {Type::Player, "12"}, {Type::SC, "25k"}, {Type::HC, ""}};
    // source is declared before scope, so it is destroyed after it, and the scope never stands on
    // a source that is gone. When the test ends, the scope ends as well.
    model::TitleDataSource source;
    source.SetData(design);
    const model::ScopedTitleDataSource scope(source);
    // 2500 is shortened to 2.5k, 40 stays as it is, and a pack counts as one whatever its amount
    // says. "25k" begins with digits but is not a whole number, so the label is emptied rather
    // than reading 25.
    const struct
    {
        int index;
        const char* amount;
    } cases[] = {
        {0, "<sprite=0>+2.5k"},
        {1, "<sprite=3>+40"},
        {2, "x1"},
        // A player's card tells of itself, and the amount is left as it was.
        {3, "as it was"},
        // An amount that is not a whole number is not shown as another.
        {4, ""},
        {5, ""},
    };
    for (const auto& c : cases)
    {
        auto& card = Place<ui::UIHomeScreenTutorialReward>("TutorialRewardBench");
        EXPECT_FALSE(card.node.Find("claimButton").activeSelf()) << "the card has nothing to claim";
        // Both amount labels get a marker text first. That is what tells a label which Setup left
        // alone, as with the player's card, from one that it emptied.
        const std::vector<scene::Node> amounts = card.node.Find("amountTexts").Each();
        ASSERT_EQ(amounts.size(), 2u);
        for (const scene::Node& amount : amounts)
            scene::Label(amount).SetText("as it was");
        // Set to Collected on purpose, so that the Locked state read below can come only from
        // Setup.
        card.SetState(State::Collected);
        card.Setup(c.index);
        EXPECT_EQ(card.state(), State::Locked) << c.index;
        const std::vector<scene::Node> groups = card.node.Find("stateContainers").Each();
        for (size_t group = 0; group < groups.size(); ++group)
            EXPECT_EQ(groups[group].activeSelf(), group == 0) << c.index;
        const std::vector<scene::Node> icons = card.node.Find("rewardIcons").Each();
        ASSERT_EQ(icons.size(), 4u);
        // The icons stand in the order of the reward type's values, and exactly the one for this
        // reward is on. Each further type needs an icon at its own place.
        for (size_t icon = 0; icon < icons.size(); ++icon)
            EXPECT_EQ(icons[icon].activeSelf(),
                      icon == static_cast<size_t>(design.tutorial_matchRewards[c.index].rewardType))
                << c.index;
        for (const scene::Node& amount : amounts)
            EXPECT_EQ(amount.GetString("value"), c.amount) << c.index;
    }
}

// Covers a fixture whose opponent is still open and then the end of the series, on the same card.
TEST_F(HomeScreenTest, TheTutorialFixtureShowsOnlyTheSidesItKnowsAndItsRoundOfTheSeries)
{
    const auto design = model::DesignData::instance();
    ASSERT_TRUE(design);
    auto& card = Place<ui::UIHomeScreenTutorialFixture>("TutorialFixtureBench");
    // An empty id means that the side is not known yet, so its half is hidden rather than shown
    // without a name. Rounds count from zero: r = 1 is shown as round 2.
    card.Setup(model::MatchData{.x = game().team().playfabID, .y = "", .r = 1});
    const std::vector<scene::Node> sides = card.node.Find("teamData").Each();
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_TRUE(sides[0].activeSelf());
    EXPECT_FALSE(sides[1].activeSelf()) << "no away side is known yet";
    EXPECT_TRUE(card.node.Find("inProgressContainer").activeSelf());
    EXPECT_FALSE(card.node.Find("completedContainer").activeSelf());
    // The total comes from the number of tutorial rewards, one to a round, so the label follows
    // the design data and no number is fixed here.
    EXPECT_EQ(card.node.Find("roundLabel").GetString("value"),
              fmt::format("2/{}", design->tutorial_matchRewards.size()));

    // With the series over, the card says so and keeps the rest as it was.
    card.Setup(std::nullopt);
    // An empty fixture means that the series is over. The two containers swap, and a caller has no
    // other step to take.
    EXPECT_FALSE(card.node.Find("inProgressContainer").activeSelf());
    EXPECT_TRUE(card.node.Find("completedContainer").activeSelf());
}

// A cup of two rounds, whose first match day is `firstDay`: the club meets Bay in the first round.
model::CupUserData CupFor(const std::string& player, DateTime firstDay)
{
    model::CupUserData cup;
    // careerCupData is optional, and emplace creates it, so data refers to the part inside cup and
    // the lines below fill that in.
    model::CareerCupData& data = cup.careerCupData.emplace();
    data.startTimeUTC = ToTicks(firstDay);
    // Two fixtures in round 0 and the final in round 1. The final has no sides yet, and a test
    // that needs them fills in the third fixture itself.
    data.knockoutData.matchData = {{.x = player, .y = "Bay", .r = 0}, {.x = "Cove", .y = "Dale", .r = 0}, {.r = 1}};
    // One round record for each fixture, in the same order, so the three records have the rounds
    // 0, 0 and 1.
    for (const model::MatchData& fixture : data.knockoutData.matchData)
    {
        model::PlayoffRoundData round;
        round.round = fixture.r;
        round.loserIndex = -1;
        data.knockoutData.roundData.push_back(round);
    }
    return cup;
}

// Takes the cup card through the situations a club can be in, then checks its date, its league,
// how its texts fit in several windows and in German, and where its button leads. Each part puts
// the cup it needs into the save and calls OnEnter.
TEST_F(HomeScreenTest, TheCupCardShowsWhatTheCupAsksOfTheClub)
{
    const std::string player = game().team().playfabID;
    // The cups are built from the start of today. Rounds are a day apart, so a cup that began
    // yesterday has its final today, and one that begins today has its first round today.
    const DateTime today = StartOfDay(game().now());
    const model::MatchHistory lost{100, 150, true, 20, 20, -2, 2, 4, 8};
    const model::MatchHistory won{150, 100, true, 20, 20, 2, -2, 8, 4};

    // The club lost its first match and is out, and that round has been revealed. What is left to
    // do is to collect.
    model::CupUserData finished = CupFor(player, today - std::chrono::days(1));
    finished.careerCupData->knockoutData.matchData[0].h = lost;
    finished.careerCupData->knockoutData.matchData[1].h = won;
    finished.careerCupData->revealedKnockoutRound = 1;

    model::CupUserData resultIn = CupFor(player, today - std::chrono::days(1));
    // A result that the club has not seen yet, with the final to come today.
    model::MatchHistory unseen = won;
    unseen.g = true;
    resultIn.careerCupData->knockoutData.matchData[0].h = unseen;
    resultIn.careerCupData->knockoutData.matchData[1].h = won;
    // The final is between the winners of the two first-round fixtures, the player and Cove, as
    // their results above say.
    resultIn.careerCupData->knockoutData.matchData[2] = {.x = player, .y = "Cove", .r = 1};

    const struct
    {
        // shown names the one container of the four that is up, and counts tells whether the
        // countdown has a text. The two are separate because the case without a cup shows the
        // upcoming container with no countdown.
        const char* name;
        std::optional<model::CupUserData> cup;
        const char* shown;
        bool counts;
    } cases[] = {
        // Prizes to collect win over the result that was lost, and no match is left to count down to.
        {"finished", finished, "claimContainer", false},
        {"today", CupFor(player, today), "playNowContainer", false},
        {"later", CupFor(player, today + std::chrono::days(2)), "upcomingContainer", true},
        {"result in", resultIn, "viewResultsContainer", false},
        {"no cup", std::nullopt, "upcomingContainer", false},
    };
    auto* card = Find("competitionsButton").GetBehaviour<ui::UIHomeScreenCompetitionsButton>();
    ASSERT_NE(card, nullptr);
    for (const auto& c : cases)
    {
        if (c.cup)
            game().save().cupUserData = std::make_shared<model::CupUserData>(*c.cup);
        else
            game().save().cupUserData.reset();
        // Emptied before each case. Otherwise the countdown of the case "later" would still stand
        // there and be taken for one of the cases after it.
        Find("competitionsButton/nextMatchTimerLabel").Set("value", std::string());
        card->OnEnter();
        // The countdown is written about once a second, so a second and a half sees it written at
        // least once.
        Wait(std::chrono::milliseconds(1500));
        // All four containers are looked at, so a case fails if a second one is left on from the
        // case before.
        for (const char* state : {"claimContainer", "playNowContainer", "upcomingContainer", "viewResultsContainer"})
            EXPECT_EQ(Find(std::string("competitionsButton/") + state).activeSelf(), std::string_view(state) == c.shown)
                << c.name << " " << state;
        EXPECT_EQ(!Find("competitionsButton/nextMatchTimerLabel").GetString("value").empty(), c.counts) << c.name;
        // Without a cup this container is on together with the upcoming one, and with any cup it
        // is off.
        EXPECT_EQ(Find("competitionsButton/noCompetitionContainer").activeSelf(), !c.cup) << c.name;
    }

    // The day shown is that on which the match day ends.
    game().save().cupUserData = std::make_shared<model::CupUserData>(CupFor(player, today + std::chrono::days(2)));
    // The cup begins two days from today and its match day lasts until the midnight after, so the
    // date is three days ahead. If today is the 2nd of March, the match day is the 4th and the
    // card shows 05/03.
    card->OnEnter();
    const std::chrono::year_month_day end = DateOf(today + std::chrono::days(3));
    EXPECT_EQ(Find("competitionsButton/nextMatchDateLabel").GetString("value"),
              fmt::format("{:02}/{:02}", static_cast<unsigned>(end.day()), static_cast<unsigned>(end.month())));
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    Wait();
    Shoot("home-cup-card-later");

    // Beside the title stands the club's league.
    const model::LeagueUserData* league = game().leagueManager.leagueUserData();
    // The tier's name is looked up through this league's id, so the check below compares the card
    // with the database and not with a fixed text.
    ASSERT_TRUE(league && league->careerLeagueData);
    const model::LeagueDatabaseEntry* tier =
        model::Databases::instance().leaguesDatabase().GetLeague(league->careerLeagueData->leagueID);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(Find("competitionsButton/leagueData/nameLabel").GetString("value"), tier->GetName());

    // With prizes to collect and with a match to come, every text of the card reads whole in each window and in
    // German.
    const struct
    {
        const char* name;
        model::CupUserData cup;
    } looks[] = {{"claim", finished}, {"later", CupFor(player, today + std::chrono::days(2))}};
    const struct
    {
        int width, height;
        GameLanguage language;
        const char* name;
    } windows[] = {{1280, 720, GameLanguage::English, "1280x720"},
                   {1024, 768, GameLanguage::English, "1024x768"},
                   {2340, 1080, GameLanguage::English, "2340x1080"},
                   {1280, 720, GameLanguage::German, "1280x720-de"}};
    for (const auto& look : looks)
        for (const auto& shape : windows)
        {
            // Each round gets its own copy of the cup, so nothing that the game writes to it
            // reaches the next window.
            game().save().cupUserData = std::make_shared<model::CupUserData>(look.cup);
            // The size and the language are set before the card is. OnEnter and SetupLeagues write
            // the card's texts in the language that holds at that moment, and the page is snapped
            // to again once the window has its new width.
            window->Resize(shape.width, shape.height);
            SetLanguage(shape.language);
            card->OnEnter();
            card->SetupLeagues();
            manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
            Wait();
            std::vector<std::pair<std::string, int>> shown;
            CollectTexts(Find("competitionsButton"), shown);
            // A card that shows no texts at all would have none cut off either. Asking for at
            // least three keeps the check after this one from passing on an empty card.
            EXPECT_GE(shown.size(), 3u) << look.name << " " << shape.name;
            EXPECT_THAT(CutTexts(Find("competitionsButton")), testing::IsEmpty()) << look.name << " " << shape.name;
            Shoot(fmt::format("home-cup-card-{}-{}", look.name, shape.name));
        }
    // Back to the usual window and to English, with the card set up once more, before its button
    // is tapped.
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
    card->OnEnter();
    Wait();

    // The card's button opens the competitions at the cup's own page.
    Tap(Find("competitionsButton/tournamentsButton"));
    Wait(std::chrono::seconds(1));
    auto* competitions = dynamic_cast<ui::CompetitionScreen*>(manager->currentScreen());
    ASSERT_NE(competitions, nullptr);
    const scene::Node page = competitions->node.FindDeep("leagueWidgets");
    ASSERT_TRUE(page);
    // The page number alone could be right by chance, since 0 is the first page. The competition
    // of the widget on it is therefore checked as well.
    EXPECT_EQ(competitions->currentPage(), 0);
    EXPECT_EQ(page.GetBehaviour<ui::UILeagueWidgetBase>()->competition, model::Competition::Cup);
    Shoot("home-cup-card-competitions");
}

// The card is set up once and then left to itself, so the changed date can come only from its own
// countdown. The countdown runs while its container is on and rests while it is off.
TEST_F(HomeScreenTest, TheCupCardsCountdownTakesUpAMovedMatchDayWithinASecondWhileItShows)
{
    const DateTime today = StartOfDay(game().now());
    game().save().cupUserData =
        std::make_shared<model::CupUserData>(CupFor(game().team().playfabID, today + std::chrono::days(2)));
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    auto* card = Find("competitionsButton").GetBehaviour<ui::UIHomeScreenCompetitionsButton>();
    ASSERT_NE(card, nullptr);
    card->OnEnter();
    // Day and month with two digits each, as the card writes them.
    const auto DayLabel = [](DateTime day) {
        const std::chrono::year_month_day date = DateOf(day);
        return fmt::format("{:02}/{:02}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()));
    };
    const scene::Node date = Find("competitionsButton/nextMatchDateLabel");
    ASSERT_EQ(date.GetString("value"), DayLabel(today + std::chrono::days(3)));

    // The cup's first match day moves two days on, and nothing sets the card up again.
    game().save().cupUserData->careerCupData->startTimeUTC = ToTicks(today + std::chrono::days(4));
    // While the countdown is out of sight it is left alone.
    const scene::Node upcoming = Find("competitionsButton/upcomingContainer");
    // The save has already moved to a match day that ends five days from now. With the container
    // off for longer than one beat of the countdown, the label must still show the old date, three
    // days from now.
    upcoming.SetActive(false);
    Wait(std::chrono::milliseconds(1500));
    EXPECT_EQ(date.GetString("value"), DayLabel(today + std::chrono::days(3)));
    // Nothing but the container is switched back on. One beat later the label has the new date,
    // without a call to OnEnter.
    upcoming.SetActive(true);
    Wait(std::chrono::milliseconds(1500));
    EXPECT_EQ(date.GetString("value"), DayLabel(today + std::chrono::days(5)));
}

// Home over a competitions strip of two cup cards, where only a scroll to the cup's card brings the second in view.
struct HomeCupStripTest : HomeScreenTest
{
    // The competitions screen is given another layout. It is set in the constructor so that it is
    // in place before the fixture's set-up and before a test opens that screen.
    HomeCupStripTest() { layouts[game::Screen::CompetitionScreen] = "CupStripBench"; }
};

// In the usual layout the cup can be on the first page, where a button that does not scroll looks
// right as well. Here the cup lies on page 1, and a screen that stays at its start is caught.
TEST_F(HomeCupStripTest, TheCupCardsButtonScrollsTheCompetitionsToTheCupWithOrWithoutARecord)
{
    const std::string player = game().team().playfabID;
    const DateTime today = StartOfDay(game().now());
    // A cup two days ahead and no cup at all. The button has to find the cup's page from the
    // layout, because in the second case there is no record to go by.
    const std::optional<model::CupUserData> cups[] = {CupFor(player, today + std::chrono::days(2)), std::nullopt};
    auto* card = Find("competitionsButton").GetBehaviour<ui::UIHomeScreenCompetitionsButton>();
    ASSERT_NE(card, nullptr);
    for (const std::optional<model::CupUserData>& cup : cups)
    {
        if (cup)
            game().save().cupUserData = std::make_shared<model::CupUserData>(*cup);
        else
            game().save().cupUserData.reset();
        card->OnEnter();
        manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
        Wait();
        Tap(Find("competitionsButton/tournamentsButton"));
        Wait(std::chrono::seconds(2));
        auto* competitions = dynamic_cast<ui::CompetitionScreen*>(manager->currentScreen());
        ASSERT_NE(competitions, nullptr);
        EXPECT_EQ(competitions->currentPage(), 1) << cup.has_value();
        const std::vector<scene::Node> pages = competitions->node.FindDeep("leagueWidgets").Each();
        ASSERT_EQ(pages.size(), 2u);
        // The card's left edge has to meet that of the scroll area to within 1, which shows that
        // the strip has really moved and that it is not just the page number that changed.
        EXPECT_NEAR(pages[1].canvasRect().x, competitions->node.FindDeep("scrollRect").canvasRect().x, 1)
            << cup.has_value();
        // The next case starts from home again, because Find throws while the competitions are
        // current.
        manager->OnBackButton();
        Wait();
        ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    }
}

// Goes through the card in four steps: which of the requested warnings are listed, how all of them
// read in German in a narrow window, where a row's button leads, and what the card shows when
// nothing is wrong. rows from the first step is used again in the later ones.
TEST_F(HomeScreenTest, EachWarningBeforeAMatchLeadsToTheScreenThatMendsItOrHasNoButton)
{
    game::NotificationsManager& badges = game().notificationsManager;
    // Two warnings are up and the strategy reminder is taken down, yet all three are passed to
    // Setup. The card has to ask for each one whether it is up.
    badges.AddNotification(model::Notification::LowFitness, 1);
    badges.AddNotification(model::Notification::LatestNews, 1);
    badges.RemoveNotification(model::Notification::StrategyReminder);
    auto* card = Find("matchPreparationWidget").GetBehaviour<ui::UIHomeScreenMatchPreparationWidget>();
    ASSERT_NE(card, nullptr);
    card->Setup(
        {model::Notification::StrategyReminder, model::Notification::LowFitness, model::Notification::LatestNews});
    EXPECT_TRUE(Find("matchPreparationWidget/warningState").activeSelf());
    EXPECT_FALSE(Find("matchPreparationWidget/noWarningState").activeSelf());
    std::vector<scene::Node> rows;
    // The list also has children that are not in use or are not warnings, so a row counts only if
    // it is on and has a warning text.
    for (const scene::Node& row : Find("matchPreparationWidget/gridlist").children())
        if (row.activeSelf() && row.Find("warningText"))
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u) << "only the warnings that are up";
    // The rows follow the order of the list passed to Setup, with the strategy reminder left out.
    EXPECT_EQ(rows[0].Find("warningText").GetString("value"), "• Players are short of fitness");
    // A warning without a text of its own is shown by its code name. The German part below checks
    // that none of the listed warnings is left to that.
    EXPECT_EQ(rows[1].Find("warningText").GetString("value"), "• LatestNews");
    EXPECT_FALSE(rows[1].Find("button").activeSelf()) << "no screen mends the news";
    // Every warning that the card lists speaks to the player in the player's language, never by its code name, and
    // reads whole in the narrowest window.
    SetLanguage(GameLanguage::German);
    window->Resize(1024, 768);
    using enum model::Notification;
    const std::vector<model::Notification> all = {FootballerMatchSelectableCritical,
                                                  LowFitness,
                                                  StrategyReminder,
                                                  CaptainReminder,
                                                  LowCohesion,
                                                  NormalPlayUpgradeAvailable,
                                                  PowerPlayUpgradeAvailable,
                                                  FormationUpgradeAvailable,
                                                  WickedKeeperUpgradeAvailable,
                                                  BatterUpgradeAvailable,
                                                  BowlerUpgradeAvailable,
                                                  AllRounderUpgradeAvailable};
    // Keeps the warnings that were up already, among them the low fitness from above, so that the
    // clean-up takes down only those added here.
    std::vector<model::Notification> wereUp;
    for (const model::Notification warning : all)
    {
        if (badges.HasNotification(warning))
            wereUp.push_back(warning);
        badges.AddNotification(warning, 1);
    }
    card->Setup(all);
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    Wait();
    Shoot("home-match-preparation-warnings-de");
    std::vector<std::string> shown;
    for (const scene::Node& row : Find("matchPreparationWidget/gridlist").children())
        if (row.activeSelf() && row.Find("warningText"))
        {
            const scene::Node text = row.Find("warningText");
            shown.push_back(text.GetString("value"));
            EXPECT_FALSE(text.GetBool("truncated")) << shown.back();
        }
    // Has to hold before the loop, which pairs the row at i with the warning at i.
    ASSERT_EQ(shown.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_TRUE(shown[i].starts_with("• ")) << shown[i];
        EXPECT_EQ(shown[i].find(EnumName(all[i])), std::string::npos) << shown[i];
    }
    // Index 1 is LowFitness, the second in the list above. One full sentence is compared to show
    // that the text is German and not just different from the code name.
    EXPECT_EQ(shown[1], "• Einigen Spielern fehlt Fitness");
    for (const model::Notification warning : all)
        if (std::ranges::find(wereUp, warning) == wereUp.end())
            badges.RemoveNotification(warning);
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
    // The first three warnings again, in English. The rows are reused rather than made anew, so
    // rows[0] from the first step is again the row for low fitness.
    card->Setup(
        {model::Notification::StrategyReminder, model::Notification::LowFitness, model::Notification::LatestNews});
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    Wait();
    Shoot("home-match-preparation-warnings");
    Tap(rows[0].Find("button"));
    Wait();
    // Compared by name so that a failure prints the two screens in words.
    EXPECT_EQ(EnumName(manager->currentScreen()->ScreenType()), EnumName(game::Screen::FitnessScreen));
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);

    // With none of the warnings up, the card says that nothing is to be put right.
    badges.RemoveNotification(model::Notification::LowFitness);
    // Passed to Setup although it is no longer up, so the list that the card works from comes out
    // empty.
    card->Setup({model::Notification::LowFitness});
    EXPECT_FALSE(Find("matchPreparationWidget/warningState").activeSelf());
    EXPECT_TRUE(Find("matchPreparationWidget/noWarningState").activeSelf());
    // The row that was used before is switched off and stays in the list for the next Setup.
    EXPECT_FALSE(rows[0].activeSelf());

    const struct
    {
        model::Notification warning;
        // Empty for a warning that no screen can mend, and the row then has no button.
        std::optional<game::Screen> page;
    } pages[] = {
        {model::Notification::StrategyReminder, game::Screen::TacticsSelectionScreen},
        {model::Notification::LowCohesion, game::Screen::FieldingSelectionScreen},
        {model::Notification::BatterUpgradeAvailable, game::Screen::SquadScreen},
        {model::Notification::CaptainReminder, game::Screen::SetCaptainScreen},
        {model::Notification::NewKit, std::nullopt},
    };
    for (const auto& p : pages)
        EXPECT_EQ(ui::UIHomeScreenMatchPreparationEntry::PageOf(p.warning), p.page) << EnumName(p.warning);
}

// Both sides share one tactics screen, so the button has to tell it which side to show. Reaching
// the right screen is not enough, and its context is checked too.
TEST_F(HomeScreenTest, TheTacticsCardLeadsToTheTacticsOfItsSide)
{
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Team);
    Wait();
    Tap(Find("m_BowlingTacticsButton"));
    Wait();
    auto* tactics = dynamic_cast<ui::TacticsSelectionScreen*>(manager->currentScreen());
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->context(), model::PlayerOrder::Bowling);
}

TEST_F(HomeScreenTest, HomeAskedForAPageTurnsToItAndOtherwiseKeepsTheOneItShowed)
{
    // The page in view is the one whose middle lies inside the pager.
    const auto Shows = [this](ui::UINavSectionType type) {
        // A page belongs to the view when its middle does. With a pager from 0 to 1280, a page
        // that lies from -1280 to 0 has its middle at -640 and does not count, although its edge
        // touches the view.
        const scene::Rect view = Find("m_NavSectionController").canvasRect();
        for (const ui::UINavSection* page : manager->navSectionManager.GetAllSections())
            if (page->sectionType == type)
            {
                const scene::Point middle = page->node.canvasRect().center();
                return middle.x >= view.x && middle.x <= view.x + view.width;
            }
        return false;
    };
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Team);
    Wait();
    // Away to another screen and back without naming a page: home has to keep the page it was left
    // on.
    GoTo(game::Screen::ClubScreen);
    GoTo(game::Screen::HomeScreen);
    Wait();
    EXPECT_TRUE(Shows(ui::UINavSectionType::Team));
    GoTo(game::Screen::ClubScreen);
    // The page is asked for by name while another screen is current, so home has to open and turn
    // to it. The wait of a second leaves time for both.
    manager->Open(game::HomePage{"Ranking"});
    Wait(std::chrono::seconds(1));
    ASSERT_EQ(manager->currentScreen(), &home());
    EXPECT_TRUE(Shows(ui::UINavSectionType::Ranking));
    // Home last stood on Team, so this shows that the request won over the remembered page.
    EXPECT_FALSE(Shows(ui::UINavSectionType::Team));
}

TEST_F(HomeScreenTest, TheMatchPreparationsStrategyTaskLeadsToTheBattingTacticsWhateverWasOpenBefore)
{
    // The tactics screen stays loaded with home's screens, so it remembers the side it showed last.
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Team);
    Wait();
    // The bowling tactics are opened first on purpose. A strategy task that failed to name its
    // side would then show bowling, the side left from this visit.
    Tap(Find("m_BowlingTacticsButton"));
    Wait();
    GoTo(game::Screen::HomeScreen);
    auto& preparation = ui::GetDialog<ui::UIMatchPreparationDialogBox>();
    preparation.Show();
    Wait();
    // The advert's task has its own button; the strategy task is the sixth row.
    const auto& tasks = model::Databases::instance().matchPrepDatabase().data;
    // Task 6 in the database is button 5 in the dialog, because the advert's task comes earlier
    // and has no view button in the list. Both are checked, since a task added before them would
    // move the numbers.
    ASSERT_GT(tasks.size(), 6u);
    ASSERT_EQ(tasks[6].category, model::MatchPrepCategory::ReviewStrategies);
    // The row lies below the list's fold, where a tap at its place would not reach it.
    const auto views = preparation.node.FindDeep("m_ViewButton").Each();
    ASSERT_GT(views.size(), 5u);
    // The button is a child of its row, so the row's behaviour is looked for upwards from it.
    auto* strategies = views[5].GetBehaviourInParent<ui::UIMatchPreparationItemEntry>();
    ASSERT_NE(strategies, nullptr);
    strategies->OnViewButton();
    Wait();
    auto* tactics = dynamic_cast<ui::TacticsSelectionScreen*>(manager->currentScreen());
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->context(), model::PlayerOrder::Batting);
    // Following the task also closes the dialog, which would otherwise cover the tactics.
    EXPECT_FALSE(preparation.IsShown());
}

TEST_F(HomeScreenTest, EachLinkOfHomeLeadsToItsScreenOnceTheClubHasALeague)
{
    // Before the league is joined, the quick match stays shut.
    EXPECT_FALSE(Find("quickmatchButton").IsInteractable());
    // Opens the quick match and gives the other links a league to work with.
    JoinTheLeague();
    Shoot("home-quick-match-card");

    const struct
    {
        // The page has to be the one the button lies on: the loop brings it into view first, and a
        // tap needs its target there.
        ui::UINavSectionType page;
        std::string_view button;
        game::Screen screen;
    } links[] = {
        {ui::UINavSectionType::Home, "quickmatchButton", game::Screen::QuickMatchScreen},
        {ui::UINavSectionType::Team, "fieldingButton", game::Screen::FieldingSelectionScreen},
        {ui::UINavSectionType::Team, "m_BattingTacticsButton", game::Screen::TacticsSelectionScreen},
        {ui::UINavSectionType::Market, "m_TradeChallengeWidget/m_GoToButton",
         game::Screen::Trade_ChallengeSelectScreen},
        {ui::UINavSectionType::Training, "competitionsButton/tournamentsButton", game::Screen::CompetitionScreen},
    };
    for (const auto& link : links)
    {
        manager->navSectionManager.SnapInstantly(link.page);
        Wait();
        // Buttons inside a card are given as a path, and the slash would not do in a picture's
        // name: competitionsButton/tournamentsButton becomes competitionsButton-tournamentsButton.
        std::string shot(link.button);
        std::ranges::replace(shot, '/', '-');
        if (link.page != ui::UINavSectionType::Home)
            Shoot("home-links-" + shot);
        Tap(Find(link.button));
        Wait();
        EXPECT_EQ(manager->currentScreen()->ScreenType(), link.screen) << link.button;
        // Each is on the back stack, so the back button returns home.
        manager->OnBackButton();
        Wait();
        // ASSERT, because the next round needs home for its lookup, and one link that does not
        // come back would make every later one fail as well.
        ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    }
}

TEST_F(HomeScreenTest, TheRankingPagesTableButtonOpensTheFullTable)
{
    JoinTheLeague();
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Ranking);
    Wait();
    // Counted before the tap, so that exactly one further screen can be asked for below, whatever
    // was shown on the way here.
    const size_t shown = run->ui.shownScreens.size();
    scene::Node full;
    // Several buttons share this name, and the card shows the one that fits its present state. The
    // loop takes the one that can be seen, and the assertion after it stops the test if there is
    // none.
    for (const scene::Node& each : Find("m_LeagueCanvasGroup/leagueTableButtons").Each())
        if (each.IsSeen())
            full = each;
    ASSERT_TRUE(full);
    Tap(full);
    Wait();
    ASSERT_EQ(run->ui.shownScreens.size(), shown + 1);
    // The full table and the end of the league share a screen, so this is the right type although
    // the season is still running.
    EXPECT_EQ(run->ui.shownScreens.back(), game::Screen::LeagueEndGameScreen);
}

// Counts the fielders who do not suit their place, first with both orders whole and then with an
// unknown id in the guard-play order. The guard-play count stops there, and the power-play order
// is not counted at all.
TEST_F(HomeScreenTest, AFielderMissingFromTheSquadStopsTheCountForBothSettings)
{
    model::SquadUserData& squad = *game().save().squadUserData;
    const model::FieldingSetupDatabase& layouts = model::Databases::instance().fieldingSetupDatabase();
    const auto* guard = layouts.GetEntry(model::Playstyle::Guardplay, squad.activeGuardplay);
    const auto* power = layouts.GetEntry(model::Playstyle::Powerplay, squad.activePowerplay);
    ASSERT_TRUE(guard && power);
    const model::FieldingUserData* saved = squad.GetFieldingData(model::Playstyle::Guardplay);
    ASSERT_NE(saved, nullptr);

    // A power-play fielder who does not suit his first place.
    for (model::FieldingUserData& order : squad.powerplayFieldingData)
        if (order.id == squad.activePowerplay && !order.order.empty())
            for (const model::CricketerPtr& player : game().team().players())
                if (!power->fieldData.front().Suits(player->data().fieldingZone))
                {
                    // The two fielders change places, so no one stands in the order twice. With a,
                    // b, c and b not suited to the first place, b is first replaced by a, giving
                    // a, a, c, and then put in front, giving b, a, c.
                    const std::string first = order.order.front();
                    std::ranges::replace(order.order, player->uid, first);
                    order.order.front() = player->uid;
                    break;
                }
    std::vector<model::Playstyle> whole;
    // The callback is raised once for each setting whose order was read to its end, guard play
    // before power play, with the cricketers found.
    const ui::UIHomeScreenFieldingWidget::Counts before = ui::UIHomeScreenFieldingWidget::CountOutOfPosition(
        guard, power,
        [&whole](model::Playstyle playstyle, const model::CricketerList&) { whole.push_back(playstyle); });
    // At least the fielder moved above is out of position. Without this, the zero for power play
    // further down would prove nothing.
    ASSERT_GE(before.powerplay, 1);
    EXPECT_EQ(whole, (std::vector{model::Playstyle::Guardplay, model::Playstyle::Powerplay}));

    // The unknown id goes in at index 1, so one fielder is looked up before the count stops.
    for (model::FieldingUserData& order : squad.guardplayFieldingData)
        if (order.id == squad.activeGuardplay)
            order.order.insert(order.order.begin() + 1, "no-such-card");
    // Neither loadout card is filled from an order that was cut short.
    int told = 0;
    const ui::UIHomeScreenFieldingWidget::Counts after = ui::UIHomeScreenFieldingWidget::CountOutOfPosition(
        guard, power, [&told](model::Playstyle, const model::CricketerList&) { ++told; });
    // Not more than before, because only the fielder ahead of the unknown id can still have been
    // counted.
    EXPECT_LE(after.guardplay, before.guardplay);
    // The power-play order is whole and had at least one fielder out of position, so the 0 comes
    // from the stop in the guard-play order before it.
    EXPECT_EQ(after.powerplay, 0);
    EXPECT_EQ(told, 0);
    ForgetErrors();
}

// A club can move its fielders away from the places that the layout gives them. The best cohesion
// on the card has to be reckoned on the moved places, which are kept with the saved order.
TEST_F(HomeScreenTest, TheFieldingCardsBestCohesionIsReckonedOnThePlacesWhereTheClubLeftItsFielders)
{
    model::SquadUserData& squad = *game().save().squadUserData;
    const auto* guard = model::Databases::instance().fieldingSetupDatabase().GetEntry(model::Playstyle::Guardplay,
                                                                                      squad.activeGuardplay);
    ASSERT_NE(guard, nullptr);
    // Finds the club's saved order for the active layout by its id. saved points into the save, so
    // the places written through it below are those the card reads.
    auto saved = std::ranges::find(squad.guardplayFieldingData, squad.activeGuardplay, &model::FieldingUserData::id);
    ASSERT_NE(saved, squad.guardplayFieldingData.end());
    model::CricketerList fielders;
    for (const std::string& uid : saved->order)
        fielders.push_back(game().team().squadManager.GetCricketer(uid));

    // Every place moved in among the close catchers: only fielders of that zone suit them.
    std::vector<model::FieldData> moved = guard->fieldData;
    for (model::FieldData& place : moved)
        place.zone = model::FieldingZone::A;
    saved->fieldData = moved;
    const int best = model::FieldingSetup::AutoOrder(fielders, moved).cohesion;
    // If both sets of places give the same best cohesion, the figure on the card cannot tell which
    // of them was used, and the test is skipped rather than passed for no reason.
    if (best == model::FieldingSetup::AutoOrder(fielders, guard->fieldData).cohesion)
        GTEST_SKIP() << "Every fielder suits the close places";

    auto* card = Find("fieldingWidget").GetBehaviour<ui::UIHomeScreenFieldingWidget>();
    ASSERT_NE(card, nullptr);
    card->Setup();
    EXPECT_EQ(Find("guardplayLoadout").FindDeep("maxCohesionText").GetString("value"), std::to_string(best) + "%");
}

// Looks at two rules for choosing the session: among those still running, the one that ends first,
// and before any of them one that has already ended.
TEST_F(HomeScreenTest, TheTrainingCardShowsTheSessionThatEndsFirstOrOneThatHasEnded)
{
    auto* card = Find("trainingWidget").GetBehaviour<ui::UIHomeScreenTrainingWidget>();
    ASSERT_NE(card, nullptr);
    model::TrainingUserData& training = *game().save().trainingUserData;
    const auto players = game().team().players();
    ASSERT_GE(players.size(), 3u);
    const DateTime now = game().now();
    // Each job began an hour ago. left may be negative, and with -1 hour the job has ended in the
    // past.
    const auto running = [&](const model::CricketerPtr& player, std::chrono::hours left) {
        model::TrainingJob job;
        job.playerID = player->uid;
        job.timeStarted = ToTicks(now - std::chrono::hours(1));
        job.timeCompleted = ToTicks(now + left);
        return job;
    };
    // The session that ends first is second in the list, so taking the first entry would be
    // noticed. The third job is empty and stands for a free place, which is why one is shown as
    // available.
    training.trainingJobs = {running(players[0], std::chrono::hours(3)), running(players[1], std::chrono::hours(1)),
                             model::TrainingJob{}};
    card->Setup();
    ASSERT_TRUE(card->currentJob());
    EXPECT_EQ(card->currentJob()->playerID, players[1]->uid);
    EXPECT_EQ(card->node.FindDeep("available").GetString("value"), "1");
    EXPECT_EQ(card->node.FindDeep("playerName").GetString("value"), players[1]->fullName());
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    Wait();
    Shoot("home-training-running");

    // One that has ended, listed before those still running, is shown instead.
    training.trainingJobs.insert(training.trainingJobs.begin(), running(players[2], -std::chrono::hours(1)));
    // The list in the save has changed, but the card keeps its job until Setup reads it again.
    card->Setup();
    ASSERT_TRUE(card->currentJob());
    EXPECT_EQ(card->currentJob()->playerID, players[2]->uid);
    Wait();
    Shoot("home-training-ended");
}

// A timer that has run out is found by a look in each frame, and many frames pass before the
// answer is in. The request that is out has to hold back the next ones.
TEST_F(HomeScreenTest, AFitnessTimerInThePastIsBroughtUpToDateOnce)
{
    model::FitnessUserData& fitness = *game().save().fitnessUserData;
    fitness.fitnessTimers = {ToTicks(game().now() - std::chrono::minutes(5))};
    // Each frame looks, and only one request goes while the first is out.
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 1);
    // The answer has replaced the timer, so the look finds nothing more to do. Without that, a
    // second request would follow as soon as the first was answered.
    EXPECT_FALSE(game().fitnessManager.ShouldRecoverTimers());
}

TEST_F(HomeScreenTest, HomeFitsNarrowAndWideWindows)
{
    JoinTheLeague();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
    {
        window->Resize(width, height);
        Wait();
        for (const ui::UINavSectionType page :
             {ui::UINavSectionType::Home, ui::UINavSectionType::Team, ui::UINavSectionType::Training,
              ui::UINavSectionType::Market, ui::UINavSectionType::Ranking})
        {
            manager->navSectionManager.SnapInstantly(page);
            Wait();
            Shoot(fmt::format("home-{}x{}-{}", width, height, EnumName(page)));
            // The measurements below are for the fielding card, which lies on the Team page. The
            // other pages are only brought into view and shot.
            if (page != ui::UINavSectionType::Team)
                continue;
            // The fielding card's cohesion bars stay clear of the card's edge, even with fielders out of position.
            for (const bool outOfPosition : {false, true})
            {
                // The containers are switched on and off directly, so the layout is tried with and
                // without them and no squad has to be arranged for it.
                for (const char* half : {"guardplay", "powerplay"})
                    Find(std::string(half) + "OOPContainer").SetActive(outOfPosition);
                Wait();
                // Downwards the parts may pass the bottom of this rectangle by 16: the card's edge
                // lies 24 below it, and 8 of those have to stay clear.
                const scene::Rect fielding = Find("fieldingWidget").canvasRect();
                for (const char* part :
                     {"guardplayCohesionBar", "powerplayCohesionBar", "guardplayOOPContainer", "powerplayOOPContainer"})
                {
                    const scene::Node node = Find(part);
                    if (!node.activeInHierarchy())
                        continue;
                    const scene::Rect rect = node.canvasRect();
                    // A part that had collapsed to no width would pass both edge checks, so it is
                    // ruled out first.
                    EXPECT_GT(rect.width, 0) << part << " " << width;
                    EXPECT_LE(rect.x + rect.width, fielding.x + fielding.width) << part << " " << width;
                    // The card's edge lies a margin of 24 below the room it gives its content.
                    EXPECT_LE(rect.y + rect.height, fielding.y + fielding.height + 24 - 8)
                        << part << " " << width << (outOfPosition ? " out of position" : "");
                }
                if (outOfPosition)
                    Shoot(fmt::format("home-{}x{}-Team-out-of-position", width, height));
            }
        }
        // Every card of the home page lies inside the window.
        manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Home);
        Wait();
        const scene::Rect card = Find("leagueWidget").canvasRect();
        EXPECT_GE(card.x, 0);
        // A lower limit on the width catches a card that has been squeezed in the narrow window
        // but still starts inside it.
        EXPECT_GT(card.width, 300);
    }
}

// Compares the rows on the card with the standings built from the save, then looks at long names,
// at the flag beside the ranks, at the career tiers and at what a tap on a row does.
TEST_F(HomeScreenTest, TheRankingPageShowsTheTableAroundTheClubAndItsCareerTiers)
{
    JoinTheLeague();
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Ranking);
    Wait();
    const model::CareerLeagueData& season = *game().save().leagueUserData->careerLeagueData;
    const auto table = season.leagueData->BuildStandingsData(game().team().playfabID);
    // The card shows five rows, so a shorter table could not fill it and the count below would
    // fail for the wrong reason.
    ASSERT_GE(table.size(), 5u);
    // Consecutive places of the table, the club's own among them and marked, each with its club and points.
    std::vector<int> places;
    int own = 0;
    for (const scene::Node& row : Find("leagueProgressWidget/teamEntries").Each())
    {
        if (!row.activeInHierarchy())
            continue;
        const int place = std::stoi(row.FindDeep("positionLabel").GetString("value"));
        places.push_back(place);
        const model::LeagueStandingsEntry& line = table.at(place - 1);
        EXPECT_EQ(row.FindDeep("pointsLabel").GetString("value"), std::to_string(line.points));
        const bool isOwn = line.playfabID == game().team().playfabID;
        EXPECT_EQ(row.FindDeep("playerEntryContainerArray").activeSelf(), isOwn) << place;
        own += isOwn ? 1 : 0;
    }
    ASSERT_EQ(places.size(), 5u);
    // Each place is the first one plus its row, for example 4, 5, 6, 7, 8: no gap, no repeat and
    // the right order.
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_EQ(places[i], places[0] + static_cast<int>(i));
    EXPECT_EQ(own, 1);
    Wait(std::chrono::seconds(1));
    // Every row names its club once the club has loaded, and a name of up to 19 letters reads whole in the narrowest
    // window: the figures leave it the room.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720)})
    {
        window->Resize(width, height);
        Wait();
        for (const scene::Node& row : Find("leagueProgressWidget/teamEntries").Each())
        {
            const scene::Node name = row.FindDeep("teamName");
            EXPECT_FALSE(name.GetString("value").empty());
            // Longer names may be cut off, so they are left out of the check. size counts bytes,
            // and a letter with an accent takes more than one.
            if (name.GetString("value").size() <= 19)
            {
                EXPECT_FALSE(name.GetBool("truncated")) << name.GetString("value") << " " << width;
            }
        }
    }

    // The club's ranks carry the flag that it chose, which need not be its country's.
    const std::string chosen =
        presentation::Art::Flag(app().client.playfabAccountManager.playerProfile.get()).address();
    // Makes sure that the chosen flag differs from the country's. If they were the same, the next
    // line would pass with either.
    EXPECT_NE(chosen, presentation::UIFlags::GetFlag(model::CountryCode::GB).address());
    EXPECT_EQ(Find("ovrRank/flag").GetString("sprite"), chosen);

    Tap(Find("careerTiers"));
    Wait();
    EXPECT_TRUE(ui::GetDialog<ui::UITierRewardsDialogBox>().IsShown());
    Shoot("home-career-tiers");
    ui::GetDialog<ui::UITierRewardsDialogBox>().Hide();
    Wait();

    // Another club's row compares it with the player's; the club's own row leads nowhere.
    const std::vector<scene::Node> rows = Find("leagueProgressWidget/teamEntries").Each();
    // The container that marks the player's own row is off in the rows of other clubs, so the
    // first row without it is another club's.
    const auto other = std::ranges::find_if(
        rows, [](const scene::Node& row) { return !row.FindDeep("playerEntryContainerArray").activeSelf(); });
    ASSERT_NE(other, rows.end());
    // Kept as a pointer, to show later that the same screen is current again and that the tap on
    // the club's own row opened none.
    ui::UIScreen* const start = manager->currentScreen();
    Tap(other->FindDeep("teamData"));
    Wait();
    auto* compare = dynamic_cast<ui::PreMatchScreen*>(manager->currentScreen());
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->mode(), ui::PreMatchScreen::Mode::TeamCompare);
    manager->OnBackButton();
    Wait(std::chrono::seconds(1));
    ASSERT_EQ(manager->currentScreen(), start);
    // Brought into view again after the return, since the next tap needs the table on screen.
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Ranking);
    Wait();
    Tap(Find("leagueProgressWidget/playerEntryContainerArray"));
    Wait();
    EXPECT_EQ(manager->currentScreen(), start);

    SetLanguage(GameLanguage::German);
    ui::GetDialog<ui::UITierRewardsDialogBox>().Hide();
    // The language has changed with the table already on screen, and the refresh has the screen
    // write its texts again.
    manager->RefreshCurrentScreen();
    Wait(std::chrono::seconds(1));
    Shoot("home-de-ranking-table");
}

TEST_F(HomeScreenTest, EveryPageReadsInGerman)
{
    // Set before the league is joined, so the invitation and what the cards write after joining
    // are in German from the start.
    SetLanguage(GameLanguage::German);
    JoinTheLeague();
    for (const ui::UINavSectionType page :
         {ui::UINavSectionType::Home, ui::UINavSectionType::Team, ui::UINavSectionType::Training,
          ui::UINavSectionType::Market, ui::UINavSectionType::Ranking})
    {
        manager->navSectionManager.SnapInstantly(page);
        Wait();
        Shoot("home-de-" + std::string(EnumName(page)));
    }
}

}

namespace
{

/// Each state of the league card, on the home page, in the three window shapes and in each of the game's languages.
TEST_F(HomeScreenTest, EachStateOfTheLeagueCardFitsEveryWindowAndReadsInEachLanguage)
{
    // One test for the whole course of the card: live match, chase, result, next fixture,
    // play-offs and the end of the season. The states follow from one another as the game's clock
    // moves on, so the steps cannot be put in another order.
    auto* league = Find("leagueWidget").GetBehaviour<UIHomeScreenLeagueWidget>();
    ASSERT_NE(league, nullptr);
    // Runs the same checks on whatever state the card is in. It goes through three windows in
    // English, measures the parts that are on, and then goes through four languages in the usual
    // window. It leaves 1280 by 720 and English behind for the next call.
    const auto shootAll = [&](std::string_view name) {
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
        {
            window->Resize(width, height);
            Wait();
            Shoot(fmt::format("league-card-{}-{}x{}", name, width, height));
            // Both clubs of a fixture stay inside the card, each with room for its name.
            const scene::Rect card = Find("leagueWidget").canvasRect();
            for (const scene::Node& side : Find("leagueWidget/fixtureTeams").Each())
            {
                // The card has several sets of fixture teams for its different states, and those
                // not in use are passed over.
                if (!side.activeInHierarchy())
                    continue;
                const scene::Rect rect = side.canvasRect();
                EXPECT_GE(rect.x, card.x) << name << " " << width << "x" << height;
                EXPECT_GE(rect.width, 140) << name << " " << width << "x" << height;
                EXPECT_LE(rect.x + rect.width, card.x + card.width) << name << " " << width << "x" << height;
                // Even the longest name that a club may take reads whole.
                const scene::Node club = side.FindDeep("teamName");
                EXPECT_FALSE(club.GetBool("truncated"))
                    << club.GetString("value") << " " << name << " " << width << "x" << height;
            }
            // Each club of a fixture shows its badge, large enough to tell, inside its own side.
            for (const scene::Node& side : Find("leagueWidget/fixtureTeams").Each())
            {
                if (!side.activeInHierarchy())
                    continue;
                const scene::Node badge = side.FindDeep("uiTeamEmblemWidget");
                EXPECT_TRUE(badge.activeInHierarchy()) << name << " " << width << "x" << height;
                EXPECT_GE(badge.canvasRect().height, 32) << name << " " << width << "x" << height;
                // One unit of play at the top and at the bottom, so that rounding in the layout
                // does not fail the check.
                EXPECT_GE(badge.canvasRect().y, side.canvasRect().y - 1) << name << " " << width << "x" << height;
                EXPECT_LE(badge.canvasRect().y + badge.canvasRect().height,
                          side.canvasRect().y + side.canvasRect().height + 1)
                    << name << " " << width << "x" << height;
            }
            // The toss choices, opened, leave both clubs' badges and ratings in view.
            if (auto* preferences =
                    Find("leagueWidget/preferencesWidget").GetBehaviour<ui::UIHomeScreenStartingPrefWidget>();
                preferences && preferences->node.IsSeen())
            {
                // The tap opens the choices, and a second one further down closes them, so the
                // next window starts with them shut. No toggle is moved between the two.
                Tap(preferences->node.FindDeep("m_PreferencesWidgetToggle"));
                Wait();
                // The toggle lies three levels below the panel that holds both choices, and it is
                // the whole panel that must not cover anything.
                const scene::Node choices = preferences->node.FindDeep("battingToggle").parent().parent().parent();
                EXPECT_TRUE(choices.IsSeen());
                const scene::Rect rect = choices.canvasRect();
                for (const char* shown : {"uiTeamEmblemWidget", "teamAverageOVR", "teamBattingOVR", "teamBowlingOVR"})
                    for (const scene::Node& side : Find("leagueWidget").FindDeep(shown).Each())
                    {
                        const scene::Rect other = side.canvasRect();
                        // Two rectangles are apart if one ends before the other begins, across or
                        // down. A panel from 400 to 600 and a badge from 600 to 650 only touch,
                        // and count as apart. A part that cannot be seen cannot be covered either.
                        const bool apart = !side.IsSeen() || rect.x >= other.x + other.width ||
                                           other.x >= rect.x + rect.width || rect.y >= other.y + other.height ||
                                           other.y >= rect.y + rect.height;
                        EXPECT_TRUE(apart) << shown << " " << name << " " << width << "x" << height;
                    }
                Shoot(fmt::format("league-card-{}-toss-{}x{}", name, width, height));
                Tap(preferences->node.FindDeep("m_PreferencesWidgetToggle"));
                Wait();
            }
            // Each badge lies below the card's title.
            const scene::Rect title = Find("leagueWidget/playoffNotActiveContainer").canvasRect();
            for (const scene::Node& badge : Find("leagueWidget/uiTeamEmblemWidget").Each())
            {
                if (badge.activeInHierarchy())
                {
                    EXPECT_GE(badge.canvasRect().y, title.y + title.height) << name << " " << width << "x" << height;
                }
            }
            // The chase and then the line of commentary lie below both clubs' ratings.
            const scene::Node line = Find("leagueWidget/commentaryLabel");
            // Leaves this window and goes on to the next one, since a card without commentary has
            // no chase to place. A check meant for every state has to stand above this line.
            if (!line.activeInHierarchy())
                continue;
            const scene::Node chase = Find("leagueWidget/ballsRemainingLabel");
            const bool chasing = chase.activeInHierarchy();
            // The upper of the two lines: the chase when there is one, otherwise the commentary.
            // The ratings have to end above it.
            const float below = chasing ? chase.canvasRect().y : line.canvasRect().y;
            if (chasing)
            {
                EXPECT_LE(chase.canvasRect().y + chase.canvasRect().height, line.canvasRect().y)
                    << name << " " << width << "x" << height;
            }
            for (const scene::Node& rating : Find("leagueWidget/teamAverageOVR").Each())
            {
                if (rating.activeInHierarchy())
                {
                    EXPECT_LE(rating.canvasRect().y + rating.canvasRect().height, below)
                        << name << " " << width << "x" << height;
                }
            }
        }
        // The languages are gone through in one window size only, after the narrow and the wide
        // one have been left.
        window->Resize(1280, 720);
        for (const auto& [language, code] :
             {std::pair(GameLanguage::German, "de"), std::pair(GameLanguage::French, "fr"),
              std::pair(GameLanguage::Italian, "it"), std::pair(GameLanguage::Spanish, "es")})
        {
            SetLanguage(language);
            // Until the card's next look, texts that it sets itself are in the former language.
            Wait(std::chrono::seconds(6));
            Shoot(fmt::format("league-card-{}-{}", name, code));
        }
        SetLanguage(GameLanguage::English);
        Wait();
    };
    using State = UIHomeScreenLeagueWidget::State;
    // Written before the league is joined, so the card has this long name from its first fixture
    // on, and the check for cut names has something to work with.
    game().save().teamUserData->name = "Rheintaler Kricketclub";
    JoinTheLeague();
    ASSERT_EQ(league->state(), State::MatchLive);
    // Well into the match, with a line of commentary.
    Wait(std::chrono::minutes(20));
    EXPECT_EQ(league->state(), State::MatchLive);
    shootAll("live");
    // The chase, which adds its line to the card.
    for (int minute = 0; minute < 120 && !Find("leagueWidget/ballsRemainingLabel").activeInHierarchy(); ++minute)
        Wait(std::chrono::minutes(1));
    // The loop before ends with the chase or after 120 minutes. These two lines tell which it was,
    // and also that the match is still running.
    ASSERT_EQ(league->state(), State::MatchLive);
    ASSERT_TRUE(Find("leagueWidget/ballsRemainingLabel").activeInHierarchy());
    shootAll("chase");
    // Each side's score stands under its club, the player's own on the left.
    const auto showsBothScores = [&](std::string_view blocks, const engine::SimData& match) {
        // As the card's next look would show them.
        league->UpdateState();
        // The two updates are called directly, without a Wait, so the match cannot play on between
        // the card's update and the reading of its scores.
        league->UpdateData();
        const std::vector<scene::Node> scores = Find("leagueWidget/" + std::string(blocks)).Each();
        ASSERT_EQ(scores.size(), 2u) << blocks;
        const auto& teams = match.teams();
        // The simulation may list the player's club first or second, while the card puts it on the
        // left in either case. The teams are therefore sorted into own and other before they are
        // compared.
        const bool ownIsFirst = teams[0]->team.playfabID == game().team().playfabID;
        const engine::SimTeam& own = *teams[ownIsFirst ? 0 : 1];
        const engine::SimTeam& other = *teams[ownIsFirst ? 1 : 0];
        EXPECT_EQ(scores[0].FindDeep("scoreLabel").GetString("value"), ui::MatchScoreText::ScoreOf(own)) << blocks;
        EXPECT_EQ(scores[1].FindDeep("scoreLabel").GetString("value"), ui::MatchScoreText::ScoreOf(other)) << blocks;
        // Collects the names on the sides that are shown, so the comparison covers their order and
        // also that there are exactly two.
        std::vector<std::string> shownClubs;
        for (const scene::Node& side : Find("leagueWidget/fixtureTeams").Each())
            if (side.activeInHierarchy())
                shownClubs.push_back(side.FindDeep("teamName").GetString("value"));
        EXPECT_EQ(shownClubs, (std::vector<std::string>{own.name(), other.name()})) << blocks;
    };
    showsBothScores("results", *game().liveMatchManager.matchSchedule.liveMatch());

    Wait(std::chrono::hours(2));
    // Two hours take the match past its end. Whether the result or the next fixture is up by then
    // is left open, and the result is checked only if the card shows it.
    const State after = league->state();
    EXPECT_TRUE(after == State::MatchFinished || after == State::MatchUpcoming) << EnumName(after);
    shootAll(EnumName(after));
    if (after == State::MatchFinished)
    {
        const game::LiveMatchManager& live = game().liveMatchManager;
        // The finished match is looked up through the schedule, which still has its simulation
        // after it has stopped being the live one.
        const auto finished = live.matchSchedule.TryGetSimData(*live.completeLiveMatch);
        ASSERT_TRUE(finished);
        showsBothScores("finishedResults", *finished);
        ASSERT_TRUE(finished->GetWinner());
        EXPECT_EQ(Find("leagueWidget/winnerTeamLabel").GetString("value"), finished->GetWinner()->name());
    }
    // Once the result has been seen, the card waits for the next day's match.
    game().liveMatchManager.completeLiveMatch.reset();
    // One look of the card, after the finished match has been cleared above, is enough to move it
    // on.
    Wait(std::chrono::seconds(6));
    EXPECT_EQ(league->state(), State::MatchUpcoming);
    shootAll("MatchUpcoming");

    model::CareerLeagueData& season = *game().save().leagueUserData->careerLeagueData;
    // A club out of the play-offs' brackets.
    season.playoffData.emplace();
    // The progress is written straight into the save, so the card shows these phases without a
    // season being played out.
    for (const auto progress :
         {model::LeagueProgress::Playoff, model::LeagueProgress::LeagueEnd, model::LeagueProgress::LeagueStart})
    {
        season.progress = progress;
        // The card looks again every few seconds.
        Wait(std::chrono::seconds(6));
        shootAll(EnumName(progress));
    }

    // The loop above ended on LeagueStart, so the end of the league is set again for the step that
    // follows.
    season.progress = model::LeagueProgress::LeagueEnd;
    // Once the league is over and a day has passed since the end of its season, the card counts down to the next one.
    // It has reloaded the game for that end already.
    client::TitleDataManager& titles = app().client.titleDataManager;
    const auto before = titles.GetData<model::SeasonGlobalData>();
    model::SeasonGlobalData seasons = before ? *before : model::SeasonGlobalData{};
    // The season ended 30 hours ago, which is more than the 24 that have to pass before the card
    // counts down to the next one.
    seasons.activeSeason = model::SeasonData{.uid = "past",
                                             .startTimeUTC = ToTicks(game().now() - std::chrono::days(30)),
                                             .endTimeUTC = ToTicks(game().now() - std::chrono::hours(30))};
    // Holds the same text that OwesSeasonEndReload compares with this end, so no reload is owed.
    // It has to be stored before SetData makes the ended season known, or the card could reload
    // the game in the middle of the test.
    Platform::instance().preferences.SetString("Home_ReloadedForSeasonEnd",
                                               std::to_string(seasons.activeSeason->endTimeUTC));
    titles.SetData(seasons);
    Wait(std::chrono::seconds(6));
    EXPECT_EQ(league->state(), State::SeasonEnd);
    shootAll("SeasonEnd");
    // The ended season is withdrawn again, and the card is given one more look without it before
    // the test closes.
    seasons.activeSeason.reset();
    titles.SetData(seasons);
    Wait(std::chrono::seconds(6));
}

}
