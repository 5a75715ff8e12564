#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// The copies of one template, whatever their class. See `GridList`.
class EntryPool : public scene::Element
{
public:
    /// The name is that of a container that has a `Template` among its children. When the container has
    /// `property bool clearCacheOnExit: true`, the entries are destroyed whenever their screen or dialog is left.
    EntryPool(const scene::Behaviour* owner, std::string_view name);
    EntryPool(const EntryPool&) = delete;
    virtual ~EntryPool() = default;

    int itemCount() const { return static_cast<int>(mList.size()); }
    int nextIndex() const { return mNextIndex; }
    const std::vector<scene::Node>& getItems() const { return mList; }
    /// -1 for what is no entry.
    int FindIndex(const scene::Node& entry) const;
    bool HasActiveEntries() const;

    // After any of those that hide, new entries are made hidden.

    void HideAllEntries();
    void HideFromIndex(int index);
    void HideFromNextIndex() { HideFromIndex(mNextIndex); }
    void HidePrefab() { mMakesShownEntries = false; }
    void ResetFromNextIndex() { mNextIndex = 0; }

    /// Switches a flag of the entries' layout off in all of them, and starts again at the first. They stay shown.
    void HideAllComponentsInEntries(const char* flag);
    void ShowComponentInIndex(const char* flag, int index) const { mList.at(index).Set(flag, true); }

protected:
    /// Adds one entry at the end. None when the layout omits the list.
    virtual scene::Node Create();
    scene::Node EntryAt(int index) { return index < itemCount() ? mList.at(index) : Create(); }

    std::vector<scene::Node> mList;
    int mNextIndex = 0;

private:
    void ClearIfScreenWasLeft();

    scene::Template prefab;
    bool mMakesShownEntries = true;
    Lifetime mLifetime;
};

/// A varying number of like rows, cards or pips, which are kept and filled again at each refresh:
///
///     Column { objectName: "rows"; Template { UIScoreRow {} } }
///
///     GridList<UIScoreRow> rows{this, "rows"};
///     rows.Show(scores.size(), [&](UIScoreRow& row, int index) { row.Setup(scores[index]); });
///
/// `T` is a widget, which is given as a pointer, or a handle such as `scene::Toggle`. Either is empty when the layout
/// omits the list. Hundreds of entries belong in a `scene::RecyclingGrid`.
template <class T>
class GridList : public EntryPool
{
    static constexpr bool kIsHandle = std::is_base_of_v<scene::Node, T>;

public:
    using Entry = std::conditional_t<kIsHandle, T, T*>;
    using EntryPool::EntryPool;

    /// Throws `std::out_of_range`.
    Entry Get(int index) const { return As(mList.at(index)); }
    Entry FindItem(int index) const { return index < itemCount() ? Get(index) : Entry(); }
    /// It leaves no gap: an index beyond the end gives one new entry. The caller shows it.
    Entry GetOrCreateItem(int index) { return As(EntryAt(index)); }
    Entry GetOrCreateNextItem() { return GetOrCreateItem(mNextIndex++); }

    /// Fills and shows the first `count` entries with `fill(entry, index)`, and hides the rest.
    template <class Fill>
    void Show(int count, Fill fill)
    {
        HidePrefab();
        ResetFromNextIndex();
        for (int index = 0; index < count; ++index)
        {
            Entry entry = GetOrCreateNextItem();
            if (!entry)
                break;
            if constexpr (kIsHandle)
                fill(entry, index);
            else
                fill(*entry, index);
            mList.at(index).SetActive(true);
        }
        HideFromNextIndex();
    }

private:
    static Entry As(const scene::Node& entry)
    {
        if constexpr (kIsHandle)
            return T(entry);
        else
            return scene::Attach<T>(entry);
    }
};

}
