/*
 * Runs the dialogs that pick a market search's packs, prices, ratings, player name and
 * nationalities. Each wires its controls when created or started, stores a callback when it is
 * opened, and keeps the user's choice in its own fields or toggles until a confirming button
 * passes it to that callback and hides the dialog. Clearing differs: the pack, price and name
 * dialogs report the empty choice at once and stay open, while the rating and nationality dialogs
 * only reset what they hold until the user confirms. Code that writes to a control must expect the
 * control's own change handler to run, hence the flags and copies around such writes.
 */
#include "ui/framework/dialogs/filter/UIMarketFilterDialogs.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/Parsing.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "presentation/graphics/UIColors.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{
namespace
{

using model::Country;
using model::PackSelection;
using SearchFilter = model::TransferMarketSearchFilter;

bool IsInactive(PackSelection selection)
{
    // Without design data no pack counts as inactive, so the whole list is offered.
    const auto design = model::DesignData::instance();
    return design &&
           std::ranges::find(design->inactiveMarketplacePacks, selection) != design->inactiveMarketplacePacks.end();
}

std::string PackName(PackSelection selection)
{
    // Normal has a text of its own. Any other selection is turned into the Variant with the same
    // number, so the two enums must stay aligned for the names to be right.
    if (selection == PackSelection::Normal)
        return Localisation::Localise("KVO_Market_2");
    return Localisation::Localise(static_cast<model::Variant>(ToIndex(selection)));
}

/// Names in the order of a reader's index: letters first without regard to case.
bool ComesBefore(Country a, Country b)
{
    const std::string nameA = EnumName(a), nameB = EnumName(b);
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte outside ASCII can be.
    const auto lower = [](std::string text) {
        for (char& each : text)
            each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
        return text;
    };
    const std::string lowerA = lower(nameA), lowerB = lower(nameB);
    // Exact spelling decides only between names that differ in case alone, which keeps the order
    // definite for the sort.
    return lowerA != lowerB ? lowerA < lowerB : nameA < nameB;
}

/// Countries whose flags show another's, which the grid leaves out.
bool IsHiddenFlag(Country country)
{
    return country == Country::BurkinaFaso || country == Country::RussianFederation || country == Country::UnitedStates;
}

}

// Packs

void UIMarketFilterPackEntry::Setup(model::PackSelection selection)
{
    m_PackSelection = selection;
    if (backings)
        backings.SetSprite(presentation::UIColors::instance().GetCardBacking(selection));
    names.SetText(PackName(selection));
    node.Set("tag", fmt::format("pack {}", EnumName(selection)));
}

void UIMarketFilterRarityDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
    m_ClearButton.OnClick(lifetime, [this] { OnClearButton(); });
    m_filterEntryGrid.HideAllEntries();
    for (int value = 0; value < ToIndex(PackSelection::Count); ++value)
    {
        const auto selection = static_cast<PackSelection>(value);
        // Inactive packs get no entry at all, so they can be neither ticked by Show() nor returned
        // by Chosen().
        if (IsInactive(selection))
            continue;
        // The slot is the number of entries so far, not the pack's value, so skipped packs leave
        // no gap: if pack 1 of 0, 1 and 2 is inactive, pack 2 takes slot 1.
        UIMarketFilterPackEntry* entry = m_filterEntryGrid.GetOrCreateItem(static_cast<int>(m_Entries.size()));
        if (!entry)
            break;
        entry->Setup(selection);
        entry->node.SetActive(true);
        m_Entries.push_back(entry);
    }
}

void UIMarketFilterRarityDialogBox::Show(const Selections& selections, std::function<void(Selections)> onConfirm)
{
    OnConfirm = std::move(onConfirm);
    // Every entry is set, not just the chosen ones, so ticks left from an earlier use are removed.
    for (UIMarketFilterPackEntry* entry : m_Entries)
        entry->SetSelected(std::ranges::find(selections, entry->PackSelection()) != selections.end());
    UIDialogBox::Show();
}

// The toggles themselves hold the choice; it is read from them afresh on each call, so there is no
// second list to keep in step.
UIMarketFilterRarityDialogBox::Selections UIMarketFilterRarityDialogBox::Chosen() const
{
    Selections chosen;
    for (const UIMarketFilterPackEntry* entry : m_Entries)
        if (entry->IsOn())
            chosen.push_back(entry->PackSelection());
    return chosen;
}

void UIMarketFilterRarityDialogBox::OnConfirmButton()
{
    if (OnConfirm)
        OnConfirm(Chosen());
    Hide();
}

