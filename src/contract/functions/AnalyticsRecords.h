/*
 * Batches telemetry: one RequestLogAnalytics carries a vector of AnalyticsLog entries, each a
 * category and a payload held as a string.
 */
#pragma once

#include "contract/RequestBase.h"

#include <vector>

namespace contract
{

/// One telemetry payload, waiting to be sent.
struct AnalyticsLog
{
    std::string category;
    std::string json;

    RECORD(AnalyticsLog, category, json);
};

struct RequestLogAnalytics : RequestBase
{
    using AnalyticsLog = contract::AnalyticsLog;

    std::vector<AnalyticsLog> logs;

    DERIVED_RECORD(RequestLogAnalytics, RequestBase, logs);
};

}
