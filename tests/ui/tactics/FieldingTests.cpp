/*
 * Drives the fielding selection and setup screens through taps, drags and direct calls, then
 * compares what the widget shows with the squad record, the layout database and the number of save
 * requests sent. Edit goes through the selection screen into the editor for one play style, and
 * Back leaves it and waits for the backend, so the squad record is read after Back. An edit lives
 * in the widget and its pitch until the editor is left, and the database layouts serve as the
 * reference that edits must not alter. Two tests place the widget and the layout list on a small
 * bench with no screen around them, one of these with a running match as the target of the
 * choices.
 */
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetup.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/tactics/FieldingSelectionScreen.h"
#include "ui/tactics/FieldingSetupScreen.h"

using namespace scene;
using namespace ui;
using model::FieldingZone;
using model::Playstyle;

namespace
{

struct FieldingTest : UiTest
{
    const model::SquadUserData& squad() const { return *game().team().squadUserData(); }
    const model::FieldingSetupDatabase& layouts() const { return model::Databases::instance().fieldingSetupDatabase(); }

    // Enters the editor as a player would, by the button of the play style on the selection
    // screen. The returned reference belongs to the screen now on show, so a test that leaves and
    // comes back calls Edit again and takes the new one.
    FieldingSetupScreen& Edit(Playstyle playstyle)
    {
        GoTo(game::Screen::FieldingSelectionScreen);
        Tap(Node(manager->currentScreen(), playstyle == Playstyle::Guardplay ? "guardplayButton" : "powerplayButton"));
        run->RunFrames(3);
        // The cast is to a reference, so it throws std::bad_cast if the tap led to some other
        // screen, and the test ends here instead of working on the wrong object.
        return dynamic_cast<FieldingSetupScreen&>(*manager->currentScreen());
    }

    void Back()
    {
        // A save holds the editor open until it is answered. The wait of 16 seconds is one longer
        // than the span of the call limit described below, which leaves time for a delayed call to
        // go out and be answered before the caller checks anything.
        manager->OnBackButton();
        Answered();
    }
    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(std::chrono::seconds(16)); }

    // The index is the place's own FieldData::index, the same number that CloseAndDeepPlaces
    // returns, and not a position in the list of dots.
    static Node Dot(UIFieldingWidget& widget, int index) { return widget.pitch()->DotOf(index)->node; }
    static Node PagerButton(UIFieldingWidget& widget, std::string_view name)
    {
        return widget.pager()->node.FindDeep(name);
    }
    /// A place of the layout on show whose zone is lower than that of another place.
    static std::pair<int, int> CloseAndDeepPlaces(const UIFieldingWidget& widget)
    {
        // Both searches compare the zones by their enum order and return the first match among
        // equals. Zones B, A, C, C give the second and the third slot. If every slot had one zone,
        // both would be the first slot, so callers rely on a layout with at least two zones.
        const auto& slots = widget.pitch()->GetCurrentFieldData();
        const auto close = std::ranges::min_element(slots, {}, &model::FieldData::zone);
        const auto deep = std::ranges::max_element(slots, {}, &model::FieldData::zone);
        // The index is returned rather than the position in the list, because exchanging two
        // places reorders the list while each place keeps its index.
        return {close->index, deep->index};
    }

    // This is a running total that falls back only when the calls are cleared. A test that opens
    // the editor twice and still reads 1 has therefore shown that the second visit sent nothing.
    int Saves() const { return CallsOf("RequestSetFieldingSetup"); }
};

}

