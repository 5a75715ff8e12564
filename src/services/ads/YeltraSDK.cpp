/*
 * Stands between the ad plugin and the game: calls go down to mPlugin, and its events come back
 * through Route, which filters, logs, reports and then raises OnAdEvent. mAdHandlers decides which
 * events pass. Preload has to open a format before its events get through, and Dispose closes it
 * again. A format is in mAdHandlers or in mReleased, never in both.
 */
#include "services/ads/YeltraSDK.h"

#include "foundation/util/Debug.h"

#include <fmt/format.h>

namespace services
{

namespace
{

using device::AdEvent;

constexpr const char* UnknownNetwork = "Unknown";

/// By mediation.
constexpr const char* kMediationNames[] = {"admob", "applovin", "ironSource"};

/// Nothing for a mediation that the wrapper does not know.
std::string getMediationName(device::YeltraMediation mediation)
{
    // A negative value turns into a very large index, so the single comparison below covers both
    // ends of the range.
    const auto index = static_cast<size_t>(ToIndex(mediation));
    return index < std::size(kMediationNames) ? kMediationNames[index] : "";
}

struct EventTexts
{
    std::string_view callback;
    /// Takes the network, the ad unit, the entry point and the error.
    std::string_view debugLine;
};

/// By kind of event.
constexpr EventTexts kEventTexts[] = {
    {"load", "Ad Loaded - Network: {0} - AdUnitId: {1}"},
    {"load failed", "Ad Load Failed"},
    {"show", "Ad Shown - Network: {0} - AdUnitId: {1} - EntryPoint: {2}"},
    {"show failed", "Ad Shown Failed - Network: {0} - AdUnitId: {1} - Message: {3}EntryPoint: {2}"},
    {"clicked", "Ad Shown Clicked - AdUnitId: {1} - EntryPoint: {2}"},
    {"dismissed", "Ad Dismissed - AdUnitId: {1} - EntryPoint: {2}"},
    {"impression registered", "Ad Impression registered - AdUnitId: {1} - EntryPoint: {2}"},
    {"rewarded", "Ad Rewarded - AdUnitId: {1} - EntryPoint: {2}"},
    {"expanded", "Ad Expanded - AdUnitId: {1} - EntryPoint: {2}"},
    {"collapsed", "Ad Collapsed - AdUnitId: {1} - EntryPoint: {2}"},
};

}

YeltraSDK::YeltraSDK(device::AdPlugin& plugin, EventDispatcher& dispatcher) : mPlugin(plugin), mEventReport(dispatcher)
{
    mPlugin.OnAdEvent.Connect(mLifetime, [this](const AdEvent& event) { Route(event); });
}

void YeltraSDK::SetLoggingEnabled(bool enabled)
{
    mLoggingEnabled = enabled;
    mPlugin.SetLoggingDebug(enabled);
}

void YeltraSDK::StartYeltra(const device::InitParameters& parameters)
{
    if (IsYeltraInitialized())
        return Debug::Log("Yeltra SDK has already been initialized - Mediation: " + mMediatorName);
    // Set before the start, because a callback or event may come during it and the funnel reports
    // carry this name.
    mMediatorName = getMediationName(parameters.Mediation);
    mPlugin.StartMediation(parameters, mLifetime.Guard([this](bool isInitialized, const std::string& error) {
        OnYeltraInitialized(isInitialized, error);
    }));
}

void YeltraSDK::Preload(AdFormat format)
{
    // The handler has to be open before LoadAd, or Route would reject the events of this load,
    // including the failure raised below.
    mAdHandlers.insert(format);
    mReleased.erase(format);
    mEventReport.StartLoad(format, mMediatorName);
    if (!mPlugin.LoadAd(format))
        Route({.kind = AdEvent::Kind::FailedToLoad,
               .format = format,
               .network = UnknownNetwork,
               .error = "Unable to call the load function from the native wrapper AdHandler."});
}

void YeltraSDK::Show(AdFormat format, const device::ShowParams& parameters)
{
    if (!mPlugin.ShowAd(format, parameters))
        Route({.kind = AdEvent::Kind::ShowFailed,
               .format = format,
               .network = UnknownNetwork,
               .entryPointId = parameters.EntryPoint,
               .error = "Unable to call the show function from the native wrapper AdHandler."});
}

void YeltraSDK::Dispose(AdFormat format)
{
    // A second Dispose finds no handler and leaves the plugin alone, so callers need not track
    // whether one is open.
    if (mAdHandlers.erase(format))
    {
        mReleased.insert(format);
        mPlugin.Release(format);
    }
}

AdsData YeltraSDK::Describe(const AdEvent& event) const
{
    return {{event.adUnitId, event.requestId, mMediatorName, event.network, event.placementId, event.entryPointId},
            {event.revenue, event.currency, event.adUnitId, mMediatorName}};
}

void YeltraSDK::Route(const AdEvent& event)
{
    // Indexed by the kind's number, so the rows of kEventTexts have to stay in the order of
    // AdEvent::Kind.
    const EventTexts& texts = kEventTexts[ToIndex(event.kind)];
    // A reward releases the video before the dismissal that the plugin sends after it, so the one dismissal that
    // follows a release is expected and dropped quietly.
    if (!mAdHandlers.contains(event.format) && event.kind == AdEvent::Kind::Dismissed && mReleased.erase(event.format))
        return Debug::Log(fmt::format("The ad {} callback came after its AdHandler was released.", texts.callback));
    if (!mAdHandlers.contains(event.format))
        return DebugUtility::LogExceptionSilent(
            fmt::format("The ad {} callback didn't find the AdHandler to trigger the event.", texts.callback));

    if (mLoggingEnabled)
        Debug::Log("YeltraSDK - EngineWrapper - AdHandler - " + fmt::format(fmt::runtime(texts.debugLine),
                                                                            event.network, event.adUnitId,
                                                                            event.entryPointId, event.error));
    // The funnel comes before the listeners, because a listener may call Dispose. On Rewarded the
    // manager does: reward_trigger has already been reported, the handler is gone, and the
    // dismissal that follows is dropped above without a dismiss step. A further dismissal would be
    // logged as an exception.
    mEventReport.Report(event, mMediatorName);
    OnAdEvent(event);
}

}
