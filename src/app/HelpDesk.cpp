/*
 * Builds the path and query that open the help desk's request form with its fields filled in. The
 * values come from the report, the settings and the device's facts; the version and the operating
 * system are first made into tags, and every value is percent-encoded as the path is put together.
 */
#include "app/HelpDesk.h"

#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace app
{
namespace
{

constexpr std::string_view kDeviceClass = "ig_device_android";

/// The form's tags hold neither dots nor blanks.
std::string AsTag(std::string_view text)
{
    // Blanks go and dots become hyphens: "1.4 beta 2" gives "1-4beta2".
    std::string tag(text);
    std::erase(tag, ' ');
    std::ranges::replace(tag, '.', '-');
    return tag;
}

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Works byte by byte, so a blank becomes %20 and a UTF-8 "é" becomes %C3%A9. The cast keeps
    // bytes above 127 from being formatted as negative numbers where char is signed.
    for (const char byte : text)
        escaped += kUnreserved.find(byte) != text.npos ? std::string(1, byte)
                                                       : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return escaped;
}

}

std::string HelpDeskRequestPath(const ProblemReport& report)
{
    const Settings& settings = Platform::instance().settings;
    const device::DeviceFacts& phone = device::Device::instance().system.Facts();
    const std::string vipStatus = settings.Get("HELP_DESK_VIP_STATUS");
    Debug::LogFormat("RTD {} OS code {} VIP {} Country {}", report.lifetimeSpend, kDeviceClass, vipStatus,
                     report.countryCode);

    std::vector<std::pair<std::string_view, std::string>> query{
        {"ticket_form_id", settings.Get("HELP_DESK_FORM_ID")},
        {"tf_1001", "in-game_yes"},
        {"tf_1002", "channel_mobile"},
        {"tf_1003", report.playerID},
        {"tf_1004", phone.platform + " " + phone.model},
        {"tf_1005", AsTag(ApplicationVersion())},
        {"tf_1006", std::string(kDeviceClass)},
        {"tf_1007", AsTag(phone.operatingSystem)},
        {"tf_1008", report.countryCode},
        {"tf_1009", std::to_string(report.lifetimeSpend)},
        {"tf_1010", vipStatus},
    };
    // For other problems the field is left out, not sent empty.
    if (report.isTechnicalIssue)
        query.emplace_back("tf_1011", "toi_tech_ig");

    std::string path = "/hc/en-gb/requests/new";
    // The exchange below gives '?' for the first pair and '&' for each later one.
    char separator = '?';
    for (const auto& [key, value] : query)
        path += fmt::format("{}{}={}", std::exchange(separator, '&'), key, EscapeUrl(value));
    return path;
}

}
