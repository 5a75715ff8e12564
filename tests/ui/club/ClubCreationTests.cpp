/*
 * Drives the founding of a club through its screen: the emblem step, the names step with its
 * delayed name checks, the quick flags, and the dialog box in which a country is picked. One
 * fixture opens the screen with England in the account profile, and a second builds on it to open
 * the country picker over that screen. The tests act by taps, typed keys or direct calls, then let
 * frames or time pass where the effect comes later than the act. Requests are counted from the
 * recorded calls, which a test clears first where earlier ones would spoil its count.
 */
#include "ClubProfileTest.h"
#include "app/App.h"
#include "game/Game.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/TeamUserData.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/UiTest.h"
#include "ui/club/CreateTeamScreen.h"
#include "ui/club/NationallySelectDialogBox.h"

using namespace ui;
using game::Screen;
using model::Country;
using Mode = CreateTeamScreen::Mode;
using Step = CreateTeamScreen::Step;

namespace
{

struct ClubCreationTest : ClubProfileTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        // The country is stored before the screen opens, so that the names step starts from a
        // known one: the quick flag test expects England's toggle to be on before anything is
        // tapped.
        SetCountry(Country::England);
        GoTo(Screen::CreateTeamScreen);
        // The cast gives null when another screen is current. The fatal check then fails SetUp,
        // and the body of the test is not run.
        screen = dynamic_cast<CreateTeamScreen*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    scene::InputField Field(Mode mode) const
    {
        // The field is looked up anew on each call, and a mode other than Teamname gives the
        // manager's name.
        return scene::InputField(screen->node.FindDeep(mode == Mode::Teamname ? "clubNameInput" : "managerNameInput"));
    }
    scene::Node Continue() const { return screen->node.FindDeep("continueButton"); }
    std::string Reason(Mode mode) const
    {
        // The reasons are children of one node in the order of the Mode values, so the mode's
        // index picks the label; at() throws if there is no such child.
        return scene::Label(screen->node.FindDeep("m_InvalidNameReasons").Each().at(ToIndex(mode))).text();
    }
    void ToNames()
    {
        Tap(Continue());
        run->RunFrames(2);
        // Callers must be on the emblem step. A failure here returns from this helper only: the
        // calling test is marked as failed but runs on.
        ASSERT_EQ(screen->step(), Step::NameYourClub);
    }

    CreateTeamScreen* screen = nullptr;
};

}

TEST_F(ClubCreationTest, ContinueOnTheEmblemsGoesToTheNamesAndBackStartsAgainOnTheFirstEmblem)
{
    run->RunFrames(4);
    const auto& record = game().team().teamCustomisationUserData();
    ASSERT_TRUE(record);
    // Two emblems are needed so that the one picked below differs from the first, which is the
    // screen's own starting choice.
    ASSERT_GE(record->unlockedEmblemIDs.size(), 2u);
    EXPECT_EQ(screen->selectedEmblemID(), record->unlockedEmblemIDs.front());
    Shoot("create-team-emblem");

    // An emblem other than the default makes both later checks count: the choice has to survive
    // the move to the names, and it has to be gone after Back.
    screen->SelectEmblem(record->unlockedEmblemIDs[1]);
    ToNames();
    EXPECT_EQ(screen->selectedEmblemID(), record->unlockedEmblemIDs[1]);
    Tap(screen->node.FindDeep("backButton"));
    run->RunFrames(4);
    EXPECT_EQ(screen->step(), Step::Emblem);
    EXPECT_EQ(screen->selectedEmblemID(), record->unlockedEmblemIDs.front());
}

