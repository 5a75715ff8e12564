/*
 * Drives the editing of an existing club, whose names, emblem and country are changed and then
 * either sent by Continue or given up by leaving. Names and emblem stay with the screen until
 * Continue, while a picked country goes into the profile at once and is put back when the screen
 * is left without Continue. The fixture therefore fixes the names and the country before it opens
 * the screen, which reads them on entering. The tests compare the saved team, the profile and the
 * number of requests.
 */
#include "ClubProfileTest.h"
#include "app/App.h"
#include "game/Game.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/TeamUserData.h"
#include "model/text/ProfileCountry.h"
#include "ui/UiTest.h"
#include "ui/club/EditClubScreen.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/framework/navigation/UINavigation.h"

using namespace ui;
using game::Screen;
using model::Country;
using Mode = EditClubScreen::Mode;

namespace
{

struct ClubEditingTest : ClubProfileTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        SetCountry(Country::England);
        game().save().teamUserData->name = "Harbour Herons";
        game().save().teamUserData->username = "Sam Carter";
        Open();
    }

    void Open()
    {
        // Going by way of the club screen makes a second call enter the editing screen afresh, so
        // that it takes up data changed in the meantime. The club screen is also where Continue
        // and Back are expected to lead.
        GoTo(Screen::ClubScreen);
        GoTo(Screen::EditClubScreen, true);
        screen = dynamic_cast<EditClubScreen*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    scene::InputField Field(Mode mode) const
    {
        return scene::InputField(screen->node.FindDeep(mode == Mode::Teamname ? "clubNameInput" : "managerNameInput"));
    }
    std::string Reason(Mode mode) const
    {
        return scene::Label(screen->node.FindDeep("m_InvalidNameReasons").Each().at(ToIndex(mode))).text();
    }
    // Continue is a button of the navigation's bottom bar here, not a node of this screen, so it
    // is reached through the manager.
    bool ContinueOn() const { return manager->navigation->bottomBar->buttonContinue.IsInteractable(); }
    /// Types into the field and leaves it for the other one, as a player does without pressing Return.
    void TypeAndLeave(Mode mode, const std::string& text)
    {
        Field(mode).Activate();
        RunFrame();
        Field(mode).SetText(text);
        RunFrame();
        // Entering the other field is what leaves this one and starts its delayed check; the wait
        // then covers the delay of about a second.
        Field(mode == Mode::Teamname ? Mode::Username : Mode::Teamname).Activate();
        Wait(std::chrono::milliseconds(1200));
    }
    /// Types into the field and presses Return.
    void TypeAndSubmit(Mode mode, const std::string& text)
    {
        Field(mode).SetText(text);
        // The check is called directly in place of the key press, so its result stands as soon as
        // this returns.
        screen->CheckName(mode);
    }
    void PickCountry(Country country)
    {
        auto& dialog = manager->dialogBoxManager.GetDialog<NationallySelectDialogBox>();
        Tap(screen->node.FindDeep("nationalityButton"));
        Wait();
        ASSERT_TRUE(dialog.node.activeSelf());
        const std::vector<scene::Node> toggles = dialog.node.FindDeep("gridlist").children();
        // The country must be in the dialog's list. The grid has one child ahead of the toggles,
        // hence the index plus one below.
        const auto at = std::ranges::find(dialog.countries(), country) - dialog.countries().begin();
        scene::Toggle(toggles.at(at + 1)).SetIsOn(true);
        Tap(dialog.node.FindDeep("confirmButton"));
        Wait();
    }

    EditClubScreen* screen = nullptr;
};

}

TEST_F(ClubEditingTest, EnteringShowsTheClubAsItIsAndAStoredNameThatBreaksTheRulesSaysWhyAtOnce)
{
    EXPECT_EQ(Field(Mode::Teamname).text(), "Harbour Herons");
    EXPECT_EQ(Field(Mode::Username).text(), "Sam Carter");
    EXPECT_TRUE(ContinueOn());
    const auto& record = game().team().teamCustomisationUserData();
    ASSERT_TRUE(record);
    EXPECT_EQ(screen->selectedEmblemID(), record->selectedEmblemID);
    int shown = 0;
    // Only active children with a group property are emblems; the grid's other children are passed
    // over.
    for (const scene::Node& entry : screen->node.FindDeep("emblemGrid").children())
        shown += entry.activeSelf() && entry.Has("group") ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(record->unlockedEmblemIDs.size()));
    EXPECT_EQ(screen->newCountry(), Country::England);
    Shoot("edit-club");

    // One character above the limit of 22, put straight into the save because the screen would not
    // send such a name. Entering again has to judge it with no edit and no wait.
    game().save().teamUserData->name = std::string(23, 'a');
    Open();
    EXPECT_FALSE(screen->isValid(Mode::Teamname));
    EXPECT_FALSE(ContinueOn());
    EXPECT_EQ(Reason(Mode::Teamname),
              Localisation::Localise(MainText(1257)) + " - " + Localisation::Localise(MainText(1258)));
    Shoot("edit-club-long-name");
}

