/*
 * Fills the "{Name}" parts of a text through a resolver function that the rest of the program
 * installs. GetSpecialStringsData scans the text and hands each name to Fill, which asks GetData
 * and turns a failure into a visible marker. The resolver pointer is atomic because it may be
 * called from different threads.
 */
#include "foundation/text/Placeholders.h"

#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"

inline namespace foundation
{
namespace
{

std::atomic<PlaceholderResolver> theResolver = nullptr;

std::string Marker(std::string_view notice)
{
    return fmt::format("<color=#008080ff><b>{}</b></color>", notice);
}

std::string Fill(const std::string& name, const StringVariableParser& variables)
{
    const auto value = LocalisationUtility::GetData(name, variables);
    // An empty value counts as a failure too, so a gap in a sentence does not pass unnoticed.
    return value && !value->empty() ? *value : Marker("-ERROR: {" + name + "} -");
}

}

PlaceholderResolver LocalisationUtility::SetPlaceholderResolver(PlaceholderResolver resolver)
{
    return theResolver.exchange(resolver);
}

std::optional<std::string> LocalisationUtility::GetData(std::string_view name, const StringVariableParser& variables)
{
    try
    {
        // Copied once, so a resolver swapped out meanwhile cannot become null between the test and
        // the call.
        const PlaceholderResolver resolver = theResolver;
        if (!resolver)
            throw std::logic_error("No placeholder resolver is set");
        return resolver(name, variables).value_or(std::string(name));
    }
    catch (const std::exception& failure)
    {
        Debug::LogErrorFormat("Could not parse: {}\n{}", name, failure.what());
        return std::nullopt;
    }
}

std::string Localisation::GetSpecialStringsData(int entryNumber, std::string_view text,
                                                const StringVariableParser& variables)
{
    if (Trim(text).empty())
        return Marker(fmt::format("NO LOC: {0}", entryNumber));

    std::string result;
    std::string name;
    bool isInPlaceholder = false;
    // For "Hi {Name}!" the result collects "Hi ", name collects "Name", the closing brace appends
    // the value, and "!" follows. Going byte by byte suits UTF-8, whose multi-byte characters
    // never contain a brace's byte.
    for (const char c : text)
    {
        if (c == '{')
            isInPlaceholder = true;
        else if (c == '}')
        {
            result += Fill(name, variables);
            name.clear();
            isInPlaceholder = false;
        }
        else
            (isInPlaceholder ? name : result) += c;
    }
    return result;
}

}
