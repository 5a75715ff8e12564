#pragma once

#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/save/MatchPreparationUserData.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIQuickMatchRewardEntry.h"

namespace ui
{

/// How ready the club is for its next match: a gauge in the colour of its level, the level's name and the share.
/// It follows every change while it is shown.
class UIMatchPrepWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetupUI();
    /// What the gauge shows for a preparedness from 0 to 1: never empty, so that the colour is seen.
    static float SliderValue(float preparedness01) { return preparedness01 == 0 ? 0.05f : preparedness01; }
    /// The share, rounded half to even.
    static int Percentage(float preparedness01);

protected:
    void OnCreate() override;

private:
    void OnInfoButton() const;

    scene::Slider m_OverallModifierSlider{this, "m_OverallModifierSlider"};
    scene::Label m_OverallModifierNums{this, "m_OverallModifierNums"};
    scene::Label m_OverallModifierTexts{this, "m_OverallModifierTexts"};
    scene::Button m_InfoButton{this, "m_InfoButton"};
};

/// One row of the preparation bonuses: the preparedness that it needs and the lift that it gives.
class UIMatchPrepBonusWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::MatchPrepBonusDatabaseEntry& entry);

private:
    scene::Label m_QualityText{this, "m_QualityText"};
    scene::Slider m_FillSlider{this, "m_FillSlider"};
    scene::Image m_BonusImage{this, "m_BonusImage"};
    scene::Label m_BonusPercentageText{this, "m_BonusPercentageText"};
};

/// The week's quick-match reward: the step that waits to be collected or the one being played for, and the time to the
/// weekly reset. When the countdown runs out the state is asked for again.
class UIQuickMatchRewardWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup();
    void RefreshTimer(DateTime instant);

private:
    /// The step waiting to be collected, or the one being played for.
    scene::One<UIQuickMatchRewardEntry> entry{this, "entry"};
    scene::Label remainingTime{this, "remainingTime"};
    scene::Node showIfClaimContainers{this, "showIfClaimContainers"};
    scene::Node hideIfClaimContainers{this, "hideIfClaimContainers"};
    RoutineHandle mCoroutine;
};

/// The name of a preparation level, from "Critical" to "Superb".
std::string PreparationLevelName(model::PreparationLevel level);

}
