/*
 * Moves the player's currencies in and out while keeping each balance equal to what was granted
 * less what was charged. Grant and Charge both fetch their holding through EditHolding, which
 * refuses bad input, pays in the energy that is due and rejects a damaged holding before the
 * amount moves; they then book the change. Energy has no timer: it is worked out from the clock
 * whenever a balance is read or edited. What a call spends gathers in the shared Activity, which
 * Result reports.
 */
#include "backend/career/Wallet.h"

#include "backend/Refusal.h"
#include "backend/Tuning.h"
#include "backend/career/Career.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "model/design/DesignData.h"
#include "model/save/FinancesUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"

namespace backend
{

using namespace model;

namespace
{

constexpr Currency kCurrencies[] = {
    Currency::Money,           Currency::Fans,     Currency::Influence,
    Currency::Energy,          Currency::TeaBreak, Currency::SeasonalCurrency,
    Currency::EventStoreToken,
};

/// No real account of a currency comes near it, so that any amount can still be added to a total below it.
constexpr int64_t kLargestTotal = std::numeric_limits<int64_t>::max() - std::numeric_limits<int>::max();

/// A holding that no call could have left, such as a negative balance, is a damaged record and is not counted on.
Balances::Holding& RequireSound(Balances::Holding& holding, const Career& career)
{
    const auto isTotal = [](int64_t total) { return total >= 0 && total <= kLargestTotal; };
    if (holding.balance < 0 || !isTotal(holding.granted) || !isTotal(holding.charged))
        throw StoreError(StoreError::Kind::Damaged, career.world().store.path(), "Balances cannot be counted on");
    return holding;
}

// Both figures rise together, which keeps the balance equal to granted less charged. The balance
// is an int and is not checked here, so the caller must see that the amount fits.
void PayIn(Balances::Holding& holding, int amount)
{
    holding.balance += amount;
    holding.granted += amount;
}

}

void Wallet::Open()
{
    const auto design = DesignData::instance();
    // Assigning a whole record drops any earlier holdings and starts the energy clock at this
    // moment. PayIn is used rather than Grant, so the opening amounts do not reach the books.
    Balances& balances = mCareer.Edit<Balances>() = {.energyCountedTo = mCareer.now()};
    PayIn(balances.holdings[Currency::Money], static_cast<int>(design->startingMoney));
    PayIn(balances.holdings[Currency::Influence], static_cast<int>(design->startingInfluence));
    PayIn(balances.holdings[Currency::Energy], static_cast<int>(design->startingEnergy));
    PayIn(balances.holdings[Currency::TeaBreak], tuning::kStartingTeaBreaks);
}

// Even a read can write, since energy that has come due is paid in first.
int Wallet::Balance(Currency currency) const
{
    RechargeEnergy();
    const auto& holdings = mCareer.Read<Balances>().holdings;
    const auto holding = holdings.find(currency);
    return holding != holdings.end() ? holding->second.balance : 0;
}

void Wallet::Grant(Currency currency, int amount, Category category)
{
    Balances::Holding& holding = EditHolding(currency, amount);
    const bool isMoney = currency == Currency::Money;
    const int cap = isMoney ? DesignData::instance()->cashAmountCap : std::numeric_limits<int>::max();
    // With a cap of 1000, a balance of 950 and an amount of 100, only 50 is paid. A balance
    // already over the cap gets 0 rather than a negative payment. For the other currencies the cap
    // is the largest int, which keeps the balance from overflowing.
    const int paid = std::min(amount, std::max(cap - holding.balance, 0));
    PayIn(holding, paid);
    Book(category, currency, paid);

    if (isMoney && amount > 0)
    {
        mActivity.hasHitCashLimit |= holding.balance >= cap;
        mCareer.stats().Add(PlayerStatsEnum::SCEarned, paid);
    }
}

void Wallet::Charge(Currency currency, int amount, Category category)
{
    Balances::Holding& holding = EditHolding(currency, amount);
    // The test comes before any change to the holding, so a refused charge takes nothing.
    if (holding.balance < amount)
        throw CallError(contract::BackendErrorCode::InsufficientFunds, "Not enough " + EnumName(currency));
    holding.balance -= amount;
    holding.charged += amount;
    Book(category, currency, -amount);

    if (currency == Currency::Money)
    {
        mActivity.softSpent += amount;
        mCareer.stats().Add(PlayerStatsEnum::SCSpent, amount);
    }
    else if (currency == Currency::Influence)
    {
        mActivity.hardSpent += amount;
        mCareer.stats().Add(PlayerStatsEnum::HCSpent, amount);
    }
}

contract::FinanceModifyResult Wallet::Result() const
{
    return {
        .moneyAmount = Balance(Currency::Money),
        .influenceAmount = Balance(Currency::Influence),
        .fansAmount = Balance(Currency::Fans),
        .energyAmount = Balance(Currency::Energy),
        .teabreakAmount = Balance(Currency::TeaBreak),
        .seasonalCurrencyAmount = Balance(Currency::SeasonalCurrency),
        .eventStoreTokenAmount = Balance(Currency::EventStoreToken),
        .success = true,
        .isAtCashLimit = mActivity.hasHitCashLimit,
        .scSpent = mActivity.softSpent,
        .hcSpent = mActivity.hardSpent,
        .playerUserData = mCareer.Share<PlayerUserData>(),
        .missionUserData = mCareer.Share<MissionUserData>(),
    };
}

contract::GetUserInventoryResult Wallet::Inventory() const
{
    contract::GetUserInventoryResult inventory;
    for (const Currency currency : kCurrencies)
        inventory.VirtualCurrency[GetCurrencyKey(currency)] = Balance(currency);

    const DateTime lastBeat = mCareer.Has<Balances>() ? mCareer.Read<Balances>().energyCountedTo : mCareer.now();
    const DateTime nextBeat = lastBeat + tuning::kEnergyRechargeInterval;
    // Part of a second is rounded up: 10.2 seconds left become 11, so that waiting this long does
    // reach the beat.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(nextBeat - mCareer.now());
    inventory.VirtualCurrencyRechargeTimes[GetCurrencyKey(Currency::Energy)] = {
        .RechargeMax = tuning::kEnergyRechargeMax,
        .RechargeTime = nextBeat,
        .SecondsToRecharge = static_cast<int>(wait.count()),
    };
    return inventory;
}

Balances::Holding& Wallet::EditHolding(Currency currency, int amount)
{
    Require(std::ranges::count(kCurrencies, currency) > 0, "The wallet holds no such currency");
    Require(amount >= 0, "An amount cannot be negative");
    // Energy that is due is paid in before the change. Otherwise, spending from a full store would
    // make room for beats that passed while it was full.
    RechargeEnergy();
    return RequireSound(mCareer.Edit<Balances>().holdings[currency], mCareer);
}

void Wallet::RechargeEnergy() const
{
    const TimeSpan elapsed = mCareer.now() - mCareer.Read<Balances>().energyCountedTo;
    // Only whole beats count: after 3.5 beats, 3 are counted and the clock moves on by 3, so the
    // half is kept for the next time.
    const int64_t beats = elapsed / tuning::kEnergyRechargeInterval;
    // A clock that has been set back by a beat or more takes the energy clock with it.
    if (beats == 0 || !mCareer.Has<Balances>())
        return;

    Balances& balances = mCareer.Edit<Balances>();
    Balances::Holding& energy = RequireSound(balances.holdings[Currency::Energy], mCareer);
    const int room = std::max(tuning::kEnergyRechargeMax - energy.balance, 0);
    // Three beats with room for 2 pay 2, and the third is lost. Beats below zero pay nothing, and
    // energy above the maximum is left as it is, since the room is then 0.
    PayIn(energy, static_cast<int>(std::clamp<int64_t>(beats, 0, room)));
    balances.energyCountedTo += beats * tuning::kEnergyRechargeInterval;
}

void Wallet::Book(Category category, Currency currency, int change)
{
    if (change == 0)
        return;
    auto& books = mCareer.Edit<FinancesUserData>().transactions;
    books.push_back({category, currency, change});
    if (std::ssize(books) > tuning::kTransactionsKept)
        books.erase(books.begin(), books.end() - tuning::kTransactionsKept);
}

}
