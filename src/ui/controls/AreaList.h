#pragma once

#include "foundation/util/Random.h"
#include "ui/controls/GridList.h"

#include <cmath>
#include <numbers>

namespace ui
{

/// A list whose entries are scattered around the centre of their container.
template <class T>
class AreaList : public GridList<T>
{
public:
    using GridList<T>::GridList;

    float areaDistance = 3;

private:
    scene::Node Create() override
    {
        const scene::Node entry = GridList<T>::Create();
        // The root spreads them evenly over the disc.
        const float distance = areaDistance * std::sqrt(RandomUtility::GetRandom01());
        const float angle = 2 * std::numbers::pi_v<float> * RandomUtility::GetRandom01();
        const scene::Rect area = this->rect();
        entry.SetPosition({(area.width - entry.rect().width) / 2 + distance * std::cos(angle),
                           (area.height - entry.rect().height) / 2 + distance * std::sin(angle)});
        return entry;
    }
};

}
