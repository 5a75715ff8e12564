#pragma once

#include "platform/core/DateTime.h"

namespace services
{

class AnalyticsManager;

/// Passes the watchdog's reports that the application stopped responding to telemetry, and remembers the last one.
class PreemptANRs
{
public:
    /// The start of the year 1 when there has been none.
    static DateTime LastReportTime();

    explicit PreemptANRs(AnalyticsManager& analytics) : mAnalytics(analytics) {}

    void OnStart();
    /// The watchdog outlives a reload and takes a gap in the polling for a hang, so this needs no new `OnStart`.
    void OnUpdate();

private:
    AnalyticsManager& mAnalytics;
};

}
