/*
 * Plays the training screen from choosing a card to collecting the result, and holds what the
 * labels promise against what the backend charges and gives. Start goes through the whole path:
 * the slot's button, the player picker, the session picker and the wait for the backend's answer.
 * Tests then move the clock, rush or claim, and read the outcome from the device's jobs and,
 * through Behind, from the backend's career. Cards are carried between steps as uids, since a
 * result can replace the card objects.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/squad/SignCard.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/TrainingManager.h"
#include "game/economy/FinancesManager.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "model/team/TrainingEffect.h"
#include "model/text/Icons.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/squad/training/TrainingPickers.h"
#include "ui/squad/training/TrainingScreen.h"

using namespace scene;
using namespace ui;
using namespace std::chrono_literals;
using model::CricketerPtr;
using model::TrainingLength;
using model::TrainingState;
using model::Trait;

namespace
{

struct TrainingScreenTest : UiTest
{
    model::SquadManager& squad() const { return game().team().squadManager; }
    // Shares its index with Slot: jobs()[1] is the job that Slot(1) shows. An empty playerID means
    // that the slot holds no session.
    const std::vector<model::TrainingJob>& jobs() const { return game().trainingManager.data().trainingJobs; }

    TrainingScreen& Open()
    {
        GoTo(game::Screen::TrainingScreen);
        return screen();
    }
    TrainingScreen& screen() const { return dynamic_cast<TrainingScreen&>(*manager->currentScreen()); }
    UITrainingScreenSlot& Slot(int index) const { return *screen().slot(index); }

    // Runs the action on the backend's career and passes its result out, so that a test can read a
    // backend value in one expression. The action must finish before WithCareer returns, because
    // the result is written to a local variable.
    template <class Action>
    auto Behind(const Action& action)
    {
        using Result = decltype(action(std::declval<backend::Career&>()));
        // A variable of type void cannot be declared, so actions without a result need a branch of
        // their own, chosen at compile time.
        if constexpr (std::is_void_v<Result>)
            run->backend.server().WithCareer(game().team().playfabID, action);
        else
        {
            // The result type must be default constructible and assignable, as it is created empty
            // and filled from inside the callback.
            Result result{};
            run->backend.server().WithCareer(game().team().playfabID,
                                             [&](backend::Career& career) { result = action(career); });
            return result;
        }
    }
    /// The squad is built again after each result, so cards are looked up afresh.
    CricketerPtr Card(const std::string& uid) const { return squad().GetCricketer(uid); }
    // Copies the uids out, so the list stays usable after the squad has been built again.
    std::vector<std::string> Starters() const
    {
        std::vector<std::string> uids;
        for (const CricketerPtr& card : squad().starters())
            uids.push_back(card->uid);
        return uids;
    }
    /// Signs a card with the trait, or none for `Count`, and hands the device the squad.
    std::string Sign(Trait trait)
    {
        std::shared_ptr<model::SquadUserData> record;
        const std::string uid = Behind([&](backend::Career& career) {
            const std::string signed_ = backend::SignCard(career, [&](const model::PlayerDatabaseEntry& player) {
                // For `Count` any rarity will do, as there is no trait to grade. For a real trait
                // such as GymBunny a card passes just when its rarity is Common, and other grades
                // are turned down.
                return player.trait == trait &&
                       (trait == Trait::Count || player.traitRarity == model::TraitRarity::Common);
            });
            // Taken after the signing, so that the record handed to the device contains the new
            // card.
            record = career.Share<model::SquadUserData>();
            return signed_;
        });
        game().Apply(record);
        // The squad fetches the new card's collection.
        Wait(2s);
        return uid;
    }
    /// Gives the card so much focus on the backend, and hands the device the record.
    void SetFocus(const std::string& uid, int focus)
    {
        std::shared_ptr<model::TrainingUserData> record;
        Behind([&](backend::Career& career) {
            // ChangeFocus takes a difference, so the present focus is subtracted first: to reach 4
            // from 1 it is given 3, and to reach 0 from 2 it is given -2.
            career.condition().ChangeFocus(uid, focus - career.Read<model::TrainingUserData>().GetFocusData(uid).focus);
            record = career.Share<model::TrainingUserData>();
        });
        game().Apply(record);
    }
    // Builds the card from the backend's own data instead of asking the device's copy, so that a
    // wrong value on the device cannot confirm itself.
    int BackendFitness(const std::string& uid)
    {
        return Behind(
            [&](backend::Career& career) { return career.condition().FitnessOf(*career.cards().Build(uid)); });
    }
    int BackendFocus(const std::string& uid)
    {
        return Behind(
            [&](backend::Career& career) { return career.Read<model::TrainingUserData>().GetFocusData(uid).focus; });
    }
    int BackendInfluence()
    {
        return Behind([](backend::Career& career) { return career.wallet().Balance(model::Currency::Influence); });
    }

    UITrainingSelectPlayerDialogBox& PlayerPicker() const { return GetDialog<UITrainingSelectPlayerDialogBox>(); }
    UITrainingSelectSessionDialogBox& SessionPicker() const { return GetDialog<UITrainingSelectSessionDialogBox>(); }
    /// The cards that the open player picker shows.
    std::vector<CricketerPtr> Offered() const
    {
        std::vector<CricketerPtr> cards;
        for (auto* entry : PlayerPicker().node.GetBehavioursInChildren<UISquadCricketerWidget>())
            if (entry->node.activeInHierarchy() && entry->cricketer())
                cards.push_back(entry->cricketer());
        return cards;
    }
    // Compares uids, because the picker's entry may hold a different object for the same card.
    // Gives null when the card is not among the entries shown under the present filter and page.
    UISquadCricketerWidget* OfferOf(const CricketerPtr& card) const
    {
        for (auto* entry : PlayerPicker().node.GetBehavioursInChildren<UISquadCricketerWidget>())
            if (entry->node.activeInHierarchy() && entry->cricketer() && entry->cricketer()->uid == card->uid)
                return entry;
        return nullptr;
    }
    /// Taps the slot's button and, in the picker, the card's own entry.
    void Pick(int slot, const std::string& uid)
    {
        const CricketerPtr card = Card(uid);
        // A failed ASSERT leaves this helper but not the test that called it, so tests check for
        // the session picker or the job again before they build on it.
        ASSERT_TRUE(card);
        Button(&Slot(slot), "selectPlayerButton").Click();
        Wait();
        ASSERT_TRUE(PlayerPicker().IsShown());
        // The picker keeps its last filter, so even a starter may be missing at first if an
        // earlier pick left another position selected. Choosing the card's own position covers
        // both cases.
        if (!OfferOf(card))
        {
            // A reserve is offered under his position.
            Button(PlayerPicker().node.FindDeep("m_PositionToggles").Each()[ToIndex(card->data().position)]).Click();
            // The list is filled again after the toggle, and the second search must see the new
            // entries.
            run->RunFrames(2);
        }
        UISquadCricketerWidget* entry = OfferOf(card);
        ASSERT_TRUE(entry) << card->fullName() << " is not offered";
        Button(entry, "selectButton").Click();
        Wait();
    }
    // Sessions are found by the position of the length in its enum, so the dialog has to list them
    // in that order.
    Node Session(TrainingLength length) const { return SessionPicker().session(ToIndex(length))->node; }
    std::string SessionText(TrainingLength length, const char* name) const
    {
        return Session(length).FindDeep(name).GetString("value");
    }
    void Start(int slot, const std::string& uid, TrainingLength length)
    {
        Pick(slot, uid);
        ASSERT_TRUE(SessionPicker().IsShown());
        Button(Session(length).FindDeep("startButton")).Click();
        Answered();
        // The picker must have closed by now. From here on the tests read the session from the
        // slot and from jobs().
        ASSERT_FALSE(SessionPicker().IsShown());
    }
    /// The price that the slot's rush button shows, without its icon.
    int ShownPrice(int slot) const
    {
        const std::string text = Node(Slot(slot).rushTimer(), "rushCostText").GetString("value");
        const std::string icon = GameUtility::GetCurrencyIcon(model::Currency::Influence);
        EXPECT_TRUE(text.starts_with(icon)) << text;
        // Cuts off the icon by its length in bytes, so the icon followed by "12" gives 12. The
        // expectation above does not stop the helper, and std::stoi throws if no number is left at
        // the front.
        return std::stoi(text.substr(icon.size()));
    }
    Node Rush(int slot, const char* name) const { return Node(Slot(slot).rushTimer(), name); }
    // One name covers several alternative children, of which the slot switches on the one that
    // fits its state. The first active child's text is returned, or an empty string when none is
    // active.
    std::string Shown(int slot, const char* name) const
    {
        for (const Node& each : Node(&Slot(slot), name).Each())
            if (each.activeInHierarchy())
                return each.GetString("value");
        return {};
    }
    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(16s); }
    /// The fastest advert, watched to its end.
    void WatchAdvert(const Button& button)
    {
        button.Click();
        Wait(10s);
        Answered();
    }
};

// Dereferences the lookup directly, so the design data must contain a session of this length.
const model::TrainingSession& SessionOf(TrainingLength length)
{
    return *model::DesignData::instance()->GetTrainingSession(length);
}

}

TEST_F(TrainingScreenTest, TheRushShownIsWhatTheBackendChargesAsTheSessionRuns)
{
    // Started, half run and nearly done; the prices fall by one every so often, so each moment lies inside a step.
    const struct
    {
        TrainingLength length;
        double share;
        // The expected prices agree with a charge in proportion to the time left, rounded up. For
        // Long, 12 × 0.48 = 5.76 gives 6 and 12 × 0.05 = 0.6 gives 1.
        int price;
    } cases[] = {
        {TrainingLength::Long, 0.0, 12},
        {TrainingLength::Long, 0.52, 6},
        {TrainingLength::Long, 0.95, 1},
        {TrainingLength::Short, 0.5 + 1.0 / 8, 2},
    };
    Open();
    const std::vector<std::string> starters = Starters();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << EnumName(c.length) << " at " << c.share);
        // Each case trains a different starter. The focus check at the end expects exactly one
        // session's gain, which would fail for a card that had already trained in an earlier case.
        const std::string card = starters.at(i);
        Start(0, card, c.length);
        ASSERT_EQ(Slot(0).slotState(), TrainingState::InProgress);
        ASSERT_EQ(jobs()[0].playerID, card);
        // For Short this is 2 hours × 3600 × 0.625 = 4500 seconds. The wait inside Start comes on
        // top, so a share on the very edge of a price step could show the next price.
        clock.Advance(SpanOfSeconds(c.share * SessionOf(c.length).durationHours * 3600));
        run->RunFrames(2);

        // Both values are read before the tap, because the rush ends the session and the price
        // goes with it.
        const int shown = ShownPrice(0), before = BackendInfluence();
        EXPECT_EQ(shown, c.price);
        EXPECT_EQ(Slot(0).rushTimer()->rushPrice(), shown);
        EXPECT_EQ(game().financesManager.influence(), before);
        Button(Rush(0, "rushButton")).Click();
        Answered();
        EXPECT_EQ(before - BackendInfluence(), shown);
        EXPECT_EQ(game().financesManager.influence(), BackendInfluence());
        // A rush for Influence ends the session and collects it.
        EXPECT_TRUE(jobs()[0].playerID.empty());
        EXPECT_EQ(BackendFocus(card), SessionOf(c.length).focusGained);
    }
    // The slot still shows the collected result for a moment before it is free again.
    Wait(3s);
    EXPECT_EQ(Slot(0).slotState(), TrainingState::None);
}

TEST_F(TrainingScreenTest, EachTraitShowsWhatTheBackendGivesAndTakes)
{
    Open();
    for (const Trait trait : {Trait::Count, Trait::PowerLifter, Trait::GymBunny, Trait::Flexible})
    {
        SCOPED_TRACE(EnumName(trait));
        const std::string card = Sign(trait);
        ASSERT_TRUE(Card(card));
        const int fitness = BackendFitness(card);
        // The device must agree with the backend before training, or the loss measured later would
        // be set against a forecast made from another value.
        ASSERT_EQ(Card(card)->fitnessNum(), fitness);

        Pick(1, card);
        ASSERT_TRUE(SessionPicker().IsShown());
        // The forecasts are read now because starting the session closes the picker. They are
        // checked further down against what the backend really did.
        const std::string time = SessionText(TrainingLength::Medium, "time");
        const std::string focusAfter = SessionText(TrainingLength::Medium, "focusChange");
        const std::string fitnessChange = SessionText(TrainingLength::Medium, "fitnessChange");
        Button(Session(TrainingLength::Medium).FindDeep("startButton")).Click();
        Answered();
        ASSERT_EQ(jobs()[1].playerID, card);

        // The length the backend set is the one shown; the slot keeps the nominal one.
        const TimeSpan length = FromTicks(jobs()[1].timeCompleted) - FromTicks(jobs()[1].timeStarted);
        EXPECT_EQ(time, GameUtility::GetSimpleTimeSpanString(length, true));
        EXPECT_EQ(Shown(1, "trainingTimeRequired"),
                  GameUtility::GetSimpleTimeSpanString(
                      std::chrono::hours(SessionOf(TrainingLength::Medium).durationHours), false));

        // The slot turns to its claim page by itself once the time has passed.
        const int claims = CallsOf("RequestCompleteTraining");
        // One second past the end, so the check does not depend on how the exact moment of
        // completion is treated.
        clock.Advance(length + 1s);
        run->RunFrames(2);
        EXPECT_EQ(Slot(1).slotState(), TrainingState::Completed);
        // Reaching the claim page is the device's own doing from the clock. An unchanged count
        // shows that nothing was collected before the claim button is pressed.
        EXPECT_EQ(CallsOf("RequestCompleteTraining"), claims);

        Button(&Slot(1), "claimButton").Click();
        // Just a few frames and not the usual long wait, because the reveal checked below is gone
        // again within three seconds.
        run->RunFrames(10);
        const int cost = fitness - BackendFitness(card);
        // The cost is positive when fitness was lost, so a drop from 100 to 92 is a cost of 8 and
        // both labels must show -8, the slot's with a percent sign.
        EXPECT_EQ(fitnessChange, GameUtility::LabelText::IntValue(-cost));
        EXPECT_EQ(Node(&Slot(1), "m_NewFitnessValueText").GetString("value"),
                  GameUtility::LabelText::IntValueWithSignPercentage(-cost));
        EXPECT_TRUE(Node(&Slot(1), "revealContainer").activeInHierarchy());
        // A newly signed card starts without focus, so its total after one session equals the gain
        // that the picker promised.
        EXPECT_EQ(focusAfter, "+" + std::to_string(BackendFocus(card)));
        Wait(3s);
        EXPECT_FALSE(Node(&Slot(1), "revealContainer").activeInHierarchy());
        EXPECT_EQ(Slot(1).slotState(), TrainingState::None);
    }
}

TEST_F(TrainingScreenTest, AnAdvertTakesAFifthOffUntilItsCapAndNearTheEndFinishes)
{
    Open();
    Start(2, Starters().front(), TrainingLength::Short);
    // A fifth of two hours.
    EXPECT_EQ(Rush(2, "watchAdTimeText").GetString("value"), "-24 minutes");
    Shoot("TrainingScreenCounting");
    // Reads the job on each call, so the same lambda gives the finish time before and after an
    // advert.
    const auto finish = [&] { return FromTicks(jobs()[2].timeCompleted); };

    const DateTime before = finish();
    WatchAdvert(Button(Rush(2, "watchAdButton")));
    EXPECT_EQ(CallsOf("RequestRushTraining"), 1);
    // Compares the two finish times and not the time left, which also shrinks while the advert
    // plays.
    EXPECT_EQ(before - finish(), 24min);
    EXPECT_EQ(Slot(2).slotState(), TrainingState::InProgress);

    // With less time left than an advert takes off, the advert finishes the session.
    EXPECT_EQ(Slot(2).rushTimer()->watchAdState(), UIRushTimerButton::WatchAdState::TimeReduction);
    // Leaves 20 minutes on the session, less than the 24 that an advert takes off, so the button
    // has to change from a reduction to an instant finish.
    clock.Advance(finish() - game().now() - 20min);
    run->RunFrames(2);
    EXPECT_EQ(Slot(2).rushTimer()->watchAdState(), UIRushTimerButton::WatchAdState::InstantFinish);
    // The pages stand in the order reduction, instant finish, and one of them is active while an
    // advert is on offer.
    const auto pages = Rush(2, "watchAdStateContainers").Each();
    EXPECT_FALSE(pages[0].activeSelf());
    EXPECT_TRUE(pages[1].activeSelf());

    WatchAdvert(Button(Rush(2, "watchAdButton")));
    Wait(1s);
    // An advert that finishes the session leaves it to be claimed. A rush for Influence differs:
    // it collects at once and frees the slot.
    EXPECT_EQ(Slot(2).slotState(), TrainingState::Completed);
}

TEST_F(TrainingScreenTest, AfterItsLastAdvertTheSessionOffersNone)
{
    Open();
    Start(0, Starters().front(), TrainingLength::Long);
    for (int watched = 0; watched < model::DesignData::instance()->rushTrainingAdCap; ++watched)
    {
        ASSERT_TRUE(Rush(0, "watchAdButton").activeSelf());
        WatchAdvert(Button(Rush(0, "watchAdButton")));
    }
    // Time must be left over after the last advert. In a finished session the missing button would
    // say nothing about the cap.
    EXPECT_EQ(Slot(0).slotState(), TrainingState::InProgress);
    EXPECT_FALSE(Rush(0, "watchAdButton").activeSelf());
    for (const Node& page : Rush(0, "watchAdStateContainers").Each())
        EXPECT_FALSE(page.activeSelf());
}

TEST_F(TrainingScreenTest, ARushShortOfInfluenceOpensTheDialogOnceAndSendsNothing)
{
    Open();
    Start(0, Starters().front(), TrainingLength::Long);
    contract::FinanceModifyResult balances;
    Behind([&](backend::Career& career) {
        // Charges all but 3, so a balance of 50 would be charged 47. The result is then applied to
        // the device, which would otherwise still believe that it can pay.
        career.wallet().Charge(model::Currency::Influence, career.wallet().Balance(model::Currency::Influence) - 3);
        balances = career.wallet().Result();
    });
    game().Apply(balances);
    ASSERT_EQ(game().financesManager.influence(), 3);
    int opened = 0;
    // These dialogs are static and shared by all finance buttons, and the replacements refer to
    // locals of this test. No step that returns early may come between here and the line that puts
    // them back.
    UIFinancesButton::FundsShortDialogs former = UIFinancesButton::fundsShortDialogs;
    // Reports the dialog as open after its first showing, which is what should keep the second tap
    // from opening another.
    UIFinancesButton::fundsShortDialogs.isInsufficientFundsOpen = [&] { return opened > 0; };
    UIFinancesButton::fundsShortDialogs.showInsufficientFunds = [&](int money, int influence) {
        ++opened;
        EXPECT_EQ(money, 0);
        // The dialog is given the full price and not the shortfall: with 3 in hand and a price of
        // 12 it receives 12, not 9.
        EXPECT_EQ(influence, ShownPrice(0));
    };
    const Button rush = Rush(0, "rushButton");
    rush.Click();
    rush.Click();
    // Waits although no call is expected, so that one held back by the rate limit would have gone
    // out before the count is read.
    Answered();
    UIFinancesButton::fundsShortDialogs = former;
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CallsOf("RequestRushTraining"), 0);
    EXPECT_EQ(Slot(0).slotState(), TrainingState::InProgress);
}

TEST_F(TrainingScreenTest, ThePickerOffersOnlyCardsFreeToTrain)
{
    Open();
    const std::vector<std::string> starters = Starters();
    const std::string training = starters.at(0);
    Start(0, training, TrainingLength::Short);
    SetFocus(starters.at(1), model::kMaxFocus);
    // Looked up after the focus was applied, so that the pointer is to the card as it now stands
    // in the squad.
    const CricketerPtr full = Card(starters.at(1));
    ASSERT_EQ(full->focus(), model::kMaxFocus);

    Button(&Slot(1), "selectPlayerButton").Click();
    Wait();
    // The eleven, less the one in training, best first.
    const std::vector<CricketerPtr> offered = Offered();
    EXPECT_EQ(offered.size(), starters.size() - 1);
    EXPECT_EQ(std::ranges::count(offered, training, [](const CricketerPtr& card) { return card->uid; }), 0);
    // Equal ratings may stand side by side; a card rated above the one before it fails the check.
    EXPECT_TRUE(std::ranges::is_sorted(offered, std::greater<>(), &model::Cricketer::GetOverallForUI));
    Shoot("TrainingPlayerPicker");

    // A card whose focus is full is shown, and pressing it does nothing.
    ASSERT_TRUE(OfferOf(full));
    Button(OfferOf(full), "selectButton").Click();
    Wait();
    EXPECT_TRUE(PlayerPicker().IsShown());
    EXPECT_FALSE(SessionPicker().IsShown());

    // A starter shows under his position too, and the filter outlasts closing the picker.
    const model::Position position = Card(starters.at(2))->data().position;
    Button(PlayerPicker().node.FindDeep("m_PositionToggles").Each()[ToIndex(position)]).Click();
    run->RunFrames(2);
    // Exactly one entry: a starter must not appear twice when the filter changes from the eleven
    // to his position.
    EXPECT_EQ(std::ranges::count(Offered(), starters.at(2), [](const CricketerPtr& card) { return card->uid; }), 1);
    for (const CricketerPtr& card : Offered())
        EXPECT_EQ(card->data().position, position);
    // Closes and reopens the picker without touching the toggles, so the position found afterwards
    // can only be the remembered one.
    PlayerPicker().Hide();
    Wait();
    Button(&Slot(1), "selectPlayerButton").Click();
    Wait();
    EXPECT_EQ(PlayerPicker().position(), position);
}

TEST_F(TrainingScreenTest, TheSessionPickerLocksWhatTheFocusHasNoRoomFor)
{
    Open();
    const std::vector<std::string> starters = Starters();
    const struct
    {
        int focus;
        bool shortOpen, mediumOpen, longOpen;
    } cases[] = {{0, true, true, true}, {3, true, true, false}, {4, true, false, false}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.focus);
        const std::string card = starters.at(i);
        SetFocus(card, c.focus);
        Pick(0, card);
        ASSERT_TRUE(SessionPicker().IsShown());
        const auto open = [&](TrainingLength length) {
            return Session(length).FindDeep("startButton").IsInteractable();
        };
        EXPECT_EQ(open(TrainingLength::Short), c.shortOpen);
        EXPECT_EQ(open(TrainingLength::Medium), c.mediumOpen);
        EXPECT_EQ(open(TrainingLength::Long), c.longOpen);
        if (c.focus == 4)
            Shoot("TrainingSessionPickerLocked");
        // Closed without starting anything, so slot 0 is free for the next case.
        SessionPicker().Hide();
        Wait();
    }
}

TEST_F(TrainingScreenTest, PagesOfThePickerNeverEndEmpty)
{
    Open();
    Button(&Slot(0), "selectPlayerButton").Click();
    Wait();
    UITrainingSelectPlayerDialogBox& picker = PlayerPicker();
    Button(picker.node.FindDeep("m_PositionToggles").Each()[ToIndex(model::Position::Batter)]).Click();
    run->RunFrames(2);
    const int batters = static_cast<int>(picker.current().size());
    // The first page size below is one less than this, so three batters give pages of two and one.
    // With fewer, the second page could not be told from the first by its size.
    ASSERT_GE(batters, 3);
    const Node pages = picker.node.FindDeep("m_PageObject");
    const Node fraction = picker.node.FindDeep("m_PageNumberText");

    // One more card than a page holds: two pages, the second with one card.
    picker.SetEntriesPerPage(batters - 1);
    // The new page size takes effect when the list is set up again, which also starts from the
    // first page.
    picker.SetupReserves();
    EXPECT_TRUE(pages.activeSelf());
    EXPECT_EQ(fraction.GetString("value"), GameUtility::LabelText::Fraction(1, 2));
    picker.ChangePage(true);
    EXPECT_EQ(Offered().size(), 1u);
    // Already on the last page, so a further step forward must change nothing. currentPage counts
    // from 0 and the label from 1, hence 1 here for the page shown as 2 of 2.
    picker.ChangePage(true);
    EXPECT_EQ(picker.currentPage(), 1);

    // Exactly a page: no paging.
    picker.SetEntriesPerPage(batters);
    // The picker stood on its second page until now, and a single page has no second. Setting up
    // again must return to the first, or no cards would be offered.
    picker.SetupReserves();
    EXPECT_FALSE(pages.activeSelf());
    EXPECT_EQ(static_cast<int>(Offered().size()), batters);
}

TEST_F(TrainingScreenTest, TheClubsCardHoldsTheWholeOfALongNameAtEverySize)
{
    Open();
    const Label name = screen().node.FindDeep("teamData/teamName");
    // A short name, a long one with spaces to break at, and a long one without any, which has to
    // fit with no help from line breaks.
    for (const std::string club : {"Harbour Herons", "Wellington Wanderers X", "Northamptonshirewolves"})
    {
        name.SetText(club);
        // Just the first size names its type, and the others are converted to it. The sizes run
        // from a squarish window to a very wide one.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2340, 1080}})
        {
            window->Resize(width, height);
            // The label is laid out again after the resize, and its truncated flag is meaningful
            // once that has happened.
            Wait();
            Shoot("TrainingClub-" + std::to_string(club.size()) + "-" + std::to_string(width));
            EXPECT_FALSE(name.GetBool("truncated")) << club << " at " << width << "x" << height;
        }
    }
}
