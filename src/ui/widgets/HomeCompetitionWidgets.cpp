/*
 * Draws the club's match preparedness, the rows of preparation bonuses and the weekly quick-match
 * reward. The gauge and the rows take the same path: a share from 0 to 1 gives a level, and the
 * level gives the name and colour, so equal shares look alike in both. The gauge redraws when the
 * preparation manager signals a change. The reward widget runs in a cycle instead: Setup starts a
 * countdown, and its end asks for a state refresh that calls Setup again.
 */
#include "ui/widgets/HomeCompetitionWidgets.h"

#include "client/data/TimeManager.h"
#include "foundation/fixed/Rounding.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/MissionManager.h"
#include "model/save/MissionUserData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Shell.h"
#include "ui/controls/Timers.h"

#include <array>

namespace ui
{

namespace
{

/// The dialog that lists what prepares the club. A game without it offers no way there.
constexpr std::string_view kMatchPreparationDialog = "UIMatchPreparationDialogBox";

// Indexed by the numeric value of the level, so the order must follow the enum. A level past the
// fifth name makes at() throw.
constexpr std::array kLevelNames = {MainText(7351), MainText(7352), MainText(7353), MainText(7354), MainText(7355)};

scene::Tint LevelColour(model::PreparationLevel level)
{
    const auto& colours = presentation::UIColors::instance().matchPreparationColors;
    // A level beyond the configured colours takes the last one: with three colours, level 4 uses
    // index 2. At least one colour must be configured.
    return colours.at(std::min<size_t>(ToIndex(level), colours.size() - 1));
}

}

std::string PreparationLevelName(model::PreparationLevel level)
{
    return Localisation::Localise(kLevelNames.at(ToIndex(level)));
}

// The gauge

int UIMatchPrepWidget::Percentage(float preparedness01)
{
    // A share of 0.125 is 12.5 and gives 12, while 0.375 is 37.5 and gives 38.
    return static_cast<int>(RoundHalfEven(preparedness01 * 100.0f));
}

void UIMatchPrepWidget::OnCreate()
{
    m_InfoButton.OnClick(lifetime, [this] { OnInfoButton(); });
    if (game::Game::exists())
        game::Game::instance().matchPreparationManager.OnPreparednessUpdated.Connect(lifetime, [this] { SetupUI(); });
    // The button is hidden when no shell exists or the shell lacks the dialog, so it never leads
    // nowhere.
    const bool offersDialog = Shell::exists() && Shell::instance().HasDialog(kMatchPreparationDialog);
    m_InfoButton.SetActive(offersDialog);
    SetupUI();
}

void UIMatchPrepWidget::SetupUI()
{
    if (!game::Game::isActive())
        return;
    const float preparedness = game::Game::instance().matchPreparationManager.GetPreparedness01();
    const model::PreparationLevel level = model::GetPreparationLevel(preparedness);
    // Only the bar is raised for a zero share: it fills to 0.05 while the number still reads 0 and
    // the level comes from the true value.
    m_OverallModifierSlider.SetNormalizedValue(SliderValue(preparedness));
    m_OverallModifierSlider.SetColor(LevelColour(level));
    m_OverallModifierTexts.SetText(PreparationLevelName(level));
    m_OverallModifierNums.SetText(GameUtility::LabelText::IntValueWithPercentage(Percentage(preparedness)));
}

void UIMatchPrepWidget::OnInfoButton() const
{
    if (Shell::exists())
        Shell::instance().ShowDialog(kMatchPreparationDialog);
}

// A bonus row

void UIMatchPrepBonusWidget::Setup(const model::MatchPrepBonusDatabaseEntry& entry)
{
    // The two fields use different scales: the requirement is in percent, so 75 becomes 0.75,
    // while the bonus is a fraction, so 0.05 is shown as 5.
    const float requirement01 = entry.prepRequirement / 100.0f;
    const model::PreparationLevel level = model::GetPreparationLevel(requirement01);
    m_BonusPercentageText.SetText(GameUtility::LabelText::IntValueWithSignPercentage(
        static_cast<int>(RoundHalfEven(entry.performanceBonus * 100.0f))));
    m_QualityText.SetText(PreparationLevelName(level));
    m_FillSlider.SetNormalizedValue(UIMatchPrepWidget::SliderValue(requirement01));
    m_FillSlider.SetColor(LevelColour(level));
    m_BonusImage.SetColor(LevelColour(level));
}

// The weekly quick-match reward

void UIQuickMatchRewardWidget::Setup()
{
    if (!game::Game::isActive())
        return;
    const model::MissionUserData& missions = game::Game::instance().missionManager.data();
    const bool collect = missions.weeklyQuickMatchRewardState == model::WeeklyQuickMatchRewardState::Collect;
    const bool inProgress = missions.weeklyQuickMatchRewardState == model::WeeklyQuickMatchRewardState::InProgress;
    const game::MissionManager& manager = game::Game::instance().missionManager;
    // In any state other than these two an empty step is passed on, and the containers take their
    // unclaimed look.
    const game::MissionManager::RewardStep step = collect      ? manager.GetCurrentReward()
                                                  : inProgress ? manager.GetCurrentProgress()
                                                               : game::MissionManager::RewardStep{};
    if (entry)
        entry->Setup(step.index, step.entry);
    showIfClaimContainers.SetActive(collect);
    hideIfClaimContainers.SetActive(!collect);
    // This stored time serves as the end of the countdown, not as its start.
    RefreshTimer(FromTicks(missions.lastClaimWeeklyQuickMatchRewardUTC));
}

void UIQuickMatchRewardWidget::RefreshTimer(DateTime instant)
{
    // The former countdown is stopped first, so repeated calls to Setup leave one timer writing to
    // the label.
    mCoroutine.Stop();
    mCoroutine = GameUtility::AutoUpdateTimer(
        instant - client::TimeManager::UTCNow(), lifetime.Guard([this] {
            // The handle is dropped before the refresh, because the refresh can reach Setup and
            // RefreshTimer, whose Stop would otherwise act on the routine that is just ending.
            mCoroutine = {};
            if (game::Game::isActive())
                game::Game::instance().missionManager.RefreshWeeklyQuickMatchRewardState(
                    lifetime.Guard([this] { Setup(); }));
        }),
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); }, remainingTime);
}

}
