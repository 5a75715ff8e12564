#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "services/events/ServerContentPersistence.h"
#include "services/events/TarnwickDatadogReporter.h"

#include <deque>

inline namespace platform
{
struct HttpResponse;
}

namespace services
{

/// The client of the events service. It stamps each event with the global parameters of the moment, queues it, and
/// sends signed batches on a timer. Events are delivered at least once. Main thread only.
class Tarnwick
{
public:
    static constexpr size_t eventsPerPackage = 20;
    /// In seconds.
    static constexpr float transmissionInterval = 5;
    /// Beyond this the oldest events are dropped.
    static constexpr size_t kQueueLimit = 2000;
    static constexpr const char* kFileName = "Tarnwick.data";
    /// Stands for the user until the real id is known.
    static constexpr std::string_view PendingUserIdTag = "PendingTarnwickUserId";

    /// Neither key is ever logged or stored.
    struct EnvironmentProperties
    {
        std::string ApiKey;
        std::string HmacKey;
    };

    /// The keys of "production" or "staging", from the settings EVENTS_<NAME>_API_KEY and EVENTS_<NAME>_HMAC_KEY.
    static EnvironmentProperties GetEnvironmentProperties(std::string_view environment);
    /// The key followed by the setting EVENTS_HOST_SUFFIX, unless EVENTS_ADDRESS gives the whole address.
    /// Empty when the service is not configured.
    static std::string GetURI(const std::string& apiKey);

    explicit Tarnwick(EventDispatcher& dispatcher);

    void Setup(EnvironmentProperties environment);
    /// Takes up the events that the last `Stop` saved.
    void Start();
    void Stop();
    bool Started() const { return mStarted; }

    /// False when no event could be made of it.
    bool Queue(const std::string& type, const std::string& json);

    const Lifetime& lifetime() const { return mLifetime; }
    const std::optional<std::string>& UserId() const { return mUserId; }
    void SetUserId(const std::string& userId);

    // These two reach the events that are created afterwards.
    std::optional<std::string> SessionId;
    Json::Object CustomGlobalParameters;

    TarnwickLogger Logger;
    TarnwickDatadogReporter metrics;

private:
    struct Event
    {
        std::string globalParametersJson;
        std::string type;
        std::string json;
        DateTime timeCreated;
        EnvironmentProperties keys;
    };
    using Package = std::vector<Event>;

    static std::string BuildBody(const Package& package, const std::string& userId);

    bool IsPendingUserId() const { return !mUserId || mUserId == PendingUserIdTag; }
    std::optional<Event> CreateEvent(const std::string& type, const std::string& json);
    void OnAnalyticsEvent(const Json& event);
    void ReportMissingKey(const char* key);
    void TrimQueue();

    void MaybeResumeTransmissionTimer();
    Routine TransmitOnTimer();
    void TimerExpired();
    Package ExtractPackageFromEvents();
    void Transmit(const Package& package);
    void OnResponse(const HttpResponse& response, const Package& package, const std::string& userId,
                    const std::string& body);
    void ProcessServerResponse(const std::string& text, const Package& package, const std::string& userId);
    void Requeue(const Package& package);

    void WriteQueueFile();
    void ReadQueueFile();

    EventDispatcher& mDispatcher;
    std::optional<EnvironmentProperties> mEnvironment;
    std::optional<ServerContentPersistence> mServerContents;
    std::optional<std::string> mUserId;
    std::deque<Event> mEvents;
    bool mStarted = false;
    bool mFirstRunOnCurrentDevice;
    Connection mAnalyticsEvents;
    Lifetime mLifetime;
    RoutineOwner mTimer;
};

}
