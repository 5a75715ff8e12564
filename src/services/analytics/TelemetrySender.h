#pragma once

#include "contract/functions/AnalyticsRecords.h"
#include "foundation/json/Json.h"

#include <deque>

namespace services
{

/// Carries free-form records to the ingestion service of the settings TELEMETRY_ADDRESS and TELEMETRY_KEY.
/// Without them nothing is sent. Nothing is ever sent twice.
class TelemetrySender
{
public:
    static constexpr float REPORT_INTERVAL = 5;
    /// Beyond this the oldest entries are dropped.
    static constexpr size_t kQueueLimit = 500;

    void Queue(std::string_view category, const Json& data);
    /// At most one flush an interval.
    bool IsFlushDue() const;
    void Flush(std::string_view playerId);

    /// Posts at once and waits for a second at most, as the application may be about to go.
    static void SendAzureAnalyticsRest_Http(std::string_view title, std::string_view report);

private:
    std::deque<contract::AnalyticsLog> mPendingLogs;
    double mLogUpdateTimer = 0;
};

}
