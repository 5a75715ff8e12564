/*
 * Fills the built-in table of application versions. The constructor passes each listed version
 * through `RulesOf`, so every entry it makes is live and has a function postfix derived from its
 * own version, while only the retired ones force an update.
 */
#include "model/design/VersionData.h"

#include "model/design/DataVersion.h"

namespace model
{
namespace
{

constexpr const char* kRetiredVersions[] = {"2025.1.4", "2025.1.5", "2025.1.6", "2025.1.7", "2025.2.0",
                                            "2025.3.0", "2025.3.1", "2025.3.2", "2025.4.0", "2025.4.1"};
constexpr const char* kPlayableVersions[] = {"2025.5.0", "2025.5.1"};

SpecificVersionData RulesOf(std::string_view version, bool mustUpdate)
{
    return {.isLive = true,
            .azureFunctionPostfix = "_" + DataVersionOf(version),
            .forceUpdateAndroid = mustUpdate,
            .forceUpdateIOS = mustUpdate};
}

}

VersionData::VersionData()
{
    // The playable loop runs second, so a version named in both lists would end up playable.
    for (const char* version : kRetiredVersions)
        data[version] = RulesOf(version, true);
    for (const char* version : kPlayableVersions)
        data[version] = RulesOf(version, false);
}

}
