/*
 * Turns what the player picks in the filter panel into one shared search record and re-runs the
 * market's filter after a change. A dropdown goes through SetFilter, which rereads all four
 * dropdowns; a dialog's answer goes to the setter of its criterion. Those setters write the record
 * that filter() returns, redraw their label and marker, and end in UpdateFilterInformation.
 * OnCreate has to fill the options before it sets the dropdowns up, since a dropdown without
 * options stays unbound. ResetFilter and RefreshFilterUI work the other way and bring the controls
 * in line with the record.
 */
#include "ui/widgets/filter/UICricketerFilter.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/MarketplaceManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "game/ports/DialogRequests.h"
#include "model/design/DesignData.h"
#include "model/text/Icons.h"
#include "ui/controls/Shell.h"
#include "ui/widgets/UIPortraitWidget.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{
namespace
{

using model::BowlType;
using model::BowlTypeSimplified;
using model::PackSelection;

constexpr TextId kNationalities = MainText(3589);
constexpr std::string_view kPackCount = "KVO_Market_1";
constexpr std::string_view kNormalPack = "KVO_Market_2";

std::string Any()
{
    return Localisation::Localise(kAnyTextId);
}

// Without design data no pack counts as inactive, so SetFilterPackSelection hides none on that
// ground.
bool IsInactive(PackSelection selection)
{
    const auto design = model::DesignData::instance();
    return design &&
           std::ranges::find(design->inactiveMarketplacePacks, selection) != design->inactiveMarketplacePacks.end();
}

template <class TEnum>
std::vector<typename LocalizedDropdown<TEnum>::Option> OptionsOf(std::initializer_list<TEnum> values)
{
    std::vector<typename LocalizedDropdown<TEnum>::Option> options;
    for (const TEnum value : values)
        options.push_back({value, {}});
    return options;
}

// Without a Shell the request is dropped, and the criterion stays as it was.
void ShowDialog(const game::Request& request)
{
    if (Shell::exists())
        Shell::instance().ShowDialogRequest(request);
}

}

// The dropdowns

template <class TEnum>
void LocalizedDropdown<TEnum>::Setup(const Lifetime& owner, std::function<void(int)> onChange)
{
    if (!m_Dropdown || m_Options.empty())
        return;
    std::vector<std::string> texts{Any()};
    std::vector<scene::Sprite> sprites{scene::Sprite()};
    for (const Option& option : m_Options)
    {
        texts.push_back(Localisation::Localise(option.enumValue));
        sprites.push_back(option.sprite);
    }
    // Filling the control may raise its change event; the flag keeps the listener from taking that
    // for a choice. The marker is then cleared by hand.
    mSilent = true;
    m_Dropdown.SetOptions(texts, sprites);
    m_Dropdown.SetValue(0);
    mSilent = false;
    OnChanged(0);
    mOnChange = std::move(onChange);
    m_Dropdown.OnValueChanged(owner, [this](int index) {
        if (mSilent)
            return;
        if (mOnChange)
            mOnChange(index);
        OnChanged(index);
    });
}

// SetValue and Reset both end here. When the item is already selected nobody is notified, even
// with `notify` true, and just the marker is refreshed; that also ends the recursion when
// SetFilter resets a dropdown from inside a change.
template <class TEnum>
void LocalizedDropdown<TEnum>::Select(int index, bool notify)
{
    if (m_Dropdown.value() == index)
        return OnChanged(index);
    mSilent = !notify;
    m_Dropdown.SetValue(index);
    mSilent = false;
    OnChanged(index);
}

template <class TEnum>
void LocalizedDropdown<TEnum>::Reset(bool notify)
{
    Select(0, notify);
    m_ChangedObject.SetActive(false);
}

// Item 0 becomes index -1 and falls out of range, which gives Count. In the position dropdown item
// 3 becomes index 2, Position::Bowler.
template <class TEnum>
TEnum LocalizedDropdown<TEnum>::GetValue() const
{
    const int index = m_Dropdown.value() - 1;
    return index >= 0 && index < std::ssize(m_Options) ? m_Options[index].enumValue : TEnum::Count;
}

// The place in m_Options plus one is the item: FieldingZone::B is option 1 and so item 2. The
// change is notified, so SetFilter runs unless that item was already selected.
template <class TEnum>
void LocalizedDropdown<TEnum>::SetValue(TEnum value)
{
    const auto found = std::ranges::find(m_Options, value, &Option::enumValue);
    Select(found == m_Options.end() ? 0 : static_cast<int>(found - m_Options.begin()) + 1, true);
}

