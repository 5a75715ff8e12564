// Json reads and writes most texts itself and leaves the rest to the JSON library. Every stored record and every
// answer between game and backend passes through it, so these tests hold it to the library on many seeded random
// documents: the same value or the same mistake when reading, the same bytes when writing.

#include "foundation/json/Json.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

/// What the library reads from a text, as `Json` promises it: numbers beyond a whole number's range are doubles,
/// repeated names are kept, and texts nested deeper than the maximum are refused.
struct LibraryReading
{
    // Empty when the library refused the text; then mistake holds its message, or "too deep" when
    // the nesting was what stopped it.
    std::optional<Json> value;
    std::string mistake;
};

// Builds a Json from the library's parse events. Containers still being filled wait in mOpen,
// outermost first; a finished value goes into the last of them, or becomes mRoot when none is
// open. A handler that returns false makes sax_parse stop and return false.
class LibraryReader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    static LibraryReading Read(const std::string& text)
    {
        LibraryReader reader;
        if (nlohmann::json::sax_parse(text, &reader) && !reader.mIsTooDeep)
            return {std::move(reader.mRoot), {}};
        // Excess depth is this reader's own finding, and the library has no message for it, so a
        // fixed word stands in. Read's callers get this word in place of mMistake, which stays
        // empty in that case.
        return {std::nullopt, reader.mIsTooDeep ? "too deep" : reader.mMistake};
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // The library reports whole numbers without a minus sign here. 9223372036854775807 still fits
    // int64_t and stays whole, while 9223372036854775808 becomes a double; a plain cast would turn
    // it negative.
    bool number_unsigned(uint64_t value) override
    {
        return value > uint64_t(std::numeric_limits<int64_t>::max()) ? Add(double(value)) : Add(int64_t(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(value); }
    // Belongs to the library's binary formats; a JSON text has no spelling that leads here.
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override
    {
        // The name goes in with null as a placeholder, which Add overwrites once the member's
        // value is complete. Appending without a search is what keeps repeated names as separate
        // members.
        mOpen.back().AsObject().emplace_back(name, nullptr);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // The library's own wording is kept to the letter, since the reading test compares it with
        // what JsonError says.
        mMistake = error.what();
        return false;
    }

private:
    bool Add(Json value)
    {
        // With no container open, this value is the whole document. In an object the value belongs
        // to the member that key() appended last, so key() must have run before it.
        if (mOpen.empty())
            mRoot = std::move(value);
        else if (mOpen.back().IsArray())
            mOpen.back().AsArray().push_back(std::move(value));
        else
            mOpen.back().AsObject().back().second = std::move(value);
        return true;
    }
    bool Open(Json container)
    {
        // Checked before pushing, so exactly kMaximumDepth containers may be open at once and the
        // next one is refused. The assignment yields true, so the negation sets the flag and
        // returns false in one step.
        if (mOpen.size() == Json::kMaximumDepth)
            return !(mIsTooDeep = true);
        mOpen.push_back(std::move(container));
        return true;
    }
    bool Close()
    {
        // The container has to leave mOpen before Add runs, because Add puts the value into
        // whatever is last there, and that must now be the parent. For [[1]] the inner array is
        // popped and then appended to the outer one.
        Json container = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(container));
    }

    Json mRoot;
    std::vector<Json> mOpen;
    std::string mMistake;
    bool mIsTooDeep = false;
};

// Rebuilds a Json in the library's types so that the library can write it. The ordered variant is
// needed because members must come out in the order they are held, not sorted by name.
nlohmann::ordered_json ToLibrary(const Json& value)
{
    if (value.IsObject())
    {
        nlohmann::ordered_json::object_t object;
        // Here emplace_back is the plain vector operation beneath the library's ordered map, so a
        // repeated name is appended again. The map's own emplace would drop the second one, and
        // the written bytes would differ.
        for (const auto& [name, member] : value.AsObject())
            object.emplace_back(name, ToLibrary(member));
        return object;
    }
    if (value.IsArray())
    {
        // Made explicitly as an array, because a default value is null and an empty list would
        // then be written as null instead of [].
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const Json& element : value.AsArray())
            array.push_back(ToLibrary(element));
        return array;
    }
    if (value.IsString())
        return value.AsString();
    // Asked before IsNumber, so that whole numbers reach the library as int64_t. As a double, 1
    // would be written 1.0 and large values would lose digits.
    if (value.IsInteger())
        return value.AsInteger();
    if (value.IsNumber())
        return value.AsDouble();
    if (value.IsBool())
        return value.AsBool();
    return nullptr;
}