TEST_F(ClubCreationTest, ANameIsCheckedForItsLengthItsCharactersAndItsWords)
{
    ToNames();
    // Both limits are tried from either side: 3 and 22 characters pass, 2 and 23 do not. Penistone
    // CC passes although a rude word lies inside a longer one, while The Bastard XI, where the
    // word stands alone, is refused. The reason is a text number and is not read for a name that
    // passes, so those rows hold 0.
    const struct
    {
        std::string name;
        bool passes;
        int reason;
    } cases[] = {
        {"Abc", true, 0},
        {std::string(22, 'a'), true, 0},
        {"Ab", false, 1259},
        {std::string(23, 'a'), false, 1258},
        {"Café Club", false, 1260},
        {"Under_score", false, 1260},
        {"Cross-Bats", false, 1260},
        {"The Bastard XI", false, 1261},
        {"Penistone CC", true, 0},
        // Spaces alone are no name: the club would show blank on every card and table.
        {"   ", false, 1259},
    };
    for (const auto& c : cases)
    {
        Field(Mode::Teamname).SetText(c.name);
        // The direct call judges the field's text at once, so the result can be read without
        // waiting for the delayed check.
        screen->CheckName(Mode::Teamname);
        EXPECT_EQ(screen->isValid(Mode::Teamname), c.passes) << c.name;
        EXPECT_EQ(Continue().IsInteractable(), c.passes) << c.name;
        if (!c.passes)
        {
            // The expected message goes through the same localisation as the label, so the
            // comparison does not depend on the current language.
            EXPECT_EQ(Reason(Mode::Teamname),
                      Localisation::Localise(MainText(1257)) + " - " + Localisation::Localise(MainText(c.reason)))
                << c.name;
        }
    }
}

TEST_F(ClubCreationTest, EditingANameHoldsContinueUntilEveryChangedNameHasBeenChecked)
{
    ToNames();
    // Continue has to be on before any edit; otherwise finding it off below would not show that
    // entering the field turned it off.
    ASSERT_TRUE(Continue().IsInteractable());
    // Entering a field is enough; leaving it brings Continue back a second later.
    Field(Mode::Teamname).Activate();
    RunFrame();
    EXPECT_FALSE(Continue().IsInteractable());
    Field(Mode::Username).Activate();
    // The delayed check comes about a second after the field is left, and 1200 ms leave 200 ms to
    // spare.
    Wait(std::chrono::milliseconds(1200));
    EXPECT_TRUE(Continue().IsInteractable());

    // The club name's late check does not let through a manager name typed since the manager name's own check.
    Field(Mode::Teamname).Activate();
    // This wait lets the manager name's own check finish, so that only the club name's check is
    // still to come when the manager's field is entered again.
    Wait(std::chrono::milliseconds(1200));
    Field(Mode::Username).Activate();
    RunFrame();
    Field(Mode::Username).SetText("x");
    Wait(std::chrono::milliseconds(1200));
    // Still true, because the last check of this field judged the text that stood there before the
    // x. The flag tells of the last judged text, not of the current one, so Continue must also be
    // held by a change that has not been checked.
    EXPECT_TRUE(screen->isValid(Mode::Username));
    EXPECT_FALSE(Continue().IsInteractable());
    Tap(Continue());
    RunFrame();
    EXPECT_EQ(screen->step(), Step::NameYourClub);
    EXPECT_EQ(manager->currentScreen(), screen);
}

TEST_F(ClubCreationTest, ANameLeftWithoutReturnIsCheckedASecondLaterAsItStands)
{
    ToNames();
    Field(Mode::Teamname).Activate();
    RunFrame();
    Field(Mode::Teamname).SetText("Ab");
    RunFrame();
    EXPECT_FALSE(Continue().IsInteractable());
    // Nothing calls CheckName in this test: entering the other field is what leaves this one and
    // starts its delayed check.
    Field(Mode::Username).Activate();
    Wait(std::chrono::milliseconds(1200));
    EXPECT_FALSE(screen->isValid(Mode::Teamname));
    EXPECT_FALSE(Continue().IsInteractable());

    // The good name that replaces it is what the check reads, so Continue comes back for it.
    Field(Mode::Teamname).Activate();
    RunFrame();
    Field(Mode::Teamname).SetText("Harbour Herons");
    RunFrame();
    Field(Mode::Username).Activate();
    Wait(std::chrono::milliseconds(1200));
    EXPECT_TRUE(screen->isValid(Mode::Teamname));
    EXPECT_TRUE(Continue().IsInteractable());
}

