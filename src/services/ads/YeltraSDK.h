#pragma once

#include "services/ads/AdsData.h"
#include "services/ads/EventReport.h"

#include <set>

namespace services
{

/// The game's wrapper around the ad-mediation plugin. It starts the mediation, holds one handler for each format that
/// is in use, and passes the plugin's events to the funnel and then to its listeners.
class YeltraSDK
{
public:
    using AdFormat = device::AdFormat;

    YeltraSDK(device::AdPlugin& plugin, EventDispatcher& dispatcher);

    void SetUserId(const std::string& userId) { mPlugin.SetUserId(userId); }
    void SetLoggingEnabled(bool enabled);
    void SetEventReportingEnabled(bool enabled) { mEventReport.EventLogging = enabled; }

    bool IsYeltraInitialized() const { return mPlugin.IsYeltraInitialized(); }
    /// Reports nothing when the mediation is already running.
    void StartYeltra(const device::InitParameters& parameters);

    bool IsReady(AdFormat format) const { return mAdHandlers.contains(format) && mPlugin.IsReady(format); }
    bool IsLoading(AdFormat format) const { return mAdHandlers.contains(format) && mPlugin.IsLoading(format); }
    /// Opens the format's handler. A call that cannot be made is raised like any other failure, here and in `Show`.
    void Preload(AdFormat format);
    void Show(AdFormat format, const device::ShowParams& parameters);
    /// Releases the format's advert. Its events reach nobody until the next `Preload`.
    void Dispose(AdFormat format);

    AdsData Describe(const device::AdEvent& event) const;

    Signal<bool, const std::string&> OnYeltraInitialized;
    Signal<const device::AdEvent&> OnAdEvent;

private:
    void Route(const device::AdEvent& event);

    device::AdPlugin& mPlugin;
    EventReport mEventReport;
    std::string mMediatorName;
    std::set<AdFormat> mAdHandlers;
    /// Released since their last `Preload`: one dismissal may still come for each.
    std::set<AdFormat> mReleased;
    bool mLoggingEnabled = false;
    Lifetime mLifetime;
};

}
