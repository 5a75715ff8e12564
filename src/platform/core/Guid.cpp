/*
 * Makes GUIDs at random or from a name and checks given ones, passing each through libuuid's
 * binary form so that the result is lower-case text.
 */
#include "platform/core/Guid.h"

#include <uuid/uuid.h>

inline namespace platform
{

namespace
{

std::string TextOf(const uuid_t guid)
{
    char text[UUID_STR_LEN];
    uuid_unparse_lower(guid, text);
    return text;
}

}

std::string NewGuid()
{
    uuid_t guid;
    uuid_generate_random(guid);
    return TextOf(guid);
}

std::string GuidFromName(std::string_view name)
{
    const uuid_t noNamespace = {};
    uuid_t guid;
    uuid_generate_sha1(guid, noNamespace, name.data(), name.size());
    return TextOf(guid);
}

std::optional<std::string> ParseGuid(std::string_view text)
{
    uuid_t guid;
    // The conversion to a C string would hide whatever follows an embedded null, so the view's own
    // length is tested first.
    if (text.size() != kEmptyGuid.size() || uuid_parse(std::string(text).c_str(), guid) != 0)
        return std::nullopt;
    return TextOf(guid);
}

}