TEST_F(ClubCreationTest, TabOrAPressBesideTheFieldsLeavesANameAndBringsContinueBack)
{
    ToNames();
    const auto isFocused = [this](Mode mode) { return Field(mode).GetBool("isFocused"); };
    // Thirty backspaces wipe the old name before a new one is typed; a name that passes has at
    // most 22 characters.
    const auto clear = std::string(30, '\b');

    // Tab goes from the club's name to the manager's, and then out of the names.
    Tap(Field(Mode::Teamname));
    RunFrame();
    ASSERT_TRUE(isFocused(Mode::Teamname));
    window->Type(clear + "Harbour Herons");
    RunFrame();
    EXPECT_FALSE(Continue().IsInteractable());
    window->Type("\t");
    RunFrame();
    EXPECT_TRUE(isFocused(Mode::Username));
    window->Type(clear + "Sam Carter\t");
    RunFrame();
    EXPECT_FALSE(isFocused(Mode::Username));
    EXPECT_FALSE(isFocused(Mode::Teamname));
    // Both names were left by Tab, the second without another field being entered. Had either
    // missed its check, Continue would still be off after the wait.
    Wait(std::chrono::milliseconds(1200));
    EXPECT_TRUE(Continue().IsInteractable());
    EXPECT_EQ(Field(Mode::Teamname).text(), "Harbour Herons");

    // A press on the greyed Continue, or anywhere beside the fields, leaves the name as well; a name that breaks
    // the rules keeps Continue off and says why once it has been left.
    const struct
    {
        std::string name;
        scene::Node pressed;
        bool passes;
    } cases[] = {{"Ab", screen->node.FindDeep("badge"), false},
                 {"Hollow Oak CC", Continue(), true},
                 {"Oak Hill", screen->node.FindDeep("flag"), true}};
    for (const auto& c : cases)
    {
        Tap(Field(Mode::Teamname));
        RunFrame();
        window->Type(clear + c.name);
        RunFrame();
        // Fatal, because the rest of the case is about a press made while Continue is held.
        ASSERT_FALSE(Continue().IsInteractable()) << c.name;
        Tap(c.pressed);
        RunFrame();
        EXPECT_FALSE(isFocused(Mode::Teamname)) << c.name;
        EXPECT_EQ(screen->step(), Step::NameYourClub) << c.name;
        Wait(std::chrono::milliseconds(1200));
        EXPECT_EQ(screen->isValid(Mode::Teamname), c.passes) << c.name;
        EXPECT_EQ(Continue().IsInteractable(), c.passes) << c.name;
        if (!c.passes)
            Shoot("create-team-name-left");
    }
    // The press on the held Continue is not saved up: had it been carried out once its name
    // passed, the club would have been sent.
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 0);
}

TEST_F(ClubCreationTest, TheQuickFlagsFollowThePlayersCountryAndAPickStoresIt)
{
    ToNames();
    const scene::Node toggles = screen->node.FindDeep("nationalityToggles");
    const std::vector<scene::Node> each = toggles.Each();
    ASSERT_EQ(each.size(), 10u);
    // England comes from the fixture, so the toggle at index 2 is England's; the one at index 0,
    // tapped below, turns out to be India's.
    EXPECT_TRUE(scene::Toggle(each[2]).isOn());

    // Drops the calls made while the screen was opened, so that the count below is of this one
    // tap.
    calls.clear();
    Tap(each[0]);
    run->RunFrames(2);
    // The pick reaches the profile as well as the screen within two frames, without Continue and
    // before the club is sent.
    EXPECT_EQ(screen->country(), Country::India);
    EXPECT_EQ(model::GetCountryEnum(app().client.playfabAccountManager.playerProfile.get()), Country::India);
    EXPECT_EQ(CallsOf("UpdateCountryTag"), 1);

    // A country that has no quick flag leaves every one of them off.
    screen->UpdateFlag(ToIndex(Country::Scotland));
    for (const scene::Node& toggle : each)
        EXPECT_FALSE(scene::Toggle(toggle).isOn());
    Shoot("create-team-names");
}

