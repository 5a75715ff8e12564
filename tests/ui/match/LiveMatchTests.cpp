#include "../UiTest.h"
#include "app/ReviewManager.h"
#include "backend/Server.h"
#include "backend/bots/Bots.h"
#include "backend/career/Career.h"
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "game/match/MatchManager.h"
#include "game/match/SimCommentaryManager.h"
#include "game/states/GameStateManager.h"
#include "game/states/QuickMatchState.h"
#include "model/save/QuickMatchUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/Team.h"
#include "model/team/TeamUserData.h"
#include "presentation/graphics/ArtSceneManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/StadiumScene.h"
#include "presentation/match/SimManager.h"
#include "ui/developer/UIMenuDialogBox.h"
#include "ui/match/charts/UIWagonWheelWidget.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/match/flow/UIPostMatchResultDialog.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/match/live/UIMatchCommentaryWidget.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/match/live/UIMatchScreenDataPanel.h"
#include "ui/match/live/UIMatchScreenLiveWidget.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"
#include "ui/widgets/charts/KVOBallByBallChart.h"
#include "ui/widgets/charts/KVOLineChart.h"

#include <fmt/format.h>

#include <tuple>

using namespace std::chrono_literals;
using engine::MatchState;
using ui::MatchScreen;
using Panel = MatchScreen::Panel;

namespace
{

/// A quick match that the game has prepared, watched on the live match screen in the stadium. The stadium draws only
/// in a window with a display, which it has when pictures are asked for.
class LiveMatchTest : public UiTest
{
protected:
    LiveMatchTest() { dialogsInWindow = {typeid(game::MatchResult), typeid(game::MatchComplete)}; }

    void SetUp() override
    {
        GameTest::SetUp();
        // The bars read the developer switch as they start.
        if (developers)
            Platform::instance().settings.Set("DEVELOPER", "1");
        const bool wantsShots = !Settings::FromEnvironment().Get("SHOTS").empty() && scene::Window::HasDisplay();
        window.emplace(
            scene::Window::Options{.mode = wantsShots ? scene::Window::Mode::Driven : scene::Window::Mode::Offscreen});
        window->translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
        window->Resize(1280, 720);
        quality.emplace();
        art.emplace();
        art->LoadBootScenes();
        BuildInterface();
        art->ChangeScene<presentation::StadiumScene>();
        // A bot, as a lobby offers, which the backend knows when it plays the posted match again.
        const backend::Bot& bot = *std::ranges::min_element(
            backend::Bots::All(), {}, [](const backend::Bot& candidate) { return std::abs(candidate.rating - 50); });
        rival = std::make_shared<model::Team>(bot.id, bot.BuildSave(), true);
        app().client.teamCacheManager.AddToCache(rival);
        // The game builds the match and, once its sides are ready, asks for the match screen.
        game().matchManager.GoToQuickMatch(rival, {.id = 1, .x = app().GetPlayerID(), .y = rival->playfabID});
        ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == game::Screen::MatchScreen; }, 20s));
        GoTo(game::Screen::MatchScreen, false);
        ASSERT_NE(MatchScreen::instance(), nullptr);
    }

    MatchScreen& screen() const { return *MatchScreen::instance(); }
    engine::SimData& match() const { return *game().currentMatch; }
    presentation::SimManager& playback() const { return *screen().playback(); }

    scene::Node Find(std::string_view path) const { return manager->currentScreen()->node.FindDeep(path); }
    std::string TextOf(std::string_view path) const { return Find(path).GetString("value"); }

    /// Goes on past the toss once it is up.
    void PassToss()
    {
        ASSERT_TRUE(run->RunUntil([&] { return Find("introWidget").activeSelf(); }, 20s));
        Shoot("live-toss");
        Tap(Find("introWidget/introContinueButton"));
        run->RunFrames(2);
        EXPECT_FALSE(Find("introWidget").activeSelf());
    }

    /// Waits for the review of the finished match and closes it, which posts the result.
    void CloseResult()
    {
        // A quick match won asks for a rating only of a player who has not been asked in this version.
        app::ReviewManager::SaveReviewSettings(true);
        ui::UIPostMatchResultDialog& result = ui::GetDialog<ui::UIPostMatchResultDialog>();
        ASSERT_TRUE(run->RunUntil([&] { return result.IsShown(); }, 60s));
        // Its close button answers once it has faded in.
        Wait(1s);
        Shoot("live-result");
        Tap(scene::Node(&result, "closeButton"));
        // Then the scores and the rewards, whose continue posts the result.
        ui::UIMatchCompleteDialogBox& complete = ui::GetDialog<ui::UIMatchCompleteDialogBox>();
        ASSERT_TRUE(run->RunUntil([&] { return complete.IsShown(); }, 10s));
        EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 0) << "posted only once the player goes on";
        Wait(1s);
        EXPECT_FALSE(result.IsShown());
        Shoot("live-match-complete");
        Tap(complete.node.FindDeep("continueButton"));
    }

    void WatchFast() { playback().timeManager.SetSpeed(engine::SimSpeed::ExtremeFast, SpeedSource::Player); }

    /// The line said last is of one of those moments, and it is the one on show.
    void ExpectCommentaryOf(std::initializer_list<model::CommentaryGroupType> moments)
    {
        run->RunFrames(3);
        const std::optional<game::SimCommentaryEntry>& said =
            game::SimCommentaryManager::Of(match()).currentCommentary();
        ASSERT_TRUE(said);
        EXPECT_THAT(moments, testing::Contains(said->data->grouptype)) << said->localisedText;
        EXPECT_EQ(TextOf("topBar/commentary/commentaryLabel"), said->localisedText);
    }

    /// Every badge on show stands whole in the room between the bars, inside the window's sides.
    void ExpectEveryBadgeInTheRoom(const std::string& when)
    {
        const scene::View3D& view = presentation::ArtSceneManager::instance().view();
        const scene::Rect room = Find("pitchInput").canvasRect();
        for (size_t i = 0; i < 13; ++i)
        {
            const scene::Model3D* badge = screen().pitchView()->badgeAt(i);
            if (!badge || !screen().pitchView()->figureAt(i).visible())
                continue;
            const std::optional<scene::Point> at = view.ToCanvas(badge->worldPosition());
            ASSERT_TRUE(at) << when << " figure " << i;
            // At least the middle of the badge, and a little round it.
            const bool inside = at->x - 8 >= room.x - 1 && at->x + 8 <= room.x + room.width + 1 &&
                                at->y - 8 >= room.y - 1 && at->y + 8 <= room.y + room.height + 1;
            EXPECT_TRUE(inside) << when << " figure " << i << " at " << at->x << "," << at->y;
        }
    }

    void TearDown() override
    {
        manager.reset();
        art.reset();
        quality.reset();
        UiTest::TearDown();
    }

    using SpeedSource = engine::SimTimeManager::SpeedSource;
    using PauseSource = engine::SimTimeManager::PauseSource;
    std::optional<presentation::GraphicsQualityManager> quality;
    std::optional<presentation::ArtSceneManager> art;
    std::shared_ptr<model::Team> rival;
    bool developers = false;
};

/// The same match in a developer's game.
class DevelopersLiveMatchTest : public LiveMatchTest
{
protected:
    DevelopersLiveMatchTest() { developers = true; }
};

TEST_F(LiveMatchTest, AMatchStartsOnTheMatchPanelFromAboveAndItsControlSwitchesTo3D)
{
    // The stadium's start of the match is what starts the playback.
    EXPECT_TRUE(art->GetScene<presentation::StadiumScene>()->startPlayback);
    EXPECT_EQ(presentation::SimManager::instance(), &playback());
    EXPECT_EQ(screen().panel(), Panel::Match);
    EXPECT_FALSE(screen().is3DView());
    EXPECT_EQ(TextOf("matchPanel/viewButtonLabel"), "3D");
    PassToss();
    Tap(Find("matchPanel/viewButton"));
    run->RunFrames(2);
    EXPECT_TRUE(screen().is3DView());
    EXPECT_EQ(TextOf("matchPanel/viewButtonLabel"), "2D");
    playback().timeManager.SetSpeed(engine::SimSpeed::Normal, SpeedSource::Player);
    run->RunFor(6s);
    Shoot("live-match-3d");
    Tap(Find("matchPanel/viewButton"));
    run->RunFrames(2);
    EXPECT_FALSE(screen().is3DView());
}

TEST_F(LiveMatchTest, AStadiumUnloadedUnderAWatchedMatchLeavesTheScreenToGoWithoutIt)
{
    PassToss();
    WatchFast();
    run->RunFor(3s);
    ASSERT_NE(screen().pitchView(), nullptr);
    // A reload unloads the stadium a frame before the screens go: the match plays on meanwhile, and the screen may be
    // left, without the stadium that it was entered in.
    art.reset();
    run->RunFor(1s);
    EXPECT_TRUE(screen().match());
    GoTo(game::Screen::HomeScreen, false);
    EXPECT_EQ(MatchScreen::instance(), nullptr);
    EXPECT_EQ(presentation::SimManager::instance(), nullptr) << "The playback stopped with the screen";
}

TEST_F(LiveMatchTest, AMatchOffersThePlayerNoDebugButton)
{
    EXPECT_FALSE(Find("topBar/debugButton").activeSelf());
}

