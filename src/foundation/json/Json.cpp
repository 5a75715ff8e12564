/*
 * Parses JSON text into values, gives checked access to them and writes them out again. Parsing
 * first tries a fast reader for plain ASCII; when that gives up, the nlohmann library reads the
 * whole text from the start and its events build the value. The fast reader may therefore accept
 * only what the library would read to the same value. One-line output is likewise written
 * directly, and must match the library's, while indented and ASCII-only output goes through a copy
 * in the library's own type.
 */
#include "foundation/json/Json.h"

#include "foundation/json/AsciiJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

inline namespace foundation
{
namespace
{

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    // Stays null until a lone scalar arrives or the outermost container closes.
    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override
    {
        // Above the signed 64-bit maximum a whole number becomes a double and may lose its last
        // digits: 18446744073709551615 turns into 18446744073709551616.
        return value > std::numeric_limits<int64_t>::max() ? Add(static_cast<double>(value)) : Add(value);
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // JSON text has no binary values, so the text parser does not raise this event.
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        // The null holds the place until the member's value arrives. Repeated names are not
        // merged: both members stay, and Find picks the last.
        mOpen.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // Throwing from the event abandons the parse, so a half-built root never reaches the
        // caller.
        throw JsonError(error.what());
    }

private:
    bool Add(Json value)
    {
        // With nothing open the value is the whole document. In a list it is appended, and in an
        // object it fills the place that key() has just made.
        if (mOpen.empty())
            root = std::move(value);
        else if (mOpen.back().IsArray())
            mOpen.back().AsArray().push_back(std::move(value));
        else
            mOpen.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Tested before the push, so 100 containers may be open at once and the next one throws.
        // The fast reader draws the line at the same depth.
        if (mOpen.size() == Json::kMaximumDepth)
            throw JsonError("The JSON is nested too deeply");
        mOpen.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // The container has to leave the stack before Add, which takes the top of the stack for
        // the parent. In [[1]] the inner list closes first and is appended to the outer one, which
        // becomes the root when it closes in turn.
        Json container = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(container));
    }

    // The containers begun but not yet ended, the outermost first.
    std::vector<Json> mOpen;
};

nlohmann::ordered_json ForWriting(const Json& value)
{
    if (value.IsObject())
    {
        // This type is a vector of pairs, and emplace_back does not look for an equal name. Member
        // order is kept and a repeated name is written twice, just as WriteCompact does.
        nlohmann::ordered_json::object_t object;
        object.reserve(value.AsObject().size());
        for (const auto& [name, member] : value.AsObject())
            object.emplace_back(name, ForWriting(member));
        return object;
    }
    if (value.IsArray())
    {
        nlohmann::ordered_json::array_t array;
        array.reserve(value.AsArray().size());
        for (const Json& element : value.AsArray())
            array.push_back(ForWriting(element));
        return array;
    }
    if (value.IsString())
        return value.AsString();
    // Has to come before the number test, which integers pass too: as a double, 3 would be written
    // as 3.0.
    if (value.IsInteger())
        return value.AsInteger();
    if (value.IsNumber())
        return value.AsDouble();
    if (value.IsBool())
        return value.AsBool();
    return nullptr;
}

/// Reads the common run of JSON, plain ASCII without `\\u` escapes, straight into a `Json`, as the library would read
/// it. Whatever it is not sure of, an error included, it leaves to the library: then `ok` is false.
class FastReader
{
public:
    explicit FastReader(std::string_view text) : mAt(text.data()), mEnd(text.data() + text.size()) {}

    std::optional<Json> Read()
    {
        Json value;
        SkipBlanks();
        if (!ReadValue(value, 0))
            return std::nullopt;
        SkipBlanks();
        // Anything but blanks after the value, as in `{} x`, gives up as well, which leaves the
        // error message to the library.
        return mAt == mEnd ? std::optional<Json>(std::move(value)) : std::nullopt;
    }

private:
    void SkipBlanks()
    {
        while (mAt != mEnd && (*mAt == ' ' || *mAt == '\n' || *mAt == '\r' || *mAt == '\t'))
            ++mAt;
    }

