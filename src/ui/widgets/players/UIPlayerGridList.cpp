/*
 * Keeps a reusable pool of player rows per position, sorts them by the picked criterion and feeds
 * the visible ones to a scene list. mList owns the rows in fill order, mOrder holds their indices
 * in sorted order, and mShown is the part of mOrder that Publish lets through; an entry's index is
 * looked up in mShown and then in mList. A refill calls HideAllEntries, takes rows from
 * GetOrCreateNextItem, which the caller must mark active, and ends with Refresh.
 */
#include "ui/widgets/players/UIPlayerGridList.h"

#include "foundation/util/Debug.h"
#include "ui/widgets/players/UIMarketplaceEntry.h"

#include <algorithm>

namespace ui
{

namespace
{

// Built on first use, so a type may be registered during static initialisation elsewhere without
// finding the map unbuilt.
std::map<std::string, PlayerRowBinder, std::less<>>& RowTypes()
{
    static std::map<std::string, PlayerRowBinder, std::less<>> types = {
        {"UIPlayerInfoEntry",
         [](const scene::Node& entry) -> UIPlayerInfoEntry* { return scene::Attach<UIPlayerInfoEntry>(entry); }},
        {"UIMarketplaceEntry",
         [](const scene::Node& entry) -> UIPlayerInfoEntry* { return scene::Attach<UIMarketplaceEntry>(entry); }},
    };
    return types;
}

}

void RegisterPlayerRowType(const std::string& name, PlayerRowBinder binder)
{
    RowTypes()[name] = std::move(binder);
}

PlayerRowBinder FindPlayerRowType(const std::string& name)
{
    const auto found = RowTypes().find(name);
    return found == RowTypes().end() ? PlayerRowBinder() : found->second;
}

void PlayerGridRow::Setup(model::CricketerPtr inPlayer, InfoCallback inOnInfo)
{
    // A null player keeps the one the row already has, while the callback is replaced in either
    // case.
    if (inPlayer)
        player = std::move(inPlayer);
    onInfo = std::move(inOnInfo);
}

// One position's list

void UIPlayerGridList::OnCreate()
{
    for (const SortType type : EnumValues<SortType>())
        if (type != SortType::Count)
            ascendings[type] = false;
    // A toggle's index is its SortType, so the toggles must stand in the order of the enumeration.
    for (int index = 0; index < toggles.size(); ++index)
    {
        const auto type = static_cast<SortType>(index);
        toggles[index]->OnPicked(lifetime, [this, type] { OnToggled(type, true, true); });
    }
    mBinder = FindPlayerRowType("UIPlayerInfoEntry");
    scene::OnEntryBound(cells, lifetime, [this](const scene::Node& entry, int index) {
        if (index < 0 || index >= static_cast<int>(mShown.size()) || !mBinder)
            return;
        if (UIPlayerInfoEntry* row = mBinder(entry))
            row->Bind(*mList[mShown[index]]);
    });
    scene::OnEntryPreparing(cells, lifetime, [this](const scene::Node& entry, int index) {
        if (index < 0 || index >= static_cast<int>(mShown.size()) || !mBinder)
            return;
        if (const UIPlayerInfoEntry* like = mBinder(entry))
            like->Prepare(*mList[mShown[index]]);
    });
}

void UIPlayerGridList::OnStart(bool ascending)
{
    for (auto& [type, direction] : ascendings)
        direction = ascending;
    for (const ToggleSortContainer* toggle : toggles)
        toggle->ToggleObjects(ascending);
}

void UIPlayerGridList::OnToggled(SortType inSortType, bool isOn, bool inFlipOrder)
{
    if (!isOn || inSortType == SortType::Count)
        return;
    mSortType = inSortType;
    // The direction is turned over before sorting, so after OnStart(false) the first tap sorts
    // ascending and the next one descending. Each type remembers its own direction.
    bool& ascending = ascendings[inSortType];
    if (inFlipOrder)
        ascending = !ascending;
    Sort(inSortType, ascending);
    if (const ToggleSortContainer* toggle = toggles[ToIndex(inSortType)])
        toggle->ToggleObjects(ascending);
    Publish();
}

void UIPlayerGridList::Sort(SortType type, bool ascending)
{
    // Rows are made in the order of the fill, so their places in the pool are that order, whichever the direction.
    if (type == SortType::Filled)
    {
        std::ranges::sort(mOrder);
        return;
    }
    // Prices of 300, 100 and 300 in fill order give the indices 1, 0, 2 ascending and 0, 2, 1
    // descending: the two equal rows keep their order both ways.
    const auto key = [&](int index) -> double {
        const PlayerGridRow& row = *mList[index];
        switch (type)
        {
        case SortType::OVR:
            return row.player ? row.player->GetOverall01() : 0.0;
        case SortType::MarketplaceTimer:
            return static_cast<double>(row.timerUTC);
        case SortType::MarketplacePrice:
            return row.cost;
        case SortType::Filled:
        case SortType::Count:
            break;
        }
        return 0;
    };
    // Kept stable, so that equal ratings stay in the order the screen gave them.
    std::ranges::stable_sort(mOrder, [&](int a, int b) { return ascending ? key(a) < key(b) : key(a) > key(b); });
}

void UIPlayerGridList::Refresh(bool inFlipOrder)
{
    if (toggles.empty())
        OnToggled(mSortType, true, inFlipOrder);
    else if (const ToggleSortContainer* toggle = toggles[ToIndex(mSortType)])
    {
        if (toggle->m_Toggle.isOn())
            OnToggled(mSortType, true, inFlipOrder);
        else
            // Its binding sorts, and turns the direction over as a tap does.
            toggle->m_Toggle.SetIsOn(true);
    }
    else
        Publish();
    SetActive(HasActiveEntries());
}

// The rows stay in the pool with their old contents and are handed out again from index 0. After
// five rows, a refill of three reuses rows 0 to 2 and leaves 3 and 4 inactive.
void UIPlayerGridList::HideAllEntries()
{
    mNextIndex = 0;
    for (const auto& row : mList)
        row->active = false;
    Publish();
}

PlayerGridRow& UIPlayerGridList::GetOrCreateNextItem()
{
    if (mNextIndex == itemCount())
    {
        // Pushed before mList grows, while itemCount() is still the new row's index.
        mOrder.push_back(itemCount());
        // Held by pointer, so a row's reference stays valid when the pool grows later.
        mList.push_back(std::make_unique<PlayerGridRow>());
    }
    PlayerGridRow& row = *mList[mNextIndex++];
    row.active = false;
    return row;
}

bool UIPlayerGridList::HasActiveEntries() const
{
    return std::ranges::any_of(mList, [](const auto& row) { return row->active; });
}

std::vector<const PlayerGridRow*> UIPlayerGridList::ShownRows() const
{
    std::vector<const PlayerGridRow*> rows;
    for (const int index : mShown)
        rows.push_back(mList[index].get());
    return rows;
}

void UIPlayerGridList::Publish()
{
    mShown.clear();
    for (const int index : mOrder)
        if (mList[index]->active && mList[index]->player)
            mShown.push_back(index);
    // Set before the refresh, so that the list is rebuilt with the new count.
    cells.Set("entryCount", static_cast<int>(mShown.size()));
    cells.Call("refresh");
}

// The lists of all four positions

void UIPlayerPositionGridList::OnCreate()
{
    PlayerRowBinder binder = FindPlayerRowType("UIPlayerInfoEntry");
    if (!ResolveRowType(binder))
        return;
    const bool sortAscending = node.GetBool("sortAscending");
    for (UIPlayerGridList* grid : positionGridList)
    {
        if (!grid->HasTemplate())
            return Debug::LogError(kMissingTemplate);
        grid->SetBinder(binder);
        grid->OnStart(sortAscending);
    }
}

// An empty name keeps the binder passed in; an unknown one logs an error and returns false, which
// ends OnCreate before it touches a grid.
bool UIPlayerPositionGridList::ResolveRowType(PlayerRowBinder& binder) const
{
    const std::string name = node.GetString("entryType");
    if (name.empty())
        return true;
    binder = FindPlayerRowType(name);
    if (!binder)
        Debug::LogError("Could not find type of " + name);
    return static_cast<bool>(binder);
}

UIPlayerGridList* UIPlayerPositionGridList::Grid(Position position) const
{
    return positionGridList[ToIndex(position)];
}

void UIPlayerPositionGridList::HideAllEntries()
{
    for (UIPlayerGridList* grid : positionGridList)
        grid->HideAllEntries();
    ResetPlayers();
}

PlayerGridRow& UIPlayerPositionGridList::GetOrCreateItem(Position position)
{
    UIPlayerGridList* grid = positionGridList[ToIndex(position)];
    if (!grid)
        throw std::out_of_range("No player list for position " + std::string(EnumName(position)));
    // Counts rows handed out, whether or not the caller marks them active, and comes after the
    // null check so that a failed request adds nothing. SetActive relies on these counts.
    ++m_PlayersPerPosition.at(ToIndex(position));
    return grid->GetOrCreateNextItem();
}

// A position at or past the number of counts means all lists. With counts 2, 0, 5 and 1, position
// 1 shows that one list though it is empty, together with m_EmptyContainers; position 4 shows
// lists 0, 2 and 3 and hides m_EmptyContainers.
void UIPlayerPositionGridList::SetActive(int position)
{
    const bool showsOne = position < static_cast<int>(m_PlayersPerPosition.size());
    int players = 0;
    for (int index = 0; index < positionGridList.size(); ++index)
    {
        const int count = m_PlayersPerPosition.at(index);
        positionGridList[index]->node.SetActive(showsOne ? index == position : count > 0);
        if (!showsOne || index == position)
            players += count;
    }
    m_EmptyContainers.SetActive(players == 0);
}

void UIPlayerPositionGridList::RefreshOrder(bool inFilpOrder)
{
    for (UIPlayerGridList* grid : positionGridList)
        grid->Refresh(inFilpOrder);
}

}
