/*
 * Drives the bar at the bottom of the screen: continue, back, refresh and buy buttons, and toggles
 * that move between navigation sections. Button clicks go to the app state manager and toggles to
 * the section manager, while ApplyOptions() sets the bar up for a screen. OnCreate() has to run
 * first, because it records each toggle's section in mToggleSections, and the other methods match
 * toggles to sections by the same index.
 */
#include "ui/framework/navigation/UIBottomBar.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kWatchLive = MainText(1285);
constexpr float kAntiSpamSeconds = 0.25f;

app::AppStateManager& AppStates()
{
    return app::App::instance().appStateManager;
}

}

void UIBottomBar::OnCreate()
{
    // A toggle's section is fixed by the layout, and reading it by name is far dearer than asking for the page, which
    // the menu does every frame.
    for (const scene::Toggle& toggle : navigationToggles)
        mToggleSections.push_back(SectionTypeOf(toggle));
    EveryFrame([this] { ShowMenuWherePagesAre(); });
}

void UIBottomBar::OnStart()
{
    buttonContinue.OnClick(lifetime, [] { AppStates().OnContinueButton(); });
    continueButtonFullScreenHitArea.OnClick(lifetime, [] { AppStates().OnContinueButton(); });
    backButton.OnClick(lifetime, [] { AppStates().OnBackButton(); });
    refreshButton.OnClick(lifetime, [] { AppStates().OnRefreshButton(); });
    for (int index = 0; index < navigationToggles.size(); ++index)
        navigationToggles[index].OnValueChanged(lifetime, [this, section = mToggleSections[index]](bool isOn) {
            // Only the toggle being switched on moves the pages; the one going off is ignored, as
            // are changes made by ActivateSection().
            if (isOn && !mIsMarkingSection)
                UIManager::instance().navSectionManager.SnapToSection(section);
        });
}

void UIBottomBar::ActivateSection(UINavSectionType section)
{
    // Setting the toggles from code can trigger their handlers. The flag stops those from snapping
    // to a section when the bar is merely showing which one is current.
    mIsMarkingSection = true;
    for (int index = 0; index < navigationToggles.size(); ++index)
        navigationToggles[index].SetIsOn(mToggleSections[index] == section);
    mIsMarkingSection = false;
}

void UIBottomBar::ShowMenuWherePagesAre() const
{
    // The menu pages the current screen's sections: over a screen without them its toggles could do nothing, and
    // none of them is the page shown. A screen's pages come and go with it.
    const UINavSectionManager& sections = UIManager::instance().navSectionManager;
    // Both conditions are needed: the screen asked for the menu, and at least one toggle leads to
    // a section that can be reached. With no toggles the menu stays hidden.
    menuContainer.SetActive(mIsMenuAskedFor && std::ranges::any_of(mToggleSections, [&](UINavSectionType section) {
                                return sections.CanSnapTo(section);
                            }));
}

void UIBottomBar::ApplyOptions(const UINavigationScreenOptions& options)
{
    SetContinueButtonTimerFill(0);
    SetBackButtonInteractable(UIManager::instance().hasBackstack());
    // The buy button starts hidden on every application of options, so SetupBuyButton() has to be
    // called afterwards to show it.
    SetBuyButtonActive(false);
    refreshButton.SetActive(options.showRefreshButton);
    backButtonContainer.SetActive(options.showBackButton);
    SetContinueButtonActive(options.showsContinueButton);
    continueButtonFullScreenHitArea.SetActive(options.makeContinueButtonHitAreaFullScreen);
    // The wish is stored because the check each frame needs it; calling the check here as well
    // applies it without waiting for the next frame.
    mIsMenuAskedFor = options.showBottomBarNavigationMenu;
    ShowMenuWherePagesAre();
    // The refresh button does not count here: this container follows the back and continue buttons
    // alone.
    anyBottomBarButtonEnabledContainer.SetActive(options.showBackButton || options.showsContinueButton);
    SetContinueButtonLabel(Localisation::Localise(options.continueLabel), false);
    SetContinueButtonLiveMode(false);
}

void UIBottomBar::SetupBuyButton(const std::string& actionLabelId, int currencyCost, int influenceCost,
                                 const std::string& realMoneyCost, std::function<void()> onButton,
                                 std::function<void(bool watched)> onRushVideo, bool interactableByDefault,
                                 bool watchedRushAd) const
{
    // A bar may lack a buy button, in which case the whole setup is skipped and the callbacks are
    // dropped.
    if (!buyButton)
        return;
    SetBuyButtonActive(true);
    buyButton->Setup(actionLabelId, currencyCost, influenceCost, realMoneyCost, std::move(onButton),
                     std::move(onRushVideo), interactableByDefault, watchedRushAd);
}

void UIBottomBar::SetBuyButtonInteractable(bool value) const
{
    if (buyButton)
        buyButton->SetInteractable(value);
}

void UIBottomBar::SetContinueButtonActive(bool value) const
{
    buttonContinue.SetActive(value);
    // The back button's text appears only while the continue button is hidden.
    backButtonTextContainer.SetActive(!value);
}

void UIBottomBar::SetContinueButtonLabel(const std::string& text, bool loading) const
{
    continueButtonLabel.SetText(text);
    loadingContinueButton.SetActive(loading);
}

void UIBottomBar::SetContinueButtonLiveMode(bool value) const
{
    liveGameContainers.SetActive(value);
    // Going live overwrites the continue label and ends its loading look. Leaving live mode does
    // not touch the label, so the caller sets that itself, as ApplyOptions() does.
    if (value)
        SetContinueButtonLabel(Localisation::Localise(kWatchLive), false);
}

void UIBottomBar::TriggerAntiSpamCooldown()
{
    // A hidden bar is left alone; otherwise input is blocked at once and released by
    // DisableBlocker() a quarter of a second later.
    if (!bottomBar.activeInHierarchy())
        return;
    bottomBarInputBlocker.SetActive(true);
    routines.After(WaitForRealSeconds(kAntiSpamSeconds), [this] { DisableBlocker(); });
}

}
