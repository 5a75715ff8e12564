/*
 * Drives lists, pagers, timers, sliders, counting labels and scroll views through one shared
 * layout and checks what they show. Bench binds its members to nodes of that layout by name, and
 * the fixture places a bench for each test. The tests act by taps, drags or direct calls, then let
 * time pass with Wait or RunFrame before they read texts, offsets or node states. Some controls
 * are stepped by hand, through a connection to the frame loop's update that lasts until the test
 * ends.
 */
#include "model/cards/Cricketer.h"
#include "model/team/Team.h"
#include "platform/device/Device.h"
#include "ui/UiTest.h"
#include "ui/controls/AnimationQueue.h"
#include "ui/controls/AreaList.h"
#include "ui/controls/CountingLabels.h"
#include "ui/controls/InfiniteScrollKVO.h"
#include "ui/controls/Scrolling.h"
#include "ui/controls/SortToggles.h"
#include "ui/controls/TextHelpInfo.h"
#include "ui/controls/Timers.h"
#include "ui/controls/UIArrowSelectWidget.h"
#include "ui/controls/UIChangeOverTime.h"
#include "ui/controls/UICooldownButton.h"
#include "ui/controls/UIElementKVO.h"
#include "ui/controls/UIPipsPager.h"

using namespace scene;
using namespace std::chrono_literals;
using namespace ui;
using EasingUtility::Easing;
using PlayerSortUtility::SortMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    GridList<Label> rows{this, "rows"};
    AreaList<Node> scattered{this, "scattered"};
    One<UIPipsPager> pager{this, "pager"};
    One<UIArrowSelectWidget> selector{this, "selector"};
    One<UICooldownButton> cooldown{this, "cooldown"};
    One<UIPlayerSortToggles> sorting{this, "sorting"};
    One<MultiScreenToggleController> tabs{this, "tabs"};
    One<InfiniteScrollKVO> endless{this, "endless"};
    One<TextHelpInfo> help{this, "help"};
    One<UIElementKVO> fading{this, "fading"};
    Label score{this, "score"};
    Slider slider{this, "slider"};
    Animator motion{this, "motion"};
    // Bound to the node "animator", unlike the members above, whose nodes carry the members' own
    // names.
    Animator fadingMotion{this, "animator"};
    Node mirrored{this, "mirrored"};
    // This and the sections below are looked up through tabs, so they must stay declared after it:
    // members are initialised in the order of their declaration.
    ScrollView scroll{tabs.node.Find("scroll")};
    std::vector<Node> sections = tabs.node.Find("section").Each();
};

struct ControlsTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        bench = &Place<Bench>("ControlsBench");
    }

    Node Find(std::string_view path) const { return bench->node.FindDeep(path); }

    // Gives eight entries their own index as text. The text stays with the entry when it is moved,
    // so a test can tell which entry now stands at an index. OnEnter comes last, when the entries
    // exist.
    void FillEndless()
    {
        for (int i = 0; i < 8; ++i)
        {
            const Label entry = bench->endless->GetOrCreateEntry(i);
            entry.SetText(std::to_string(i));
            entry.SetActive(true);
        }
        bench->endless->OnEnter();
    }

    Bench* bench = nullptr;
};

}

TEST_F(ControlsTest, AListReusesItsEntriesUntilItsScreenIsLeft)
{
    GridList<Label>& rows = bench->rows;
    const auto fill = [](const Label& row, int index) { row.SetText(std::to_string(index)); };
    // Asking for index 5 of an empty list adds one item, not six.
    EXPECT_TRUE(rows.GetOrCreateItem(5).activeSelf());
    EXPECT_EQ(rows.itemCount(), 1);

    // Five items, then three: the last two are hidden and kept, so the count stays 5. FindItem(5)
    // adds nothing, while GetOrCreateItem(5) adds a sixth item, which starts hidden. Get never
    // adds and throws for an index past the end.
    rows.Show(5, fill);
    rows.Show(3, fill);
    EXPECT_EQ(rows.itemCount(), 5);
    EXPECT_TRUE(rows.Get(2).activeSelf());
    EXPECT_FALSE(rows.Get(3).activeSelf());
    EXPECT_FALSE(rows.FindItem(5));
    EXPECT_FALSE(rows.GetOrCreateItem(5).activeSelf());
    EXPECT_THROW(rows.Get(6), std::out_of_range);

    // Hiding and showing the list keeps its six items; only leaving the screen empties it.
    rows.SetActive(false);
    rows.SetActive(true);
    EXPECT_EQ(rows.itemCount(), 6);
    GoTo(game::Screen::SquadScreen);
    EXPECT_EQ(rows.itemCount(), 0);
}