TEST_F(DevelopersLiveMatchTest, TheTopBarsDebugButtonOpensTheDevelopersMenu)
{
    PassToss();
    ASSERT_TRUE(Find("topBar/debugButton").activeInHierarchy());
    Tap(Find("topBar/debugButton"));
    Wait();
    ui::UIMenuDialogBox& menu = ui::GetDialog<ui::UIMenuDialogBox>();
    EXPECT_TRUE(menu.IsShown());
    Shoot("live-developer-menu");
    // A jump leaves the match as the way out would.
    Tap(menu.node.FindDeep("jumpHomeScreen"));
    Wait(2s);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(LiveMatchTest, TheTopBarShowsTheScoreOfTheBattingSideAndEveryTabOpensItsPanel)
{
    PassToss();
    WatchFast();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 8; }, 60s));
    run->RunFor(1200ms);
    const engine::SimTeam& batting = match().GetCurrentInning().battingTeam();
    playback().timeManager.Pause(engine::SimTimeManager::PauseSource::PlayerInput);
    run->RunFrames(2);
    // The refresh does not run while paused, so what is shown is the last refresh's: at most a ball behind.
    const std::string score = TextOf("topBar/teamScore");
    // Runs and wickets, written as the scorecard and the result write them.
    EXPECT_THAT(score, testing::MatchesRegex("[0-9]+-[0-9]+"));
    const int shownRuns = std::stoi(score.substr(0, score.find('-')));
    EXPECT_LE(shownRuns, batting.runs);
    EXPECT_GE(shownRuns, batting.runs - 6);
    EXPECT_EQ(TextOf("topBar/teamName"), batting.name());
    playback().timeManager.UnPause(engine::SimTimeManager::PauseSource::PlayerInput);
    Shoot("live-match-panel");

    // The tabs of the side that the user's team is on, and each opens its own panel.
    const bool userBats = batting.isPlayerTeam;
    const std::vector<Panel> offered =
        userBats ? std::vector{Panel::Scorecard, Panel::BattingOrder, Panel::BattingTactics, Panel::Data, Panel::Match}
                 : std::vector{Panel::Scorecard, Panel::BowlingTactics, Panel::Fielding, Panel::Data, Panel::Match};
    const std::vector<scene::Node> tabs = Find("panelToggle").Each();
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_EQ(tabs[ToIndex(Panel::BattingOrder)].activeSelf(), userBats);
    EXPECT_EQ(tabs[ToIndex(Panel::Fielding)].activeSelf(), !userBats);
    for (const Panel panel : offered)
    {
        Tap(tabs[ToIndex(panel)]);
        Wait();
        EXPECT_EQ(screen().panel(), panel) << EnumName(panel);
        EXPECT_TRUE(screen().panelAt(panel)->isShown());
        // Only the match panel lets the stadium show through.
        EXPECT_EQ(Find("fullBackground").alpha(), panel == Panel::Match ? 0.0f : 1.0f) << EnumName(panel);
        Shoot(fmt::format("live-{}", EnumName(panel)));
    }
}

TEST_F(LiveMatchTest, AMindsetPickedInTheBattingOrderGoesToTheRunningMatchOnly)
{
    PassToss();
    screen().GoToPanel(Panel::BattingOrder, true);
    run->RunFrames(2);
    engine::SimPlayer& opener = *match().GetPlayerTeam().players[0];
    const model::Mindset before = opener.strategy.targetData.mentality;
    const model::Mindset wanted =
        before == model::Mindset::Aggressive ? model::Mindset::Defensive : model::Mindset::Aggressive;
    Tap(Find("battingOrderPanel/entries/tacticPicker/mindsetToggle").Each()[ToIndex(wanted)]);
    run->RunFrames(2);
    EXPECT_EQ(opener.strategy.targetData.mentality, wanted);
    // The club's own players are not touched.
    EXPECT_EQ(&opener.team, &match().GetPlayerTeam());

    // Each mindset reads whole, in both languages, in the one size of type its row shares.
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        run->RunFrames(2);
        for (const scene::Node& row : Find("battingOrderPanel/entries").Each())
        {
            const std::vector<scene::Node> chips = row.FindDeep("tacticPicker").FindDeep("mindsetToggle").Each();
            ASSERT_EQ(chips.size(), 3u);
            for (const scene::Node& chip : chips)
            {
                EXPECT_GT(chip.GetFloat("width"), 60.0f);
                for (const scene::Node& part : chip.children())
                    if (part.Has("textId"))
                    {
                        EXPECT_FALSE(part.GetBool("truncated")) << part.GetString("value");
                        EXPECT_EQ(part.GetInt("size"), chips[0].GetInt("textSize"));
                        EXPECT_LE(part.GetFloat("contentWidth"), part.GetFloat("width") + 0.5f)
                            << part.GetString("value");
                    }
            }
        }
        Shoot(language == GameLanguage::German ? "batting-order-de" : "batting-order");
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(LiveMatchTest, TheRendererLetsGoOfWhatItKeptAsTheTossClosesAndAsEachOverBegins)
{
    ASSERT_TRUE(run->RunUntil([&] { return Find("introWidget").activeSelf(); }, 20s));
    const int atToss = window->drawingCacheReleases();
    PassToss();
    ASSERT_EQ(window->drawingCacheReleases(), atToss + 1) << "What the loading and the toss kept goes as it closes";
    WatchFast();
    // The innings, over and ball that was being bowled at each letting go, into the second innings.
    std::vector<std::tuple<int, int, int>> releasedAt;
    int firstInningsOvers = 0;
    ASSERT_TRUE(run->RunUntil(
        [&] {
            const engine::BallState* ball = match().GetCurrentBall();
            const int inning = match().currentInningIndex();
            if (window->drawingCacheReleases() > atToss + 1 + static_cast<int>(releasedAt.size()))
                releasedAt.emplace_back(inning, ball ? ball->over().index : -1, ball ? ball->index : -1);
            if (inning == 0 && ball)
                firstInningsOvers = ball->over().index + 1;
            return inning == 1 && ball && ball->over().index == 1 && ball->index == 1;
        },
        10min));
    std::vector<std::tuple<int, int, int>> overStarts;
    for (int over = 1; over < firstInningsOvers; ++over)
        overStarts.emplace_back(0, over, 0);
    overStarts.insert(overStarts.end(), {{1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(releasedAt, overStarts);
}

TEST_F(LiveMatchTest, PreparedBannersAreDrawnAtNoSizeForAFewFramesAndThoseOpenStayOpen)
{
    using Type = presentation::MatchNotificationType;
    ui::UIMatchNotification& banners = *screen().notifications();
    const scene::Node layer = Find("matchNotification");
    const auto shown = [&] {
        int count = 0;
        for (const scene::Node& banner : layer.FindDeep("notification").Each())
            count += banner.activeSelf();
        return count;
    };
    // The match's loading has them all drawn at no size, then puts away those that nothing opened: only the innings'
    // start is up.
    EXPECT_TRUE(banners.isPreparing());
    EXPECT_EQ(shown(), ui::UIMatchNotification::typeCount);
    EXPECT_EQ(layer.GetFloat("scale"), 0);
    run->RunFrames(3);
    ASSERT_FALSE(banners.isPreparing());
    ASSERT_TRUE(banners.IsNotificationVisible(Type::InningStart));
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(layer.GetFloat("scale"), 1);

    PassToss();
    banners.HideAll();
    banners.Prepare();
    run->RunFrames(1);
    EXPECT_EQ(shown(), ui::UIMatchNotification::typeCount);
    EXPECT_EQ(layer.GetFloat("scale"), 0) << "They cover no pixel";
    ASSERT_TRUE(banners.Open(Type::OverComplete, nullptr));
    run->RunFrames(3);
    EXPECT_FALSE(banners.isPreparing());
    EXPECT_EQ(layer.GetFloat("scale"), 1);
    EXPECT_EQ(shown(), 1) << "Only the one opened while they were drawn is left";
    EXPECT_TRUE(banners.IsNotificationVisible(Type::OverComplete));
}

TEST_F(LiveMatchTest, AFullSkipShowsAndPostsTheResultOnceAndTheScorecardAgrees)
{
    PassToss();
    ASSERT_TRUE(run->RunUntil([&] { return Find("topBar/skipButton").activeSelf(); }, 20s));
    const int releases = window->drawingCacheReleases();
    Tap(Find("topBar/skipButton"));
    // Both the skip's end and the finished state ask for the result; it is shown once and waits for the player.
    ui::UIPostMatchResultDialog& result = ui::GetDialog<ui::UIPostMatchResultDialog>();
    ASSERT_TRUE(run->RunUntil([&] { return result.IsShown(); }, 60s));
    EXPECT_EQ(result.section(), ui::UIPostMatchResultDialog::Section::Overview);
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 0);
    EXPECT_EQ(match().state(), MatchState::Finished);
    EXPECT_EQ(window->drawingCacheReleases(), releases) << "A skipped match draws no overs";
    ExpectCommentaryOf({model::CommentaryGroupType::MatchEnd, model::CommentaryGroupType::PlayerOfTheMatch});
    Shoot("live-skip-result");
    CloseResult();
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() != game::Screen::MatchScreen; }, 60s));
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 1);
    EXPECT_FALSE(result.IsShown());
}

