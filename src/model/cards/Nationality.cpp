/*
 * Tells whether a country or country code counts as West Indian, and pins at compile time the
 * numbers that saved data relies on.
 */
#include "model/cards/Nationality.h"

#include <algorithm>

namespace model::Nationality
{

// Stored records and the backend know these numbers.
static_assert(ToIndex(Country::England) == 58 && ToIndex(Country::Zimbabwe) == 212 && ToIndex(Country::Count) == 218);
// Checking ZW, the last code, catches one inserted or removed anywhere before it.
static_assert(ToIndex(CountryCode::GB) == 234 && ToIndex(CountryCode::ZW) == 248);

bool IsWestIndies(Country country)
{
    return std::ranges::count(WestIndiesCountries, country) > 0;
}

bool IsWestIndies(CountryCode country)
{
    using enum CountryCode;
    static constexpr CountryCode kCodes[] = {AI, AG, BB, DM, GD, GY, JM, MS, KN, LC, VG};
    return std::ranges::count(kCodes, country) > 0;
}

}
