/*
 * Records analytics events from three local services as lines of one journal file. Each service
 * passes its own sdk name and user to AnalyticsJournal::Write, which builds the JSON and appends
 * it, making room first when the file is nearly full. File errors end there as a warning in the
 * log, so they don't reach the code that sent the event.
 */
#include "platform/device/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/Platform.h"

#include <nlohmann/json.hpp>

namespace device
{

namespace
{

void DropOlderHalf(const Folder& folder)
{
    const std::string lines = folder.Read(AnalyticsJournal::kFileName).value_or("");
    // Starts half the limit before the end and cuts after the next line break, so what stays
    // begins with a whole line and is shorter than half the limit.
    const size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), AnalyticsJournal::kSizeLimit / 2));
    folder.Write(AnalyticsJournal::kFileName, lineEnd == lines.npos ? "" : lines.substr(lineEnd + 1));
}

void Append(const std::string& line)
{
    const Folder& folder = Platform::instance().dataFolder;
    const auto path = folder.PathOf(AnalyticsJournal::kFileName);
    std::error_code missing;
    // A file that does not exist yet sets the error code and skips the trimming. Because the test
    // is >=, the added line break still fits: size and line come to at most the limit less one.
    if (const auto size = file_size(path, missing); !missing && size + line.size() >= AnalyticsJournal::kSizeLimit)
        DropOlderHalf(folder);
    AppendToFile(path, line + '\n');
}

}

void AnalyticsJournal::Write(std::string_view sdk, std::string_view user, std::string_view event,
                             const EventValues& values)
{
    nlohmann::ordered_json entry = {{"time", FormatIso8601(Platform::instance().clock.UtcNow())},
                                    {"sdk", sdk},
                                    {"event", event},
                                    {"user", user},
                                    {"values", nlohmann::ordered_json::object()}};
    // Each value keeps its own JSON type. A name that occurs twice keeps its last value.
    for (const auto& [name, value] : values)
        std::visit([&, &key = name](const auto& plain) { entry["values"][key] = plain; }, value);

    // With the replace handler, text that is not valid UTF-8 is altered; the default handler would
    // throw.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    try
    {
        // A longer line is dropped without a warning. Below half the limit, a line fits after
        // DropOlderHalf has run.
        if (line.size() < kSizeLimit / 2)
            Append(line);
    }
    catch (const FileError& error)
    {
        Logger::Write(LogType::Warning, error.what());
    }
}

void LocalMobileAnalytics::CheckAndFixDependencies(std::function<void(const std::string&)> onChecked)
{
    Later([this, onChecked = std::move(onChecked)] { onChecked(dependencyStatus); });
}

void LocalMobileAnalytics::GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer)
{
    Later([onAnswer = std::move(onAnswer), id = Identifier("analytics")] { onAnswer(id); });
}

void LocalMobileAnalytics::LogEvent(std::string_view name, const EventValues& parameters)
{
    // Collection is off until it is enabled, and events logged before then are lost, not queued.
    if (mIsCollecting)
        AnalyticsJournal::Write("mobile", mUserId, name, parameters);
}

void LocalAttribution::Start(std::string_view, std::string_view, bool)
{
    // Carries the customer id known at this moment, so SetCustomerUserId has to come first for it
    // to appear here.
    SendEvent("start", {});
}

void LocalAttribution::SendEvent(std::string_view name, const EventValues& values)
{
    AnalyticsJournal::Write("attribution", mCustomerId, name, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    SendEvent("ad_revenue", {{"monetization_network", revenue.monetizationNetwork},
                             {"mediation_network", revenue.mediationNetwork},
                             {"revenue", revenue.revenue},
                             {"currency", revenue.currency}});
}

void LocalCustomAnalytics::CustomEvent(std::string_view name, const EventValues& values)
{
    AnalyticsJournal::Write("custom", {}, name, values);
}

}
