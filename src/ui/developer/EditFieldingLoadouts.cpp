/*
 * Lets a developer choose a fielding layout and change the position of each of its places. The
 * dialog hands ShowFielders to the list of cards as its change callback, and ShowFielders builds
 * one fielder entry per place of the current layout. A choice in an entry's dropdown travels back
 * through OnChangePosition to Save, which rewrites the entry held by the current card, and the
 * fielders are then shown again. Edits therefore live in the cards, and the database they came
 * from is not written to.
 */
#include "ui/developer/EditFieldingLoadouts.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Enum.h"
#include "model/databases/LoadDatabase.h"
#include "platform/core/Developer.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ui
{

using namespace model;

namespace
{

using enum FieldingPosition;

// A position's place in its array is also its index in the dropdown, so reordering an array
// reorders the choices. The arrays have static storage, which keeps the spans handed out by
// PositionsOfZone valid for as long as an entry holds one.
constexpr std::array kZoneA = {Slip1st, Slip2nd, Slip3rd, Gully, LegSlip, ForwardShortLeg, ShortLeg};
constexpr std::array kZoneB = {Point,     ExtraCover, Cover,         MidOff,        MidOn,
                               MidWicket, SquareLeg,  BackSquareLeg, ShortThirdMan, ShortFineLeg};
constexpr std::array kZoneC = {ThirdMan, DeepBackPoint, DeepPoint,        DeepExtraCover, DeepCover,         LongOff,
                               LongOn,   DeepMidWicket, ForwardSquareLeg, DeepSquare,     DeepBackSquareLeg, FineLeg};

}

std::span<const FieldingPosition> PositionsOfZone(FieldingZone zone)
{
    switch (zone)
    {
    case FieldingZone::A:
        return kZoneA;
    case FieldingZone::B:
        return kZoneB;
    case FieldingZone::C:
        return kZoneC;
    default:
        return {};
    }
}

// A fielder

void EditFieldingPlayerEntry::OnCreate()
{
    UIFieldingSetupPlayerEntry::OnCreate();
    fieldingPositionDropdown.OnValueChanged(lifetime, [this](int) {
        // Changes made by the code itself, while options or a value are being set, must not count
        // as the developer's choice; passed on, they would save the layout and rebuild the
        // fielders in the middle of filling them.
        if (mIsSelecting || !mOnChangePosition)
            return;
        if (const std::optional<FieldingPosition> chosen = Position())
            mOnChangePosition(Index(), *chosen);
    });
}

void EditFieldingPlayerEntry::OnStart(FieldingZone zone, OnChangePosition onChangePosition)
{
    // The editor swaps no fielders, so the base gets empty swap callbacks. This call also fills
    // the options for the zone.
    OnStart(zone, OnSlot(), OnSlot());
    mOnChangePosition = std::move(onChangePosition);
}

void EditFieldingPlayerEntry::OnStart(FieldingZone zone, OnSlot onSelectSwap, OnSlot onConfirmSwap)
{
    UIFieldingSetupPlayerEntry::OnStart(zone, std::move(onSelectSwap), std::move(onConfirmSwap));
    if (!fieldingPositionDropdown)
        return;
    mOptions = PositionsOfZone(zone);
    std::vector<std::string> names;
    for (const FieldingPosition position : mOptions)
        names.push_back(EnumName(position));
    // Replacing the options can alter the dropdown's value, and a callback from an earlier OnStart
    // may still be set when an entry is reused.
    mIsSelecting = true;
    fieldingPositionDropdown.SetOptions(names);
    mIsSelecting = false;
}

// Needs OnStart first, since the position is looked up in the options of the zone given there. In
// zone A, Gully is found at index 3; MidOff is not offered there and gives -1, which Position
// reports as no choice.
void EditFieldingPlayerEntry::SetPlayer(int index, CricketerPtr player, FieldingPosition position)
{
    UIFieldingSetupPlayerEntry::SetPlayer(index, std::move(player), position);
    const auto found = std::ranges::find(mOptions, position);
    mIsSelecting = true;
    fieldingPositionDropdown.SetValue(found == mOptions.end() ? -1 : static_cast<int>(found - mOptions.begin()));
    mIsSelecting = false;
}

std::optional<FieldingPosition> EditFieldingPlayerEntry::Position() const
{
    if (!fieldingPositionDropdown)
        return std::nullopt;
    const int chosen = fieldingPositionDropdown.value();
    if (chosen < 0 || chosen >= std::ssize(mOptions))
        return std::nullopt;
    return EnumFromName<FieldingPosition>(EnumName(mOptions[static_cast<size_t>(chosen)]));
}

// A layout card

void EditFieldingLoadoutEntry::OnCreate()
{
    removeButton.OnClick(lifetime, [this] { OnRemoveButton(); });
    UIFieldingLoadoutEntry::OnCreate();
}

void EditFieldingLoadoutEntry::OnRemoveButton()
{
    // Nothing is taken out of the loadouts, so the ids that AddLoadout derives from their number
    // do not shift.
    SetActive(false);
}

// The id counts from 0 and the name from 1: id 2 becomes "Loadout 3". The aggression reaches the
// card only through the base Setup, as Save does not set it; Save then fills in the play style and
// the places.
void EditFieldingLoadoutEntry::Setup(int id, model::Playstyle playstyle, AggressionTactic aggression,
                                     std::vector<FieldData> slots, std::function<void(int)> callback)
{
    FieldingSetupDatabaseEntry record;
    record.id = id;
    record.name = fmt::format("Loadout {0}", id + 1);
    record.aggressiontactic = aggression;
    UIFieldingLoadoutEntry::Setup(record, {}, std::move(callback));
    Save(record.name, playstyle, std::move(slots), record.initialOrder);
}

// Overwrites name, play style, places and order, and leaves the id and the aggression as they are.
// The label is set last because it reads the new name from the entry.
void EditFieldingLoadoutEntry::Save(const std::string& name, model::Playstyle playstyle, std::vector<FieldData> slots,
                                    std::vector<int> order)
{
    mEntry.name = name;
    mEntry.playstyle = playstyle;
    mEntry.fieldData = std::move(slots);
    mEntry.initialOrder = std::move(order);
    loadoutName.SetText(mEntry.GetName());
}

// The list of cards

void EditFieldingSetupLoadout::Setup(std::function<void()> onLoadoutChanged, const FieldingSetupDatabase* given)
{
    // The index of a toggle is cast straight to a Playstyle, so the toggles in the layout must
    // stand in the order of that enum.
    for (int i = 0; i < playstyleToggles.size(); ++i)
        playstyleToggles[i].OnValueChanged(lifetime,
                                           [this, i](bool isOn) { OnToggle(isOn, static_cast<model::Playstyle>(i)); });
    if (!given)
    {
        // The file, not the game's table: the editor starts from what is written.
        mOwnDatabase = std::make_shared<FieldingSetupDatabase>(
            LoadDatabase<FieldingSetupDatabase>("Databases/FieldingSetupDatabase"));
        // The base receives a plain pointer, so mOwnDatabase has to keep the loaded copy alive
        // alongside it.
        given = mOwnDatabase.get();
    }
    UIFieldingSetupLoadout::Setup(std::move(onLoadoutChanged), given);
}

void EditFieldingSetupLoadout::LoadPlaystyle(model::Playstyle playstyle)
{
    UIFieldingSetupLoadout::LoadPlaystyle(playstyle, mPlayers);
}

void EditFieldingSetupLoadout::OnToggle(bool isOn, model::Playstyle playstyle)
{
    // Moving from one play style to another can report both an off and an on; only the on loads
    // cards, and the first card is then made current.
    if (!isOn)
        return;
    UIFieldingSetupLoadout::LoadPlaystyle(playstyle, mPlayers);
    ChangeLoadout(0);
}

void EditFieldingSetupLoadout::AddLoadout(AggressionTactic aggression, std::vector<FieldData> slots)
{
    // Taken before the card is added, so the id equals the card's index in the loadouts: with
    // three cards present the new one gets id 3 and the name "Loadout 4".
    const int id = static_cast<int>(loadouts.size());
    if (!IsInListScope(aggressionLoadoutList, ToIndex(aggression)))
        return;
    auto* card =
        dynamic_cast<EditFieldingLoadoutEntry*>(aggressionLoadoutList[ToIndex(aggression)].GetOrCreateNextItem());
    // The list hands out cards of the base type; one that is not an editor card cannot take the
    // new layout.
    if (!card)
        return;
    card->Setup(id, mPlaystyle, aggression, std::move(slots), [this](int chosen) { OnCardChosen(chosen); });
    card->SetActive(true);
    // Must come before ChangeLoadout, which is given this card's index.
    loadouts.push_back(card);
    ChangeLoadout(id);
}

bool EditFieldingSetupLoadout::Save(const std::string& name, model::Playstyle playstyle, std::vector<FieldData> slots,
                                    std::vector<int> order)
{
    const FieldingSetupDatabaseEntry* current = CurrentLoadout();
    // Cards are matched by the address of their layout, not by id or name, so two layouts with the
    // same name stay distinct. Without a current layout nothing matches and the result is false.
    const auto found = std::ranges::find_if(
        loadouts, [&](const UIFieldingLoadoutEntry* card) { return current && &card->Loadout() == current; });
    auto* card = found == loadouts.end() ? nullptr : dynamic_cast<EditFieldingLoadoutEntry*>(*found);
    if (!card)
        return false;
    card->Save(name, playstyle, std::move(slots), std::move(order));
    return true;
}

// The editor

void UIFieldingLoadoutEditorDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    loadoutEditor->Setup([this] { ShowFielders(); });
    newLoadoutButton.OnClick(lifetime, [this] { OnNewLoadout(); });
}

