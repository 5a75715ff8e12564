/*
 * Lets the player pick the active tactic set for batting or bowling, edit the options of a set,
 * and name sets. Edits go into m_DataCopy, a working copy of the team's saved data, and reach the
 * tactics manager only on a save; afterwards the copy is taken afresh. Picking a slot is separate
 * from editing: the pick is only remembered, and is saved when the screen is left. SetContext
 * chooses the side that the slots, widgets and saves refer to, and SetMode switches between the
 * slot list and the editor.
 */
#include "ui/tactics/TacticsSelectionScreen.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/TacticsManager.h"
#include "model/databases/Databases.h"
#include "model/databases/ProfaneUtility.h"
#include "model/team/TacticsDatabase.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/tactics/UITacticSlots.h"
#include "ui/widgets/UITacticWidget.h"

namespace ui
{

namespace
{

using namespace model;
using Localisation::Localise;

constexpr TextId kBattingHeader = MainText(888);
constexpr TextId kBowlingHeader = MainText(889);
constexpr TextId kBattingSubHeader = MainText(892);
constexpr TextId kBowlingSubHeader = MainText(893);
constexpr TextId kDefaultTacticName = MainText(3090);
constexpr TextId kInvalidTacticName = MainText(1257);
constexpr TextId kNewTacticTitle = MainText(9601);
constexpr TextId kRenameTacticTitle = MainText(9608);

game::Game& TheGame()
{
    return game::Game::instance();
}

}

void TacticsSelectionScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
}

void TacticsSelectionScreen::OnStart()
{
    UIScreen::OnStart();
    m_CancelNewTacticButton.OnClick(lifetime, [this] { m_NewTacticPanel.SetActive(false); });
    m_ConfirmNewTacticButton.OnClick(lifetime, [this] { OnConfirmTacticName(); });
    for (const scene::Button& rename : m_TacticNameHeaderEditButton)
        rename.OnClick(lifetime, [this] { OnEditSelectedTacticName(); });
    m_NewTacticInput.OnValueChanged(lifetime, [this](const std::string& name) { OnNameInputChanged(name); });
    m_NewTacticPanel.SetActive(false);
}

void TacticsSelectionScreen::SetContext(PlayerOrder context)
{
    m_Context = context;
    const bool isBatting = context == PlayerOrder::Batting;
    m_SlotsHeaderMain.SetText(Localise(isBatting ? kBattingHeader : kBowlingHeader));
    m_SlotsHeaderSub.SetText(Localise(isBatting ? kBattingSubHeader : kBowlingSubHeader));

    // Kept for the editor, where SetMode looks icons up by tactic number.
    m_TacticImages = Databases::instance().tacticsDatabase().GetSprites();
    SetupSlots();
}

// Looked up at each call and not cached, so that after a save the callers see the data as it then
// stands. Null when the team has no tactics data.
const TacticsUserData* TacticsSelectionScreen::m_DataOriginal() const
{
    return TheGame().team().tacticsUserData().get();
}

std::vector<UITacticWidget*> TacticsSelectionScreen::ActiveTacticWidgets() const
{
    const auto& widgets = m_Context == PlayerOrder::Batting ? m_BattingTacticWidgets : m_BowlingTacticWidgets;
    return {widgets.begin(), widgets.end()};
}

void TacticsSelectionScreen::OnEnter()
{
    UIScreen::OnEnter();
    // A pick from an earlier visit must not outlive it, so the slots start from the saved active
    // one.
    m_HasPickedSlot = false;
    m_NewTacticPanel.SetActive(false);
    ResetToSlots();
    TheGame().matchPreparationManager.MarkMatchPrepAsCompleted(MatchPrepCategory::ReviewStrategies);
}

// Throws away unsaved edits by copying the saved data again, then shows the slots. It serves both
// entry and the refusal to keep changes.
void TacticsSelectionScreen::ResetToSlots()
{
    if (const TacticsUserData* original = m_DataOriginal())
        m_DataCopy = *original;
    m_IsDirty = false;
    SetMode(Mode::Slots);
}

