/*
 * Turns the balls of a simulated match into chart data for one batting side, and sets up the pip
 * that shows a single ball. Setup stores the match, decides which side is selected and draws; a
 * press on a team toggle changes the side and draws again from the stored match. Both ways go
 * through DrawChart, which refills that side's data object by FillData before handing it to the
 * chart. Drawing also writes to the match, since a ball's commentary id is chosen the first time
 * its text is needed.
 */
#include "ui/match/charts/UIBallByBallWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "game/match/SimCommentaryManager.h"
#include "ui/widgets/UITeamData.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using engine::BallState;
using engine::Outcome;

constexpr std::string_view kNoCommentary = "-";

// Empty for an outcome that is not an extra; callers test for that instead of listing the extras
// again.
std::string_view ExtraName(Outcome outcome)
{
    switch (outcome)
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
        return {};
    }
}

// The wicket is tested first, so a ball with both a wicket and a boundary outcome gets the
// wicket's type.
int EventTypeOf(const BallState& ball)
{
    if (ball.wickets > 0)
        return UIBallByBallWidget::kWicketBall;
    if (ball.outcome == Outcome::SixRunsBoundary)
        return UIBallByBallWidget::kSixBall;
    if (ball.outcome == Outcome::FourRunsBoundary)
        return UIBallByBallWidget::kFourBall;
    return UIBallByBallWidget::kOtherBall;
}

// One short text for the bar, by rank: wicket, extra, runs. Four leg byes read "LB" here, while
// the 4 still counts in the bar's value and the running score.
std::string HeaderOf(const BallState& ball)
{
    if (ball.wickets > 0)
        return "W";
    if (const std::string_view extra = ExtraName(ball.outcome); !extra.empty())
        return std::string(extra);
    return std::to_string(ball.runs);
}

/// The ball keeps the line it was first given, so the chart tells the same story on every draw.
std::string CommentaryOf(engine::SimData& match, BallState& ball)
{
    game::SimCommentaryManager& commentary = game::SimCommentaryManager::Of(match);
    // -1 marks a ball with no line chosen yet. If none is found the id stays -1, so the next draw
    // tries again, and the text falls back to the dash when the lookup gives no entry.
    if (ball.ball_by_ball_commentary_id == -1)
    {
        const auto* line = commentary.GetBallByBallCommentary(model::CommentaryGroupType::DeliveryResult, ball);
        ball.ball_by_ball_commentary_id = line ? line->ID : -1;
    }
    const std::optional<game::SimCommentaryEntry> entry = commentary.TryGetCommentaryByID(ball);
    return entry ? entry->localisedText : std::string(kNoCommentary);
}

}

void UIBallResultIndicator::Setup(const BallState* ball, bool visible)
{
    const bool isDecided = ball && ball->outcome != Outcome::None;
    SetActive(visible);
    // A pip may be set up again for another ball, so this branch resets the label and all three
    // containers rather than leaving the last ball's marks.
    if (!isDecided)
    {
        backing.SetColor(defaultColor);
        label.SetText("");
        scoreContainer.SetActive(true);
        dotballContainer.SetActive(false);
        extraContainer.SetActive(false);
        return;
    }
    const std::string_view extra = ExtraName(ball->outcome);
    // Unlike the chart's header, the extra stands beside the runs and does not replace them: a
    // wide worth 1 gives "1" and "WD". Negative runs leave the label blank.
    label.SetText(ball->wickets > 0 ? "W" : ball->runs < 0 ? "" : std::to_string(ball->runs));
    // Decided by the outcome and not by the runs, so a bye with 0 runs still shows its score and
    // not the dot.
    const bool isDot = ball->outcome == Outcome::DotBall;
    dotballContainer.SetActive(isDot);
    scoreContainer.SetActive(!isDot);
    extraContainer.SetActive(!extra.empty());
    extraLabel.SetText(std::string(extra));
}

void UIBallByBallWidget::OnCreate()
{
    hideTogglesFirstInning = node.GetBool("hideTogglesFirstInning");
    // The widget sits in dialogs as well as screens, and no owner steps it, so it keeps its chart going itself: the
    // bar under the tracker is told and highlighted, and a drag settles.
    EveryFrame([this] { OnUpdate(); });
    // A layout that leaves out either tracking key keeps the default set in the header.
    if (node.Has("activeTracking"))
        activeTracking = static_cast<KVOBallByBallChart::TrackingActiveType>(node.GetInt("activeTracking"));
    if (node.Has("inactiveTracking"))
        inactiveTracking = static_cast<KVOBallByBallChart::TrackingInactiveType>(node.GetInt("inactiveTracking"));
}

