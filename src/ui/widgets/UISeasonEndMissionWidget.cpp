/*
 * Shows a season mission entry as texts, a progress bar and a state container. The other setups
 * end in the one that takes an entry pointer, which picks between a finished series and a running
 * stage. For a running stage it asks StageProgress::Of to weigh the stage's criteria against the
 * game as it stands at that moment, so the figures stay as they are until the next setup. The
 * button's listener is attached once, in OnCreate, and reads the mission and action that the
 * latest setup stored.
 */
#include "ui/widgets/UISeasonEndMissionWidget.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "model/criteria/CriteriaContext.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/text/Icons.h"
#include "presentation/graphics/Art.h"

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

constexpr int kInProgress = 0;
constexpr int kReached = 1;

}

// Only the criteria's first statement is read, so a stage with further conditions is measured by
// that one alone. Empty criteria, no statement, no target, or a value that is neither an integer
// nor a float give nothing.
std::optional<StageProgress> StageProgress::Of(const model::EOSMissionDatabaseEntry& stage)
{
    if (stage.criteria.empty())
        return std::nullopt;
    const model::LogicStatement* statement = model::ParsedCriteria(stage.criteria).firstStatement();
    if (!statement)
        return std::nullopt;
    const std::optional<int> target = statement->GetTarget();
    const model::CriteriaValue value = statement->GetValue(game::Game::instance().criteriaContext());
    // A rating such as 71.4 counts as the whole points it has reached.
    std::optional<int> current = value.ToInteger();
    if (!current)
        if (const std::optional<float> number = value.ToFloat())
            current = static_cast<int>(std::floor(*number));
    if (!target || !current)
        return std::nullopt;
    // Every stage asks for at least its target, and shown against it a count stops there: 7 wins of 3 reads 3 of 3.
    return StageProgress{.current = std::min(*current, *target), .target = *target};
}

void UISeasonEndMissionWidget::OnCreate()
{
    m_ViewRewardsButton.OnClick(lifetime, [this] {
        if (mOnViewRewards && m_Mission)
            mOnViewRewards(*m_Mission);
    });
}

void UISeasonEndMissionWidget::Setup(int missionID)
{
    Setup(model::Databases::instance().eosMissionDatabase().GetMission(missionID));
}

void UISeasonEndMissionWidget::SetupByCurrentStage(const model::EOSMissionDatabaseEntry& header,
                                                   ViewRewards onViewRewards)
{
    // No current stage means a null pointer here, and falling back to the header leads the next
    // setup into its finished branch.
    const model::EOSMissionDatabaseEntry* stage =
        game::Game::instance().missionManager.GetEOSMissionCurrentStage(header.type);
    Setup(stage ? stage : &header, std::move(onViewRewards));
}

void UISeasonEndMissionWidget::Setup(const model::EOSMissionDatabaseEntry* entry, ViewRewards onViewRewards)
{
    // With a null entry nothing changes: the widget keeps its previous mission, texts and
    // visibility.
    if (!entry)
        return;
    // Kept as a pointer and handed out by mission() and the button, so the entry has to outlive
    // its use here.
    m_Mission = entry;
    mOnViewRewards = std::move(onViewRewards);
    const model::EOSMissionDatabase& database = model::Databases::instance().eosMissionDatabase();
    const game::MissionManager& missions = game::Game::instance().missionManager;
    const model::EOSMissionDatabaseEntry* header = database.GetHeaderMission(entry->type);
    const int stageCount = header ? static_cast<int>(header->branches.size()) : 0;

    StringVariableParser variables;
    if (entry->IsHeader() || entry->criteria.empty())
    {
        // The series is finished: the whole of what it paid.
        m_RewardTexts.SetText(GameUtility::GetAutoScaledCurrencyString(
            game::MissionManager::GetTotalAvailableEarningsForEOSMission(entry->type),
            GameUtility::CurrencyMode::Thousands, model::Currency::SeasonalCurrency, false, true));
        m_CurrencyIconTexts.SetActive(false);
        m_CurrentProgress.SetText(std::to_string(stageCount));
        m_TargetProgress.SetText(std::to_string(stageCount));
        m_ProgressSlider.SetNormalizedValue(1);
        ShowState(kReached);
        m_ViewRewardsButton.SetActive(false);
    }
    else
    {
        m_ViewRewardsButton.SetActive(static_cast<bool>(mOnViewRewards));
        if (const std::optional<StageProgress> progress = StageProgress::Of(*entry))
        {
            m_CurrencyIconTexts.SetActive(entry->type == model::EOSMissionType::SoftCurrencyEarnings);
            m_CurrencyIconTexts.SetText(GameUtility::GetCurrencyIcon(model::Currency::Money));
            m_CurrentProgress.SetText(GameUtility::LabelText::IntValue(progress->current));
            m_TargetProgress.SetText(GameUtility::LabelText::IntValue(progress->target));
            // A count of 3 against a target of 4 fills 0.75; the cast keeps this from being an
            // integer division, which would give 0. A target of 0 or less shows a full bar and
            // avoids dividing by zero.
            m_ProgressSlider.SetNormalizedValue(
                progress->target > 0 ? static_cast<float>(progress->current) / progress->target : 1);
            ShowState(progress->current >= progress->target ? kReached : kInProgress);
            // Has to be set before the title and description are localised below, as it hands them
            // the target number.
            variables.intValue1 = progress->target;
        }
        m_RewardTexts.SetText(entry->reward.GetRewardText());
    }
    m_CurrentMilestone.SetText(std::to_string(missions.GetCompletedEOSMissionStages(entry->type)));
    m_TotalMilestones.SetText(std::to_string(stageCount));
    m_Title.SetText(Localisation::Localise(std::string_view(entry->title), variables));
    m_Description.SetText(Localisation::Localise(std::string_view(entry->description), variables));
    m_Icon.SetSprite(presentation::Art::Picture(entry->icon));
    SetActive(true);
}

void UISeasonEndMissionWidget::ShowState(int state)
{
    // The state is also the index of the one container that stays on: 0 turns on the first and 1
    // the second.
    mState = state;
    for (int i = 0; i < m_StateContainers.size(); ++i)
        m_StateContainers[i].SetActive(i == state);
}

}
