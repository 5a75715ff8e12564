#pragma once

#include "model/cards/Cricketer.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// The band of prices at which a card may be listed, or the one price that the market knows for it. The sell dialog
/// and the marketplace's comparison show it.
class UIMarketPriceRangeWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The lowest and highest price of the card's listings.
    void Show(const model::Cricketer& card);
    /// Both below 0 say that the market has no listing.
    void Show(int min, int max);

private:
    scene::Node marketRangeTypeContainers{this, "marketRangeTypeContainers"};
    scene::Label singlePrice{this, "singlePrice"};
    scene::Label minPrice{this, "minPrice"};
    scene::Label maxPrice{this, "maxPrice"};
};

}
