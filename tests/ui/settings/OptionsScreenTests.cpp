/*
 * Drives the settings screen inside a running game and checks what the player sees against what is
 * stored, sent to the backend or opened on the device. The fixture opens the screen, finds
 * elements by name under the current screen and presses them. Results are read from preferences,
 * dialogs, counted backend calls and the addresses handed to the device. What a screen shows is
 * settled as it is entered, so a test that changes settings or records first does so before
 * opening it, or opens it again. The waits and frame counts between steps are part of what is
 * checked.
 */
#include "app/App.h"
#include "client/Client.h"
#include "contract/functions/AccountRecords.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/states/GameStateManager.h"
#include "model/team/Team.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "ui/UiTest.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/club/TitleScreen.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/interface/dialogs/ConsentDialogs.h"
#include "ui/settings/OptionsScreen.h"

using namespace scene;
using namespace ui;
using Level = presentation::GraphicsQualityManager::Level;

namespace
{

// Find and All search whichever screen is current when they are called. After a change of screen a
// name has to be looked up again, and a test that has left the settings would search the wrong
// screen.
struct OptionsScreenTest : UiTest
{
    // The cast to a reference throws std::bad_cast when another screen is current after the wait,
    // so a failed navigation ends the test here instead of in a later lookup.
    OptionsScreen& Open()
    {
        GoTo(game::Screen::OptionsScreen);
        Wait();
        return dynamic_cast<OptionsScreen&>(*manager->currentScreen());
    }

    Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    std::vector<Node> All(std::string_view name) const { return Node(manager->currentScreen(), name).Each(); }
    // The default of -1 is no value that a test expects, so a key that was never written cannot
    // pass for a stored 0.
    int Preference(std::string_view key, int absent = -1) const
    {
        return Platform::instance().preferences.GetInt(key, absent);
    }
    // A vibration level lights one counter more than its number: Medium is level 2 and lights 3,
    // and Off is level 0 and still lights 1. A counter's own flag is read, without regard to its
    // parents.
    int LitCounters() const
    {
        int lit = 0;
        for (const Node& counter : All("counterContainer"))
            lit += counter.activeSelf() ? 1 : 0;
        return lit;
    }
    // The element is looked up under the dialog, since Find searches only the current screen.
    void TapIn(const UIDialogBox& dialog, std::string_view name)
    {
        Tap(Element(&dialog, name));
        Wait();
    }
    /// Scrolls the settings to the element and presses it.
    void Press(std::string_view name)
    {
        // The offset is worked out from the element itself, and the wait between scrolling and
        // tapping lets the new offset take effect, so the tap falls where the element has moved
        // to.
        const Node element = Find(name);
        const ScrollView scroll(Find("optionsScroll"));
        scroll.SetOffset(scroll.OffsetToShow(element));
        Wait();
        Tap(element);
        Wait();
    }
    /// The pages opened while the action ran.
    std::vector<std::string> PagesOpenedBy(const std::function<void()>& action)
    {
        std::vector<std::string> pages;
        // Declared after the list and so destroyed before it. The connection is bound to this
        // lifetime, which keeps the handler from writing to the list once the function has ended.
        const Lifetime watching;
        run->device.system.OpenUrl.Connect(watching, [&](const std::string& page) { pages.push_back(page); });
        action();
        return pages;
    }
    // Takes the parents into account: an active button inside a hidden panel counts as not shown.
    // Checks of a node's own flag use activeSelf.
    bool Shown(std::string_view name) const { return Find(name).activeInHierarchy(); }

