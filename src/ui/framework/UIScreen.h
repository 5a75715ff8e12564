#pragma once

#include "game/ports/Screens.h"
#include "ui/controls/Shell.h"
#include "ui/framework/UINavigationScreenOptions.h"

namespace ui
{

/// The base of every screen. `UIManager` calls its hooks, and an override of one calls the base's as well.
/// A screen sets its options and lists its widgets in `OnCreate`.
class UIScreen : public ScreenRoot
{
public:
    using NavigationResult = game::NavigationResult;
    using ScreenRoot::ScreenRoot;

    virtual void OnStart();
    virtual void OnUnload();
    /// Every frame while the screen is loaded, current or not.
    virtual void OnLateUpdate() {}
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnUpdate();

    /// A screen that answers false holds the change, and lets it go ahead by running the action. There is none when
    /// the screen is only being asked.
    virtual bool AllowScreenChange(std::function<void()> /*resume*/) { return true; }
    virtual NavigationResult OnContinueButton() { return NavigationResult::LetGameStateHandle; }
    virtual NavigationResult OnBackButton() { return NavigationResult::LetGameStateHandle; }
    virtual void OnRefreshButton() {}
    /// A dialog of the screen's start-up chain has closed: the home screen shows the next one.
    virtual void ContinueStartUpDialogs() {}

    /// Applies the options to the bars again, after they have been changed.
    void RefreshNavigation();
    /// False while a dialog or a popup hides it.
    bool IsVisible() const { return node.alpha() > 0; }
    game::Screen ScreenType() const override { return mScreenType; }

    void RegisterTextHelpInfo(UIBase& info) override;
    void UnRegisterTextHelpInfo(UIBase& info) override { std::erase(textHelpInfos, &info); }
    void SetupTextHelpInfos();

    UINavigationScreenOptions navigationOptions;

protected:
    virtual bool GetLiveStatus() const;
    virtual void PlayScreenTransition();
    /// The override for the current game state, or else the default options.
    const UINavigationScreenOptions& GetNavigationOptions();

    std::vector<UINavigationScreenOptions> navigationOptionsList;
    /// For default options that name none.
    ArtScene artScene = ArtScene::None;
    /// They get the screen's hooks in this order. Null entries are skipped.
    std::vector<UIBase*> widgets;
    std::vector<scene::ScrollView> scrollsResetOnEnter;
    /// True only while the screen is left and entered again for a refresh.
    bool mDelayTurnOff = false;

private:
    friend class UIManager;

    void CallWidgets(void (UIBase::*hook)());
    void RefreshBadges();

    scene::Node liveCompetitionContainers{this, "liveCompetitionContainer"};
    scene::Node mUIParticles{this, "particles"};
    scene::Animator mAnimators{this, "animator"};

    std::vector<UIBase*> textHelpInfos;
    game::Screen mScreenType = game::Screen::None;
    bool mRefreshNavigation = true;
};

}
