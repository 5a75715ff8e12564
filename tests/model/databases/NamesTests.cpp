/*
 * Checks how generated player names follow from a seed and a nationality, and how a club name
 * typed by a user is judged. One helper builds a database whose names reveal the pool they came
 * from, so a test can read the choice of pool off the result. Other tests run the real tables
 * through the same calls, so that a bad row shows up as well as a bad rule.
 */
#include "model/databases/Databases.h"
#include "model/databases/FootballStats.h"
#include "model/databases/NameGenerator.h"
#include "model/databases/NamesDatabase.h"
#include "model/databases/ProfaneUtility.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

using namespace model;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Every name that a nationality gets when each pool holds only its own country's name.
std::set<std::string> PoolsUsedFor(Country nationality)
{
    // Both lists of a country hold just its own name, so "England France" tells that the first
    // half came from England's pool and the second from France's.
    NamesDatabase names;
    for (const Country country : EnumValues<Country>())
        names.nationalityNameEntries.push_back({country, {EnumName(country)}, {EnumName(country)}});

    std::set<std::string> used;
    // One seed shows one combination; 300 fixed seeds give room for all of them to turn up, and
    // the set drops repeats.
    for (int seed = 0; seed < 300; ++seed)
        used.insert(NameGenerator(names).GetFullName(std::to_string(seed), nationality));
    return used;
}

}

TEST(NameGenerator, ANationalityDrawsFromItsOwnABorrowedOrSeveralPools)
{
    EXPECT_THAT(PoolsUsedFor(Country::Nepal), ElementsAre("Nepal Nepal"));
    EXPECT_THAT(PoolsUsedFor(Country::Colombia), ElementsAre("Spain Spain"));
    EXPECT_THAT(PoolsUsedFor(Country::WestIndies), ElementsAre("England England"));
    // The two halves are drawn apart, so two pools give 2 x 2 names, mixed ones included.
    EXPECT_THAT(PoolsUsedFor(Country::Canada),
                ElementsAre("England England", "England France", "France England", "France France"));
    // Nine is 3 x 3: three pools, crossed in the same way.
    EXPECT_EQ(PoolsUsedFor(Country::Suriname).size(), 9u);
}

TEST(NameGenerator, EveryNationalityGetsTheSameNameEachTime)
{
    LogCapture log;
    const NameGenerator generator(Databases::instance().nameDatabase());
    for (const Country country : EnumValues<Country>())
        for (int number = 0; number < 20; ++number)
        {
            const std::string seed = std::to_string(number);
            // A result equal to the seed is what a missing pool gives, so this shows that each
            // nationality found one.
            EXPECT_NE(generator.GetFullName(seed, country), seed);
            EXPECT_EQ(generator.GetFullName(seed, country), generator.GetFullName(seed, country));
        }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(NameGenerator, WithoutAPoolTheNameStaysAsItWas)
{
    LogCapture log;
    const NamesDatabase none;
    EXPECT_EQ(NameGenerator(none).GetFullName("Al Oak", Country::Nepal), "Al Oak");
    EXPECT_TRUE(log.Contains("No names for the countryNepal"));
}

TEST(ProfaneUtility, GivesTheFirstFaultOfAName)
{
    using enum ProfaneUtility::Result;
    // A name can break several rules, and the order of the checks decides the verdict: length,
    // then characters, then profanity. "Bollocks!" is therefore reported for its exclamation mark.
    // The length limit lies at 22, and "SCUNTHORPE" passes as a whole name while "Scunthorpe 2"
    // does not.
    const std::pair<std::string, ProfaneUtility::Result> cases[] = {
        {"XI 2", Okay},
        {std::string(22, 'a'), Okay},
        {std::string(23, 'a'), IncorrectLength},
        {"é!", IncorrectLength},
        {"   ", IncorrectLength},
        {"André", NonAlphaNumeric},
        {"Oaks\n", NonAlphaNumeric},
        {"Bollocks!", NonAlphaNumeric},
        {"The BoLLocks XI", Profane},
        {"SCUNTHORPE", Okay},
        {"Scunthorpe 2", Profane},
    };
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(ProfaneUtility::IsAllowableUserName(name), verdict) << name;
}

TEST(ProfaneUtility, AllowsEveryClubNameThatTheGameSuggests)
{
    // A name added to the table that is too long or has an accent fails here, with the name
    // printed.
    for (const auto& [country, names] : FootballStats::teamNames())
        for (const std::string_view name : names)
            EXPECT_EQ(ProfaneUtility::IsAllowableUserName(name), ProfaneUtility::Result::Okay) << name;
}