TEST_F(FieldingTest, TheSelectionScreenDrawsBothActiveFieldsAndLeavingTheEditorUnchangedSendsNothing)
{
    GoTo(game::Screen::FieldingSelectionScreen);
    Shoot("fielding-selection");
    auto& selection = dynamic_cast<FieldingSelectionScreen&>(*manager->currentScreen());
    const model::FieldingSetupDatabaseEntry& guardplay =
        *layouts().GetEntry(Playstyle::Guardplay, squad().activeGuardplay);
    const UIFieldingSetupPitch& pitch = *selection.pitchOf(Playstyle::Guardplay);
    for (const UIFieldingSetupDot* dot : pitch.dots())
    {
        // The dot's index is used here as a position in the database entry, so this needs an entry
        // whose places are listed in index order. An index past the end makes at() throw.
        const model::FieldData& slot = guardplay.fieldData.at(dot->Index());
        EXPECT_NEAR(dot->Slot().x, slot.x, 1e-4);
        EXPECT_NEAR(dot->Slot().y, slot.y, 1e-4);
        EXPECT_EQ(dot->Zone(), slot.zone);
        EXPECT_FALSE(dot->isOutOfPosition());
    }

    FieldingSetupScreen& setup = Edit(Playstyle::Powerplay);
    EXPECT_EQ(setup.playstyle(), Playstyle::Powerplay);
    EXPECT_EQ(setup.widget()->shownLoadoutID(), squad().activePowerplay);
    Shoot("fielding-setup");
    // The plain back button and three frames are enough, since an unchanged editor has no save to
    // wait for. Had one been started, the setup screen would still be the current one at the next
    // check.
    manager->OnBackButton();
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(FieldingTest, EachFielderOfTheListShowsHisFieldingAsTheThirdFigure)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    // Without this the loop below would pass on an empty list with nothing compared.
    ASSERT_FALSE(widget.entries().empty());
    for (const UIFieldingSetupPlayerEntry* entry : widget.entries())
    {
        const model::CricketerPtr& player = entry->Player();
        ASSERT_TRUE(player);
        SCOPED_TRACE(player->data().id);
        // A row shows exactly one of the two figures: keeping for the wicket keeper, fielding for
        // the others. Both nodes are checked on every row, so a row with both or neither fails.
        const bool keeps = player->data().position == model::Position::WicketKeeper;
        const Node fielding = entry->node.FindDeep("fieldingStatEntry");
        EXPECT_EQ(fielding.activeInHierarchy(), !keeps);
        EXPECT_EQ(entry->node.FindDeep("averageWicketKeepingStat").activeInHierarchy(), keeps);
        if (!keeps)
        {
            // The label holds text, so the figure is turned into a string first. It comes from
            // GetStatForUI, the value prepared for display, and must be compared with that one.
            EXPECT_EQ(fielding.FindDeep("statValue").GetString("value"),
                      std::to_string(player->stats().GetStatForUI(model::Stat::Fielding)));
        }
    }
}

TEST_F(FieldingTest, ThePagedLayoutBecomesTheActiveOneWithEveryOrderOfItsPlayStyle)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    const int before = squad().activeGuardplay;
    // Layout numbers run from 0, so with five layouts the last is 4. If 4 is the active one, the
    // right button is off, the test pages left, and the layout expected below is 4 - 1 = 3. At
    // least two layouts are needed for a step in either direction.
    const int last = layouts().GetEntryCount(Playstyle::Guardplay) - 1;
    EXPECT_EQ(PagerButton(widget, "leftButton").IsInteractable(), before > 0);
    EXPECT_EQ(PagerButton(widget, "rightButton").IsInteractable(), before < last);
    const bool toTheRight = before < last;
    Tap(PagerButton(widget, toTheRight ? "rightButton" : "leftButton"));
    run->RunFrames(2);
    const int paged = before + (toTheRight ? 1 : -1);
    EXPECT_EQ(widget.shownLoadoutID(), paged);
    EXPECT_EQ(widget.entries().size(), 9u);

    Back();
    // Paging sends nothing by itself. The layout on show is sent once, on leaving, and becomes the
    // active one in the squad record.
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(squad().activeGuardplay, paged);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);
}

TEST_F(FieldingTest, TappingTwoDotsSwapsTheirFieldersAndTheSameDotAgainCancels)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Powerplay).widget();
    // A copy of the order as it stood, because the widget's own order changes with the swap and
    // the copy is needed for comparison afterwards.
    const std::vector<std::string> saved = widget.shownOrder();
    const auto [close, deep] = CloseAndDeepPlaces(widget);

    Tap(Dot(widget, close));
    EXPECT_TRUE(widget.isSwapping());
    EXPECT_EQ(widget.pitch()->DotOf(close)->state(), UIFieldingSetupDot::State::Selected);
    // The pager is off while a dot is picked, so the layout cannot change between the two taps of
    // a swap. It comes back once the swap ends, as checked further down, which also requires that
    // the active layout is not the last one.
    EXPECT_FALSE(PagerButton(widget, "rightButton").IsInteractable());
    Shoot("fielding-swapping");
    Tap(Dot(widget, close));
    EXPECT_FALSE(widget.isSwapping());
    EXPECT_EQ(widget.shownOrder(), saved);

    Tap(Dot(widget, close));
    Tap(Dot(widget, deep));
    EXPECT_FALSE(widget.isSwapping());
    std::vector<std::string> swapped = saved;
    // The order is indexed by place, so swapping two elements exchanges the fielders and leaves
    // the places alone. With close 0 and deep 2, the order p0, p1, p2 becomes p2, p1, p0.
    std::swap(swapped[close], swapped[deep]);
    EXPECT_EQ(widget.shownOrder(), swapped);
    EXPECT_TRUE(PagerButton(widget, "rightButton").IsInteractable());
    // The row is looked up by its place index, since nothing here promises that the rows are
    // listed in index order.
    const auto entry = std::ranges::find(widget.entries(), close, &UIFieldingSetupPlayerEntry::Index);
    ASSERT_NE(entry, widget.entries().end());
    EXPECT_EQ((*entry)->Player()->uid, swapped[close]);

    // Leaving waits for the save, and a second request to leave while it runs sends nothing more.
    manager->OnBackButton();
    manager->OnBackButton();
    // One frame is too short for the backend to answer, so the editor must still be on show. The
    // screen changes only after the wait below.
    run->RunFrames(1);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSetupScreen);
    Answered();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(squad().GetFieldingData(Playstyle::Powerplay, squad().activePowerplay)->order, swapped);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);
}

