#pragma once

#include "ui/controls/UIBase.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/charts/KVOWagonWheelChart.h"

namespace engine
{
class BallState;
class SimData;
class SimPlayer;
}

namespace ui
{

/// The batter picker of the wagon wheel: a dropdown whose options carry a batter's runs and balls, shown beside the
/// closed list for the option chosen.
class WagonWheelCustomDropdown : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    struct Option
    {
        std::string text;
        std::string runsValue;
        std::string ballsValue;
    };

    /// Chooses the first option without telling anyone.
    void SetOptions(std::vector<Option> options);
    /// Keeps the names and the choice; the open list reads the new figures once `ShowOptions` is called.
    void UpdateValues(int index, std::string runsValue, std::string ballsValue);
    void ShowOptions();
    void UpdateMainDisplay();
    int value() const { return options.value(); }
    int optionCount() const { return static_cast<int>(mOptions.size()); }
    void OnValueChanged(const Lifetime& owner, std::function<void(int index)> listener) const;

private:
    void OnCreate() override;

    scene::Dropdown options{this, "options"};
    scene::Label runsLabel{this, "runsLabel"};
    scene::Label ballsLabel{this, "ballsLabel"};
    std::vector<Option> mOptions;
    bool mIsQuiet = false;
};

/// Where one side's scoring shots went, a colour for each number of runs with a toggle to show it, two toggles for the
/// side and a dropdown that narrows the wheel to one batter. Each option stays bound to its batter, whatever order
/// the scorers come in later.
class UIWagonWheelWidget : public UIBase
{
public:
    using UIBase::UIBase;

    static constexpr int kRunValues = 6;

    void OnStart() override;
    /// A reset starts again with the whole batting side; a new match always does.
    void Setup(const engine::SimData& match, bool resetFilters);

    const engine::SimPlayer* filterPlayer() const { return mFilterPlayer; }
    bool isHomeSelected() const { return teamToggles[0].isOn(); }
    const std::vector<KVOWagonWheelChart::DataCategory>& categories() const { return mCategories; }

    /// Scorers of a side, by name.
    static std::vector<const engine::SimPlayer*> ScoringBatters(const engine::SimTeam& side);
    /// The shots of one side's balls that pass the test, as the chart reads them.
    static KVOWagonWheelChart::DataCategory Shots(const engine::SimData& match, bool home,
                                                  const std::function<bool(const engine::BallState&)>& test);

    /// Set by the layout.
    bool hideTogglesFirstInning = false;

private:
    void OnCreate() override;
    void SetLabels();
    void SetupDropdown();
    void UpdateRunsFilters();
    void UpdateCurrentDropdownValues();
    void DrawChart();
    KVOWagonWheelChart::DataCategory CreateChartData(bool home,
                                                     const std::function<bool(const engine::BallState&)>& test) const;
    void OnDropdown(int index);
    void OnTeamToggle(bool isOn);
    const engine::SimTeam& SelectedSide() const;

    scene::One<KVOWagonWheelChart> wagonWheelChart{this, "wagonWheelChart"};
    scene::One<UITeamData> teamData{this, "teamData"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Label scoreLabel{this, "scoreLabel"};
    scene::Node playerSelectionContainers{this, "playerSelectionContainers"};
    scene::Node teamSelectionContainers{this, "teamSelectionContainers"};
    scene::Many<scene::Toggle> runsToggles{this, "runsToggles"};
    scene::Many<scene::Toggle> teamToggles{this, "teamToggles"};
    scene::Label teamHomeToggleLabels{this, "teamHomeToggleLabels"};
    scene::Label teamAwayToggleLabels{this, "teamAwayToggleLabels"};
    scene::Node togglesContainers{this, "togglesContainers"};
    scene::One<WagonWheelCustomDropdown> dropdown{this, "dropdown"};

    const engine::SimData* mSimData = nullptr;
    std::vector<bool> mRunFilters;
    const engine::SimPlayer* mFilterPlayer = nullptr;
    /// The batter of each option after the first, as the options were built.
    std::vector<const engine::SimPlayer*> mOptionPlayers;
    std::vector<KVOWagonWheelChart::DataCategory> mCategories;
    bool mIsSettingToggles = false;
};

}
