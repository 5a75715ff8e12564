#pragma once

#include "foundation/util/OrderedMap.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>

namespace services
{

enum class LatencyEventType
{
    PlayfabCall,
    AzureFunction,
    CustomEvent,
};

enum class LatencyCustomEventType
{
    BootUpTime,
    QuickMatchLoadingTime,
    MatchLoadingTime,
    AdLoadingTime,
};

/// Measures how long calls and loading take, as one series for each kind and value.
class LatencyTrackerManager
{
public:
    struct Key
    {
        Key(LatencyEventType type, int value) : eventType(type), eventValue(value) {}
        Key(LatencyCustomEventType value) : Key(LatencyEventType::CustomEvent, static_cast<int>(value)) {}

        LatencyEventType eventType;
        int eventValue;

        bool operator==(const Key&) const = default;
    };

    /// A measurement that is running starts again.
    void StartTracking(Key key);
    void FinishTracking(Key key, int retries = 0);
    void CancelTracking(Key key);

    /// "[kind_value_mean_retries_attempts]" for each series with a finished measurement.
    std::vector<std::string> MakeFinalReport() const;
    void Reset() { mData.clear(); }

private:
    struct LatencyTrackerData
    {
        std::optional<DateTime> stopwatchStartUTC;
        int64_t totalMilliseconds = 0;
        int measurements = 0;
        int retries = 0;
    };

    OrderedMap<Key, LatencyTrackerData> mData;
};

}
