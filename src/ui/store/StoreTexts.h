#pragma once

#include "foundation/text/TextId.h"

namespace ui
{

/// A text of the store's own table.
constexpr TextId StoreText(int number)
{
    return {"KVO_Store_", number};
}

}