TEST_F(ClubCreationTest, ContinueOnTheNamesSendsTheClubOnce)
{
    ToNames();
    Field(Mode::Teamname).SetText("Harbour Herons");
    Field(Mode::Username).SetText("Sam Carter");
    // Both names are judged by hand, since a name that was changed and not yet checked would hold
    // Continue and nothing would be sent.
    screen->CheckName(Mode::Teamname);
    screen->CheckName(Mode::Username);
    calls.clear();
    Tap(Continue());
    // The second tap follows with no wait in between, so it stands for a double press. It must not
    // start a second request.
    Tap(Continue());
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 1);
    EXPECT_EQ(game().team().teamUserData()->name, "Harbour Herons");
    EXPECT_EQ(game().team().teamUserData()->username, "Sam Carter");
}

// The country picker

namespace
{

// Opens the country picker over the creation screen, which stays on its emblem step, and collects
// what the picker answers.
struct NationalityTest : ClubCreationTest
{
    NationallySelectDialogBox& Dialog() { return manager->dialogBoxManager.GetDialog<NationallySelectDialogBox>(); }
    // The callback is given an integer, which is turned into a Country and stored. The wait lets
    // the box open before a test looks into it.
    void Open(NationallySelectDialogBox::Mode mode = NationallySelectDialogBox::Mode::ChangeNationality)
    {
        Dialog().Show(mode, [this](int country) { answers.push_back(Country{country}); });
        Wait();
    }
    scene::Node ConfirmButton() { return Dialog().node.FindDeep("confirmButton"); }

    // Holds one entry for each answer, so a confirm that is refused leaves it empty and one that
    // is answered twice would show as two entries.
    std::vector<Country> answers;
};

}

TEST_F(NationalityTest, TheGridListsEveryCountryButTheIgnoredInAReadersOrderUnderItsInitials)
{
    Open();
    const std::vector<Country>& countries = Dialog().countries();
    EXPECT_EQ(countries.size(), 217u);
    // UK is the ignored country: it is in the enum but gets no place in the grid.
    EXPECT_EQ(std::ranges::count(countries, Country::UK), 0);
    // USA belongs after Uruguay here, as a reader would look for it. In a plain byte order it
    // would come before Uganda, since the capital S sorts ahead of the small letters. Within this
    // test the local name run hides the fixture's member.
    const std::vector<Country> run = {Country::Uganda,       Country::Ukraine, Country::UnitedArabEmirates,
                                      Country::UnitedStates, Country::Uruguay, Country::USA,
                                      Country::Uzbekistan};
    const auto from = std::ranges::find(countries, Country::Uganda);
    ASSERT_NE(from, countries.end());
    EXPECT_TRUE(std::equal(run.begin(), run.end(), from));

    int shownFlags = 0;
    // The grid also has children that are not flags, so only active ones with an isOn property are
    // counted.
    for (const scene::Node& toggle : Dialog().node.FindDeep("gridlist").children())
        shownFlags += toggle.activeSelf() && toggle.Has("isOn") ? 1 : 0;
    // Three fewer than the 217 countries listed. This agrees with the three pairs in the next
    // test, UnitedStates and USA, BurkinaFaso and Burkina, RussianFederation and Russia, where
    // each pair shares one shown flag.
    EXPECT_EQ(shownFlags, 214);
    std::string letters;
    for (const scene::Node& letter : Dialog().node.FindDeep("letterGridlist").children())
        if (letter.activeSelf())
            letters += scene::Label(letter).text();
    // A letter without a country under it is left out, and no country in the list begins with X.
    EXPECT_EQ(letters.find('X'), std::string::npos);
    EXPECT_EQ(letters.substr(0, 3), "ABC");
    Shoot("nationality");
}