TEST_F(FieldingTest, AFielderOutOfPositionLowersCohesionAndTheAutoOrderMendsIt)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    // The saved order may be anything, so the test first brings it to the best one. If it is the
    // best already, the button is off and the tap changes nothing, and the check on the next lines
    // holds in both cases.
    Tap(widget.node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    const int best = widget.bestCohesion();
    ASSERT_EQ(widget.cohesionShown(), best);
    EXPECT_FALSE(widget.node.FindDeep("autoOrderButton").IsInteractable());

    // A fielder of the deep in a close catcher's place is out of position.
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    const auto& team = game().team();
    // The swap can only lower the cohesion if the two fielders differ in the zone they suit. With
    // equal zones the check below would fail for no reason in the widget, so the test is skipped.
    if (team.GetPlayer(widget.shownOrder()[close])->data().fieldingZone ==
        team.GetPlayer(widget.shownOrder()[deep])->data().fieldingZone)
        GTEST_SKIP() << "The two fielders suit the same zone";
    Tap(Dot(widget, close));
    Tap(Dot(widget, deep));
    EXPECT_LT(widget.cohesionShown(), best);
    EXPECT_TRUE(widget.node.FindDeep("outOfPositionNotification").activeSelf());
    EXPECT_TRUE(widget.node.FindDeep("autoOrderButton").IsInteractable());
    Shoot("fielding-out-of-position");

    Tap(widget.node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    // The best value was read before the swap and still applies, because a swap changes neither
    // the places nor the set of fielders, only who stands where.
    EXPECT_EQ(widget.cohesionShown(), best);
}

TEST_F(FieldingTest, ADraggedDotTakesTheZoneOfItsRingOnACopyOfTheLayout)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    UIFieldingSetupPitch& pitch = *widget.pitch();
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    // This is a reference into the database and the next line makes a copy. Were both references,
    // the comparisons at the end would set the entry against itself and could never fail.
    const model::FieldingSetupDatabaseEntry& layout =
        *layouts().GetEntry(Playstyle::Guardplay, widget.shownLoadoutID());
    const model::FieldData original = layout.fieldData.at(close);
    ASSERT_EQ(original.zone, FieldingZone::A);

    // Out past the boundary: the dot stops on the circle, in the deep.
    const Circle ground = pitch.boundary()->Collider();
    // The target lies one and a half radii from the centre. With a radius of 300 the pointer ends
    // 450 to the side, and the dot has to stop at 300, on the boundary.
    Drag(pitch.DotOf(close)->worldPosition(), {ground.centre.x + ground.radius * 1.5f, ground.centre.y});
    run->RunFrames(2);
    const UIFieldingSetupDot& dot = *pitch.DotOf(close);
    EXPECT_EQ(dot.Zone(), FieldingZone::C);
    EXPECT_NEAR(dot.Slot().x, 1, 0.02);
    EXPECT_NEAR(dot.Slot().y, 0.5, 0.02);
    // The pitch keeps the slots of the layout it shows, and a drag has to update the slot as well
    // as the dot, as the two are read separately.
    EXPECT_EQ(pitch.GetSlot(close)->zone, FieldingZone::C);

    // The layout that matches are set from is untouched.
    EXPECT_EQ(layout.fieldData.at(close).zone, original.zone);
    EXPECT_EQ(layout.fieldData.at(close).x, original.x);
    EXPECT_EQ(layout.fieldData.at(close).y, original.y);

    // Tapping the field with a dot picked moves it there; in the ring it is of zone B.
    const Circle inner = Circle::Of(Node(&pitch, "fieldingRing").Each().at(0));
    // Halfway between the two rings is certain to be outside the first and inside the second.
    // Radii of 100 and 200 give a distance of 150 from the centre.
    const Circle middle = Circle::Of(Node(&pitch, "fieldingRing").Each().at(1));
    // A click on the field moves the picked dot, so the selection must come first. The move also
    // ends the selection, and selectedID goes back to -1, the value for no dot picked.
    pitch.SetSelection(close);
    pitch.OnFieldClicked({ground.centre.x, ground.centre.y - (inner.radius + middle.radius) / 2});
    EXPECT_EQ(pitch.DotOf(close)->Zone(), FieldingZone::B);
    EXPECT_EQ(pitch.selectedID(), -1);
    EXPECT_EQ(layout.fieldData.at(close).zone, original.zone);
}

