#pragma once

#include "contract/calls/DataCalls.h"
#include "contract/functions/SharedResults.h"
#include "model/save/Currency.h"

#include <map>

namespace backend
{

class Career;

/// The stored form of a wallet. Each balance is always what has been granted less what has been charged.
struct Balances
{
    struct Holding
    {
        int balance = 0;
        int64_t granted = 0;
        int64_t charged = 0;

        RECORD(Holding, balance, granted, charged);
    };

    std::map<model::Currency, Holding> holdings;
    /// The last beat of the energy clock that has been counted. The clock beats on while the energy is full.
    DateTime energyCountedTo;

    RECORD(Balances, holdings, energyCountedTo);
};

/// The player's seven balances. Paying in or out also keeps the club's books and the counters of money earned and
/// spent. A negative amount, or XP, is a `CallError`.
class Wallet
{
public:
    using Currency = model::Currency;
    using Category = model::FinanceCategory;

    /// What a call has done to the wallet so far, for its result to report.
    struct Activity
    {
        int softSpent = 0;
        int hardSpent = 0;
        bool hasHitCashLimit = false;
    };

    Wallet(Career& career, Activity& activity) : mCareer(career), mActivity(activity) {}

    /// Opens the wallet of a new career with the starting amounts, which do not count as earnings.
    void Open();

    int Balance(Currency currency) const;
    /// Never for a negative amount.
    bool CanAfford(Currency currency, int amount) const { return amount >= 0 && Balance(currency) >= amount; }

    /// What would take the money over its cap is lost.
    void Grant(Currency currency, int amount, Category category = Category::Prizes);
    /// Check `CanAfford` first: a charge that cannot be met is a `CallError`.
    void Charge(Currency currency, int amount, Category category = Category::Misc);

    /// The balances as they are now, so take it last.
    contract::FinanceModifyResult Result() const;
    contract::GetUserInventoryResult Inventory() const;

private:
    Balances::Holding& EditHolding(Currency currency, int amount);
    void RechargeEnergy() const;
    void Book(Category category, Currency currency, int change);

    Career& mCareer;
    Activity& mActivity;
};

}