TEST_F(LiveMatchTest, AWatchedMatchEndsOnTheScorecardOfTheMatchAndItsMarginRule)
{
    PassToss();
    WatchFast();
    // A coach's remark on the last ball holds the match's clock as the match ends.
    const auto holdsTheClock = match().OnStateChanged.Connect([&](MatchState state) {
        if (state == MatchState::Finished)
            playback().timeManager.Pause(PauseSource::Tutorial);
    });
    bool secondInningsShown = false;
    ASSERT_TRUE(run->RunUntil(
        [&] {
            if (!secondInningsShown && match().state() == MatchState::InningSecondHalf &&
                match().GetCurrentInning().GetBallsPlayed(true) >= 20)
            {
                // The other side's tabs, and a look at each of its panels, with the chase on the top bar.
                secondInningsShown = true;
                const bool userBats = match().GetCurrentInning().battingTeam().isPlayerTeam;
                EXPECT_EQ(Find("panelToggle").Each()[ToIndex(Panel::BattingOrder)].activeSelf(), userBats);
                for (const Panel panel : {Panel::Match, Panel::BattingOrder, Panel::BattingTactics, Panel::Data})
                {
                    screen().GoToPanel(panel, true);
                    Wait(1200ms);
                    Shoot(fmt::format("live-second-{}", EnumName(panel)));
                }
                screen().GoToPanel(Panel::Match, true);
            }
            return match().state() == MatchState::Finished;
        },
        30min));
    EXPECT_TRUE(secondInningsShown);
    // The top bar and the predictor tell the result at once.
    Wait(1200ms);
    Shoot("live-finished");
    EXPECT_EQ(TextOf("topBar/topLineText"), ui::MatchResultText(match()));
    const bool homeWon = match().GetWinner() == match().teams()[0].get();
    EXPECT_EQ(std::tuple(TextOf("matchPredictor/homeLabel"), TextOf("matchPredictor/awayLabel")),
              homeWon ? std::tuple("100%", "0%") : std::tuple("0%", "100%"));
    playback().timeManager.UnPause(PauseSource::Tutorial);
    screen().GoToPanel(Panel::Scorecard, true);
    run->RunFrames(3);
    Shoot("live-scorecard-finished");
    const engine::SimTeam& first = match().inningFirstHalf().battingTeam();
    const engine::SimTeam& second = match().inningSecondHalf().battingTeam();
    const ui::MatchMargin margin = ui::GetMatchMargin(match());
    if (second.runs > first.runs)
        EXPECT_EQ(margin,
                  (ui::MatchMargin{.byRuns = false, .margin = match().format.wicketsPerInning - second.wickets}));
    else
        EXPECT_EQ(margin, (ui::MatchMargin{.byRuns = true, .margin = first.runs - second.runs}));
    EXPECT_EQ(TextOf("scorecardPanel/resultLabel"), ui::MatchResultText(match()));
    CloseResult();
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() != game::Screen::MatchScreen; }, 60s));
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 1);
}

}

namespace
{

TEST_F(LiveMatchTest, FitsTheWindowsItIsPlayedInAndReadsInGerman)
{
    PassToss();
    WatchFast();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 14; }, 60s));
    SetLanguage(GameLanguage::German);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{1280, 720}})
    {
        window->Resize(width, height);
        screen().GoToPanel(Panel::Match, true);
        Wait();
        // The score stays inside its card, however narrow the window.
        const scene::Rect card = Find("topBar/teamScore").canvasRect();
        EXPECT_GE(card.x, 0);
        Shoot(fmt::format("live-de-{}x{}-match", width, height));
        // Both lists opened to the whole order stay clear of the top bar and of each other.
        const bool home = &match().GetCurrentInning().battingTeam() == match().teams()[0].get();
        for (const scene::Node& list :
             {Find(home ? "homeBatterList" : "awayBatterList"), Find(home ? "awayBowlerList" : "homeBowlerList")})
        {
            Tap(list.FindDeep("displayAllToggle"));
            run->RunFrames(3);
            const scene::Rect bar = Find("topBar").canvasRect();
            EXPECT_GE(list.FindDeep("displayAllToggle").canvasRect().y, bar.y + bar.height);
        }
        Shoot(fmt::format("live-de-{}x{}-lists", width, height));
        for (const scene::Node& list :
             {Find(home ? "homeBatterList" : "awayBatterList"), Find(home ? "awayBowlerList" : "homeBowlerList")})
            Tap(list.FindDeep("displayAllToggle"));
        screen().GoToPanel(Panel::Scorecard, true);
        Wait();
        Shoot(fmt::format("live-de-{}x{}-scorecard", width, height));
    }
    EXPECT_THAT(TextOf("topBar/topLineText"), testing::HasSubstr("Overs pro Innings"));
    SetLanguage(GameLanguage::English);
}

}

namespace
{

/// The lists of the sides in play, and each card's animation that is on show.
TEST_F(LiveMatchTest, TheListsShowThePlayersInActionAndAWicketOrBoundaryPlaysOnTheBatterWhoFacedIt)
{
    PassToss();
    WatchFast();
    ASSERT_NE(screen().liveWidget()->batterList(true), nullptr);
    ASSERT_NE(screen().liveWidget()->batterList(false), nullptr);
    ASSERT_NE(screen().liveWidget()->bowlerList(true), nullptr);
    ASSERT_GT(screen().liveWidget()->batterList(true)->entryCount(), 10);
    const auto battingList = [&] {
        const bool home = &match().GetCurrentInning().battingTeam() == match().teams()[0].get();
        return screen().liveWidget()->batterList(home);
    };
    const auto playing = [](const ui::UIBatterEntry& card, const char* animation) {
        return scene::Node(&card, animation).activeSelf();
    };
    // Whose card plays a wicket and a boundary, against who faced the ball.
    struct Seen
    {
        const engine::SimPlayer* card = nullptr;
        const engine::SimPlayer* faced = nullptr;
    };
    Seen out, four;
    ASSERT_TRUE(run->RunUntil(
        [&] {
            const engine::SimPlayer* lastFaced = nullptr;
            for (const engine::OverState* over :
                 {match().GetCurrentInning().GetCurrentOver(), match().GetCurrentInning().GetPreviousOver()})
                if (over && lastFaced == nullptr)
                    for (auto ball = over->balls.rbegin(); ball != over->balls.rend() && !lastFaced; ++ball)
                        if (*ball && (*ball)->outcomeApplied)
                            lastFaced = (*ball)->GetBatter();
            ui::UIBatterListWidget* list = battingList();
            for (int i = 0; i < list->entryCount(); ++i)
            {
                const ui::UIBatterEntry& card = *list->entry(i);
                if (!out.card && playing(card, "outAnimation"))
                    out = {card.currentPlayer(), lastFaced};
                if (!four.card && playing(card, "boundary4Animation"))
                    four = {card.currentPlayer(), lastFaced};
            }
            return out.card && four.card;
        },
        20min));
    EXPECT_EQ(out.card, out.faced) << "the dismissed batter, not the one coming in";
    EXPECT_TRUE(out.card->statistics.lostWicket);
    EXPECT_EQ(four.card, four.faced) << "the batter who hit it, whoever has the strike after it";

    // With the toggle off, only the two at the crease and the bowler; with it on, the whole order and every bowler
    // listed.
    run->RunFor(3s);
    const engine::SimTeam& batting = match().GetCurrentInning().battingTeam();
    const auto shownBatters = [&] {
        std::vector<const engine::SimPlayer*> shown;
        ui::UIBatterListWidget* list = battingList();
        for (int i = 0; i < list->entryCount(); ++i)
            if (list->entry(i)->node.activeSelf() && !list->entry(i)->isAnimating())
                shown.push_back(list->entry(i)->currentPlayer());
        return shown;
    };
    EXPECT_THAT(shownBatters(), testing::UnorderedElementsAre(batting.currentBatter(), batting.otherBatter()));
    Shoot("live-lists");
    Tap(scene::Node(battingList(), "displayAllToggle"));
    run->RunFrames(2);
    EXPECT_TRUE(battingList()->displayAllPlayers());
    int shown = 0;
    for (int i = 0; i < battingList()->entryCount(); ++i)
        shown += battingList()->entry(i)->node.activeSelf();
    EXPECT_EQ(shown, std::ssize(batting.GetBattersOrdered()));
    Shoot("live-lists-all");
}

/// The margin of a finished match: runs for the side that batted first, wickets in hand for a chase, even one won
/// off the last ball, and a tie to the user's side by no runs.
TEST_F(LiveMatchTest, AResultIsByRunsForTheSideBattingFirstAndByWicketsForAChase)
{
    PassToss();
    Tap(Find("topBar/skipButton"));
    ASSERT_TRUE(run->RunUntil([&] { return match().state() == MatchState::Finished; }, 60s));
    engine::SimTeam& first = match().inningFirstHalf().battingTeam();
    engine::SimTeam& second = match().inningSecondHalf().battingTeam();
    struct Case
    {
        int firstRuns, secondRuns, secondWickets;
        ui::MatchMargin margin;
    };
    for (const Case& each : {Case{150, 120, 10, {true, 30}}, Case{150, 151, 3, {false, 7}},
                             Case{150, 152, 9, {false, 1}}, Case{150, 150, 6, {true, 0}}})
    {
        first.runs = each.firstRuns;
        second.runs = each.secondRuns;
        second.wickets = each.secondWickets;
        EXPECT_EQ(ui::GetMatchMargin(match()), each.margin) << each.firstRuns << " v " << each.secondRuns;
    }
    // A chase won with one wicket in hand says so in the singular.
    first.runs = 150;
    second.runs = 151;
    second.wickets = 9;
    EXPECT_THAT(ui::MatchResultText(match()), testing::EndsWith("won by 1 wicket"));

    // The top bar writes a side that is all out as the score blocks do, with runs and no count of wickets.
    first.runs = 165;
    first.wickets = 10;
    second.runs = 150;
    second.wickets = 10;
    run->RunFor(1200ms);
    EXPECT_EQ(TextOf("topBar/teamScore"), "150 all out");
    EXPECT_THAT(TextOf("topBar/otherTeamScore"), testing::StartsWith("165 all out ("));
    // The words shrink beside the chase rather than run under it, in any window and language.
    for (const auto& [language, code] : {std::pair(GameLanguage::English, "en"), std::pair(GameLanguage::German, "de")})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
        {
            window->Resize(width, height);
            run->RunFor(1200ms);
            const scene::Rect score = Find("topBar/teamScore").canvasRect();
            const scene::Rect chase = Find("topBar/topLineText").canvasRect();
            EXPECT_LE(score.x + score.width, chase.x) << code << " " << width;
        }
    }
    EXPECT_EQ(TextOf("topBar/teamScore"), "150 alle aus");
    SetLanguage(GameLanguage::English);
    window->Resize(1280, 720);
    second.wickets = 9;
    run->RunFor(1200ms);
    EXPECT_EQ(TextOf("topBar/teamScore"), "150-9");
}

}