// A late check keeps the text that it judged: a name refused once is refused again, and a good name brings Continue
// back, however the two checks come.
TEST_F(ClubEditingTest, TheLateCheckKeepsTheTextItJudgedWithItsAnswer)
{
    TypeAndSubmit(Mode::Teamname, "Ab");
    EXPECT_FALSE(ContinueOn());
    TypeAndLeave(Mode::Teamname, "Oak Hill");
    EXPECT_TRUE(screen->isValid(Mode::Teamname));
    // The same short name was refused before Oak Hill passed. It has to be refused again, so
    // neither the earlier answer nor the late one for Oak Hill may be taken for it.
    TypeAndSubmit(Mode::Teamname, "Ab");
    EXPECT_FALSE(screen->isValid(Mode::Teamname));
    EXPECT_FALSE(ContinueOn());

    // Now the late check is the one that refuses, and the direct checks that follow have to refuse
    // Ab and accept the good name.
    TypeAndLeave(Mode::Teamname, "Cd");
    EXPECT_FALSE(screen->isValid(Mode::Teamname));
    EXPECT_FALSE(ContinueOn());
    TypeAndSubmit(Mode::Teamname, "Ab");
    TypeAndSubmit(Mode::Teamname, "Harbour Herons");
    EXPECT_TRUE(screen->isValid(Mode::Teamname));
    // The manager's name goes through the same turn from a late refusal to a direct pass, and
    // Continue needs both names to be valid.
    TypeAndLeave(Mode::Username, "Xy");
    TypeAndSubmit(Mode::Username, "Sam Carter");
    EXPECT_TRUE(screen->isValid(Mode::Username));
    EXPECT_TRUE(ContinueOn());
}

TEST_F(ClubEditingTest, ANameTypedAndNotYetCheckedHoldsContinue)
{
    Field(Mode::Username).Activate();
    RunFrame();
    EXPECT_FALSE(ContinueOn());
    Field(Mode::Username).SetText("x");
    // The handler is called although the button is off, so it must itself hold back a name that
    // has not been checked.
    manager->OnContinueButton();
    Wait();
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 0);
    EXPECT_EQ(manager->currentScreen(), screen);
}

TEST_F(ClubEditingTest, ContinueSendsEverythingOnceKeepsTheNewCountryAndLeaves)
{
    const auto& record = game().team().teamCustomisationUserData();
    ASSERT_TRUE(record);
    ASSERT_GE(record->unlockedEmblemIDs.size(), 2u);
    // Takes the last unlocked emblem unless that is the one worn, and then the first. With emblems
    // 1 and 2 unlocked, wearing 2 gives 1 and wearing 1 gives 2.
    const int other = record->unlockedEmblemIDs.back() == record->selectedEmblemID ? record->unlockedEmblemIDs.front()
                                                                                   : record->unlockedEmblemIDs.back();
    PickCountry(Country::India);
    EXPECT_EQ(screen->newCountry(), Country::India);
    screen->SelectEmblem(other);
    TypeAndSubmit(Mode::Teamname, "Oak Hill");
    TypeAndSubmit(Mode::Username, "Ravi Shah");
    ASSERT_TRUE(ContinueOn());
    // Cleared after the pick, which makes an UpdateCountryTag call of its own. The zero below then
    // means that Continue neither sends the country again nor puts the old one back.
    calls.clear();
    manager->OnContinueButton();
    // A second press with no wait in between must not send the club twice.
    manager->OnContinueButton();
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 1);
    EXPECT_EQ(CallsOf("UpdateCountryTag"), 0);
    EXPECT_EQ(game().team().teamUserData()->name, "Oak Hill");
    EXPECT_EQ(game().team().teamUserData()->username, "Ravi Shah");
    EXPECT_EQ(game().team().teamCustomisationUserData()->selectedEmblemID, other);
    EXPECT_EQ(ProfileCountry(), Country::India);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::ClubScreen);
}

TEST_F(ClubEditingTest, BackDropsTheNamesAndTheEmblemAndPutsTheCountryBack)
{
    const int emblem = game().team().teamCustomisationUserData()->selectedEmblemID;
    calls.clear();
    PickCountry(Country::India);
    EXPECT_EQ(ProfileCountry(), Country::India);
    // The number only has to differ from the worn emblem, so that a choice wrongly kept after Back
    // would be seen.
    screen->SelectEmblem(emblem + 1000);
    TypeAndSubmit(Mode::Teamname, "Oak Hill");
    manager->OnBackButton();
    Wait();
    // Two updates: the pick sent India, and Back sent England again.
    EXPECT_EQ(CallsOf("UpdateCountryTag"), 2);
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 0);
    EXPECT_EQ(ProfileCountry(), Country::England);
    EXPECT_EQ(game().team().teamUserData()->name, "Harbour Herons");
    EXPECT_EQ(game().team().teamCustomisationUserData()->selectedEmblemID, emblem);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::ClubScreen);
}

TEST_F(ClubEditingTest, LeftByTheTopBarTheCountryGoesBackAsByTheBackButton)
{
    calls.clear();
    PickCountry(Country::India);
    EXPECT_EQ(ProfileCountry(), Country::India);
    TypeAndSubmit(Mode::Teamname, "Oak Hill");
    // Asking whether the screen could change now leaves the player's choice as it is.
    EXPECT_TRUE(manager->CanChangeScreen());
    EXPECT_EQ(ProfileCountry(), Country::India);
    // Leaves with neither Continue nor Back, so the change of screen itself has to put the country
    // back.
    manager->ChangeScreen(Screen::StoreScreen);
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::StoreScreen);
    // One update for the pick and one for putting the country back; the question asked above added
    // none.
    EXPECT_EQ(CallsOf("UpdateCountryTag"), 2);
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 0);
    EXPECT_EQ(ProfileCountry(), Country::England);
    EXPECT_EQ(game().team().teamUserData()->name, "Harbour Herons");
}
