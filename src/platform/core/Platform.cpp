/*
 * Collects launch settings from the environment and builds the services that the game runs on. The
 * data folder is prepared before the preferences are loaded from it.
 */
#include "platform/core/Platform.h"

#include <unistd.h>

inline namespace platform
{

namespace
{

/// The folder is the player's alone, and what a kill cut short in it is gone.
std::filesystem::path Created(std::filesystem::path folder)
{
    try
    {
        MakeFolders(folder);
    }
    catch (const FileError& error)
    {
        throw FileError("Could not make the data folder " + folder.string() + ": " + error.what());
    }
    KeepPrivate(folder);
    RemoveStaleDrafts(folder);
    return folder;
}

}

Settings Settings::FromEnvironment()
{
    Settings settings;
    // A later name overrides an earlier one, and an empty variable counts as unset: LANG=en_US
    // with LC_ALL=de_DE gives de_DE.
    for (const char* name : {"LANG", "LC_MESSAGES", "LC_ALL"})
        if (const char* locale = std::getenv(name); locale && *locale)
            settings.Set("LOCALE", locale);

    constexpr std::string_view kPrefix = "ZEMBROLT_";
    for (char** entry = environ; *entry; ++entry)
    {
        const std::string variable = *entry;
        // The first equals sign ends the name, so ZEMBROLT_A=b=c sets "A" to "b=c". This loop runs
        // after the locale is set, which lets ZEMBROLT_LOCALE win.
        if (const size_t equals = variable.find('='); variable.starts_with(kPrefix) && equals != variable.npos)
            settings.Set(variable.substr(kPrefix.size(), equals - kPrefix.size()), variable.substr(equals + 1));
    }
    return settings;
}

std::string Settings::Get(std::string_view name) const
{
    const auto entry = mValues.find(name);
    return entry == mValues.end() ? std::string() : entry->second;
}

// Members are built in the order of their declaration, not of this list. The HTTP client comes
// last, so its workers are joined while the loop still exists.
Platform::Platform(const Clock& deviceClock, std::filesystem::path dataPath, Settings givenSettings)
    : clock(deviceClock), loop(deviceClock), settings(std::move(givenSettings)),
      dataFolder(Created(std::move(dataPath))), preferences(dataFolder)
{}

}