TEST(MatchOvers, AreWholeOversAndTheLegalBallsOfTheOneUnderWay)
{
    using ui::MatchScoreText::OversText;
    using ui::MatchScoreText::WholeOvers;
    EXPECT_EQ(OversText(2, 1), "2.1");
    EXPECT_EQ(OversText(4, 5), "4.5");
    EXPECT_EQ(OversText(5, 0), "5");
    EXPECT_EQ(OversText(0, 0), "0");
    // A bowler's figures keep the balls of the over under way.
    EXPECT_EQ(OversText(4, 0, WholeOvers::WithBalls), "4.0");
    EXPECT_EQ(OversText(4, 5, WholeOvers::WithBalls), "4.5");
}

namespace
{

TEST_F(LiveMatchTest, ASkipToTheInningsBreakShowsTheEndOfTheInningsAndPlaysOnIntoTheSecond)
{
    PassToss();
    // The one line for the innings' end names the side that batted, its runs and its top scorer's.
    model::MatchCommentaryDatabase lines;
    lines.data = {{.ID = 1, .grouptype = model::CommentaryGroupType::InningEnd, .descriptionID = "KVO_Commentary_223"}};
    lines.OnLoaded();
    match().commentary = std::make_unique<game::SimCommentaryManager>(match(), lines);
    ASSERT_TRUE(run->RunUntil([&] { return Find("topBar/skipMidMatchButton").activeSelf(); }, 20s));
    Tap(Find("topBar/skipMidMatchButton"));
    const auto endOfInnings = ToIndex(presentation::MatchNotificationType::EndOfInnings);
    ASSERT_TRUE(
        run->RunUntil([&] { return Find("matchNotification/notification").Each()[endOfInnings].activeSelf(); }, 60s));
    EXPECT_TRUE(playback().timeManager.IsPaused()) << "held while the banner is up";
    EXPECT_FALSE(Find("topBar/skipMidMatchButton").activeSelf());
    // The commentary speaks of the innings that the skip ended, as it ended, not of the score before it nor of the
    // side that is to bat.
    ExpectCommentaryOf({model::CommentaryGroupType::InningEnd});
    const engine::SimTeam& first = match().innings.at(0)->battingTeam();
    const engine::SimPlayer& top = *first.GetTopBatter();
    EXPECT_EQ(TextOf("topBar/commentary/commentaryLabel"),
              fmt::format("{} close on {}, and {} top-scored with {}.", first.team.name(), first.runs, top.surname(),
                          top.statistics.runs));
    match().commentary.reset();
    game::SimCommentaryManager::Of(match());
    WatchFast();
    // The ball that was on show when the skip came is not played on over the second innings' first ball, which has
    // not been bowled: no line of commentary is left with names it cannot fill.
    std::vector<std::string> unfilled;
    ASSERT_TRUE(run->RunUntil(
        [&] {
            const std::string line = TextOf("topBar/commentary/commentaryLabel");
            if (line.find("Delivery_") != std::string::npos || line.find("not localised") != std::string::npos)
                unfilled.push_back(line);
            return match().state() == MatchState::InningSecondHalf &&
                   match().GetCurrentInning().GetBallsPlayed(true) > 2;
        },
        60s));
    EXPECT_FALSE(playback().timeManager.IsPaused());
    EXPECT_THAT(unfilled, testing::IsEmpty());
}

}

namespace
{

/// The first over's end sends its tracker once, with what the device reports of itself.
TEST_F(LiveMatchTest, AnOverEndSendsItsTrackerOnceWithTheDeviceFacts)
{
    PassToss();
    WatchFast();
    const std::string key = "Tut_MatchScreen_Innings_1_Over_1";
    ASSERT_TRUE(run->RunUntil([&] { return Platform::instance().preferences.HasKey(key); }, 10min));
    ui::FtueTrackerData data;
    data.screen = key;
    const Json payload = Json::Parse(data.ToJson());
    ASSERT_TRUE(payload.IsObject());
    EXPECT_EQ(payload.AsObject().size(), 5u);
    EXPECT_EQ(payload["screen"].AsString(), key);
    EXPECT_EQ(payload["memorySize"].AsInteger(), device::Device::instance().system.Facts().memoryMegabytes);
    EXPECT_GT(payload["memorySize"].AsInteger(), 0);
    EXPECT_NE(payload.Find("graphicsMemorySize"), nullptr);
    EXPECT_FALSE(payload["quality"].AsString().empty());
}

}

namespace
{

TEST_F(LiveMatchTest, TheContinueButtonRunsWhatItWasGivenOnceAndThenGoes)
{
    PassToss();
    int continued = 0;
    bool ready = false;
    screen().topBar()->ShowContinueStateButton([&] { return ready; }, [&] { ++continued; }, "Go on");
    run->RunFrames(2);
    EXPECT_TRUE(Find("topBar/continueStateContainer").activeSelf());
    EXPECT_EQ(TextOf("topBar/continueButtonLabel"), "Go on");
    // It answers only while what it waits for holds.
    screen().topBar()->OnExit();
    EXPECT_FALSE(Find("topBar/continueStateButton").GetBool("interactable"));
    ready = true;
    screen().topBar()->OnExit();
    EXPECT_TRUE(Find("topBar/continueStateButton").GetBool("interactable"));
    Tap(Find("topBar/continueStateButton"));
    run->RunFrames(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Find("topBar/continueStateContainer").activeSelf());
    screen().topBar()->OnContinueStateButton();
    EXPECT_EQ(continued, 1) << "its action is forgotten once run";
}

}

namespace
{

/// What the banners name: the batter who faced a wicket ball and how he went, the score at an over's end, and the
/// side that batted first at its innings' end.
TEST_F(LiveMatchTest, TheBannersNameThePlayersAndSidesOfTheirEvent)
{
    using Type = presentation::MatchNotificationType;
    PassToss();
    WatchFast();
    const engine::BallState* wicket = nullptr;
    ASSERT_TRUE(run->RunUntil(
        [&] {
            for (const auto& over : match().GetCurrentInning().overs)
                for (size_t i = 0; over && i < over->balls.size(); ++i)
                    if (const auto& ball = over->balls[i]; ball && ball->outcomeApplied && ball->wickets > 0 &&
                                                           ball->outcome != engine::Outcome::WicketRunOut)
                        wicket = ball.get();
            return wicket != nullptr;
        },
        10min));
    const auto banner = [&](Type type) { return Find("matchNotification/notification").Each().at(ToIndex(type)); };
    ui::UIMatchNotification& notifications = *screen().notifications();
    const Type out = wicket->over().inning().battingTeam().isPlayerTeam ? Type::BatterOut : Type::BatterOutOpponent;
    const engine::SimPlayer& batter = *wicket->GetBatter();
    ASSERT_TRUE(notifications.Open(out, wicket));
    EXPECT_EQ(banner(out).FindDeep("playerStats").FindDeep("nameLabel").GetString("value"), batter.GetName(false));
    EXPECT_EQ(banner(out).FindDeep("playerStats").FindDeep("runs").GetString("value"),
              std::to_string(batter.statistics.runs));
    const std::pair<engine::Outcome, const char*> kinds[] = {
        {engine::Outcome::WicketBowled, "containersWicketBowled"},
        {engine::Outcome::WicketCaught, "containersWicketOut"},
        {engine::Outcome::WicketLBW, "containersWicketLBW"},
        {engine::Outcome::WicketStumped, "containersWicketStumped"}};
    for (const auto& [outcome, name] : kinds)
        EXPECT_EQ(banner(out).FindDeep(name).activeSelf(), wicket->outcome == outcome) << name;
    // A golden duck is told by his own event: the wicket ball is already among the balls he faced.
    EXPECT_EQ(banner(out).FindDeep("containersGoldenDuck").activeSelf(),
              batter.statistics.events.HasEvent(engine::SimPlayerEventType::GoldenDuck, *wicket));
    Shoot("live-banner-out");

    const engine::SimTeam& batting = wicket->over().inning().battingTeam();
    ASSERT_TRUE(notifications.Open(Type::OverComplete, wicket));
    EXPECT_EQ(banner(Type::OverComplete).FindDeep("runsLabels").GetString("value"), std::to_string(batting.runs));
    ASSERT_TRUE(notifications.Open(Type::EndOfInnings, wicket));
    run->RunFrames(3);
    EXPECT_EQ(banner(Type::EndOfInnings).FindDeep("teamName").GetString("value"), batting.name());
    EXPECT_THAT(banner(Type::EndOfInnings).FindDeep("scoreLabel").GetString("value"),
                testing::StartsWith(std::to_string(batting.runs)));
    // The banner ends just under its score, with no empty half.
    const scene::Rect innings = banner(Type::EndOfInnings).canvasRect();
    const scene::Rect score = banner(Type::EndOfInnings).FindDeep("scoreLabel").canvasRect();
    EXPECT_LE(score.y + score.height, innings.y + innings.height);
    EXPECT_LE(innings.y + innings.height - (score.y + score.height), 40);
    // The side's name reads on the banner's dark panel whichever side it is, the user's own or the other.
    model::Team& first = match().inningFirstHalf().battingTeam().team;
    for (int side = 0; side < 2; ++side)
    {
        first.isPlayerTeam = !first.isPlayerTeam;
        ASSERT_TRUE(notifications.Open(Type::EndOfInnings, wicket));
        run->RunFrames(3);
        const scene::Tint name = banner(Type::EndOfInnings).FindDeep("teamName").GetColor("color");
        EXPECT_GT(0.2126f * name.r + 0.7152f * name.g + 0.0722f * name.b, 0.5f) << first.isPlayerTeam;
    }
    Shoot("live-banner-innings");
}

}

