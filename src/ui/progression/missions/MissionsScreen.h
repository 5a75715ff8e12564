#pragma once

#include "model/databases/MissionTypes.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIMissionsScreenWidget.h"

namespace model
{
struct MissionBase;
struct MissionUserData;
struct MultiObjectiveMission;
}

namespace ui
{

/// The missions of one family at a time: the day's, the week's, or the newcomer's. Completed missions are claimed here,
/// one by one or all together, and the day's and the week's show the time until they are dealt again.
class MissionsScreen : public UIScreen
{
public:
    NESTED_ENUM(State, Daily, Weekly, Newcomer, Count);
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    /// Builds the current tab again.
    void Refresh();
    /// Runs after every claim of this screen.
    void OnComplete();

    State state() const { return mState; }
    model::MissionType missionType() const { return m_MissionType; }

    /// The family that a tab shows: the newcomer tab goes on to the challenger mission once the starter's reward is
    /// claimed.
    static model::MissionType TypeOf(State state, const model::MissionUserData& missions);
    /// Claimable first, then those in progress, then those claimed, each in the record's order.
    static std::vector<int> InShowingOrder(const std::vector<int>& ids, const std::vector<int>& claimable,
                                           const model::MissionBase& family);

private:
    void OnCreate() override;
    void SetMissions();
    void SetNonBranchedMissions(const std::vector<int>& ids);
    void SetBranchedMissions(const model::MultiObjectiveMission& mission, const std::vector<int>& claimable);
    void RefreshTimer(model::MissionType type);
    void ShowBadges() const;
    void OnTimerReachedZero();
    void OnClaimAllClicked();

    scene::Many<scene::Toggle> missionToggles{this, "missionToggles"};
    scene::Many<scene::Label> m_Notifications{this, "m_Notifications"};
    scene::Node timerContainer{this, "timerContainer"};
    scene::Label timer{this, "timer"};
    scene::ScrollView m_ScrollRect{this, "m_ScrollRect"};
    scene::Button m_ClaimAllButton{this, "m_ClaimAllButton"};
    scene::Node m_NonBranchMissionContainer{this, "m_NonBranchMissionContainer"};
    GridList<UIMissionsScreenWidget> m_NonBranchedMissionList{this, "m_NonBranchedMissionList"};
    scene::Node m_BranchMissionContainer{this, "m_BranchMissionContainer"};
    GridList<UIMissionsScreenWidget> m_BranchMissionList{this, "m_BranchMissionList"};
    scene::One<UIMissionsScreenWidget> m_BranchMissionMain{this, "m_BranchMissionMain"};
    scene::Node emptyContainer{this, "emptyContainer"};

    State mState = State::Daily;
    RoutineHandle mCoroutine;
    model::MissionType m_MissionType = model::MissionType::Count;
};

}
