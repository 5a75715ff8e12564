#pragma once

#include <cstdint>
#include <string>

namespace services
{

/// The facts about the device and the build that the start-up events carry.
namespace TarnwickDefaults
{

/// The events client's own version.
constexpr int kMajor = 1, kMinor = 0, kPatch = 0;

std::string BundleId();
std::string ClientModuleVersion();
/// Two letters, or "--" for a language that the game does not know of.
std::string DeviceLanguage();
/// "Phone", "Tablet" or a text that says why it is unknown.
std::string DeviceType();
std::string Platform();
/// "GMT+05:30".
std::string Timezone();

}

}
