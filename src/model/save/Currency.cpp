/*
 * Translates between currencies and their backend codes through one table, read by index one way
 * and searched the other.
 */
#include "model/save/Currency.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace model
{

namespace
{

// The order must follow `Currency`, since position is the only link: `TB` at index 4 is
// `TeaBreak`.
constexpr std::array<std::string_view, ToIndex(Currency::Count)> kKeys{"MN", "FN", "IN", "EN", "TB", "SE", "ET", "XP"};

}

std::string GetCurrencyKey(Currency currency)
{
    // Must come before the lookup, as `Count` would index past the end.
    if (currency < Currency::Money || currency >= Currency::Count)
        throw std::logic_error("Currency not implemented: " + EnumName(currency));
    return std::string(kKeys[ToIndex(currency)]);
}

std::optional<Currency> FindCurrency(std::string_view key)
{
    const auto found = std::ranges::find(kKeys, key);
    if (found == kKeys.end())
        return std::nullopt;
    return static_cast<Currency>(found - kKeys.begin());
}

}
