#pragma once

#include "platform/core/Files.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Http.h"
#include "platform/core/Preferences.h"

#include <map>

inline namespace platform
{

/// What the game is told from outside: service addresses, keys and launch options. They are never stored or logged.
class Settings
{
public:
    /// The variables of the environment that begin with "ZEMBROLT_", named without it, and "LOCALE" from the
    /// system's language unless it is among them.
    static Settings FromEnvironment();

    /// Empty when it is not set.
    std::string Get(std::string_view name) const;
    void Set(std::string name, std::string value) { mValues[std::move(name)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> mValues;
};

/// What every layer may use of the machine. The program makes one, which outlives reloads of the game.
class Platform : public SingleInstance<Platform>
{
public:
    Platform(const Clock& deviceClock, std::filesystem::path dataPath, Settings givenSettings = {});

    const Clock& clock;
    FrameLoop loop;
    Settings settings;
    const Folder dataFolder;
    Preferences preferences;
    HttpClient http;
};

}