// The member templates are defined in this source file, so other sources can link only against the
// enumerations instantiated here; a dropdown over another one needs its own line.
template class LocalizedDropdown<model::Position>;
template class LocalizedDropdown<model::FieldingZone>;
template class LocalizedDropdown<model::TraitRarity>;
template class LocalizedDropdown<model::BowlTypeSimplified>;

// The panel

void UICricketerFilter::OnCreate()
{
    using namespace model;
    m_PositionDropDown.m_Options =
        OptionsOf({Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder});
    m_FieldingZoneDropDown.m_Options =
        OptionsOf({FieldingZone::A, FieldingZone::B, FieldingZone::C, FieldingZone::None});
    m_TraitRarityDropDown.m_Options = OptionsOf(
        {TraitRarity::Common, TraitRarity::Great, TraitRarity::Rare, TraitRarity::Epic, TraitRarity::Legendary});
    for (int value = 0; value < ToIndex(BowlTypeSimplified::None); ++value)
        m_BowlTypeDropDown.m_Options.push_back({static_cast<BowlTypeSimplified>(value), {}});

    m_SearchButton.OnClick(lifetime, [this] { OnSearchClicked(false); });
    m_ResetFilterButtons.OnClick(lifetime, [this] { ResetFilter(true, true); });
    m_SelectOVRRangeButton.OnClick(lifetime, [this] { OpenRatingDialog(); });
    m_EditPriceButton.OnClick(lifetime, [this] { OpenPriceDialog(); });
    m_PackSelectionButton.OnClick(lifetime, [this] { OpenPackDialog(); });
    m_SearchNameButton.OnClick(lifetime, [this] { OpenNameDialog(); });
    m_SelectNationalityButton.OnClick(lifetime, [this] { OpenNationalityDialog(); });
    m_QuickNationalityButton.OnClick(lifetime, [this] { OpenQuickNationalityDialog(); });

    const auto changed = [this](int index) { OnDropdownOptionClicked(index); };
    m_PositionDropDown.Setup(lifetime, changed);
    m_FieldingZoneDropDown.Setup(lifetime, changed);
    m_TraitRarityDropDown.Setup(lifetime, changed);
    m_BowlTypeDropDown.Setup(lifetime, changed);
}

model::TransferMarketSearchFilter& UICricketerFilter::filter() const
{
    return game::Game::instance().tradeChallengeManager.Filter;
}

void UICricketerFilter::Setup(Mode mode, std::function<void()> onSearch)
{
    m_Mode = mode;
    m_OnSearchClicked = std::move(onSearch);
    ResetFilter(true, true);
}

// Clears the record first and then brings the controls in line with it. The dropdowns are reset
// silently, because a notified change would run SetFilter while the others still hold old choices
// and write those back into the record. With `resetName` false the searched player stays, which
// lets SetSearchedCricketer call this without an endless loop.
void UICricketerFilter::ResetFilter(bool resetPrice, bool resetName)
{
    filter().Reset();
    // A name that stays searched keeps its player in the record, as its label and lock say.
    if (!resetName && m_SearchNameCricketer)
        filter().playerID = m_SearchNameCricketer->databaseId;
    m_PositionDropDown.Reset(false);
    m_PositionDropDown.SetInteractable(true);
    m_FieldingZoneDropDown.Reset(false);
    m_FieldingZoneDropDown.SetInteractable(true);
    m_TraitRarityDropDown.Reset(false);
    m_TraitRarityDropDown.SetInteractable(true);
    m_BowlTypeDropDown.Reset(false);
    m_BowlTypeDropDown.SetInteractable(true);

    // SetFilter copies m_PackSelections into the record, so the member has to be emptied too, not
    // just the record.
    SetFilterPackSelection({});
    SetRatingsRange(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR);
    if (resetPrice)
        SetPriceFilterRange(-1, -1);
    if (resetName)
        SetSearchedCricketer(nullptr);
    SetNationalityFilter({});
}

