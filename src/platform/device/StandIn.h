#pragma once

#include "platform/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace device
{

/// Base of the desktop's stand-ins for a phone's services. They keep their state in "device/" in the data folder,
/// and answer in a later frame as the real services do.
class StandIn
{
protected:
    void Later(std::function<void()> answer) const;

    /// Hands a state file to `read`, unless there is none. One that it cannot read is set aside.
    static void LoadState(std::string_view name, const std::function<void(const nlohmann::json&)>& read);
    /// False, after a warning, when the file could not be written.
    static bool SaveState(std::string_view name, const nlohmann::json& state);

    /// A GUID that is made on first use and then stays the same on this device.
    static std::string Identifier(std::string_view purpose);
    /// Whether `Identifier` has made the identifier for the purpose, or something stands where it is kept.
    static bool HasIdentifier(std::string_view purpose);

private:
    Lifetime mLifetime;
};

}
