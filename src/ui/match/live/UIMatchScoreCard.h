#pragma once

#include "ui/controls/UIBase.h"
#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/flow/UITeamEntry.h"

#include <functional>

namespace engine
{
class InningState;
class SimData;
}

namespace ui
{

/// The score card of one innings: its batters in the order they came in, its bowlers in the order they first
/// bowled, and the batting side's score, with a toggle for each side to switch between the two innings.
class UIMatchScoreCard : public UIBase
{
public:
    using UIBase::UIBase;
    using Action = std::function<void()>;

    void OnStart() override;
    void Open(Action onComplete = {});
    void Close();
    /// To the innings under way.
    void RefreshToggles();
    /// Shows the innings chosen; once another innings is under way, the card turns to it.
    void UpdateData();
    void SetupInningData(const engine::InningState& innings);
    void OnTeamToggle(bool value);

    /// 0 for the first innings, 1 for the second.
    int inningID() const { return mInningID; }
    /// The match shown: the game's current one.
    static engine::SimData* Match();

private:
    /// The layout's choices, read as the card opens.
    void ReadLayoutOptions();
    void SetTogglesQuietly(int on);
    /// The second side's toggle, which some layouts hide before its innings.
    void ShowSecondToggle(const engine::SimData& match);

    bool toggleContainersForSecondInning = true;
    bool hideToggleFirstInning = false;
    scene::Many<UIPlayerStats> batters{this, "batters"};
    scene::Many<UIPlayerStats> bowlers{this, "bowlers"};
    scene::Node containersForSecondInning{this, "containersForSecondInning"};
    scene::Many<scene::Toggle> teamToggles{this, "teamToggles"};
    scene::Many<scene::Label> teamNames{this, "teamNames"};
    scene::Label headerLabels{this, "headerLabels"};
    scene::Label overLabels{this, "overLabels"};
    scene::One<UITeamEntry> scoreCardTeam{this, "scoreCardTeam"};
    int mInningID = 0;
    /// The innings that was under way when the card last turned to it.
    int mInningInPlay = 0;
    Action mOnComplete;
    bool mIsSettingToggles = false;
};

}