    // The tests that choose a level call Setup on this before they open the screen; the others
    // leave it alone.
    presentation::GraphicsQualityManager quality;
};

TEST_F(OptionsScreenTest, WithNothingStoredSoundIsOnAndVibrationMedium)
{
    Open();
    EXPECT_TRUE(Toggle(Find("musicToggle")).isOn());
    EXPECT_TRUE(Toggle(Find("sfxToggle")).isOn());
    EXPECT_EQ(Label(Find("levelLabel")).text(), "Medium");
    EXPECT_EQ(LitCounters(), 3);
    EXPECT_EQ(Label(Find("languageLabel")).text(), "English");
    // The expected line comes from the function that builds it, so this checks only that the label
    // carries it. The format itself is pinned by the literal strings of the next test.
    EXPECT_EQ(Label(Find("clientVersionLabel")).text(),
              ui::UIGameInfoPanelWidget::VersionLine(ApplicationVersion(), SourceRevision()));
}

TEST_F(OptionsScreenTest, TheVersionLineCarriesTheRevisionWhereTheBuildKnowsIt)
{
    EXPECT_EQ(ui::UIGameInfoPanelWidget::VersionLine("2025.5.1", "1234"), "Version 2025.5.1:R1234");
    EXPECT_EQ(ui::UIGameInfoPanelWidget::VersionLine("2025.5.1", ""), "Version 2025.5.1");
}

TEST_F(OptionsScreenTest, SoundSwitchesAreStoredAndShownAgain)
{
    Open();
    Tap(Find("musicToggle"));
    EXPECT_EQ(Preference("Audio_MusicOn"), 0);
    // With 1 as the absent value this holds both when the effects switch was never stored and when
    // it was stored as on. It fails if the music switch wrote a 0 here too.
    EXPECT_EQ(Preference("Audio_SFXOn", 1), 1);
    Tap(Find("sfxToggle"));
    EXPECT_EQ(Preference("Audio_SFXOn"), 0);

    // Leaving and entering again makes the switches show what was stored, not just the state that
    // the taps left behind.
    GoTo(game::Screen::HomeScreen);
    Open();
    EXPECT_FALSE(Toggle(Find("musicToggle")).isOn());
    EXPECT_FALSE(Toggle(Find("sfxToggle")).isOn());
    Tap(Find("musicToggle"));
    EXPECT_EQ(Preference("Audio_MusicOn"), 1);
}

TEST_F(OptionsScreenTest, VibrationStopsAtEitherEndAndStoresEachStep)
{
    Open();
    // Each row starts from the level that the row before it left, and the first from Medium, 2.
    // One increase gives 3, two more stay at 3, five decreases pass 2 and 1 and stay at 0, and one
    // increase gives 1. Moving a row changes the levels expected after it.
    const struct
    {
        std::string_view button;
        int presses;
        int level;
        std::string_view name;
    } steps[] = {{"increaseButton", 1, 3, "High"},
                 {"increaseButton", 2, 3, "High"},
                 {"decreaseButton", 5, 0, "Off"},
                 {"increaseButton", 1, 1, "Low"}};
    for (const auto& step : steps)
    {
        for (int i = 0; i < step.presses; ++i)
            Tap(Find(step.button));
        EXPECT_EQ(Preference("Vibration"), step.level) << step.button;
        EXPECT_EQ(Label(Find("levelLabel")).text(), step.name);
        EXPECT_EQ(LitCounters(), step.level + 1);
    }
}

TEST_F(OptionsScreenTest, AChosenQualityIsAppliedOnceAsTheScreenIsLeft)
{
    // Setup comes before the level is read, because that level decides which toggle must be lit
    // and which other level the test can choose.
    quality.Setup();
    const Level before = quality.currentQuality();
    OptionsScreen& screen = Open();
    const std::vector<Node> toggles = All("qualityToggle");
    // The toggles stand in the order of the Level values, one for each, so a level cast to int is
    // an index into the list. A shorter list would be read past its end below, hence the fatal
    // check.
    ASSERT_EQ(toggles.size(), static_cast<size_t>(Level::Count));
    EXPECT_TRUE(Toggle(toggles[static_cast<int>(before)]).isOn());

    // Choosing another level and coming back to the one in force leaves nothing to apply.
    const Level other = before == Level::VeryLow ? Level::VeryHigh : Level::VeryLow;
    Tap(toggles[static_cast<int>(other)]);
    Tap(toggles[static_cast<int>(before)]);
    // The result tells who deals with the press: LetGameStateHandle leaves the going back to the
    // game state, while HandledByScreen means that the screen has kept the press for itself, here
    // to apply the level.
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::LetGameStateHandle);

    int finished = 0;
    const Lifetime watching;
    quality.OnUserQualityChangeFinished.Connect(watching, [&] { ++finished; });
    Tap(toggles[static_cast<int>(other)]);
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::HandledByScreen);
    // Five frames fall short of the 30 that the change waits for, so the old level must still be
    // in force. The 40 frames run afterwards bring the total to 45, past that point.
    run->RunFrames(5);
    EXPECT_EQ(quality.currentQuality(), before) << "Applied only after 30 frames";

    run->RunFrames(40);
    EXPECT_EQ(quality.currentQuality(), other);
    EXPECT_EQ(Preference("GraphicsQuality"), static_cast<int>(other));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::LetGameStateHandle) << "Nothing is left to apply";
    // Still 1 after another press on back, so a level already in force is not applied a second
    // time.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Find("selectedQualityWarningContainer").activeSelf()) << "No level lies above the benchmark";
}

