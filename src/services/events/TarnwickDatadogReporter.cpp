/*
 * Sends a counter as one HTTP POST with a JSON body: a global part that names the application, its
 * version and its platform, and an events part with the metric itself. A random draw decides
 * whether a call is sent at all, and the value is scaled up by the same rate, so that totals still
 * come out about right. Without a METRICS_ADDRESS setting nothing is sent.
 */
#include "services/events/TarnwickDatadogReporter.h"

#include "platform/core/Platform.h"
#include "platform/core/Unicode.h"
#include "services/core/CompactJson.h"
#include "services/events/TarnwickDefaults.h"

#include <fmt/format.h>

namespace services
{

namespace
{

constexpr std::string_view kAppId = "tztarnwick";
constexpr size_t kLongestTag = 99;

Json TagList(const std::vector<TarnwickDatadogReporter::Tag>& tags)
{
    Json::Array list;
    for (const auto& [name, value] : tags)
        list.push_back(
            Json::Object{{"tagVal", Utf16Prefix(value, kLongestTag)}, {"tagName", Utf16Prefix(name, kLongestTag)}});
    return list;
}

Json GlobalPart()
{
    using namespace TarnwickDefaults;
    return Json::Object{{"appId", kAppId},
                        {"appVersion", fmt::format("{}.{}", kMajor, kMinor)},
                        {"environment", "production"},
                        {"platform", TarnwickDefaults::Platform()},
                        {"extraTags", TagList({{"bundleId", BundleId()},
                                               {"major", std::to_string(kMajor)},
                                               {"minor", std::to_string(kMinor)},
                                               {"patch", std::to_string(kPatch)}})}};
}

}

void TarnwickDatadogReporter::SendCounterMetric(std::string_view name, SampleRate rate, const std::vector<Tag>& tags,
                                                int value)
{
    const std::string address = Platform::instance().settings.Get("METRICS_ADDRESS");
    // The enumerator's number is the percentage itself and serves both the draw and the scaling: a
    // value of 1 at TenPercent goes out as 1 * 100 / 10 = 10.
    const int percent = static_cast<int>(rate);
    // At OnePercent the call goes through on a draw of 0 and stops at 1 or more.
    if (address.empty() || percent <= mRandom.Next(100))
        return;

    // A sampled count stands for the calls that were skipped.
    Json instance = Json::Object{{"value", value * 100 / percent}};
    if (!tags.empty())
        instance.Set("tags", TagList(tags));
    const Json event = Json::Object{
        {"name", fmt::format("{}.{}", kAppId, name)}, {"type", "counter"}, {"instances", Json::Array{instance}}};

    Platform::instance().http.Send(
        {.method = "POST",
         .url = address + "/client_metrics",
         .headers = {{"Content-Type", "text/plain; charset=utf-8"}},
         .body = CompactJson::Serialize(Json::Object{{"global", GlobalPart()}, {"events", Json::Array{event}}})},
        {});
}

}
