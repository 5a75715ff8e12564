/*
 * Fills the top bar and wires its buttons to screens, dialogs and the application. OnStart gives
 * the currency widgets their currency and connects the clicks once; ApplyOptions then runs for a
 * screen and decides which panels show, refreshing the season, the event store, the profile and
 * the balances. Balances are read from the running game's wallet and skipped when there is none.
 * Panels that depend on a season or an event need both the screen's option and the design data to
 * agree.
 */
#include "ui/framework/navigation/UITopBar.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/DialogRequests.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "platform/core/Developer.h"
#include "presentation/graphics/Art.h"
#include "ui/framework/UIManager.h"

namespace ui
{

using app::App;
using game::Game;
using game::Screen;
using model::Currency;

namespace
{

constexpr TextId kSeasonLabel = MainText(3188);
constexpr int kSeasonBetweenSeasons = 25;

void OnAchievementsButton()
{
    App::instance().MarkAppLongTimeout(true);
    App::instance().achievementManager.ShowAchievementUI();
}

}

void UITopBar::OpenScreen(Screen screen)
{
    UIManager& manager = UIManager::instance();
    // Also changes when there is no current screen at all, as at the very start.
    if (!manager.currentScreen() || manager.currentScreen()->ScreenType() != screen)
        manager.ChangeScreen(screen);
}

void UITopBar::OpenStore(game::StoreMode section)
{
    UIManager& manager = UIManager::instance();
    // The running screen is asked first, so a store that is already open turns to the section in
    // place. Only when Send returns false is the store opened with the same request.
    if (!manager.Send(game::StoreSection{section}))
        manager.Open(game::StoreSection{section});
}

void UITopBar::OnStart()
{
    financesWidget->Setup(Currency::Money);
    influenceWidget->Setup(Currency::Influence);
    fansWidget->Setup(Currency::Fans);
    energyWidget->Setup(Currency::Energy);
    teabreakWidget->Setup(Currency::TeaBreak);
    xpWidget->Setup();
    seasonEndWidget->Setup(Currency::SeasonalCurrency);
    eventStoreWidget->Setup(Currency::EventStoreToken);
    // Only a developer's game offers the developer's menu.
    debugMenu.SetActive(IsDeveloperGame());

    creditsButton.OnClick(lifetime, [] { App::instance().OpenCredits(); });
    confirmButton.OnClick(lifetime, [] { App::instance().appStateManager.OnContinueButton(); });
    m_DiscordButton.OnClick(lifetime, [] { App::instance().OpenDiscord(); });
    m_AchievementsButton.OnClick(lifetime, OnAchievementsButton);
    xpWidgetContainer.OnClick(lifetime, [] { OpenScreen(Screen::CareerRoadScreen); });
    m_MissionButton.OnClick(lifetime, [] { OpenScreen(Screen::MissionsScreen); });
    storeContainer.OnClick(lifetime, [] { OpenStore(game::StoreMode::Bundles); });
    menuContainer.OnClick(lifetime, [] { OpenScreen(Screen::OptionsScreen); });
    profileButton.OnClick(lifetime, OpenPlayerProfile);
    debugMenu.OnClick(lifetime, [] {
        // Asked again at the press because the button's visibility can be changed later through
        // UINavigation::SetDebugMenuActive.
        if (IsDeveloperGame())
            UIManager::instance().dialogBoxManager.Show(game::DeveloperMenu{});
    });
}

void UITopBar::OpenPlayerProfile()
{
    // The team name comes from the running game, so without one the press does nothing.
    if (Game::isActive())
        UIManager::instance().dialogBoxManager.Show(
            game::OwnProfile{.playfabID = App::instance().GetPlayerID(), .teamName = Game::instance().team().name()});
}

void UITopBar::ApplyOptions(const UINavigationScreenOptions& options)
{
    // Has to come first: the event store check below reads the active state that ShowPanels has
    // just set.
    ShowPanels(options);
    // The bar starts before the title data has arrived, so what comes from there is read with each screen.
    ShowSeason();
    if (eventStoreWidget.node.activeSelf())
        eventStoreWidget->ShowActiveEvent();
    if (options.showProfilePanel && Game::isActive())
    {
        const auto& look = Game::instance().team().teamCustomisationUserData();
        // A team without customisation data gets emblem 0.
        teamEmblem.SetSprite(presentation::Art::Emblem(look ? look->selectedEmblemID : 0));
        teamName.SetText(Game::instance().team().name());
    }
    // Every application of options puts the tutorial arrow out, so whoever wants it must switch it
    // on afterwards.
    SetArrowActive(false);
    SetWidgetsInteractable(options.financeWidgetsInteractable);
    // Reads the wallet afresh, which also drops any amounts an earlier call had added to the shown
    // balances.
    if (options.showFinancesPanel)
        UpdateFinancesLabel();
}

void UITopBar::ShowPanels(const UINavigationScreenOptions& options) const
{
    financesWidget->SetActive(options.showFinancesPanel);
    influenceWidget->SetActive(options.showInfluencePanel);
    energyWidget->SetActive(options.showEnergyWidget);
    teabreakWidget->SetActive(options.showTeabreakWidget);
    fansWidget->SetActive(options.showFansPanel);
    xpWidgetContainer.SetActive(options.showXPWidget);
    optionsContainer.SetActive(options.showOptionsPanel);
    profileContainer.SetActive(options.showProfilePanel);
    storeContainer.SetActive(options.showStoreButton);
    confirmContainer.SetActive(options.showConfirmButton);
    menuContainer.SetActive(options.showMenuButton);
    m_MissionButton.SetActive(options.showMissionWidget);
    // The option alone is not enough; the season data must also want the widget shown.
    seasonEndWidget->SetActive(options.showSeasonEndWidget &&
                               model::SeasonGlobalData::instance()->ShouldShowTopBarWidget());
    // The time is taken at this moment, so an event that starts or ends while a screen is open
    // changes the widget's visibility only when options are next applied.
    eventStoreWidget->SetActive(options.showSeasonStore && model::StoreEventDesignData::instance()->GetActiveEventStore(
                                                               client::TimeManager::UTCNow()));
}

void UITopBar::ShowSeason() const
{
    const auto season = model::SeasonGlobalData::instance()->GetActiveSeason();
    // With an active season of iteration 7 the label gets 7; with none it gets the constant 25, so
    // the text always has a number to put in.
    m_SeasonLabel.SetText(
        Localisation::Localise(kSeasonLabel, {.intValue1 = season ? season->iteration : kSeasonBetweenSeasons}));
}

void UITopBar::SetWidgetsInteractable(bool value) const
{
    financeWidgetsCanvas.SetInteractable(value);
    // The widgets have different types, so the list names their common base to let one loop serve
    // them all. The container is switched above as well, and each widget is told in its own right.
    for (const UICurrencyWidget* widget :
         std::initializer_list<UICurrencyWidget*>{financesWidget.get(), influenceWidget.get(), energyWidget.get(),
                                                  teabreakWidget.get(), fansWidget.get(), seasonEndWidget.get()})
        widget->SetInteractable(value);
}

void UITopBar::UpdateFinancesLabel() const
{
    // Zero offsets show the wallet as it stands. The tea breaks and the seasonal currency are not
    // refreshed on this path, unlike in the overload below.
    if (Game::isActive())
        ShowBalances(0, 0, 0);
}

void UITopBar::UpdateFinancesLabel(int money, int influence, int fans) const
{
    if (!Game::isActive())
        return;
    // The arguments are differences and not totals: a wallet of 500 money with -200 passed shows
    // 300, while the wallet itself stays at 500.
    ShowBalances(money, influence, fans);
    teabreakWidget->OnValueChange(Game::instance().financesManager.teabreak());
    seasonEndWidget->OnValueChange(Game::instance().financesManager.seasonEndCurrency());
}

void UITopBar::ShowBalances(int money, int influence, int fans) const
{
    // Callers check for an active game first; this method relies on it and does not ask again.
    const game::FinancesManager& wallet = Game::instance().financesManager;
    financesWidget->OnValueChange(wallet.money() + money);
    influenceWidget->OnValueChange(wallet.influence() + influence);
    fansWidget->OnValueChange(wallet.fans() + fans);
    // The cap comes from the design data and not from the wallet, so the offsets do not touch it.
    // It is written with each refresh, in thousands and with the money icon in front.
    maxCashLabel.SetText(GameUtility::GetCurrencyIcon(Currency::Money) +
                         GameUtility::GetAutoScaledCurrencyString(model::DesignData::instance()->cashAmountCap,
                                                                  GameUtility::CurrencyMode::Thousands, true));
}

}