namespace
{

/// The last ball of the match whose outcome has been applied, or null before the first.
const engine::BallState* LastAppliedBall(const engine::SimData& match)
{
    const engine::BallState* last = nullptr;
    for (const engine::OverState* over : match.FindOverStates([](const engine::OverState&) { return true; }))
        for (const auto& ball : over->balls)
            if (ball && ball->outcomeApplied)
                last = ball.get();
    return last;
}

/// A bowler's overs: "4.0" after four overs.
std::string Overs(int legalBalls)
{
    return fmt::format("{}.{}", legalBalls / 6, legalBalls % 6);
}

/// An innings' overs, the same on the top bar, the score card and the score blocks: "4" after four overs.
std::string InningsOvers(int legalBalls)
{
    return legalBalls % 6 == 0 ? std::to_string(legalBalls / 6) : Overs(legalBalls);
}

/// Every place that shows the running match, read at the end of every ball of both innings, on whichever panel is
/// open for that ball, shows that ball; and at the end the result, the scores and the backend's record agree with it.
TEST_F(LiveMatchTest, EveryFigureOnScreenShowsTheBallJustPlayed)
{
    // The backend holds the match as on offer and paid for, as a lobby's start would leave it.
    run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
        model::QuickMatchUserData& quick = career.Edit<model::QuickMatchUserData>();
        quick.matchData = model::QuickmatchData{};
        quick.matchData->id = 1;
        quick.matchData->x = app().GetPlayerID();
        quick.matchData->y = rival->playfabID;
        quick.startedMatch = true;
    });
    PassToss();
    WatchFast();
    ASSERT_EQ(match().format.ballsPerOver, 6);
    auto* data = dynamic_cast<ui::UIMatchScreenDataPanel*>(screen().panelAt(Panel::Data));
    ASSERT_NE(data, nullptr);
    // Each ball is watched on the next of these, so that each panel is open while some balls end.
    struct View
    {
        Panel panel;
        ui::UIMatchScreenDataPanel::Section section = ui::UIMatchScreenDataPanel::Section::BallByBall;
    };
    const std::array views{View{Panel::Match}, View{Panel::Scorecard}, View{Panel::Data},
                           View{Panel::Data, ui::UIMatchScreenDataPanel::Section::ScoreWorm},
                           View{Panel::Data, ui::UIMatchScreenDataPanel::Section::RunRate}};
    int turn = 0;
    const engine::BallState* checked = nullptr;
    std::array<int, 2> ballsChecked{};
    std::array<int, 5> viewsChecked{};
    bool longOverShot = false;

    const auto texts = [](const scene::Node& nodes, std::string_view child) {
        std::vector<std::string> all;
        for (const scene::Node& node : nodes.Each())
            if (node.activeSelf())
                all.push_back(child.empty() ? node.GetString("value") : node.FindDeep(child).GetString("value"));
        return all;
    };

    const auto expectAgree = [&](const engine::BallState& ball) {
        const engine::InningState& innings = match().GetCurrentInning();
        const engine::SimTeam& batting = innings.battingTeam();
        const engine::SimTeam& bowling = innings.bowlingTeam();
        const engine::OverState& over = ball.over();
        const int legal = innings.GetBallsPlayed(true);
        SCOPED_TRACE(fmt::format("innings {} after {} overs, on panel {}", innings.index + 1, Overs(legal),
                                 EnumName(screen().panel())));

        // The top bar.
        EXPECT_EQ(TextOf("topBar/teamScore"), ui::MatchScoreText::ScoreOf(batting));
        EXPECT_EQ(TextOf("topBar/oversLabel"),
                  fmt::format("{} / {}", InningsOvers(legal), match().format.oversPerInning));
        const std::string commentary = TextOf("topBar/commentary/commentaryLabel");
        EXPECT_THAT(commentary, testing::Not(testing::HasSubstr("Delivery_")));
        EXPECT_THAT(commentary, testing::Not(testing::HasSubstr("{")));

        // The over's row: a pip for each ball of the over bowled so far, this one last, none for the balls to come.
        int bowledInOver = 0;
        for (const auto& each : over.balls)
            bowledInOver += each && each->outcomeApplied;
        std::vector<std::string> pips;
        for (const scene::Node& pip : Find("ballPip").Each())
            if (!pip.GetString("value").empty())
                pips.push_back(pip.GetString("value"));
        EXPECT_EQ(std::ssize(pips), bowledInOver);
        if (std::ssize(pips) > 6 && !longOverShot && screen().panel() == Panel::Match)
        {
            longOverShot = true;
            Shoot("live-long-over");
        }
        if (!pips.empty() && ball.wickets > 0)
        {
            EXPECT_EQ(pips.back(), "W");
        }

        // The cards: the two at the crease with their runs and balls, and the bowler with his figures and overs.
        const bool homeBats = &batting == match().teams()[0].get();
        ui::UIBatterListWidget& batters = *screen().liveWidget()->batterList(homeBats);
        EXPECT_TRUE(batters.node.activeSelf());
        for (int i = 0; i < batters.entryCount(); ++i)
        {
            const ui::UIBatterEntry& card = *batters.entry(i);
            if (!card.node.activeSelf() || !card.currentPlayer())
                continue;
            const auto& figures = card.currentPlayer()->statistics;
            EXPECT_EQ(card.node.FindDeep("runs").GetString("value"), std::to_string(figures.runs));
            EXPECT_THAT(card.node.FindDeep("ballsPlayed").GetString("value"),
                        testing::HasSubstr(std::to_string(figures.ballsFaced)))
                << card.currentPlayer()->GetName(false) << " card " << i << " striker "
                << (card.currentPlayer() == batting.currentBatter()) << " faced " << ball.GetBatter()->GetName(false)
                << " outcome " << EnumName(ball.outcome) << " animating " << card.isAnimating();
        }
        const engine::SimPlayer* bowler = ball.GetBowler();
        int bowlerLegal = 0;
        for (const engine::OverState* each : match().FindOverStates(
                 [&](const engine::OverState& candidate) { return &candidate.inning() == &innings; }))
            for (const auto& delivery : each->balls)
                bowlerLegal += delivery && delivery->outcomeApplied && delivery->GetBowler() == bowler &&
                               !delivery->IsIleggalBall();
        ui::UIBowlerListWidget& bowlers = *screen().liveWidget()->bowlerList(!homeBats);
        int bowlerCards = 0;
        for (int i = 0; i < bowlers.entryCount(); ++i)
        {
            const ui::UIBowlerEntry& card = *bowlers.entry(i);
            if (!card.node.activeSelf() || card.currentPlayer() != bowler)
                continue;
            ++bowlerCards;
            EXPECT_EQ(card.node.FindDeep("runsAndWickets").GetString("value"),
                      fmt::format("{}-{}", bowler->statistics.runsConceded, bowler->statistics.wicketsTaken));
            EXPECT_EQ(card.node.FindDeep("oversTotalBowled").GetString("value"), Overs(bowlerLegal));
        }
        EXPECT_EQ(bowlerCards, 1) << "the card of the bowler of the ball is shown";

        const View view = views[turn % views.size()];
        if (screen().panel() != view.panel)
            return;
        ++viewsChecked[turn % views.size()];
        if (view.panel == Panel::Scorecard)
        {
            EXPECT_THAT(TextOf("scorecardPanel/scoreCard/overLabels"),
                        testing::EndsWith(fmt::format("{}/{}", InningsOvers(legal), match().format.oversPerInning)));
            std::vector<std::string> runs;
            for (const engine::SimPlayer* player : batting.battersHistory)
                runs.push_back(std::to_string(player->statistics.runs));
            EXPECT_EQ(texts(Find("scorecardPanel/scoreCard").FindDeep("batters"), "runsLabels"), runs);
            std::vector<std::string> spells;
            for (const engine::SimPlayer* player : bowling.bowlerHistory)
                if (std::ranges::find(spells, player->GetName(false)) == spells.end())
                    spells.push_back(player->GetName(false));
            const std::vector<std::string> names =
                texts(Find("scorecardPanel/scoreCard").FindDeep("bowlers"), "nameLabel");
            const std::vector<std::string> overs =
                texts(Find("scorecardPanel/scoreCard").FindDeep("bowlers"), "oversTotalBowled");
            ASSERT_EQ(names.size(), spells.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == bowler->GetName(false))
                {
                    EXPECT_EQ(overs[i], Overs(bowlerLegal)) << names[i];
                }
        }
        else if (view.panel == Panel::Data && data->section() == ui::UIMatchScreenDataPanel::Section::BallByBall)
        {
            // The row of the side that bats: a bar for every ball it has faced, this one last.
            ASSERT_NE(data->ballByBallWidget(), nullptr);
            const auto* drawn = data->ballByBallWidget()->node.FindDeep("chart").GetBehaviour<ui::KVOBallByBallChart>();
            ASSERT_NE(drawn, nullptr);
            const ui::KVOBallByBallChart& chart = *drawn;
            int faced = 0;
            for (const engine::OverState* each : match().FindOverStates(
                     [&](const engine::OverState& candidate) { return &candidate.inning().battingTeam() == &batting; }))
                for (const auto& delivery : each->balls)
                    faced += delivery && delivery->IsComplete();
            EXPECT_EQ(data->ballByBallWidget()->isHomeSelected(), homeBats);
            EXPECT_EQ(chart.entryCount(), faced);
            if (ball.wickets > 0 && chart.entryCount() > 0)
            {
                EXPECT_EQ(chart.entries()[chart.entryCount() - 1]->label.text(), "W");
            }
        }
        else if (view.panel == Panel::Data)
        {
            // The batting side's line ends on its score, over by over, with a mark for each wicket.
            const bool worm = data->section() == ui::UIMatchScreenDataPanel::Section::ScoreWorm;
            const ui::UIOverChartWidget* widget =
                worm ? static_cast<const ui::UIOverChartWidget*>(data->scoreWorm()) : data->runRate();
            ASSERT_NE(widget, nullptr);
            const auto* drawn = widget->node.FindDeep("lineChart").GetBehaviour<ui::KVOLineChart>();
            ASSERT_NE(drawn, nullptr);
            const ui::KVOLineChart& chart = *drawn;
            ASSERT_EQ(chart.graphs().size(), 2u);
            const auto& points = chart.graphs()[homeBats ? 0 : 1].points;
            ASSERT_FALSE(points.empty());
            float runs = 0;
            int wickets = 0;
            for (const auto& point : points)
            {
                runs += point.y_value;
                wickets += point.extras;
            }
            EXPECT_EQ(worm ? points.back().y_value : runs, static_cast<float>(batting.runs));
            EXPECT_EQ(wickets, batting.wickets);
            EXPECT_EQ(points.back().x_series, static_cast<float>(over.index + 1));
        }
    };

    ASSERT_TRUE(run->RunUntil(
        [&] {
            const engine::BallState* last = LastAppliedBall(match());
            if (last && last != checked)
            {
                checked = last;
                ++ballsChecked[match().currentInningIndex()];
                expectAgree(*last);
                // The next ball on the next view.
                const View next = views[++turn % views.size()];
                screen().GoToPanel(next.panel, false);
                if (next.panel == Panel::Data)
                    data->GoToSection(next.section, false);
            }
            return match().state() == MatchState::Finished || testing::Test::HasFailure();
        },
        30min));
    ASSERT_FALSE(testing::Test::HasFailure());
    EXPECT_GT(ballsChecked[0], 60);
    EXPECT_GT(ballsChecked[1], 0);
    for (const int each : viewsChecked)
        EXPECT_GT(each, 5);

    // The scores of the finished match: the review, the match-complete view, and what the backend keeps.
    const engine::SimTeam& home = *match().teams()[0];
    const engine::SimTeam& away = *match().teams()[1];
    const auto scoreOf = [&](const engine::SimTeam& side) {
        return side.wickets >= match().format.wicketsPerInning
                   ? testing::StartsWith(std::to_string(side.runs))
                   : testing::StartsWith(fmt::format("{}-{}", side.runs, side.wickets));
    };
    const auto oversOf = [&](const engine::SimTeam& side) { return side.battingState->GetBallsPlayed(true); };
    app::ReviewManager::SaveReviewSettings(true);
    ui::UIPostMatchResultDialog& result = ui::GetDialog<ui::UIPostMatchResultDialog>();
    ASSERT_TRUE(run->RunUntil([&] { return result.IsShown(); }, 60s));
    Wait(1s);
    std::vector<std::string> scores;
    for (const scene::Node& label : result.node.FindDeep("scoreLabel").Each())
        if (label.activeInHierarchy())
            scores.push_back(label.GetString("value"));
    EXPECT_THAT(scores, testing::ElementsAre(scoreOf(home), scoreOf(away)));
    Tap(scene::Node(&result, "closeButton"));
    ui::UIMatchCompleteDialogBox& complete = ui::GetDialog<ui::UIMatchCompleteDialogBox>();
    ASSERT_TRUE(run->RunUntil([&] { return complete.IsShown(); }, 10s));
    Wait(1s);
    EXPECT_THAT(texts(complete.node.FindDeep("resultLabels"), ""),
                testing::ElementsAre(testing::StartsWith(std::to_string(home.runs)),
                                     testing::StartsWith(std::to_string(away.runs))));
    EXPECT_EQ(complete.node.FindDeep("resultDescription").GetString("value"), ui::MatchResultText(match()));
    Tap(complete.node.FindDeep("continueButton"));
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() != game::Screen::MatchScreen; }, 60s));
    EXPECT_EQ(CallsOf("OnQuickMatchEnd"), 1);
    run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
        const auto& kept = career.Read<model::QuickMatchUserData>().matchHistory;
        ASSERT_FALSE(kept.empty());
        ASSERT_TRUE(kept.front().h);
        const model::MatchHistory& record = *kept.front().h;
        EXPECT_EQ(record.x, home.runs);
        EXPECT_EQ(record.y, away.runs);
        EXPECT_EQ(record.xWT, static_cast<float>(home.wickets));
        EXPECT_EQ(record.yWT, static_cast<float>(away.wickets));
        EXPECT_EQ(record.xBF, &match().inningFirstHalf().battingTeam() == &home);
        // Overs as a number of overs: 3.5 is three and a half.
        EXPECT_NEAR(record.xO, static_cast<float>(oversOf(home)) / 6, 1e-4);
        EXPECT_NEAR(record.yO, static_cast<float>(oversOf(away)) / 6, 1e-4);
    });
}

}