void TacticsSelectionScreen::OnExit()
{
    // The only place where a pick is saved. With slot 0 active, picking 2 saves 2, while picking 2
    // and then 0 again saves nothing. Option edits that weren't saved go with the copy.
    if (m_NewSelectedSlot != m_InitialSelectedSlot)
        SaveActiveSlot();
    m_HasPickedSlot = false;
    m_DataCopy.reset();
    UIScreen::OnExit();
}

UIScreen::NavigationResult TacticsSelectionScreen::OnBackButton()
{
    // The back key closes the name panel before it leaves anything else.
    if (m_NewTacticPanel.activeSelf())
    {
        m_NewTacticPanel.SetActive(false);
        return NavigationResult::HandledByScreen;
    }
    if (m_Mode == Mode::Slots)
        return UIScreen::OnBackButton();
    // The editor stays open until the question is answered. Saving comes back here through
    // OnSaveCompleted, and discarding goes through ResetToSlots.
    if (m_IsDirty)
        UIConfirmDialogBox::ShowConfirmChanges([this] { SaveChanges(); }, [this] { ResetToSlots(); });
    else
        SetMode(Mode::Slots);
    return NavigationResult::HandledByScreen;
}

void TacticsSelectionScreen::SetupSlots()
{
    const TacticsUserData* original = m_DataOriginal();
    const PlayerOrderTacticDataContainer* side = original ? original->GetTacticsDataByContext(m_Context) : nullptr;
    if (!side)
        return;
    // Read again at each set-up, since OnExit compares the pick with it to tell whether there is
    // anything to save.
    m_InitialSelectedSlot = side->selectedSaveSlotIndex;
    // A pick survives the saves of names and options, which set the slots up again.
    if (!m_HasPickedSlot || !IsInListScope(side->tacticSaveSlots, m_NewSelectedSlot))
    {
        // No usable pick, so the choice follows the saved slot and OnExit finds no difference. A
        // pick of 3 ends here if only slots 0 to 2 exist.
        m_HasPickedSlot = false;
        m_NewSelectedSlot = m_InitialSelectedSlot;
    }
    for (int i = 0; i < m_TacticsSlots.size(); ++i)
    {
        // Widgets beyond the saved sets get null: with four widgets and two sets, widgets 2 and 3
        // have none.
        const TacticSaveSlot* set = IsInListScope(side->tacticSaveSlots, i) ? &side->tacticSaveSlots[i] : nullptr;
        m_TacticsSlots[i]->Setup(m_Context, set, i == m_NewSelectedSlot, i, this);
    }
}

void TacticsSelectionScreen::SetMode(Mode mode)
{
    m_Mode = mode;
    for (const scene::Node& object : m_TacticSlotObjects)
        object.SetActive(mode == Mode::Slots);
    // Which side's editor appears depends on m_Context, so the mode passed in has to agree with
    // it, as OnEditTacticClicked ensures.
    for (const scene::Node& object : m_BattingObjects)
        object.SetActive(mode != Mode::Slots && m_Context == PlayerOrder::Batting);
    for (const scene::Node& object : m_BowlingObjects)
        object.SetActive(mode != Mode::Slots && m_Context == PlayerOrder::Bowling);
    if (mode == Mode::Slots)
        return SetupSlots();

    if (!m_DataCopy)
        return;
    // Read from the working copy and not the saved data, so the editor shows edits that are still
    // unsaved.
    const PlayerOrderTacticDataContainer* side =
        m_DataCopy->GetTacticsDataByContext(mode == Mode::Batting ? PlayerOrder::Batting : PlayerOrder::Bowling);
    if (!side || !IsInListScope(side->tacticSaveSlots, m_EditingSlotIndex))
        return;
    const TacticSaveSlot& set = side->tacticSaveSlots[m_EditingSlotIndex];
    const std::vector<UITacticWidget*> widgets = ActiveTacticWidgets();
    // Widgets and tactics are paired by position, and the shorter list ends the loop. Widgets left
    // over keep what they showed before.
    for (size_t i = 0; i < widgets.size() && i < set.tacticItems.size(); ++i)
    {
        const Tactic& tactic = set.tacticItems[i];
        const std::string icon =
            IsInListScope(m_TacticImages, tactic.tacticEnum) ? m_TacticImages[tactic.tacticEnum] : std::string();
        widgets[i]->Setup(
            tactic, [this](TacticsEnum type, int option) { OnDataChanged(type, option); }, icon);
    }
    for (const scene::Label& header : m_TacticNameHeader)
        header.SetText(UITacticSaveInfoWidget::NameOf(set, m_EditingSlotIndex));
}

