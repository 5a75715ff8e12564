/*
 * Buffers analytics records in memory and posts each as an Application Insights message envelope.
 * Queue stores a record as text, IsFlushDue tells the caller when the interval has passed, and
 * Flush empties the buffer and sets the next due time. A second, static path skips the buffer and
 * waits for the post. Both paths get their request from MakeRequest, which yields none while the
 * address or the key is empty.
 */
#include "services/analytics/TelemetrySender.h"

#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"

#include <fmt/format.h>

namespace services
{

namespace
{

constexpr std::string_view kDroppedCategories[] = {"Match", "MatchMentality", "MatchGoals", "MatchPlayStyle",
                                                   "MatchFormation"};

/// With all seven decimals.
std::string RoundTripTime(DateTime moment)
{
    // The whole seconds are formatted alone and the fraction goes in before the last character of
    // that text. The zero padding keeps its size right: a count of 1234 becomes .0001234, not
    // .1234.
    const TimeSpan fraction = TimeOfDay(moment) % std::chrono::seconds(1);
    std::string text = FormatIso8601(moment - fraction);
    return text.insert(text.size() - 1, fmt::format(".{:07}", fraction.count()));
}

std::optional<HttpRequest> MakeRequest(const std::string& message, const char* contentType)
{
    const Platform& machine = Platform::instance();
    const std::string address = machine.settings.Get("TELEMETRY_ADDRESS");
    const std::string key = machine.settings.Get("TELEMETRY_KEY");
    if (address.empty() || key.empty())
        return std::nullopt;

    const Json baseData = Json::Object{
        {"message", message}, {"severityLevel", "Warning"}, {"properties", Json::Object{{"category", "ClientLog"}}}};
    const Json envelope = Json::Object{{"name", "Microsoft.ApplicationInsights." + key + ".Message"},
                                       {"time", RoundTripTime(machine.clock.UtcNow())},
                                       {"iKey", key},
                                       {"data", Json::Object{{"baseType", "MessageData"}, {"baseData", baseData}}}};
    return HttpRequest{.method = "POST",
                       .url = address + "/v2/track",
                       .headers = {{"Content-Type", contentType}},
                       .body = envelope.Dump()};
}

void LogFailure(const HttpResponse& response)
{
    if (!response.IsSuccess())
        DebugUtility::LogExceptionSilent(
            fmt::format("Failed to send log data. Status code: {0}, error: {1}", response.status, response.error));
}

}

void TelemetrySender::Queue(std::string_view category, const Json& data)
{
    // Only the exact name is dropped; a longer one that merely starts with Match is kept.
    if (std::ranges::count(kDroppedCategories, category))
        return;
    mPendingLogs.push_back({std::string(category), data.Dump()});
    if (mPendingLogs.size() > kQueueLimit)
        mPendingLogs.pop_front();
}

bool TelemetrySender::IsFlushDue() const
{
    return !mPendingLogs.empty() && FrameLoop::instance().frame().time > mLogUpdateTimer;
}

void TelemetrySender::Flush(std::string_view playerId)
{
    // The member is already empty when the first request is sent. A failed post is logged, not
    // queued again.
    for (const auto& [category, json] : std::exchange(mPendingLogs, {}))
        if (auto request =
                MakeRequest(fmt::format("[ANALYTICS] [{}] [{}] {}", category, playerId, json), "application/json"))
            Platform::instance().http.Send(std::move(*request), LogFailure);
    mLogUpdateTimer = FrameLoop::instance().frame().time + REPORT_INTERVAL;
}

void TelemetrySender::SendAzureAnalyticsRest_Http(std::string_view title, std::string_view report)
{
    if (auto request =
            MakeRequest(fmt::format("[ANALYTICS] [{}] {}", title, report), "application/json; charset=utf-8"))
    {
        // The response is discarded, so a failure here is not logged.
        request->timeout = std::chrono::seconds(1);
        HttpClient::SendAndWait(*request);
    }
}

}