TEST_F(FieldingTest, AFielderDraggedInTheEditorIsSavedOnLeavingAndStandsThereWhenItIsOpenedAgain)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    // The layout number is read now because the widget belongs to the editor, which is left before
    // the number is used to find the saved field.
    const int id = widget.shownLoadoutID();
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    UIFieldingSetupPitch& pitch = *widget.pitch();
    const Circle ground = pitch.boundary()->Collider();
    Drag(pitch.DotOf(close)->worldPosition(), {ground.centre.x + ground.radius * 1.5f, ground.centre.y});
    run->RunFrames(2);
    // Held by value so that it outlives the editor: it is compared with the saved record, with the
    // reopened editor and with the selection screen.
    const model::FieldData moved = pitch.DotOf(close)->Slot();
    ASSERT_EQ(moved.zone, FieldingZone::C);

    Back();
    EXPECT_EQ(Saves(), 1);
    const model::FieldingUserData* saved = squad().GetFieldingData(Playstyle::Guardplay, id);
    ASSERT_TRUE(saved);
    // The save carries every place of the layout and not just the one that moved.
    ASSERT_EQ(saved->fieldData.size(), layouts().GetEntry(Playstyle::Guardplay, id)->fieldData.size());
    const auto stored = std::ranges::find(saved->fieldData, close, &model::FieldData::index);
    ASSERT_NE(stored, saved->fieldData.end());
    // The record must match the dot exactly, whereas the selection screen below is allowed a small
    // tolerance on the same place.
    EXPECT_EQ(*stored, moved);

    // The editor and the selection screen show it where it was left, and leaving again unchanged sends nothing.
    UIFieldingWidget& again = *Edit(Playstyle::Guardplay).widget();
    EXPECT_EQ(again.pitch()->DotOf(close)->Slot(), moved);
    Back();
    // Still the one save from the first visit, so reopening a layout with a moved place does not
    // count as a change.
    EXPECT_EQ(Saves(), 1);
    auto& selection = dynamic_cast<FieldingSelectionScreen&>(*manager->currentScreen());
    const UIFieldingSetupDot& shown = *selection.pitchOf(Playstyle::Guardplay)->DotOf(close);
    EXPECT_NEAR(shown.Slot().x, moved.x, 1e-4);
    EXPECT_EQ(shown.Zone(), FieldingZone::C);
}

