/*
 * Defines the data exchanged when a player loads the store, buys a pack or another item, opens a
 * pack or spends in the event store. Requests inherit RequestBase and hold plain ids by value.
 * Results hold nullable pointers to save sections and optional outcomes, so a reader tests a
 * member before using it. A record's macro sees just the type, its base and the fields written in
 * its list, so a field added to a struct must be added to that list as well.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/save/EventStoreUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/StoreUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/SquadUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The store, packs and the event store.

namespace contract
{

struct RequestInitialStoreData : RequestBase
{
    // With no fields of its own, the record passes just its name and base, yet it stays a distinct
    // type.
    DERIVED_RECORD(RequestInitialStoreData, RequestBase);
};

struct InitialStoreDataResult
{
    std::shared_ptr<model::StoreUserData> storeUserData;

    RECORD(InitialStoreDataResult, storeUserData);
};

/// Asks for the contents of an item that has been paid for.
struct RequestParsePurchases : RequestBase
{
    std::string catalogVersion;
    std::string itemID;
    std::string storeOverrideID;
    /// The app store's, for an item that was bought for real money.
    std::string receipt;

    DERIVED_RECORD(RequestParsePurchases, RequestBase, catalogVersion, itemID, storeOverrideID, receipt);
};

// A default-built result holds five null pointers and an empty optional. Separate members let one
// purchase report several changed sections at once.
struct ParsePurchaseResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    // Stored inside the result, so copying the result copies the outcome, while the save sections
    // beside it stay shared between the copies.
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::StoreUserData> storeUserData;
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;

    RECORD(ParsePurchaseResult, squadUserData, financeResult, storeUserData, teamCustomisationUserData, packUserData,
           freeRewardUserData);
};

struct RequestUpdateStoreUpsellData : RequestBase
{
    std::vector<std::string> upsellsSeen;

    DERIVED_RECORD(RequestUpdateStoreUpsellData, RequestBase, upsellsSeen);
};

struct RequestPurchasePack : RequestBase
{
    // These four ids share one type, so a swapped pair compiles without complaint; assign them by
    // name.
    std::string storeItemID;
    std::string packID;
    std::string catalogVersion;
    std::string storeOverrideID;

    DERIVED_RECORD(RequestPurchasePack, RequestBase, storeItemID, packID, catalogVersion, storeOverrideID);
};

struct PurchasePackResult
{
    std::optional<OpenPackResult> openPackResult;
    std::shared_ptr<model::StoreUserData> storeUserData;
    std::optional<FinanceModifyResult> financeModifyResult;

    RECORD(PurchasePackResult, openPackResult, storeUserData, financeModifyResult);
};

struct RequestOpenPack : RequestBase
{
    /// The pack's id in the pack database.
    std::string key;

    DERIVED_RECORD(RequestOpenPack, RequestBase, key);
};

struct ClaimPackAdPlayerResponse
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::string newPlayerUID;

    RECORD(ClaimPackAdPlayerResponse, squadUserData, playerUserData, missionUserData, newPlayerUID);
};

struct RequestPurchaseEventStoreItem : RequestBase
{
    /// An `EventStoreItem::uid`.
    std::string itemID;

    DERIVED_RECORD(RequestPurchaseEventStoreItem, RequestBase, itemID);
};

struct EventStoreResult
{
    std::shared_ptr<model::EventStoreUserData> userData;
    std::optional<FinanceModifyResult> financesResult;

    RECORD(EventStoreResult, userData, financesResult);
};

// Inherits the event store data and the finance outcome, so the macro names EventStoreResult as
// base and lists just the two added fields. Copying this into a plain EventStoreResult by value
// drops both.
struct PurchaseEventStoreItemResult : EventStoreResult
{
    /// For a pack or a player.
    std::optional<OpenPackResult> openPackResult;
    /// For an emblem.
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    DERIVED_RECORD(PurchaseEventStoreItemResult, EventStoreResult, openPackResult, teamCustomisationUserData);
};

}
