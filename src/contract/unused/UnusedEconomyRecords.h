/*
 * Covers finance changes, pack grants, season purchases, auctions, video rewards, missions, news
 * and sponsors. Requests hold ids, amounts and flags as plain values. Replies mix shared pointers
 * to save sections, null until set, with optional outcomes, empty until set, so a reader tests
 * them one by one to learn what came back. Member names vary between replies, with financeResult
 * in some and financesResult in others, so code that handles several must use the spelling of the
 * type at hand.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/save/AuctionUserData.h"
#include "model/save/FinancesUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/SquadUserData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Store, pack and reward records of the contract that the game neither sends nor reads.

namespace contract
{

struct RequestFinanceModify : RequestBase
{
    // Empty in a default-built request. Test it before dereferencing, as reading an empty optional
    // through * or -> is undefined behaviour.
    std::optional<model::FinanceModifyData> data;

    DERIVED_RECORD(RequestFinanceModify, RequestBase, data);
};

struct RequestUpdateStoreBundlesData : RequestBase
{
    std::vector<std::string> cohortBundlesTimeExpired;
    // A 32-bit signed count of seconds since 1970 ends in January 2038, and one of milliseconds
    // lasts under 25 days; 64 bits hold either.
    int64_t cohortBundleExpiryTimeUTC = 0;
    std::vector<std::string> bundlesSeen;
    std::string cohortBundleID;

    DERIVED_RECORD(RequestUpdateStoreBundlesData, RequestBase, cohortBundlesTimeExpired, cohortBundleExpiryTimeUTC,
                   bundlesSeen, cohortBundleID);
};

struct RequestAddPack : RequestBase
{
    std::string key;
    // Defaults to 0, so a request that sets just the key names a pack but no quantity.
    int amount = 0;

    DERIVED_RECORD(RequestAddPack, RequestBase, key, amount);
};

struct AddPackResult
{
    std::shared_ptr<model::PackUserData> packUserData;

    RECORD(AddPackResult, packUserData);
};

struct RequestAddPlayersFromPack : RequestBase
{
    // The entries are held by value, so the request has its own list, and adding to or removing
    // from the source list afterwards does not alter it.
    std::vector<model::PackResultEntry> entries;

    DERIVED_RECORD(RequestAddPlayersFromPack, RequestBase, entries);
};

struct RequestMatchRewardPack : RequestBase
{
    int slotIndex = 0;

    DERIVED_RECORD(RequestMatchRewardPack, RequestBase, slotIndex);
};

// Repeats the slot index of RequestMatchRewardPack without deriving from it, so one cannot be
// passed where the other is expected.
struct RequestRushMatchRewardPack : RequestBase
{
    int slotIndex = 0;
    bool watchAd = false;

    DERIVED_RECORD(RequestRushMatchRewardPack, RequestBase, slotIndex, watchAd);
};

struct RequestTutorialPack : RequestBase
{
    DERIVED_RECORD(RequestTutorialPack, RequestBase);
};

struct TutorialPackResult
{
    // The same type that other replies call freeRewardUserData; VideoRewardResult uses the shorter
    // name too.
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    std::optional<OpenPackResult> openPackResult;

    RECORD(TutorialPackResult, rewardUserData, squadUserData, packUserData, openPackResult);
};

struct RequestPurchaseSeasonItem : RequestBase
{
    std::string itemID;
    std::string catalogVersion;

    DERIVED_RECORD(RequestPurchaseSeasonItem, RequestBase, itemID, catalogVersion);
};

// Carries no save section of its own: pack contents and money are reported through two optionals
// that can be set separately.
struct PurchaseSeasonItemResult
{
    std::optional<OpenPackResult> openPackResult;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(PurchaseSeasonItemResult, openPackResult, financeResult);
};

// Dates and players are flat fields, which fixes the number of players at three. The record
// compares none of the dates with each other, and a player left at 0 looks the same as one set to
// 0.
struct SeasonStoreRequest : RequestBase
{
    int64_t startPreviewDate = 0;
    int64_t startDate = 0;
    int64_t endDate = 0;
    int playerOne = 0;
    int playerTwo = 0;
    int playerThree = 0;

    DERIVED_RECORD(SeasonStoreRequest, RequestBase, startPreviewDate, startDate, endDate, playerOne, playerTwo,
                   playerThree);
};

// Money, squad and auction data travel together, so a caller can bring all three up to date from
// one reply.
struct AuctionFunctionResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::AuctionUserData> auctionUserData;

    RECORD(AuctionFunctionResult, financeResult, squadUserData, auctionUserData);
};

struct VideoRewardResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;
    std::shared_ptr<model::PackUserData> packUserData;

    RECORD(VideoRewardResult, financeResult, rewardUserData, packUserData);
};

// A mission refresh can return rewards as well as progress: finances, packs and customisation sit
// beside the mission data, and those not involved can stay null or empty.
struct RefreshMissionResult
{
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::optional<FinanceModifyResult> financesResult;
    std::shared_ptr<model::PackUserData> packUserData;
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    RECORD(RefreshMissionResult, playerUserData, missionUserData, financesResult, packUserData,
           teamCustomisationUserData);
};

// Holds two of the sections in RefreshMissionResult, in the opposite order and with no inheritance
// between the types, so moving data across has to be done member by member.
struct MissionUpdateResponse
{
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(MissionUpdateResponse, missionUserData, playerUserData);
};

struct RequestNewsFunction : RequestBase
{
    std::string newsID;

    DERIVED_RECORD(RequestNewsFunction, RequestBase, newsID);
};

// Has no fields, so the optional that holds it in NewsFunctionResult can say just present or
// absent.
struct ReducedNewsDataEntry
{
    RECORD(ReducedNewsDataEntry);
};

struct NewsFunctionResult
{
    std::optional<ReducedNewsDataEntry> newsDataEntry;
    std::optional<FinanceModifyResult> financesResult;
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::PackUserData> packUserData;

    RECORD(NewsFunctionResult, newsDataEntry, financesResult, squadUserData, packUserData);
};

struct RequestSignSponsor : RequestBase
{
    int sponsorID = 0;

    DERIVED_RECORD(RequestSignSponsor, RequestBase, sponsorID);
};

struct SponsorshipResult
{
    // Reports the money side alone; the reply does not repeat which sponsor was signed.
    std::optional<FinanceModifyResult> financeResult;

    RECORD(SponsorshipResult, financeResult);
};

struct RequestClaimSponsorBonusTarget : RequestBase
{
    int target = 0;
    // False unless the sender sets it, so a claim without an ad needs no extra step.
    bool watchedAd = false;

    DERIVED_RECORD(RequestClaimSponsorBonusTarget, RequestBase, target, watchedAd);
};

}
