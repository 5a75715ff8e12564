#pragma once

#include "foundation/json/Json.h"
#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>

// Reads and writes records, and the values that they are made of. Include it from .cpp files only.

inline namespace foundation
{

enum class JsonRules
{
    /// For requests, results and content. An enumeration is a member's name or its number.
    Plain,
    /// For title data, user records and match saves. An enumeration's number is a position among its members, an
    /// unknown name gives the first member, and a text gives a 64-bit integer zero.
    KVOSerializationStrategy,
    /// For the requests that the backend takes: as `Plain`, but a number must be written as one, never as text.
    Request,
};

/// How one type is read and written. A type with a JSON form of its own specialises it, in its own header.
/// `Read` is never given null, and gets a default-constructed value to fill.
template <class T>
struct JsonCodec;

/// Replaces `value` by what the JSON holds. Throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value, JsonRules rules)
{
    value = T();
    if (!json.IsNull())
        JsonCodec<T>::Read(json, value, rules);
}

template <class T>
T FromJson(const Json& json, JsonRules rules = JsonRules::Plain)
{
    T value = T();
    if (!json.IsNull())
        JsonCodec<T>::Read(json, value, rules);
    return value;
}

template <class T>
Json ToJson(const T& value)
{
    return JsonCodec<T>::Write(value);
}

/// Throws `JsonError`. To tell the text "null" from a record of defaults, ask for a `std::optional<T>`.
template <class T>
T Deserialise(std::string_view text, JsonRules rules = JsonRules::Plain)
{
    return FromJson<T>(Json::Parse(text), rules);
}

template <class T>
std::string Serialise(const T& value)
{
    return ToJson(value).Dump();
}

namespace codec
{

bool ReadBool(const Json& json);
int64_t ReadInteger(const Json& json, int64_t lowest, int64_t highest, JsonRules rules);
double ReadReal(const Json& json, double largest, JsonRules rules);
std::string ReadString(const Json& json);
DateTime ReadDateTime(const Json& json);
int32_t ReadEnum(const Json& json, const EnumTable& table, JsonRules rules);
/// The text of a map's key, whatever its type.
std::string KeyText(const Json& key);

// A number, list or object where a list or object of another kind belongs counts as null; a text or a flag fails.
const Json::Array* ElementsOf(const Json& json);
const Json::Object* MembersOf(const Json& json);

/// Whether JSON of the wrong kind gives a nullable `T` nothing.
template <class T>
bool CountsAsNull(const Json& json)
{
    if constexpr (std::is_same_v<T, std::string>)
        return !json.IsString() && !json.IsBool();
    else if constexpr (Record<T> || requires { typename T::mapped_type; })
        return !MembersOf(json);
    else if constexpr (requires { typename T::value_type; })
        return !ElementsOf(json);
    else
        return false;
}

/// One row of a record's field table. Types are erased, so that a record costs the compiler little.
struct FieldReader
{
    template <class T>
    FieldReader(T& field)
        : value(&field),
          read([](const Json& json, void* target, JsonRules rules) { ReadJson(json, *static_cast<T*>(target), rules); })
    {}

    void* value;
    void (*read)(const Json&, void*, JsonRules);
};

struct FieldWriter
{
    template <class T>
    FieldWriter(const T& field)
        : value(&field), write([](const void* source) { return ToJson(*static_cast<const T*>(source)); })
    {}

    const void* value;
    Json (*write)(const void*);
};

using FieldNames = std::vector<std::string_view>;

FieldNames SplitFieldNames(std::string_view list);
void ReadFields(const Json& json, const FieldNames& names, std::initializer_list<FieldReader> fields, JsonRules rules);
void WriteFields(Json& json, const FieldNames& names, std::initializer_list<FieldWriter> fields);

}

template <Record T>
struct JsonCodec<T>
{
    using Base = typename T::RecordBase;

    static const codec::FieldNames& Names()
    {
        static const codec::FieldNames names = codec::SplitFieldNames(T::kFieldNames);
        return names;
    }

    static void Read(const Json& json, T& record, JsonRules rules)
    {
        if constexpr (!std::is_void_v<Base>)
            JsonCodec<Base>::Read(json, record, rules);
        record.VisitFields([&](auto&... field) { codec::ReadFields(json, Names(), {field...}, rules); });
    }

    static Json Write(const T& record)
    {
        Json json = Json::Object{};
        if constexpr (!std::is_void_v<Base>)
            json = JsonCodec<Base>::Write(record);
        const_cast<T&>(record).VisitFields(
            [&](const auto&... field) { codec::WriteFields(json, Names(), {field...}); });
        return json;
    }
};

template <>
struct JsonCodec<Json>
{
    static void Read(const Json& json, Json& value, JsonRules) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct JsonCodec<bool>
{
    static void Read(const Json& json, bool& value, JsonRules) { value = codec::ReadBool(json); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct JsonCodec<T>
{
    static void Read(const Json& json, T& value, JsonRules rules)
    {
        using Range = std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>;
        const bool isIgnoredText = std::is_same_v<T, int64_t> && rules == JsonRules::KVOSerializationStrategy &&
                                   json.IsString() && !json.AsString().empty();
        if (!isIgnoredText)
            value = static_cast<T>(
                codec::ReadInteger(json, std::numeric_limits<Range>::min(), std::numeric_limits<Range>::max(), rules));
    }
    static Json Write(T value) { return value; }
};

template <std::floating_point T>
struct JsonCodec<T>
{
    static void Read(const Json& json, T& value, JsonRules rules)
    {
        value = static_cast<T>(codec::ReadReal(json, std::numeric_limits<T>::max(), rules));
    }
    static Json Write(T value) { return value; }
};

template <>
struct JsonCodec<std::string>
{
    static void Read(const Json& json, std::string& value, JsonRules) { value = codec::ReadString(json); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct JsonCodec<DateTime>
{
    static void Read(const Json& json, DateTime& value, JsonRules) { value = codec::ReadDateTime(json); }
    static Json Write(DateTime value) { return FormatIso8601(value); }
};

template <NamedEnum E>
struct JsonCodec<E>
{
    static void Read(const Json& json, E& value, JsonRules rules)
    {
        value = static_cast<E>(codec::ReadEnum(json, EnumTableOf<E>(), rules));
    }
    static Json Write(E value) { return EnumName(value); }
};

template <class T>
struct JsonCodec<std::optional<T>>
{
    static void Read(const Json& json, std::optional<T>& value, JsonRules rules)
    {
        if (!codec::CountsAsNull<T>(json))
            value = FromJson<T>(json, rules);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>>
{
    using Value = std::remove_const_t<T>;

    static void Read(const Json& json, std::shared_ptr<T>& value, JsonRules rules)
    {
        if (!codec::CountsAsNull<Value>(json))
            value = std::make_shared<Value>(FromJson<Value>(json, rules));
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson<Value>(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::vector<T>>
{
    static void Read(const Json& json, std::vector<T>& list, JsonRules rules)
    {
        if (const Json::Array* elements = codec::ElementsOf(json))
            for (const Json& element : *elements)
                list.push_back(FromJson<T>(element, rules));
    }

    static Json Write(const auto& list)
    {
        Json::Array elements;
        elements.reserve(list.size());
        for (const T& element : list)
            elements.push_back(ToJson(element));
        return elements;
    }
};

template <class T, size_t Length>
struct JsonCodec<std::array<T, Length>>
{
    static void Read(const Json& json, std::array<T, Length>& list, JsonRules rules)
    {
        if (json.AsArray().size() != Length)
            throw JsonError("Expected a list of " + std::to_string(Length));
        for (size_t i = 0; i < Length; ++i)
            ReadJson(json.AsArray()[i], list[i], rules);
    }
    static Json Write(const std::array<T, Length>& list) { return JsonCodec<std::vector<T>>::Write(list); }
};

template <class T>
concept MapLike = requires
{
    typename T::mapped_type;
};

/// `std::map` and `OrderedMap`, keyed by texts, numbers or enumerations.
template <MapLike Map>
struct JsonCodec<Map>
{
    static void Read(const Json& json, Map& map, JsonRules rules)
    {
        // A key is always text, whatever it stands for.
        const JsonRules keyRules = rules == JsonRules::Request ? JsonRules::Plain : rules;
        if (const Json::Object* members = codec::MembersOf(json))
            for (const auto& [key, member] : *members)
                if (!map.try_emplace(FromJson<typename Map::key_type>(key, keyRules),
                                     FromJson<typename Map::mapped_type>(member, rules))
                         .second)
                    throw JsonError("Repeated key: " + key);
    }

    static Json Write(const Map& map)
    {
        Json::Object members;
        for (const auto& [key, value] : map)
            members.emplace_back(codec::KeyText(ToJson(key)), ToJson(value));
        return members;
    }
};

}