    // On a mismatch only blanks are consumed, so the caller can go on to try another character, as
    // ReadObject does with a comma and then a closing brace.
    bool Take(char expected)
    {
        SkipBlanks();
        if (mAt == mEnd || *mAt != expected)
            return false;
        ++mAt;
        return true;
    }

    // Looks no further than the word itself. In `truex` the x is left over, and the caller fails
    // on it.
    bool Word(std::string_view word)
    {
        // The length is compared first, since the view would otherwise reach past the end of the
        // text.
        if (static_cast<size_t>(mEnd - mAt) < word.size() || std::string_view(mAt, word.size()) != word)
            return false;
        mAt += word.size();
        return true;
    }

    // Expects the blanks to be skipped already. `depth` is the number of containers around this
    // value.
    bool ReadValue(Json& value, size_t depth)
    {
        if (mAt == mEnd)
            return false;
        switch (*mAt)
        {
        case '{':
            return ReadObject(value, depth + 1);
        case '[':
            return ReadArray(value, depth + 1);
        case '"':
        {
            std::string text;
            if (!ReadString(text))
                return false;
            value = Json(std::move(text));
            return true;
        }
        case 't':
            // The value is set before the word is checked. That does not matter, because a false
            // result discards everything read so far.
            value = true;
            return Word("true");
        case 'f':
            value = false;
            return Word("false");
        case 'n':
            value = nullptr;
            return Word("null");
        default:
            return ReadNumber(value);
        }
    }

    bool ReadObject(Json& value, size_t depth)
    {
        if (depth > Json::kMaximumDepth)
            return false;
        ++mAt;
        Json::Object members;
        if (Take('}'))
            return (value = Json(std::move(members)), true);
        do
        {
            SkipBlanks();
            std::string name;
            // A name is required after each comma, so the trailing comma in `{"a":1,}` ends the
            // fast read here.
            if (mAt == mEnd || *mAt != '"' || !ReadString(name) || !Take(':'))
                return false;
            SkipBlanks();
            // The value is read straight into its place in the list. The reference holds
            // meanwhile, because nested values grow their own containers and not `members`.
            Json& member = members.emplace_back(std::move(name), nullptr).second;
            if (!ReadValue(member, depth))
                return false;
        } while (Take(','));
        if (!Take('}'))
            return false;
        value = Json(std::move(members));
        return true;
    }

    bool ReadArray(Json& value, size_t depth)
    {
        if (depth > Json::kMaximumDepth)
            return false;
        ++mAt;
        Json::Array elements;
        if (Take(']'))
            return (value = Json(std::move(elements)), true);
        do
        {
            SkipBlanks();
            if (!ReadValue(elements.emplace_back(), depth))
                return false;
        } while (Take(','));
        if (!Take(']'))
            return false;
        value = Json(std::move(elements));
        return true;
    }

    bool ReadString(std::string& text)
    {
        ++mAt;
        while (mAt != mEnd)
        {
            // Copies a whole run of ordinary characters at once instead of one at a time.
            const char* plain = mAt;
            while (mAt != mEnd && *mAt != '"' && *mAt != '\\' && static_cast<unsigned char>(*mAt) >= 0x20 &&
                   static_cast<unsigned char>(*mAt) < 0x80)
                ++mAt;
            text.append(plain, mAt);
            if (mAt == mEnd)
                return false;
            if (*mAt == '"')
                return (++mAt, true);
            // The run ended at a backslash, a control character or a byte outside ASCII. Only the
            // backslash is handled here. A raw control character is an error in JSON and the other
            // bytes need their UTF-8 checked, so both go to the library, as does a text that stops
            // right after the backslash.
            if (*mAt != '\\' || ++mAt == mEnd)
                return false;
            switch (*mAt++)
            {
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            case '/':
                text += '/';
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            default:
                return false;
            }
        }
        return false;
    }

