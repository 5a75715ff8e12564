/*
 * Passes each lifecycle hook on to the widgets a screen has listed, and on entry also sets up the
 * bars, art scene, sounds and scroll positions around it. The bars and the art scene draw on the
 * same options lookup, which prefers an override for the current game state over the defaults.
 * Entry has two parts: the first runs for whichever screen is entered, the second only once the
 * manager already holds that screen as its current one.
 */
#include "ui/framework/UIScreen.h"

#include "foundation/util/ClassName.h"
#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/states/GameStateManager.h"
#include "platform/device/Device.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

using game::Game;

void UIScreen::CallWidgets(void (UIBase::*hook)())
{
    for (UIBase* widget : widgets)
        if (widget)
            (widget->*hook)();
}

void UIScreen::OnStart()
{
    CallWidgets(&UIBase::OnStart);
}

void UIScreen::OnUnload()
{
    CallWidgets(&UIBase::OnUnload);
}

void UIScreen::OnEnter()
{
    UIManager& manager = UIManager::instance();
    device::Device::instance().crashMetadata["UIScreen"] = ClassName(typeid(*this));
    services::Services::instance().analytics.behaviourTrackerManager.TrackScreenEvent(ToIndex(mScreenType));

    // Tested before SetActive below, so the rebind is for a screen that is already active when it
    // is entered.
    if (node.activeInHierarchy())
        mAnimators.Rebind();
    SetActive(true);
    SetupTextHelpInfos();

    RefreshBadges();
    // A screen entered while another is current stops here. It is active and its text help has
    // been entered, but its widgets get no OnEnter, and bars, art scene and scroll positions stay
    // as they are.
    if (manager.currentScreen() != this)
        return;

    if (manager.navigation && mRefreshNavigation)
    {
        RefreshNavigation();
        manager.navigation->TriggerAntiSpamCooldown();
    }

    const UINavigationScreenOptions& options = GetNavigationOptions();
    if (Game::isActive() && options.playScreenTransitionSoundOnEnter)
        PlayScreenTransition();
    if (options.artScene == ArtScene::StadiumScene)
        manager.ambience.ShowStadium();
    else
        manager.ambience.HideArtScene();

    CallWidgets(&UIBase::OnEnter);
    for (const scene::ScrollView& scroll : scrollsResetOnEnter)
        scroll.ResetToTop();
    // The qualified call goes round virtual dispatch, so an override of GetLiveStatus has no say
    // here.
    liveCompetitionContainers.SetActive(UIScreen::GetLiveStatus());
    mUIParticles.SetActive(manager.ambience.ShowsParticles());
}

void UIScreen::RefreshBadges()
{
    // The order matters: without an active game the turn is not taken.
    if (Game::isActive() && UIManager::instance().TakeBadgeRefreshTurn())
        Game::instance().notificationsManager.RefreshNotifications();
}

void UIScreen::OnExit()
{
    CallWidgets(&UIBase::OnExit);
    if (const UIManager& manager = UIManager::instance(); manager.isReady() && mRefreshNavigation && manager.navigation)
        manager.navigation->OnExit();
    SetActive(false);
}

void UIScreen::OnUpdate()
{
    // Unlike the other hooks, this one passes over widgets whose own node is switched off.
    for (UIBase* widget : widgets)
        if (widget && widget->node.activeSelf())
            widget->OnUpdate();
    if (const UIManager& manager = UIManager::instance(); manager.isReady() && manager.navigation)
        manager.navigation->OnUpdate();
}

void UIScreen::RefreshNavigation()
{
    UINavigation* navigation = UIManager::instance().navigation;
    if (!navigation)
        return;
    navigation->OnEnter();
    navigation->ApplyOptions(GetNavigationOptions());
}

void UIScreen::RegisterTextHelpInfo(UIBase& info)
{
    // A widget listed twice would get OnEnter twice on each entry.
    if (std::ranges::find(textHelpInfos, &info) == textHelpInfos.end())
        textHelpInfos.push_back(&info);
}

void UIScreen::SetupTextHelpInfos()
{
    for (UIBase* info : textHelpInfos)
        info->OnEnter();
}

bool UIScreen::GetLiveStatus() const
{
    return Game::isActive() && Game::instance().liveMatchManager.HasLiveMatch();
}

void UIScreen::PlayScreenTransition()
{
    UIManager::instance().ambience.PlayScreenTransition();
}

const UINavigationScreenOptions& UIScreen::GetNavigationOptions()
{
    if (Game::exists())
    {
        // The first match wins, so a second override for the same state would have no effect.
        const auto found = std::ranges::find(navigationOptionsList, Game::instance().gameStateManager.GetState(),
                                             &UINavigationScreenOptions::navigationOptionsState);
        if (found != navigationOptionsList.end())
            return *found;
    }
    // Written into the defaults themselves, so later calls find the scene already set. An override
    // returned above does not get this fallback: if it names no scene, entry hides the art.
    if (navigationOptions.artScene == ArtScene::None)
        navigationOptions.artScene = artScene;
    return navigationOptions;
}

}
