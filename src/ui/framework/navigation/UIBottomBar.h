#pragma once

#include "platform/scene/Elements.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/sections/UINavSection.h"

namespace ui
{

struct UINavigationScreenOptions;

/// The back, refresh and continue buttons, a buy button for a screen that sells something, and the toggles that page
/// the current screen's sections. The three first do nothing themselves: the application asks the screen and then the
/// game state.
class UIBottomBar : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnStart();
    void ApplyOptions(const UINavigationScreenOptions& options);
    /// Marks the section's toggle without paging to it. A section that has none switches them all off.
    void ActivateSection(UINavSectionType section);

    void SetContinueButtonActive(bool value) const;
    void SetContinueButtonLabel(const std::string& text, bool loading) const;
    void SetContinueButtonLiveMode(bool value) const;
    void SetContinueButtonTimerFill(float value01) const { continueButtonTimerFill.SetFillAmount(value01); }
    void SetContinueButtonInteractable(bool value) const { buttonContinue.SetInteractable(value); }
    void SetBackButtonInteractable(bool value) const { backButton.SetInteractable(value); }
    void SetBackButtonActive(bool value) const { backButton.SetActive(value); }

    /// Shows the buy button with its price, which the next screen's options take away again.
    void SetupBuyButton(const std::string& actionLabelId, int currencyCost, int influenceCost,
                        const std::string& realMoneyCost, std::function<void()> onButton,
                        std::function<void(bool watched)> onRushVideo = {}, bool interactableByDefault = true,
                        bool watchedRushAd = false) const;
    void SetBuyButtonInteractable(bool value) const;
    void SetBuyButtonActive(bool value) const { buyButton.node.SetActive(value); }

    /// Swallows taps for a moment, so that a double tap does not pass through two screens.
    void TriggerAntiSpamCooldown();
    void DisableBlocker() const { bottomBarInputBlocker.SetActive(false); }

    /// What the navigation's mode shows and hides.
    const scene::Node bottomBar{this, "bar"};
    const scene::Button buttonContinue{this, "continueButton"};
    const scene::Button backButton{this, "backButton"};
    const scene::One<UIFinancesButton> buyButton{this, "buyButton"};

private:
    scene::Node menuContainer{this, "menuContainer"};
    scene::Button continueButtonFullScreenHitArea{this, "fullScreenHitArea"};
    scene::Node backButtonContainer{this, "backButtonContainer"};
    scene::Node backButtonTextContainer{this, "backButtonText"};
    scene::Node bottomBarInputBlocker{this, "inputBlocker"};
    scene::Node loadingContinueButton{this, "loadingIndicator"};
    scene::Node anyBottomBarButtonEnabledContainer{this, "buttonBacking"};
    scene::Image continueButtonTimerFill{this, "timerFill"};
    scene::Label continueButtonLabel{this, "continueLabel"};
    scene::Node liveGameContainers{this, "liveGameContainer"};
    scene::Button refreshButton{this, "refreshButton"};
    scene::Many<scene::Toggle> navigationToggles{this, "navigationToggle"};
    void OnCreate() override;
    void ShowMenuWherePagesAre() const;

    /// Each toggle's section, in the toggles' order.
    std::vector<UINavSectionType> mToggleSections;
    bool mIsMarkingSection = false;
    /// Whether the current screen's options ask for the menu.
    bool mIsMenuAskedFor = true;
};

}
