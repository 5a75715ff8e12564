#pragma once

#include <array>
#include <filesystem>

#include "model/cards/PlayerDatabase.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UITeamData.h"

#include <memory>
#include <span>
#include <string>

namespace ui
{

/// A kit of the appearance check: the shirt and its number.
class UIDebugKitCell : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::TeamKitDatabaseEntry& kit);

private:
    scene::One<UIKitMakerWidget> kitWidget{this, "kitWidget"};
    scene::Label kitIDLabel{this, "kitIDLabel"};
};

/// An emblem of the appearance check: the badge and its number.
class UIDebugEmblemCell : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::TeamEmblemDatabaseEntry& emblem);

private:
    scene::One<UITeamEmblemWidget> emblemWidget{this, "emblemWidget"};
    scene::Label emblemIDLabel{this, "emblemIDLabel"};
};

/// The ids that occur more than once, each once, in the order of their first occurrence.
std::vector<int> DuplicateIDs(std::span<const int> ids);

/// One quality level of the appearance check: its kits or its emblems, as many as its layout has room for.
class UIDebugAppearanceEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Lists the level's items of the tables, and shows the entry.
    void Setup(int inLevel, const model::TeamKitDatabase& kits, const model::TeamEmblemDatabase& emblems);

    int level() const { return mEntryLevel; }
    int amount() const { return mAmountOfEntries; }

private:
    GridList<UIDebugKitCell> kitGrid{this, "kitGrid"};
    GridList<UIDebugEmblemCell> emblemGrid{this, "emblemGrid"};
    scene::Label levelLabel{this, "levelLabel"};
    scene::Label amountLabel{this, "amountLabel"};
    int mEntryLevel = -1;
    int mAmountOfEntries = -1;
};

/// The developer's check of the cosmetic data: every kit and every emblem by quality level, with the ids that repeat
/// in a level written to the log, and a card for every base player. It reads the tables from the game's files
/// afresh on every entry and on its refresh button, so that edited data shows without a restart; the game's own
/// tables stay as they were loaded. The refresh button is offered only once a table's file has been written since the
/// lists read it.
class DebugApperanceScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void RefreshDatabase();

    const model::TeamKitDatabase& kits() const { return *mKits; }
    const model::TeamEmblemDatabase& emblems() const { return *mEmblems; }
    const model::PlayerDatabase& players() const { return *mPlayers; }

private:
    void OnCreate() override;
    void BuildLists();
    void ShowContainer(int index, bool isOn) const;
    /// When each table's file was last written; the earliest time for one that cannot be read.
    static std::array<std::filesystem::file_time_type, 3> TablesWritten();

    GridList<UIDebugAppearanceEntry> kitLevelGrid{this, "kitLevelGrid"};
    GridList<UIDebugAppearanceEntry> emblemLevelGrid{this, "emblemLevelGrid"};
    scene::RecyclingGrid<UIPlayerData> playerGrid{this, "playerGrid"};
    scene::Many<scene::Node> itemContainers{this, "itemContainers"};
    scene::Many<scene::Toggle> navigationToggles{this, "navigationToggles"};
    scene::Button refreshButton{this, "refreshButton"};

    // Kept whole while the lists show their rows.
    std::shared_ptr<const model::TeamKitDatabase> mKits = std::make_shared<model::TeamKitDatabase>();
    std::shared_ptr<const model::TeamEmblemDatabase> mEmblems = std::make_shared<model::TeamEmblemDatabase>();
    std::shared_ptr<const model::PlayerDatabase> mPlayers = std::make_shared<model::PlayerDatabase>();
    /// The times of the files that the lists were read from.
    std::array<std::filesystem::file_time_type, 3> mTablesShown{};
};

}