TEST_F(OptionsScreenTest, PanelsShowOnlyInTheirGameStates)
{
    // The panels of outside pages are offered where their pages have addresses.
    for (const char* setting : {"HELP_DESK_ADDRESS", "STUDIO_ADDRESS", "SUBSCRIPTIONS_ADDRESS"})
        run->platform.settings.Set(setting, "https://pages.example");
    // Opened only after the addresses are set, since a panel made up of links stays hidden while
    // none of them has an address.
    OptionsScreen& screen = Open();
    // The career's front end shows every panel.
    for (OptionsPanelWidget* panel : screen.panels())
        EXPECT_TRUE(panel->node.activeSelf()) << panel->node.name();

    OptionsPanelWidget* language = nullptr;
    for (OptionsPanelWidget* panel : screen.panels())
        if (dynamic_cast<UILanguagePanelWidget*>(panel))
            language = panel;
    ASSERT_NE(language, nullptr);
    // The game is in its front end, not in a match, so limiting the panel to the match state and
    // running Setup again has to hide it without the screen being entered anew.
    language->showOptionInState = {model::GameStateType::MatchSimulationState};
    language->Setup();
    EXPECT_FALSE(language->node.activeSelf());
}

TEST_F(OptionsScreenTest, ANewCareerIsAskedForFirst)
{
    Open();
    const ScrollView scroll(Find("optionsScroll"));
    scroll.SetOffset(scroll.OffsetToShow(Find("startNewGame")));
    Wait();
    Tap(Find("startNewGame"));
    Wait();
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    EXPECT_TRUE(confirm.IsShown());
    EXPECT_EQ(Element(&confirm, "titleText").GetString("value"), "Start a new career?");
    TapIn(confirm, "closeButton");
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::OptionsScreen) << "Closing keeps the career";

    // Confirmed, the old career ends at once, so nothing of it runs on while the backend starts afresh.
    Tap(Find("startNewGame"));
    Wait();
    // A plain tap and a single frame take the place of TapIn, whose wait could run past the short
    // time in which the old game is gone, the new one does not exist yet and the loading screen is
    // up.
    Tap(Element(&confirm, "confirmButton"));
    RunFrame();
    EXPECT_FALSE(game::Game::exists());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::LoadingScreen);
    // The existence check has to stay on the left: right after the confirmation there is no game,
    // and && then keeps instance() from being called.
    const auto isNewCareer = [] {
        return game::Game::exists() &&
               game::Game::instance().gameStateManager.GetState() == model::GameStateType::NewGameState;
    };
    // The restart takes no fixed number of waits, so this polls up to 100 times and stops at the
    // first sign of the new career. If it never comes, the check after the loop fails.
    for (int step = 0; step < 100 && !isNewCareer(); ++step)
        Wait();
    EXPECT_TRUE(isNewCareer());
}

}

namespace
{

TEST_F(OptionsScreenTest, TheCameraTurnsByItselfOnlyWhenAsked)
{
    Open();
    EXPECT_FALSE(Toggle(Find("autoRotationToggle")).isOn());
    Press("autoRotationToggle");
    EXPECT_EQ(Preference("Settings_AutoRotation"), 1);
    GoTo(game::Screen::HomeScreen);
    Open();
    EXPECT_TRUE(Toggle(Find("autoRotationToggle")).isOn());
}

TEST_F(OptionsScreenTest, TheAccountShowsTheIdToCopyAndLoggingOutKeepsTheCareerBehindTheTitle)
{
    Open();
    const std::string id = app().GetPlayerID();
    // With an empty id the label and clipboard checks below could pass on blank text.
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Label(Find("playfabAccountIDLabel")).text(), id);
    EXPECT_FALSE(Shown("linkedContainer")) << "A guest has nothing linked";

    Press("copyIdButton");
    EXPECT_EQ(window->ClipboardText(), id);

    Press("logOutButton");
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    ASSERT_TRUE(confirm.IsShown());
    EXPECT_EQ(Element(&confirm, "titleText").GetString("value"), "Log out?");
    TapIn(confirm, "confirmButton");
    Wait();
    // The cast to a pointer gives null for any other screen, and the assertion after it ends the
    // test before the mode is read.
    auto* title = dynamic_cast<TitleScreen*>(manager->currentScreen());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->mode(), TitleScreen::Mode::LoggedOut);
    EXPECT_EQ(Preference("LoggedIn"), 0);
    EXPECT_TRUE(game::Game::exists()) << "The game stays until the next login reloads it";
}

