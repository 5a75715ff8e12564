#pragma once

#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/save/Currency.h"

namespace model
{
class Team;
struct PlayerProfile;
}

namespace services
{

ENUM(AccountType, None, CustomID, Apple, Google, Facebook);

/// Who is logged in, and to what.
struct AccountFacts
{
    std::string playerId;
    std::string sessionId;
    AccountType accountType = AccountType::None;
    std::shared_ptr<const model::PlayerProfile> profile;
    std::string experimentVariants;
    std::string experimentVariables;
    bool isLoggedIn = false;
    /// The client-version check has passed and no update is under way.
    bool isVersionReady = false;
    bool isProductionBranch = true;
    /// Such an account is kept out of the statistics.
    bool isStaggingAccount = false;
};

/// The career that is being played.
struct CareerFacts
{
    /// Never null.
    std::shared_ptr<const model::Team> team;
    int money = 0;
    int influence = 0;
    int leagueID = 0;
};

/// A product of the store, as analytics describes it.
struct ProductFacts
{
    std::string id;
    /// Its catalogue tags, joined with commas.
    std::string category;
    double usdCost = 0;
    std::map<model::Currency, int> prices;
    std::map<model::Currency, int> rewards;
    std::string costText;
    /// Of its currency reward when it has one, else of its items.
    std::string rewardText;
    bool isBundle = false;
    bool isPack = false;
    bool isMoney = false;

    int PriceIn(model::Currency currency) const { return prices.contains(currency) ? prices.at(currency) : 0; }
    int RewardIn(model::Currency currency) const { return rewards.contains(currency) ? rewards.at(currency) : 0; }
};

/// What the services ask of the application above them.
class Session
{
public:
    virtual ~Session() = default;

    virtual AccountFacts Account() const = 0;
    /// Nothing unless a game is active.
    virtual std::optional<CareerFacts> Career() const = 0;
    virtual std::optional<ProductFacts> FindStoreProduct(const std::string& id) const = 0;
    virtual bool IsReloading() const = 0;
    /// Corrected by the server's clock.
    virtual DateTime UtcNow() const = 0;
};

}
