/*
 * Translates advert events into funnel events and publishes them through the dispatcher. Report
 * looks the event's kind up in kSteps, which names the step and the facts that go with it, while
 * StartLoad has no event to look up and builds its payload itself. Both end in Submit, which adds
 * the common fields and does nothing while EventLogging is off.
 */
#include "services/ads/EventReport.h"

#include <algorithm>

namespace services
{

namespace
{

using device::AdFormat;
using enum device::AdEvent::Kind;

struct Step
{
    device::AdEvent::Kind kind;
    std::string_view name;
    std::vector<std::string_view> keys;
};

// A kind without a row, such as Shown, is not reported. Each key listed here has to exist in the
// facts that Report builds.
const Step kSteps[] = {
    {Loaded, "end_load_success", {"network", "request_id", "ad_unit_id"}},
    {FailedToLoad, "end_load_failure", {"request_id", "ad_unit_id", "failure_reason"}},
    {ImpressionRegistered, "show", {"network", "request_id", "ad_unit_id", "value", "placement_name"}},
    {ShowFailed, "unavailable", {"failure_reason", "network", "request_id", "ad_unit_id"}},
    {Clicked, "click", {"network", "request_id", "ad_unit_id"}},
    {Dismissed, "dismiss", {"network", "request_id"}},
    {Rewarded, "reward_trigger", {"network", "request_id", "ad_unit_id"}},
};

std::string ReportingName(AdFormat format)
{
    if (format == AdFormat::RewardedVideos)
        return "rewarded_video";
    return format == AdFormat::Interstitials ? "interstitial" : "banner";
}

}

void EventReport::StartLoad(AdFormat format, const std::string& mediator) const
{
    Submit(format, "start_load", Json::Object{{"request_id", ""}}, mediator);
}

void EventReport::Report(const device::AdEvent& event, const std::string& mediator) const
{
    const auto* step = std::ranges::find(kSteps, event.kind, &Step::kind);
    if (step == std::end(kSteps))
        return;

    const Json facts =
        Json::Object{{"network", event.network},
                     {"request_id", event.requestId},
                     {"ad_unit_id", event.adUnitId},
                     {"failure_reason", event.error},
                     {"value", event.revenue},
                     {"placement_name", event.entryPointId.empty() ? ReportingName(event.format) : event.entryPointId}};
    Json payload;
    // A click from the network UNKNOWN keeps just request_id and ad_unit_id, before Submit adds
    // its own fields.
    for (const std::string_view key : step->keys)
        if (key != "network" || event.network != "UNKNOWN")
            payload.Set(key, facts[key]);
    Submit(event.format, step->name, std::move(payload), mediator);
}

void EventReport::Submit(AdFormat format, std::string_view step, Json payload, const std::string& mediator) const
{
    if (!EventLogging)
        return;
    const bool isVideo = format == AdFormat::RewardedVideos;
    payload.Set("mediator", mediator);
    payload.Set("step", step);
    payload.Set("tech_version", "2.1.0");
    // Interstitials and banners share one event name, so type tells them apart, while the video
    // funnel needs none.
    if (!isVideo)
        payload.Set("type", ReportingName(format));
    mDispatcher.Publish(EventDispatcher::kAnalyticsEvent,
                        Json::Object{{"event_name", isVideo ? "video_ad_funnel" : "interstitial_banner_funnel"},
                                     {"payload", std::move(payload)}});
}

}
