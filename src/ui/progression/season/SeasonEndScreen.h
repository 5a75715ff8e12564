#pragma once

#include "platform/core/DateTime.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/progression/season/UISeasonEndRewardInfoWidget.h"
#include "ui/widgets/UISeasonEndMissionWidget.h"

namespace ui
{

/// The season's missions: the time until the season ends, what its reset is expected to pay, a card for each series
/// at its current stage, and on request the whole ladder of one series. Between seasons it says that none is running.
class SeasonEndScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using StageState = UISeasonEndRewardInfoWidget::State;

    void OnEnter() override;
    game::NavigationResult OnBackButton() override;

    /// The state of stage `index` of a series of which `completed` stages are done.
    static StageState GetState(int index, int completed);

    bool isLadderShown() const { return m_RewardDialogContainer.activeSelf(); }

private:
    void OnCreate() override;
    void ShowSeries();
    void ShowLadder(const model::EOSMissionDatabaseEntry& series);
    void StartCountdown(DateTime end);
    void OnHelpButton() const;

    GridList<UISeasonEndMissionWidget> m_MissionList{this, "m_MissionList"};
    scene::Label m_EstimatedSCRewardText{this, "m_EstimatedSCRewardText"};
    scene::Label m_SeasonEndTimerText{this, "m_SeasonEndTimerText"};
    scene::Button m_OpenHelpDialogButton{this, "m_OpenHelpDialogButton"};
    scene::Node m_RewardDialogContainer{this, "m_RewardDialogContainer"};
    scene::Label m_RewardDialogTitleText{this, "m_RewardDialogTitleText"};
    scene::Button m_CloseRewardDialogButton{this, "m_CloseRewardDialogButton"};
    GridList<UISeasonEndRewardInfoWidget> m_SubMissionList{this, "m_SubMissionList"};
    scene::Image m_RewardDialogMissonIcon{this, "m_RewardDialogMissonIcon"};
    scene::Node seasonContainer{this, "seasonContainer"};
    scene::Node noSeasonContainer{this, "noSeasonContainer"};
    RoutineHandle mCoroutine;
};

}
