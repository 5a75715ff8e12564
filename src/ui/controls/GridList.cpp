/*
 * Keeps the copies of one template in a list so that each refresh can fill them again instead of
 * creating new ones. Entries are added at the end by Create, hidden when surplus, and destroyed
 * only when the screen or dialog around them has become inactive.
 */
#include "ui/controls/GridList.h"

#include "ui/controls/Shell.h"

#include <algorithm>

namespace ui
{

using scene::Node;

EntryPool::EntryPool(const scene::Behaviour* owner, std::string_view name) : Element(owner, name)
{
    for (const Node& child : children())
        if (child.Has("isTemplate"))
            prefab = child;
    if (Has("clearCacheOnExit") && GetBool("clearCacheOnExit"))
        On("visible", mLifetime, [this] { ClearIfScreenWasLeft(); });
}

int EntryPool::FindIndex(const Node& entry) const
{
    const auto found = std::ranges::find(mList, entry);
    return found == mList.end() ? -1 : static_cast<int>(found - mList.begin());
}

bool EntryPool::HasActiveEntries() const
{
    return std::ranges::any_of(mList, &Node::activeInHierarchy);
}

void EntryPool::HideAllEntries()
{
    mNextIndex = 0;
    HideFromIndex(0);
}

void EntryPool::HideFromIndex(int index)
{
    HidePrefab();
    // A negative index hides the whole list.
    for (int i = std::max(index, 0); i < itemCount(); ++i)
        mList[i].SetActive(false);
}

void EntryPool::HideAllComponentsInEntries(const char* flag)
{
    mNextIndex = 0;
    for (const Node& entry : mList)
        entry.Set(flag, false);
}

Node EntryPool::Create()
{
    const Node entry = prefab.Instantiate(*this, mMakesShownEntries);
    // An empty node is not stored, so a missing list keeps a count of 0.
    if (entry)
        mList.push_back(entry);
    return entry;
}

void EntryPool::ClearIfScreenWasLeft()
{
    const scene::Behaviour* root = GetBehaviourInParent<ScreenRoot>();
    if (!root)
        root = GetBehaviourInParent<DialogRoot>();
    // The signal also comes when just the container is hidden; the entries then stay for the next
    // refresh.
    if (!root || root->node.activeSelf())
        return;
    mNextIndex = 0;
    for (const Node& entry : std::exchange(mList, {}))
        entry.Destroy();
}

}