TEST_F(ControlsTest, ThePagerAndTheSelectorStopAtTheirEnds)
{
    bench->pager->Setup("Field", 0, 5);
    // The second set-up shrinks the pager from five pages to two, so pips left from the first may
    // still be there, but hidden. That is why the loop below counts active pips only.
    bench->pager->Setup("Field", 0, 2);
    EXPECT_FALSE(Find("pager/leftButton").IsInteractable());
    Tap(Find("pager/rightButton"));
    // With two pages the last index is 1, so this second tap must change nothing.
    Tap(Find("pager/rightButton"));
    EXPECT_EQ(bench->pager->activePage(), 1);
    std::vector<bool> pips;
    for (const Node& pip : Find("pager/pipsGrid").children())
        if (pip.activeSelf())
            pips.push_back(pip.GetBool("isOn"));
    EXPECT_THAT(pips, ElementsAre(false, true));

    std::vector<int> heard;
    // The callback runs once from Setup itself, with the starting index 1, and once for the tap,
    // with 2. It reads the index back from the selector, so the index must be set before the
    // callback is called.
    bench->selector->Setup(1, {"Low", "Medium", "High"}, [&] { heard.push_back(bench->selector->index()); });
    Tap(Find("selector/rightButton"));
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(Label(Find("selector/itemName")).text(), "High");
    // At its end the selector hides the button, where the pager only makes its own
    // non-interactable.
    EXPECT_FALSE(Find("selector/rightButton").activeSelf());
}

TEST_F(ControlsTest, ACooldownEndsEvenWhileItsButtonIsHidden)
{
    int clicks = 0;
    bench->cooldown->OnClick(bench->lifetime, [&] { ++clicks; });
    Tap(bench->cooldown.node);
    // The second tap comes 1.5 seconds after the first and is not counted, as the cooldown still
    // runs.
    Wait(1500ms);
    Tap(bench->cooldown.node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Label(Find("cooldownText")).text(), "2");

    // Three more seconds pass while the button is hidden, 4.5 in all. The next tap counts, so the
    // cooldown may not depend on the button being active.
    bench->cooldown->SetActive(false);
    Wait(3s);
    bench->cooldown->SetActive(true);
    Tap(bench->cooldown.node);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ACountdownCallsBackASecondAfterZeroUnlessItIsHidden)
{
    int calls = 0;
    const auto start = [&] {
        // Rounds to whole seconds, so with less than half a second left the label already reads 0.
        const auto format = [](TimeSpan left) { return std::to_string(std::lround(TotalSeconds(left))); };
        GameUtility::AutoUpdateTimer(
            2s, [&] { ++calls; }, format, bench->score);
    };
    start();
    EXPECT_EQ(bench->score.text(), "2");
    // At 2.5 seconds the label reads 0 but the callback has not run; at 3.5 seconds it has run
    // once.
    Wait(2500ms);
    EXPECT_EQ(bench->score.text(), "0");
    EXPECT_EQ(calls, 0);
    Wait(1s);
    EXPECT_EQ(calls, 1);

    start();
    // Hidden at once, the label never gets its callback: 5 seconds is well past the moment at
    // which the first run made its call.
    bench->score.SetActive(false);
    Wait(5s);
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlsTest, OnlyTheLastMovementOfASliderEndsAndOnItsTarget)
{
    std::vector<int> ended;
    // With a range of 0 to 7 the slider's value differs from its normalised value: 0.3 of the way
    // is 2.1. Mixing up the two would show in the last check.
    bench->slider.SetRange(0, 7);
    GameUtility::LerpSlider(Easing::Linear, 0, 1, bench->slider, 2, 0, [&] { ended.push_back(1); });
    // Starts while the first movement is under way and replaces it, so the first one's callback is
    // never called.
    GameUtility::LerpSlider(Easing::OutExp, 0, 0.3f, bench->slider, 2, 0, [&] { ended.push_back(2); });
    Wait(1s);
    EXPECT_THAT(ended, ElementsAre(2));
    // The comparison allows only a few units of float rounding, so a movement that stops merely
    // close to 0.3 fails.
    EXPECT_FLOAT_EQ(bench->slider.normalizedValue(), 0.3f);
}