    /// As the grammar has it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumber(Json& value)
    {
        const char* start = mAt;
        // Returns how many digits it passed, which is how `1.` and `1e` are found to lack theirs.
        const auto digits = [this] {
            const char* first = mAt;
            while (mAt != mEnd && *mAt >= '0' && *mAt <= '9')
                ++mAt;
            return mAt - first;
        };
        if (mAt != mEnd && *mAt == '-')
            ++mAt;
        if (mAt == mEnd || *mAt < '0' || *mAt > '9')
            return false;
        // A leading zero stands alone: `012` ends after the 0, and the caller fails on the
        // remaining 12.
        if (*mAt == '0')
            ++mAt;
        else
            digits();
        // Goes by the notation and not the value: 100 is an integer, while 100.0 and 1e2 are
        // doubles.
        bool isWhole = true;
        if (mAt != mEnd && *mAt == '.')
        {
            ++mAt;
            isWhole = false;
            if (digits() == 0)
                return false;
        }
        if (mAt != mEnd && (*mAt == 'e' || *mAt == 'E'))
        {
            ++mAt;
            isWhole = false;
            if (mAt != mEnd && (*mAt == '+' || *mAt == '-'))
                ++mAt;
            if (digits() == 0)
                return false;
        }
        if (isWhole)
        {
            int64_t whole = 0;
            const auto [end, error] = std::from_chars(start, mAt, whole);
            // A number beyond 64 bits fails here and goes to the library, whose events deliver it
            // as a double. The value is stored only once the conversion has used up every
            // character.
            return error == std::errc() && end == mAt && (value = Json(whole), true);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(start, mAt, number);
        // Numbers out of a double's range, such as 1e400 or 1e-400, are left to the library as
        // well.
        return error == std::errc() && end == mAt && std::isfinite(number) && (value = Json(number), true);
    }

    const char* mAt;
    const char* mEnd;
};

/// Writes a string as the library does, which is what every stored record holds. Plain ASCII, by far the most
/// common, is written here; a string with other bytes goes to the library, which checks and mends its UTF-8.
void WriteString(const std::string& text, std::string& out)
{
    const bool isPlain = std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
    if (!isPlain)
    {
        // The library adds the quotes itself. With this handler it puts U+FFFD in place of invalid
        // bytes, where its default is to throw.
        out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    // Start of the run not yet written. Ordinary characters are only passed over, and the run is
    // appended in one piece at the next escape or at the end: `ab"c` gives ab, the escaped quote,
    // then c.
    size_t plainFrom = 0;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const auto each = static_cast<unsigned char>(text[at]);
        if (each >= 0x20 && each != '"' && each != '\\')
            continue;
        out.append(text, plainFrom, at - plainFrom);
        plainFrom = at + 1;
        switch (each)
        {
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += fmt::format("\\u{:04x}", each);
        }
    }
    out.append(text, plainFrom);
    out += '"';
}

/// On one line, byte for byte as the library writes it, without first copying the value into the library's own.
void WriteCompact(const Json& value, std::string& out)
{
    if (value.IsObject())
    {
        out += '{';
        for (bool isFirst = true; const auto& [name, member] : value.AsObject())
        {
            // The exchange returns the old flag and clears it, so a comma precedes each member but
            // the first.
            if (!std::exchange(isFirst, false))
                out += ',';
            WriteString(name, out);
            out += ':';
            WriteCompact(member, out);
        }
        out += '}';
    }
    else if (value.IsArray())
    {
        out += '[';
        for (bool isFirst = true; const Json& element : value.AsArray())
        {
            if (!std::exchange(isFirst, false))
                out += ',';
            WriteCompact(element, out);
        }
        out += ']';
    }
    else if (value.IsString())
        WriteString(value.AsString(), out);
    else if (value.IsInteger())
    {
        // Room enough for the longest 64-bit integer, a sign and 19 digits, so the conversion
        // cannot fail.
        char text[24];
        out.append(text, std::to_chars(text, std::end(text), value.AsInteger()).ptr);
    }
    else if (value.IsNumber())
    {
        const double number = value.AsDouble();
        // JSON has no notation for infinity or NaN, and the library writes null for them too.
        if (!std::isfinite(number))
            out += "null";
        else
        {
            char text[64];
            // The library's own routine keeps the output identical to its dump. It writes 3 as
            // 3.0, so the value is read back as a double and not as an integer.
            out.append(text, nlohmann::detail::to_chars(text, std::end(text), number));
        }
    }
    else if (value.IsBool())
        out += value.AsBool() ? "true" : "false";
    else
        out += "null";
}

// Goes through the shortest decimal text of the float: 0.1f becomes the text 0.1 and then the
// double 0.1, where plain widening would give 0.10000000149011612.
double ShortestDouble(float value)
{
    char text[32];
    double shortest = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, shortest);
    // Falls back to plain widening unless the result converts to the very same float. NaN takes
    // this way too, as it never equals itself.
    return static_cast<float>(shortest) == value ? shortest : value;
}

}