TEST_F(FieldingTest, InAMatchAnotherLayoutIsWrittenIntoThePlayersSideWithItsAutomaticOrder)
{
    const auto rival = std::make_shared<model::Team>(
        "00000000000000AB", model::SideBuilder::BuildSide("rival", {model::SideBuilder::PickPlayers(50, 1)}));
    const model::MatchData fixture{.id = 1, .x = app().GetPlayerID(), .y = rival->playfabID};
    const auto match = std::make_shared<engine::SimData>(
        engine::MatchSetup{.matchData = fixture, .userSide = engine::UserSide::Home}, game().team(), *rival);
    // The widget is expected to write into this object inside the match, so it is held by
    // reference. The copy on the next line keeps the state from before, to show that opening the
    // widget alone changes nothing.
    engine::SimTeamStrategyData& target = match->GetPlayerTeam().strategy.targetData;
    const engine::SimTeamStrategyData before = target;

    // A bare host in place of a screen. It inherits the constructors of Behaviour so that Place
    // can build it, and its members give the names of the nodes they belong to.
    struct Bench : Behaviour
    {
        using Behaviour::Behaviour;
        One<UIFieldingWidget> widget{this, "fieldingWidget"};
        One<UIFieldingSetupLoadout> loadouts{this, "loadouts"};
    };
    UIFieldingWidget& widget = *Place<Bench>("FieldingBench").widget;
    // With no screen to do it, the test makes the start-up calls itself: OnStart and the two
    // switches come first, and OnEnter then shows a play style for the given match.
    widget.OnStart();
    widget.EnableAutoOrderButton(false);
    widget.EnableEvents(false);
    widget.OnEnter(Playstyle::Guardplay, match);
    run->RunFrames(2);
    EXPECT_EQ(target.activeGuardplay, before.activeGuardplay);
    EXPECT_EQ(target.guardplayFieldingData, before.guardplayFieldingData);
    EXPECT_FALSE(widget.node.FindDeep("autoOrderContainer").activeSelf());

    // Dots take no taps in a match.
    Tap(Dot(widget, 0));
    EXPECT_FALSE(widget.isSwapping());

    // Taken before paging, while the order is still that of the first layout. These same fielders
    // go into AutoOrder below to work out the order expected for the second one.
    const std::vector<std::string> players = widget.shownOrder();
    Tap(PagerButton(widget, "rightButton"));
    run->RunFrames(2);
    const int shown = widget.shownLoadoutID();
    // This proves that the tap really paged. It also separates the two sources: from here on the
    // match and the squad record name different layouts, so a value read from the wrong one shows
    // up.
    ASSERT_NE(shown, squad().activeGuardplay);
    EXPECT_EQ(target.activeGuardplay, shown);
    ASSERT_TRUE(target.guardplayFieldingData);
    EXPECT_EQ(target.guardplayFieldingData->id, shown);
    model::CricketerList fielders;
    for (const std::string& uid : players)
        fielders.push_back(match->GetPlayerTeam().team.GetPlayer(uid));
    // The expected order is computed from the database places of the new layout, so the check
    // fails if the widget keeps the old order or ranks the fielders for the old places.
    EXPECT_EQ(
        target.guardplayFieldingData->order,
        model::FieldingSetup::AutoOrder(fielders, layouts().GetEntry(Playstyle::Guardplay, shown)->fieldData).order);
    EXPECT_EQ(widget.node.FindDeep("playstyleLabel").GetString("value"), Localisation::Localise(MainText(9611)));

    // The power play has a field of its own: a layout picked there stays its pick when the power play ends, and
    // the rest of the innings goes back to the layout picked for it. The panel names the setting it shows.
    widget.OnEnter(Playstyle::Powerplay, match);
    run->RunFrames(2);
    EXPECT_EQ(widget.node.FindDeep("playstyleLabel").GetString("value"), Localisation::Localise(MainText(9612)));
    EXPECT_EQ(widget.node.FindDeep("playstyleOversLabel").GetString("value"), Localisation::Localise(MainText(9621)));
    Tap(PagerButton(widget, "rightButton"));
    run->RunFrames(2);
    const int powerplayPick = widget.shownLoadoutID();
    EXPECT_EQ(target.activePowerplay, powerplayPick);
    widget.OnEnter(Playstyle::Guardplay, match);
    run->RunFrames(2);
    // The number has to come from the match, since the squad record still names another layout.
    EXPECT_EQ(widget.shownLoadoutID(), shown);
    EXPECT_EQ(target.activePowerplay, powerplayPick);
    EXPECT_EQ(widget.node.FindDeep("playstyleLabel").GetString("value"), Localisation::Localise(MainText(9611)));
    SetLanguage(GameLanguage::German);
    run->RunFrames(2);
    for (const char* name : {"playstyleLabel", "playstyleOversLabel"})
        EXPECT_FALSE(widget.node.FindDeep(name).GetBool("truncated")) << name;
    Shoot("fielding-in-match-de");
    SetLanguage(GameLanguage::English);
    // Choices made during a match stay in the match. Nothing is sent for the squad, although both
    // play styles were given another layout.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(FieldingTest, TheLayoutCardsAreGroupedByAggressionAndOneOfThemIsCurrent)
{
    struct Bench : Behaviour
    {
        using Behaviour::Behaviour;
        One<UIFieldingWidget> widget{this, "fieldingWidget"};
        One<UIFieldingSetupLoadout> loadouts{this, "loadouts"};
    };
    UIFieldingSetupLoadout& list = *Place<Bench>("FieldingBench").loadouts;
    int changes = 0;
    // The callback counts into a local variable by reference, so the list must not report a change
    // after this test has ended.
    list.Setup([&] { ++changes; });
    list.LoadPlaystyle(Playstyle::Powerplay, {});
    ASSERT_EQ(static_cast<int>(list.Loadouts().size()), layouts().GetEntryCount(Playstyle::Powerplay));
    for (const UIFieldingLoadoutEntry* card : list.Loadouts())
    {
        EXPECT_EQ(card->MaxCohesion(), 100);
        EXPECT_EQ(card->node.FindDeep("maxCohesionText").GetString("value"), "100%");
    }
    list.ChangeLoadout(2);
    // The count has been running since Setup, so it covers LoadPlaystyle too. A total of one means
    // that filling the list and picking a card gave a single report between them.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(list.CurrentLoadout());
    EXPECT_EQ(list.CurrentLoadout()->id, 2);
}

TEST_F(FieldingTest, TheFieldingScreensFitEveryWindowInGerman)
{
    SetLanguage(GameLanguage::German);
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    // The first size is written as a pair to fix the element type of the list, and the bare braces
    // after it then convert to that type. The same form is used wherever sizes are looped over.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        run->RunFrames(3);
        // Rectangles are read right after this, so the layout is brought up to date for the new
        // window size first. Otherwise the checks could measure the previous size.
        manager->currentScreen()->node.ForceLayout();
        const Rect canvas = window->canvas().rect();
        const Rect pitch = widget.pitch()->boundary()->node.canvasRect();
        EXPECT_GE(pitch.y, 0);
        EXPECT_LE(pitch.y + pitch.height, canvas.height);
        // The dots stay on the ground as it changes size.
        const Circle ground = widget.pitch()->boundary()->Collider();
        // One unit of slack for rounding: on a ground of radius 300, a dot whose centre lies 300.5
        // from the middle still counts as standing on the boundary.
        const Circle withDots{ground.centre, ground.radius + 1};
        for (const UIFieldingSetupDot* dot : widget.pitch()->dots())
            EXPECT_TRUE(withDots.Contains(dot->node.canvasRect().center()));
        Shoot("fielding-setup-de-" + std::to_string(width));
    }
    window->Resize(1280, 720);
}