// A simplified type may cover several bowling types, and the search takes them all: LegBreak gives
// LegBreak and LegBreakGoogly. The default branch relies on equal numbers in both enumerations, so
// renumbering either one breaks it.
std::vector<model::BowlType> UICricketerFilter::Expand(BowlTypeSimplified simplified)
{
    switch (simplified)
    {
    case BowlTypeSimplified::LegBreak:
        return {BowlType::LegBreak, BowlType::LegBreakGoogly};
    case BowlTypeSimplified::SlowLeftArmOrthodox:
        return {BowlType::SlowLeftArmOrthodox};
    case BowlTypeSimplified::SlowLeftArmWristspin:
        return {BowlType::SlowLeftArmWristspin};
    case BowlTypeSimplified::Mixed:
        return {BowlType::Mixed};
    case BowlTypeSimplified::NonSpecialistBowler:
        return {BowlType::LeftGeneralist, BowlType::RightGeneralist};
    default:
        // The seven of the same names have the same numbers.
        return {static_cast<BowlType>(ToIndex(simplified))};
    }
}

// Searches the results of Expand, so the mapping is kept in one place. LegBreakGoogly is found in
// the list of LegBreak and gives LegBreak; a type in none of the lists gives nullopt.
std::optional<model::BowlTypeSimplified> UICricketerFilter::SimplifiedOf(BowlType type)
{
    for (int value = 0; value < ToIndex(BowlTypeSimplified::None); ++value)
    {
        const auto simplified = static_cast<BowlTypeSimplified>(value);
        if (const std::vector<BowlType> types = Expand(simplified); std::ranges::find(types, type) != types.end())
            return simplified;
    }
    return std::nullopt;
}

void UICricketerFilter::SetFilter()
{
    SearchFilter& record = filter();
    bool bowlingInteractable = true;
    if (m_PositionDropDown.IsDefault())
    {
        record.position = model::Position::Count;
        m_FieldingZoneDropDown.SetInteractable(true);
    }
    else
    {
        record.position = m_PositionDropDown.GetValue();
        if (record.position == model::Position::WicketKeeper)
        {
            // A wicketkeeper takes neither a zone nor a bowling type. Reset(true) calls back into
            // this method when it changes an item; the inner run finds that dropdown at its
            // default, where Select no longer notifies, so it ends.
            m_FieldingZoneDropDown.Reset(true);
            m_FieldingZoneDropDown.SetInteractable(false);
            m_BowlTypeDropDown.Reset(true);
            bowlingInteractable = false;
        }
        else
            m_FieldingZoneDropDown.SetInteractable(true);
    }
    m_BowlTypeDropDown.SetInteractable(bowlingInteractable);

    // Read after the position branch, so a choice just reset is stored as unset: a wicketkeeper
    // picked with zone B ends with the zone at Count and no bowling types.
    record.zone = m_FieldingZoneDropDown.IsDefault() ? model::FieldingZone::Count : m_FieldingZoneDropDown.GetValue();
    record.bowlTypes.clear();
    if (!m_BowlTypeDropDown.IsDefault())
        record.bowlTypes = Expand(m_BowlTypeDropDown.GetValue());
    record.traitRarity =
        m_TraitRarityDropDown.IsDefault() ? model::TraitRarity::Count : m_TraitRarityDropDown.GetValue();
    record.packSelections = m_PackSelections;
    UpdateFilterInformation();
}

// Apart from Normal, the number is reused as a model::Variant, so both enumerations must keep the
// same numbering. Count and above have no text.
std::string UICricketerFilter::PackText(PackSelection selection)
{
    if (selection == PackSelection::Normal)
        return Localisation::Localise(kNormalPack);
    if (selection >= PackSelection::Count)
        return {};
    return Localisation::Localise(static_cast<model::Variant>(ToIndex(selection)));
}

