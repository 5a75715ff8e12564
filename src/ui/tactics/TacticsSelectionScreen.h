#pragma once

#include "game/ports/ScreenRequests.h"
#include "model/team/TacticsUserData.h"
#include "ui/framework/UIScreen.h"
#include "ui/tactics/UITacticSlots.h"
#include "ui/widgets/UITacticWidget.h"

#include <optional>

namespace ui
{

/// The player's named sets of batting or of bowling tactics: which of them the club plays with, new sets, their names,
/// and the four choices of each. Edits are made on a copy and sent whole.
class TacticsSelectionScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::EditTacticSlot, game::TacticsOfSide>;
    using PlayerOrder = model::PlayerOrder;
    using Action = std::function<void()>;

    enum class Mode
    {
        Slots,
        Batting,
        Bowling,
    };

    /// What the name panel does with the name.
    enum class EditMode
    {
        NewTactic,
        EditName,
    };

    using UIScreen::UIScreen;

    void SetContext(PlayerOrder context);
    void OnEnter() override;
    void OnExit() override;
    NavigationResult OnBackButton() override;

    void OnEditTacticClicked(int slotIndex);
    void OnRequest(const game::EditTacticSlot& request) { OnEditTacticClicked(request.slotIndex); }
    void OnRequest(const game::TacticsOfSide& request) { SetContext(request.side); }
    void OnTacticPicked(int slotIndex);
    void OnTacticNameEdit(EditMode editMode, std::function<void(const std::string&)> onComplete, int slotIndex,
                          const std::string& currentName);

    /// Of the ASCII letters, digits and spaces, 3 to 22 of them.
    static bool IsValidTacticName(std::string_view name);

    PlayerOrder context() const { return m_Context; }
    Mode mode() const { return m_Mode; }
    bool isDirty() const { return m_IsDirty; }
    /// The slot that will be the active set when the screen is left.
    int pickedSlot() const { return m_NewSelectedSlot; }
    bool isNamePanelShown() const { return m_NewTacticPanel.activeSelf(); }

private:
    void OnCreate() override;
    void OnStart() override;

    const model::TacticsUserData* m_DataOriginal() const;
    std::vector<UITacticWidget*> ActiveTacticWidgets() const;
    /// A fresh copy of the saved record, in the list of sets.
    void ResetToSlots();
    void SetupSlots();
    void SetMode(Mode mode);
    void OnDataChanged(model::TacticsEnum tactic, int option);
    void SaveChanges();
    void OnSaveCompleted();
    void SaveActiveSlot();
    void OnEditSelectedTacticName();
    void OnNameInputChanged(const std::string& name);
    void OnConfirmTacticName();
    void SetTacticNewName(const std::string& name);
    void OnDataUpdatedResponse();

    scene::Many<scene::Node> m_TacticSlotObjects{this, "tacticSlotObject"};
    scene::Many<scene::Node> m_BattingObjects{this, "battingObject"};
    scene::Many<scene::Node> m_BowlingObjects{this, "bowlingObject"};
    scene::Many<UITacticsSlotWidget> m_TacticsSlots{this, "tacticsSlot"};
    scene::Label m_SlotsHeaderMain{this, "slotsHeaderMain"};
    scene::Label m_SlotsHeaderSub{this, "slotsHeaderSub"};
    scene::Node m_NewTacticPanel{this, "newTacticPanel"};
    scene::Label m_NewTacticPanelTitle{this, "newTacticPanelTitle"};
    scene::Button m_CancelNewTacticButton{this, "cancelNewTacticButton"};
    scene::Button m_ConfirmNewTacticButton{this, "confirmNewTacticButton"};
    scene::InputField m_NewTacticInput{this, "newTacticInput"};
    scene::Node m_InvalidNameContainer{this, "invalidNameContainer"};
    scene::Label m_InvalidNameReason{this, "invalidNameReason"};
    scene::Many<UITacticWidget> m_BattingTacticWidgets{this, "battingTacticWidget"};
    scene::Many<UITacticWidget> m_BowlingTacticWidgets{this, "bowlingTacticWidget"};
    scene::Many<scene::Label> m_TacticNameHeader{this, "tacticNameHeader"};
    scene::Many<scene::Button> m_TacticNameHeaderEditButton{this, "tacticNameHeaderEditButton"};

    PlayerOrder m_Context = PlayerOrder::Batting;
    Mode m_Mode = Mode::Slots;
    EditMode m_EditMode = EditMode::NewTactic;
    int m_InitialSelectedSlot = -1;
    int m_NewSelectedSlot = -1;
    /// The player has picked a set since entering, which the list keeps through saves and new copies until the
    /// screen is left.
    bool m_HasPickedSlot = false;
    int m_EditingSlotIndex = 0;
    int m_EditNameIndex = -1;
    bool m_IsDirty = false;
    /// By `TacticsEnum`.
    std::vector<std::string> m_TacticImages;
    std::function<void(const std::string&)> m_OnEditNameComplete;
    std::optional<model::TacticsUserData> m_DataCopy;
};

}
