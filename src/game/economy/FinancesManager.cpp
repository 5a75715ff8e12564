/*
 * Holds the wallet's balances and brings backend results into them. They open on the inventory at
 * start; afterwards results and inventory refreshes go through ParseResult, which animates the
 * differences, stores the new amounts and announces a change. The table of holdings links each
 * currency to its field in a result and to its particle point, so the loops over it need no code
 * for single currencies. Before the start, incoming balances are put into the inventory instead.
 */
#include "game/economy/FinancesManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/career/MissionManager.h"
#include "game/ports/Dialogs.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/text/Icons.h"
#include "services/Services.h"

namespace game
{
namespace
{

using contract::FinanceModifyResult;
using namespace model;

constexpr TextId kCashLimitNotice = MainText(1264);

struct Holding
{
    Currency currency;
    // The balance after the change, not its size.
    int FinanceModifyResult::*amount;
    /// Null for a currency without particles.
    std::optional<Vector2> SpawnPoints::*spawnPoint;
};

/// In the order in which their changes are shown.
constexpr Holding kHoldings[] = {
    {Currency::Money, &FinanceModifyResult::moneyAmount, &SpawnPoints::cash},
    {Currency::Influence, &FinanceModifyResult::influenceAmount, &SpawnPoints::token},
    {Currency::Fans, &FinanceModifyResult::fansAmount, nullptr},
    {Currency::Energy, &FinanceModifyResult::energyAmount, &SpawnPoints::energy},
    {Currency::TeaBreak, &FinanceModifyResult::teabreakAmount, &SpawnPoints::teaBreak},
    {Currency::SeasonalCurrency, &FinanceModifyResult::seasonalCurrencyAmount, &SpawnPoints::teaBreak},
    {Currency::EventStoreToken, &FinanceModifyResult::eventStoreTokenAmount, &SpawnPoints::eventStoreToken},
};

client::UserDataManager& UserData()
{
    return client::Client::instance().userDataManager;
}

void KeepInInventory(const FinanceModifyResult& result)
{
    // OnStart reads its opening balances from the same inventory, so what is paid before the start
    // is not lost.
    std::map<std::string, int> balances;
    for (const Holding& holding : kHoldings)
        balances[GetCurrencyKey(holding.currency)] = result.*holding.amount;
    UserData().ParseUserVirtualCurrency(std::move(balances));
}

}

FinancesManager::FinancesManager(Game& game) : BaseGameManager(game)
{
    // The day's login may pay before the wallet has opened on the inventory.
    mGame.OnBalances.Connect(mLifetime, [this](const FinanceModifyResult& result) {
        if (isStarting())
            ParseResult(result);
        else
            KeepInInventory(result);
    });
    UserData().OnInventoryRefreshed.Connect(mLifetime, [this] {
        // A refresh before the start can be skipped, because OnStart reads the inventory itself.
        if (isStarting())
            RefreshFinances();
    });
}

void FinancesManager::OnStart()
{
    BaseGameManager::OnStart();
    // Filled before the checkpoint and the notification below, which would otherwise go out with
    // the wallet still unopened.
    for (const Holding& holding : kHoldings)
        mBalances[ToIndex(holding.currency)] = UserData().GetVirtualCurrency(holding.currency);
    services::Services::instance().analytics.tarnwick.WalletCheckpoint(
        services::TarnwickManager::WalletCheckpointReason::AppStart);
    OnFinanceDataModified();

    if (save().financesUserData)
        SetReady();
    else
        GetFinancesUserData();
}

void FinancesManager::GetFinancesUserData()
{
    const auto onResult = [this](const std::shared_ptr<FinancesUserData>& record) {
        if (!record)
            return Debug::LogError("Result unsuccessfull.");
        mGame.Apply(record);
        SetReady();
    };
    client::Execute<contract::AzureFunction::GetFinancesUserData>({}, mLifetime, onResult);
}

int FinancesManager::GetCurrency(Currency currency) const
{
    // Experience and the values past it have no balance: asking for one is a caller's mistake, not a missing wallet.
    if (currency < Currency::Money || currency >= Currency::XP)
        throw std::logic_error("Currency not implemented: " + EnumName(currency));
    // While the season's store takes no purchases, the amount given is what the missions have
    // earned towards the reset, not the balance.
    if (currency == Currency::SeasonalCurrency && !SeasonGlobalData::instance()->AreStorePurchasesEnabled(mGame.now()))
        return GetSeasonResetEarnings();
    return Balance(currency);
}

bool FinancesManager::CanAffordTransaction(int value, Currency currency) const
{
    // Uses the stored balance rather than GetCurrency, so reset earnings never count as money to
    // spend. A currency outside the range counts as 0 instead of throwing.
    const bool isSpendable = currency >= Currency::Money && currency <= Currency::SeasonalCurrency;
    return value <= (isSpendable ? Balance(currency) : 0);
}

int FinancesManager::GetSeasonResetEarnings() const
{
    return mGame.missionManager.GetTotalPreEOSCurrencyEarnings();
}

std::string FinancesManager::GetSeasonResetEarningsText() const
{
    const auto amount =
        GameUtility::GetAutoScaledCurrencyString(GetSeasonResetEarnings(), GameUtility::CurrencyMode::Thousands, false);
    return "<sprite=9>" + amount + " ";
}

void FinancesManager::SetParticleTranforms(const SpawnPoints& points)
{
    // A point that is not given leaves an earlier one in place, so points can be set ahead of the
    // result that will use them.
    for (const Holding& holding : kHoldings)
        if (holding.spawnPoint && points.*holding.spawnPoint)
            mParticleTransforms.*holding.spawnPoint = points.*holding.spawnPoint;
}

void FinancesManager::ParseResult(const FinanceModifyResult& result, const std::function<void()>& callback,
                                  const SpawnPoints& points)
{
    SetParticleTranforms(points);
    // Taken out and cleared even if the result has failed, so that a point serves one result and
    // does not carry over to the next.
    const SpawnPoints spawnPoints = std::exchange(mParticleTransforms, {});
    // A failed result ends here: the balances stay as they are and the callback does not run.
    if (!result.success)
        return DebugUtility::LogExceptionSilent("Financial Result unsuccessful.");

    // Has to run before the new amounts are stored, since it works out each change from the old
    // balances.
    AnimateChanges(result, spawnPoints);
    if (result.isAtCashLimit)
        mGame.dialogs.ShowSmallInfo(Localisation::Localise(kCashLimitNotice));

    const auto before = mBalances;
    for (const Holding& holding : kHoldings)
        mBalances[ToIndex(holding.currency)] = result.*holding.amount;
    const bool hasChanged = mBalances != before;
    if (result.scSpent > 0 || result.hcSpent > 0)
        Debug::LogFormat("scSpent:{} | hcSpent:{}", result.scSpent, result.hcSpent);

    // Runs after the balances are stored but before the change is announced. It runs without a
    // change too, whereas the announcement needs one.
    client::RunIfSet(callback);
    if (hasChanged)
        OnFinanceDataModified();
}

void FinancesManager::AnimateChanges(const FinanceModifyResult& result, const SpawnPoints& points) const
{
    // Finishes what is still pending from an earlier result before new changes are shown.
    OnCompletePending();
    for (const auto& [currency, amount, spawnPoint] : kHoldings)
    {
        // With 500 money, a result of 650 calls OnGain with 150, while one of 420 calls
        // OnMoneySpent with 420, the new balance. A currency without a particle point takes the
        // second way even when it rises: fans going from 10 to 12 pass on 12.
        const int change = result.*amount - Balance(currency);
        if (change > 0 && spawnPoint)
            OnGain(currency, change, points.*spawnPoint);
        else if (change != 0)
            OnMoneySpent(currency, result.*amount);
    }
}

void FinancesManager::ParseResultOfTarnwickEvent(const std::optional<FinanceModifyResult>& result,
                                                 services::VCEEvent source, const std::optional<std::string>& productID,
                                                 const std::function<void()>& callback, const SpawnPoints& points)
{
    if (!result)
        return;
    // Worked out before ParseResult, which overwrites the balances; afterwards both differences
    // would be 0.
    const std::pair<Currency, int> gains[] = {{Currency::Money, result->moneyAmount - money()},
                                              {Currency::Influence, result->influenceAmount - influence()}};
    ParseResult(*result, callback, points);

    // Only rises in a successful result are reported: money going from 100 to 150 reports 50, a
    // fall nothing.
    for (const auto& [currency, gain] : gains)
        if (result->success && gain > 0)
            services::Services::instance().analytics.tarnwick.OnVirtualCurrencyEarningEvent(source, currency, gain,
                                                                                            productID);
}

void FinancesManager::RefreshFinances()
{
    // Marked as successful because ParseResult drops any other result. Going through it also means
    // that a refresh with equal amounts announces nothing.
    FinanceModifyResult result{.success = true};
    for (const Holding& holding : kHoldings)
        result.*holding.amount = UserData().GetVirtualCurrency(holding.currency);
    ParseResult(result);
}

}
