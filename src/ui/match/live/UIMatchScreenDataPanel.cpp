#include "ui/match/live/UIMatchScreenDataPanel.h"

#include "engine/match/SimData.h"
#include "ui/framework/tutorial/TutorialManager.h"

namespace ui
{

void UIMatchScreenDataPanel::OnStart()
{
    if (wagonWheelWidget)
        wagonWheelWidget->OnStart();
    if (ballbyballWidget)
        ballbyballWidget->OnStart();
}

void UIMatchScreenDataPanel::OnEnter()
{
    SetToggleListeners(false);
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].SetIsOn(i == ToIndex(mSection));
    SetToggleListeners(true);
    GoToSection(mSection, true);
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_Data");
}

void UIMatchScreenDataPanel::OnExit()
{
    SetToggleListeners(false);
}

void UIMatchScreenDataPanel::SetToggleListeners(bool add)
{
    mToggleActions.Renew();
    if (!add)
        return;
    for (int i = 0; i < toggles.size() && i < ToIndex(Section::Count); ++i)
        toggles[i].OnValueChanged(mToggleActions, [this, i](bool isOn) {
            if (isOn)
                GoToSection(static_cast<Section>(i), false);
        });
}

void UIMatchScreenDataPanel::GoToSection(Section section, bool force)
{
    if (!force && section == mSection)
        return;
    mSection = section;
    UpdateData(false);
}

void UIMatchScreenDataPanel::UpdateData(bool refresh)
{
    engine::SimData* match = Match();
    const bool hasBalls = match && !match->innings.empty();
    emptyState.SetActive(!hasBalls);
    for (int i = 0; i < sections.size(); ++i)
        sections[i].SetActive(hasBalls && i == ToIndex(mSection));
    if (!hasBalls)
        return;
    switch (mSection)
    {
    case Section::BallByBall:
        if (ballbyballWidget)
            ballbyballWidget->Setup(*match, !refresh);
        break;
    case Section::WagonWheel:
        if (wagonWheelWidget)
            wagonWheelWidget->Setup(*match, !refresh);
        break;
    case Section::RunRate:
        if (runRateWidget)
            runRateWidget->Setup(*match);
        break;
    case Section::ScoreWorm:
        if (scoreWormWidget)
            scoreWormWidget->Setup(*match);
        break;
    default:
        break;
    }
}

}
