/*
 * Checks two texts that TarnwickDefaults derives from the device, its type and its time zone, by
 * setting the phone's facts or the clock's offset and reading the text back.
 */
#include "services/TestServices.h"
#include "services/events/TarnwickDefaults.h"

namespace
{

using namespace services;
using namespace std::chrono_literals;

struct EventDeviceFacts : TestServices
{};

TEST_F(EventDeviceFacts, AnAndroidScreenUnderSevenInchesIsAPhone)
{
    // The Android rows differ in their diagonal: 1080 by 1920 at 440 dpi is about 5.0 inches, 1600
    // by 2560 at 320 dpi about 9.4. An unknown type quotes the model on iOS and the platform on
    // Linux.
    const struct
    {
        const char* platform;
        const char* model;
        int width, height;
        float dpi;
        std::string_view type;
    } cases[] = {
        {"android", "", 1080, 1920, 440, "Phone"},
        {"android", "", 1600, 2560, 320, "Tablet"},
        {"ios", "iPad13,1", 2048, 2732, 264, "Tablet"},
        {"ios", "iPod9,1", 640, 1136, 326, "Phone"},
        {"ios", "Watch6,1", 396, 484, 326, R"(Unknown (model="Watch6,1"))"},
        {"linux", "PC", 1280, 720, 96, R"(Unknown (platform="linux"))"},
    };
    for (const auto& c : cases)
    {
        phone->system.facts = {
            .platform = c.platform, .model = c.model, .screenWidth = c.width, .screenHeight = c.height, .dpi = c.dpi};
        EXPECT_EQ(TarnwickDefaults::DeviceType(), c.type) << c.model;
    }
}

TEST_F(EventDeviceFacts, TheTimeZoneIsAnOffsetFromGreenwich)
{
    // The last row is -210 minutes: one sign covers hours and minutes, so neither "-04:30" nor
    // "-03:-30" will do.
    const std::pair<TimeSpan, std::string_view> cases[] = {
        {0h, "GMT+00:00"}, {9h + 30min, "GMT+09:30"}, {-3h, "GMT-03:00"}, {-3h - 30min, "GMT-03:30"}};
    for (const auto& [offset, text] : cases)
    {
        machine.clock.SetZoneOffset(offset);
        EXPECT_EQ(TarnwickDefaults::Timezone(), text);
    }
}

}