void TacticsSelectionScreen::OnEditTacticClicked(int slotIndex)
{
    // Set before SetMode, which reads it to choose the set that fills the widgets.
    m_EditingSlotIndex = slotIndex;
    SetMode(m_Context == PlayerOrder::Bowling ? Mode::Bowling : Mode::Batting);
}

void TacticsSelectionScreen::OnTacticPicked(int slotIndex)
{
    m_NewSelectedSlot = slotIndex;
    // Marks the choice as the player's own, so that SetupSlots keeps it instead of returning to
    // the saved slot.
    m_HasPickedSlot = true;
}

void TacticsSelectionScreen::OnDataChanged(TacticsEnum tactic, int option)
{
    const TacticsUserData* original = m_DataOriginal();
    if (!m_DataCopy || !m_DataCopy->battingTacticData || !m_DataCopy->bowlingTacticData || !original)
        return;
    PlayerOrderTacticDataContainer* edited = m_DataCopy->GetTacticsDataByContext(m_Context);
    const PlayerOrderTacticDataContainer* saved = original->GetTacticsDataByContext(m_Context);
    if (!edited || !saved || !IsInListScope(edited->tacticSaveSlots, m_EditingSlotIndex) ||
        !IsInListScope(saved->tacticSaveSlots, m_EditingSlotIndex))
        return;
    const std::vector<Tactic>& layout = saved->tacticSaveSlots[m_EditingSlotIndex].tacticItems;
    // The position is found in the saved set and then used in the copy, which relies on both
    // holding their tactics in the same order. If the saved set lists tactics 4, 7 and 9, a change
    // to 7 is written to item 1 of the copy.
    const auto found = std::ranges::find(layout, ToIndex(tactic), &Tactic::tacticEnum);
    std::vector<Tactic>& items = edited->tacticSaveSlots[m_EditingSlotIndex].tacticItems;
    if (const auto position = found - layout.begin(); found != layout.end() && IsInListScope(items, position))
        items[position].selectedTacticIndex = option;
    // Compares the whole data instead of just setting the flag, so putting an option back to its
    // saved value leaves nothing to confirm.
    m_IsDirty = !m_DataCopy->EqualsData(*original);
}

void TacticsSelectionScreen::SaveChanges()
{
    // The reply may come after the screen has gone, so the callback is tied to the screen's
    // lifetime.
    if (m_DataCopy)
        TheGame().tacticsManager.UpdateTacticsData(*m_DataCopy, lifetime.Guard([this] { OnSaveCompleted(); }));
}

void TacticsSelectionScreen::OnSaveCompleted()
{
    // Cleared first, or OnBackButton would ask about the same changes again instead of returning
    // to the slots.
    m_IsDirty = false;
    OnBackButton();
}

void TacticsSelectionScreen::SaveActiveSlot()
{
    TheGame().tacticsManager.SelectActiveSlot(m_Context, m_NewSelectedSlot);
}

// The name panel

void TacticsSelectionScreen::OnEditSelectedTacticName()
{
    const std::string current = m_TacticNameHeader.empty() ? std::string() : m_TacticNameHeader[0].text();
    OnTacticNameEdit(
        EditMode::EditName,
        [this](const std::string& name) {
            // The headers are written directly because OnDataUpdatedResponse sets up only the
            // slots, not the open editor.
            for (const scene::Label& header : m_TacticNameHeader)
                header.SetText(name);
        },
        m_EditingSlotIndex, current);
}

