#pragma once

#include "ui/controls/GridList.h"

namespace ui
{

/// Picks one of a few texts with two arrows.
class UIArrowSelectWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The callback runs once now, and then at each change. Throws `std::out_of_range`, as does `SetMode`.
    void Setup(int selected, std::vector<std::string> options, std::function<void()> onValueChanged);
    /// Without the callback.
    void SetMode(int index);
    void OnLeftButton() { Step(-1); }
    void OnRightButton() { Step(1); }
    int index() const { return mIndex; }

private:
    void OnCreate() override;
    void Step(int direction);
    int optionCount() const { return static_cast<int>(mOptions.size()); }

    scene::Button leftButton{this, "leftButton"};
    scene::Button rightButton{this, "rightButton"};
    scene::Label labelText{this, "itemName"};
    GridList<scene::Node> gridlist{this, "pipsGrid"};
    std::function<void()> mOnValueChanged;
    std::vector<std::string> mOptions;
    int mIndex = 0;
};

}
