/*
 * Reads the emblem, kit and player tables from disk and shows them as lists, with repeated ids
 * written to the log. Entering the screen or pressing the refresh button runs RefreshDatabase,
 * which loads the three tables, swaps them in together and then has BuildLists fill the grids. A
 * level entry in turn fills its own cells and logs its duplicates. The stored write times link
 * loading to the button: they are compared with the files every frame to decide whether a refresh
 * is offered.
 */
#include "ui/developer/DebugApperanceScreen.h"

#include "foundation/json/Json.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/databases/LoadDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

namespace ui
{

using namespace model;

namespace
{

constexpr TextId kLevelText = FrontendText(10001395);
constexpr std::string_view kItemNumberText = "KVO_F_Frontend_10001413";
// The order matters: RefreshDatabase loads by index, emblems from 0, kits from 1 and players from
// 2, and TablesWritten returns its times in the same order.
constexpr std::array<std::string_view, 3> kTables = {"Databases/TeamEmblemDatabase", "Databases/TeamKitDatabase",
                                                     "Databases/PlayerDatabase"};

/// Tells the developer which ids of a level repeat. Only a repeat is worth a warning; an error would reload the game.
void LogDuplicates(std::span<const int> ids)
{
    const std::vector<int> repeated = DuplicateIDs(ids);
    const std::string line = "Duplicate elements are: " + fmt::format("{}", fmt::join(repeated, ","));
    if (repeated.empty())
        Debug::Log(line);
    else
        Debug::LogWarning(line);
}

std::string NumberText(int id)
{
    return Localisation::Localise(kItemNumberText) + " " + std::to_string(id);
}

}

// The first pass counts, the second walks the input again so that the result follows its order and
// not the map's. For 5, 3, 5, 7, 3, 5 the counts are 5:3, 3:2 and 7:1, and the result is 5, 3.
// Empty input gives an empty result.
std::vector<int> DuplicateIDs(std::span<const int> ids)
{
    std::map<int, int> counts;
    for (const int id : ids)
        ++counts[id];
    std::vector<int> repeated;
    for (const int id : ids)
        if (counts[id] > 1 && std::ranges::find(repeated, id) == repeated.end())
            repeated.push_back(id);
    return repeated;
}

// The cells

void UIDebugKitCell::Setup(const TeamKitDatabaseEntry& kit)
{
    kitWidget->Setup(kit, true);
    kitIDLabel.SetText(NumberText(kit.ID));
}

void UIDebugEmblemCell::Setup(const TeamEmblemDatabaseEntry& emblem)
{
    emblemWidget->Setup(emblem);
    emblemIDLabel.SetText(NumberText(emblem.ID));
}

// A quality level

void UIDebugAppearanceEntry::Setup(int inLevel, const TeamKitDatabase& kits, const TeamEmblemDatabase& emblems)
{
    mEntryLevel = inLevel;
    // The same entry type serves kit levels and emblem levels; a grid that the layout lacks is
    // skipped. With both grids present the amount shown is that of the emblems, which are counted
    // last.
    if (kitGrid)
    {
        const auto entries = kits.GetEntriesForQualityLevel(inLevel);
        // The callback captures the local entries by reference, so it must not be called after
        // Setup has returned.
        kitGrid.Show(static_cast<int>(entries.size()),
                     [&](UIDebugKitCell& cell, int index) { cell.Setup(*entries[static_cast<size_t>(index)]); });
        mAmountOfEntries = static_cast<int>(entries.size());
        LogDuplicates(kits.GetIDsForQualityLevel(inLevel));
    }
    if (emblemGrid)
    {
        const auto entries = emblems.GetEntriesForQualityLevel(inLevel);
        emblemGrid.Show(static_cast<int>(entries.size()),
                        [&](UIDebugEmblemCell& cell, int index) { cell.Setup(*entries[static_cast<size_t>(index)]); });
        mAmountOfEntries = static_cast<int>(entries.size());
        LogDuplicates(emblems.GetIDsForQualityLevel(inLevel));
    }
    levelLabel.SetText(Localisation::Localise(kLevelText) + " " + std::to_string(inLevel));
    amountLabel.SetText(std::to_string(mAmountOfEntries));
    SetActive(true);
}

// The screen

void DebugApperanceScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    // Reading the same files again would show the same lists.
    EveryFrame([this] { refreshButton.SetInteractable(TablesWritten() != mTablesShown); });
}

