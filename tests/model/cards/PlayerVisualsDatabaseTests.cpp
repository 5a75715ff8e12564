/*
 * Tests which of a player's two names, licensed or made up, is shown and searched, and which looks
 * a template can be given. The fixture holds three rows of one template and a title data source
 * whose toggle decides between the names, and the tests flip that toggle and ask the same rows
 * again.
 */
#include "model/cards/PlayerVisualsDatabase.h"

#include "model/cards/PlayerDatabase.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/TitleDataSource.h"

#include <gmock/gmock.h>

using namespace model;
using testing::ElementsAre;

namespace
{

class Looks : public testing::Test
{
protected:
    Looks()
    {
        looks.data = {
            {1, 7, true, "", "Zak", "Oakley", "Ben", "Ash"},
            {2, 7, true, "", "carl", "Roake", "Dan"},
            {3, 7, false, "", "Abe", "Pine"},
        };
    }

    void EnableLicensedNames(bool enabled)
    {
        FeatureToggleDesignData features;
        features.featureToggle["UseCricketerLicensedNames"] = enabled;
        titleData.SetData(features);
    }

    PlayerVisualsDatabase looks;
    TitleDataSource titleData;
    // Refers to titleData, so it is declared after it and destroyed before it.
    ScopedTitleDataSource scope{titleData};
};

}

TEST_F(Looks, AFullNameIsLicensedOnlyWhenBothHalvesAre)
{
    EnableLicensedNames(true);
    EXPECT_EQ(looks.GetPlayerData(1).initialNameAccessor(), "B. Ash");
    EXPECT_EQ(looks.GetPlayerData(2).firstNameAccessor(), "Dan");
    // The licensed Dan is not joined to the made-up Roake, so the whole name falls back to the
    // made-up one.
    EXPECT_EQ(looks.GetPlayerData(2).fullNameAccessor(), "carl Roake");

    EnableLicensedNames(false);
    EXPECT_EQ(looks.GetPlayerData(1).fullNameAccessor(), "Zak Oakley");
}

TEST_F(Looks, ASearchIgnoresCaseAndNeverFindsAHiddenMadeUpName)
{
    EnableLicensedNames(false);
    // Sorted by name regardless of case: carl comes before Zak, although a capital Z precedes a
    // small c in plain character order.
    EXPECT_THAT(looks.GetPlayersByString("OAK"), ElementsAre(2, 1));
    // This matches Ben Ash, so a licensed name is found even while the toggle is off.
    EXPECT_THAT(looks.GetPlayersByString("n a"), ElementsAre(1));

    EnableLicensedNames(true);
    EXPECT_THAT(looks.GetPlayersByString("OAK"), ElementsAre(2));
    EXPECT_THAT(looks.GetPlayersByString(""), ElementsAre(3, 1, 2));
}

TEST_F(Looks, APickIsAmongTheAvailableLooksOfTheTemplate)
{
    std::set<int> picked;
    // Enough seeds to reach both rows 1 and 2; row 3 has the same template but is not available.
    for (int seed = 0; seed < 30; ++seed)
        picked.insert(looks.GetID({.id = 7}, seed));
    EXPECT_THAT(picked, ElementsAre(1, 2));
    EXPECT_THROW(looks.GetID({.id = 8}, 0), std::out_of_range);
}