void UIFieldingLoadoutEditorDialogBox::Show()
{
    if (!IsDeveloperGame())
        return;
    UIDialogBox::Show();
    // The first Show in a developer's game loads the play style. Later ones skip this, so
    // reopening the dialog does not load the cards again over the edits. A call turned away above
    // leaves the flag unset.
    if (!std::exchange(mIsSetUp, true))
        loadoutEditor->OnToggle(true, loadoutEditor->Playstyle());
}

// Without a current layout the list is shown with no fielders. The callback receives the index of
// the place, not of a cricketer, and the entries get no player, since a layout only describes
// places.
void UIFieldingLoadoutEditorDialogBox::ShowFielders()
{
    const FieldingSetupDatabaseEntry* current = loadoutEditor->CurrentLoadout();
    const std::vector<FieldData> slots = current ? current->fieldData : std::vector<FieldData>();
    fielders.Show(static_cast<int>(slots.size()), [&](EditFieldingPlayerEntry& entry, int index) {
        const FieldData& slot = slots[static_cast<size_t>(index)];
        entry.OnStart(slot.zone, [this](int place, FieldingPosition position) { OnChangePosition(place, position); });
        entry.SetPlayer(index, nullptr, slot.position);
    });
}

void UIFieldingLoadoutEditorDialogBox::OnChangePosition(int index, FieldingPosition position)
{
    const FieldingSetupDatabaseEntry* current = loadoutEditor->CurrentLoadout();
    if (!current || !IsInListScope(current->fieldData, index))
        return;
    // A full copy, because Save writes into the very entry that current points to while it reads
    // the name, play style and order passed to it.
    const FieldingSetupDatabaseEntry before = *current;
    std::vector<FieldData> slots = before.fieldData;
    slots[static_cast<size_t>(index)].position = position;
    loadoutEditor->Save(before.name, before.playstyle, std::move(slots), before.initialOrder);
    ShowFielders();
}

// The new layout starts as a copy of the current one's aggression and places; without a current
// layout it is Standard with no places.
void UIFieldingLoadoutEditorDialogBox::OnNewLoadout()
{
    const FieldingSetupDatabaseEntry* current = loadoutEditor->CurrentLoadout();
    loadoutEditor->AddLoadout(current ? current->aggressiontactic : AggressionTactic::Standard,
                              current ? current->fieldData : std::vector<FieldData>());
}

}
