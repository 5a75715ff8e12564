/*
 * Describes the device and the build as plain text for events and metrics to carry. The answers
 * are worked out anew at each call from the device's facts, its language, the clock or the version
 * constants, and nothing is cached here.
 */
#include "services/events/TarnwickDefaults.h"

#include "foundation/text/Localisation.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"

#include <cmath>

#include <fmt/format.h>

namespace services
{

namespace
{

const device::DeviceFacts& Facts()
{
    return device::Device::instance().system.Facts();
}

}

std::string TarnwickDefaults::BundleId()
{
    return Facts().applicationId;
}

std::string TarnwickDefaults::ClientModuleVersion()
{
    return fmt::format("{}.{}.{}.0-zembrolt", kMajor, kMinor, kPatch);
}

std::string TarnwickDefaults::DeviceLanguage()
{
    const auto language = Localisation::deviceLanguage();
    return language ? Localisation::SystemLanguageTo2LetterCode(*language) : "--";
}

std::string TarnwickDefaults::DeviceType()
{
    constexpr float kSmallestTabletInches = 7;
    const device::DeviceFacts& facts = Facts();
    const auto modelIs = [&](const char* name) { return facts.model.find(name) != facts.model.npos; };

    // Pixels over dots per inch give inches, and the diagonal decides: 1200 by 2400 pixels at 400
    // dpi is 3 by 6 inches, a diagonal of about 6.7, hence a phone.
    if (facts.platform == "android")
        return std::hypot(facts.screenWidth / facts.dpi, facts.screenHeight / facts.dpi) < kSmallestTabletInches
                   ? "Phone"
                   : "Tablet";
    if (facts.platform != "ios")
        return fmt::format("Unknown (platform=\"{}\")", facts.platform);
    if (modelIs("iPhone") || modelIs("iPod"))
        return "Phone";
    return modelIs("iPad") ? "Tablet" : fmt::format("Unknown (model=\"{}\")", facts.model);
}

std::string TarnwickDefaults::Platform()
{
    return Facts().platform;
}

std::string TarnwickDefaults::Timezone()
{
    const Clock& clock = FrameLoop::instance().clock();
    const TimeSpan offset = clock.ZoneOffset(clock.UtcNow());
    // The size is taken without its sign, which is written apart: an offset of minus three and a
    // half hours gives GMT-03:30.
    const SpanComponents size = ComponentsOf(abs(offset));
    return fmt::format("GMT{}{:02}:{:02}", offset < TimeSpan::zero() ? '-' : '+', size.hours, size.minutes);
}

}
