#pragma once

#include "platform/scene/Elements.h"

// The arrows of a list shown a page at a time.
namespace ui
{

/// The page that an arrow leads to from `page`: one on or one back, never before the first or past `last`.
inline int StepPage(int page, bool forward, int last)
{
    if (forward)
        return page < last ? page + 1 : page;
    return page > 0 ? page - 1 : page;
}

/// Each arrow is pressable only where it leads to another page.
inline void SetPageArrows(const scene::Button& left, const scene::Button& right, int page, int last)
{
    left.SetInteractable(page > 0);
    right.SetInteractable(page < last);
}

}
