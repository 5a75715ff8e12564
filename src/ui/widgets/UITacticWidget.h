#pragma once

#include "model/team/TacticsDatabase.h"
#include "model/team/TacticsUserData.h"
#include "platform/scene/Elements.h"

#include <functional>
#include <optional>

namespace ui
{

/// One strength or weakness of an option, with an arrow that says which way it moves.
class UITacticTraitWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const std::string& text, scene::Tint colour, model::TacticArrowDirection direction);
    /// The arrow's turn in degrees: a falling figure points down.
    static int GetDirection(model::TacticArrowDirection direction);

private:
    scene::Image m_Arrow{this, "arrow"};
    scene::Label m_TraitText{this, "traitText"};
};

/// The small pitch that marks where an option aims: one piece for each `FieldSection`.
class UIPitchIcon : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::FieldSection section, bool deactivateOthers);
    /// A piece that is on already stays on.
    void Setup(std::span<const model::FieldSection> sections, bool deactivateOthers);
    void DeactivateAll();

    bool IsShown(model::FieldSection section) const;

private:
    /// In the order of `FieldSection`.
    scene::Many<scene::Node> m_FieldSectionObjects{this, "fieldSection"};
};

/// The chooser of one tactic's option: its name, a picture or a pitch, three options and what the chosen one does.
/// The tactics screen and the live match's tactics panel both hold it.
class UITacticWidget : public scene::Behaviour
{
public:
    using OnTacticUpdated = std::function<void(model::TacticsEnum tactic, int option)>;

    using Behaviour::Behaviour;

    /// Without an icon the tactic is pictured by the pitch. Setting up reports no change.
    void Setup(const model::Tactic& tactic, OnTacticUpdated onChanged, const std::string& icon = {});
    /// Stops reporting changes until the next `Setup`.
    void Disable();

    model::TacticsEnum tactic() const { return m_PlayerOrderCurrentTactic; }
    int selectedOption() const { return m_SelectedSubTacticIndex; }

private:
    void OnDisable() override { Disable(); }

    void InitialiseOptions();
    void OnOptionChanged(bool isOn, int index);
    void ShowPitchSection();
    void SetupTraits();
    void ShowTraits(scene::Many<UITacticTraitWidget>& lines, const std::vector<model::TacticStat>& stats,
                    const std::string& colourCode, model::TacticArrowDirection direction);

    scene::Many<scene::Label> m_TacticLabel{this, "tacticLabel"};
    scene::Many<scene::Label> m_HeaderLabel{this, "headerLabel"};
    scene::Many<scene::Image> m_TacticImage{this, "tacticImage"};
    /// Index = option.
    scene::Many<scene::Toggle> m_OptionToggles{this, "optionToggle"};
    scene::Many<scene::Label> m_OptionLabels{this, "optionLabel"};
    scene::One<UIPitchIcon> m_Pitch{this, "pitch"};
    scene::Many<UITacticTraitWidget> m_PositiveTraits{this, "positiveTrait"};
    scene::Many<UITacticTraitWidget> m_NegativeTraits{this, "negativeTrait"};

    model::TacticsEnum m_PlayerOrderCurrentTactic = model::TacticsEnum::TeamBattingMentality;
    std::optional<model::TacticType> m_SubTacticType;
    int m_SelectedSubTacticIndex = 0;
    bool m_IsPitch = false;
    std::optional<std::array<model::FieldSection, 3>> m_FieldTactics;
    OnTacticUpdated m_OnTacticUpdated;
    /// Renewed whenever the toggles lose their listeners.
    Lifetime m_ToggleListeners;
};

}
