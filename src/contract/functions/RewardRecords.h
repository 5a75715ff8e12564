/*
 * Carries claims for login, advert, mission, career road and trade challenge rewards, and the save
 * data that they change. A request names its reward by a day, an index, a tier or progress
 * entries, and the reply brings back the wallet, packs, missions and other records. Replies can be
 * nested: an OpenPackResult or a ReleasePlayersResult has places for records that the reply around
 * it also holds directly. A reader therefore has to handle both levels and choose the order in
 * which they are applied.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/databases/MissionTypes.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/save/TradeChallengeUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Free rewards, missions, the career road and trade challenges.

namespace contract
{

struct RequestDailyLoginReward : RequestBase
{
    int day = 0;
    bool watchAd = false;

    DERIVED_RECORD(RequestDailyLoginReward, RequestBase, day, watchAd);
};

// The parts are independent and start absent, so a reward that is a pack can leave
// customisationUserData null, and a reward without a pack can leave openPackResult empty.
struct DailyLoginRewardResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::optional<OpenPackResult> openPackResult;
    std::shared_ptr<model::TeamCustomisationUserData> customisationUserData;

    RECORD(DailyLoginRewardResult, financeResult, rewardUserData, playerUserData, missionUserData, openPackResult,
           customisationUserData);
};

// After two store adverts today the index is 2, which is also the place of the next advert when
// counting from 0.
struct RequestDailyAdReward : RequestBase
{
    /// The store adverts already watched today.
    int index = 0;

    DERIVED_RECORD(RequestDailyAdReward, RequestBase, index);
};

struct UserStoreAdsUpdateResponse
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;
    /// Counts only together with `packID`.
    std::optional<OpenPackResult> packResult;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    // While this is empty, packResult has no effect even when it is present, so a reply that gives
    // a pack must set both.
    std::string packID;

    RECORD(UserStoreAdsUpdateResponse, financeResult, rewardUserData, packResult, playerUserData, missionUserData,
           packID);
};

struct RequestFreeRewardPlayer : RequestBase
{
    DERIVED_RECORD(RequestFreeRewardPlayer, RequestBase);
};

// Neither this reply nor the OpenPackResult inside it has a FinanceModifyResult, so no new
// balances arrive in that form.
struct FreeRewardPlayerResponse
{
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;
    std::optional<OpenPackResult> packResult;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(FreeRewardPlayerResponse, rewardUserData, packResult, playerUserData);
};

/// Names one mission.
struct MissionFunction
{
    // Read together with missionType, as it takes both members to name the mission.
    int subMissionID = 0;
    model::MissionType missionType{};

    RECORD(MissionFunction, subMissionID, missionType);
};

struct RequestMissionFunction : RequestBase
{
    // A list, so one call can name several missions; a default-constructed request names none.
    std::vector<MissionFunction> missionFunctions;

    DERIVED_RECORD(RequestMissionFunction, RequestBase, missionFunctions);
};

struct ClaimMissionRewardResult
{
    std::optional<FinanceModifyResult> financesResult;
    std::shared_ptr<model::PackUserData> packUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(ClaimMissionRewardResult, financesResult, packUserData, missionUserData, teamCustomisationUserData,
           playerUserData);
};

struct RequestClaimCareerXPRewards : RequestBase
{
    /// The tier of the career road.
    int id = 0;

    DERIVED_RECORD(RequestClaimCareerXPRewards, RequestBase, id);
};

// The record is called careerXPUserData here but careerUserData in CareerXPTransactionResult, so
// code that reads one by member name does not fit the other.
struct ClaimCareerXPRewardsResult
{
    std::shared_ptr<model::CareerXPUserData> careerXPUserData;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(ClaimCareerXPRewardsResult, careerXPUserData, financeResult);
};

struct TradeChallengeUpdateRequest : RequestBase
{
    std::vector<model::TradeChallengeProgress> tradeChallengeProgresses;

    DERIVED_RECORD(TradeChallengeUpdateRequest, RequestBase, tradeChallengeProgresses);
};

struct TradeChallengeClaimRewardRequest : RequestBase
{
    // At most one progress entry goes with a claim, where TradeChallengeUpdateRequest sends a
    // whole vector.
    std::optional<model::TradeChallengeProgress> progress;

    DERIVED_RECORD(TradeChallengeClaimRewardRequest, RequestBase, progress);
};

struct TradeChallengeClaimRewardResponse
{
    std::shared_ptr<model::TradeChallengeUserData> tradeChallengeUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    /// The cards traded in.
    std::optional<ReleasePlayersResult> releasePlayersResult;
    // A second wallet can sit in releasePlayersResult. Both hold balances rather than differences,
    // so the one applied last stands: 900 followed by 1000 leaves 1000, not 1900.
    std::optional<FinanceModifyResult> financeModifyResult;
    /// The uid of the card won, if any.
    std::string newPlayerID;
    // Not the same as having a newPlayerID, since a claim can succeed without winning a card.
    bool success = false;
    std::string message;

    RECORD(TradeChallengeClaimRewardResponse, tradeChallengeUserData, packUserData, releasePlayersResult,
           financeModifyResult, newPlayerID, success, message);
};

struct RequestUpdateTradeChallengeUpsellData : RequestBase
{
    std::vector<std::string> upsellsSeen;

    DERIVED_RECORD(RequestUpdateTradeChallengeUpsellData, RequestBase, upsellsSeen);
};

}
