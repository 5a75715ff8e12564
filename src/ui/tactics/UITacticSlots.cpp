/*
 * Drives one row of the tactics list, turning its toggle and buttons into calls on the screen that
 * owns the row. Setup has to run first: it stores the screen, the slot index and a copy of the
 * set, and without a screen the handlers return at once. The row saves nothing itself; picks,
 * edits, names and new sets are all left to the screen.
 */
#include "ui/tactics/UITacticSlots.h"

#include "ui/tactics/TacticsSelectionScreen.h"
#include "ui/widgets/UITacticSummary.h"

namespace ui
{

using model::PlayerOrder;
using model::TacticSaveSlot;

void UITacticsSlotWidget::OnEnable()
{
    mListeners.Renew();
    m_ActiveSlotToggle.OnValueChanged(mListeners, [this](bool isOn) { OnPickButton(isOn); });
    m_EditButton.OnClick(mListeners, [this] { OnEditButton(); });
    m_EditPresetNameButton.OnClick(mListeners, [this] { OnEditPresetNameButton(); });
    m_NewSlotButton.OnClick(mListeners, [this] { OnNewSlotButton(); });
}

void UITacticsSlotWidget::Setup(PlayerOrder context, const TacticSaveSlot* set, bool isActive, int index,
                                TacticsSelectionScreen* screen)
{
    m_Screen = screen;
    m_Context = context;
    m_SaveData = set ? std::optional(*set) : std::nullopt;
    m_SaveSlotIndex = index;

    m_PresetName.SetText(set ? UITacticSaveInfoWidget::NameOf(*set, index) : std::string());
    for (const scene::Node& object : m_BattingObjects)
        object.SetActive(set && context == PlayerOrder::Batting);
    for (const scene::Node& object : m_BowlingObjects)
        object.SetActive(set && context == PlayerOrder::Bowling);
    for (const scene::Node& object : m_SelectedSlotObjects)
        object.SetActive(set && isActive);
    for (const scene::Node& object : m_FilledObjects)
        object.SetActive(set != nullptr);
    for (const scene::Node& object : m_EmptyObjects)
        object.SetActive(set == nullptr);

    // The remembered value is set before the toggle moves. If SetIsOn reports the change,
    // OnPickButton finds the old and new values equal and does not count it as a pick.
    m_PreviousToggleValue = isActive;
    m_ActiveSlotToggle.SetIsOn(isActive);
    if (m_AggressionWidget)
        m_AggressionWidget->Setup(set);
}

void UITacticsSlotWidget::OnPickButton(bool isOn)
{
    if (!m_Screen)
        return;
    // The row follows every switch, so that a set picked, left for another and picked again counts again.
    const bool wasOn = std::exchange(m_PreviousToggleValue, isOn);
    if (isOn && !wasOn)
        m_Screen->OnTacticPicked(m_SaveSlotIndex);
    // An empty row has no m_SaveData, so its selected marks stay hidden even with the toggle on.
    for (const scene::Node& object : m_SelectedSlotObjects)
        object.SetActive(isOn && m_SaveData);
}

void UITacticsSlotWidget::OnEditButton()
{
    if (m_Screen)
        m_Screen->OnEditTacticClicked(m_SaveSlotIndex);
}

void UITacticsSlotWidget::OnEditPresetNameButton()
{
    if (!m_Screen || !m_SaveData)
        return;
    m_Screen->OnTacticNameEdit(
        TacticsSelectionScreen::EditMode::EditName, [this](const std::string& name) { SetPresetName(name); },
        m_SaveSlotIndex, m_SaveData->tacticName);
}

void UITacticsSlotWidget::OnNewSlotButton()
{
    // A new set has no slot yet, so the index is -1, the name is empty and there is no label to
    // update on completion.
    if (m_Screen)
        m_Screen->OnTacticNameEdit(TacticsSelectionScreen::EditMode::NewTactic, {}, -1, {});
}

}