// Runs every frame through the check in OnCreate, and times are compared for inequality, so a file
// put back with an older time also enables the button.
std::array<std::filesystem::file_time_type, 3> DebugApperanceScreen::TablesWritten()
{
    std::array<std::filesystem::file_time_type, 3> times{};
    for (size_t i = 0; i < kTables.size(); ++i)
    {
        // With an error code last_write_time reports a missing or locked file here instead of
        // throwing, and the slot keeps its default value.
        std::error_code failure;
        const auto time =
            std::filesystem::last_write_time(ContentFolder().PathOf(std::string(kTables[i]) + ".json"), failure);
        if (!failure)
            times[i] = time;
    }
    return times;
}

void DebugApperanceScreen::OnStart()
{
    UIScreen::OnStart();
    // Toggle and container are paired by index; surplus ones on either side stay unwired.
    for (int i = 0; i < navigationToggles.size() && i < itemContainers.size(); ++i)
        navigationToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { ShowContainer(i, isOn); });
    refreshButton.OnClick(lifetime, [this] { RefreshDatabase(); });
}

void DebugApperanceScreen::OnEnter()
{
    UIScreen::OnEnter();
    // The handlers from OnStart run on a change of value, so the containers are matched to the
    // current toggles here.
    for (int i = 0; i < navigationToggles.size() && i < itemContainers.size(); ++i)
        ShowContainer(i, navigationToggles[i].isOn());
    RefreshDatabase();
}

void DebugApperanceScreen::ShowContainer(int index, bool isOn) const
{
    itemContainers[index].SetActive(isOn);
}

void DebugApperanceScreen::RefreshDatabase()
{
    // The old tables stay whole until the lists show the new ones.
    std::shared_ptr<const TeamKitDatabase> kits = mKits;
    std::shared_ptr<const TeamEmblemDatabase> emblems = mEmblems;
    std::shared_ptr<const PlayerDatabase> players = mPlayers;
    // Taken before the files are read: a write during the load then differs from the stored time
    // and the button stays available. Taken afterwards, it could mark unread data as shown.
    const auto written = TablesWritten();
    try
    {
        emblems = std::make_shared<TeamEmblemDatabase>(LoadDatabase<TeamEmblemDatabase>(kTables[0]));
        kits = std::make_shared<TeamKitDatabase>(LoadDatabase<TeamKitDatabase>(kTables[1]));
        players = std::make_shared<PlayerDatabase>(LoadDatabase<PlayerDatabase>(kTables[2]));
    }
    catch (const std::exception& failure)
    {
        // A table that is being edited may be malformed for a while: what was shown stays.
        DebugUtility::LogExceptionSilent("The appearance check could not read the tables again", failure);
        // Leaving before the swaps means that one bad table holds back all three, and mTablesShown
        // keeps its old times.
        return;
    }
    // After the swaps the locals own the previous tables and release them when the method returns,
    // which is after BuildLists has replaced the rows.
    std::swap(kits, mKits);
    std::swap(emblems, mEmblems);
    std::swap(players, mPlayers);
    mTablesShown = written;
    BuildLists();
}

void DebugApperanceScreen::BuildLists()
{
    // Levels count from 0, so a highest level of 4 needs five entries, 0 to 4.
    kitLevelGrid.Show(mKits->GetHighestQualityLevel() + 1,
                      [this](UIDebugAppearanceEntry& entry, int level) { entry.Setup(level, *mKits, *mEmblems); });
    emblemLevelGrid.Show(mEmblems->GetHighestQualityLevel() + 1,
                         [this](UIDebugAppearanceEntry& entry, int level) { entry.Setup(level, *mKits, *mEmblems); });
    // Captures only this, so a card filled later, as the grid recycles it, reads from the current
    // mPlayers.
    playerGrid.Show(static_cast<int>(mPlayers->basePlayers.size()), [this](UIPlayerData& card, int index) {
        card.Setup(mPlayers->basePlayers[static_cast<size_t>(index)], KitMode::Count);
    });
}

}
