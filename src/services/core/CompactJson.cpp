#include "services/core/CompactJson.h"

#include "platform/core/Unicode.h"

#include <cmath>

#include <fmt/format.h>

namespace services
{

namespace
{

std::string Quoted(std::string_view text)
{
    constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";

    std::string quoted = "\"";
    for (const char16_t unit : ToUtf16(text))
    {
        if (const size_t escape = kEscaped.find(unit); escape != kEscaped.npos)
            quoted += {'\\', kEscapes[escape]};
        else if (unit >= u' ' && unit <= u'~')
            quoted += static_cast<char>(unit);
        else
            quoted += fmt::format("\\u{:04x}", int{unit});
    }
    return quoted + '"';
}

}

std::string CompactJson::Serialize(const Json& value)
{
    std::vector<std::string> items;
    if (value.IsObject())
    {
        for (const auto& [name, member] : value.AsObject())
            items.push_back(Quoted(name) + ':' + Serialize(member));
        return fmt::format("{{{}}}", fmt::join(items, ","));
    }
    if (value.IsArray())
    {
        for (const Json& element : value.AsArray())
            items.push_back(Serialize(element));
        return fmt::format("[{}]", fmt::join(items, ","));
    }
    if (value.IsString())
        return Quoted(value.AsString());
    if (value.IsNumber() && !value.IsInteger() && std::isfinite(value.AsDouble()))
        return fmt::to_string(value.AsDouble());
    return value.Dump();
}

Json CompactJson::Deserialize(std::string_view text)
{
    try
    {
        return Json::Parse(text);
    }
    catch (const JsonError&)
    {
        return {};
    }
}

}