TEST_F(OptionsScreenTest, ADeletionIsShownAtOnceAndWithdrawnFromItsOwnDialog)
{
    Open();
    EXPECT_TRUE(Shown("noDeletionContainer"));
    EXPECT_FALSE(Shown("underDeletionContainer"));

    Press("deleteAllDataButton");
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    ASSERT_TRUE(confirm.IsShown());
    EXPECT_THAT(Element(&confirm, "contentText").GetString("value"), testing::HasSubstr("7 days"));
    TapIn(confirm, "confirmButton");
    Wait();
    EXPECT_EQ(CallsOf("GDPR_RequestAccountDeletion"), 1);
    // The record is read from the data that the client holds, and a time above 0 marks a deletion
    // as pending. It has to be there as soon as the request is answered, because the settings
    // switch their view without being entered again.
    const auto stored = client::Client::instance().userDataManager.GetData<contract::GDPR_DeletionUserData>();
    ASSERT_TRUE(stored);
    EXPECT_GT(stored->deletionTimestamp, 0);
    EXPECT_TRUE(Shown("underDeletionContainer")) << "Without leaving the settings";
    EXPECT_FALSE(Shown("noDeletionContainer"));

    // The dialog that confirms the request withdraws it with no second question.
    ASSERT_TRUE(confirm.IsShown());
    // The same dialog object has changed its role. Its confirmButton, which sent the request a
    // moment ago, now withdraws it, so the same tap as before does the opposite.
    EXPECT_EQ(Label(Element(&confirm, "continueText")).text(), "Cancel deletion");
    TapIn(confirm, "confirmButton");
    Wait();
    EXPECT_EQ(CallsOf("GDPR_CancelAccountDeletionRequest"), 1);
    EXPECT_TRUE(confirm.IsShown()) << "It says that the account stays";
    EXPECT_EQ(Element(&confirm, "titleText").GetString("value"), "Deletion cancelled");
    EXPECT_TRUE(Shown("noDeletionContainer"));
    EXPECT_FALSE(Shown("underDeletionContainer"));
    TapIn(confirm, "closeButton");

    // A record whose time is not positive is no deletion; the button of the pending view withdraws one.
    const struct
    {
        int64_t timestamp;
        bool pending;
    } records[] = {{0, false}, {-5, false}, {1, true}};
    // Only the sign of the time matters: 0 and -5 show no deletion, 1 shows one. The row with 1
    // has to stay last, because the cancel button pressed after the loop needs a pending record to
    // work on.
    for (const auto& record : records)
    {
        client::Client::instance().userDataManager.SetData(
            std::make_shared<contract::GDPR_DeletionUserData>(contract::GDPR_DeletionUserData{record.timestamp}));
        // The screen is left after the record is replaced and then entered again, so that it picks
        // its view by the new record. Hiding the dialog clears away one that is still up from the
        // steps before.
        GoTo(game::Screen::HomeScreen);
        GetDialog<UIConfirmDialogBox>().Hide();
        Open();
        EXPECT_EQ(Shown("underDeletionContainer"), record.pending) << record.timestamp;
    }
    Press("cancelDeletionButton");
    // Past the call layer's limit of calls in a quarter of a minute.
    Wait(std::chrono::seconds(16));
    // The count includes the withdrawal made through the dialog, so 2 means that the button sent
    // exactly one more.
    EXPECT_EQ(CallsOf("GDPR_CancelAccountDeletionRequest"), 2);
    EXPECT_TRUE(Shown("noDeletionContainer"));
}

