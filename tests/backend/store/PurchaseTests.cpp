/*
 * Buys items with in-game tokens, which takes an order that is started, paid, confirmed and then
 * granted, and with real money, which takes a receipt. The helpers send one step each and return
 * the order's id, or an empty string when the step is refused, so steps can be nested. Balances
 * are set to exact amounts first, which lets a test see what was charged and when.
 */
#include "backend/TestBackend.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;

namespace
{

constexpr char kCash[] = "kvo_rq_bundle_money_one";
constexpr char kStarterBundle[] = "kvo_rq_bundle_starter";

class Purchases : public testing::Test
{
protected:
    // Takes the place of the real receipt check: a receipt counts if its text names the same
    // product. Static, so that it can be passed as a plain function when the backend is built.
    static bool IsPaid(const std::string& productID, const std::string& receipt)
    {
        return receipt == "receipt for " + productID;
    }

    std::string Start(const std::string& itemID)
    {
        return backend.Call<ClientCall::StartPurchase>({"", "", {{itemID, 1}}}).OrderId;
    }

    std::string Pay(const std::string& order)
    {
        return backend.Call<ClientCall::PayForPurchase>({order, "IN"}).OrderId;
    }
    std::string Confirm(const std::string& order) { return backend.Call<ClientCall::ConfirmPurchase>({order}).OrderId; }

    // An item bought with tokens goes without a receipt and relies on its confirmed order.
    bool Grant(const std::string& itemID, const std::string& receipt = {})
    {
        return backend.Call<AzureFunction::RequestParsePurchases>({{}, "", itemID, "", receipt})
            .financeResult.has_value();
    }

    void SetBalance(Currency currency, int amount)
    {
        // Empties the wallet before granting, so the result does not depend on what a new career
        // starts with.
        backend.With([&](Career& career) {
            career.wallet().Charge(currency, career.wallet().Balance(currency));
            career.wallet().Grant(currency, amount);
        });
    }

    TestBackend backend{TestBackend::Start::WithCareer, {.seed = 1, .isPaid = IsPaid}};
};

}

TEST_F(Purchases, AnOrderIsGrantedOnceAndOnlyAfterAllItsSteps)
{
    SetBalance(Currency::Influence, 100);
    SetBalance(Currency::Money, 0);

    EXPECT_FALSE(Grant(kCash));
    const std::string order = Start(kCash);
    EXPECT_FALSE(Grant(kCash));
    // Confirming before paying is refused and does not spoil the order, which goes on normally
    // below.
    EXPECT_EQ(Confirm(order), "");
    // Paying twice gives the same id again, so a repeated call does no harm. Confirming behaves
    // the same way.
    EXPECT_EQ(Pay(Pay(order)), order);
    EXPECT_FALSE(Grant(kCash));
    EXPECT_EQ(Confirm(Confirm(order)), order);
    // Neither paying nor confirming has touched the balance; the price is taken together with the
    // grant.
    EXPECT_EQ(backend.Balance(Currency::Influence), 100) << "an order that is broken off costs nothing";

    EXPECT_FALSE(Grant("kvo_rq_bundle_money_two"));
    EXPECT_TRUE(Grant(kCash));
    // Going through the steps again must not bring a granted order back to life. One grant is 100
    // - 40 = 60 Influence and 5000 Money.
    Confirm(Pay(order));
    EXPECT_FALSE(Grant(kCash));
    EXPECT_EQ(backend.Balance(Currency::Influence), 60);
    EXPECT_EQ(backend.Balance(Currency::Money), 5000);
}

TEST_F(Purchases, TwoOrdersCannotSpendTheSameTokens)
{
    SetBalance(Currency::Influence, 40);
    const std::string first = Start(kCash), second = Start(kCash);
    // Both orders get this far, since 40 tokens are enough for each on its own. The grant has to
    // look at the balance again, and the second one finds it at 0.
    Confirm(Pay(first));
    Confirm(Pay(second));

    EXPECT_TRUE(Grant(kCash));
    EXPECT_FALSE(Grant(kCash));
    EXPECT_EQ(backend.Balance(Currency::Influence), 0);
}

