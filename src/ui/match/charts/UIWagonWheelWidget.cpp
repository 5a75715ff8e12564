/*
 * Draws where a side's scoring shots went and keeps the chart, the labels and the batter dropdown
 * in step. Setup takes the match, settles which side is selected and then either rebuilds the
 * dropdown or only refreshes its figures; toggles and dropdown later lead back to DrawChart. The
 * first team toggle is the one record of the selected side, and mFilterPlayer of the selected
 * batter. Both controls can be changed from code, so quiet flags keep such changes from being
 * taken for the player's. The match and its players are held by plain pointer and must outlive
 * their use here.
 */
#include "ui/match/charts/UIWagonWheelWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui
{

namespace
{

using engine::BallState;
using engine::SimPlayer;
using engine::SimTeam;
using Localisation::Localise;

constexpr TextId kRunsAndBalls = MainText(865);
constexpr TextId kWholeSide = MainText(868);
/// Shots that ran past the rope are drawn just beyond it.
constexpr float kLongestShot = 1.1f;

// Gives 0 for a side with no batting state, so labels and options can be filled before it bats.
int LegalBallsOf(const SimTeam& side)
{
    return side.battingState ? side.battingState->GetBallsPlayed(true) : 0;
}

}

void WagonWheelCustomDropdown::OnCreate()
{
    // This listener ignores mIsQuiet: the figures beside the closed list follow even a silent
    // change, and only listeners added through OnValueChanged are held back.
    options.OnValueChanged(lifetime, [this](int) { UpdateMainDisplay(); });
}

void WagonWheelCustomDropdown::SetOptions(std::vector<Option> newOptions)
{
    mOptions = std::move(newOptions);
    // Without the quiet flag, choosing option 0 could reach the widget's listener and redraw the
    // chart while its caller is still setting up.
    mIsQuiet = true;
    ShowOptions();
    options.SetValue(0);
    mIsQuiet = false;
    // Called directly, so that the labels take the new figures even if the choice was 0 already.
    UpdateMainDisplay();
}

void WagonWheelCustomDropdown::UpdateValues(int index, std::string runsValue, std::string ballsValue)
{
    if (index < 0 || index >= optionCount())
        return;
    mOptions[index].runsValue = std::move(runsValue);
    mOptions[index].ballsValue = std::move(ballsValue);
}

void WagonWheelCustomDropdown::ShowOptions()
{
    // The open list reads each batter's runs and balls; the closed one names the batter alone, as his figures
    // stand beside it.
    std::vector<std::string> texts;
    std::vector<std::string> names;
    for (const Option& option : mOptions)
    {
        texts.push_back(option.text + "   " +
                        Localise(kRunsAndBalls, {.stringValue1 = option.runsValue, .stringValue2 = option.ballsValue}));
        names.push_back(option.text);
    }
    // Read before the texts are replaced, so that the same choice can be put back afterwards.
    const int chosen = options.value();
    // The earlier state is kept rather than reset to false, because SetOptions calls this while
    // quiet and still has its own silent SetValue to make.
    const bool wasQuiet = std::exchange(mIsQuiet, true);
    options.Set("shownOptions", names);
    options.SetOptions(texts);
    options.SetValue(chosen);
    mIsQuiet = wasQuiet;
}

void WagonWheelCustomDropdown::UpdateMainDisplay()
{
    const int index = options.value();
    if (index < 0 || index >= optionCount())
        return;
    runsLabel.SetText(mOptions[index].runsValue);
    ballsLabel.SetText(mOptions[index].ballsValue);
}

void WagonWheelCustomDropdown::OnValueChanged(const Lifetime& owner, std::function<void(int index)> listener) const
{
    // The flag is read when the change happens, not when the listener is added, so one
    // registration serves for good. The wrapper holds this, so the dropdown must live as long as
    // the registration.
    options.OnValueChanged(owner, [this, listener = std::move(listener)](int index) {
        if (!mIsQuiet)
            listener(index);
    });
}

std::vector<const SimPlayer*> UIWagonWheelWidget::ScoringBatters(const SimTeam& side)
{
    std::vector<const SimPlayer*> batters;
    for (const SimPlayer* player : side.players)
        if (player->statistics.runs > 0)
            batters.push_back(player);
    // Batters with equal names keep their order in the side's player list.
    std::ranges::stable_sort(batters, {}, [](const SimPlayer* player) { return player->name(); });
    return batters;
}

void UIWagonWheelWidget::OnCreate()
{
    hideTogglesFirstInning = node.GetBool("hideTogglesFirstInning");
}

void UIWagonWheelWidget::OnStart()
{
    // Whichever run toggle changes, the filters are all read afresh, so no listener needs to know
    // its own index.
    for (const scene::Toggle& toggle : runsToggles)
        toggle.OnValueChanged(lifetime, [this](bool) {
            UpdateRunsFilters();
            DrawChart();
        });
    mIsSettingToggles = true;
    for (int i = 0; i < teamToggles.size(); ++i)
        teamToggles[i].SetIsOn(i == 0);
    mIsSettingToggles = false;
    for (const scene::Toggle& toggle : teamToggles)
        toggle.OnValueChanged(lifetime, [this](bool isOn) { OnTeamToggle(isOn); });
    if (dropdown)
        dropdown->OnValueChanged(lifetime, [this](int index) { OnDropdown(index); });
}

const SimTeam& UIWagonWheelWidget::SelectedSide() const
{
    // Needs mSimData, which it does not check; callers test for a match or run after Setup has
    // stored it.
    return *mSimData->teams()[teamToggles[0].isOn() ? 0 : 1];
}

void UIWagonWheelWidget::Setup(const engine::SimData& match, bool resetFilters)
{
    // The batters of another match are not in this one.
    const bool isFresh = resetFilters || mRunFilters.empty() || mSimData != &match;
    mSimData = &match;
    if (isFresh)
    {
        // Only gives the filters their size for now: UpdateRunsFilters below reads the toggles as
        // they stand, so a reset does not switch the run toggles themselves.
        mRunFilters.assign(runsToggles.size(), false);
        mFilterPlayer = nullptr;
    }
    const bool isFirstInnings = match.currentInningIndex() == 0;
    togglesContainers.SetActive(!(isFirstInnings && hideTogglesFirstInning));
    // The current innings is asked for only when there is one. Before that the home side counts as
    // not batting, and a fresh setup selects the away side.
    const bool isHomeBatting =
        !match.innings.empty() && &match.GetCurrentInning().battingTeam() == match.teams()[0].get();
    // The condition covers both tests before the question mark. While the toggles are hidden the
    // player cannot choose, so the selection follows the batting side; otherwise a refresh keeps
    // his choice, such as the away side during the home innings.
    const bool isHomeSelected =
        isFresh || (isFirstInnings && hideTogglesFirstInning) ? isHomeBatting : teamToggles[0].isOn();
    // Unmarked, these changes would run OnTeamToggle, which drops the chosen batter and rebuilds
    // the dropdown on a mere refresh.
    mIsSettingToggles = true;
    teamToggles[0].SetIsOn(isHomeSelected);
    teamToggles[1].SetIsOn(!isHomeSelected);
    mIsSettingToggles = false;
    teamHomeToggleLabels.SetText(match.teams()[0]->name());
    teamAwayToggleLabels.SetText(match.teams()[1]->name());

    // Has to follow the toggles, since SelectedSide reads them.
    SetLabels();
    if (isFresh)
    {
        SetupDropdown();
        UpdateRunsFilters();
    }
    else
        UpdateCurrentDropdownValues();
    DrawChart();
}

void UIWagonWheelWidget::SetLabels()
{
    playerSelectionContainers.SetActive(mFilterPlayer != nullptr);
    teamSelectionContainers.SetActive(mFilterPlayer == nullptr);
    StringVariableParser score;
    if (mFilterPlayer)
    {
        if (teamData)
            teamData->Setup(mFilterPlayer->team.team);
        if (playerData)
            playerData->Setup(mFilterPlayer->player, model::KitMode::Count);
        score.stringValue1 = std::to_string(mFilterPlayer->statistics.runs);
        score.stringValue2 = std::to_string(mFilterPlayer->statistics.ballsFaced);
    }
    else
    {
        const SimTeam& side = SelectedSide();
        if (teamData)
            teamData->Setup(side.team);
        score.stringValue1 = std::to_string(side.runs);
        score.stringValue2 = std::to_string(LegalBallsOf(side));
    }
    scoreLabel.SetText(Localise(kRunsAndBalls, score));
}

void UIWagonWheelWidget::SetupDropdown()
{
    const SimTeam& side = SelectedSide();
    std::vector<const SimPlayer*> batters = ScoringBatters(side);
    std::vector<WagonWheelCustomDropdown::Option> options{
        {Localise(kWholeSide), std::to_string(side.runs), std::to_string(LegalBallsOf(side))}};
    for (const SimPlayer* batter : batters)
        options.push_back(
            {batter->name(), std::to_string(batter->statistics.runs), std::to_string(batter->statistics.ballsFaced)});
    // Option 0 is the whole side and has no entry here, so option 3 belongs to mOptionPlayers[2].
    // This list and the options must be replaced together, or a choice would filter by the wrong
    // batter.
    mOptionPlayers = std::move(batters);
    if (dropdown)
        dropdown->SetOptions(std::move(options));
}

// Refreshes figures only. A batter who gets his first run after the list was built joins it when
// SetupDropdown next runs, so the chosen index keeps its meaning meanwhile.
void UIWagonWheelWidget::UpdateCurrentDropdownValues()
{
    if (!dropdown || dropdown->optionCount() == 0)
        return;
    const SimTeam& side = SelectedSide();
    dropdown->UpdateValues(0, std::to_string(side.runs), std::to_string(LegalBallsOf(side)));
    for (size_t i = 0; i < mOptionPlayers.size(); ++i)
        dropdown->UpdateValues(static_cast<int>(i) + 1, std::to_string(mOptionPlayers[i]->statistics.runs),
                               std::to_string(mOptionPlayers[i]->statistics.ballsFaced));
    dropdown->ShowOptions();
    dropdown->UpdateMainDisplay();
}

void UIWagonWheelWidget::UpdateRunsFilters()
{
    if (!mSimData)
        return;
    mRunFilters.resize(runsToggles.size());
    for (int i = 0; i < runsToggles.size(); ++i)
        mRunFilters[i] = runsToggles[i].isOn();
}

KVOWagonWheelChart::DataCategory UIWagonWheelWidget::CreateChartData(
    bool home, const std::function<bool(const BallState&)>& test) const
{
    return Shots(*mSimData, home, test);
}

KVOWagonWheelChart::DataCategory UIWagonWheelWidget::Shots(const engine::SimData& match, bool home,
                                                           const std::function<bool(const BallState&)>& test)
{
    const SimTeam& side = *match.teams()[home ? 0 : 1];
    KVOWagonWheelChart::DataCategory category;
    // The side and visualsShown are checked first, so the caller's test sees only balls that may
    // be drawn.
    for (const BallState* ball : match.FindBallStates([&](const BallState& candidate) {
             return &candidate.over().inning().battingTeam() == &side && candidate.visualsShown && test(candidate);
         }))
        category.data.push_back({.angleDegrees = std::fmod(ball->ball_angleDegrees, 360.0f),
                                 .distance01 = std::clamp(ball->ball_distance01, 0.0f, kLongestShot)});
    return category;
}

void UIWagonWheelWidget::DrawChart()
{
    if (!mSimData || !wagonWheelChart)
        return;
    const bool home = teamToggles[0].isOn();
    mCategories.clear();
    // Every value from 1 to 6 gets a category, even when hidden or without shots, so categories()
    // keeps a fixed order. Balls with other run values appear in none.
    for (int runs = 1; runs <= kRunValues; ++runs)
    {
        KVOWagonWheelChart::DataCategory category = CreateChartData(home, [&](const BallState& ball) {
            return ball.runs == runs && (!mFilterPlayer || ball.GetBatter() == mFilterPlayer);
        });
        category.name = std::to_string(runs) + "s";
        // Colours and toggles count from 0: the fours use index 3 in both. A missing colour leaves
        // the category's default, and a missing toggle hides the category.
        const size_t filter = static_cast<size_t>(runs - 1);
        if (filter < wagonWheelChart->lineColors.size())
            category.lineColor = wagonWheelChart->lineColors[filter];
        category.hidden = filter >= mRunFilters.size() || !mRunFilters[filter];
        mCategories.push_back(std::move(category));
    }
    wagonWheelChart->Draw(mCategories);
}

void UIWagonWheelWidget::OnDropdown(int index)
{
    if (!mSimData)
        return;
    // An option names the batter it was built for, so scorers who came or moved since cannot shift it.
    if (index == 0)
        mFilterPlayer = nullptr;
    else if (index - 1 < static_cast<int>(mOptionPlayers.size()))
        mFilterPlayer = mOptionPlayers[index - 1];
    SetLabels();
    DrawChart();
}

void UIWagonWheelWidget::OnTeamToggle(bool isOn)
{
    // Switching sides changes two toggles; the one going off is ignored, so the work is done for
    // the one coming on.
    if (mIsSettingToggles || !isOn || !mSimData)
        return;
    mFilterPlayer = nullptr;
    SetLabels();
    // The new options are chosen silently, so OnDropdown does not run and the chart has to be
    // drawn here.
    SetupDropdown();
    DrawChart();
}

}