TEST_F(FieldingTest, ASaveThatTheRecordDoesNotShowIsReportedOnceAndNotSentAgain)
{
    // A reserve in the saved field: the backend keeps its own record and answers with that.
    const auto& record = game().team().squadUserData();
    // Finds the first player of the team who is not among the starters.
    const auto reserve = std::ranges::find_if(game().team().players(), [&](const model::CricketerPtr& player) {
        return std::ranges::find(record->starters, player->uid) == record->starters.end();
    });
    ASSERT_NE(reserve, game().team().players().end());
    model::FieldingUserData* field = nullptr;
    for (model::FieldingUserData& saved : record->guardplayFieldingData)
        if (saved.id == record->activeGuardplay)
            field = &saved;
    ASSERT_TRUE(field);
    // This changes the local record directly and sends nothing, so the client and the backend now
    // disagree about the field. The pointer goes into the record's own list and is not used after
    // this line, as a later save may replace that list.
    field->order.at(0) = (*reserve)->uid;

    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    // Paging gives the editor something to save. Layout 0 has no left neighbour, so from there the
    // step goes to the right.
    Tap(PagerButton(widget, record->activeGuardplay > 0 ? "leftButton" : "rightButton"));
    Back();
    // A further minute gives a repeated save the time to show itself, so the count of 1 below
    // means it was not tried again.
    Wait(std::chrono::minutes(1));
    EXPECT_EQ(Saves(), 1);
    // ElementsAre with a single matcher asks for exactly one message, so this fails both on
    // silence and on a second report.
    EXPECT_THAT(ui().blocks, testing::ElementsAre(testing::HasSubstr("was not saved")));
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);
}

TEST_F(FieldingTest, RandomTapsAndDragsOnTheTacticsAndFieldingScreensNeverFail)
{
    const game::Screen screens[] = {game::Screen::TacticsSelectionScreen, game::Screen::FieldingSelectionScreen,
                                    game::Screen::FieldingSetupScreen};
    // The fixed start makes the sequence the same on each run, so a failure found here can be
    // repeated.
    uint32_t state = 20261228;
    const auto next = [&](float range) {
        // Unsigned arithmetic wraps, which this generator relies on. Dropping the low 8 bits
        // leaves 24, which a float holds exactly, and dividing by 2^24 gives a value from 0 to
        // just under 1. A draw of 8388608 is 0.5, which is 640 for a range of 1280.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (const game::Screen screen : screens)
        for (int round = 0; round < 120; ++round)
        {
            // The screen is opened only from the home screen. Otherwise the walk goes on from
            // wherever the last tap led, even when the outer loop has moved to its next screen.
            if (manager->currentScreen()->ScreenType() == game::Screen::HomeScreen)
                GoTo(screen);
            // Braces evaluate their elements from left to right, so the first draw is always the
            // horizontal one. Function arguments carry no such promise, and the sequence could
            // then differ between compilers.
            const Point at{next(1280), next(720)};
            // Rounds 4, 9, 14 and so on drag, which makes 24 of the 120, and the rest tap. Rounds
            // 16, 33, 50 and so on also go back and let the backend answer.
            if (round % 5 == 4)
                Drag(at, {next(1280), next(720)}, 4);
            else
            {
                window->PointerDown(at);
                window->PointerUp(at);
            }
            run->RunFrames(2);
            if (round % 17 == 16)
                Back();
        }
    // There are no expectations in this test: it passes if nothing throws or crashes. The last
    // wait keeps the answers to late calls inside it.
    Answered();
}

TEST_F(FieldingTest, ALayoutThatTheClubNeverSetShowsItsFieldersInTheirAutomaticOrder)
{
    const auto& record = game().team().squadUserData();
    const int active = record->activeGuardplay;
    // A neighbour that exists and is one tap away: active 3 gives 2, and active 0 gives 1.
    const int other = active > 0 ? active - 1 : active + 1;
    // With its entry gone from the record there is no saved order for this layout, and the widget
    // has to make one up when it is shown.
    std::erase_if(record->guardplayFieldingData,
                  [&](const model::FieldingUserData& field) { return field.id == other; });

    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    Tap(PagerButton(widget, other < active ? "leftButton" : "rightButton"));
    run->RunFrames(2);
    ASSERT_EQ(widget.shownLoadoutID(), other);
    EXPECT_EQ(widget.shownOrder(),
              model::FieldingUserData::CreateDefault(Playstyle::Guardplay, other, game().team()).order);
    EXPECT_EQ(widget.entries().size(), 9u);
    Back();
    EXPECT_EQ(Saves(), 1);
    // Leaving the editor creates the missing entry. The empty message list on the next line shows
    // that the backend's record agreed with what was sent.
    EXPECT_TRUE(squad().GetFieldingData(Playstyle::Guardplay, other));
    EXPECT_TRUE(ui().blocks.empty());
}

TEST_F(FieldingTest, TheSelectionScreenWarnsOfTheFieldersThatTheEditorLeftOutOfPosition)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    Tap(widget.node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    const auto& team = game().team();
    // A fielder of this zone is in position at any place, so moving him would raise no warning and
    // there would be nothing to check.
    if (team.GetPlayer(widget.shownOrder()[deep])->data().fieldingZone == FieldingZone::A)
        GTEST_SKIP() << "The fielder of the deep could stand anywhere";
    Tap(Dot(widget, close));
    Tap(Dot(widget, deep));
    ASSERT_TRUE(widget.node.FindDeep("outOfPositionNotification").activeSelf());
    // Read before leaving, because the widget goes with the editor and the selection screen has to
    // show this same figure.
    const int cohesion = widget.cohesionShown();
    Back();
    ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);

    // The card and the editor agree on the saved field.
    const scene::Node screen = manager->currentScreen()->node;
    EXPECT_TRUE(screen.FindDeep("guardplayOOPContainer").activeSelf());
    // One and not two, though two fielders moved. The fielder from the close place also suits the
    // deep, while the one from the deep does not suit the close place.
    EXPECT_THAT(screen.FindDeep("guardplayOOPAmount").GetString("value"), testing::HasSubstr("1"));
    EXPECT_EQ(screen.FindDeep("guardplayCohesion").GetString("value"), std::to_string(cohesion) + "%");
    EXPECT_EQ(screen.FindDeep("powerplayOOPContainer").activeSelf(),
              Edit(Playstyle::Powerplay).widget()->node.FindDeep("outOfPositionNotification").activeSelf());
    manager->OnBackButton();
    run->RunFrames(3);

    SetLanguage(GameLanguage::German);
    GoTo(game::Screen::FieldingSelectionScreen);
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        run->RunFrames(3);
        manager->currentScreen()->node.ForceLayout();
        const Rect canvas = window->canvas().rect();
        for (const char* name : {"guardplayButton", "powerplayButton"})
        {
            const Rect button = manager->currentScreen()->node.FindDeep(name).canvasRect();
            EXPECT_LE(button.y + button.height, canvas.height) << name << " at " << width;
        }
        Shoot("fielding-selection-de-" + std::to_string(width));
    }
    window->Resize(1280, 720);
}

