#pragma once

#include "foundation/text/Localisation.h"
#include "foundation/text/Words.h"

inline namespace foundation
{

/// How a member is shown: its fixed text, or else its localised text, or else its name spaced out. A fixed text, which
/// is the same in every language, comes from an overload beside the enumeration:
///
///     std::optional<std::string_view> FixedTextOf(Format format);
template <NamedEnum E>
std::string GetText(E value)
{
    if constexpr (requires { FixedTextOf(value); })
        if (const std::optional<std::string_view> text = FixedTextOf(value))
            return std::string(*text);
    if constexpr (LocalisedEnum<E>)
        if (const std::optional<TextId> id = LocalisationIDOf(value))
            return Localisation::Localise(*id);
    return AddSpacesToSentence(EnumName(value));
}

}
