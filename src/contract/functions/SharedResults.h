/*
 * Gives wallet, pack, release, career and trade challenge changes one shape wherever a larger
 * result embeds them. FinanceModifyResult is the innermost part: ReleasePlayersResult holds one,
 * while the others carry save records directly. Save records are held by shared pointer, so
 * copying a result copies the pointers, and a change made through one copy is seen through the
 * other.
 */
#pragma once

#include "foundation/json/Record.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TradeChallengeUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/SquadUserData.h"

#include <memory>
#include <optional>

// The results that travel inside many others.

namespace contract
{

/// The wallet after a change. The amounts are the new balances, not differences.
struct FinanceModifyResult
{
    // Replaces the balance held: a wallet of 300 that spends 50 gets 250 here, not -50. The
    // defaults are 0, so fill in each balance before setting success, or a currency that did not
    // change would be read as empty.
    int moneyAmount = 0;
    int influenceAmount = 0;
    int fansAmount = 0;
    int energyAmount = 0;
    int teabreakAmount = 0;
    int seasonalCurrencyAmount = 0;
    int eventStoreTokenAmount = 0;
    /// When false, nothing here is applied.
    bool success = false;
    bool isAtCashLimit = false;
    /// The soft and hard currency that this change spent.
    int scSpent = 0;
    int hcSpent = 0;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    RECORD(FinanceModifyResult, moneyAmount, influenceAmount, fansAmount, energyAmount, teabreakAmount,
           seasonalCurrencyAmount, eventStoreTokenAmount, success, isAtCashLimit, scSpent, hcSpent, playerUserData,
           missionUserData);
};

// packResult is separate from the save records, so those can be applied even when there is nothing
// to reveal.
struct OpenPackResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    /// What the reveal shows.
    std::optional<model::PackResult> packResult;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(OpenPackResult, squadUserData, packUserData, packResult, missionUserData, playerUserData);
};

struct ReleasePlayersResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::TrainingUserData> trainingUserData;
    std::optional<FinanceModifyResult> financesResult;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::CricketerHistoryUserData> cricketerHistoryUserData;

    RECORD(ReleasePlayersResult, squadUserData, trainingUserData, financesResult, missionUserData, playerUserData,
           cricketerHistoryUserData);
};

struct CareerXPTransactionResult
{
    std::shared_ptr<model::CareerXPUserData> careerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    RECORD(CareerXPTransactionResult, careerUserData, missionUserData);
};

struct TradeChallengeUpdateResponse
{
    // Null is a second kind of absence where this struct is itself held in an optional, as in
    // NewDayLoginResult, so test both.
    std::shared_ptr<model::TradeChallengeUserData> tradeChallengeUserData;

    RECORD(TradeChallengeUpdateResponse, tradeChallengeUserData);
};

}
