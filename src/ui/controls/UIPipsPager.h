#pragma once

#include "ui/controls/GridList.h"

namespace ui
{

/// Two arrows and a pip for each page. A subclass extends its operations to turn real pages.
class UIPipsPager : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual void OnLeftButton();
    virtual void OnRightButton();
    virtual void Setup(const std::string& name, int activeIndex, int totalCount);
    void RefreshInteractability();

    int activePage() const { return active; }

protected:
    void OnCreate() override;

    scene::Label itemName{this, "itemName"};
    scene::Button leftButton{this, "leftButton"};
    scene::Button rightButton{this, "rightButton"};
    int active = -1;
    int total = -1;

private:
    /// Of `UIPips`.
    GridList<scene::Node> pipsGrid{this, "pipsGrid"};
};

}
