#pragma once

#include "foundation/util/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace model
{

/// `Money` is the soft currency and `Influence` the hard one.
ENUM(Currency, Money, Fans, Influence, Energy, TeaBreak, SeasonalCurrency, EventStoreToken, XP, Count);

/// What a payment was for.
ENUM(FinanceCategory, Players, Stadium, Sponsors, Town, Scouts, Coaches, Training, Kits, Merchandise, Prizes,
     Competition, Misc, Count);

/// The code under which the catalogue gives a real-money price, in cents.
constexpr std::string_view kRealMoneyKey = "RM";

/// The currency's two-letter code on the backend. Throws for a value that has none.
std::string GetCurrencyKey(Currency currency);
std::optional<Currency> FindCurrency(std::string_view key);

}
