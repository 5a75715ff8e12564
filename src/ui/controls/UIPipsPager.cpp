/*
 * Keeps a page index and redraws the pips and arrows from it.
 */
#include "ui/controls/UIPipsPager.h"

namespace ui
{

void UIPipsPager::OnCreate()
{
    // The click goes through the virtual operation, so a subclass's override runs too.
    leftButton.OnClick(lifetime, [this] { OnLeftButton(); });
    rightButton.OnClick(lifetime, [this] { OnRightButton(); });
}

void UIPipsPager::Setup(const std::string& name, int activeIndex, int totalCount)
{
    // The index is taken as given, so the caller must pass one below the count.
    active = activeIndex;
    total = totalCount;
    itemName.SetText(name);
    RefreshInteractability();
}

void UIPipsPager::OnLeftButton()
{
    if (active > 0)
        --active;
    RefreshInteractability();
}

void UIPipsPager::OnRightButton()
{
    if (active < total - 1)
        ++active;
    RefreshInteractability();
}

void UIPipsPager::RefreshInteractability()
{
    pipsGrid.Show(total, [this](const scene::Node& pip, int page) { pip.Set("isOn", page == active); });
    leftButton.SetInteractable(active > 0);
    rightButton.SetInteractable(active < total - 1);
}

}
