#pragma once

#include "foundation/util/Vector.h"
#include "game/BaseGameManager.h"
#include "model/save/Currency.h"
#include "services/analytics/AnalyticsEvents.h"

namespace game
{

/// Where on the screen the particles of each gain start. Without a point they start at the particle widget.
struct SpawnPoints
{
    std::optional<Vector2> cash;
    std::optional<Vector2> token;
    std::optional<Vector2> energy;
    /// Also that of the seasonal currency.
    std::optional<Vector2> teaBreak;
    std::optional<Vector2> eventStoreToken;
};

/// The wallet: the player's balances as the backend last reported them. `Game::Apply` brings every result's balances
/// here, so most callers only ask.
class FinancesManager final : public BaseGameManager
{
public:
    using Currency = model::Currency;
    using Category = model::FinanceCategory;

    explicit FinancesManager(Game& game);

    void OnStart() override;

    int money() const { return Balance(Currency::Money); }
    int influence() const { return Balance(Currency::Influence); }
    int fans() const { return Balance(Currency::Fans); }
    int energy() const { return Balance(Currency::Energy); }
    int teabreak() const { return Balance(Currency::TeaBreak); }
    int seasonEndCurrency() const { return Balance(Currency::SeasonalCurrency); }
    int eventStoreToken() const { return Balance(Currency::EventStoreToken); }

    /// The amount to show. Until the season's store sells, that of the seasonal currency is what the season will pay.
    /// Throws for XP, which the wallet does not hold.
    int GetCurrency(Currency currency) const;
    /// The event store checks its own tokens: here they afford nothing.
    bool CanAffordTransaction(int value, Currency currency) const;
    int GetSeasonResetEarnings() const;
    std::string GetSeasonResetEarningsText() const;

    /// For the next result only. A point that is left out stays as it is.
    void SetParticleTranforms(const SpawnPoints& points);

    // These take the balances alone. Give the whole result to `Game::ApplyRecords` first.

    void ParseResult(const contract::FinanceModifyResult& result, const std::function<void()>& callback = {},
                     const SpawnPoints& points = {});
    /// Also reports the money and influence gained, under the product's id or else the source's name.
    void ParseResultOfTarnwickEvent(const std::optional<contract::FinanceModifyResult>& result,
                                    services::VCEEvent source, const std::optional<std::string>& productID = {},
                                    const std::function<void()>& callback = {}, const SpawnPoints& points = {});

    /// Takes the balances of the inventory that arrived last.
    void RefreshFinances();

    // The top bar outlives the game, and follows these of each game that is made. The first three come while the old
    // balances still hold.

    /// A result is about to be shown, so the counters and particles of the one before should finish.
    Signal<> OnCompletePending;
    /// The currency, the amount gained and where its particles start. Never for fans.
    Signal<Currency, int, std::optional<Vector2>> OnGain;
    /// The currency and its new balance, which has fallen. Fans also come this way when they rise.
    Signal<Currency, int> OnMoneySpent;
    /// After any balance has changed, and once at the start.
    Signal<> OnFinanceDataModified;

private:
    int Balance(Currency currency) const { return mBalances[ToIndex(currency)]; }
    void GetFinancesUserData();
    void AnimateChanges(const contract::FinanceModifyResult& result, const SpawnPoints& points) const;

    std::array<int, ToIndex(Currency::XP)> mBalances{};
    SpawnPoints mParticleTransforms;
};

}
