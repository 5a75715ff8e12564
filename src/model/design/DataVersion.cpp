/*
 * Derives the data version from the application version by replacing everything after the second
 * dot with 0.
 */
#include "model/design/DataVersion.h"

#include "platform/core/Version.h"

#include <algorithm>

namespace model
{

std::string DataVersionOf(std::string_view applicationVersion)
{
    if (std::ranges::count(applicationVersion, '.') < 2)
        return {};
    const size_t secondDot = applicationVersion.find('.', applicationVersion.find('.') + 1);
    return std::string(applicationVersion.substr(0, secondDot)) + ".0";
}

const std::string& DataVersion()
{
    // Worked out on the first call and then kept, so the returned reference stays valid.
    static const std::string version = DataVersionOf(ApplicationVersion());
    return version;
}

}
