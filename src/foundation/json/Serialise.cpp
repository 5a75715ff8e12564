/*
 * Converts JSON to and from the fields of records. ReadFields and WriteFields walk a record's
 * names and its fields side by side, and the smaller readers turn single values into flags,
 * numbers, dates and enum members. A value that does not fit becomes a JsonError, to which
 * ReadFields adds the member's name. The JsonRules passed along decide how strictly numbers are
 * taken and how enums are resolved.
 */
#include "foundation/json/Serialise.h"

#include "foundation/text/Parsing.h"
#include "platform/core/Log.h"

#include <cmath>

#include <fmt/format.h>

inline namespace foundation
{
namespace
{

template <class Value>
Value Converted(const Json& text, std::optional<Value> (*parse)(std::string_view))
{
    if (const auto value = parse(text.AsString()))
        return *value;
    throw JsonError("Cannot be converted: " + text.Dump());
}

// Null and numbers pass, and ElementsOf and MembersOf then return a null pointer for them.
void RefuseTextOrFlag(const Json& json)
{
    if (json.IsString() || json.IsBool())
        throw JsonError("Expected a list or an object");
}

void RefuseNumberAsText(const Json& json, JsonRules rules)
{
    if (rules == JsonRules::Request && json.IsString())
        throw JsonError("Expected a number, not the text " + json.Dump());
}

// The number is an index into the table and not a member's value: with the values 10, 20 and 30,
// position 1 gives 20.
int32_t EnumAtPosition(const EnumTable& table, int32_t position)
{
    if (position >= 0 && position < std::ssize(table.members()))
        return table.members()[position].value;
    Logger::Write(LogType::Log, fmt::format("{0}:{1}", table.typeName(), position));
    throw JsonError(fmt::format("{} is out of range for {}", position, table.typeName()));
}

}

bool codec::ReadBool(const Json& json)
{
    // Any number but zero counts as true, 0.5 included.
    if (json.IsNumber())
        return json.AsDouble() != 0;
    return json.IsString() ? Converted(json, TryParseBool) : json.AsBool();
}

int64_t codec::ReadInteger(const Json& json, int64_t lowest, int64_t highest, JsonRules rules)
{
    RefuseNumberAsText(json, rules);
    // Stays empty when a double is too large, which must be known before the cast, as casting such
    // a double is undefined. NaN fails the same comparison. Fractions round to the nearest, by
    // default with ties to even: 2.5 gives 2 and 3.5 gives 4.
    std::optional<int64_t> value;
    if (json.IsInteger())
        value = json.AsInteger();
    else if (json.IsString())
        value = Converted(json, TryParseLong);
    else if (const double rounded = std::nearbyint(json.AsDouble()); std::abs(rounded) < 0x1p63)
        value = static_cast<int64_t>(rounded);

    if (!value || *value < lowest || *value > highest)
        throw JsonError("Out of range: " + json.Dump());
    return *value;
}

double codec::ReadReal(const Json& json, double largest, JsonRules rules)
{
    RefuseNumberAsText(json, rules);
    const double value = json.IsString() ? Converted(json, TryParseDouble) : json.AsDouble();
    // Has to precede the clamp, which would let NaN through.
    if (std::isnan(value))
        throw JsonError("Not a number: " + json.Dump());
    // Cuts an excess instead of throwing as ReadInteger does: with a limit of 100, 250 gives 100.
    return std::clamp(value, -largest, largest);
}

std::string codec::ReadString(const Json& json)
{
    return CountsAsNull<std::string>(json) ? std::string() : json.AsString();
}

DateTime codec::ReadDateTime(const Json& json)
{
    if (json.IsNumber())
        return {};
    if (const auto moment = ParseIso8601(json.AsString()))
        return *moment;
    throw JsonError("Not a date and time: " + json.AsString());
}

int32_t codec::ReadEnum(const Json& json, const EnumTable& table, JsonRules rules)
{
    const std::string text = KeyText(json);
    // Names take precedence, and only text that names no member is tried as a number. That number
    // is a table position under the KVO rules and the enum's value under the others.
    if (const auto named = table.Find(text))
        return *named;
    const bool isKvo = rules == JsonRules::KVOSerializationStrategy;
    if (const auto number = TryParseInt(text))
        return isKvo ? EnumAtPosition(table, *number) : *number;
    if (!isKvo)
        throw JsonError(fmt::format("{} is no member of {}", text, table.typeName()));

    // Reached only under the KVO rules. The first member of the table stands in for unknown text,
    // so the table must not be empty.
    const EnumTable::Member& lowest = table.members().front();
    Logger::Write(LogType::Warning, fmt::format("Failed to parse value: {} of type: {} defaulting to: {}", text,
                                                table.typeName(), lowest.name));
    return lowest.value;
}

std::string codec::KeyText(const Json& key)
{
    if (key.IsString())
        return key.AsString();
    return key.IsNumber() && !key.IsInteger() ? fmt::format("{}", key.AsDouble()) : key.Dump();
}

const Json::Array* codec::ElementsOf(const Json& json)
{
    RefuseTextOrFlag(json);
    return json.IsArray() ? &json.AsArray() : nullptr;
}

const Json::Object* codec::MembersOf(const Json& json)
{
    RefuseTextOrFlag(json);
    return json.IsObject() ? &json.AsObject() : nullptr;
}

codec::FieldNames codec::SplitFieldNames(std::string_view list)
{
    FieldNames names = SplitDeclaration(list);
    for (std::string_view& name : names)
        if (name.ends_with('_'))
            name.remove_suffix(1);
    return names;
}

void codec::ReadFields(const Json& json, const FieldNames& names, std::initializer_list<FieldReader> fields,
                       JsonRules rules)
{
    RefuseTextOrFlag(json);
    // Declared outside the try, so that the handler can still name the field that failed. Fields
    // read before it keep their new values.
    auto name = names.begin();
    try
    {
        for (const FieldReader& field : fields)
        {
            if (const Json* member = json.Find(*name))
                field.read(*member, field.value, rules);
            // Advances for an absent member too, or the later fields would be read under the wrong
            // names.
            ++name;
        }
    }
    catch (const JsonError& error)
    {
        throw JsonError(fmt::format("{}: {}", *name, error.what()));
    }
}

void codec::WriteFields(Json& json, const FieldNames& names, std::initializer_list<FieldWriter> fields)
{
    auto name = names.begin();
    // Appends without looking for an equal name. `json` must already be an object, or AsObject
    // throws.
    for (const FieldWriter& field : fields)
        json.AsObject().emplace_back(*name++, field.write(field.value));
}

}
