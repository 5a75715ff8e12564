#pragma once

#include "foundation/json/Json.h"
#include "platform/device/Analytics.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/ports/Session.h"

#include <span>

namespace device
{
struct Product;
}

namespace model
{
struct PackResultEntry;
}

namespace services
{

class TelemetrySender;
struct ProcessServices;

/// Turns the game's happenings into typed events of the events service, most of them mirrored to telemetry, and into
/// custom analytics events. Nothing is sent for a staging account.
class TarnwickManager
{
public:
    using AnalyticsEvent = services::AnalyticsEvent;
    using VCEEvent = services::VCEEvent;
    using VCPEvent = services::VCPEvent;

    enum class WalletCheckpointReason
    {
        AppStart,
        AppClose,
        SeasonEnd,
        IAP,
        AdView,
    };

    TarnwickManager(ProcessServices& process, const Session& session, TelemetrySender& telemetry);

    /// Sets the events client up, or tells one that was set up before the login who the user is.
    void OnPlayfabStart();

    /// With the player, the session, the time and what the event says of itself.
    void SendAnalyticsEvent(AnalyticsEvent event) const;
    /// With the caller's values and the version.
    void SendAnalyticsEvent(AnalyticsEvent event, device::EventValues customData) const;

    void WalletCheckpoint(WalletCheckpointReason reason) const;
    void AppCloseEvent() const;
    void OnAccountLinked(AccountType accountType, const std::string& playerId);

    // Without a product, the source's or the kind's own name stands for it.
    void OnVirtualCurrencyEarningEvent(VCEEvent source, model::Currency currency, int amount,
                                       std::optional<std::string> productId = {}) const;
    void OnVirtualCurrencyPurchaseEvent(VCPEvent kind, model::Currency currency, int amount,
                                        std::optional<std::string> productId = {}) const;
    void OnVirtualCurrencyPurchaseEvent(const ProductFacts& product, VCPEvent kind) const;
    void OnRMStorePurchase(const ProductFacts& product, const device::Product& paid) const;
    void OnStorePurchase(const ProductFacts& product) const;
    void OnTrainingEvent(const std::string& playerId, int softAmount, int hardAmount, bool isRush) const;
    void OnOpenPack(const std::string& packType, std::span<const model::PackResultEntry> results,
                    bool videoWatchedAtStart, bool videoWatchedAfterOpening) const;
    void OnWatchAd(AdPlacementType placement, int tier) const;

    void OnTutorialStepStarted(const TutorialStepFacts& step);
    void OnTutorialStepFinished(const TutorialStepFacts& step);
    /// The live match screen's account of a player's first matches.
    void OnFirstTimeUserStep(const std::string& metadata) const;

    void OnMatchStart(int64_t matchID);
    void OnLeagueEnd(int leaguePosition) const;

    void OnNotificationsEnabled(const std::string& source, bool enabled);
    void OnNotificationInteracted(int id);
    void OnNotificationSent(const std::string& area, int id);

private:
    class TarnwickBusinessLayerDelegate;

    struct TutorialStepInfo
    {
        /// The tutorial's id while one of its steps runs, else 0.
        int sequenceID = 0;
        std::string name;
    };

    enum class Mirror
    {
        No,
        ToTelemetry,
    };

    template <class Record>
    void QueueTarnwickEvent(const Record& record, Mirror mirror = Mirror::ToTelemetry) const;
    void SendAnalyticsData(AnalyticsEvent event, const device::EventValues& fields) const;
    void SendCustomEvent(AnalyticsEvent event, const device::EventValues& values) const;
    TutorialStepInfo& SlotOf(const TutorialStepFacts& step);

    ProcessServices& mProcess;
    const Session& mSession;
    TelemetrySender& mTelemetry;
    TutorialStepInfo mGuidedTutorialStepInfo;
    TutorialStepInfo mCurrentTutorialStepInfo;
    std::string mCurrentMatchID;
};

}
