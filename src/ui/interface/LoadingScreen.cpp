/*
 * Times a load from entry to exit, and moves a bar towards the manager's load figure in between.
 * The entry stores the start that the exit subtracts, so the two must come in pairs.
 */
#include "ui/interface/LoadingScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "platform/core/FrameLoop.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kUserIDText = MainText(3);
constexpr TextId kLoadingText = MainText(7);
constexpr TextId kProgressText = MainText(578);

}

void LoadingScreen::OnEnter()
{
    m_LoadingStart = FrameLoop::instance().clock().RealTime();
    UIScreen::OnEnter();
    loadingSlider.SetNormalizedValue(0);
    // An empty ID leaves the label as it was.
    if (const std::string& id = app::App::instance().GetPlayerID(); !id.empty())
    {
        m_UserIDLabel.SetText(Localisation::Localise(kUserIDText, {.stringValue1 = id}));
    }
}

void LoadingScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    // Without a game there is no figure to follow, so the bar stays put under a plain loading
    // text.
    if (!game::Game::exists())
        return loadingLabel.SetText(Localisation::Localise(kLoadingText));

    // The whole bar takes a second at least, and the figure reads what the bar shows.
    const float progress = UIManager::instance().loading01();
    const float step = FrameLoop::instance().frame().unscaledDeltaTime;
    const float before = loadingSlider.normalizedValue();
    // With the bar at 0.30, a frame of 0.02 s and progress at 0.90, it shows 0.32; progress at
    // 0.10 would give 0.28.
    const float shown = std::clamp(progress, before - step, before + step);
    loadingSlider.SetNormalizedValue(shown);
    loadingLabel.SetText(Localisation::Localise(kProgressText, {.stringValue1 = FormatNumber(shown, "P0")}));
}

void LoadingScreen::OnExit()
{
    UIScreen::OnExit();
    const std::chrono::duration<double> shownFor = FrameLoop::instance().clock().RealTime() - m_LoadingStart;
    services::Services::instance().analytics.firebase.SendLoadingScreenEvent(shownFor.count());
}

}
