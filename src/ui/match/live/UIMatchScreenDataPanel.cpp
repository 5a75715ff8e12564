#include "ui/match/live/UIMatchScreenDataPanel.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"

#include <cmath>

namespace ui
{
namespace
{

using engine::BallState;
using engine::Outcome;
using engine::OverState;
using engine::SimData;

/// The overs that a side batted, in the order of play.
std::vector<const OverState*> OversOf(const SimData& match, int side)
{
    std::vector<const OverState*> overs;
    for (const auto& innings : match.innings)
        if (&innings->battingTeam() == match.teams()[side].get())
            for (const auto& over : innings->overs)
                if (over)
                    overs.push_back(over.get());
    return overs;
}

std::vector<const BallState*> CompleteBalls(const OverState& over)
{
    std::vector<const BallState*> balls;
    for (const auto& ball : over.balls)
        if (ball && ball->IsComplete() && ball->outcomeApplied)
            balls.push_back(ball.get());
    return balls;
}

KVOLineChart::DataGraph OversGraph(const SimData& match, int side, bool isCumulative)
{
    KVOLineChart::DataGraph graph;
    float total = 0;
    for (const OverState* over : OversOf(match, side))
    {
        int runs = 0, wickets = 0;
        for (const BallState* ball : CompleteBalls(*over))
        {
            runs += ball->runs + ball->extraRuns;
            wickets += ball->wickets;
        }
        total = isCumulative ? total + static_cast<float>(runs) : static_cast<float>(runs);
        graph.points.push_back({static_cast<float>(over->index + 1), total, wickets});
    }
    return graph;
}

std::string HeaderOf(const BallState& ball)
{
    switch (ball.outcome)
    {
    case Outcome::Bye:
        return "B";
    case Outcome::LegBye:
        return "LB";
    case Outcome::NoBall:
        return "NB";
    case Outcome::Wide:
        return "WD";
    default:
        return ball.wickets > 0 ? "W" : std::to_string(ball.runs);
    }
}

std::shared_ptr<KVOBallByBallChart::Data> BallsOf(const SimData& match, int side)
{
    auto data = std::make_shared<KVOBallByBallChart::Data>();
    int runs = 0, wickets = 0;
    for (const OverState* over : OversOf(match, side))
    {
        auto& group = data->groups.emplace_back();
        group.header = std::to_string(over->index + 1);
        for (const BallState* ball : CompleteBalls(*over))
        {
            runs += ball->runs + ball->extraRuns;
            wickets += ball->wickets;
            const int type = ball->wickets > 0                            ? 1
                             : ball->outcome == Outcome::SixRunsBoundary  ? 3
                             : ball->outcome == Outcome::FourRunsBoundary ? 2
                                                                          : 0;
            // Wickets come before runs in the score of a ball.
            group.events.push_back(
                {.typeID = type,
                 .header = HeaderOf(*ball),
                 .text = ball->GetBatter() ? ball->GetBatter()->GetName(false) : "-",
                 .score = std::to_string(wickets) + "/" + std::to_string(runs),
                 .position = std::to_string(over->index) + "." + std::to_string(ball->displayIndex + 1),
                 .value = static_cast<float>(ball->runs)});
        }
    }
    const SimData::MatchState state = match.state();
    data->trackingActive = !match.innings.empty() && state != SimData::MatchState::Finished &&
                           &match.GetCurrentInning().battingTeam() == match.teams()[side].get();
    return data;
}

std::vector<KVOWagonWheelChart::DataCategory> ShotsOf(const SimData& match, int side)
{
    std::vector<KVOWagonWheelChart::DataCategory> categories;
    for (int runs = 1; runs <= 6; ++runs)
    {
        auto& category = categories.emplace_back();
        category.name = std::to_string(runs) + "s";
        for (const OverState* over : OversOf(match, side))
            for (const BallState* ball : CompleteBalls(*over))
                if (ball->runs == runs && ball->ball_distance01 >= 0)
                    category.data.push_back(
                        {std::fmod(ball->ball_angleDegrees, 360.0f), std::clamp(ball->ball_distance01, 0.0f, 1.1f)});
    }
    return categories;
}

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
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_Data");
}

void UIMatchScreenDataPanel::OnExit()
{
    SetToggleListeners(false);
    mSideListeners.Renew();
}

void UIMatchScreenDataPanel::SetToggleListeners(bool add)
{
    mToggleListeners.Renew();
    if (!add)
        return;
    for (int i = 0; i < toggles.size() && i < ToIndex(Section::Count); ++i)
        toggles[i].OnValueChanged(mToggleListeners, [this, i](bool isOn) {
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
    const SimData* match = Match();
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
            mBalls = BallsOf(*match, mSide);
            ballByBall->Draw(mBalls);
        }
        break;
    case Section::WagonWheel:
        if (wagonWheel)
            wagonWheel->Draw(ShotsOf(*match, mSide));
        break;
    case Section::RunRate:
        if (runRate)
            runRate->Draw({OversGraph(*match, 0, false), OversGraph(*match, 1, false)});
        break;
    case Section::ScoreWorm:
        if (scoreWorm)
            scoreWorm->Draw({OversGraph(*match, 0, true), OversGraph(*match, 1, true)});
        break;
    default:
        break;
    }
}

}