void UICricketerFilter::SetFilterPackSelection(std::vector<PackSelection> selections)
{
    m_PackSelections = std::move(selections);
    std::string text = Any();
    if (m_PackSelections.size() == 1)
        text = PackText(m_PackSelections.front());
    else if (m_PackSelections.size() > 1)
        text = Localisation::Localise(kPackCount, {.intValue1 = static_cast<int>(m_PackSelections.size())});

    // An empty list sets no limit, so it shows the containers of any pack, not none; a list of
    // just Normal shows the normal ones and hides the specials from index 1 on.
    const bool any = m_PackSelections.empty();
    const auto chosen = [&](PackSelection selection) {
        return std::ranges::find(m_PackSelections, selection) != m_PackSelections.end();
    };
    for (const scene::Node& normal : m_NormalPackContainers.Each())
        normal.SetActive(any || chosen(PackSelection::Normal));
    const std::vector<scene::Node> specials = m_SpecialPackContainers.Each();
    // The pack's number is the child's index, so the children must follow the order of
    // PackSelection. Index 0 is left untouched, and the second bound covers a scene with fewer
    // children. An inactive pack stays hidden even when it is chosen.
    for (int value = 1; value < ToIndex(PackSelection::Count) && value < std::ssize(specials); ++value)
    {
        const auto selection = static_cast<PackSelection>(value);
        specials[value].SetActive((any || chosen(selection)) && !IsInactive(selection));
    }

    packSelectionText.SetText(text);
    m_PackSelectionChangedObject.SetActive(!any);
    filter().packSelections = m_PackSelections;
    UpdateFilterInformation();
}

void UICricketerFilter::SetRatingsRange(int min, int max)
{
    filter().ratingMin = min;
    filter().ratingMax = max;
    const bool isSet = min != SearchFilter::MIN_OVR || max != SearchFilter::MAX_OVR;
    m_RatingRange.SetText(isSet ? fmt::format("{} - {}", min, max) : Any());
    m_OVRChangedObject.SetActive(isSet);
    UpdateFilterInformation();
}

// An end of -1 is open. -1 and -1 read as any value, -1 and 5000 as money from 0 to 5000, and 5000
// and -1 as 5000 followed by the word for any value.
void UICricketerFilter::SetPriceFilterRange(int min, int max)
{
    filter().priceMin = min;
    filter().priceMax = max;
    const bool isSet = min != -1 || max != -1;
    const auto money = [](int amount) {
        return GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Thousands,
                                                        model::Currency::Money, false, true);
    };
    m_MinPriceRange.SetText(isSet ? money(std::max(min, 0)) + " - " + (max < 0 ? Any() : money(max)) : Any());
    m_PriceChangedObject.SetActive(isSet);
    UpdateFilterInformation();
}

void UICricketerFilter::SetSearchedCricketer(model::CricketerPtr cricketer)
{
    const bool isSet = static_cast<bool>(cricketer);
    // Stored before ResetFilter runs, because that reads the member to put the player's id back
    // into the cleared record.
    m_SearchNameCricketer = std::move(cricketer);
    m_LockedByNameSearchObjects.SetActive(isSet);
    m_NameChangedObject.SetActive(isSet);
    m_NameFieldEmptyPortrait.SetActive(!isSet);
    if (m_NameFieldPopulatedPortrait)
    {
        m_NameFieldPopulatedPortrait->node.SetActive(isSet);
        if (isSet)
            m_NameFieldPopulatedPortrait->Setup(m_SearchNameCricketer, model::KitMode::NationalColours);
    }
    if (!isSet)
    {
        m_PlayerFilterNameText.SetText(Any());
        filter().playerID = -1;
        return UpdateFilterInformation();
    }
    m_PlayerFilterNameText.SetText(m_SearchNameCricketer->visualData().fullNameAccessor());
    // A player asked for by name clears every other criterion but the price.
    ResetFilter(false, false);
    filter().playerID = m_SearchNameCricketer->databaseId;
    UpdateFilterInformation();
}

void UICricketerFilter::SetNationalityFilter(std::vector<model::Country> countries)
{
    filter().nationalities = std::move(countries);
    // The parameter has been moved from, so the text is built from the record's own list.
    const auto& chosen = filter().nationalities;
    std::string text = Any();
    if (chosen.size() == 1)
        text = EnumName(chosen.front());
    else if (chosen.size() > 1)
        text = Localisation::Localise(kNationalities, {.intValue1 = static_cast<int>(chosen.size())});
    m_SelectedNationalityText.SetText(text);
    m_NationalityChangedObject.SetActive(!chosen.empty());
    UpdateFilterInformation();
}

// Filters first and then reads the counts, so they describe this run. The found-by-name note needs
// both an empty result and the record's flag, and the reset button can be used just when some
// criterion is set. While the game is not active the labels stay as they were.
void UICricketerFilter::UpdateFilterInformation()
{
    if (!game::Game::isActive())
        return;
    game::MarketplaceManager& market = game::Game::instance().marketplaceManager;
    SearchFilter& record = filter();
    market.FilterPlayers(record);
    m_FoundByNameText.SetActive(market.GetPlayerCount() == 0 && record.playerExistsByName);
    m_AllPlayersText.SetText(GameUtility::ConvertToNumberWithCommas(market.GetAllPlayerCount()));
    m_ResetFilterButtons.SetInteractable(!record.IsDefault());
}

