#pragma once

#include "game/ports/Screen.h"
#include "model/databases/MissionTypes.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIRewardItem.h"

#include <functional>

namespace model
{
struct MissionDatabaseEntry;
struct MissionUserData;
}

namespace ui
{

/// One mission: its goal, how far it has come, its reward and its claim. The missions screen lists them, and the
/// notification slider shows one that has just been completed.
class UIMissionsScreenWidget : public scene::Behaviour
{
public:
    NESTED_ENUM(State, Normal, Collect, Collected);
    using Behaviour::Behaviour;

    /// Which screens the go-to button may lead to.
    using ScreenFilter = std::function<bool(game::Screen)>;

    /// The completion action runs after a claim that leads to no pack reveal. Without a filter the row has no go-to
    /// button. A mission that is missing or switched off leaves the row as it was.
    void Setup(int missionID, std::function<void()> onComplete = {}, ScreenFilter canOpen = {});

    /// How far a mission has come, as the row shows it.
    struct Progress
    {
        int current = 0;
        int target = 1;
        bool isComplete = false;
        /// False when the row keeps the progress it showed before.
        bool isKnown = true;
    };
    static Progress ProgressOf(const model::MissionDatabaseEntry& entry, const model::MissionUserData& missions);
    static State StateOf(const model::MissionDatabaseEntry& entry, const model::MissionUserData& missions,
                         bool isComplete);

    State state() const { return mState; }
    int missionID() const { return mMissionID; }

private:
    void OnCreate() override;
    void ShowProgress(const Progress& progress) const;
    void OnClaim() const;
    void OnNavigate() const;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Label title{this, "title"};
    scene::Label description{this, "description"};
    scene::One<UIRewardItem> m_Reward{this, "m_Reward"};
    scene::Button navButton{this, "navButton"};
    scene::Label currentProgress{this, "currentProgress"};
    scene::Label targetProgress{this, "targetProgress"};
    scene::Node barContainers{this, "barContainers"};
    scene::Label barText{this, "barText"};
    scene::Slider barSlider{this, "barSlider"};
    scene::Button claimButton{this, "claimButton"};

    std::function<void()> m_OnComplete;
    ScreenFilter mCanOpen;
    int mMissionID = -1;
    const model::MissionDatabaseEntry* mMissionEntry = nullptr;
    State mState = State::Normal;
};

}