TEST_F(FieldingTest, ThePlacesTakeTheZonesOfTheirRingsOneFrameAfterAsked)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    UIFieldingSetupPitch& pitch = *widget.pitch();
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    // Moved without its zone: a close catcher's place now out by the boundary.
    const Circle ground = pitch.boundary()->Collider();
    // SetPosition moves the dot and leaves its zone as it was. Nine tenths of the radius, 270 of
    // 300, is inside the boundary but beyond the inner rings, so position and zone now disagree.
    pitch.DotOf(close)->SetPosition({ground.centre.x, ground.centre.y + ground.radius * 0.9f});
    ASSERT_EQ(pitch.DotOf(close)->Zone(), FieldingZone::A);

    pitch.SetInitalZone();
    // The request alone changes nothing yet. The zones are worked out when the next frames run, so
    // code that needs them must not read them straight after asking.
    EXPECT_EQ(pitch.DotOf(close)->Zone(), FieldingZone::A);
    run->RunFrames(2);
    EXPECT_EQ(pitch.DotOf(close)->Zone(), FieldingZone::C);
    EXPECT_EQ(pitch.GetSlot(close)->zone, FieldingZone::C);
    EXPECT_EQ(pitch.DotOf(deep)->Zone(), pitch.GetSlot(deep)->zone);
    EXPECT_EQ(layouts().GetEntry(Playstyle::Guardplay, widget.shownLoadoutID())->fieldData.at(close).zone,
              FieldingZone::A);
}

