/*
 * Browses card templates by edition, position and order, a page at a time. Enabling the screen
 * fills the dropdowns once and rebuilds a filtered, sorted copy of the templates. A changed
 * dropdown rebuilds it again, while the arrows just draw another page of it. Dropdown indices are
 * cast straight to enum values, so the options must keep the order of those enums. A global
 * testing switch is held on while the browser is enabled and put back afterwards.
 */
#include "ui/developer/CardDatabaseScreen.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "platform/core/Developer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ui
{

using namespace model;

namespace
{

// These have to stay in the order of Sort, because the index of the chosen text is cast to it.
constexpr std::array<const char*, 4> kSortTexts = {"KVO_Dev_20", "KVO_Dev_21", "KVO_Dev_22", "KVO_Dev_23"};
constexpr const char* kAllPositions = "KVO_Dev_24";
constexpr const char* kBaseEdition = "KVO_Dev_26";

/// The looks that a card of the template shows; null when it has none.
const PlayerVisualsDatabaseEntry* VisualsOf(const PlayerDatabaseEntry& entry)
{
    const PlayerVisualsDatabase& visuals = Databases::instance().playerVisualsDatabase();
    try
    {
        return &visuals.GetPlayerData(visuals.LooksOf(entry));
    }
    catch (const std::out_of_range&)
    {
        // Null lets the sorts by name and country go on when a card has no looks.
        return nullptr;
    }
}

int OnStatScale(float value01)
{
    return static_cast<int>(std::lround(value01 * static_cast<float>(DesignData::instance()->statUIScale)));
}

}

// A card

void CardDatabaseScreenPlayerWidget::Setup(CricketerPtr inCricketer)
{
    mCricketer = std::move(inCricketer);
    m_PlayerData->Setup(mCricketer, KitMode::Count);
}

// The browser

void CardDatabaseScreen::OnCreate()
{
    sInstance = this;
    for (const scene::Dropdown& dropdown : {cardTypeDropdown, sortDropdown, positionDropdown})
        dropdown.OnValueChanged(lifetime, [this](int) { RePopulateList(false); });
    pageLeft.OnClick(lifetime, [this] { OnPageLeft(); });
    pageRight.OnClick(lifetime, [this] { OnPageRight(); });
}

void CardDatabaseScreen::OnEnable()
{
    // Cards are made without a game around them while the browser is up.
    mSwitchBefore = DebugUtility::matchTestingRunning.exchange(true);
    if (!mHasOptions)
        FillDropdowns();
    RePopulateList(false);
}

void CardDatabaseScreen::OnDisable()
{
    // The saved value is empty once the switch has been put back, so the further call from
    // OnDestroy leaves the switch alone.
    if (mSwitchBefore)
        DebugUtility::matchTestingRunning = *mSwitchBefore;
    mSwitchBefore.reset();
}

void CardDatabaseScreen::OnDestroy()
{
    OnDisable();
    // A newer browser may have taken the pointer over, and then it must stay.
    if (sInstance == this)
        sInstance = nullptr;
}

void CardDatabaseScreen::FillDropdowns()
{
    std::vector<std::string> editions;
    // The index in this list is later cast to Variant, which holds as long as Invalid doesn't come
    // before a listed edition.
    for (const Variant variant : EnumValues<Variant>())
        if (variant != Variant::Invalid)
            // The base edition has no name of its own among the cards' texts.
            editions.push_back(variant == Variant::Base ? Localisation::Localise(std::string_view(kBaseEdition))
                                                        : Localisation::Localise(variant));
    std::vector<std::string> sorts;
    for (const char* id : kSortTexts)
        sorts.push_back(Localisation::Localise(std::string_view(id)));
    // The extra entry at the front moves each position up by one, which RePopulateList takes off
    // again.
    std::vector<std::string> positions = {Localisation::Localise(std::string_view(kAllPositions))};
    for (const Position position : EnumValues<Position>())
        if (position != Position::Count)
            positions.push_back(Localisation::Localise(position));
    // The options change no value, so they start no rebuild of their own.
    cardTypeDropdown.SetOptions(editions);
    sortDropdown.SetOptions(sorts);
    positionDropdown.SetOptions(positions);
    mHasOptions = true;
}

void CardDatabaseScreen::OnPageLeft()
{
    if (m_PageIndex <= 0)
        return;
    --m_PageIndex;
    RePopulateList(true);
}

void CardDatabaseScreen::OnPageRight()
{
    if (m_PageIndex >= GetMaxPage())
        return;
    ++m_PageIndex;
    RePopulateList(true);
}

int CardDatabaseScreen::GetMaxPage() const
{
    // This is the index of the last page, counted from zero: 25 cards at 10 a page give 2. A page
    // size of zero gives 0 instead of a division by zero.
    return itemsPerPage > 0 ? static_cast<int>(m_Players.size()) / itemsPerPage : 0;
}

std::string CardDatabaseScreen::GetOVRRange(Rarity rarity)
{
    // The range covers the base players of the whole database, whatever the dropdowns say. The
    // first match sets both ends: 0.62, 0.58 and 0.71 end as 58-71 on a scale of 100.
    std::optional<float> lowest, highest;
    for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().basePlayers)
    {
        if (player.rarity != rarity)
            continue;
        const float best = player.stats.GetStat01();
        lowest = std::min(lowest.value_or(best), best);
        highest = std::max(highest.value_or(best), best);
    }
    if (!lowest)
        return "-";
    return fmt::format("{0}-{1}", OnStatScale(*lowest), OnStatScale(*highest));
}

