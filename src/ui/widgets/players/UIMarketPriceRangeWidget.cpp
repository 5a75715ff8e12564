/*
 * Shows a card's market prices as nothing listed, one price, or a lowest and a highest price;
 * without an active game the card counts as not listed.
 */
#include "ui/widgets/players/UIMarketPriceRangeWidget.h"

#include "game/Game.h"
#include "game/economy/MarketplaceManager.h"
#include "model/text/Icons.h"

namespace ui
{
namespace
{

std::string Money(int amount, bool withSuffix)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Full, model::Currency::Money,
                                                    false, withSuffix);
}

}

void UIMarketPriceRangeWidget::Show(const model::Cricketer& card)
{
    const auto [min, max] =
        game::Game::isActive() ? game::Game::instance().marketplaceManager.GetMarketRange(card) : std::pair{-1, -1};
    Show(min, max);
}

void UIMarketPriceRangeWidget::Show(int min, int max)
{
    // The test for no listing comes first, since -1 and -1 are equal too and would pass for one
    // price; 500 and 500 give 1, 500 and 900 give 2.
    const int shown = min < 0 && max < 0 ? 0 : min == max ? 1 : 2;
    marketRangeTypeContainers.SetActive(true, shown);
    if (shown == 1)
        singlePrice.SetText(Money(max, true));
    else if (shown == 2)
    {
        minPrice.SetText(Money(min, false));
        maxPrice.SetText(Money(max, false));
    }
}

}