TEST_F(ControlsTest, RunsCountUpButASingleAndAWicketJump)
{
    auto& runs = *Attach<UIRunsTextLerpHelper>(bench->score);
    runs.SetValue1DashValue2(120, 2);
    // One run more is shown at once, as is the wicket on the next line: no time passes before the
    // text is read.
    runs.SetValue1DashValue2(121, 2);
    runs.SetValue1DashValue2(121, 3);
    EXPECT_EQ(bench->score.text(), "121-3");
    // Four runs more are counted up over half a second: after 250 ms the label stands halfway, at
    // 121 + 2 = 123.
    runs.SetValue1DashValue2(125, 3);
    Wait(250ms);
    EXPECT_EQ(bench->score.text(), "123-3");
    Wait(250ms);
    EXPECT_EQ(bench->score.text(), "125-3");
    runs.Set(0);
    EXPECT_EQ(bench->score.text(), "0");
}

TEST_F(ControlsTest, ATextEndsACountUntilTheNumberChanges)
{
    auto& rate = *Attach<UIFloatTextLerpHelper>(bench->score);
    // The first value has nothing to count from and is shown at once.
    rate.SetValue(6.5f);
    EXPECT_EQ(bench->score.text(), "6.50");
    rate.SetValue(8);
    // The text ends the count from 6.5 to 8. Setting 8 again is no change, so it must not start
    // the count anew and write over the dash.
    rate.SetText("-");
    rate.SetValue(8);
    Wait(1s);
    EXPECT_EQ(bench->score.text(), "-");
    // The new count starts from 8, the number last set, and not from 6.5, where the broken-off
    // count began. One frame later the label is therefore between 8 and 9.
    rate.SetValue(9);
    RunFrame();
    EXPECT_THAT(bench->score.text(), testing::StartsWith("8."));
}

TEST_F(ControlsTest, AValueChangesAtAConstantRate)
{
    auto& value = *Attach<UIChangeTextMeshOverTime>(bench->score);
    // The first value appears without an update, and 2.5 is rounded up to 3.
    value.SetValue(2.5f);
    EXPECT_EQ(bench->score.text(), "3");
    value.SetValueInstant(0);
    // The way from 0 to 100 takes about a second, so half a second gives 50. The tolerance of 5
    // leaves room for the length of a frame.
    value.SetValue(100);
    const Connection updates = FrameLoop::instance().update.Connect([&] { value.OnUpdate(); });
    Wait(500ms);
    EXPECT_NEAR(std::stoi(bench->score.text()), 50, 5);
    Wait(600ms);
    EXPECT_EQ(bench->score.text(), "100");
}

TEST_F(ControlsTest, QueuedAnimationsPlayInTurnAndStaleOnesNever)
{
    AnimationQueue queue;
    // Added before the time stamp is renewed, this entry is stale and must be dropped; its action
    // fails the test if it is ever started.
    queue.Add({.startAction = [] { FAIL(); }});
    queue.UpdateTimeStamp();
    queue.Add(AnimationQueueEntry::OfState({}, bench->motion, "Four", 1, 0.2f));
    queue.Add(AnimationQueueEntry::OfState({}, bench->motion, "Six", 1));
    const Connection updates =
        FrameLoop::instance().update.Connect([&] { queue.Update(FrameLoop::instance().frame().deltaTime); });
    // The checks fall at 150, 650 and 950 ms: nothing has started yet, then Four plays, then Six
    // has had its turn.
    Wait(150ms);
    EXPECT_EQ(bench->motion.state(), "");
    Wait(500ms);
    EXPECT_EQ(bench->motion.state(), "Four");
    Wait(300ms);
    EXPECT_EQ(bench->motion.state(), "Six");
}

