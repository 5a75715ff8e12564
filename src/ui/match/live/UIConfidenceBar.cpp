#include "ui/match/live/UIConfidenceBar.h"

namespace ui
{

void UIConfidenceBar::Setup(const engine::SimPlayer&)
{
    filledImage.SetFillAmount(0);
    // The colours are the layout's own, as colour names or "#rrggbb".
    if (node.Has("colors"))
        if (const std::vector<std::string> colors = node.GetStrings("colors"); !colors.empty())
            filledImage.Set("color", colors.front());
    for (int i = 0; i < icons.size(); ++i)
        icons[i].SetActive(i == 0);
}

}
