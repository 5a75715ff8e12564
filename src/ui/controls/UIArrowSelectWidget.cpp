/*
 * Moves an index through a list of texts and redraws the label, pips and arrows from it. The
 * arrows go through Step, which ignores a move past either end.
 */
#include "ui/controls/UIArrowSelectWidget.h"

namespace ui
{

void UIArrowSelectWidget::OnCreate()
{
    leftButton.OnClick(lifetime, [this] { OnLeftButton(); });
    rightButton.OnClick(lifetime, [this] { OnRightButton(); });
}

void UIArrowSelectWidget::Setup(int selected, std::vector<std::string> options, std::function<void()> onValueChanged)
{
    mOptions = std::move(options);
    mOnValueChanged = onValueChanged;
    SetMode(selected);
    if (onValueChanged)
        onValueChanged();
}

void UIArrowSelectWidget::SetMode(int index)
{
    // A bad index throws here, before the stored index or the pips change.
    labelText.SetText(mOptions.at(index));
    mIndex = index;
    gridlist.Show(optionCount(), [index](const scene::Node& pip, int option) { pip.Set("isOn", option == index); });
    leftButton.SetActive(index > 0);
    rightButton.SetActive(index < optionCount() - 1);
}

void UIArrowSelectWidget::Step(int direction)
{
    const int next = mIndex + direction;
    if (next < 0 || next >= optionCount())
        return;
    // The callback can already read the new index. The redraw below uses the member rather than
    // the local, so a selection made by the callback stands.
    mIndex = next;
    // A copy, because it may set the widget up anew.
    if (const auto onValueChanged = mOnValueChanged)
        onValueChanged();
    SetMode(mIndex);
}

}
