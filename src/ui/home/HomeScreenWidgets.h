#pragma once

#include "model/save/TrainingUserData.h"
#include "platform/scene/Elements.h"
#include "ui/controls/UIBase.h"
#include "ui/widgets/UIHomeScreenFitnessWidget.h"
#include "ui/widgets/UIRewardItem.h"
#include "ui/widgets/UISquadCricketerWidget.h"
#include "ui/widgets/UITeamData.h"

// The small cards of the home screen, which it fills on every entry.

namespace ui
{

/// The training that ends first, or one that has ended, with its countdown and the free slots.
class UIHomeScreenTrainingWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void Setup();
    void ResetTimer();
    const std::optional<model::TrainingJob>& currentJob() const { return mCurrentJob; }

private:
    void OnDestroy() override { mTimer.Stop(); }

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    /// The cards of the cricketer in training.
    scene::Many<UISquadCricketerWidget> playerData{this, "playerData"};
    scene::Label playerName{this, "playerName"};
    scene::One<UITeamFocusData> teamFocusData{this, "teamFocusData"};
    scene::Label timer{this, "timer"};
    scene::Label available{this, "available"};
    std::optional<model::TrainingJob> mCurrentJob;
    RoutineHandle mTimer;
};

class UIHomeScreenMissionWidget : public scene::Behaviour
{
public:
    NESTED_ENUM(State, InProgress, Completed);
    using Behaviour::Behaviour;

    /// Before the game is ready it waits for it.
    void Setup();
    void SetState(State state);
    State state() const { return mState; }

private:
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Label missionAvailableCount{this, "missionAvailableCount"};
    scene::Label missionCompleteCount{this, "missionCompleteCount"};
    State mState = State::InProgress;
};

/// The players on the market, and the club's own listings.
class UIHomeScreenAuctionWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup() const;

private:
    scene::Label marketplaceCount{this, "marketplaceCount"};
    scene::Label activeLabel{this, "activeLabel"};
    scene::Label expiredLabel{this, "expiredLabel"};
    scene::Label soldLabel{this, "soldLabel"};
    scene::Node soldContainer{this, "soldContainer"};
};

/// How many trade challenges are open, and what the current event's upsell pays.
class UIHomeScreenTradeChallengeWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup() const;
    /// To the trade challenges, with the back stack.
    void OnGoToClicked();

protected:
    void OnCreate() override;

private:
    scene::Many<scene::Node> m_AvailableObjects{this, "m_AvailableObjects"};
    scene::Many<scene::Node> m_LockedObjects{this, "m_LockedObjects"};
    scene::Label m_ChallengesAvailableText{this, "m_ChallengesAvailableText"};
    scene::Many<UIRewardItem> m_Rewards{this, "m_Rewards"};
    scene::Image m_BundleBacking{this, "m_BundleBacking"};
    scene::Button m_GoToButton{this, "m_GoToButton"};
};

}