TEST_F(OptionsScreenTest, OutsidePagesOpenAtTheirSettingsAddressesAndKeepTheGameOnReturn)
{
    const std::string id = app().GetPlayerID();
    // The addresses are bases without a closing slash; the expected pages below are these bases
    // followed by a path and, for the requests, a query.
    run->platform.settings.Set("MODERATION_DESK_ADDRESS", "https://mod.example");
    run->platform.settings.Set("PRIVACY_DESK_ADDRESS", "https://priv.example");
    run->platform.settings.Set("STUDIO_ADDRESS", "https://studio.example");
    run->platform.settings.Set("SUBSCRIPTIONS_ADDRESS", "https://store.example");
    run->platform.settings.Set("PUBLISHER_ADDRESS", "https://legal.example");
    Open();

    const auto user = PagesOpenedBy([&] { Press("m_ReportUsernameButton"); });
    const auto team = PagesOpenedBy([&] { Press("m_ReportTeamNameButton"); });
    ASSERT_EQ(user.size(), 1u);
    ASSERT_EQ(team.size(), 1u);
    // The address is spelled out in full, so a change in the order, name or encoding of a field
    // fails here. This subject joins its words with +, while the request about Meta data further
    // down uses %20; each has to keep its own form.
    EXPECT_EQ(user[0], "https://mod.example/hc/en-gb/requests/new?ticket_form_id=2001"
                       "&tf_subject=Zembrolt+-+Inappropriate+content+report&tf_1012=mod_Zembrolt"
                       "&tf_1013=report_category_profile-name&tf_1001=in-game_yes&tf_1002=channel_mobile&tf_1003=" +
                           id + "&tf_1008=" + app().GetTwoDigitCountryCode());
    std::string expectedTeam = user[0];
    // The 12 is the length of "profile-name". Were that text absent, find would give npos and
    // replace would throw std::out_of_range, so the comparison cannot quietly run on an unchanged
    // address.
    expectedTeam.replace(expectedTeam.find("profile-name"), 12, "team-name");
    EXPECT_EQ(team[0], expectedTeam) << "The reports differ in their category alone";

    EXPECT_THAT(PagesOpenedBy([&] { Press("m_RequestDeleteMetaDataButton"); }),
                testing::ElementsAre("https://priv.example/hc/en-gb/requests/new?&tf_1014=priv-meta_yes&tf_1003=" + id +
                                     "&tf_1015=toi_account_data_other&tf_1016=login_type_facebook"
                                     "&tf_1017=priv_Zembrolt"
                                     "&tf_subject=Contact%20request%20through%20Meta%20-%20Zembrolt%20account"));
    EXPECT_THAT(PagesOpenedBy([&] { Press("moreGamesButton"); }),
                testing::ElementsAre("https://studio.example/our-games/"));
    EXPECT_THAT(PagesOpenedBy([&] { Press("cancelButton"); }),
                testing::ElementsAre("https://store.example/store/account/subscriptions"));
    // The links pressed so far may have set this mark. Clearing it first shows that opening the
    // terms sets it by itself.
    app().MarkAppLongTimeout(false);
    EXPECT_THAT(PagesOpenedBy([&] { Press("termsOfServiceButton"); }),
                testing::ElementsAre("https://legal.example/terms-and-conditions"));
    EXPECT_TRUE(app().IsInLongTimeOut());
    EXPECT_THAT(PagesOpenedBy([&] { Press("privacyPolicyButton"); }),
                testing::ElementsAre("https://legal.example/privacy-policy"));
}

TEST_F(OptionsScreenTest, TheDataCopyNationalityBackupAndTutorialButtonsOpenWhatTheyName)
{
    Open();
    Press("requestDataButton");
    EXPECT_TRUE(GetDialog<PersonalDataRequestDialogBox>().IsShown());
    // Each dialog is hidden before the next press, so that it does not lie over the settings while
    // the next button is tapped.
    GetDialog<PersonalDataRequestDialogBox>().Hide();
    Press("backupSaveButton");
    EXPECT_TRUE(GetDialog<UIBackupSaveDialog>().IsShown());
    GetDialog<UIBackupSaveDialog>().Hide();
    Press("nationalityButton");
    EXPECT_TRUE(GetDialog<NationallySelectDialogBox>().IsShown());
    GetDialog<NationallySelectDialogBox>().Hide();
    Wait();

    // This comes last because it leads away to the home screen, where Find would no longer search
    // the settings.
    Press("resetButton");
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
}

TEST_F(OptionsScreenTest, WithdrawingTheAdvertConsentLeadsToTheDeviceSettings)
{
    Open();
    EXPECT_FALSE(Shown("targetedAdsContainer")) << "Hidden at every entry";
    auto& consent = GetDialog<GDPRDialogBox>();
    const Toggle toggle(Find("targetedAdsToggle"));
    // The toggle is switched directly and not tapped, since its container is hidden. Switching it
    // either way brings up the consent dialog.
    toggle.SetIsOn(true);
    Wait();
    EXPECT_TRUE(consent.IsShown());
    // Hidden here, so that the dialog found after switching off can only have been opened by that
    // second change.
    consent.Hide();
    Wait();

    toggle.SetIsOn(false);
    Wait();
    ASSERT_TRUE(consent.IsShown());
    // One dialog object serves both steps, so the title is copied as text before the press. That
    // it is still shown proves little alone; the changed title shows that the next step has been
    // reached.
    const std::string revoke = Label(Element(&consent, "title")).text();
    TapIn(consent, "cancelButton");
    Wait();
    EXPECT_TRUE(consent.IsShown()) << "The way through the device's settings follows";
    EXPECT_NE(Label(Element(&consent, "title")).text(), revoke);
}

}

