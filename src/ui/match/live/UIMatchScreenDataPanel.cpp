#include "ui/match/live/UIMatchScreenDataPanel.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/match/charts/UIRunrateWidget.h"
#include "ui/match/charts/UIWagonWheelWidget.h"

namespace ui
{
namespace
{

using engine::SimData;

}

void UIMatchScreenDataPanel::OnEnter()
{
    SetToggleListeners(false);
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].SetIsOn(i == ToIndex(mSection));
    SetToggleListeners(true);
    mSideListeners.Renew();
    for (int i = 0; i < sideToggles.size(); ++i)
        sideToggles[i].OnValueChanged(mSideListeners, [this, i](bool isOn) {
            if (isOn && i != mSide)
                ShowSide(i);
        });
    GoToSection(mSection, true);
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_Data");
}

void UIMatchScreenDataPanel::OnUpdate()
{
    if (mSection == Section::BallByBall && ballByBall)
        ballByBall->OnUpdate();
}

void UIMatchScreenDataPanel::OnExit()
{
    SetToggleListeners(false);
    mSideListeners.Renew();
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
    for (int i = 0; i < sections.size(); ++i)
        sections[i].SetActive(i == ToIndex(section));
    UpdateData(false);
}

void UIMatchScreenDataPanel::ShowSide(int side)
{
    mSide = side;
    for (int i = 0; i < sideToggles.size(); ++i)
        sideToggles[i].SetIsOn(i == side);
    UpdateData(true);
}

void UIMatchScreenDataPanel::UpdateData(bool refresh)
{
    SimData* match = Match();
    const bool hasBalls = match && !match->innings.empty();
    emptyState.SetActive(!hasBalls);
    if (!hasBalls)
        return;
    for (int i = 0; i < sideToggles.size() && i < SimData::teamCount; ++i)
        sideToggles[i].SetText(match->teams()[i]->name());
    // A new section shows the side that bats now.
    if (!refresh)
    {
        const engine::SimTeam& batting = match->GetCurrentInning().battingTeam();
        mSide = &batting == match->teams()[0].get() ? 0 : 1;
        for (int i = 0; i < sideToggles.size(); ++i)
            sideToggles[i].SetIsOn(i == mSide);
    }
    sideToggles.nodes.SetActive(mSection == Section::BallByBall || mSection == Section::WagonWheel);
    switch (mSection)
    {
    case Section::BallByBall:
        if (ballByBall)
        {
            std::shared_ptr<KVOBallByBallChart::Data>& balls = mBalls[mSide];
            if (!balls)
                balls = std::make_shared<KVOBallByBallChart::Data>();
            UIBallByBallWidget::FillData(*match, mSide == 0, *balls);
            ballByBall->Draw(balls);
        }
        break;
    case Section::WagonWheel:
        if (wagonWheel)
        {
            std::vector<KVOWagonWheelChart::DataCategory> categories;
            for (int runs = 1; runs <= UIWagonWheelWidget::kRunValues; ++runs)
            {
                categories.push_back(UIWagonWheelWidget::Shots(
                    *match, mSide == 0, [runs](const engine::BallState& ball) { return ball.runs == runs; }));
                categories.back().name = std::to_string(runs) + "s";
            }
            wagonWheel->Draw(categories);
        }
        break;
    case Section::RunRate:
        if (runRate)
            runRate->Draw({UIOverChartWidget::OversGraph(*match, true, false),
                           UIOverChartWidget::OversGraph(*match, false, false)});
        break;
    case Section::ScoreWorm:
        if (scoreWorm)
            scoreWorm->Draw({UIOverChartWidget::OversGraph(*match, true, true),
                             UIOverChartWidget::OversGraph(*match, false, true)});
        break;
    default:
        break;
    }
}

}
