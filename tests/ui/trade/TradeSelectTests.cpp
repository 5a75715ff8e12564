/*
 * Checks the trade challenge select screen, its entries and branch popup, and the dialog that
 * advertises a challenge event. Most tests follow one order: change the client's record or a copy
 * of the design data, open the screen, then read the entries built from it. Changes come before
 * Open() because the entries take their state when the screen is built. Sections and tabs are
 * found by the numeric value of the challenge type, which ties the name table, the section nodes
 * and the enum together. The later fixtures add the event dialog, first with the base fixture's
 * screens and then on the real home screen.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "client/Client.h"
#include "foundation/text/Formatting.h"
#include "game/economy/TradeChallengeManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/databases/Databases.h"
#include "model/design/DataVersion.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TradeChallengeDesignData.h"
#include "ui/UiTest.h"
#include "ui/trade/TradeRequests.h"
#include "ui/trade/Trade_ChallengeSelectScreen.h"

namespace
{

using model::ChallengeType;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Trade_ChallengeSelectScreen;
using ui::UITradeChallengeEntry;
using State = UITradeChallengeEntry::State;

// The shared helpers look up the current screen on each call. They can be used just while the
// select screen is on, so an entry that is needed after leaving has to be fetched before.
class TradeSelect : public UiTest
{
protected:
    game::TradeChallengeManager& trades() { return game().tradeChallengeManager; }
    // A reference to the record the trade manager itself reads, so a write through it changes what
    // the next opened screen shows. It does not touch the server's career.
    model::TradeChallengeUserData& record() { return trades().data(); }

    static const model::TradeChallengeEntry& Challenge(int id)
    {
        // Dereferences the lookup's result, so the id has to be one that the database knows.
        return *model::Databases::instance().tradeChallengeDatabase().GetTradeChallenge(id);
    }

    Trade_ChallengeSelectScreen& Open()
    {
        // Waits after the change of screen, so that callers find the strip already built and at
        // rest.
        GoTo(game::Screen::Trade_ChallengeSelectScreen);
        Wait();
        auto& screen = dynamic_cast<Trade_ChallengeSelectScreen&>(*manager->currentScreen());
        return screen;
    }

    /// Eases the strip to the type's section, as its tab does.
    void ShowSection(ChallengeType type)
    {
        Tap(Tab(type));
        Wait();
    }

    Trade_ChallengeSelectScreen& screen()
    {
        return dynamic_cast<Trade_ChallengeSelectScreen&>(*manager->currentScreen());
    }

    scene::Toggle Tab(ChallengeType type) { return scene::Toggle(screen().node.FindDeep(TabName(type))); }

    static std::string TabName(ChallengeType type)
    {
        // The order must follow the values of ChallengeType: value 1 gives "tabDailies". There is
        // no name for Count, so callers that walk the enum leave it out.
        static const char* kSections[] = {"Repeatables",      "Dailies",        "TierChallenges",
                                          "CareerChallenges", "TOTWChallenges", "LimitedTimeChallenges",
                                          "WeeklyChallenges"};
        return std::string("tab") + kSections[static_cast<int>(type)];
    }

    ui::UITradeChallengeCategorySection& Section(ChallengeType type)
    {
        // Takes the section by the type's value, so the section nodes must stand in the enum's
        // order. With Count, at() throws instead of reading past the end.
        const scene::Node sections(&screen(), "m_ChallengeSections");
        return *scene::Attach<ui::UITradeChallengeCategorySection>(sections.Each().at(static_cast<int>(type)));
    }

    UITradeChallengeEntry& EntryOf(ChallengeType type, int id)
    {
        // Searches the shown entries alone. A missing one throws with its id, so the test fails
        // with a reason and not on a null pointer.
        for (UITradeChallengeEntry* entry : Section(type).ShownEntries())
            if (entry->challenge()->id == id)
                return *entry;
        throw std::out_of_range("No entry for challenge " + std::to_string(id));
    }

    std::vector<int> ShownIds(ChallengeType type)
    {
        // Keeps the order of the strip, which the tests on sorting compare.
        std::vector<int> ids;
        for (UITradeChallengeEntry* entry : Section(type).ShownEntries())
            ids.push_back(entry->challenge()->id);
        return ids;
    }

    /// A branched parent that the new club may open, and its branches.
    const model::BranchedTradeChallengeEntry& OpenParent()
    {
        // The cast gives null for a challenge without branches, and the null check comes first in
        // the condition. Of the branched ones, a branch itself or a parent still locked for this
        // club is passed over.
        for (const model::TradeChallengeEntry* entry : trades().GetTradeChallengeEntries(ChallengeType::Tier))
            if (const auto* parent = dynamic_cast<const model::BranchedTradeChallengeEntry*>(entry);
                parent && parent->IsParent() && parent->Unlocked(game().criteriaContext()))
                return *parent;
        throw std::out_of_range("No open tier challenge");
    }
};

// Compares the tabs and sections with what the manager reports for each type, then checks the
// state in which the screen opens.
TEST_F(TradeSelect, OnlyTheTypesWithChallengesHaveTabsAndTheFirstIsOnWithoutAScroll)
{
    Trade_ChallengeSelectScreen& select = Open();
    for (const ChallengeType type : EnumValues<ChallengeType>())
    {
        // Count is no type of challenge and has neither a tab name nor a section, so both lookups
        // would fail on it.
        if (type == ChallengeType::Count)
            continue;
        // Tab and section follow different questions: the tab needs a visible challenge, the
        // section any entry at all. A type can therefore have a section and no tab.
        const bool has = trades().GetVisibleChallengeCount(type, true) > 0;
        EXPECT_EQ(Tab(type).activeSelf(), has) << EnumName(type);
        EXPECT_EQ(Section(type).node.activeSelf(), !trades().GetTradeChallengeEntries(type).empty()) << EnumName(type);
    }
    EXPECT_TRUE(Tab(ChallengeType::Repeatable).isOn());
    EXPECT_FLOAT_EQ(select.scrollPosition(), 0);
    EXPECT_FALSE(select.isScrollingToSection());
    EXPECT_FALSE(scene::Node(&select, "m_NoChallengesContainer").activeSelf());
    Shoot("trade-select");
}

// Covers both directions: a tab moves the strip, and moving the strip by hand changes the tab.
TEST_F(TradeSelect, ATabEasesTheStripToItsSectionAndADragLightsTheMostVisibleSection)
{
    Trade_ChallengeSelectScreen& select = Open();
    const scene::Toggle daily = Tab(ChallengeType::DailyPTC);
    ASSERT_TRUE(daily.activeSelf());
    Tap(daily);
    // A single frame, to catch the strip while it is still easing; the Wait() below lets it
    // arrive.
    RunFrame();
    EXPECT_TRUE(select.isScrollingToSection());
    EXPECT_EQ(select.requestedSectionIndex(), static_cast<int>(ChallengeType::DailyPTC));
    Wait();
    EXPECT_FALSE(select.isScrollingToSection());
    EXPECT_FALSE(select.isSuppressingToggles());
    // At rest no section is requested, which the screen reports as -1.
    EXPECT_EQ(select.requestedSectionIndex(), -1);
    EXPECT_GT(select.scrollPosition(), 0);
    EXPECT_TRUE(daily.isOn());

    // Back to the start by hand: the first section shows whole again, and its tab lights.
    const scene::Rect strip = scene::Node(&select, "m_Scroll").canvasRect();
    // Dragging to the right pulls the strip back to its start. One drag covers the width less 120,
    // so 880 on a strip 1000 wide; three of them bring back more than one section's scroll can
    // need here.
    for (int i = 0; i < 3; ++i)
        Drag({strip.x + 100, strip.center().y}, {strip.x + strip.width - 20, strip.center().y});
    Wait();
    EXPECT_TRUE(Tab(ChallengeType::Repeatable).isOn());
    EXPECT_EQ(select.lastVisibleSectionIndex(), static_cast<int>(ChallengeType::Repeatable));
}

// A scroll target that matches a type changes the lit tab alone, without moving the strip; one
// that matches nothing must leave the tabs as they were and usable.
TEST_F(TradeSelect, AScrollTargetLightsTheTabOfATypeNamedInAnyCaseAndNothingElse)
{
    Trade_ChallengeSelectScreen& select = Open();
    const float start = select.scrollPosition();
    for (const char* unknown : {"winter_25", "Count", ""})
    {
        // Suppressed on purpose before the call, so that the check below shows that
        // SetScrollTarget lifts it even when the name matches no section. "Count" is an enumerator
        // and still must not match.
        select.SuppressToggleUpdate();
        select.SetScrollTarget(unknown);
        EXPECT_FALSE(select.isSuppressingToggles()) << unknown;
        EXPECT_TRUE(Tab(ChallengeType::Repeatable).isOn()) << unknown;
    }
    select.SetScrollTarget("dailyptc");
    EXPECT_TRUE(Tab(ChallengeType::DailyPTC).isOn());
    EXPECT_EQ(select.lastVisibleSectionIndex(), static_cast<int>(ChallengeType::DailyPTC));
    RunFrame();
    EXPECT_FALSE(select.isScrollingToSection());
    // The strip stays at its start although the lit tab belongs to a later section.
    EXPECT_FLOAT_EQ(select.scrollPosition(), start);
}

// Prepares three daily challenges in three states and checks how each entry shows its own, then
// compares them with the repeatable ones.
TEST_F(TradeSelect, EntriesShowTheirStateAndOnlyThoseThatCanBeOpenedHaveAButton)
{
    // The test needs one challenge for each state and indexes the list without a check.
    ASSERT_GE(record().activeDailyChallengeIDs.size(), 3u);
    const int claimed = record().activeDailyChallengeIDs[0];
    const int started = record().activeDailyChallengeIDs[1];
    const int fresh = record().activeDailyChallengeIDs[2];
    // A claimed daily challenge is entered in two places: the day's list and the count of claims
    // by id.
    record().claimedDailyChallengeIDs = {claimed};
    record().claimedChallengeIDs[claimed] = 1;
    // One card in a slot is enough to make the challenge count as started. It has to be done
    // before Open(), which builds the entries.
    trades().GetTradeChallengeProgress(started).SetPlayerAtIndex(0,
                                                                 game().team().squadManager.reservePlayers()[0]->uid);
    Open();

    const struct
    {
        int id;
        State state;
        bool opens;
    } cases[] = {{claimed, State::Claimed, false}, {started, State::Progress, true}, {fresh, State::Start, true}};
    for (const auto& c : cases)
    {
        UITradeChallengeEntry& entry = EntryOf(ChallengeType::DailyPTC, c.id);
        EXPECT_EQ(entry.state(), c.state) << c.id;
        EXPECT_EQ(scene::Node(&entry, "m_OpenChallengeButton").activeSelf(), c.opens) << c.id;
        const std::vector<scene::Node> states = scene::Node(&entry, "m_StateObjects").Each();
        // There is one object for each state, in the order of State, and exactly the one at the
        // entry's own state may be active.
        for (int index = 0; index < std::ssize(states); ++index)
            EXPECT_EQ(states[index].activeSelf(), index == static_cast<int>(c.state)) << c.id << " " << index;
        // A daily challenge counts down to the next day's challenges, whatever its state.
        EXPECT_TRUE(scene::Node(&entry, "m_TimerContainer").activeSelf());
        EXPECT_TRUE(scene::Node(&entry, "m_EndsInText").activeSelf());
        EXPECT_TRUE(entry.isCountingDown()) << c.id;
    }
    // The claimed one goes after the others.
    EXPECT_EQ(ShownIds(ChallengeType::DailyPTC).back(), claimed);
    // Repeatables keep the manager's order and never count down.
    std::vector<int> repeatables;
    for (const model::TradeChallengeEntry* entry : trades().GetTradeChallengeEntries(ChallengeType::Repeatable))
        repeatables.push_back(entry->id);
    // Compares whole lists, so a missing, extra or moved entry fails as well.
    EXPECT_EQ(ShownIds(ChallengeType::Repeatable), repeatables);
    EXPECT_FALSE(EntryOf(ChallengeType::Repeatable, repeatables.front()).isCountingDown());
    // A pack tile's button tells what the pack's cards are drawn from.
    UITradeChallengeEntry& tile = EntryOf(ChallengeType::Repeatable, repeatables.front());
    // An empty text would let the comparison with the help label below pass without showing
    // anything.
    ASSERT_FALSE(tile.GetPackRewardDropText().empty());
    const scene::Node help = tile.node.FindDeep("m_HelpInfo/openPanel");
    EXPECT_FALSE(help.activeSelf());
    Tap(scene::Node(&tile, "m_InfoButton"));
    RunFrame();
    EXPECT_TRUE(help.activeSelf());
    EXPECT_EQ(scene::Label(help.FindDeep("infoText")).text(), tile.GetPackRewardDropText());
    Shoot("trade-select-pack-help");
    ShowSection(ChallengeType::DailyPTC);
    Shoot("trade-select-states");

    // Leaving the screen stops the countdowns.
    UITradeChallengeEntry& daily = EntryOf(ChallengeType::DailyPTC, fresh);
    GoTo(game::Screen::HomeScreen);
    EXPECT_FALSE(daily.isCountingDown());
}

TEST_F(TradeSelect, AnOpenChallengeGoesToTheSelectPlayersScreenOnItsId)
{
    const int fresh = record().activeDailyChallengeIDs.at(0);
    Open();
    // Brings the section into view first, so that the tap below lands on the entry's button.
    ShowSection(ChallengeType::DailyPTC);
    Tap(scene::Node(&EntryOf(ChallengeType::DailyPTC, fresh), "m_OpenChallengeButton"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::Trade_SelectPlayersScreen);
    // Back on the select screen, the strip is rebuilt.
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::Trade_ChallengeSelectScreen);
    // Looked up again, as the entries are built anew on return. No card was put in, so the state
    // is still Start.
    EXPECT_EQ(EntryOf(ChallengeType::DailyPTC, fresh).state(), State::Start);
}

// Claims one branch before the screen opens and another while the popup is up, and checks the
// counts and the order both times.
TEST_F(TradeSelect, ABranchParentOpensItsPopupWithTheUnclaimedBranchesFirst)
{
    const model::BranchedTradeChallengeEntry& parent = OpenParent();
    // Two branches are needed: one claimed from the start and one left to claim later.
    ASSERT_GE(parent.branches.size(), 2u);
    const int claimedBranch = parent.branches.front();
    // The first branch is the one claimed, so finding it last in the popup shows that the claimed
    // ones were moved back and not just left in place.
    record().claimedChallengeIDs[claimedBranch] = 1;
    Trade_ChallengeSelectScreen& select = Open();

    UITradeChallengeEntry& entry = EntryOf(parent.challengeType, parent.id);
    EXPECT_EQ(entry.state(), State::BranchedProgress);
    const std::string fraction = GameUtility::LabelText::Fraction(1, static_cast<int>(parent.branches.size()));
    EXPECT_EQ(scene::Label(&entry, "m_InProgressCompletedFractionText").text(), fraction);
    // One claimed of all the branches: with four, the slider stands at 0.25. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(scene::Slider(&entry, "m_InProgressCompletedSlider").normalizedValue(),
                1.0f / static_cast<float>(parent.branches.size()), 1e-4f);

    ShowSection(parent.challengeType);
    Tap(scene::Node(&entry, "m_OpenChallengeButton"));
    Wait();
    ui::UITrade_ChallengeSelectDialogBox& popup = *select.branchSelectDialog();
    ASSERT_TRUE(popup.node.activeSelf());
    EXPECT_TRUE(popup.isSetUp());
    EXPECT_EQ(popup.challenge(), &parent);
    EXPECT_EQ(scene::Label(&popup, "m_HeaderText").text(), parent.GetTitle());
    ASSERT_EQ(popup.subChallenges().size(), parent.branches.size());
    EXPECT_EQ(popup.subChallenges().back()->challenge()->id, claimedBranch);
    EXPECT_EQ(popup.subChallenges().back()->state(), State::Claimed);
    EXPECT_EQ(popup.mainChallenge()->state(), State::BranchedProgress);
    Shoot("trade-branches");

    // Coming back to the screen with the popup open builds it with the new claims.
    const int secondBranch = popup.subChallenges().front()->challenge()->id;
    record().claimedChallengeIDs[secondBranch] = 1;
    GoTo(game::Screen::HomeScreen);
    manager->OnBackButton();
    Wait();
    // The manager returns to the same screen object, so the reference `select` may still be used.
    ASSERT_EQ(manager->currentScreen(), &select);
    ui::UITrade_ChallengeSelectDialogBox& again = *select.branchSelectDialog();
    ASSERT_TRUE(again.node.activeSelf());
    EXPECT_TRUE(again.isSetUp());
    // Counts by each entry's state: the branch claimed at the start and the one claimed while the
    // popup was open.
    EXPECT_EQ(std::ranges::count(again.subChallenges(), State::Claimed, &UITradeChallengeEntry::state), 2);

    // The close button hides it, and it is built again when it is next opened.
    select.HideChallengeSelectDialog();
    EXPECT_FALSE(screen().branchSelectDialog()->isSetUp());
}

// With every branch claimed, the parent offers its own reward, and claiming it closes the popup
// and asks for a card reveal.
TEST_F(TradeSelect, AParentWhoseBranchesAreAllClaimedIsClaimedFromItsPopup)
{
    const model::BranchedTradeChallengeEntry& parent = OpenParent();
    // The claims are written to the server's career and then applied to the game, so both sides
    // agree that the branches are done before the parent is claimed through the popup.
    run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
        for (const int branch : parent.branches)
            career.Edit<model::TradeChallengeUserData>().claimedChallengeIDs[branch] = 1;
        game().Apply(career.Read<model::TradeChallengeUserData>());
    });
    Trade_ChallengeSelectScreen& select = Open();
    UITradeChallengeEntry& entry = EntryOf(parent.challengeType, parent.id);
    ASSERT_EQ(entry.state(), State::BranchedReadyToClaim);
    ShowSection(parent.challengeType);
    Tap(scene::Node(&entry, "m_OpenChallengeButton"));
    Wait();
    ui::UITrade_ChallengeSelectDialogBox& popup = *select.branchSelectDialog();
    ASSERT_TRUE(popup.node.activeSelf());
    Shoot("trade-branches-claim");

    Tap(scene::Node(popup.mainChallenge(), "m_ClaimButton"));
    // The claim takes effect some frames after the tap, so the test runs until the manager reports
    // it, and fails if that does not happen.
    ASSERT_TRUE(run->RunUntil([&] { return trades().IsChallengeClaimed(parent.id); }));
    Wait();
    EXPECT_FALSE(popup.node.activeSelf());
    // The parent's card is revealed.
    EXPECT_THAT(ui().Requested<game::PlayerReveal>(), testing::SizeIs(1));
}

// Sets a title far wider than an entry and compares the right edges of the text and of its entry.
TEST_F(TradeSelect, ALongNameStaysInItsEntry)
{
    Trade_ChallengeSelectScreen& select = Open();
    UITradeChallengeEntry& entry = EntryOf(ChallengeType::DailyPTC, record().activeDailyChallengeIDs.at(0));
    const scene::Label title(&entry, "m_ChallengeTitle");
    title.SetText(std::string(80, 'W'));
    // Gives the layout a frame to take in the new text before the rectangles are read.
    RunFrame();
    const scene::Rect box = entry.node.canvasRect();
    const scene::Rect text = title.canvasRect();
    EXPECT_LE(text.x + text.width, box.x + box.width);
    EXPECT_EQ(manager->currentScreen(), &select);
}

}

// Uses one view for several challenges in turn, so what the previous one showed has to be hidden
// again.
TEST_F(TradeSelect, ARewardViewShowsThePackOrTheCardThatItsChallengePays)
{
    Open();
    auto& view = Place<ui::UITradeChallengeEntryReward>("UITradeChallengeEntryReward");
    const scene::Node pack(&view, "m_PackReward");
    const scene::Node card(&view, "m_PlayerReward");
    // Challenge 85 pays a pack and 83 a card. The third case returns to 85, to show that the view
    // also switches back from a card to a pack.
    const struct
    {
        int id;
        bool showsPack, showsCard;
    } cases[] = {{85, true, false}, {83, false, true}, {85, true, false}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(trades().GetReward(c.id)) << c.id;
        view.Setup(Challenge(c.id));
        EXPECT_EQ(pack.activeSelf(), c.showsPack) << c.id;
        EXPECT_EQ(card.activeSelf(), c.showsCard) << c.id;
    }
    const ui::UIPlayerData& shown = *scene::Attach<ui::UIPlayerData>(card);
    // The loop ended on a pack, so the card has to be set up once more before it is read.
    view.Setup(Challenge(83));
    ASSERT_TRUE(shown.Player());
    // For a card reward the amount is not a quantity: it holds the database id of the card.
    EXPECT_EQ(shown.Player()->databaseId, trades().GetReward(83)->amount);
    EXPECT_TRUE(shown.Player()->Unsellable());
}

TEST_F(TradeSelect, WithNoChallengeToShowThereAreNoTabsAndTheScreenSaysSo)
{
    // Works on a copy, which takes effect when SetData() hands it over below.
    model::TradeChallengeDesignData design = *model::TradeChallengeDesignData::instance();
    std::vector<int> every;
    for (const model::TradeChallengeEntry* entry :
         model::Databases::instance().tradeChallengeDatabase().GetAllTradeChallenges())
        every.push_back(entry->id);
    // Disables each id in the database, so no type has a challenge left, whatever the club could
    // otherwise open.
    design.disabledChallenges.insert(design.disabledChallenges.begin(), {model::DataVersion(), every});
    app().client.titleDataManager.SetData(design);

    Trade_ChallengeSelectScreen& select = Open();
    for (const ChallengeType type : EnumValues<ChallengeType>())
        if (type != ChallengeType::Count)
        {
            EXPECT_FALSE(Tab(type).activeSelf()) << EnumName(type);
            EXPECT_FALSE(Section(type).node.activeSelf()) << EnumName(type);
        }
    EXPECT_TRUE(scene::Node(&select, "m_NoChallengesContainer").activeSelf());
    Shoot("trade-select-empty");
}

// Moves one challenge into an event that starts during the test, and watches its entry change by
// itself from locked to open.
TEST_F(TradeSelect, AChallengeScheduledForLaterCountsDownToItsStartAndThenToItsEnd)
{
    // The team-of-the-week challenge is put in an event that begins in a moment and runs for a day.
    const int id = 117;
    model::TradeChallengeDesignData design = *model::TradeChallengeDesignData::instance();
    const int64_t now = ToTicks(game().now());
    model::TradeChallengeEvent event;
    event.eventID = "soon";
    // Starts 3 seconds from now and ends after 25 hours. The event's dates are ticks, so the spans
    // are added as tick counts.
    event.startDateUTC = now + TimeSpan(std::chrono::seconds(3)).count();
    event.endDateUTC = now + TimeSpan(std::chrono::hours(25)).count();
    event.tradeChallenges = {{.challengeID = id}};
    design.challengeEvents.insert(design.challengeEvents.begin(), event);
    app().client.titleDataManager.SetData(design);
    // The club already meets the challenge's criteria, so the Locked state below can come from the
    // start date alone.
    ASSERT_TRUE(Challenge(id).Unlocked(game().criteriaContext()));

    Open();
    auto& entry = Place<ui::UITradeChallengeFullEntry>("UITradeChallengeFullEntry");
    entry.Setup(&Challenge(id));
    EXPECT_EQ(entry.state(), State::Locked);
    EXPECT_TRUE(scene::Node(&entry, "m_StartsInText").activeSelf());
    EXPECT_FALSE(scene::Node(&entry, "m_EndsInText").activeSelf());
    EXPECT_TRUE(entry.isCountingDown());

    // Five seconds pass the start, which was three away. Setup() is not called again: the entry
    // has to change its state when its countdown runs out.
    Wait(std::chrono::seconds(5));
    EXPECT_EQ(entry.state(), State::Start);
    EXPECT_FALSE(scene::Node(&entry, "m_StartsInText").activeSelf());
    EXPECT_TRUE(scene::Node(&entry, "m_EndsInText").activeSelf());
    EXPECT_TRUE(entry.isCountingDown());
}

// With a refresh an hour in the past there is no time left to count, so the entry keeps its timer
// container but runs no countdown.
TEST_F(TradeSelect, ARefreshTimeThatHasPassedShowsNoCountdown)
{
    model::TimeGlobalData times = *model::TimeGlobalData::instance();
    times.dailyRefreshTimeUTC = ToTicks(game().now() - std::chrono::hours(1));
    app().client.titleDataManager.SetData(times);
    Open();
    UITradeChallengeEntry& daily = EntryOf(ChallengeType::DailyPTC, record().activeDailyChallengeIDs.at(0));
    EXPECT_FALSE(daily.isCountingDown());
    EXPECT_TRUE(scene::Node(&daily, "m_TimerContainer").activeSelf());
}

/// The dialog that advertises a trade-challenge event, on a home screen that notes its start-up chain.
class TradeUpsell : public TradeSelect
{
protected:
    /// The autumn event, whose upsell pays a card and features six more; it is given two more rewards.
    static model::TradeChallengeEvent Event(bool enabled)
    {
        // Takes a copy, so that a test can switch the upsell on or off for itself. The lookup is
        // dereferenced, so the design data must hold event 118.
        model::TradeChallengeEvent event = *model::TradeChallengeDesignData::instance()->GetTimedEventData(118);
        event.upsell.enabled = enabled;
        // The two rewards go to the end, which leaves the event's own card first; the dialog shows
        // the first reward.
        event.upsell.itemIDs->insert(event.upsell.itemIDs->end(), {"SC_500", "HC_20"});
        return event;
    }

    ui::UITradeChallengeUpsaleDialogBox& dialog() { return ui::GetDialog<ui::UITradeChallengeUpsaleDialogBox>(); }
};

// Shows the dialog three times in a row with different data, without hiding it in between, so each
// Show() has to replace what the last one left.
TEST_F(TradeUpsell, ItShowsTheFirstRewardAndTheFeaturedCardsAndCountsAsSeen)
{
    const model::TradeChallengeEvent event = Event(true);
    dialog().Show(event);
    Wait();
    EXPECT_TRUE(dialog().IsShown());
    EXPECT_TRUE(trades().HasSeenUpsell(event.GetUniqueID()));
    EXPECT_EQ(scene::Label(&dialog(), "m_TitleText").text(), event.upsell.GetTitle());
    const scene::Node reward(&dialog(), "m_Reward");
    EXPECT_TRUE(reward.activeSelf());
    // One reward view, although the event now lists three rewards.
    EXPECT_EQ(reward.Each().size(), 1u);
    EXPECT_EQ(scene::Attach<ui::UIRewardItem>(reward)->type(), ui::UIRewardItem::RewardContainerType::Player);
    int shownCards = 0;
    // Views without a card are hidden, so the active ones are counted and not the nodes.
    for (const scene::Node& card : scene::Node(&dialog(), "m_Cricketers").Each())
        shownCards += card.activeSelf() ? 1 : 0;
    EXPECT_EQ(shownCards, std::ssize(*event.upsell.playerVariants));
    Shoot("trade-upsell");

    // Without reward texts there is no reward view.
    model::TradeChallengeEvent bare = event;
    bare.upsell.itemIDs.reset();
    dialog().Show(bare);
    EXPECT_FALSE(reward.activeSelf());

    // The language changes before Show(), so that the texts are set in German; the button must
    // then still lie within the canvas.
    SetLanguage(GameLanguage::German);
    dialog().Show(event);
    Wait();
    const scene::Rect button = scene::Node(&dialog(), "m_GoToButton").canvasRect();
    EXPECT_GE(button.x, 0);
    EXPECT_LE(button.x + button.width, window->canvas().canvasRect().width);
    Shoot("trade-upsell-de");
}

// The dialog drops the event as well as hiding, and marking it as seen does not depend on whether
// it was displayed.
TEST_F(TradeUpsell, AnUpsellThatIsSwitchedOffHidesAtOnceAndStillCountsAsSeen)
{
    const model::TradeChallengeEvent event = Event(false);
    dialog().Show(event);
    Wait();
    EXPECT_FALSE(dialog().IsShown());
    EXPECT_FALSE(dialog().eventData());
    EXPECT_TRUE(trades().HasSeenUpsell(event.GetUniqueID()));
}

// Leaves the dialog by its button and checks that the screen it opens can still be used, then that
// one step back leads home.
TEST_F(TradeUpsell, GoingToTheChallengesOpensTheStripWithItsTabsWorking)
{
    dialog().Show(Event(true));
    Wait();
    Tap(scene::Node(&dialog(), "m_GoToButton"));
    Wait();
    ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::Trade_ChallengeSelectScreen);
    EXPECT_FALSE(dialog().IsShown());
    // The event's id names no type: nothing changes, and the tabs still move the strip.
    EXPECT_FALSE(screen().isSuppressingToggles());
    EXPECT_TRUE(Tab(ChallengeType::Repeatable).isOn());
    ShowSection(ChallengeType::DailyPTC);
    EXPECT_GT(screen().scrollPosition(), 0);
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
}

/// The same on the real home screen, whose start-up chain the dialog is a step of.
class TradeUpsellOnHome : public TradeUpsell
{
protected:
    // The constructor runs before SetUp(), so the list is already empty when the set-up begins.
    TradeUpsellOnHome() { blankScreens.clear(); }
};

// The request for the daily login reward stands for the start-up chain going on: closing the
// dialog adds one, going to the challenges adds none.
TEST_F(TradeUpsellOnHome, ClosingItOnHomeGoesOnWithTheStartUpDialogsAndGoingToTheChallengesDoesNot)
{
    // The chain may already have asked for this reward when home opened, so the checks count from
    // here and not from zero.
    const int offered = ui().CountRequests<game::DailyLoginReward>();
    dialog().Show(Event(true));
    Wait();
    Tap(scene::Node(&dialog(), "closeButton"));
    Wait();
    EXPECT_FALSE(dialog().IsShown());
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), offered + 1);

    dialog().Show(Event(true));
    Wait();
    Tap(scene::Node(&dialog(), "m_GoToButton"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::Trade_ChallengeSelectScreen);
    // Still one more than at the start: that one came from the first closing.
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), offered + 1);
}

// Checks the same event in two places: the dialog, which shows its first reward, and the home
// screen's widget, which shows all three packs.
TEST_F(TradeUpsellOnHome, AnEventThatNamesItsPacksByTheirIdsShowsThemOnTheDialogAndTheHomeCard)
{
    // The winter event names its three packs by their ids; it is moved to run now.
    model::TradeChallengeDesignData design = *model::TradeChallengeDesignData::instance();
    // A reference into the local copy, so the new dates below change `design` and reach the game
    // with SetData(). The result of the search is dereferenced, so the event must exist.
    model::TradeChallengeEvent& winter =
        *std::ranges::find(design.challengeEvents, "winter_25", &model::TradeChallengeEvent::eventID);
    // Taken before the start is moved, as the new end is the new start plus this length. An event
    // of 14 days that began an hour ago has 13 days and 23 hours left.
    const int64_t length = winter.endDateUTC - winter.startDateUTC;
    winter.startDateUTC = ToTicks(game().now() - std::chrono::hours(1));
    winter.endDateUTC = winter.startDateUTC + length;
    app().client.titleDataManager.SetData(design);

    dialog().Show(winter);
    Wait();
    const scene::Node reward(&dialog(), "m_Reward");
    ASSERT_TRUE(reward.activeSelf());
    EXPECT_EQ(scene::Attach<ui::UIRewardItem>(reward)->type(), ui::UIRewardItem::RewardContainerType::Pack);
    dialog().Hide();
    Wait();

    // Leaves home and comes back, so that the widget is read after the home screen has been
    // entered with the new design data.
    GoTo(game::Screen::Trade_ChallengeSelectScreen);
    manager->OnBackButton();
    Wait();
    int shown = 0;
    for (const scene::Node& entry :
         manager->currentScreen()->node.FindDeep("m_TradeChallengeWidget").Find("m_Rewards").Each())
        shown += entry.activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}