void UIMarketFilterRarityDialogBox::OnClearButton()
{
    for (UIMarketFilterPackEntry* entry : m_Entries)
        entry->SetSelected(false);
    // An empty list is reported straight away, without waiting for the confirm button, and the
    // dialog stays open.
    if (OnConfirm)
        OnConfirm({});
}

// Price

void UIMarketFilterPriceDialogBox::OnCreate()
{
    m_ClearButton.OnClick(lifetime, [this] { OnClear(); });
    m_SubmitButton.OnClick(lifetime, [this] { OnSubmit(); });
    m_MinPriceField.OnValueChanged(lifetime, [this](const std::string& text) { OnMinChanged(text); });
    m_MaxPriceField.OnValueChanged(lifetime, [this](const std::string& text) { OnMaxChanged(text); });
}

// A negative bound means open and becomes empty text. Both values go through the typing handlers,
// so they are parsed, limited and checked just as if entered by hand. The first call still checks
// against the previous highest; the second settles the result.
void UIMarketFilterPriceDialogBox::Show(std::function<void(int, int)> onSubmit, int min, int max)
{
    UIDialogBox::Show();
    m_OnSubmit = std::move(onSubmit);
    OnMinChanged(min < 0 ? std::string() : std::to_string(min));
    OnMaxChanged(max < 0 ? std::string() : std::to_string(max));
}

void UIMarketFilterPriceDialogBox::OnMinChanged(const std::string& text)
{
    if (mWriting)
        return;
    const std::optional<int32_t> number = TryParseInt(text);
    // Text that gives no number leaves the bound open as -1, while a negative number is raised to
    // 0: "-5" becomes 0 and the field is rewritten as "0".
    m_Min = number ? std::max(*number, 0) : -1;
    // SetText can report a change of its own. The flag makes both handlers return at once, so
    // rewriting the field does not start another round of parsing.
    mWriting = true;
    m_MinPriceField.SetText(number ? std::to_string(m_Min) : std::string());
    mWriting = false;
    CheckValidity();
}

// Works as OnMinChanged() does, except that the limit is at the top: a number above MAX_PRICE is
// replaced by MAX_PRICE in the field too.
void UIMarketFilterPriceDialogBox::OnMaxChanged(const std::string& text)
{
    if (mWriting)
        return;
    const std::optional<int32_t> number = TryParseInt(text);
    // No bound below: a negative highest stays as typed.
    m_Max = number ? std::min(*number, SearchFilter::MAX_PRICE) : -1;
    mWriting = true;
    m_MaxPriceField.SetText(number ? std::to_string(m_Max) : std::string());
    mWriting = false;
    CheckValidity();
}

bool UIMarketFilterPriceDialogBox::IsValid() const
{
    // The bounds are compared only when both are set. 100 to 200 passes and 100 with an open
    // highest passes, but 100 to 100 fails because equal bounds count as invalid.
    return !(m_Min >= 0 && m_Max >= 0 && m_Min >= m_Max);
}

void UIMarketFilterPriceDialogBox::CheckValidity() const
{
    m_InvalidMessage.SetActive(!IsValid());
    m_SubmitButton.SetInteractable(IsValid());
    // With no bound there is nothing to clear.
    m_ClearButton.SetInteractable(m_Min >= 0 || m_Max >= 0);
}

void UIMarketFilterPriceDialogBox::OnSubmit()
{
    // The button is disabled for an invalid range as well; checking here keeps such a range from
    // the callback whatever the button's state.
    if (!IsValid())
        return;
    if (m_OnSubmit)
        m_OnSubmit(m_Min, m_Max);
    Hide();
}

void UIMarketFilterPriceDialogBox::OnClear()
{
    // Emptying through the handlers resets fields, bounds, message and buttons together. The
    // callback then gets -1 for both bounds, meaning no limit, and the dialog stays open.
    OnMinChanged({});
    OnMaxChanged({});
    if (m_OnSubmit)
        m_OnSubmit(-1, -1);
}

// Rating

void UIMarketFilterRatingCardButton::OnCreate()
{
    // The callback is looked up at the click, so Setup() may come after creation or replace an
    // earlier callback without wiring the button again.
    button.OnClick(lifetime, [this] {
        if (m_OnClick)
            m_OnClick();
    });
}

// Changes the look and the remembered state only; the click callback is not run, so the dialog can
// light buttons freely.
void UIMarketFilterRatingCardButton::SetOn(bool isOn)
{
    mIsOn = isOn;
    m_OnState.SetActive(isOn);
    m_OffState.SetActive(!isOn);
}

void UIMarketFilterRatingDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    // Clearing widens the range to its full extent but tells the caller nothing; that happens only
    // on apply.
    m_ClearButton.OnClick(lifetime, [this] { OnRangeChanged(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR); });
    m_ApplyButton.OnClick(lifetime, [this] {
        if (m_OnSubmit)
            m_OnSubmit(m_Min, m_Max);
        Hide();
    });
    m_MinSlider.SetRange(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR);
    m_MaxSlider.SetRange(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR);
    // A handle moves one bound and takes the other from the stored range. Changes made by
    // OnRangeChanged() itself are ignored through mSetting.
    m_MinSlider.OnValueChanged(lifetime, [this](float value) {
        if (!mSetting)
            OnRangeChanged(value, static_cast<float>(m_Max));
    });
    m_MaxSlider.OnValueChanged(lifetime, [this](float value) {
        if (!mSetting)
            OnRangeChanged(static_cast<float>(m_Min), value);
    });
    OnRangeChanged(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR);
    for (int band = 0; band < m_CardButtons.size(); ++band)
    {
        UIMarketFilterRatingCardButton* button = m_CardButtons[band];
        // Buttons beyond the five bands are hidden and left unwired, since ovrRanges has no entry
        // for them.
        button->node.SetActive(band < std::ssize(ovrRanges));
        if (band >= std::ssize(ovrRanges))
            continue;
        button->Setup([this, band] { OnCardSelected(band); });
        button->SetText(fmt::format("{}-{}", ovrRanges[band].first, ovrRanges[band].second));
    }
    OnRangeChanged(SearchFilter::MIN_OVR, SearchFilter::MAX_OVR);
}

void UIMarketFilterRatingDialogBox::Show(std::function<void(int, int)> onSubmit, int min, int max)
{
    UIDialogBox::Show();
    m_OnSubmit = std::move(onSubmit);
    // Without a bound the dialog keeps the one of its last use.
    if (min != -1)
        m_Min = min;
    if (max != -1)
        m_Max = max;
    // Going through OnRangeChanged() brings texts, buttons and handles into line with the bounds.
    // If the last use left 65 to 84 and only a highest of 74 is given, the dialog opens at 65 to
    // 74.
    OnRangeChanged(static_cast<float>(m_Min), static_cast<float>(m_Max));
}

void UIMarketFilterRatingDialogBox::OnRangeChanged(float min, float max)
{
    // The two bounds may not meet. Normally the lowest gives way: 80 with 70 becomes 69 to 70, so
    // dragging the lower handle past the upper one holds it one below. With both at 0 the highest
    // moves instead, giving 0 to 1.
    if (min >= max)
    {
        if (min != 0)
            min = max - 1;
        else
            max = 1;
    }
    // Handles report fractions, but the range is whole: 64.7 is stored as 64, and the handle is
    // set to 64 further down.
    m_Min = static_cast<int>(min);
    m_Max = static_cast<int>(max);
    m_MinText.SetText(std::to_string(m_Min));
    m_MaxText.SetText(std::to_string(m_Max));
    // A band lights up when it overlaps the range at all, not only when it lies inside it. For 60
    // to 70 the bands 50-64 and 65-74 are both on, and 75-84 is off because 75 is above 70.
    for (int band = 0; band < m_CardButtons.size() && band < std::ssize(ovrRanges); ++band)
        m_CardButtons[band]->SetOn(ovrRanges[band].second >= m_Min && ovrRanges[band].first <= m_Max);
    // Moving a handle from here would otherwise call back into this method through the slider
    // handlers, with the other handle possibly not yet updated.
    mSetting = true;
    if (m_MinSlider.value() != static_cast<float>(m_Min))
        m_MinSlider.SetValue(static_cast<float>(m_Min));
    if (m_MaxSlider.value() != static_cast<float>(m_Max))
        m_MaxSlider.SetValue(static_cast<float>(m_Max));
    mSetting = false;
}

void UIMarketFilterRatingDialogBox::OnCardSelected(int band)
{
    if (band < 0 || band >= std::ssize(ovrRanges))
        return;
    for (int each = 0; each < m_CardButtons.size(); ++each)
        m_CardButtons[each]->SetOn(each == band);
    // The bands do not overlap, so the overlap test in OnRangeChanged() lights the same single
    // button: band 1 gives 50 to 64, which touches neither 49 nor 65.
    OnRangeChanged(static_cast<float>(ovrRanges[band].first), static_cast<float>(ovrRanges[band].second));
}