void UICricketerFilter::RefreshFilterUI()
{
    // A copy, because the calls below write the shared record: the first dropdown that notifies
    // runs SetFilter, which stores the old state of the others. Later lines would then read that
    // instead of what was to be shown.
    const SearchFilter record = filter();
    SetRatingsRange(record.ratingMin, record.ratingMax);
    SetPriceFilterRange(record.priceMin, record.priceMax);
    SetSearchedCricketer(record.playerID >= 0 ? model::Cricketer::Create(record.playerID, model::Variant::Base)
                                              : nullptr);
    SetFilterPackSelection(record.packSelections);
    SetNationalityFilter(record.nationalities);
    if (record.zone < model::FieldingZone::Count)
        m_FieldingZoneDropDown.SetValue(record.zone);
    else
        m_FieldingZoneDropDown.Reset(true);
    if (record.position < model::Position::Count)
        m_PositionDropDown.SetValue(record.position);
    else
        m_PositionDropDown.Reset(true);
    // The first type decides: LegBreak with LegBreakGoogly leads back to LegBreak. An empty list,
    // or a type unknown to SimplifiedOf, resets the dropdown.
    const std::optional<BowlTypeSimplified> bowling =
        record.bowlTypes.empty() ? std::nullopt : SimplifiedOf(record.bowlTypes.front());
    if (bowling)
        m_BowlTypeDropDown.SetValue(*bowling);
    else
        m_BowlTypeDropDown.Reset(true);
    if (record.traitRarity < model::TraitRarity::Count)
        m_TraitRarityDropDown.SetValue(record.traitRarity);
    else
        m_TraitRarityDropDown.Reset(true);
}

// With a criterion set, the last run from UpdateFilterInformation stands, so the filter is not
// repeated unless forced. The owner's handler runs in either mode.
void UICricketerFilter::OnSearchClicked(bool force)
{
    if (m_Mode == Mode::Marketplace && (filter().IsDefault() || force) && game::Game::isActive())
        game::Game::instance().marketplaceManager.FilterPlayers(filter());
    if (m_OnSearchClicked)
        m_OnSearchClicked();
}

// The dialogs

void UICricketerFilter::OpenRatingDialog()
{
    // The dialog starts from the current range and answers later through a callback that captures
    // `this`, hence the lifetime.Guard around it.
    ShowDialog(game::MarketFilterRating{filter().ratingMin, filter().ratingMax,
                                        lifetime.Guard([this](int min, int max) { SetRatingsRange(min, max); })});
}

void UICricketerFilter::OpenPriceDialog()
{
    ShowDialog(game::MarketFilterPrice{filter().priceMin, filter().priceMax,
                                       lifetime.Guard([this](int min, int max) { SetPriceFilterRange(min, max); })});
}

void UICricketerFilter::OpenPackDialog()
{
    ShowDialog(game::MarketFilterPacks{
        filter().packSelections,
        lifetime.Guard([this](std::vector<PackSelection> chosen) { SetFilterPackSelection(std::move(chosen)); })});
}

void UICricketerFilter::OpenNameDialog()
{
    ShowDialog(game::MarketFilterName{
        m_SearchNameCricketer ? m_SearchNameCricketer->visualData().fullNameAccessor() : std::string(),
        lifetime.Guard([this](model::CricketerPtr chosen) { SetSearchedCricketer(std::move(chosen)); })});
}

void UICricketerFilter::OpenNationalityDialog()
{
    ShowDialog(game::MarketFilterNationalities{
        filter().nationalities,
        lifetime.Guard([this](std::vector<model::Country> chosen) { SetNationalityFilter(std::move(chosen)); })});
}

void UICricketerFilter::OpenQuickNationalityDialog()
{
    // Unlike the full dialog, this one is not told the present choice, and its answer replaces the
    // whole list.
    ShowDialog(game::MarketFilterNationality{
        lifetime.Guard([this](std::vector<model::Country> chosen) { SetNationalityFilter(std::move(chosen)); })});
}

}
