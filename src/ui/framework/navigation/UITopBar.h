#pragma once

#include "game/ports/Screen.h"
#include "game/ports/ScreenRequests.h"
#include "ui/framework/navigation/currency/UIEventStoreCurrencyWidget.h"
#include "ui/framework/navigation/currency/UIRechargeCurrencyWidget.h"
#include "ui/framework/navigation/currency/UIXPWidget.h"

namespace ui
{

struct UINavigationScreenOptions;

/// The club, its tier and its balances, and the ways to the missions, the store and the options.
class UITopBar : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Changes to the screen, unless it is the current one.
    static void OpenScreen(game::Screen screen);
    /// Opens the store at the section, or turns it there when it is the current screen.
    static void OpenStore(game::StoreMode section);

    void OnStart();
    void ApplyOptions(const UINavigationScreenOptions& options);
    /// Shows the wallet's money, influence and fans.
    void UpdateFinancesLabel() const;
    /// Shows them with these amounts added, and the tea breaks and the seasonal currency as they are.
    void UpdateFinancesLabel(int money, int influence, int fans) const;

    void SetConfirmButtonActive(bool value) const { confirmButton.SetActive(value); }
    void SetConfirmButtonInteractable(bool value) const { confirmButton.SetInteractable(value); }
    void ToggleInteraction(bool value) const { node.SetInteractable(value); }
    void SetArrowActive(bool value) const { tutorialArrowContainer.SetActive(value); }

    /// What the navigation's mode shows and hides.
    const scene::Node topBar{this, "bar"};
    const scene::Button debugMenu{this, "debugMenu"};
    const scene::Button confirmButton{this, "confirmButton"};
    const scene::One<UICurrencyWidget> financesWidget{this, "financesWidget"};
    const scene::One<UICurrencyWidget> influenceWidget{this, "influenceWidget"};
    const scene::One<UICurrencyWidget> teabreakWidget{this, "teabreakWidget"};
    const scene::One<UIRechargeCurrencyWidget> energyWidget{this, "energyWidget"};
    const scene::One<UIFansWidget> fansWidget{this, "fansWidget"};
    const scene::One<UISeasonEndCurrencyWidget> seasonEndWidget{this, "seasonEndWidget"};
    const scene::One<UIEventStoreCurrencyWidget> eventStoreWidget{this, "eventStoreWidget"};
    const scene::One<UIXPWidget> xpWidget{this, "xpWidget"};

private:
    void ShowPanels(const UINavigationScreenOptions& options) const;
    void ShowSeason() const;
    void ShowBalances(int money, int influence, int fans) const;
    void SetWidgetsInteractable(bool value) const;
    static void OpenPlayerProfile();

    scene::Node optionsContainer{this, "optionsContainer"};
    scene::Node profileContainer{this, "profileContainer"};
    scene::Node financeWidgetsCanvas{this, "financeWidgets"};
    scene::Node confirmContainer{this, "confirmContainer"};
    scene::Node tutorialArrowContainer{this, "tutorialArrow"};
    scene::Button xpWidgetContainer{this, "xpButton"};
    scene::Button storeContainer{this, "storeButton"};
    scene::Button menuContainer{this, "menuButton"};
    scene::Button profileButton{this, "profileButton"};
    scene::Button m_MissionButton{this, "missionButton"};
    scene::Button creditsButton{this, "creditsButton"};
    scene::Button m_DiscordButton{this, "communityButton"};
    scene::Button m_AchievementsButton{this, "achievementsButton"};
    scene::Image teamEmblem{this, "teamEmblem"};
    scene::Label teamName{this, "teamName"};
    scene::Label maxCashLabel = financesWidget.node.Find("maxCashLabel");
    scene::Label m_SeasonLabel{this, "seasonLabel"};
};

}
