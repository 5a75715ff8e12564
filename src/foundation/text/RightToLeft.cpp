/*
 * Converts text from reading order to left-to-right display order through ICU, joining Arabic
 * letters and mirroring brackets on the way.
 */
#include "foundation/text/RightToLeft.h"

#include <unicode/ubiditransform.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

inline namespace foundation
{

std::string ShapeRightToLeft(std::string_view text)
{
    const auto logical = icu::UnicodeString::fromUTF8(text);
    // Joining never makes a text longer.
    std::u16string visual(logical.length() + 1, u'\0');

    UErrorCode status = U_ZERO_ERROR;
    // The null first argument lets ICU use a temporary transform object. The paragraph's direction
    // follows its first strongly directional character, and is right to left when there is none.
    const auto length = ubiditransform_transform(
        nullptr, logical.getBuffer(), logical.length(), visual.data(), static_cast<int32_t>(visual.size()),
        UBIDI_DEFAULT_RTL, UBIDI_LOGICAL, UBIDI_LTR, UBIDI_VISUAL, UBIDI_MIRRORING_ON, U_SHAPE_LETTERS_SHAPE, &status);
    // On failure the text stays in its reading order.
    if (U_FAILURE(status))
        return std::string(text);

    std::string shaped;
    return icu::UnicodeString(visual.data(), static_cast<int32_t>(length)).toUTF8String(shaped);
}

}