void CardDatabaseScreen::SortPlayers(Sort sort)
{
    const auto byVisuals = [](auto key) {
        return [key](const PlayerDatabaseEntry& a, const PlayerDatabaseEntry& b) {
            const PlayerVisualsDatabaseEntry* first = VisualsOf(a);
            const PlayerVisualsDatabaseEntry* second = VisualsOf(b);
            // Cards without looks go last. Two of them compare as equal, which the sort needs for
            // a consistent order and which keeps them in the order they had.
            if (!first || !second)
                return first && !second;
            return key(*first) < key(*second);
        };
    };
    switch (sort)
    {
    case Sort::OVR:
        // Highest first. The list has just been copied afresh, so equal cards stay in the order in
        // which the database gave them.
        std::ranges::stable_sort(m_Players, std::ranges::greater(), &PlayerDatabaseEntry::ovr01);
        break;
    case Sort::Name:
        std::ranges::stable_sort(m_Players, byVisuals([](const PlayerVisualsDatabaseEntry& v) { return v.name; }));
        break;
    case Sort::TraitRarity:
        std::ranges::stable_sort(m_Players, std::ranges::greater(), &PlayerDatabaseEntry::traitRarity);
        break;
    case Sort::Country:
        std::ranges::stable_sort(m_Players,
                                 byVisuals([](const PlayerVisualsDatabaseEntry& v) { return v.countryCode; }));
        break;
    }
}

void CardDatabaseScreen::RePopulateList(bool pageChangeOnly)
{
    // Turning a page reuses the list, counts and bands from the last rebuild.
    if (!pageChangeOnly)
    {
        const auto variant = static_cast<Variant>(std::max(0, cardTypeDropdown.value()));
        // Option 0 gives -1, which means all positions, and option 1 gives the position with value
        // 0.
        const int position = positionDropdown.value() - 1;
        const PlayerDatabase& database = Databases::instance().playerDatabase();
        m_Players.clear();
        if (position < 0)
            m_Players = database.GetPlayerList(variant);
        else
            for (const PlayerDatabaseEntry* entry : database.GetPlayerData(static_cast<Position>(position), variant))
                m_Players.push_back(*entry);
        // Country is the upper limit here, so it has to remain the last value of Sort.
        SortPlayers(static_cast<Sort>(std::clamp(sortDropdown.value(), 0, static_cast<int>(Sort::Country))));

        playerLabel.SetText(fmt::format("({0})", m_Players.size()));
        // The page survives a change of filter unless the new list is too short: index 5 drops to
        // 2 when 2 is the last.
        m_PageIndex = std::min(m_PageIndex, GetMaxPage());

        std::array<int, static_cast<size_t>(Rarity::Count)> counts{};
        // A rarity outside this range would index past the array, so such a card is left out of
        // the counts.
        for (const PlayerDatabaseEntry& player : m_Players)
            if (player.rarity >= Rarity::Basic && player.rarity < Rarity::Count)
                ++counts[static_cast<size_t>(player.rarity)];
        for (int i = 0; i < static_cast<int>(Rarity::Count); ++i)
        {
            const auto rarity = static_cast<Rarity>(i);
            // The layout may hold fewer labels than there are rarities, and the rest are then
            // skipped.
            if (i < playerRarityCounts.size())
                playerRarityCounts[i].SetText(
                    fmt::format("{0} ({1})", Localisation::Localise(rarity), counts[static_cast<size_t>(i)]));
            if (i < playerRarityBands.size())
                playerRarityBands[i].SetText(GetOVRRange(rarity));
        }
    }
    ShowPage();
}

void CardDatabaseScreen::ShowPage()
{
    pageLeft.SetInteractable(m_PageIndex > 0);
    pageRight.SetInteractable(m_PageIndex < GetMaxPage());
    pageLabel.SetText(fmt::format("{0}/{1}", m_PageIndex + 1, GetMaxPage() + 1));
    const int first = itemsPerPage * m_PageIndex;
    // With 25 cards at 10 a page, index 2 starts at card 20 and shows 5. The lower limit gives an
    // empty grid when the start lies at or past the end. The page size must not be negative.
    const int count = std::clamp(static_cast<int>(m_Players.size()) - first, 0, itemsPerPage);
    gridList.Show(count, [&](CardDatabaseScreenPlayerWidget& card, int k) {
        // Cards are created for the page on show alone, not for the whole list.
        card.Setup(Cricketer::Create(m_Players[static_cast<size_t>(first + k)], false));
    });
}

// The dialog

void UICardDatabaseDialogBox::Show()
{
    // In other games the request is ignored and no dialog appears.
    if (IsDeveloperGame())
        UIDialogBox::Show();
}

}