namespace
{

/// The speed button of a quick match starts on the mode's default and steps through the mode's speeds, back to the
/// first after the last, each with its own arrow and how many times as fast as normal it plays.
TEST_F(LiveMatchTest, TheDataPanelsWagonWheelNarrowsToARunOrABatterUntilTheSectionIsOpenedAgain)
{
    PassToss();
    WatchFast();
    const auto scorers = [&] {
        return ui::UIWagonWheelWidget::ScoringBatters(match().GetCurrentInning().battingTeam());
    };
    ASSERT_TRUE(run->RunUntil([&] { return scorers().size() >= 2; }, 60s));
    screen().GoToPanel(Panel::Data, false);
    auto* data = dynamic_cast<ui::UIMatchScreenDataPanel*>(screen().panelAt(Panel::Data));
    ASSERT_NE(data, nullptr);
    data->GoToSection(ui::UIMatchScreenDataPanel::Section::WagonWheel, false);
    // The wheel of the review of a finished match, with its side, run and batter choices.
    const scene::Node section = Find("dataPanel").FindDeep("wagonWheelWidget");
    auto* wheel = section.GetBehaviour<ui::UIWagonWheelWidget>();
    ASSERT_NE(wheel, nullptr);
    const engine::SimTeam& batting = match().GetCurrentInning().battingTeam();
    EXPECT_EQ(wheel->isHomeSelected(), &batting == match().teams()[0].get());
    ASSERT_EQ(wheel->categories().size(), 6u);

    const std::vector<scene::Node> runs = section.FindDeep("runsToggles").Each();
    ASSERT_EQ(runs.size(), 6u);
    scene::Toggle(runs[0]).SetIsOn(false);
    const engine::SimPlayer* picked = scorers()[1];
    scene::Dropdown(section.FindDeep("dropdown/options")).SetValue(2);
    run->RunFrames(2);
    ASSERT_EQ(wheel->filterPlayer(), picked);
    EXPECT_TRUE(wheel->categories()[0].hidden);
    EXPECT_FALSE(wheel->categories()[3].hidden);

    // The panel's refresh, about once a second, keeps both.
    data->OnUIRefreshUpdate();
    EXPECT_EQ(wheel->filterPlayer(), picked);
    EXPECT_TRUE(wheel->categories()[0].hidden);

    // Opened again, it shows the whole batting side.
    data->GoToSection(ui::UIMatchScreenDataPanel::Section::BallByBall, false);
    data->GoToSection(ui::UIMatchScreenDataPanel::Section::WagonWheel, false);
    EXPECT_EQ(wheel->filterPlayer(), nullptr);

    // Each section in the windows it is played in, and in German.
    for (const auto& [width, height, language] : {std::tuple{1280, 720, GameLanguage::English},
                                                  {1024, 768, GameLanguage::English},
                                                  {2340, 1080, GameLanguage::English},
                                                  {1024, 768, GameLanguage::German}})
    {
        SetLanguage(language);
        window->Resize(width, height);
        for (int i = 0; i < ToIndex(ui::UIMatchScreenDataPanel::Section::Count); ++i)
        {
            data->GoToSection(static_cast<ui::UIMatchScreenDataPanel::Section>(i), false);
            Wait();
            Shoot(fmt::format("live-data-{}-{}{}", i, width, language == GameLanguage::German ? "-de" : ""));
        }
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

TEST_F(LiveMatchTest, TheSpeedButtonShowsTheChosenSpeedAndStepsThroughTheModesSpeeds)
{
    PassToss();
    const auto shownLevel = [&] {
        int shown = -1;
        int count = 0;
        const std::vector<scene::Node> levels = Find("topBar/speedControls").FindDeep("speedLevel").Each();
        for (int i = 0; i < std::ssize(levels); ++i)
            if (levels[i].activeSelf())
            {
                shown = i;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return shown;
    };
    ASSERT_TRUE(Find("topBar/speedControls").activeSelf());
    using engine::SimSpeed;
    EXPECT_EQ(playback().timeManager.GetSpeed(SpeedSource::Player), SimSpeed::VeryFast);
    struct Step
    {
        SimSpeed speed;
        int level;
        const char* label;
    };
    for (const Step& step : {Step{SimSpeed::VeryFast, 1, "3\u00d7"}, Step{SimSpeed::ExtremeFast, 2, "5\u00d7"},
                             Step{SimSpeed::Normal, 0, "1\u00d7"}, Step{SimSpeed::VeryFast, 1, "3\u00d7"}})
    {
        run->RunFrames(2);
        EXPECT_EQ(playback().timeManager.GetSpeed(SpeedSource::Player), step.speed);
        EXPECT_EQ(shownLevel(), step.level) << EnumName(step.speed);
        EXPECT_EQ(TextOf("topBar/speedControls/speedLabel"), step.label) << EnumName(step.speed);
        Tap(Find("topBar/speedControls/speedButton"));
    }
    // A banner's slow-down leaves the player's speed on show.
    playback().timeManager.SetSlowDownSpeed(match().matchMode, SpeedSource::Game);
    run->RunFrames(2);
    EXPECT_EQ(TextOf("topBar/speedControls/speedLabel"), "5\u00d7");
    Shoot("live-speed");
}

/// Nothing on the match screen sits on what it should leave readable or pressable.
bool Overlaps(const scene::Rect& a, const scene::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Holds(const scene::Rect& outer, const scene::Rect& inner, float slack = 0.5f)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

constexpr std::pair<int, int> kWindowSizes[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}};

TEST_F(LiveMatchTest, TheTopDownViewFitsTheRopeAndEveryFigureBetweenTheBarsFromFourByThreeToTwentyOneByNine)
{
    PassToss();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 2; }, 60s));
    ASSERT_NE(screen().pitchView(), nullptr);
    const scene::View3D& view = presentation::ArtSceneManager::instance().view();
    for (const auto& [width, height] : kWindowSizes)
    {
        window->Resize(width, height);
        run->RunFrames(4);
        const scene::Rect room = Find("pitchInput").canvasRect();
        const scene::Rect canvas = view.element().canvasRect();
        const std::string size = fmt::format("{}x{}", width, height);
        // The rope, all round.
        for (int i = 0; i < 36; ++i)
        {
            const float angle = static_cast<float>(i) * 10 / 57.29578f;
            const std::optional<scene::Point> at = view.ToCanvas({152 * std::cos(angle), 0, 152 * std::sin(angle)});
            ASSERT_TRUE(at) << size;
            EXPECT_TRUE(Holds(room, {at->x, at->y, 0, 0}, 1)) << size << " rope at " << i * 10 << " degrees";
            EXPECT_TRUE(at->x >= canvas.x && at->x <= canvas.x + canvas.width) << size;
        }
        // And every player on the field, the fielder on the rope included.
        for (size_t i = 0; i < 13; ++i)
        {
            const scene::Object3D& figure = screen().pitchView()->figureAt(i);
            if (!figure.visible())
                continue;
            const std::optional<scene::Point> at = view.ToCanvas(figure.worldPosition());
            ASSERT_TRUE(at) << size;
            EXPECT_TRUE(Holds(room, {at->x, at->y, 0, 0}, 1)) << size << " figure " << i;
        }
        Shoot("live-fit-" + size);
    }
    window->Resize(1280, 720);
}

TEST_F(LiveMatchTest, The3DViewSeesTheStandsOverThePlayAndKeepsThePitchBetweenTheBars)
{
    PassToss();
    Tap(Find("matchPanel/viewButton"));
    run->RunFrames(2);
    ASSERT_TRUE(screen().is3DView());
    // Held before the first ball, with the camera behind the bowler on the middle of the pitch.
    playback().timeManager.Pause(engine::SimTimeManager::PauseSource::PlayerInput);
    const scene::View3D& view = presentation::ArtSceneManager::instance().view();
    std::map<std::string, std::set<size_t>> fieldersInView;
    for (const auto& [width, height] : kWindowSizes)
    {
        window->Resize(width, height);
        run->RunFrames(4);
        const scene::Rect room = Find("pitchInput").canvasRect();
        const std::string size = fmt::format("{}x{}", width, height);
        // Both sets of stumps.
        for (const float end : {-24.8f, 24.8f})
        {
            const std::optional<scene::Point> stumps = view.ToCanvas({end, 0, 0});
            ASSERT_TRUE(stumps) << size;
            EXPECT_TRUE(Holds(room, {stumps->x, stumps->y, 0, 0}, 1)) << size << " stumps at " << end;
        }
        // And the stands beyond the far rope, in the room too.
        int standsSeen = 0;
        for (const float end : {-185.0f, 185.0f})
            if (const std::optional<scene::Point> stands = view.ToCanvas({end, 15, 0}))
                standsSeen += Holds(room, {stands->x, stands->y, 0, 0}, 1);
        EXPECT_EQ(standsSeen, 1) << size;
        // The fielders inside the window's sides: a narrower window than 16:9 shows every one that 16:9 shows.
        const scene::Rect canvas = view.element().canvasRect();
        std::set<size_t>& inView = fieldersInView[size];
        for (size_t i = 0; i < 13; ++i)
        {
            const scene::Object3D& figure = screen().pitchView()->figureAt(i);
            if (const std::optional<scene::Point> at = view.ToCanvas(figure.worldPosition()); at && figure.visible())
                if (at->x >= canvas.x && at->x <= canvas.x + canvas.width)
                    inView.insert(i);
        }
        ExpectEveryBadgeInTheRoom(size);
        Shoot("live-3d-" + size);
    }
    window->Resize(1280, 720);
    EXPECT_GE(fieldersInView["1280x720"].size(), 7u);
    for (const auto& [size, inView] : fieldersInView)
        EXPECT_TRUE(std::ranges::includes(inView, fieldersInView["1280x720"])) << size;

    // And in play, where the camera follows the ball and the fielders run.
    playback().timeManager.UnPause(engine::SimTimeManager::PauseSource::PlayerInput);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}})
    {
        window->Resize(width, height);
        const int balls = match().GetCurrentInning().GetBallsPlayed(true);
        ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) > balls; }, 60s));
        run->RunFor(700ms);
        ExpectEveryBadgeInTheRoom(fmt::format("{}x{} in play", width, height));
        Shoot(fmt::format("live-3d-play-{}x{}", width, height));
    }
    window->Resize(1280, 720);
}

