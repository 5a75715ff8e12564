#pragma once

#include "ui/controls/UIBase.h"
#include "ui/framework/UINavigationScreenOptions.h"
#include "ui/framework/navigation/UIBottomBar.h"
#include "ui/framework/navigation/UITopBar.h"
#include "ui/framework/navigation/particles/UIParticleWidget.h"

namespace ui
{

/// What stays around every screen, and the one door through which screens and managers reach it.
class UINavigation : public scene::Behaviour
{
public:
    using Mode = NavigationMode;
    using Behaviour::Behaviour;

    void OnStart();
    void OnEnter() { CallWidgets(&UIBase::OnEnter); }
    void OnExit() { CallWidgets(&UIBase::OnExit); }
    void OnUpdate() { CallWidgets(&UIBase::OnUpdate); }

    void SetMode(Mode mode);
    /// Options that hide both bars leave their parts as the screen before set them.
    void ApplyOptions(const UINavigationScreenOptions& options);

    // The buttons. The top bar's confirm button is a second continue button.

    void SetContinueButtonActive(bool value) const;
    void SetContinueButtonInteractable(bool value) const;
    void SetContinueButtonLabel(const std::string& text, bool loading = false) const
    {
        bottomBar->SetContinueButtonLabel(text, loading);
    }
    /// Only when both are shown and can be pressed.
    bool IsContinueButtonInteractable() const;
    void SetBackButtonInteractable(bool value) const { bottomBar->SetBackButtonInteractable(value); }
    bool IsBackButtonInteractable() const;
    void TriggerAntiSpamCooldown() const { bottomBar->TriggerAntiSpamCooldown(); }
    void DisableBottomBarBlocker() const { bottomBar->DisableBlocker(); }
    void SetDebugMenuActive(bool value) const { topBar->debugMenu.SetActive(value); }
    void ToggleTopBarInteraction(bool value) const { topBar->ToggleInteraction(value); }
    void ActivateSection(UINavSectionType sectionType) const { bottomBar->ActivateSection(sectionType); }

    // The balances

    /// Ends the count-downs of money and influence.
    void CompletePending() const;
    void OnMoneySpent(model::Currency currency, int newValue) const;
    /// Null for XP.
    UICurrencyWidget* GetFinanceWidget(model::Currency currency) const;
    UIXPWidget& GetXPWidget() const { return *topBar->xpWidget; }
    void UpdateFinancesLabel(int money, int influence, int fans) const
    {
        topBar->UpdateFinancesLabel(money, influence, fans);
    }

    const scene::One<UITopBar> topBar{this, "topBar"};
    const scene::One<UIBottomBar> bottomBar{this, "bottomBar"};
    const scene::One<UIParticleWidget> particleWidget{this, "particleWidget"};

private:
    void CallWidgets(void (UIBase::*hook)());
    void FollowWallet();

    std::vector<UIBase*> widgets;
    Mode mMode = Mode::None;
    bool mHasStarted = false;
};

}
