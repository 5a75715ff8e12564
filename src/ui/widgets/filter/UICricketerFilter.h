#pragma once

#include "model/cards/Cricketer.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/team/CricketerList.h"
#include "platform/scene/Elements.h"

#include <functional>
#include <vector>

namespace ui
{

class UIPortraitWidget;

/// The text of the word for any value, shown wherever a criterion is unset.
inline constexpr std::string_view kAnyTextId = "KVO_C_Loc_1837";

/// A dropdown over the members of an enumeration. Its first item stands for any value; item i + 1 shows option i.
template <class TEnum>
class LocalizedDropdown
{
public:
    struct Option
    {
        TEnum enumValue{};
        scene::Sprite sprite;
    };

    LocalizedDropdown(const scene::Behaviour* owner, std::string_view name, std::string_view changedName)
        : m_Dropdown(owner, name), m_ChangedObject(owner, changedName)
    {}

    /// Nothing without options. Otherwise fills the control and reports each change of its item to `onChange`.
    void Setup(const Lifetime& owner, std::function<void(int index)> onChange);
    void OnChanged(int index) const { m_ChangedObject.SetActive(index > 0); }
    /// Back to any value; without `notify` nobody hears of it.
    void Reset(bool notify);
    bool IsDefault() const { return m_Dropdown.value() <= 0; }
    void SetInteractable(bool interactable) const { m_Dropdown.SetInteractable(interactable); }
    bool IsInteractable() const { return m_Dropdown.IsInteractable(); }
    /// Asked only when a value is chosen.
    TEnum GetValue() const;
    /// A value that no option has selects any value.
    void SetValue(TEnum value);

    std::vector<Option> m_Options;
    scene::Dropdown m_Dropdown;
    scene::Node m_ChangedObject;

private:
    void Select(int index, bool notify);

    std::function<void(int)> mOnChange;
    bool mSilent = false;
};

/// The panel in which the player puts a search for cards together: four dropdowns (position, fielding zone, trait
/// rarity, bowling type), the dialogs of the rating, the price, the packs, a player's name and the nationalities, a
/// reset and a search. Every choice goes at once into the game's one search filter, which the marketplace and the
/// trade challenges share, and the panel then says how many listings the market holds.
class UICricketerFilter : public scene::Behaviour
{
public:
    NESTED_ENUM(Mode, Marketplace, TradeChallenges, Count);
    using Behaviour::Behaviour;
    using SearchFilter = model::TransferMarketSearchFilter;
    using PackSelection = model::PackSelection;

    /// Resets every criterion, the price and the name too.
    void Setup(Mode mode, std::function<void()> onSearch);
    void ResetFilter(bool resetPrice, bool resetName);
    /// After any dropdown's change.
    void SetFilter();
    void SetFilterPackSelection(std::vector<PackSelection> selections);
    void SetRatingsRange(int min, int max);
    void SetPriceFilterRange(int min, int max);
    void SetSearchedCricketer(model::CricketerPtr cricketer);
    void SetNationalityFilter(std::vector<model::Country> countries);
    void UpdateFilterInformation();
    /// Shows the record after someone else has written it.
    void RefreshFilterUI();
    /// The local filter runs first when nothing is set or `force` says so; then the owner's search.
    void OnSearchClicked(bool force);

    SearchFilter& filter() const;
    SearchFilter& Filter() const { return filter(); }
    Mode mode() const { return m_Mode; }
    const model::CricketerPtr& searchedCricketer() const { return m_SearchNameCricketer; }

    /// The bowling types that a simplified one stands for, and the simplified one that a bowling type belongs to.
    static std::vector<model::BowlType> Expand(model::BowlTypeSimplified simplified);
    static std::optional<model::BowlTypeSimplified> SimplifiedOf(model::BowlType type);
    /// The text of a pack selection; empty for none.
    static std::string PackText(PackSelection selection);

    LocalizedDropdown<model::Position> m_PositionDropDown{this, "m_PositionDropDown", "m_PositionChangedObject"};
    LocalizedDropdown<model::FieldingZone> m_FieldingZoneDropDown{this, "m_FieldingZoneDropDown",
                                                                  "m_FieldingZoneChangedObject"};
    LocalizedDropdown<model::TraitRarity> m_TraitRarityDropDown{this, "m_TraitRarityDropDown",
                                                                "m_TraitRarityChangedObject"};
    LocalizedDropdown<model::BowlTypeSimplified> m_BowlTypeDropDown{this, "m_BowlTypeDropDown",
                                                                    "m_BowlTypeChangedObject"};

private:
    void OnCreate() override;
    void OnDropdownOptionClicked(int) { SetFilter(); }
    void OpenRatingDialog();
    void OpenPriceDialog();
    void OpenPackDialog();
    void OpenNameDialog();
    void OpenNationalityDialog();
    void OpenQuickNationalityDialog();

    scene::Button m_SelectOVRRangeButton{this, "m_SelectOVRRangeButton"};
    scene::Button m_EditPriceButton{this, "m_EditPriceButton"};
    scene::Button m_PackSelectionButton{this, "m_PackSelectionButton"};
    scene::Button m_SearchNameButton{this, "m_SearchNameButton"};
    scene::Button m_SelectNationalityButton{this, "m_SelectNationalityButton"};
    scene::Button m_QuickNationalityButton{this, "m_QuickNationalityButton"};
    scene::Button m_ResetFilterButtons{this, "m_ResetFilterButtons"};
    scene::Button m_SearchButton{this, "m_SearchButton"};
    scene::Label m_RatingRange{this, "m_RatingRange"};
    scene::Node m_OVRChangedObject{this, "m_OVRChangedObject"};
    scene::Label m_MinPriceRange{this, "m_MinPriceRange"};
    scene::Node m_PriceChangedObject{this, "m_PriceChangedObject"};
    scene::Label packSelectionText{this, "packSelectionText"};
    scene::Node m_PackSelectionChangedObject{this, "m_PackSelectionChangedObject"};
    scene::Node m_NormalPackContainers{this, "m_NormalPackContainers"};
    scene::Node m_SpecialPackContainers{this, "m_SpecialPackContainers"};
    scene::Label m_PlayerFilterNameText{this, "m_PlayerFilterNameText"};
    scene::Node m_NameFieldEmptyPortrait{this, "m_NameFieldEmptyPortrait"};
    scene::One<UIPortraitWidget> m_NameFieldPopulatedPortrait{this, "m_NameFieldPopulatedPortrait"};
    scene::Node m_NameChangedObject{this, "m_NameChangedObject"};
    scene::Node m_LockedByNameSearchObjects{this, "m_LockedByNameSearchObjects"};
    scene::Label m_SelectedNationalityText{this, "m_SelectedNationalityText"};
    scene::Node m_NationalityChangedObject{this, "m_NationalityChangedObject"};
    scene::Label m_AllPlayersText{this, "m_AllPlayersText"};
    scene::Node m_FoundByNameText{this, "m_FoundByNameText"};

    Mode m_Mode = Mode::Marketplace;
    std::vector<PackSelection> m_PackSelections;
    model::CricketerPtr m_SearchNameCricketer;
    std::function<void()> m_OnSearchClicked;
};

}