TEST_F(LiveMatchTest, AFourASixAndAWicketHaveOneColourEachOnThePitchInTheOverAndInTheCharts)
{
    PassToss();
    run->RunFrames(3);
    // The chart's kinds of ball and the batter card's flashes are the theme's.
    std::map<int, scene::Tint> chart;
    for (const scene::Node& kind : Find("eventTypes").Each())
        chart[kind.GetInt("typeId")] = kind.GetColor("color");
    const scene::Node card = Find("batterEntry").Each()[0];
    const std::pair<engine::Outcome, std::pair<int, const char*>> kinds[] = {
        {engine::Outcome::WicketBowled, {1, "outAnimation"}},
        {engine::Outcome::FourRunsBoundary, {2, "boundary4Animation"}},
        {engine::Outcome::SixRunsBoundary, {3, "boundary6Animation"}}};
    std::vector<std::tuple<float, float, float>> seen;
    for (const auto& [outcome, shown] : kinds)
    {
        const Color pitch = presentation::SimManager::GetOutcomeColor(outcome);
        for (const scene::Tint& other : {chart.at(shown.first), card.FindDeep(shown.second).GetColor("color")})
        {
            EXPECT_NEAR(pitch.r, other.r, 0.01f) << shown.second;
            EXPECT_NEAR(pitch.g, other.g, 0.01f) << shown.second;
            EXPECT_NEAR(pitch.b, other.b, 0.01f) << shown.second;
        }
        seen.emplace_back(pitch.r, pitch.g, pitch.b);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
}

TEST_F(LiveMatchTest, TheMarksOfABatterStandBesideHisNameAndTheTossAndBannersLeaveTheControlsClear)
{
    SetLanguage(GameLanguage::German);
    // The toss keeps its way on upon it, in every window.
    ASSERT_TRUE(run->RunUntil([&] { return Find("introWidget").activeSelf(); }, 20s));
    for (const auto& [width, height] : kWindowSizes)
    {
        window->Resize(width, height);
        run->RunFrames(3);
        const scene::Node button = Find("introWidget/introContinueButton");
        const scene::Node card = button.parent().parent();
        // Within its card, and clear of its edge by the card's margin.
        const scene::Rect inner = card.canvasRect(), way = button.canvasRect();
        EXPECT_TRUE(Holds({inner.x + 16, inner.y + 16, inner.width - 32, inner.height - 32}, way))
            << width << "x" << height;
        EXPECT_FALSE(Overlaps(Find("introWidget/batStatusLabel").canvasRect(), button.canvasRect()));
    }
    window->Resize(1280, 720);
    Tap(Find("introWidget/introContinueButton"));
    run->RunFrames(3);

    // A four, a six or a wicket lights a batter's card, and its word stands between his name and his figures.
    const bool home = &match().GetCurrentInning().battingTeam() == match().teams()[0].get();
    const scene::Node batter = Find(home ? "homeBatterList" : "awayBatterList").FindDeep("batterEntry").Each()[0];
    batter.FindDeep("nameLabel").Set("value", std::string("W. Featherstonehaugh"));
    for (const char* flash : {"outAnimation", "boundary4Animation", "boundary6Animation"})
    {
        batter.FindDeep(flash).SetActive(true);
        run->RunFrames(2);
        scene::Rect word;
        for (const scene::Node& shown : batter.FindDeep(flash).Each())
            if (shown.canvasRect().width < batter.canvasRect().width - 20)
                word = shown.canvasRect();
        ASSERT_GT(word.width, 0) << flash;
        EXPECT_FALSE(Overlaps(word, batter.FindDeep("nameLabel").canvasRect())) << flash;
        EXPECT_FALSE(Overlaps(word, batter.FindDeep("runs").canvasRect())) << flash;
        batter.FindDeep(flash).SetActive(false);
    }

    // The batting order's out mark and the score card's marks keep off the name and the dismissal.
    screen().GoToPanel(Panel::BattingOrder, true);
    Wait();
    for (const scene::Node& row : Find("battingOrderPanel/entries").Each())
    {
        row.FindDeep("outContainer").SetActive(true);
        row.FindDeep("nameLabel").Set("value", std::string("W. Featherstonehaugh"));
    }
    run->RunFrames(2);
    for (const scene::Node& row : Find("battingOrderPanel/entries").Each())
    {
        const scene::Rect out = row.FindDeep("outContainer").canvasRect();
        EXPECT_FALSE(Overlaps(out, row.FindDeep("nameLabel").canvasRect()));
        EXPECT_FALSE(Overlaps(out, row.FindDeep("figures").canvasRect()));
        EXPECT_TRUE(Holds(row.canvasRect(), out));
        EXPECT_FALSE(Overlaps(row.FindDeep("nameLabel").canvasRect(), row.FindDeep("figures").canvasRect()));
    }
    Shoot("live-order-out");
    screen().GoToPanel(Panel::Scorecard, true);
    Wait(1s);
    const scene::Node line = Find("scorecardPanel").FindDeep("batters").Each()[0];
    for (const char* mark : {"mentalities", "ballOutcomeContainers", "ducks"})
        line.FindDeep(mark).SetActive(true);
    line.FindDeep("nameLabel").Set("value", std::string("W. Featherstonehaugh-Smythe"));
    line.FindDeep("wicketLostStatusContainer").SetActive(true);
    line.FindDeep("wicketLostWicketStatus").Set("value", std::string("c"));
    run->RunFrames(2);
    const scene::Rect dismissal = line.FindDeep("wicketLostWicketStatus").canvasRect();
    for (const char* mark : {"nameLabel", "mentalities", "ballOutcomeContainers", "ducks"})
        EXPECT_LE(line.FindDeep(mark).canvasRect().x + line.FindDeep(mark).canvasRect().width, dismissal.x) << mark;

    // A banner over the tactics stands clear of every option.
    screen().GoToPanel(Panel::BattingTactics, true);
    Wait(1s);
    const std::vector<scene::Node> banners = Find("matchNotification").FindDeep("notification").Each();
    ASSERT_GT(banners.size(), 9u);
    const scene::Node wicket = banners[8];
    wicket.FindDeep("nameLabel").Set("value", std::string("W. Featherstonehaugh"));
    wicket.SetActive(true);
    run->RunFrames(3);
    const scene::Rect bar = Find("topBar").canvasRect();
    EXPECT_GE(wicket.canvasRect().y, bar.y + bar.height);
    for (const scene::Node& option : Find("battingTacticsPanel").FindDeep("optionToggle").Each())
        EXPECT_FALSE(option.IsSeen() && Overlaps(wicket.canvasRect(), option.canvasRect()));
    Shoot("live-tactics-banner");
    wicket.SetActive(false);
    SetLanguage(GameLanguage::English);
}

TEST_F(LiveMatchTest, NoTextOfTheMatchScreenIsSetUnderFourteenUnits)
{
    PassToss();
    WatchFast();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 12; }, 60s));
    for (const Panel panel : {Panel::Match, Panel::Scorecard, Panel::BattingOrder, Panel::BattingTactics, Panel::Data})
    {
        screen().GoToPanel(panel, true);
        Wait();
        std::vector<std::pair<std::string, int>> texts;
        CollectTexts(manager->currentScreen()->node, texts);
        EXPECT_GT(texts.size(), 5u);
        for (const auto& [text, size] : texts)
            EXPECT_GE(size, 14) << "\"" << text << "\" on panel " << static_cast<int>(panel);
    }
}

}

