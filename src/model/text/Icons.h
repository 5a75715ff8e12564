#pragma once

#include "foundation/text/Formatting.h"
#include "model/cards/PackType.h"
#include "model/save/Currency.h"

// Amounts with their pictures. An icon is a tag in a label's text, whose number is a place on the icon sheet.
namespace GameUtility
{

/// Empty for a currency that has none.
std::string GetCurrencyIcon(model::Currency currency);
/// The icon, "+" when a gain is to be signed, and the scaled amount.
std::string GetAutoScaledCurrencyString(double units, CurrencyMode mode, model::Currency currency, bool appendSign,
                                        bool appendSuffix);

std::string GetPackIcon(model::PackType type);
/// The icon and the quantity, with "x" between them as the sign.
std::string GetPackIconRewardString(model::PackType type, int quantity, bool appendSign);

}
