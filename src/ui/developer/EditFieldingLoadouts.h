#pragma once

#include "model/team/FieldingSetupDatabase.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIFieldingLoadouts.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ui
{

/// The fielding positions that a place of the zone may take, in the order the editor offers them. The keeper's is
/// never among them, and a zone that is none of A, B and C has none.
std::span<const model::FieldingPosition> PositionsOfZone(model::FieldingZone zone);

/// A fielder of the layout editor, with a choice of the positions that his place's zone allows.
class EditFieldingPlayerEntry : public UIFieldingSetupPlayerEntry
{
public:
    using OnChangePosition = std::function<void(int index, model::FieldingPosition position)>;
    using UIFieldingSetupPlayerEntry::OnStart;
    using UIFieldingSetupPlayerEntry::SetPlayer;
    using UIFieldingSetupPlayerEntry::UIFieldingSetupPlayerEntry;

    /// Each choice in the dropdown goes to the callback, with the place's index.
    void OnStart(model::FieldingZone zone, OnChangePosition onChangePosition);
    void OnStart(model::FieldingZone zone, OnSlot onSelectSwap, OnSlot onConfirmSwap) override;
    /// Shows the position as the dropdown's choice, without telling the callback; none when the zone does not offer it.
    void SetPlayer(int index, model::CricketerPtr player, model::FieldingPosition position) override;

    /// The choice in the dropdown; none without a dropdown or a choice.
    std::optional<model::FieldingPosition> Position() const;

private:
    void OnCreate() override;

    scene::Dropdown fieldingPositionDropdown{this, "fieldingPositionDropdown"};
    std::span<const model::FieldingPosition> mOptions;
    OnChangePosition mOnChangePosition;
    bool mIsSelecting = false;
};

/// A layout card of the editor, which can be put out of sight.
class EditFieldingLoadoutEntry : public UIFieldingLoadoutEntry
{
public:
    using UIFieldingLoadoutEntry::Setup;
    using UIFieldingLoadoutEntry::UIFieldingLoadoutEntry;

    /// A new layout, "Loadout" and its number, with these places.
    void Setup(int id, model::Playstyle playstyle, model::AggressionTactic aggression,
               std::vector<model::FieldData> slots, std::function<void(int id)> callback);
    /// Rewrites the layout that the card holds; nothing else keeps it.
    void Save(const std::string& name, model::Playstyle playstyle, std::vector<model::FieldData> slots,
              std::vector<int> order);
    /// Hides the card, which stays in its list.
    void OnRemoveButton();

private:
    void OnCreate() override;

    scene::Button removeButton{this, "removeButton"};
};

/// The editor's layout cards of a play style, with a toggle for each play style and a way to add a layout.
class EditFieldingSetupLoadout : public UIFieldingSetupLoadout
{
public:
    using UIFieldingSetupLoadout::LoadPlaystyle;
    using UIFieldingSetupLoadout::UIFieldingSetupLoadout;

    /// Without a database it reads the game's layouts from their file into a copy of its own.
    void Setup(std::function<void()> onLoadoutChanged, const model::FieldingSetupDatabase* given = nullptr) override;
    /// With the players it was last given.
    void LoadPlaystyle(model::Playstyle playstyle);
    void OnToggle(bool isOn, model::Playstyle playstyle);
    /// A new card of the aggression, numbered after the others, made current.
    void AddLoadout(model::AggressionTactic aggression, std::vector<model::FieldData> slots);
    /// Rewrites the current card's layout. False when there is none, or it is no card of the editor.
    bool Save(const std::string& name, model::Playstyle playstyle, std::vector<model::FieldData> slots,
              std::vector<int> order);

private:
    /// By `Playstyle`.
    scene::Many<scene::Toggle> playstyleToggles{this, "playstyleToggles"};
    std::shared_ptr<const model::FieldingSetupDatabase> mOwnDatabase;
};

/// The developer's fielding layout editor: a play style's layouts, and the places of the current one with the
/// position of each. A new position is kept in the current layout at once.
class UIFieldingLoadoutEditorDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    /// Only in a developer's game.
    void Show() override;

    EditFieldingSetupLoadout* editor() const { return loadoutEditor.get(); }

private:
    void ShowFielders();
    void OnChangePosition(int index, model::FieldingPosition position);
    void OnNewLoadout();

    scene::One<EditFieldingSetupLoadout> loadoutEditor{this, "loadoutEditor"};
    GridList<EditFieldingPlayerEntry> fielders{this, "fielders"};
    scene::Button newLoadoutButton{this, "newLoadoutButton"};
    bool mIsSetUp = false;
};

}
