#pragma once

#include "model/team/CricketerList.h"
#include "platform/scene/Elements.h"
#include "ui/controls/SortToggles.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace ui
{

class UIPlayerInfoEntry;

/// `Filled` keeps the order in which the screen filled the rows, for a screen that sorts by a key of its own.
ENUM(PlayerGridSortType, OVR, MarketplaceTimer, MarketplacePrice, Filled, Count);

/// One row of a player list: what its entry shows whenever it scrolls into view. Rows are kept between fills, and only
/// their entries in view exist, so a squad of thousands opens as fast as one of eleven.
struct PlayerGridRow
{
    using InfoCallback = std::function<void(const model::CricketerPtr&)>;

    /// A row given no cricketer keeps the one it showed.
    void Setup(model::CricketerPtr player, InfoCallback onInfo = {});
    void SetActive(bool isActive) { active = isActive; }

    model::CricketerPtr player;
    /// Replaces the information dialog when set.
    InfoCallback onInfo;
    /// The listing of a marketplace row: when it ends, in ticks, and its price.
    int64_t timerUTC = 0;
    int cost = 0;
    /// The row's own button, as a listing's buy button, where the row has one.
    std::function<void()> onAction;
    bool active = false;
};

/// Fills the entry of a row that comes into view. Rows of other kinds than `UIPlayerInfoEntry` register how they are
/// made, so that a list's layout can name them.
using PlayerRowBinder = std::function<UIPlayerInfoEntry*(const scene::Node& entry)>;

void RegisterPlayerRowType(const std::string& name, PlayerRowBinder binder);
template <class T>
void RegisterPlayerRowType(const std::string& name)
{
    RegisterPlayerRowType(name, [](const scene::Node& entry) -> UIPlayerInfoEntry* { return scene::Attach<T>(entry); });
}
/// Empty for a name that no row type has.
PlayerRowBinder FindPlayerRowType(const std::string& name);

/// The cricketers of one position, sorted by one of the sort types, in a grid that makes only the entries in view.
///
///     UIPlayerGridList { objectName: "positionGridList"; entry: Component { UIPlayerInfoEntry {} } }
class UIPlayerGridList : public scene::Behaviour
{
public:
    using SortType = PlayerGridSortType;
    using Behaviour::Behaviour;

    /// Every sort starts in this direction.
    void OnStart(bool ascending);
    void OnToggled(SortType inSortType, bool isOn, bool inFlipOrder);
    /// Sorts again, and shows the list only while one of its rows is.
    void Refresh(bool inFlipOrder);

    // The pool: hiding leaves the rows for the next fill, which takes them again in the order they were made.

    void HideAllEntries();
    /// Hidden; the caller sets it up and shows it.
    PlayerGridRow& GetOrCreateNextItem();
    int itemCount() const { return static_cast<int>(mList.size()); }
    bool HasActiveEntries() const;
    /// The rows shown, in the order of the sort.
    std::vector<const PlayerGridRow*> ShownRows() const;

    bool HasTemplate() const { return node.GetBool("hasTemplate"); }
    void SetBinder(PlayerRowBinder binder) { mBinder = std::move(binder); }
    SortType sortType() const { return mSortType; }
    bool IsAscending(SortType type) const { return ascendings.at(type); }

private:
    void OnCreate() override;
    void Sort(SortType type, bool ascending);
    /// Hands the shown rows to the grid, which fills the entries in view.
    void Publish();

    scene::Many<ToggleSortContainer> toggles{this, "toggles"};
    scene::ScrollView cells{this, "cells"};

    std::map<SortType, bool> ascendings;
    SortType mSortType = SortType::OVR;
    /// In the order they were made; `mOrder` holds the sort.
    std::vector<std::unique_ptr<PlayerGridRow>> mList;
    std::vector<int> mOrder;
    std::vector<int> mShown;
    int mNextIndex = 0;
    PlayerRowBinder mBinder;
};

/// One `UIPlayerGridList` a position, filled together and shown one position at a time or all at once. The layout
/// names its rows' type in `entryType` and their first direction in `sortAscending`.
///
/// Fill it as: `HideAllEntries`; for each cricketer `GetOrCreateItem(position).Setup(...)` and show the row; then
/// `RefreshOrder(false)` and, where the screen filters by position, `SetActive(position)`.
class UIPlayerPositionGridList : public scene::Behaviour
{
public:
    using Position = model::Position;
    using Behaviour::Behaviour;

    static constexpr const char* kMissingTemplate =
        "UIPlayerPositionGridList setup Failed because of some mission References!";

    void HideAllEntries();
    /// Counts the row for its position. Throws `std::out_of_range` for a position of 4 or more.
    PlayerGridRow& GetOrCreateItem(Position position);
    /// 0 to 3 show that position, 4 (`Position::Count`) every position that has a row.
    void SetActive(int position);
    void RefreshOrder(bool inFilpOrder);
    void ResetPlayers() { m_PlayersPerPosition.fill(0); }

    int PlayersAt(Position position) const { return m_PlayersPerPosition.at(ToIndex(position)); }
    /// Null when the layout lacks it.
    UIPlayerGridList* Grid(Position position) const;

private:
    void OnCreate() override;
    bool ResolveRowType(PlayerRowBinder& binder) const;

    scene::Many<UIPlayerGridList> positionGridList{this, "positionGridList"};
    scene::Node m_EmptyContainers{this, "m_EmptyContainers"};
    std::array<int, 4> m_PlayersPerPosition{};
};

}
