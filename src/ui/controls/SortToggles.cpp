/*
 * Turns taps on a row of toggles into a sort mode and a direction. Each toggle passes on being
 * switched on or tapped again, Pick compares its mode with the last one to tell a fresh sort from
 * a reversed one, and the signal then carries the result to listeners.
 */
#include "ui/controls/SortToggles.h"

namespace ui
{

namespace
{

using PlayerSortUtility::SortMode;

constexpr const char* kOverallText = "KVO_C_Loc_89";
constexpr const char* kPotentialText = "KVO_C_Loc_3092";
constexpr int kFirstPotentialClick = 2;
constexpr int kLastPotentialClick = 3;

SortMode ModeOf(const ToggleSortContainer& toggle)
{
    // A name in the layout that matches no mode counts as None.
    return EnumFromName<SortMode>(toggle.node.GetString("sortMode")).value_or(SortMode::None);
}

}

void ToggleSortContainer::OnCreate()
{
    HideArrows();
    m_Toggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (!isOn)
            HideArrows();
    });
}

void ToggleSortContainer::HideArrows() const
{
    m_AscendingObjects.SetActive(false);
    m_DescendingObjects.SetActive(false);
}

void ToggleSortContainer::ToggleObjects(bool ascending) const
{
    m_AscendingObjects.SetActive(ascending);
    m_DescendingObjects.SetActive(!ascending);
}

void ToggleSortContainer::OnPicked(const Lifetime& owner, std::function<void()> listener) const
{
    m_Toggle.On("reselected", owner, listener);
    m_Toggle.OnValueChanged(owner, [listener](bool isOn) {
        if (isOn)
            listener();
    });
}

void UIPlayerSortToggles::OnCreate()
{
    for (const ToggleSortContainer* toggle : sortingToggles)
        toggle->OnPicked(lifetime, [this, toggle] { Pick(*toggle); });
}

void UIPlayerSortToggles::Pick(const ToggleSortContainer& toggle)
{
    const SortMode mode = ModeOf(toggle);
    SortMode reported = mode;
    if (mode == SortMode::OVR)
    {
        // From a fresh start, repeated picks report OVR up, down and up, then Potential down and
        // up, then OVR down, as the count passes 3 and returns to 0.
        if (mClickCount > kLastPotentialClick)
            mClickCount = 0;
        if (mClickCount >= kFirstPotentialClick)
            reported = SortMode::Potential;
        toggle.node.Set("textId", std::string(reported == mode ? kOverallText : kPotentialText));
    }
    // The toggle's own mode is stored, not the reported one, so going from OVR to Potential still
    // counts as a repeat.
    const bool isRepeat = std::exchange(mSortMode, mode) == mode;
    mClickCount = isRepeat ? mClickCount + 1 : 0;
    mIsAscending = !isRepeat || !mIsAscending;
    toggle.ToggleObjects(mIsAscending);
    OnSortModeChanged(reported, mIsAscending);
}

void UIPlayerSortToggles::EnableSortMode(SortMode mode)
{
    for (const ToggleSortContainer* toggle : sortingToggles)
    {
        if (ModeOf(*toggle) != mode)
            continue;
        // Forgetting the mode makes Pick treat this as a first pick, hence ascending. Going off
        // and on again gives the toggle a change to report even if it was on.
        mSortMode = SortMode::None;
        toggle->m_Toggle.SetIsOn(false);
        toggle->m_Toggle.SetIsOn(true);
    }
}

}