std::string LibraryText(const Json& value)
{
    return ToLibrary(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Equal as stored: the same kinds, members in the same order, and doubles to the bit, so -0.0 differs from 0.0.
bool IsSame(const Json& one, const Json& other)
{
    if (one.IsObject() && other.IsObject())
        return std::ranges::equal(one.AsObject(), other.AsObject(), [](const auto& a, const auto& b) {
            return a.first == b.first && IsSame(a.second, b.second);
        });
    if (one.IsArray() && other.IsArray())
        return std::ranges::equal(one.AsArray(), other.AsArray(), IsSame);
    // A whole number never equals a double here, even when the amounts agree: 1 and 1.0 are
    // written differently, so taking one for the other would be a real difference in reading.
    if (one.IsInteger() || other.IsInteger())
        return one.IsInteger() && other.IsInteger() && one.AsInteger() == other.AsInteger();
    if (one.IsNumber() && other.IsNumber())
        return std::bit_cast<uint64_t>(one.AsDouble()) == std::bit_cast<uint64_t>(other.AsDouble());
    // What is left are strings, booleans, nulls and pairs of unlike kinds, for which Json's own
    // comparison is enough.
    return one == other;
}

/// Shows a text in a failure message with its unusual bytes spelled out, and not too much of it.
std::string Shown(const std::string& text)
{
    std::string shown;
    // The cut is made before spelling out, so the limit counts bytes of the original text. Bytes
    // from 0x80 up fail the range test whether char is signed or not, and the cast to unsigned
    // char keeps 0xff as \xff.
    for (const char each : text.substr(0, 300))
        shown += each >= 0x20 && each < 0x7f ? std::string(1, each)
                                             : fmt::format("\\x{:02x}", static_cast<unsigned char>(each));
    return text.size() > 300 ? shown + fmt::format("... ({} bytes)", text.size()) : shown;
}

/// Makes random JSON texts, well-formed or broken, with every spelling the grammar allows and many it forbids.
class TextMaker
{
public:
    // The seed decides all later draws, so the seed printed with a failure is enough to make the
    // same text again in the same build. Adding, removing or reordering a draw changes what the
    // existing seeds produce.
    explicit TextMaker(uint64_t seed) : mRandom(seed) {}

    std::string Document()
    {
        // Most records are plain ASCII, which is read on the quick path, so half the documents keep to it.
        mIsPlain = Chance(50);
        std::string text;
        Blanks(text);
        if (Chance(20))
            Nested(text, Below(6) + Json::kMaximumDepth - 3);
        else
            Value(text, Below(6));
        Blanks(text);
        // Damage is done last and to the finished text, so it can land anywhere, even in the
        // surrounding blanks.
        if (Chance(40))
            Break(text);
        return text;
    }

    /// A random value made directly, with strings of any bytes and doubles of any bits.
    Json Value(int depth)
    {
        mIsPlain = Chance(30);
        return MadeValue(depth);
    }

private:
    Json MadeValue(int depth)
    {
        // At depth 0 the draw leaves out cases 5 and 6, the containers, which is what ends the
        // recursion.
        switch (depth <= 0 ? Below(5) : Below(7))
        {
        case 0:
            return Pick<Json>({Json(), Json(true), Json(false)});
        case 1:
            return Whole();
        case 2:
            return AnyDouble();
        case 3:
            return Json(std::string(Bytes()));
        case 4:
            // A float goes in as a float, because Json writes it by its own shortest text: 0.1f
            // gives 0.1, while the same float widened to double would give 0.10000000149011612.
            return Json(static_cast<float>(AnyDouble().AsDouble()));
        case 5:
        {
            Json::Array elements(Below(5));
            for (Json& element : elements)
                element = MadeValue(depth - 1);
            return elements;
        }
        default:
        {
            Json::Object members;
            // The wanted count is drawn once and the size is what advances. After the first
            // member, one in five takes the first member's name again, so that writing repeated
            // names is covered.
            for (size_t count = Below(5); members.size() < count;)
                members.emplace_back(Chance(20) && !members.empty() ? members.front().first : Bytes(),
                                     MadeValue(depth - 1));
            return members;
        }
        }
    }

    // The bound must not be zero, as a remainder by zero is undefined. Callers with a possibly
    // empty text add one to the size or check for emptiness first.
    uint64_t Below(uint64_t bound) { return mRandom() % bound; }
    bool Chance(int percent) { return Below(100) < uint64_t(percent); }
    template <class Kind>
    Kind Pick(std::initializer_list<Kind> choices)
    {
        // The list is complete before the pick, so draws made inside the choices all happen,
        // whichever one is returned.
        return *(choices.begin() + Below(choices.size()));
    }

    void Blanks(std::string& text)
    {
        if (Chance(50))
            return;
        // One to four blanks from the four characters JSON counts as whitespace; \v and \f are not
        // among them and appear in Break's table instead.
        for (uint64_t count = Below(4) + 1; count > 0; --count)
            text += " \t\n\r"[Below(4)];
    }

    void Value(std::string& text, int depth)
    {
        // Cases 1 and 2 both make numbers, so half of the values at depth 0 are numbers, which
        // have the most edge cases. Arrays and objects need a depth above 0.
        switch (depth <= 0 ? Below(4) : Below(6))
        {
        case 0:
            text += Pick<const char*>({"null", "true", "false"});
            break;
        case 1:
        case 2:
            Number(text);
            break;
        case 3:
            String(text);
            break;
        case 4:
        {
            text += '[';
            for (uint64_t count = Below(5), at = 0; at < count; ++at)
            {
                Blanks(text);
                Value(text, depth - 1);
                Blanks(text);
                if (at + 1 < count)
                    text += ',';
            }
            Blanks(text);
            text += ']';
            break;
        }
        default:
        {
            text += '{';
            // Names are remembered as spelled, quotes and escapes included, so a repeated one is
            // byte for byte the same text.
            std::vector<std::string> names;
            for (uint64_t count = Below(5), at = 0; at < count; ++at)
            {
                Blanks(text);
                if (!names.empty() && Chance(20))
                    text += names[Below(names.size())];
                else
                {
                    names.emplace_back();
                    String(names.back());
                    text += names.back();
                }
                Blanks(text);
                text += ':';
                Blanks(text);
                Value(text, depth - 1);
                Blanks(text);
                if (at + 1 < count)
                    text += ',';
            }
            text += '}';
        }
        }
    }

    void Nested(std::string& text, size_t depth)
    {
        std::string closing;
        for (size_t level = 0; level < depth; ++level)
        {
            const bool isObject = Chance(30);
            text += isObject ? "{\"k\":" : "[";
            // Each closer goes in front of the earlier ones, because the innermost container must
            // close first: opening [ and then {"k": leaves }] to append.
            closing.insert(closing.begin(), isObject ? '}' : ']');
        }
        // May itself be an array or object, so a nest of exactly the maximum depth can still turn
        // out one level too deep.
        Value(text, 1);
        text += closing;
    }

    void Number(std::string& text)
    {
        switch (Below(6))
        {
        case 5:
        {
            // Long runs of zeros around a far exponent, which a reader must not count wrongly.
            const std::string zeros(Below(600), '0');
            text += Pick<std::string>({"0." + zeros + "1e" + std::to_string(Below(700)),
                                       "1" + zeros + "e-" + std::to_string(Below(700)), "1e" + zeros + "1",
                                       "-0e9" + zeros, "0." + zeros, "1." + zeros + "1", "9" + zeros});
            return;
        }
        case 0:
            // Values at the edges: both ends of int64_t and uint64_t with their neighbours, and
            // the limits of double. 1.7976931348623157e308 is the largest double and ...159e308
            // already overflows; 2.4703282292062327e-324 rounds to zero, while ...328e-324 rounds
            // up to the smallest double. 9007199254740993 is 2^53 + 1, which a detour through
            // double would turn into ...992.
            text += Pick<const char*>({"0",
                                       "-0",
                                       "0.0",
                                       "-0.0",
                                       "0e0",
                                       "-0E-0",
                                       "9223372036854775807",
                                       "9223372036854775808",
                                       "-9223372036854775808",
                                       "-9223372036854775809",
                                       "18446744073709551615",
                                       "18446744073709551616",
                                       "-18446744073709551616",
                                       "1e308",
                                       "1.7976931348623157e308",
                                       "1.7976931348623159e308",
                                       "1e309",
                                       "-1e309",
                                       "5e-324",
                                       "2.4703282292062327e-324",
                                       "2.4703282292062328e-324",
                                       "1e-400",
                                       "2.2250738585072011e-308",
                                       "4.9406564584124654e-324",
                                       "9007199254740993",
                                       "0.1e1",
                                       "1E+2",
                                       "1e-2",
                                       "100e-2",
                                       "123456789012345678901234567890"});
            return;
        case 1:
            text += fmt::format("{}", Whole().AsInteger());
            return;
        case 2:
            // As records hold them: the shortest text, then the same double spelled out in full.
            text += Json(AnyFiniteDouble()).Dump();
            return;
        case 3:
            // Seventeen significant digits are enough to identify any double. Whole amounts come
            // out without a point, 1.0 as 1, and so are read as whole numbers.
            text += fmt::format("{:.17g}", AnyFiniteDouble());
            return;
        default:
            break;
        }
        if (Chance(40))
            text += '-';
        // A leading zero must stand alone, as the grammar allows no digit after it. Otherwise up
        // to 19 digits keep near the int64_t range, and now and then up to 40 go far past it.
        if (Chance(30))
            text += '0';
        else
            Digits(text, 1, Chance(10) ? 40 : 19, true);
        if (Chance(50))
        {
            text += '.';
            Digits(text, 1, Chance(5) ? 800 : 20, false);
        }
        if (Chance(40))
        {
            text += Pick<char>({'e', 'E'});
            if (Chance(60))
                text += Pick<char>({'+', '-'});
            // Three digits already reach past the range of a double on both sides; five make
            // exponents such as 99999.
            Digits(text, 1, Chance(20) ? 5 : 3, false);
        }
    }

    void Digits(std::string& text, uint64_t least, uint64_t most, bool isLeading)
    {
        const uint64_t count = least + Below(most - least + 1);
        // The first digit of a whole part is drawn from 1 to 9, since 01 would be malformed;
        // digits after a point or an exponent may start with 0.
        for (uint64_t at = 0; at < count; ++at)
            text += static_cast<char>((isLeading && at == 0 ? '1' + Below(9) : '0' + Below(10)));
    }

    void String(std::string& text)
    {
        text += '"';
        const uint64_t pieces = Chance(3) ? 3000 : Below(12);
        for (uint64_t at = 0; at < pieces; ++at)
        {
            // Plain strings draw 0 or 4, meaning a short escape or a printable character, and so
            // stay ASCII. The others draw 0 to 7, where 4 to 7 all fall to the default, half of
            // the pieces.
            switch (mIsPlain ? Below(2) * 4 : Below(8))
            {
            case 0:
                text += fmt::format("\\{}", Pick<char>({'"', '\\', '/', 'b', 'f', 'n', 'r', 't'}));
                break;
            case 1:
            {
                // Any code point of the basic plane, surrogates aside, in either case of hex digit.
                uint64_t point = Below(0x10000);
                // A lone surrogate is a mistake, so that range is shifted down onto ordinary code
                // points: 0xd800 becomes 0xd000 and 0xdfff becomes 0xd7ff.
                if (point >= 0xd800 && point < 0xe000)
                    point -= 0x800;
                text += Chance(50) ? fmt::format("\\u{:04x}", point) : fmt::format("\\u{:04X}", point);
                break;
            }
            case 2:
            {
                // The offset above 0x10000 is split into two halves of ten bits. For U+1F600 it is
                // 0xf600: the upper bits 0x3d give d83d and the lower bits 0x200 give DE00.
                const uint64_t above = Below(0x100000);
                text += fmt::format("\\u{:04x}\\u{:04X}", 0xd800 + (above >> 10), 0xdc00 + (above & 0x3ff));
                break;
            }
            case 3:
                text += Pick<const char*>({"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xdf\xbf", "\xef\xbf\xbf",
                                           "\xf4\x8f\xbf\xbf", "\x7f", "\xef\xbb\xbf"});
                break;
            default:
                text += static_cast<char>(0x20 + Below(0x60));
                // A bare quote would end the string and a bare backslash would start an escape, so
                // both are swapped for a harmless letter.
                if (text.back() == '"' || text.back() == '\\')
                    text.back() = 'q';
            }
        }
        text += '"';
    }

    // Applies one random change that often, but not surely, makes the text malformed: a comma put
    // inside a string does no harm. The test therefore asks the library for the expected outcome
    // instead of assuming a refusal.
    void Break(std::string& text)
    {
        static constexpr std::array kWrong = {"01",        "-01",
                                              "00",        "-",
                                              "1.",        ".5",
                                              "+1",        "1e",
                                              "1e+",       "--1",
                                              "0x1F",      "NaN",
                                              "nan",       "Infinity",
                                              "-Infinity", "inf",
                                              "tru",       "nul",
                                              "fals",      "True",
                                              "\\x",       "\\u12",
                                              "\\uD800",   "\\udc00",
                                              "\\uD83Dx",  "\\uD83D\\u0041",
                                              "\\uZZZZ",   "\x01",
                                              "\x1f",      "\xff",
                                              "\xc3",      "\xed\xa0\x80",
                                              "\xc0\x80",  "\v",
                                              "\f",        "'a'",
                                              "//",        "/*c*/",
                                              "\0", // inserted as the one NUL byte
                                              ",",         ":",
                                              "]",         "}",
                                              "[",         "{",
                                              "\"",        "\\",
                                              "1 2",       "\xef\xbb\xbf"};
        switch (Below(6))
        {
        case 0:
            text.resize(Below(text.size() + 1));
            break;
        case 1:
        {
            // Searches backwards from a random place and puts a comma before the closer it finds,
            // so [1] becomes [1,]. Nothing changes if no closer stands at or before that place.
            const size_t closer = text.find_last_of("]}", Below(text.size() + 1));
            if (closer != std::string::npos)
                text.insert(closer, ",");
            break;
        }
        case 2:
        {
            const char* wrong = kWrong[Below(kWrong.size())];
            // The length is passed explicitly because strlen gives 0 for the NUL entry; raising it
            // to 1 inserts the NUL byte itself.
            text.insert(Below(text.size() + 1), wrong, std::max<size_t>(1, std::strlen(wrong)));
            break;
        }
        case 3:
            if (!text.empty())
                text[Below(text.size())] = static_cast<char>(Below(256));
            break;
        case 4:
            if (!text.empty())
                text.erase(Below(text.size()), 1);
            break;
        default:
            // The wrong piece becomes the whole document. Assignment stops at the first NUL, so
            // the NUL entry yields an empty text here.
            text = kWrong[Below(kWrong.size())];
        }
    }

    Json Whole()
    {
        constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
        constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
        switch (Below(4))
        {
        case 0:
            return Pick<int64_t>(
                {0, -1, 1, kLeast, kMost, kLeast + 1, kMost - 1, int64_t(1) << 53, -(int64_t(1) << 53) - 1});
        case 1:
            return static_cast<int64_t>(mRandom());
        default:
            // Shifting by 0 to 63 bits spreads the numbers over all lengths; a shift of 60 leaves
            // 0 to 15. Unshifted draws nearly all have 18 or 19 digits, and short numbers would
            // hardly occur.
            return static_cast<int64_t>(mRandom() >> Below(64)) * (Chance(50) ? -1 : 1);
        }
    }

    // Draws again until the value is finite, because infinities and NaN have no spelling as a JSON
    // number and Number needs one.
    double AnyFiniteDouble()
    {
        double value;
        do
            value = AnyDouble().AsDouble();
        while (!std::isfinite(value));
        return value;
    }

    Json AnyDouble()
    {
        switch (Below(4))
        {
        case 0:
            return Pick<double>({0.0, -0.0, 0.1, 1.0, 1e15, 1e16, 1e-5, 1e21, 1e22, 123456.0, 5e-324,
                                 2.2250738585072014e-308, std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()});
        case 1:
            // Any 64 bits taken as a double reach extreme exponents, denormals and, rarely,
            // infinities and NaN.
            return std::bit_cast<double>(mRandom());
        case 2:
            // Doubles with whole amounts must keep a mark of their kind in the text, as 123456.0
            // does, or they would read back as whole numbers.
            return static_cast<double>(static_cast<int64_t>(mRandom() >> Below(64)));
        default:
            // The top 53 bits over 2^53 give a fraction from 0 up to but not including 1, scaled
            // by a power of ten from -20 to 19: everyday sizes around the switch between plain and
            // exponent notation.
            return static_cast<double>(mRandom() >> 11) / double(uint64_t(1) << 53) *
                   std::pow(10.0, int(Below(40)) - 20);
        }
    }

    /// Any bytes: plain ASCII mostly, with control characters, valid UTF-8 and broken UTF-8 mixed in.
    std::string Bytes()
    {
        std::string bytes;
        const uint64_t count = Chance(3) ? 2000 : Below(10);
        for (uint64_t at = 0; at < count; ++at)
        {
            // Unlike String, this keeps quotes and backslashes, because these are raw bytes that
            // the writer has to escape itself.
            if (Chance(80))
                bytes += static_cast<char>(0x20 + Below(0x60));
            else if (mIsPlain || Chance(50))
                bytes += static_cast<char>(Below(0x20));
            else if (Chance(70))
                bytes += Pick<const char*>({"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\"", "\\", "/"});
            else
                bytes += static_cast<char>(0x80 + Below(0x80));
        }
        return bytes;
    }

    std::mt19937_64 mRandom;
    // Set at the start of Document and of the public Value, then left alone, so that one document
    // or value keeps to one kind of string throughout.
    bool mIsPlain = false;
};

constexpr uint64_t kDocuments = 30000;

TEST(JsonLibrary, ReadsEveryTextAsTheLibraryDoesWithTheSameValueOrTheSameMistake)
{
    int differences = 0;
    // Stops after ten differences, since one fault in the reader can break thousands of seeds and
    // flood the log.
    for (uint64_t seed = 1; seed <= kDocuments && differences < 10; ++seed)
    {
        const std::string text = TextMaker(seed).Document();
        const LibraryReading expected = LibraryReader::Read(text);
        std::optional<Json> read;
        std::string mistake;
        try
        {
            read = Json::Parse(text);
        }
        catch (const JsonError& error)
        {
            mistake = error.what();
        }
        // If the library read a value, Json must read the same one. If it refused, Json must
        // refuse with the same message, except that excess depth may be worded in any way, since
        // the library has no text for it.
        const bool isSame = expected.value ? read && IsSame(*read, *expected.value)
                                           : !read && (expected.mistake == mistake || expected.mistake == "too deep");
        if (!isSame)
        {
            ++differences;
            ADD_FAILURE() << "seed " << seed << ": " << Shown(text) << "\n  library: "
                          << (expected.value ? Shown(LibraryText(*expected.value)) : expected.mistake)
                          << "\n  read:    " << (read ? Shown(LibraryText(*read)) : mistake);
        }
    }
}

TEST(JsonLibrary, WritesEveryValueInTheLibrarysBytesAndReadsItBack)
{
    int differences = 0;
    for (uint64_t seed = 1; seed <= kDocuments && differences < 10; ++seed)
    {
        const Json value = TextMaker(seed).Value(5);
        const std::string text = value.Dump();
        const std::string expected = LibraryText(value);
        if (text != expected)
        {
            ++differences;
            ADD_FAILURE() << "seed " << seed << "\n  library: " << Shown(expected) << "\n  wrote:   " << Shown(text);
            // The bytes are already wrong, so reading them back would only report the same seed
            // twice.
            continue;
        }
        // What is written reads back as the library reads it, and is written again unchanged.
        std::optional<Json> read;
        // A refusal leaves read empty, and the check below then reports the seed.
        try
        {
            read = Json::Parse(text);
        }
        catch (const JsonError&)
        {}
        // The text is compared with the library's reading and not with the value it came from,
        // which may not survive writing: NaN comes back as null and a broken byte as U+FFFD.
        const LibraryReading library = LibraryReader::Read(text);
        if (read && library.value && IsSame(*read, *library.value) && read->Dump() == text)
            continue;
        ADD_FAILURE() << "seed " << seed << " does not read back: " << Shown(text);
    }
}

}