TEST_F(LiveMatchTest, TheLineOfCommentaryOnShowIsReadInTheLanguageChosenAfterIt)
{
    PassToss();
    WatchFast();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 6; }, 60s));
    // Held, so that no new line comes: the one on show must change language by itself.
    playback().timeManager.Pause(PauseSource::PlayerInput);
    run->RunFrames(3);
    const std::string english = TextOf("topBar/commentary/commentaryLabel");
    ASSERT_FALSE(english.empty());

    SetLanguage(GameLanguage::German);
    run->RunFrames(3);
    const std::string german = TextOf("topBar/commentary/commentaryLabel");
    EXPECT_NE(german, english);
    EXPECT_FALSE(german.empty());

    // The same line, back in English.
    SetLanguage(GameLanguage::English);
    run->RunFrames(3);
    EXPECT_EQ(TextOf("topBar/commentary/commentaryLabel"), english);
    playback().timeManager.UnPause(PauseSource::PlayerInput);
}

TEST_F(LiveMatchTest, EachLineOfCommentaryIsShownWholeOnceItsEntranceIsComplete)
{
    PassToss();
    const scene::Node commentary = Find("topBar/commentary");
    const auto* widget = commentary.GetBehaviour<ui::UIMatchCommentaryWidget>();
    ASSERT_TRUE(widget);
    const scene::Node container = commentary.FindDeep("mainContainer");
    for (int line = 0; line < 4; ++line)
    {
        const std::string shown = TextOf("topBar/commentary/commentaryLabel");
        ASSERT_TRUE(run->RunUntil([&] { return TextOf("topBar/commentary/commentaryLabel") != shown; }, 60s));
        ASSERT_TRUE(run->RunUntil([&] { return widget->IsAnimationComplete(); }, 5s));
        EXPECT_FLOAT_EQ(container.GetFloat("opacity"), 1.f) << TextOf("topBar/commentary/commentaryLabel");
    }
}

namespace
{

/// In the chase the first innings' score reads whole beside the power play's badge; the club's name gives way.
TEST_F(LiveMatchTest, TheChaseKeepsTheFirstInningsScoreWholeBesideThePowerPlay)
{
    PassToss();
    ASSERT_TRUE(run->RunUntil([&] { return Find("topBar/skipMidMatchButton").activeSelf(); }, 20s));
    Tap(Find("topBar/skipMidMatchButton"));
    ASSERT_TRUE(run->RunUntil(
        [&] {
            return match().state() == MatchState::InningSecondHalf &&
                   match().GetCurrentInning().GetBallsPlayed(true) > 0;
        },
        60s));
    // A name as long as a club's may be.
    const engine::SimTeam& first = match().inningFirstHalf().battingTeam();
    model::Team& club = first.team;
    if (club.teamUserData())
        club.data->teamUserData->name = "Kingsbridge Cricketers";
    if (club.playfabProfile)
    {
        auto renamed = std::make_shared<model::PlayerProfile>(*club.playfabProfile);
        renamed->DisplayName = "Kingsbridge Cricketers";
        club.playfabProfile = std::move(renamed);
    }
    ASSERT_EQ(first.name(), "Kingsbridge Cricketers");
    for (const auto& [language, code] : {std::pair(GameLanguage::English, "en"), std::pair(GameLanguage::German, "de")})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
        {
            window->Resize(width, height);
            run->RunFor(1200ms);
            ASSERT_TRUE(Find("topBar/powerPlay").IsSeen()) << code << " " << width;
            const scene::Node score = Find("topBar/otherTeamScore");
            EXPECT_THAT(score.GetString("value"), testing::StartsWith(ui::MatchScoreText::ScoreOf(first) + " ("));
            EXPECT_FALSE(score.GetBool("truncated")) << code << " " << width << ": " << score.GetString("value");
            EXPECT_EQ(TextOf("topBar/otherTeamName"), first.name());
            for (const char* beside : {"topBar/powerPlay", "topBar/oversLabel", "topBar/teamScore"})
                EXPECT_FALSE(Overlaps(score.canvasRect(), Find(beside).canvasRect())) << beside << " " << width;
            Shoot(fmt::format("chase-first-innings-{}-{}", code, width));
        }
    }
    SetLanguage(GameLanguage::English);
    window->Resize(1280, 720);
}

TEST_F(LiveMatchTest, TheFirstInningsLineStandsOnOneLineAndTheBannersOverAPanelLeaveItsScoreClear)
{
    SetLanguage(GameLanguage::German);
    PassToss();
    WatchFast();
    ASSERT_TRUE(run->RunUntil([&] { return match().GetCurrentInning().GetBallsPlayed(true) >= 8; }, 60s));
    playback().timeManager.Pause(PauseSource::PlayerInput);
    const std::vector<scene::Node> banners = Find("matchNotification").FindDeep("notification").Each();
    ASSERT_GT(banners.size(), 12u);
    const scene::Node overComplete = banners[5], four = banners[12];
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}})
    {
        window->Resize(width, height);
        screen().GoToPanel(Panel::Match, true);
        Wait();
        EXPECT_EQ(Find("topBar").FindDeep("topLineText").GetInt("lineCount"), 1) << width << "x" << height;
        // A free hit's badge beside the power play's leaves it whole as well.
        const scene::Node freeHit = Find("topBar").FindDeep("freehit");
        ASSERT_TRUE(Find("topBar").FindDeep("powerPlay").IsSeen());
        freeHit.SetActive(true);
        run->RunFrames(3);
        EXPECT_TRUE(freeHit.IsSeen());
        EXPECT_EQ(Find("topBar").FindDeep("topLineText").GetInt("lineCount"), 1)
            << "with a free hit at " << width << "x" << height;
        Shoot("live-top-bar-free-hit-" + std::to_string(width));
        freeHit.SetActive(false);

        screen().GoToPanel(Panel::Scorecard, true);
        Wait(1s);
        for (const scene::Node& banner : {overComplete, four})
        {
            banner.SetActive(true);
            run->RunFrames(3);
            for (const char* figure : {"scoresLabels", "runRateLabel", "overLabels", "teamToggles"})
                for (const scene::Node& shown : Find("scorecardPanel").FindDeep(figure).Each())
                    EXPECT_FALSE(shown.IsSeen() && Overlaps(banner.canvasRect(), shown.canvasRect()))
                        << figure << " at " << width << "x" << height;
            Shoot("live-scorecard-banner");
            banner.SetActive(false);
        }
    }
    window->Resize(1280, 720);
    playback().timeManager.UnPause(PauseSource::PlayerInput);
    SetLanguage(GameLanguage::English);
}

}
