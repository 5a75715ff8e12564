/*
 * Writes JSON as ASCII text after turning whole-valued doubles into integers, and reads text back
 * with a parse error turned into null.
 */
#include "services/core/CompactJson.h"

#include "foundation/json/AsciiJson.h"

#include <cmath>

namespace services
{

namespace
{

/// Whole numbers become integers, which the library writes without a fraction: 250, not 250.0. From 1e16 on its
/// exponent form is already the shortest.
Json WithWholeNumbers(const Json& value)
{
    constexpr double kLargestFixed = 1e16;
    if (value.IsObject())
    {
        Json::Object members;
        members.reserve(value.AsObject().size());
        for (const auto& [name, member] : value.AsObject())
            members.emplace_back(name, WithWholeNumbers(member));
        return members;
    }
    if (value.IsArray())
    {
        Json::Array elements;
        elements.reserve(value.AsArray().size());
        for (const Json& element : value.AsArray())
            elements.push_back(WithWholeNumbers(element));
        return elements;
    }
    // 3.0 becomes 3, while 2.5 stays a double. NaN fails the first comparison and infinity the
    // second, so neither reaches the cast, and the limit keeps the number well inside the range of
    // int64_t.
    if (value.IsNumber() && !value.IsInteger())
        if (const double number = value.AsDouble(); std::trunc(number) == number && std::abs(number) < kLargestFixed)
            return static_cast<int64_t>(number);
    return value;
}

}

std::string CompactJson::Serialize(const Json& value)
{
    return DumpAscii(WithWholeNumbers(value));
}

Json CompactJson::Deserialize(std::string_view text)
{
    try
    {
        return Json::Parse(text);
    }
    catch (const JsonError&)
    {
        // The text null gives the same result, so a caller cannot tell the two apart.
        return {};
    }
}

}