TEST_F(Purchases, WhatIsRefusedChangesNothing)
{
    using enum BackendErrorCode;
    SetBalance(Currency::Influence, 399);
    SetBalance(Currency::Money, 2999);
    // Started before the snapshot, because an open order is part of the saved state and is needed
    // for the wrong currency below.
    const std::string order = Start(kCash);
    const auto before = backend.Snapshot();

    EXPECT_EQ(Start("kvo_rq_bundle_money_two"), "") << "too dear";
    EXPECT_EQ(Start("kvo_rq_bundle_weekend"), "") << "it is Monday";
    EXPECT_FALSE(backend.Call<AzureFunction::RequestPurchasePack>({{}, "kvo_rq_pack_bronze", "bronze"}).openPackResult);
    EXPECT_FALSE(Grant(kStarterBundle));
    // The receipt is a valid one, but for another product, so it must not pay for this bundle.
    EXPECT_FALSE(Grant(kStarterBundle, "receipt for kvo_rq_bundle_influence_one"));

    // One is the quantity that the store sells; a negative or zero one would otherwise turn the
    // price around or make it free.
    for (const int quantity : {-1, 0, 2})
        EXPECT_EQ(backend.ErrorOf<ClientCall::StartPurchase>({"", "", {{kCash, quantity}}}), InvalidRequest);
    EXPECT_EQ(backend.ErrorOf<ClientCall::StartPurchase>({"", "", {{"nothing", 1}}}), ItemNotFound);
    EXPECT_EQ(backend.ErrorOf<ClientCall::StartPurchase>({"", "cheap", {{kCash, 1}}}), StoreNotFound);
    // A bundle sold for real money has no token price that an order could use.
    EXPECT_EQ(backend.ErrorOf<ClientCall::StartPurchase>({"", "", {{kStarterBundle, 1}}}), WrongPrice);
    EXPECT_EQ(backend.ErrorOf<ClientCall::PayForPurchase>({order, "MN"}), WrongPrice);
    EXPECT_EQ(backend.ErrorOf<ClientCall::PayForPurchase>({"nothing", "IN"}), OrderNotFound);
    // The item and the pack it is said to contain have to belong together, or the price of a
    // bronze pack would buy a gold one.
    EXPECT_EQ(backend.ErrorOf<AzureFunction::RequestPurchasePack>({{}, "kvo_rq_pack_bronze", "gold"}), InvalidRequest);
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST_F(Purchases, AnEventsPackIsSoldAndItsBundlesAreNewOnlyInTheirTime)
{
    const auto buy = [&] {
        return backend.Call<AzureFunction::RequestPurchasePack>({{}, "kvo_rq_pack_heroes", "heroes"}).openPackResult;
    };
    const auto isNew = [&] { return backend.Read<StoreUserData>().IsNewBundle("kvo_rq_bundle_heroes"); };
    SetBalance(Currency::Influence, 1000);

    // The event has been running since yesterday, and ends on the eleventh.
    EXPECT_TRUE(isNew());
    EXPECT_TRUE(buy());
    // After two days the bundle is no longer new although the event is still on; after eight more
    // the event is over as well.
    backend.clock.Advance(std::chrono::days(2));
    EXPECT_FALSE(isNew());
    backend.clock.Advance(std::chrono::days(8));
    EXPECT_FALSE(buy());
    // One pack at 400; the refused one cost nothing.
    EXPECT_EQ(backend.Balance(Currency::Influence), 600);
}

TEST_F(Purchases, AReceiptIsGrantedOnceAndNeverStored)
{
    const std::string receipt = std::string("receipt for ") + kStarterBundle;
    SetBalance(Currency::Influence, 0);

    EXPECT_TRUE(Grant(kStarterBundle, receipt));
    // The restart shows that the grant is remembered in the saved state and not just in memory.
    backend.Restart();
    EXPECT_TRUE(Grant(kStarterBundle, receipt)) << "the device must be able to confirm it";

    // The amounts of a single grant, although both calls were answered with success.
    EXPECT_EQ(backend.Balance(Currency::Influence), 100);
    EXPECT_EQ(backend.Read<PackUserData>().GetUnopenedPacks(), 2);
    EXPECT_EQ(backend.Read<StoreUserData>().lastPurchaseTimeUTC, ToTicks(backend.now()));
    // Looks through each saved document, so a receipt kept in an unexpected place is found too.
    for (const auto& [name, json] : backend.Snapshot())
        EXPECT_THAT(json, testing::Not(testing::HasSubstr(receipt))) << name;
}