TEST_F(FieldingTest, ExchangingTwoPlacesMovesThePlacesAndKeepsTheFielders)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Powerplay).widget();
    UIFieldingSetupPitch& pitch = *widget.pitch();
    const std::vector<std::string> order = widget.shownOrder();
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    // Gives the position in the list, which differs from the index once places have been
    // exchanged: in a list with the indices 4, 0, 2, place 2 is at position 2 and place 4 at
    // position 0. The two calls must yield the same underlying list, as the iterators are
    // subtracted.
    const auto placeOf = [&](int index) {
        return std::ranges::find(pitch.GetCurrentFieldData(), index, &model::FieldData::index) -
               pitch.GetCurrentFieldData().begin();
    };
    const auto closeAt = placeOf(close);
    const auto deepAt = placeOf(deep);

    // A different operation from tapping two dots. Taps exchange the fielders of two places, while
    // this pair of calls exchanges the places in the list, so the order of fielders stays the
    // same.
    widget.OnSwapPosition(close);
    EXPECT_TRUE(widget.isSwapping());
    EXPECT_EQ(pitch.selectedID(), close);
    // The pager is left as it was.
    EXPECT_EQ(PagerButton(widget, "leftButton").IsInteractable(), widget.shownLoadoutID() > 0);

    widget.OnConfirmSwapPosition(deep);
    EXPECT_FALSE(widget.isSwapping());
    EXPECT_EQ(pitch.selectedID(), -1);
    EXPECT_EQ(placeOf(close), deepAt);
    EXPECT_EQ(placeOf(deep), closeAt);
    EXPECT_EQ(widget.shownOrder(), order);
    EXPECT_EQ(widget.entries().size(), order.size());

    // The same place twice only ends the exchange.
    widget.OnSwapPosition(close);
    widget.OnConfirmSwapPosition(close);
    EXPECT_FALSE(widget.isSwapping());
    // The exchange made before is still in force: cancelling ends the new one without undoing the
    // old.
    EXPECT_EQ(placeOf(close), deepAt);
}

TEST_F(FieldingTest, TheAutoOrderFillsThePlacesWhereTheyStandOnTheGround)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Guardplay).widget();
    Tap(widget.node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    const auto& team = game().team();
    if (team.GetPlayer(widget.shownOrder()[deep])->data().fieldingZone == FieldingZone::A)
        GTEST_SKIP() << "The fielder of the deep could stand anywhere";

    // The deep place dragged in among the close catchers now wants one of them.
    UIFieldingSetupPitch& pitch = *widget.pitch();
    // Dropping the deep place on the centre puts it in the innermost zone while its fielder stays.
    // He is now out of position, which is why the cohesion is below the best in the check that
    // follows.
    Drag(pitch.DotOf(deep)->worldPosition(), pitch.boundary()->Collider().centre);
    run->RunFrames(2);
    ASSERT_EQ(pitch.GetSlot(deep)->zone, FieldingZone::A);
    ASSERT_LT(widget.cohesionShown(), widget.bestCohesion());
    Tap(widget.node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    EXPECT_EQ(widget.cohesionShown(), widget.bestCohesion());
    // Zones compare by their enum order, and a fielder suits a place whose zone is not lower than
    // his own. For this place only the lowest zone will do.
    EXPECT_LE(team.GetPlayer(widget.shownOrder()[deep])->data().fieldingZone, FieldingZone::A);
}

TEST_F(FieldingTest, EveryPlaceInTheFieldReadsWholeBesideItsFielderInEveryLanguage)
{
    FieldingSetupScreen& setup = Edit(Playstyle::Powerplay);
    const std::vector<UIFieldingSetupPlayerEntry*> rows =
        setup.node.GetBehavioursInChildren<UIFieldingSetupPlayerEntry>();
    ASSERT_FALSE(rows.empty());
    // The label of the first row serves as a gauge for all the names. Text is set on it directly,
    // so names that no fielder in the current layout has are measured too.
    const Label place(rows.front()->node.FindDeep("position"));
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::French, GameLanguage::Italian,
                                        GameLanguage::German, GameLanguage::Spanish})
    {
        SetLanguage(language);
        for (const model::FieldingPosition position : EnumValues<model::FieldingPosition>())
        {
            // Count marks the end of the enum and is not a place, so it has no name to measure.
            if (position == model::FieldingPosition::Count)
                continue;
            const std::string name = Localisation::Localise(position);
            place.SetText(name);
            // Whether the text is cut off is known only after a layout, so without this the answer
            // could belong to the name set before.
            place.ForceLayout();
            EXPECT_FALSE(place.GetBool("truncated")) << EnumName(language) << ": " << name;
        }
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(FieldingTest, AskedWhetherItMayBeLeftTheEditorAnswersAndOnlyARealLeaveSaves)
{
    UIFieldingWidget& widget = *Edit(Playstyle::Powerplay).widget();
    std::vector<std::string> swapped = widget.shownOrder();
    const auto [close, deep] = CloseAndDeepPlaces(widget);
    Tap(Dot(widget, close));
    Tap(Dot(widget, deep));
    std::swap(swapped[close], swapped[deep]);
    ASSERT_EQ(widget.shownOrder(), swapped);

    // The tutorials ask every frame; asking sends nothing.
    calls.clear();
    EXPECT_TRUE(AskedWhetherItMayBeLeft(3));
    // A save sent by mistake gets the time to go out here, so that the zero below means something.
    Answered();
    EXPECT_EQ(Saves(), 0);

    Back();
    EXPECT_EQ(Saves(), 1);
    // The swap is still saved after the earlier questions, so being asked must neither drop the
    // change nor mark it as saved.
    EXPECT_EQ(squad().GetFieldingData(Playstyle::Powerplay, squad().activePowerplay)->order, swapped);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::FieldingSelectionScreen);
}