void TacticsSelectionScreen::OnTacticNameEdit(EditMode editMode, std::function<void(const std::string&)> onComplete,
                                              int slotIndex, const std::string& currentName)
{
    // The callback and the slot index matter only to a rename. Confirming a new set uses neither.
    m_OnEditNameComplete = std::move(onComplete);
    m_EditNameIndex = slotIndex;
    m_EditMode = editMode;
    m_NewTacticPanelTitle.SetText(Localise(editMode == EditMode::NewTactic ? kNewTacticTitle : kRenameTacticTitle));
    m_NewTacticInput.SetText(currentName.empty() ? Localise(kDefaultTacticName) : currentName);
    // Checked by hand, so that the confirm button and the warning fit the prefilled text before
    // the player types anything.
    OnNameInputChanged(m_NewTacticInput.text());
    m_NewTacticPanel.SetActive(true);
}

bool TacticsSelectionScreen::IsValidTacticName(std::string_view name)
{
    // A set's name follows the length of a club's name, without the list of blocked words.
    const auto length = static_cast<int>(name.size());
    // Both limits are inclusive, and the length is counted in bytes.
    return length >= ProfaneUtility::kMinimumNameLength && length <= ProfaneUtility::kMaximumNameLength &&
           !ProfaneUtility::IsNonAlphaNumeric(name);
}

void TacticsSelectionScreen::OnNameInputChanged(const std::string& name)
{
    const bool isValid = IsValidTacticName(name);
    if (!isValid && UIManager::instance().navigation)
        UIManager::instance().navigation->SetContinueButtonInteractable(false);
    m_InvalidNameContainer.SetActive(!isValid);
    if (!isValid)
        m_InvalidNameReason.SetText(Localise(kInvalidTacticName));
    m_ConfirmNewTacticButton.SetInteractable(isValid);
}

void TacticsSelectionScreen::OnConfirmTacticName()
{
    const std::string name = m_NewTacticInput.text();
    // Checked again on the text as it is now, so the result doesn't hang on the state of the
    // button.
    if (!IsValidTacticName(name))
        return;
    m_NewTacticPanel.SetActive(false);
    if (m_EditMode == EditMode::EditName)
        return SetTacticNewName(name);
    // A new set becomes the active one, which is a later pick than any made before it.
    TheGame().tacticsManager.OnNewTacticClicked(m_Context, name, lifetime.Guard([this] {
        // Has to come before the response below, whose SetupSlots would otherwise keep the older
        // pick.
        m_HasPickedSlot = false;
        OnDataUpdatedResponse();
    }));
}

void TacticsSelectionScreen::SetTacticNewName(const std::string& name)
{
    if (!m_DataCopy || !m_DataCopy->battingTacticData || !m_DataCopy->bowlingTacticData)
        return;
    PlayerOrderTacticDataContainer* side = m_DataCopy->GetTacticsDataByContext(m_Context);
    if (!side || !IsInListScope(side->tacticSaveSlots, m_EditNameIndex))
        return;
    side->tacticSaveSlots[m_EditNameIndex].tacticName = name;
    // Sends the whole copy, so option edits still pending in the editor are saved along with the
    // name. The completion callback is captured now, so opening the panel again before the reply
    // can't replace it.
    TheGame().tacticsManager.UpdateTacticsData(*m_DataCopy,
                                               lifetime.Guard([this, name, onComplete = m_OnEditNameComplete] {
                                                   OnDataUpdatedResponse();
                                                   if (onComplete)
                                                       onComplete(name);
                                               }));
}

// Takes the saved data as the new working copy, like ResetToSlots, but leaves the mode alone, so
// that a rename made in the editor doesn't close it.
void TacticsSelectionScreen::OnDataUpdatedResponse()
{
    if (const TacticsUserData* original = m_DataOriginal())
        m_DataCopy = *original;
    m_IsDirty = false;
    SetupSlots();
}

}
