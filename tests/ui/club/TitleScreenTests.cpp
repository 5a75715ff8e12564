#include "app/App.h"
#include "ui/UiTest.h"
#include "ui/club/TitleScreen.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

using namespace ui;
using Mode = TitleScreen::Mode;

namespace
{

struct TitleScreenTest : UiTest
{
    TitleScreen& OpenLoggedOut()
    {
        manager->Open(game::TitleScreenMode{game::TitleMode::LoggedOut});
        run->RunFrames(3);
        auto* title = dynamic_cast<TitleScreen*>(manager->currentScreen());
        EXPECT_TRUE(title);
        return *title;
    }
    static bool Shown(const TitleScreen& title, std::string_view name)
    {
        return title.node.FindDeep(name).activeInHierarchy();
    }
};

}

TEST_F(TitleScreenTest, AfterTheBootItOpensLoggedOutOnTheFinalTextWithTheGuestWayIn)
{
    TitleScreen& title = OpenLoggedOut();
    EXPECT_EQ(title.mode(), Mode::LoggedOut);
    EXPECT_TRUE(Shown(title, "m_PlayAsGuestButton"));
    EXPECT_FALSE(Shown(title, "loadingSlider"));
    EXPECT_FALSE(Shown(title, "m_LoginWithAppleButton"));
    EXPECT_FALSE(Shown(title, "m_LoginWithFacebookButton"));
    // Past the boot the texts do not roll: the last one stands.
    RunFrame();
    EXPECT_EQ(scene::Label(title.node.FindDeep("loadingLabel")).text(), Localisation::Localise(MainText(6)));
    Shoot("title-logged-out");

    title.SetMode(Mode::Loading);
    EXPECT_FALSE(Shown(title, "m_PlayAsGuestButton"));
    EXPECT_TRUE(Shown(title, "loadingSlider"));
}

TEST_F(TitleScreenTest, PastTheBootTheFinalTextFollowsTheLanguage)
{
    // The final text is written once the boot is over, not every frame: it must still follow a change of language.
    TitleScreen& title = OpenLoggedOut();
    const scene::Label label(title.node.FindDeep("loadingLabel"));
    for (const GameLanguage language : {GameLanguage::German, GameLanguage::English})
    {
        SetLanguage(language);
        RunFrame();
        EXPECT_EQ(label.text(), Localisation::Localise(MainText(6))) << EnumName(language);
    }
}

TEST_F(TitleScreenTest, TheNoteOnTheTermsStandsOnlyWhereTheSettingsLinkToThem)
{
    // The settings link to the terms and the privacy policy only where the publisher has a site; without one the
    // title would send a new player to look for links that are not there.
    EXPECT_FALSE(Shown(OpenLoggedOut(), "legalLabel"));
    run->platform.settings.Set("PUBLISHER_ADDRESS", "https://pages.example");
    EXPECT_TRUE(Shown(OpenLoggedOut(), "legalLabel"));
    run->platform.settings.Set("PUBLISHER_ADDRESS", "");
}

TEST_F(TitleScreenTest, TheGoogleWayInIsOfferedOnlyOnAPhoneThatSignsInWithIt)
{
    // The desktop has no platform to sign in with: the stand-in would only bring a guest's career.
    EXPECT_FALSE(Shown(OpenLoggedOut(), "m_LoginWithGoogleButton"));

    run->device.system.facts.platform = "android";
    manager->ChangeScreen(game::Screen::HomeScreen);
    run->RunFrames(3);
    EXPECT_TRUE(Shown(OpenLoggedOut(), "m_LoginWithGoogleButton"));
}

TEST_F(TitleScreenTest, ALoginAfterALogOutBringsTheCareerUpAgain)
{
    app().client.playfabAccountManager.OnLogout();
    TitleScreen& title = OpenLoggedOut();
    Tap(title.node.FindDeep("m_PlayAsGuestButton"));
    EXPECT_EQ(title.mode(), Mode::Loading);
    bool reloaded = false;
    for (int frame = 0; frame < 120 && !reloaded; ++frame)
    {
        RunFrame();
        reloaded = app::App::exists() && app().IsReloading();
    }
    EXPECT_TRUE(reloaded);
}

TEST_F(TitleScreenTest, ASignInThatFailsGivesBackTheLoadingDialogAndOffersTheWaysInAgain)
{
    app().client.playfabAccountManager.OnLogout();
    TitleScreen& title = OpenLoggedOut();
    const int openBefore = ui::GetDialog<UILoadingDialogBox>().openCount();
    // This build has no way to sign in with that platform, so the attempt fails at once.
    title.OnRecoverAccount(TitleScreen::AccountType::Facebook);
    RunFrame();
    EXPECT_EQ(title.mode(), Mode::LoggedOut);
    EXPECT_TRUE(Shown(title, "m_PlayAsGuestButton"));
    EXPECT_EQ(ui::GetDialog<UILoadingDialogBox>().openCount(), openBefore);
    EXPECT_FALSE(app().IsReloading());
}

TEST_F(TitleScreenTest, APlatformSignInAfterALogOutBringsBackItsCareerAndNeverStartsAFreshOne)
{
    run->device.system.facts.platform = "android";
    client::PlayfabAccountManager& account = app().client.playfabAccountManager;
    account.AttemptLinkOrOfferLogin(TitleScreen::AccountType::Google, {});
    Wait();
    ASSERT_TRUE(account.IsAccountTypeLinked(TitleScreen::AccountType::Google));
    const std::string id = account.clientPlayfabID;

    account.OnLogout();
    TitleScreen& title = OpenLoggedOut();
    calls.clear();
    Tap(title.node.FindDeep("m_LoginWithGoogleButton"));
    bool reloaded = false;
    for (int frame = 0; frame < 120 && !reloaded; ++frame)
    {
        RunFrame();
        reloaded = app::App::exists() && app().IsReloading();
    }
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(account.clientPlayfabID, id);
    EXPECT_EQ(CallsOf("ClearPlayerUserData"), 0) << "The career that the account brings is kept";
}