TEST_F(ControlsTest, AHelpPanelClosesOnAnyTapButTheOneThatOpenedIt)
{
    const Node panel = Find("openPanel");
    // The opening button is among the closers: its first tap opens the panel without closing it
    // again, and a second one closes it. The label's parent stands for a tap on something other
    // than these buttons.
    for (const Node& closer : {Find("openButton"), Find("pager/leftButton"), bench->score.parent()})
    {
        Tap(Find("openButton"));
        Wait();
        EXPECT_TRUE(panel.activeSelf());
        Tap(closer);
        RunFrame();
        EXPECT_FALSE(panel.activeSelf());
    }
}

TEST_F(ControlsTest, AViewSnapsEasesAndGlidesToASection)
{
    using namespace GameUtility;
    // The same section gives two offsets, 100 apart, depending on which of its ends is aligned.
    // The loop leaves the view at 400, where the easing below begins.
    for (const auto& [location, offset] : {std::pair(AnchorLocation::Top, 300), {AnchorLocation::Bottom, 400}})
    {
        SnapScrollRectTo(bench->sections[1], bench->scroll, AnchorType::Y, location);
        EXPECT_EQ(bench->scroll.offset().y, offset);
    }

    auto& easer = *Attach<ScrollToBehaviourKVO>(bench->scroll);
    const Connection updates = FrameLoop::instance().update.Connect([&] { easer.OnUpdate(); });
    int arrivals = 0;
    easer.OnEnter();
    easer.SetScrollTarget(bench->sections[2], ScrollToBehaviourKVO::Mode::Vertical, false, [&] { ++arrivals; });
    // After 400 ms the view has not moved yet. It arrives within the next second, and the callback
    // must run once although updates go on.
    Wait(400ms);
    EXPECT_EQ(bench->scroll.offset().y, 400);
    Wait(1s);
    EXPECT_EQ(bench->scroll.offset().y, 650);
    EXPECT_EQ(arrivals, 1);

    std::vector<int> reached;
    bench->tabs->OnTabReached.Connect(bench->lifetime, [&](int tab) { reached.push_back(tab); });
    // Tabs count from 0, so this one leads to sections[1] and to 300, the offset of the Top snap
    // above. The easer is still being updated, but it has arrived and must not pull the view back.
    Tap(Find("tabs/tab").Each()[1]);
    Wait(1s);
    EXPECT_EQ(bench->scroll.offset().y, 300);
    EXPECT_THAT(reached, ElementsAre(1));
}

TEST_F(ControlsTest, TheRatingToggleTurnsItsDirectionAndGoesOnToThePotential)
{
    using Order = std::pair<SortMode, bool>;
    std::vector<Order> heard;
    bench->sorting->OnSortModeChanged.Connect(bench->lifetime, [&](SortMode m, bool up) { heard.push_back({m, up}); });
    // Three taps stay with OVR, going up, down and up. The fourth goes on to Potential, downwards,
    // the fifth turns it, and the sixth returns to OVR, downwards. Name, enabled directly, starts
    // upwards.
    for (int i = 0; i < 6; ++i)
        Tap(Find("sortToggle"));
    bench->sorting->EnableSortMode(SortMode::Name);
    EXPECT_THAT(heard, ElementsAre(Order(SortMode::OVR, true), Order(SortMode::OVR, false), Order(SortMode::OVR, true),
                                   Order(SortMode::Potential, false), Order(SortMode::Potential, true),
                                   Order(SortMode::OVR, false), Order(SortMode::Name, true)));
    EXPECT_FALSE(Find("sortToggle/descending").activeSelf());

    model::CricketerList cards = game::Game::instance().team().startingEleven();
    PlayerSortUtility::SortPlayers(cards, SortMode::OVR, false);
    EXPECT_TRUE(std::ranges::is_sorted(cards, std::greater(), &model::Cricketer::GetOverallForUI));
    // Cards of equal rating would pass the check above in any order, so the first must be truly
    // better than the last.
    EXPECT_GT(cards.front()->GetOverallForUI(), cards.back()->GetOverallForUI());
}

