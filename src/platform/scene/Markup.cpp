/*
 * Walks the text from one `<` to the next, escaping what lies between and putting the label's tag
 * in place of each tag it knows. A `<` that opens no known tag is escaped by itself and the search
 * goes on right behind it, so a real tag further on is still found.
 */
#include "platform/scene/Markup.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <fmt/format.h>

namespace scene
{

namespace
{

/// The label knows seven sizes, as these multiples of its own.
constexpr float kSizeSteps[] = {0.7f, 0.8f, 1, 1.2f, 1.5f, 2, 2.4f};
constexpr float kIconScale = 1.1f;

// A line break becomes a tag, as styled text would show a bare one as a space.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
    {
        if (c == '<' || c == '>' || c == '&')
            escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&amp;";
        else if (c == '\n')
            escaped += "<br>";
        else
            escaped += c;
    }
    return escaped;
}

// Steps count from 1, so a factor of 1 gives 3 and 1.3 gives 4, for 1.2.
int NearestSizeStep(float factor)
{
    const auto distance = [&](float step) { return std::abs(step - factor); };
    return 1 + static_cast<int>(std::ranges::min_element(kSizeSteps, {}, distance) - kSizeSteps);
}

/// Empty for a tag that is not ours.
std::string TranslateTag(const std::string& tag, int fontSize)
{
    // Each must match the whole tag. A colour's last two digits, its opacity, are accepted but
    // dropped: `#ff000080` gives `#ff0000`.
    static const std::regex kPlain("/?[biu]|br"), kColour(R"(color="?(#[0-9a-fA-F]{6}|[a-z]+)([0-9a-fA-F]{2})?"?)"),
        kSize(R"(size=([0-9]{1,3})(%?))"), kSprite(R"x(sprite(?: name)?="?(\w+)"?)x"), kLink(R"x(link="?([\w.-]+)"?)x");

    std::smatch match;
    if (std::regex_match(tag, kPlain))
        return "<" + tag + ">";
    // Colour and size both open a `font`, so both close one.
    if (tag == "/color" || tag == "/size")
        return "</font>";
    if (tag == "/link")
        return "</a>";
    if (std::regex_match(tag, match, kSprite))
        return fmt::format(R"(<img src="image://art/Icons/Sprite{0}" width="{1}" height="{1}" align="middle">)",
                           match.str(1), std::lround(fontSize * kIconScale));
    if (std::regex_match(tag, match, kColour))
        return fmt::format(R"(<font color="{}">)", match.str(1));
    // With a font size of 20, both `size=24` and `size=120%` come to 1.2, which is step 4.
    if (std::regex_match(tag, match, kSize))
        return fmt::format(R"(<font size="{}">)",
                           NearestSizeStep(std::stof(match.str(1)) / (match.length(2) ? 100 : std::max(fontSize, 1))));
    if (std::regex_match(tag, match, kLink))
        return fmt::format(R"(<a href="{}">)", match.str(1));
    return {};
}

}

std::string TranslateMarkup(std::string_view text, int fontSize)
{
    constexpr size_t kLongestTag = 64;
    std::string styled;
    for (size_t open; (open = text.find('<')) != text.npos;)
    {
        const size_t length = text.substr(open, kLongestTag).find('>');
        const std::string tag =
            length == text.npos ? "" : TranslateTag(std::string(text.substr(open + 1, length - 1)), fontSize);
        // For an unknown tag the `<` goes with the text before it: `a<b` adds `a&lt;` and leaves
        // `b`.
        styled += Escaped(text.substr(0, tag.empty() ? open + 1 : open)) + tag;
        text.remove_prefix(tag.empty() ? open + 1 : open + length + 1);
    }
    return styled + Escaped(text);
}

}
