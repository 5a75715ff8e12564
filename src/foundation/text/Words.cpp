/*
 * Cuts, trims and rewrites UTF-8 text, and builds short team names and spaced identifiers from it.
 * Trimming, shortening and spacing sentences step by whole decoded characters, so none is cut in
 * half. Splitting, replacing, lowering and the identifier function work on bytes. Results given as
 * views point into the caller's text.
 */
#include "foundation/text/Words.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

inline namespace foundation
{
namespace
{

struct Character
{
    /// Negative for bytes that are no UTF-8.
    UChar32 code;
    std::string_view bytes;
};

// The text must not be empty, as U8_NEXT reads a byte before it checks the length. It moves on by
// at least one byte even for bad input, so loops built on it end.
Character FirstCharacter(std::string_view text)
{
    size_t length = 0;
    UChar32 code = 0;
    U8_NEXT(text.data(), length, text.size(), code);
    return {code, text.substr(0, length)};
}

// Steps back to a lead byte and decodes forward. If that character stops short of the end, as "a"
// does before a stray 0x80, the last byte alone is returned as invalid. The text must not be
// empty.
Character LastCharacter(std::string_view text)
{
    size_t start = text.size() - 1;
    while (start > 0 && U8_IS_TRAIL(text[start]))
        --start;
    const Character last = FirstCharacter(text.substr(start));
    return start + last.bytes.size() == text.size() ? last : Character{U_SENTINEL, text.substr(text.size() - 1)};
}

/// The first characters of a text, or all of it when it has fewer.
std::string_view Leading(std::string_view text, size_t count)
{
    size_t length = 0;
    for (; count > 0 && length < text.size(); --count)
        length += FirstCharacter(text.substr(length)).bytes.size();
    return text.substr(0, length);
}

bool IsCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsLetter(char c)
{
    return IsCapital(c) || IsSmallLetter(c);
}

// A capital starts a word unless it follows a capital and no small letter comes next: in
// "HTMLParser" the P does, the M does not. Other characters do so only as a non-letter after a
// letter, so the "b" in "Level2b" does not.
bool StartsWord(char previous, char current, char next)
{
    if (IsCapital(current))
        return !IsCapital(previous) || IsSmallLetter(next);
    return IsLetter(previous) && !IsLetter(current);
}

}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && u_isUWhiteSpace(FirstCharacter(text).code))
        text.remove_prefix(FirstCharacter(text).bytes.size());
    while (!text.empty() && u_isUWhiteSpace(LastCharacter(text).code))
        text.remove_suffix(LastCharacter(text).bytes.size());
    return text;
}

// Gives one piece more than there are separators, so an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

// Goes on after each match, so replaced text is not searched again: "aa" to "b" turns "aaa" into
// "ba". An empty search text would match without end, hence the test.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLowerCase(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

std::string AddSpacesToSentence(std::string_view text)
{
    if (Trim(text).empty())
        return {};

    std::string sentence;
    while (!text.empty())
    {
        const Character character = FirstCharacter(text);
        if (u_isupper(character.code) && !sentence.empty() && sentence.back() != ' ')
            sentence += ' ';
        sentence += character.bytes;
        text.remove_prefix(character.bytes.size());
    }
    return sentence;
}

}

std::string GameUtility::CalculateShortName(std::string_view name)
{
    constexpr size_t kLength = 3;

    auto words = Split(name, ' ');
    std::erase(words, "");
    if (words.empty())
        return std::string(name);

    const bool lastWordIsShort = Leading(words.back(), kLength - 1) == words.back();
    // Two words of which the last has at most two characters fall back to the name's start: "Red
    // FC" gives "Red".
    if (words.size() == 1 || (words.size() < kLength && lastWordIsShort))
        return std::string(Leading(name, kLength));

    std::string initials;
    for (const std::string_view word : words)
        initials += Leading(Trim(word), 1);
    // Two initials are filled up with the last word's second character; more than three words give
    // more than three letters.
    if (words.size() < kLength)
        initials += Leading(words.back(), 2).substr(Leading(words.back(), 1).size());
    return initials;
}

std::string GameUtility::GetReverseCamelCaseString(std::string_view identifier)
{
    std::string words;
    for (size_t i = 0; i < identifier.size(); ++i)
    {
        const char next = i + 1 < identifier.size() ? identifier[i + 1] : '\0';
        if (i > 0 && StartsWord(identifier[i - 1], identifier[i], next))
            words += ' ';
        words += identifier[i];
    }
    return words;
}