// A default value is null, because nullptr_t is the first alternative of the variant.
Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// clang-format off
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : mValue(value) {}
Json::Json(Whole whole) : mValue(whole.value) {}
Json::Json(float value) : mValue(ShortestDouble(value)) {}
Json::Json(double value) : mValue(value) {}
// The pointer must not be null, since a std::string is built from it.
Json::Json(const char* value) : mValue(std::string(value)) {}
Json::Json(std::string_view value) : mValue(std::string(value)) {}
Json::Json(std::string value) : mValue(std::move(value)) {}
Json::Json(Array value) : mValue(std::move(value)) {}
Json::Json(Object value) : mValue(std::move(value)) {}

bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(mValue); }
bool Json::IsBool() const { return std::holds_alternative<bool>(mValue); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(mValue); }
// Holds for integers too, so code that treats the two differently has to ask IsInteger first.
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
bool Json::IsString() const { return std::holds_alternative<std::string>(mValue); }
bool Json::IsArray() const { return std::holds_alternative<Array>(mValue); }
bool Json::IsObject() const { return std::holds_alternative<Object>(mValue); }

bool Json::AsBool() const { return As<bool>("true or false"); }
int64_t Json::AsInteger() const { return As<int64_t>("a whole number"); }
// As<double> alone would refuse an integer. Above 2^53 the conversion may round: 9007199254740993
// gives 9007199254740992.
double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
// Borrows the check of the const version. Casting the const away is allowed because this overload
// is only called on a value that is not const.
Json::Array& Json::AsArray() { return const_cast<Array&>(As<Array>("a list")); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(As<Object>("an object")); }
// clang-format on

template <class Kind>
const Kind& Json::As(const char* kindName) const
{
    if (const Kind* value = std::get_if<Kind>(&mValue))
        return *value;
    throw JsonError(std::string("Expected ") + kindName);
}

Json Json::Parse(std::string_view text)
{
    if (std::optional<Json> read = FastReader(text).Read())
        return *std::move(read);
    Builder builder;
    // The returned flag can be ignored, because every failure leaves the builder as an exception.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const
{
    // Zero does not count as compact: the library then still breaks the lines, only without
    // indenting them.
    if (indent < 0)
    {
        std::string text;
        WriteCompact(*this, text);
        return text;
    }
    return ForWriting(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpAscii(const Json& value)
{
    return ForWriting(value).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const
{
    // Searches from the back, so that in `{"a":1,"a":2}` the name a gives 2. The pointer leads
    // into this value and may dangle once members are added.
    if (const Object* object = std::get_if<Object>(&mValue))
        for (auto member = object->rbegin(); member != object->rend(); ++member)
            if (member->first == name)
                return &member->second;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    // One shared null stands in for every absent member, so a reference can be returned and
    // lookups can be chained: value["a"]["b"] is null when a is missing.
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json value)
{
    if (IsNull())
        mValue = Object{};
    // A known name keeps its position and a new one goes to the end. On a value that is neither
    // null nor an object, Find returns nothing and AsObject throws.
    if (const Json* member = Find(name))
        *const_cast<Json*>(member) = std::move(value);
    else
        AsObject().emplace_back(name, std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // The kind counts as well as the content: the integer 1 differs from the double 1.0, and
    // objects with the same members in another order are unequal.
    return mValue == other.mValue;
}

}
