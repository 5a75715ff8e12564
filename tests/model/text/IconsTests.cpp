/*
 * Checks the text of amounts and pack rewards, where the icon is a sprite tag in front of the
 * number.
 */
#include "model/text/Icons.h"

#include <gtest/gtest.h>

using namespace GameUtility;
using namespace model;

TEST(Icons, AnAmountFollowsItsIconAndOnlyAGainIsSigned)
{
    const struct
    {
        Currency currency;
        double amount;
        // A zero has no sign, and the token has no sprite tag.
        const char* text;
    } cases[] = {
        {Currency::Money, 1500, "<sprite=0>+1.5k"},
        {Currency::Influence, -500, "<sprite=3>-500"},
        {Currency::Money, 0, "<sprite=0>0"},
        {Currency::EventStoreToken, 5, "+5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAutoScaledCurrencyString(c.amount, CurrencyMode::Full, c.currency, true, true), c.text);
}

TEST(Icons, PacksWithoutAnIconOfTheirOwnShareOne)
{
    // The last argument decides about the "x"; 1200 is not shortened to 1.2k.
    EXPECT_EQ(GetPackIconRewardString(PackType::ProGold, 3, true), "<sprite=8>x3");
    EXPECT_EQ(GetPackIconRewardString(PackType::Heatwave, 1200, false), "<sprite=1>1200");
}
