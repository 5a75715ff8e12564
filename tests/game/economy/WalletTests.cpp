/*
 * Checks how the finances manager turns a backend result into balance changes and into the events
 * that the screens show. Listen() appends three kinds of event to one list as text, and Pay()
 * hands in a result, adds its callback to the same list and empties it, so an expectation covers
 * both content and order. Balances are set before Listen() is called, or their first changes would
 * be recorded too.
 */
#include "game/GameTest.h"

#include "contract/functions/SharedResults.h"
#include "game/economy/FinancesManager.h"
#include "model/criteria/CriteriaExpressionDatabase.h"

using namespace game;
using namespace testing;
using contract::FinanceModifyResult;
using model::Currency;

namespace
{

class WalletTest : public GameTest
{
protected:
    FinancesManager& wallet() const { return game().financesManager; }

    void Listen()
    {
        wallet().OnGain.Connect(listener, [this](Currency currency, int gain, std::optional<Vector2> from) {
            shown.push_back(EnumName(currency) + " +" + std::to_string(gain) +
                            (from ? " from " + std::to_string(static_cast<int>(from->x)) : ""));
        });
        wallet().OnMoneySpent.Connect(listener, [this](Currency currency, int balance) {
            shown.push_back(EnumName(currency) + " =" + std::to_string(balance));
        });
        wallet().OnFinanceDataModified.Connect(listener, [this] { shown.push_back("modified"); });
    }

    std::vector<std::string> Pay(const FinanceModifyResult& result)
    {
        wallet().ParseResult(result, [this] { shown.push_back("callback"); });
        return std::exchange(shown, {});
    }

    std::vector<std::string> shown;
    // Destroyed before `shown`, which the handlers tied to it write to.
    Lifetime listener;
};

TEST_F(WalletTest, ChangesAreShownInOrderFromPointsThatServeOneResult)
{
    Pay({100, 10, 100, 3, 3, 0, 0, true});
    Listen();

    wallet().SetParticleTranforms({.cash = Vector2{1, 0}});
    wallet().SetParticleTranforms({.teaBreak = Vector2{4, 0}});
    // Gains are differences from the balances before: 130 - 100 gives +30 and 4 - 3 gives +1,
    // while Influence and Fans are shown as new balances. Both points apply, so the second call
    // kept the first one's.
    EXPECT_THAT(Pay({130, 7, 150, 4, 3, 9, 0, true}),
                ElementsAre("Money +30 from 1", "Influence =7", "Fans =150", "Energy +1", "SeasonalCurrency +9 from 4",
                            "callback", "modified"));
    EXPECT_THAT(Pay({130, 7, 150, 4, 3, 9, 0, true}), ElementsAre("callback"));

    wallet().SetParticleTranforms({.cash = Vector2{1, 0}});
    // A result without success changes nothing and runs no callback, but it uses up the point: the
    // next gain is 131 - 130 and has no origin.
    EXPECT_THAT(Pay({.moneyAmount = 999}), IsEmpty());
    EXPECT_THAT(ui().smallInfos, IsEmpty());
    EXPECT_THAT(Pay({131, 7, 150, 4, 3, 9, 0, true, true}), ElementsAre("Money +1", "callback", "modified"));
    EXPECT_THAT(ui().smallInfos, ElementsAre(HasSubstr("limit")));
    ForgetErrors();
}

TEST_F(WalletTest, AnswersWhatCanBeAfforded)
{
    game().Apply(FinanceModifyResult{100, 0, 0, 2, 0, 0, 50, true});
    EXPECT_TRUE(wallet().CanAffordTransaction(100, Currency::Money));
    EXPECT_FALSE(wallet().CanAffordTransaction(101, Currency::Money));
    EXPECT_FALSE(wallet().CanAffordTransaction(1, Currency::EventStoreToken));
    // A negative cost counts as affordable even for XP, whose balance cannot be read.
    EXPECT_TRUE(wallet().CanAffordTransaction(-5, Currency::XP));
    EXPECT_EQ(wallet().GetCurrency(Currency::EventStoreToken), 50);
    EXPECT_THROW(wallet().GetCurrency(Currency::XP), std::logic_error);
    EXPECT_TRUE(model::EvaluateCriteria("UserEnergy==2", game().criteriaContext()));
}

TEST_F(WalletTest, ANewInventoryReplacesTheBalances)
{
    const int money = wallet().money();
    // The amounts are left at their defaults, and the inventory has to bring the earlier money
    // back.
    game().Apply(FinanceModifyResult{.success = true});
    app().client.userDataManager.RequestUserInventory();
    run->Settle();
    EXPECT_THAT(wallet().money(), AllOf(Eq(money), Gt(0)));
}

}
