/*
 * Builds label text in which a sprite tag stands before an amount or a number of packs. Maps give
 * each currency or pack type its sprite number, and several types may share one.
 */
#include "model/text/Icons.h"

#include <map>

using namespace model;

namespace GameUtility
{
namespace
{

// Pack types outside the map get this icon, whereas a currency outside its map gets no tag at all.
constexpr int kIconOfOtherPacks = 1;

std::string Icon(int index)
{
    return "<sprite=" + std::to_string(index) + ">";
}

}

std::string GetCurrencyIcon(Currency currency)
{
    using enum Currency;
    static const std::map<Currency, int> icons = {
        {Money, 0}, {Fans, 1}, {Influence, 3}, {Energy, 1}, {TeaBreak, 4}, {SeasonalCurrency, 9},
    };
    return icons.contains(currency) ? Icon(icons.at(currency)) : "";
}

std::string GetAutoScaledCurrencyString(double units, CurrencyMode mode, Currency currency, bool appendSign,
                                        bool appendSuffix)
{
    // Zero gets no plus, and neither does a loss.
    return GetCurrencyIcon(currency) + (appendSign && units > 0 ? "+" : "") +
           GetAutoScaledCurrencyString(units, mode, appendSuffix);
}

std::string GetPackIcon(PackType type)
{
    using enum PackType;
    static const std::map<PackType, int> icons = {
        {Basic, 5},        {Bronze, 6},           {Silver, 7}, {AllSilver, 7},  {ProSilver, 7},
        {SilverSingle, 7}, {GoldSingle, 8},       {Gold, 8},   {AllGold, 8},    {ProGold, 8},
        {PremiumGold, 12}, {EliteGold, 13},       {TOTS, 10},  {MegaElite, 10}, {ElitePremiumMega, 10},
        {PlayerPicks, 11}, {PlayerPicksMega, 11},
    };
    return Icon(icons.contains(type) ? icons.at(type) : kIconOfOtherPacks);
}

std::string GetPackIconRewardString(PackType type, int quantity, bool appendSign)
{
    // Three Gold packs give the tag for sprite 8 and then "x3", or just "3" without the sign.
    return GetPackIcon(type) + (appendSign ? "x" : "") + std::to_string(quantity);
}

}