namespace
{

TEST_F(OptionsScreenTest, TheBackKeyWaitsWhileAQualityIsApplied)
{
    quality.Setup();
    const Level before = quality.currentQuality();
    Open();
    const Level other = before == Level::VeryLow ? Level::VeryHigh : Level::VeryLow;
    Tap(All("qualityToggle")[static_cast<int>(other)]);
    // The press goes through the manager and not straight to the screen, so the way from the back
    // key to the screen is covered as well.
    manager->OnBackButton();
    run->RunFrames(3);
    EXPECT_TRUE(GetDialog<UILoadingDialogBox>().IsShown());
    // A second press before the level is in force would have stopped it and kept the loading dialog up.
    EXPECT_EQ(manager->OnBackButton(), game::NavigationResult::HandledByScreen);
    // With the 3 frames before, 63 have run, beyond the 30 that a change waits for. The settings
    // must still be open, as both presses so far were taken up by the change; only the next one
    // leaves.
    run->RunFrames(60);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::OptionsScreen);
    EXPECT_EQ(quality.currentQuality(), other);
    EXPECT_FALSE(GetDialog<UILoadingDialogBox>().IsShown());
    manager->OnBackButton();
    Wait();
    EXPECT_NE(manager->currentScreen()->ScreenType(), game::Screen::OptionsScreen);
}

}

TEST_F(OptionsScreenTest, ALinkIsOfferedOnlyWhereItsPageHasAnAddressAndAPanelOnlyWithALink)
{
    const struct
    {
        const char* setting;
        std::vector<const char*> buttons;
        // Two settings can share a panel: the address of either the help desk or the moderation
        // desk is enough to bring up problemsPanel.
        const char* panel;
    } links[] = {
        {"HELP_DESK_ADDRESS", {"m_ProblemsButton", "m_ReportBugButton"}, "problemsPanel"},
        {"MODERATION_DESK_ADDRESS", {"m_ReportUsernameButton", "m_ReportTeamNameButton"}, "problemsPanel"},
        {"PUBLISHER_ADDRESS", {"privacyPolicyButton", "termsOfServiceButton"}, "personalDataPanel"},
        {"PRIVACY_DESK_ADDRESS", {"m_RequestDeleteMetaDataButton"}, "personalDataPanel"},
        {"SUBSCRIPTIONS_ADDRESS", {"cancelButton"}, "vipPanel"},
        {"COMMUNITY_LINK", {"m_DiscordButton"}, "socialPanel"},
        {"STUDIO_ADDRESS", {"moreGamesButton"}, "miscPanel"},
    };
    Open();
    // No address has been set at this point, so no button of the table may show, and the four
    // panels that hold nothing but links go with them.
    for (const auto& link : links)
        for (const char* button : link.buttons)
            EXPECT_FALSE(Shown(button)) << button;
    for (const char* panel : {"problemsPanel", "vipPanel", "socialPanel", "miscPanel"})
        EXPECT_FALSE(Shown(panel)) << panel;
    EXPECT_TRUE(Shown("personalDataPanel")) << "It has the player's own data besides its links";
    // Its own buttons begin right under its heading, as in every panel, with no room left for the missing links.
    const auto fromTop = [&](std::string_view control, std::string_view panel) {
        // Subtracting the panel's own position removes both the scroll offset and the panel's
        // place in the list, so buttons of different panels can be compared.
        return Find(control).canvasRect().y - Find(panel).canvasRect().y;
    };
    EXPECT_FLOAT_EQ(fromTop("requestDataButton", "personalDataPanel"), fromTop("resetButton", "tutorialPanel"));

    for (const auto& link : links)
    {
        run->platform.settings.Set(link.setting, "https://pages.example");
        Open();
        EXPECT_TRUE(Shown(link.panel)) << link.setting;
        for (const char* button : link.buttons)
            EXPECT_EQ(PagesOpenedBy([&] { Press(button); }).size(), 1u) << button;
        // Each row has to stand on its own address. Were this one left in place, the second row of
        // problemsPanel would find its panel shown because of the first.
        run->platform.settings.Set(link.setting, "");
        GoTo(game::Screen::HomeScreen);
    }
}