void UIBallByBallWidget::OnStart()
{
    for (const scene::Toggle& toggle : teamToggles)
        toggle.OnValueChanged(lifetime, [this](bool isOn) { OnTeamToggle(isOn); });
    if (chart)
        chart->OnStart();
}

void UIBallByBallWidget::OnUpdate()
{
    if (chart)
        chart->OnUpdate();
}

// Changing a toggle from code can raise the same event as a press. The flag makes OnTeamToggle
// ignore it, so Setup draws once, after everything is in place. The layout must supply two
// toggles, home first.
void UIBallByBallWidget::SetTogglesQuietly(bool isHomeOn)
{
    mIsSettingToggles = true;
    teamToggles[0].SetIsOn(isHomeOn);
    teamToggles[1].SetIsOn(!isHomeOn);
    mIsSettingToggles = false;
}

void UIBallByBallWidget::Setup(engine::SimData& match, bool setTeam)
{
    // Kept as a plain pointer for later toggle presses, so the match must live until another Setup
    // replaces it or the toggles can no longer be used.
    mSimData = &match;
    const bool isFirstInnings = match.currentInningIndex() == 0;
    // Before any innings exists this is false, so picking the side then selects the away team.
    const bool isHomeBatting =
        !match.innings.empty() && &match.GetCurrentInning().battingTeam() == match.teams()[0].get();
    togglesContainers.SetActive(!(isFirstInnings && hideTogglesFirstInning));
    // With the toggles hidden the player has no way to change sides, so the batting side is picked
    // even on a refresh with setTeam false.
    if (setTeam || (isFirstInnings && hideTogglesFirstInning))
        mSelectedHomeTeam = isHomeBatting;
    SetTogglesQuietly(mSelectedHomeTeam);
    teamNameLabels[0].SetText(match.teams()[0]->name());
    teamNameLabels[1].SetText(match.teams()[1]->name());
    if (chart)
    {
        chart->trackingInactive = inactiveTracking;
        chart->trackingActive = activeTracking;
        chart->OnEnter();
    }
    DrawChart(match, mSelectedHomeTeam);
}

void UIBallByBallWidget::OnTeamToggle(bool isOn)
{
    // A change of side can report twice, one toggle going off and the other on; only the "on"
    // report draws. Before the first Setup there is no match to draw.
    if (!isOn || mIsSettingToggles || !mSimData)
        return;
    mSelectedHomeTeam = teamToggles[0].isOn();
    DrawChart(*mSimData, mSelectedHomeTeam);
}

void UIBallByBallWidget::DrawChart(engine::SimData& match, bool home)
{
    // The side's object is refilled in place and the same shared pointer is passed on each draw,
    // so a refresh keeps the object's identity and a change of side brings a different one.
    FillData(match, home, home ? *mHomeData : *mAwayData);
    if (chart)
        chart->Draw(home ? mHomeData : mAwayData);
    if (teamData)
        teamData->Setup(match.teams()[home ? 0 : 1]->team);
}

// Rebuilds the data from nothing on each call. The totals start at zero and run across all the
// side's overs, so the score is right only while FindOverStates returns them in playing order.
void UIBallByBallWidget::FillData(engine::SimData& match, bool home, Data& data)
{
    data.groups.clear();
    const engine::SimTeam& side = *match.teams()[home ? 0 : 1];
    int runs = 0;
    int wickets = 0;
    for (engine::OverState* over : match.FindOverStates(
             [&](const engine::OverState& candidate) { return &candidate.inning().battingTeam() == &side; }))
    {
        presentation::BallByBallChart::DataEventGroup& group = data.groups.emplace_back();
        group.header = std::to_string(over->index);
        for (const auto& ball : over->balls)
        {
            // An empty slot or a ball still in play adds no bar and no runs. The over's group is
            // already there, so an over just begun shows as a group without events.
            if (!ball || !ball->IsComplete())
                continue;
            // Added before the event is built, so the score includes this ball, wickets first: a
            // single, a four and then a wicket without runs read "0/1", "0/5" and "1/5". In the
            // over with index 3, the ball with displayIndex 0 has the position "3.1".
            runs += ball->runs;
            wickets += ball->wickets;
            group.events.push_back({.typeID = EventTypeOf(*ball),
                                    .header = HeaderOf(*ball),
                                    .text = CommentaryOf(match, *ball),
                                    .score = fmt::format("{}/{}", wickets, runs),
                                    .position = fmt::format("{}.{}", over->index, ball->displayIndex + 1),
                                    .value = static_cast<float>(ball->runs)});
        }
    }
    // True only for the side now batting in an unfinished match; otherwise the tracker follows the
    // inactive setting.
    data.trackingActive = match.state() != engine::MatchState::Finished && side.IsBatting();
}

}
