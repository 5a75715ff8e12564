/*
 * Declares the typed events that the game can send to mobile analytics, and the two private steps
 * they pass through. SendEvent takes a value of the enum and LogEvent a plain name. The class
 * holds references to the SDK's starter and the session, so both must outlive it.
 */
#pragma once

#include "foundation/util/Enum.h"
#include "platform/device/Analytics.h"

namespace device
{
struct Product;
}

namespace model
{
class Cricketer;
struct PackDatabaseEntry;
}

namespace services
{

// Forward declarations are enough here, since the header uses these types by reference or pointer
// only. The source file includes the full definitions.
class FirebaseManager;
class Session;
struct AdsData;
struct ProductFacts;

/// The SDK receives these names as they stand.
ENUM(FirebaseAnalyticsEvents, GAME_LOAD, LOADING_SCREEN_LENGTH, MISSION_NOTIFICATION_CLICKED, MISSION_CLAIM_START,
     MISSION_CLAIM_SUCCESS, MISSION_CLAIM_FAIL, MATCH_PREP_COMPLETED, NEW_TACTIC_CREATED, TACTIC_UPDATED,
     TRAINING_STARTED, TRAINING_RUSHED, TRAINING_CLAIMED, FITNESS_RECOVERED, MARKETPLACE_BROWSED, CRICKETER_PURCHASED,
     CRICKETER_LISTED, CRICKETER_QUICKSOLD, STORE_VISITED, STORE_DAILY_AD_WATCHED, STORE_DAILY_ADS_COMPLETED,
     IAP_PURCHASE, SOFT_PURCHASE, SOFT_CURRENCY_PURCHASE, FIRST_PURCHASE, PACK_OPENED, PACK_AD_WATCHED,
     QUICK_MATCH_SKIPPED, QUICK_MATCH_STARTED_ENERGY, QUICK_MATCH_STARTED_AD, QUICK_MATCH_REWARDS_CLAIMED,
     QUICK_MATCH_REFUND, LEADERBOARD_CHECKED, TRADE_CHALLENGES_CHECKED, EVENT_STORE_ADS_WATCHED);

/// Sends product events to the mobile analytics SDK. One that is raised before the SDK is ready is dropped.
class FirebaseAnalyticsManager
{
public:
    FirebaseAnalyticsManager(FirebaseManager& starter, const Session& session) : mStarter(starter), mSession(session) {}

    // May be called before the SDK is ready; the id is then set when the starter raises its
    // signal.
    void SetUserID();

    // For events whose name says everything; the parameter list is empty.
    void SendBasicEvent(FirebaseAnalyticsEvents event) const { SendEvent(event, {}); }
    void SendLoadingScreenEvent(double totalSeconds) const;
    void SendCricketersQuicksellEvent(int quantity) const;
    // The entry may be null.
    void SendPackOpenEvent(const model::PackDatabaseEntry* entry) const;
    void SendMissionClaimEvent(bool success, int missionId) const;
    void SendFitnessRecoveredEvent(bool watchedAd) const;
    void SendCricketerListedEvent(const model::Cricketer* cricketer) const;
    void SendQuickMatchSkippedEvent(float ratingDifference) const;
    void SendAdImpressionEvent(const AdsData& advert) const;

    // Purchases count only while a game is active.
    void SendRealMoneyPurchase(const ProductFacts& product, const device::Product& paid) const;
    // Adds the days since the account was created, so it needs the player's saved data as well as
    // a career.
    void SendFirstRMPurchase(const ProductFacts& product) const;
    void SendVirtualPurchase(const ProductFacts& product) const;

private:
    void SendEvent(FirebaseAnalyticsEvents event, const device::EventValues& parameters) const;
    // Also used directly for a name outside the enum.
    void LogEvent(std::string_view name, const device::EventValues& parameters) const;

    FirebaseManager& mStarter;
    const Session& mSession;
    // Bounds the connection that SetUserID makes to the starter's signal, because the connected
    // function uses this object.
    Lifetime mLifetime;
};

}
