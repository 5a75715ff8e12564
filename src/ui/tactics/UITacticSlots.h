#pragma once

#include "model/team/TacticsUserData.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UITacticSummary.h"

namespace ui
{

class TacticsSelectionScreen;

/// One row of the tactics screen's list of sets: a filled slot can be made the active set, renamed or edited, and an
/// empty one offers a new set.
class UITacticsSlotWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::PlayerOrder context, const model::TacticSaveSlot* set, bool isActive, int index,
               TacticsSelectionScreen* screen);
    void SetPresetName(const std::string& name) const { m_PresetName.SetText(name); }

    int slotIndex() const { return m_SaveSlotIndex; }

private:
    void OnEnable() override;
    void OnDisable() override { mListeners.Renew(); }

    void OnPickButton(bool isOn);
    void OnEditButton();
    void OnEditPresetNameButton();
    void OnNewSlotButton();

    scene::Label m_PresetName{this, "presetName"};
    scene::Button m_EditPresetNameButton{this, "editPresetNameButton"};
    scene::Toggle m_ActiveSlotToggle{this, "activeSlotToggle"};
    scene::Button m_EditButton{this, "editButton"};
    scene::Button m_NewSlotButton{this, "newSlotButton"};
    scene::Many<scene::Node> m_SelectedSlotObjects{this, "selectedSlotObject"};
    scene::Many<scene::Node> m_FilledObjects{this, "filledObject"};
    scene::Many<scene::Node> m_EmptyObjects{this, "emptyObject"};
    scene::Many<scene::Node> m_BattingObjects{this, "battingObject"};
    scene::Many<scene::Node> m_BowlingObjects{this, "bowlingObject"};
    scene::One<UITacticAggressionContainer> m_AggressionWidget{this, "aggressionWidget"};

    model::PlayerOrder m_Context = model::PlayerOrder::Batting;
    std::optional<model::TacticSaveSlot> m_SaveData;
    int m_SaveSlotIndex = -1;
    bool m_PreviousToggleValue = false;
    /// Null when no screen owns the row.
    TacticsSelectionScreen* m_Screen = nullptr;
    Lifetime mListeners;
};

}