// An index without a button is simply off, so callers need not check the range first.
bool UIMarketFilterRatingDialogBox::IsBandOn(int band) const
{
    return band >= 0 && band < m_CardButtons.size() && m_CardButtons[band]->isOn();
}

// Name

void UIMarketFilterNamePlayerEntry::OnCreate()
{
    m_SelectButton.OnClick(lifetime, [this] {
        if (m_OnSelect)
            m_OnSelect(m_CricketerEntry);
    });
}

void UIMarketFilterNamePlayerEntry::Setup(const model::PlayerDatabaseEntry& entry,
                                          std::function<void(const model::PlayerDatabaseEntry&)> onSelect)
{
    // The row keeps its own copy, because the click handler hands the entry on long after this
    // call has returned. Calling Setup() again replaces both entry and callback, which lets one
    // row serve different players.
    m_CricketerEntry = entry;
    m_OnSelect = std::move(onSelect);
    if (m_PlayerData)
        m_PlayerData->Setup(m_CricketerEntry, model::KitMode::Count);
}

void UIMarketFilterNameDialogBox::OnCreate()
{
    m_SearchField.OnValueChanged(lifetime, [this](const std::string& text) { OnSearch(text); });
    m_ClearButton.OnClick(lifetime, [this] {
        m_SearchField.SetText({});
        // The search is run directly as well, so the list empties whether or not SetText reports
        // the change. Repeating it does no harm, as the same text gives the same results.
        OnSearch({});
        // A null player tells the caller that the name criterion is dropped; the dialog stays open
        // for another search.
        if (m_OnAction)
            m_OnAction(nullptr);
    });
}

void UIMarketFilterNameDialogBox::Show(const std::string& name, std::function<void(model::CricketerPtr)> onAction)
{
    m_OnAction = std::move(onAction);
    UIDialogBox::Show();
    m_SearchField.SetText(name);
    OnSearch(name);
}

void UIMarketFilterNameDialogBox::OnSearch(const std::string& text)
{
    // Old results go first, so text that is too short leaves an empty list and the hint: "ab"
    // finds nothing, "abc" is looked up.
    mResults.clear();
    if (std::ssize(text) >= kShortestSearch)
        mResults = model::Databases::instance().playerVisualsDatabase().GetPlayersByString(text);
    m_HintText.SetActive(std::ssize(text) < kShortestSearch);
    m_ClearButton.SetInteractable(!text.empty());
    // The row callback reads mResults by index when it runs, so the list must be shown again with
    // the new count whenever mResults changes.
    m_ResultsList.Show(static_cast<int>(mResults.size()), [this](UIMarketFilterNamePlayerEntry& row, int index) {
        row.Setup(model::Databases::instance().playerDatabase().GetPlayerData(mResults[index], model::Variant::Base),
                  [this](const model::PlayerDatabaseEntry& entry) { OnSelect(entry); });
    });
}

void UIMarketFilterNameDialogBox::OnSelect(const model::PlayerDatabaseEntry& entry)
{
    Debug::LogFormat("{} selected", entry.id);
    // The caller receives a newly created base variant of the player, made from the id alone,
    // whichever row it was picked from.
    if (m_OnAction)
        m_OnAction(model::Cricketer::Create(entry.id, model::Variant::Base));
    Hide();
}

// Nationalities

void UIMarketFilterMultiNationalityDialogBox::OnCreate()
{
    m_ConfirmButton.OnClick(lifetime, [this] { OnConfirm(); });
    m_ClearButton.OnClick(lifetime, [this] { OnClear(); });
}

void UIMarketFilterMultiNationalityDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_SelectedCountries.clear();
    mCountries.clear();
    const std::set<Country>& withPlayers = model::Databases::instance().playerVisualsDatabase().CountriesWithPlayers();
    // Values at or past Count are no real countries and are left out. The source is a set, so each
    // country appears once and gets one toggle.
    for (const Country country : withPlayers)
        if (country < Country::Count)
            mCountries.push_back(country);
    std::ranges::stable_sort(mCountries, ComesBefore);
    BuildGrids();
}

