#include "ui/club/ClubNameRules.h"

#include "foundation/text/Localisation.h"
#include "model/databases/ProfaneUtility.h"

namespace ui
{

namespace
{

using Result = model::ProfaneUtility::Result;

constexpr TextId kInvalidHeading = MainText(1257);
constexpr TextId kTooLong = MainText(1258);
constexpr TextId kTooShort = MainText(1259);
constexpr TextId kNotAlphaNumeric = MainText(1260);
constexpr TextId kBlockedWord = MainText(1261);

std::string ReasonFor(Result result, const std::string& text)
{
    switch (result)
    {
    case Result::Profane:
        return Localisation::Localise(kBlockedWord);
    case Result::IncorrectLength:
        return Localisation::Localise(
            static_cast<int>(text.size()) > model::ProfaneUtility::kMaximumNameLength ? kTooLong : kTooShort);
    case Result::NonAlphaNumeric:
        return Localisation::Localise(kNotAlphaNumeric);
    default:
        return {};
    }
}

}

std::optional<std::string> NameRefusal(const std::string& name)
{
    const Result result = model::ProfaneUtility::IsAllowableUserName(name);
    if (result == Result::Okay)
        return std::nullopt;
    return Localisation::Localise(kInvalidHeading) + " - " + ReasonFor(result, name);
}

}