TEST_F(ControlsTest, AnEndlessListRecyclesWhereItMayAndElseSpringsBack)
{
    InfiniteScrollKVO& list = *bench->endless;
    FillEndless();
    const Connection updates = FrameLoop::instance().update.Connect([&] { list.OnUpdate(true); });
    // Position of an entry's top edge relative to the list's: negative once it has been scrolled
    // out above.
    const auto topOf = [&](int index) { return list.GetEntry(index).canvasRect().y - list.node.canvasRect().y; };
    std::vector<bool> recycled;
    list.SetOnRecycleCallback([&](bool toTop) { recycled.push_back(toTop); });
    Drag({700, 450}, {700, 250});
    EXPECT_EQ(topOf(0), -200);

    list.SetOnMovementCallback({});
    // From here on entries are recycled. Another 200 upwards would put the first entry at -400,
    // but two entries move to the end, 220 in height together, which leaves -180. The order is now
    // 2 to 7, 0, 1, so index 7 reads "1".
    list.thresholdOffsetMultiplier = 1;
    Drag({700, 450}, {700, 250});
    RunFrame();
    EXPECT_THAT(recycled, ElementsAre(false, false));
    EXPECT_EQ(Label(list.GetEntry(7)).text(), "1");
    EXPECT_EQ(topOf(0), -180);

    list.SetAllowedToRecycleAtTop(false);
    // Dragging down by 360 from -180 would put the first entry at 180. With no recycling at the
    // top the list holds back, staying below 50, and springs to 0 once released.
    Drag({700, 120}, {700, 480});
    EXPECT_GT(topOf(0), 0);
    EXPECT_LT(topOf(0), 50);
    Wait();
    EXPECT_EQ(topOf(0), 0);
    EXPECT_TRUE(list.GetIsInteractable());

    list.ApplyEasing(list.GetEntry(5));
    // The node is kept, and not its index, because recycling during the movement can put another
    // entry at index 5.
    const Node eased = list.GetEntry(5);
    list.SetOnMovementCallback([] {});
    Wait(1s);
    EXPECT_NEAR(eased.canvasRect().center().y, list.node.canvasRect().center().y, 155);

    const Node third = list.GetEntry(2);
    // Indices 0 and 1 remain. The third entry is hidden but not destroyed, so asking for index 2
    // returns the same node.
    list.HideAfterIndex(1);
    EXPECT_EQ(list.GetListCount(), 2);
    EXPECT_EQ(list.GetOrCreateEntry(2), third);
}

TEST_F(ControlsTest, PiecesOfLayoutDoTheirJobsWithoutCode)
{
    EXPECT_TRUE(Find("inFrontend").activeSelf());
    EXPECT_FALSE(Find("inMatch").activeSelf());
    Tap(Find("info"));
    EXPECT_THAT(run->ui.smallInfos, ElementsAre("Report a Problem"));
    Tap(Find("legal"));
    EXPECT_TRUE(run->app().IsInLongTimeOut());

    // The target is visible before the visit to the squad screen and hidden after the return.
    EXPECT_TRUE(Find("target").activeSelf());
    Tap(Find("toSquad"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::SquadScreen);
    ASSERT_TRUE(manager->ReturnToPreviousScreen());
    Wait();
    EXPECT_FALSE(Find("target").activeSelf());
}

TEST_F(ControlsTest, ADialogButtonThatNamesNoDialogSaysSoAsItIsBuiltAndThenDoesNothing)
{
    const struct
    {
        const char* layout;
        const char* error;
    } cases[] = {
        {"MisnamedDialogButton", "Could not find type of UINoSuchDialogBox"},
        // A class of the game's that is no dialog.
        {"ScreenDialogButton", "type SquadScreen is not derived from UIDialogBox"},
    };
    for (const auto& c : cases)
    {
        const Node button = window->Load(c.layout, bench->node);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(c.error))) << c.layout;
        // The error from loading is dropped, so that the check after the tap sees only what the
        // tap itself logs.
        ForgetErrors();
        Tap(button);
        EXPECT_THAT(log.Errors(), IsEmpty()) << c.layout;
        EXPECT_FALSE(manager->dialogBoxManager.IsShowingAnyDialog()) << c.layout;
        EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen) << c.layout;
        button.Destroy();
    }
}

