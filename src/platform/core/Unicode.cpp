/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. One helper takes a
 * character off the front of a UTF-8 view and another appends one to a string, and the two
 * converters loop over them. Length and prefix are measured on a full UTF-16 conversion, so their
 * cost grows with the whole text, even for a short prefix.
 */
#include "platform/core/Unicode.h"

#include <bit>

inline namespace platform
{

namespace
{

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The lowest character that takes so many bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, kFirstOfTwoUnits};

bool IsSurrogate(char32_t unit)
{
    return unit >= kFirstHighSurrogate && unit <= kLastSurrogate;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

// Needs a non-empty view. It consumes at least one byte, so a caller's loop ends, and it leaves a
// byte that breaks a sequence in place to be read as the next lead.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte, and otherwise the
    // sequence length: 0xE2 gives 3.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // Keeps the lead's payload bits. For E2 82 AC that is 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1))
    {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    // The lower bound rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    const bool isValid = character >= kLowestOfLength[length] && character <= kLastCharacter && !IsSurrogate(character);
    return isValid ? character : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character)
{
    int length = 4;
    while (character < kLowestOfLength[length])
        --length;
    // The cast to char below keeps the low byte: 0xFF00 >> 3 is 0x1FE0, which leaves the lead
    // 0xE0.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty())
    {
        const char32_t character = TakeCharacter(text);
        // 0x1F600 becomes 0xD83D 0xDE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200.
        if (character < kFirstOfTwoUnits)
            units += static_cast<char16_t>(character);
        else
            units += {static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstOfTwoUnits) >> 10)),
                      static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF))};
    }
    return units;
}

std::string ToUtf8(std::u16string_view units)
{
    std::string text;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const char32_t unit = units[i];
        if (!IsSurrogate(unit))
            AppendCharacter(text, unit);
        else if (!IsLowSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            AppendCharacter(text, kFirstOfTwoUnits + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
        else
            AppendCharacter(text, kReplacement);
    }
    return text;
}

size_t Utf16Length(std::string_view text)
{
    return ToUtf16(text).size();
}

std::string Utf16Prefix(std::string_view text, size_t units)
{
    const std::u16string all = ToUtf16(text);
    // A low surrogate at the cut has its other half just before it, because ToUtf16 writes them
    // only in pairs. So units is at least 1 here and the subtraction can't wrap.
    const bool splitsPair = units < all.size() && IsLowSurrogate(all[units]);
    return ToUtf8(all.substr(0, units - splitsPair));
}

}
