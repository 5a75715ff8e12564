#pragma once

#include "app/AppBootState.h"
#include "client/account/PlayfabAccountManager.h"
#include "game/ports/ScreenRequests.h"
#include "ui/framework/UIScreen.h"

#include <optional>

namespace ui
{

/// The front door, current through the whole boot. Logged out it offers the ways in; loading it fills its bar with
/// the boot's progress and rolls through short loading texts, which do not follow the boot.
class TitleScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::TitleScreenMode>;
    using UIScreen::UIScreen;
    using BootState = app::AppBootState::State;
    using AccountType = client::PlayfabAccountManager::AccountType;

    /// The index of the mode's container.
    NESTED_ENUM(Mode, LoggedOut, Loading);

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    /// Opened, the mode that it enters in; current, the mode that it changes to.
    void OnRequest(const game::TitleScreenMode& request);
    void SetMode(Mode mode);
    Mode mode() const { return mMode; }

    void OnPlayAsGuest();
    void OnRecoverAccount(AccountType accountType);
    void OnRecoverError();
    void OnContinueGame();

private:
    void OnCreate() override;
    void RollLoadingText();
    void ShowLoadingText(BootState candidate);
    void FollowProgress();
    /// After a log-out the boot is over, and a new login has to bring the career up again.
    void OnLoginAfterBoot();

    scene::Button m_PlayAsGuestButton{this, "m_PlayAsGuestButton"};
    scene::Button m_LoginWithFacebookButton{this, "m_LoginWithFacebookButton"};
    scene::Button m_LoginWithAppleButton{this, "m_LoginWithAppleButton"};
    scene::Button m_LoginWithGoogleButton{this, "m_LoginWithGoogleButton"};
    scene::Node modeContainers{this, "modeContainers"};
    /// Points to the terms and the privacy policy in the settings, which link to them only where there is a site.
    scene::Label legalLabel{this, "legalLabel"};
    scene::Label loadingLabel{this, "loadingLabel"};
    scene::Label playfabID{this, "playfabID"};
    scene::Slider loadingSlider{this, "loadingSlider"};

    /// What the label shows: a drawn value, not the boot's own.
    BootState mState = BootState::Done;
    float mTimer = 0;
    float mLoadingLabelTime = 0;
    bool mRollLoadingText = true;
    /// Whether the label shows the final text, which it then keeps until a boot rolls the texts again.
    bool mShowsFinalText = false;
    std::vector<BootState> mStates;
    std::optional<Mode> mModeOnEnter;
    Mode mMode = Mode::Loading;
    bool m_IsProdBranch = true;
};

}
