/*
 * Polls the watchdog, sends its report with crash metadata to telemetry, and stores the time in
 * the preferences, where AdvertisementManager::SetupTask reads it back through LastReportTime to
 * decide on early ad set-up.
 */
#include "services/ads/PreemptANRs.h"

#include "foundation/text/Parsing.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/core/Features.h"
#include "services/core/Handled.h"

#include <fmt/format.h>

namespace services
{

namespace
{

constexpr std::string_view last_ANR_timestamp = "LastANRTimeStamp";
constexpr const char* kMetadataKeys[] = {"Branch",    "Revision",   "App State", "Game State",
                                         "PlayfabID", "TotalValue", "UIScreen",  "Last Ad Viewed"};

}

DateTime PreemptANRs::LastReportTime()
{
    return FromTicks(TryParseLong(Platform::instance().preferences.GetString(last_ANR_timestamp)).value_or(0));
}

void PreemptANRs::OnStart()
{
    device::Watchdog& watchdog = device::Device::instance().watchdog;
    if (!watchdog.IsStarted() && IsOn(Features::UseANRSupervisor))
        Handled([&] { watchdog.Start(); });
}

void PreemptANRs::OnUpdate()
{
    device::Device& phone = device::Device::instance();
    if (!phone.watchdog.IsStarted())
        return;
    Handled([&] {
        std::string report = phone.watchdog.GetReport();
        if (report.empty())
            return;
        // Last Ad Viewed is filled by AdvertisementManager::OnShown, so the report names the
        // network of the latest advert shown.
        for (const char* key : kMetadataKeys)
            report += fmt::format("\n {}: {}", key, phone.crashMetadata[key]);
        mAnalytics.SendAzureAnalytics("ANR_Report", report);

        Platform& machine = Platform::instance();
        // Comes after sending, so an exception there leaves the older time in place. The time is
        // that of this poll, not of the hang.
        machine.preferences.SetString(last_ANR_timestamp, std::to_string(ToTicks(machine.clock.UtcNow())));
        machine.preferences.Save();
    });
}

}
