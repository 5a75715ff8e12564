/*
 * Checks how a country is read from a profile's tags, with its locations as the fallback, and how
 * a chosen country is written back as a tag.
 */
#include "foundation/util/Collections.h"
#include "model/text/ProfileCountry.h"

#include <gmock/gmock.h>

using namespace model;
using testing::ElementsAre;

namespace
{

using Tags = std::vector<PlayerProfile::Tag>;

}

TEST(ProfileCountry, TheFlagIsTheChosenCountrysOrElseThatOfTheEarliestLocation)
{
    const struct
    {
        std::optional<Tags> tags;
        FlagCountry flag;
    } cases[] = {
        {Tags{{"title.Country_12"}, {"Country_40_x"}, {"Country_none"}, {"Country"}, {"Level_3"}}, Country{40}},
        {Tags{}, Country::England},
        {Tags{{MakeCountryTag(Country::Count)}}, CountryCode::NZ},
        {std::nullopt, CountryCode::NZ},
    };
    PlayerProfile profile;
    // No profile, or one with neither tags nor locations, has no flag.
    EXPECT_EQ(GetFlagCountry(nullptr), std::nullopt);
    EXPECT_EQ(GetFlagCountry(&profile), std::nullopt);

    // The first location names no country and is skipped, which makes it NZ.
    profile.Locations = {{}, {CountryCode::NZ}, {CountryCode::AU}};
    for (const auto& c : cases)
    {
        profile.Tags = c.tags;
        EXPECT_EQ(GetFlagCountry(&profile), c.flag);
    }
}

TEST(ProfileCountry, TheTagIsRewrittenUnderItsNamespaceOrAdded)
{
    PlayerProfile profile;
    // A profile whose tag list is absent can't take a tag, unlike one whose list is empty.
    EXPECT_FALSE(SetCountryTag(profile, Country::England));

    const auto afterChoosingEngland = [&](Tags tags) {
        profile.Tags = std::move(tags);
        EXPECT_TRUE(SetCountryTag(profile, Country::England));
        return Select(*profile.Tags, &PlayerProfile::Tag::TagValue);
    };
    // The tag keeps its prefix and its place, and only the number changes to 58 for England;
    // without a country tag, one is appended.
    EXPECT_THAT(afterChoosingEngland({{"title.Country_12"}, {"Level_3"}}), ElementsAre("title.Country_58", "Level_3"));
    EXPECT_THAT(afterChoosingEngland({{"Level_3"}}), ElementsAre("Level_3", "Country_58"));
}
