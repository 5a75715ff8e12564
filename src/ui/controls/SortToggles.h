#pragma once

#include "platform/scene/Elements.h"
#include "ui/controls/PlayerSortUtility.h"

namespace ui
{

/// The toggle of one sort order, with an arrow for its direction while it is on.
class ToggleSortContainer : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void ToggleObjects(bool ascending) const;
    /// When it is switched on, and when it is tapped again while its group keeps it on.
    void OnPicked(const Lifetime& owner, std::function<void()> listener) const;

    const scene::Toggle m_Toggle{node};

private:
    void OnCreate() override;
    void HideArrows() const;

    scene::Node m_AscendingObjects{this, "ascending"};
    scene::Node m_DescendingObjects{this, "descending"};
};

/// A row of `ToggleSortContainer`s named "sortToggle", each with `property string sortMode`. Picking one again turns
/// its direction, and that of the rating goes on to the potential.
class UIPlayerSortToggles : public scene::Behaviour
{
public:
    using SortMode = PlayerSortUtility::SortMode;
    using Behaviour::Behaviour;

    /// Reports the mode afresh, ascending. One without a toggle is ignored.
    void EnableSortMode(SortMode mode);
    SortMode sortMode() const { return mSortMode; }
    bool isAscending() const { return mIsAscending; }

    Signal<SortMode, bool> OnSortModeChanged;

private:
    void OnCreate() override;
    void Pick(const ToggleSortContainer& toggle);

    scene::Many<ToggleSortContainer> sortingToggles{this, "sortToggle"};
    SortMode mSortMode = SortMode::None;
    bool mIsAscending = true;
    int mClickCount = 0;
};

}