TEST_F(NationalityTest, ADuplicateCountryOpensOnTheFlagThatIsShownAndPicksTheLastToggleOfThatFlag)
{
    // The profile's country, the country the box then holds, and the country whose flag is lit can
    // all differ. With UnitedStates in the profile the box holds USA. With Burkina it holds
    // BurkinaFaso, the later of the pair in the list, while the lit flag is Burkina's.
    const struct
    {
        Country player, picked, lit;
    } cases[] = {
        {Country::UnitedStates, Country::USA, Country::USA},
        {Country::BurkinaFaso, Country::BurkinaFaso, Country::Burkina},
        {Country::Burkina, Country::BurkinaFaso, Country::Burkina},
        {Country::RussianFederation, Country::RussianFederation, Country::Russia},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(EnumName(each.player));
        SetCountry(each.player);
        Open();
        EXPECT_EQ(Dialog().pickedCountry(), each.picked);
        std::vector<std::string> litFlags;
        for (const scene::Node& toggle : Dialog().node.FindDeep("gridlist").children())
            if (toggle.activeSelf() && toggle.Has("isOn") && scene::Toggle(toggle).isOn())
                litFlags.push_back(scene::Image(toggle.Find("flag")).GetString("sprite"));
        // Asking for exactly one element also fails when both toggles of a pair are lit.
        EXPECT_THAT(litFlags, testing::ElementsAre(presentation::UIFlags::GetFlag(each.lit).address()));
        // The box is closed and given time, so that the next case opens it afresh and it reads the
        // new country from the profile.
        Dialog().Hide();
        Wait();
    }
}

TEST_F(NationalityTest, AConfirmAnswersOnce)
{
    SetCountry(Country::UnitedStates);
    Open();
    Tap(ConfirmButton());
    // Calling the handler gets round the state of the button, so it is the box itself that has to
    // refuse the second confirm.
    Dialog().OnConfirmButton();
    Wait();
    EXPECT_THAT(answers, testing::ElementsAre(Country::USA));
    // Confirming without touching the grid still changes the profile from UnitedStates to USA, the
    // country that the box settled on when it opened.
    EXPECT_EQ(model::GetCountryEnum(app().client.playfabAccountManager.playerProfile.get()), Country::USA);
}

TEST_F(NationalityTest, WithoutAFlagToMatchNothingIsConfirmedUntilTheGridIsTouched)
{
    // UK is not in the list, so no toggle matches the profile and the box opens with nothing
    // picked.
    SetCountry(Country::UK);
    Open();
    EXPECT_FALSE(Dialog().pickedCountry());
    EXPECT_FALSE(ConfirmButton().IsInteractable());
    // The button is off, so the handler is called directly: it must refuse by itself while no
    // country is picked.
    Dialog().OnConfirmButton();
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(NationalityTest, ASearchOnlyWantsTheCountryBack)
{
    SetCountry(Country::India);
    calls.clear();
    Open(NationallySelectDialogBox::Mode::MarketplaceSearch);
    const std::vector<scene::Node> toggles = Dialog().node.FindDeep("gridlist").children();
    const auto pakistan = std::ranges::find(Dialog().countries(), Country::Pakistan) - Dialog().countries().begin();
    // The toggles start at the grid's second child, so the toggle of the country at position n in
    // the list is child n + 1.
    scene::Toggle(toggles.at(pakistan + 1)).SetIsOn(true);
    Tap(ConfirmButton());
    Wait();
    EXPECT_THAT(answers, testing::ElementsAre(Country::Pakistan));
    // In this mode the answer goes to the callback alone: no request is made, and the profile
    // still says India.
    EXPECT_EQ(CallsOf("UpdateCountryTag"), 0);
    EXPECT_EQ(model::GetCountryEnum(app().client.playfabAccountManager.playerProfile.get()), Country::India);
}