// Lays out one flag per country and one letter per initial. It relies on mCountries being sorted
// by name, since a letter is added whenever the initial changes: Australia, Bahamas, Bangladesh
// give A and a single B.
void UIMarketFilterMultiNationalityDialogBox::BuildGrids()
{
    m_LetterGridList.HideAllEntries();
    m_GridList.HideAllEntries();
    m_Toggles.clear();
    // Starts as a blank, which differs from the initial of the first country, so that country gets
    // its letter too.
    char lastLetter = ' ';
    for (int i = 0; i < std::ssize(mCountries); ++i)
    {
        const Country country = mCountries[i];
        if (const char initial = EnumName(country).front(); initial != lastLetter)
        {
            lastLetter = initial;
            const scene::Label letter = m_LetterGridList.GetOrCreateNextItem();
            letter.SetText(std::string(1, initial));
            letter.SetActive(true);
        }
        const scene::Toggle toggle = m_GridList.GetOrCreateItem(i);
        toggle.OnValueChanged(lifetime, [this, country](bool isOn) { OnFlagChanged(isOn, country); });
        scene::Image(toggle.Find("flag")).SetSprite(presentation::UIFlags::GetFlag(country));
        toggle.Set("tag", fmt::format("flag {}", EnumName(country)));
        // A hidden flag still has its toggle and its place in m_Toggles, so Show() and OnClear()
        // treat it like the others.
        toggle.SetActive(!IsHiddenFlag(country));
        m_Toggles.emplace(country, toggle);
    }
    m_LetterGridList.HideFromNextIndex();
}

void UIMarketFilterMultiNationalityDialogBox::Show(std::vector<Country> countries,
                                                   std::function<void(std::vector<Country>)> onSubmit)
{
    UIDialogBox::Show();
    m_OnSubmit = std::move(onSubmit);
    m_SelectedCountries = std::move(countries);
    // Switching each flag reports a change that leaves the set as it is.
    const std::vector<Country> chosen = m_SelectedCountries;
    // The comparison uses the copy because OnFlagChanged() may add to or erase from
    // m_SelectedCountries while this loop is running.
    for (const auto& [country, toggle] : m_Toggles)
        toggle.SetIsOn(std::ranges::find(chosen, country) != chosen.end());
    m_SelectedCountries = chosen;
    m_ClearButton.SetInteractable(!m_SelectedCountries.empty());
}

// Checking for presence first makes repeated reports harmless: no country is listed twice, and
// nothing is erased that is not there. New picks go to the end, so the list follows the order of
// choosing.
void UIMarketFilterMultiNationalityDialogBox::OnFlagChanged(bool isOn, Country country)
{
    const auto found = std::ranges::find(m_SelectedCountries, country);
    if (isOn && found == m_SelectedCountries.end())
        m_SelectedCountries.push_back(country);
    else if (!isOn && found != m_SelectedCountries.end())
        m_SelectedCountries.erase(found);
    m_ClearButton.SetInteractable(!m_SelectedCountries.empty());
}

scene::Toggle UIMarketFilterMultiNationalityDialogBox::ToggleOf(Country country) const
{
    const auto found = m_Toggles.find(country);
    // A country without a flag in the grid yields an empty toggle instead of an error.
    return found == m_Toggles.end() ? scene::Toggle() : found->second;
}

void UIMarketFilterMultiNationalityDialogBox::OnConfirm()
{
    if (m_OnSubmit)
        m_OnSubmit(m_SelectedCountries);
    Hide();
}

void UIMarketFilterMultiNationalityDialogBox::OnClear()
{
    // Emptying the list before the flags are switched off means each report finds nothing to
    // erase. The caller is not told until the user confirms.
    m_SelectedCountries.clear();
    for (const auto& [country, toggle] : m_Toggles)
        toggle.SetIsOn(false);
    m_SelectedCountries.clear();
    m_ClearButton.SetInteractable(false);
}

// One nationality

void UIMarketFilterNationalityToggle::OnCreate()
{
    button.OnClick(lifetime, [this] {
        if (m_OnClick)
            m_OnClick(m_Index);
    });
}

void UIMarketFilterNationalityToggle::Setup(int index, std::function<void(int)> onClick)
{
    m_Index = index;
    m_OnClick = std::move(onClick);
}

void UIMarketFilterNationalityToggle::SetFlag(const scene::Sprite& sprite) const
{
    // An empty sprite hides the image and leaves the previous picture in it, unseen.
    flag.SetActive(!sprite.empty());
    if (!sprite.empty())
        flag.SetSprite(sprite);
}

void UIMarketFilterNationalityToggle::SetOn(bool isOn)
{
    mIsOn = isOn;
    m_OnState.SetActive(isOn);
    m_OffState.SetActive(!isOn);
}

