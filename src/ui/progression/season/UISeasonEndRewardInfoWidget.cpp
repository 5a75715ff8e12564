/*
 * Fills one row of a season series' ladder with its number, reward, goal and progress. The caller
 * decides the state; Setup switches the matching group of objects on and the other two off, and
 * fills the slider only for the current stage.
 */
#include "ui/progression/season/UISeasonEndRewardInfoWidget.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/text/Icons.h"
#include "ui/widgets/UISeasonEndMissionWidget.h"

#include <cmath>

namespace ui
{

namespace
{

constexpr TextId kStageNumber = MainText(1326);
constexpr TextId kUnlockAfter = MainText(1558);

void ShowAll(const scene::Many<scene::Node>& objects, bool isShown)
{
    for (int i = 0; i < objects.size(); ++i)
        objects[i].SetActive(isShown);
}

/// What the description's number stands for: a tier's own number, rather than the id of its row.
int DescribedNumber(const model::EOSMissionDatabaseEntry& stage, int target)
{
    // A Tier stage's target is a row id in the career XP database. If the row is not found, the id
    // itself is shown.
    if (stage.type != model::EOSMissionType::Tier)
        return target;
    const model::CareerXPDatabaseEntry* tier = model::Databases::instance().careerXPDatabase().GetEntry(target);
    return tier ? tier->tiers : target;
}

}

void UISeasonEndRewardInfoWidget::Setup(const model::EOSMissionDatabaseEntry& stage, State state, int index)
{
    mState = state;
    // Players count stages from 1, so index 0 reads as stage 1.
    m_RankText.SetText(Localisation::Localise(kStageNumber, {.intValue1 = index + 1}));
    m_RewardTexts.SetText(stage.reward.GetRewardText());
    ShowAll(m_IncompleteObjects, state == State::Incomplete);
    ShowAll(m_CurrentObjects, state == State::Current);
    ShowAll(m_CompleteObjects, state == State::Complete);

    if (const std::optional<StageProgress> progress = StageProgress::Of(stage))
    {
        // Only a goal of earned soft currency carries the money icon; for other goals the number
        // stands alone.
        m_CurrencyIconTexts.SetActive(stage.type == model::EOSMissionType::SoftCurrencyEarnings);
        m_CurrencyIconTexts.SetText(GameUtility::GetCurrencyIcon(model::Currency::Money));
        m_ProgressText.SetText(GameUtility::LabelText::IntValue(progress->current));
        m_GoalText.SetText(GameUtility::LabelText::IntValue(progress->target));
        if (state == State::Current)
        {
            // A value past the target is held at a full bar, and a target of zero or less counts
            // as met, which avoids the division. For example, 45 of 360 gives 0.125, that is 12.5,
            // shown as 12 percent.
            const float bar =
                progress->target > 0
                    ? std::min(1.0f, static_cast<float>(progress->current) / static_cast<float>(progress->target))
                    : 1.0f;
            m_ProgressSlider.SetNormalizedValue(bar);
            // Halves go to the even percent, as every percentage does.
            m_SliderProgressText.SetText(
                GameUtility::LabelText::IntValueWithPercentage(static_cast<int>(std::nearbyint(bar * 100))));
        }
        m_DescriptionText.SetText(Localisation::Localise(std::string_view(stage.description),
                                                         {.intValue1 = DescribedNumber(stage, progress->target)}));
    }
    else
        m_CurrencyIconTexts.SetActive(false);

    // The index, counted from 0, is also the number of the stage before as players count: the row
    // at index 3 is stage 4 and names stage 3. The first row never needs this text, as it is
    // Complete or Current for any count of finished stages from 0 up.
    if (state == State::Incomplete)
        m_UnlockPreviousText.SetText(Localisation::Localise(kUnlockAfter, {.intValue1 = index}));
    SetActive(true);
}

}