TEST_F(ControlsTest, AMirroredPictureFillsFromItsOriginAndSqueezesWhatItDraws)
{
    using Quad = std::array<float, 4>;
    const Node image = bench->mirrored;
    // Runs a frame first, so that changed attributes reach the parts, then returns each part as x,
    // y, width and height.
    const auto parts = [&] {
        RunFrame();
        std::vector<Quad> quads;
        for (const Node& part : image.FindDeep("part").Each())
            quads.push_back({part.rect().x, part.rect().y, part.rect().width, part.rect().height});
        return quads;
    };
    EXPECT_THAT(parts(),
                ElementsAre(Quad{0, 0, 64, 64}, Quad{64, 0, 64, 64}, Quad{0, 64, 64, 64}, Quad{64, 64, 64, 64}));

    // A quarter of the 128 wide picture is 32, so the left parts shrink to 32 and the right ones
    // to nothing. Origin 0 fills from the other side, from 96 to 128.
    image.Set("fillAmount", 0.25f);
    EXPECT_THAT(parts(), ElementsAre(Quad{0, 0, 32, 64}, Quad{32, 0, 0, 64}, Quad{0, 64, 32, 64}, Quad{32, 64, 0, 64}));
    image.Set("fillOrigin", 0);
    EXPECT_THAT(parts(),
                ElementsAre(Quad{96, 0, 0, 64}, Quad{96, 0, 32, 64}, Quad{96, 64, 0, 64}, Quad{96, 64, 32, 64}));
    image.Set("fillMethod", std::string("vertical"));
    EXPECT_THAT(parts(), ElementsAre(Quad{0, 0, 64, 32}, Quad{64, 0, 64, 32}, Quad{0, 32, 64, 0}, Quad{64, 32, 64, 0}));
    // Radial cuts both ways at once: only the 32 by 32 corner at the top right keeps an area.
    image.Set("fillMethod", std::string("radial"));
    EXPECT_THAT(parts(), ElementsAre(Quad{96, 0, 0, 32}, Quad{96, 0, 32, 32}, Quad{96, 32, 0, 0}, Quad{96, 32, 32, 0}));
    // So small an amount leaves no parts at all, rather than very thin ones.
    image.Set("fillAmount", 0.0009f);
    EXPECT_THAT(parts(), IsEmpty());
}

TEST_F(ControlsTest, AFadedElementRestartsItsAnimationOnlyWhenItComesBack)
{
    bench->fading->SetActive(true);
    Wait();
    // Already shown, the element keeps its animation running. Hiding only takes the alpha to 0 and
    // leaves the node active, and the next showing starts the animation from 0.
    bench->fading->SetActive(true);
    EXPECT_GT(bench->fadingMotion.normalizedTime(), 0);
    bench->fading->SetActive(false);
    EXPECT_EQ(bench->fading.node.alpha(), 0);
    EXPECT_TRUE(bench->fading.node.activeInHierarchy());
    bench->fading->SetActive(true);
    EXPECT_EQ(bench->fadingMotion.normalizedTime(), 0);
}

TEST_F(ControlsTest, AllAreDrawnWithoutAWarningInEachLanguageAndSize)
{
    bench->scattered.areaDistance = 40;
    bench->scattered.Show(12, [](const Node&, int) {});
    bench->pager->Setup("Attacking field", 1, 5);
    bench->selector->Setup(0, {"Benachrichtigungseinstellungen", "Off"}, {});
    bench->sorting->EnableSortMode(SortMode::OVR);
    FillEndless();
    Tap(bench->cooldown.node);
    // Tapped last, since any later tap would close the panel that this one opens.
    Tap(Find("openButton"));
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        Wait();
        Shoot("Controls" + std::to_string(width));
        // Set after the picture is taken, so the first size is drawn in the starting language and
        // the other two in German.
        SetLanguage(GameLanguage::German);
    }
    // Each item must lie within areaDistance, 40, of the point (50, 50); the extra 0.01 is for
    // rounding.
    for (const Node& pip : bench->scattered.getItems())
        EXPECT_LE(std::hypot(pip.rect().center().x - 50, pip.rect().center().y - 50), 40.01f);
}