void UIMarketFilterNationalityDialogBox::OnRequest(const game::MarketFilterNationality& request)
{
    // Show() resets the choice, so each request starts with no nationality picked; the callback is
    // stored separately because Show() takes none.
    Show();
    m_OnSubmit = request.onSubmit;
}

void UIMarketFilterNationalityDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_ConfirmButton.OnClick(lifetime, [this] { OnConfirm(); });
    m_ClearButton.OnClick(lifetime, [this] { ResetData(); });
    for (int i = 0; i < m_NationalityToggles.size(); ++i)
    {
        m_NationalityToggles[i]->Setup(i, [this](int index) { OnDefaultOption(index); });
        m_NationalityToggles[i]->SetFlag(
            i < std::ssize(DEFAULT_COUNTRIES) ? presentation::UIFlags::GetFlag(DEFAULT_COUNTRIES[i]) : scene::Sprite());
    }
    if (m_OtherToggle)
    {
        m_OtherToggle->SetOn(false);
        m_OtherToggle->SetFlag({});
        // Its index is 10, one past the last quick pick, which is the value by which
        // OnDefaultOption() recognises it. The click opens the country picker instead of choosing
        // directly.
        m_OtherToggle->Setup(static_cast<int>(DEFAULT_COUNTRIES.size()), [this](int) { OnPicker(); });
    }
}

void UIMarketFilterNationalityDialogBox::Show()
{
    UIDialogBox::Show();
    ResetData();
}

void UIMarketFilterNationalityDialogBox::OnDefaultOption(int index)
{
    for (int i = 0; i < m_NationalityToggles.size(); ++i)
        m_NationalityToggles[i]->SetOn(i == index);
    // Index 3 selects Bangladesh. Index 10 stands for the other toggle and leaves the nationality
    // as it was, so the caller must have set it already.
    if (index >= 0 && index < std::ssize(DEFAULT_COUNTRIES))
        m_SelectedNationality = ToIndex(DEFAULT_COUNTRIES[index]);
    if (m_OtherToggle)
        m_OtherToggle->SetOn(index == std::ssize(DEFAULT_COUNTRIES));
    m_ClearButton.SetInteractable(m_SelectedNationality >= 0);
}

void UIMarketFilterNationalityDialogBox::OnPicker()
{
    // The answer arrives later through the callback; until then the present choice stays
    // unchanged.
    UIManager::instance().dialogBoxManager.Show(game::NationalitySelect{
        .onComplete = lifetime.Guard([this](int country) { OnPicked(static_cast<Country>(country)); }),
        .forSearch = true});
}

void UIMarketFilterNationalityDialogBox::OnPicked(Country country)
{
    // Must precede OnDefaultOption(), which keeps this value for a country outside the ten and
    // reads it to enable the clear button.
    m_SelectedNationality = ToIndex(country);
    const auto found = std::ranges::find(DEFAULT_COUNTRIES, country);
    // The position doubles as the toggle index: Pakistan gives 1, and a country not found gives
    // 10, which lights the other toggle.
    const int index = static_cast<int>(found - DEFAULT_COUNTRIES.begin());
    OnDefaultOption(index);
    m_SelectedNationality = ToIndex(country);
    // The picked country's name is shown only if no quick pick stands for it; otherwise the label
    // returns to its usual text.
    m_OtherText.SetText(found == DEFAULT_COUNTRIES.end() ? EnumName(country) : Localisation::Localise("KVO_Market_41"));
    m_ClearButton.SetInteractable(true);
}

void UIMarketFilterNationalityDialogBox::ResetData()
{
    // -1 means none, which OnConfirm() turns into an empty list. The caller hears nothing of the
    // reset itself.
    m_SelectedNationality = -1;
    for (UIMarketFilterNationalityToggle* toggle : m_NationalityToggles)
        toggle->SetOn(false);
    if (m_OtherToggle)
        m_OtherToggle->SetOn(false);
    m_OtherText.SetText(Localisation::Localise("KVO_Market_41"));
    // With none chosen there is nothing to clear.
    m_ClearButton.SetInteractable(false);
}

void UIMarketFilterNationalityDialogBox::OnConfirm()
{
    // The pick is handed back as the search's one nationality, or as none.
    if (m_OnSubmit)
        m_OnSubmit(m_SelectedNationality < 0 ? std::vector<Country>{}
                                             : std::vector<Country>{static_cast<Country>(m_SelectedNationality)});
    Hide();
}

}
