/*
 * Picks an article's text by trying two languages in turn.
 */
#include "model/save/NewsUserData.h"

#include <algorithm>

namespace model
{

const TitleNewsLocalisedData* NewsDataEntry::GetLocalisedData(std::string_view language) const
{
    for (const std::string_view wanted : {language, std::string_view("English")})
    {
        const auto found = std::ranges::find(localisedData, wanted, &TitleNewsLocalisedData::language);
        // Only the first entry of a language is examined, so an incomplete one hides a later
        // duplicate.
        if (found != localisedData.end() && !found->title.empty() && !found->content.empty())
            return &*found;
    }
    return nullptr;
}

}
