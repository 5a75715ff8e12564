/*
 * Checks the simulation's balance data: that the resource file and the record agree on their
 * names, and that lookups return the expected rows, edges and errors. The tests read one shared
 * instance, and the shot lookup also takes a random generator, whose state shows whether a draw
 * was made.
 */
#include "engine/delivery/FastRandom.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "foundation/json/Serialise.h"
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <set>

namespace engine
{
namespace
{

using model::MatchMode;

// The shared instance is handed out as const; a test that needs other values changes a copy.
const DesignSimBalanceData& Balance()
{
    return DesignSimBalanceData::instance();
}

// A misspelt name would silently leave a value at zero.
TEST(BalanceData, TheFileAndTheRecordNameTheSameValues)
{
    const Json file = Json::Parse(ReadResource("DesignSimBalanceData").value());
    const Json record = ToJson(Balance());
    for (const auto& [name, value] : record.AsObject())
        EXPECT_TRUE(file.Find(name)) << name;
    // The file may hold more than the record only under names that start with `notes_`.
    for (const auto& [name, value] : file.AsObject())
        EXPECT_TRUE(name.starts_with("notes_") || record.Find(name)) << name;
}

TEST(BalanceData, AShotIsNamedByItsAngleWithADrawOnlyAmongSeveralNames)
{
    using enum BattingShotType;
    // An angle of 360 still finds a sweep, while 361 lies outside the ranges and gives an edge.
    const struct
    {
        float angle;
        std::set<BattingShotType> shots;
    } cases[] = {{125, {Edge, UpperCut, LateCut}},
                 {5, {StraightDrive, ForwardDefence}},
                 {185, {Scoop}},
                 {360, {Sweep}},
                 {361, {Edge}}};
    for (const auto& c : cases)
    {
        FastRandom random(1);
        std::set<BattingShotType> seen;
        for (int i = 0; i < 50; ++i)
            seen.insert(Balance().GetBattingShotFromAngle(c.angle, random));
        EXPECT_EQ(seen, c.shots) << c.angle;
        // The generator still equals a fresh one of the same seed only if nothing was drawn, so an
        // angle with a single name must leave the random sequence untouched.
        EXPECT_EQ(random == FastRandom(1), c.shots.size() == 1) << c.angle;
    }

    // A table of more names than are usually gathered at once, each of whose entries covers the angle.
    DesignSimBalanceData many = Balance();
    // All 40 entries cover 5 degrees, and an entry's place in the table is the number of its shot,
    // so the results should run from 0 to 39.
    many.battingTypeAngles.assign(40, {.minAngle = 0, .maxAngle = 10});
    FastRandom random(1);
    std::set<int> seen;
    // With 2000 draws each entry comes up about 50 times, so a missing one means that it cannot be
    // chosen.
    for (int i = 0; i < 2000; ++i)
        seen.insert(ToIndex(many.GetBattingShotFromAngle(5, random)));
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_EQ(*seen.rbegin(), 39);
}

TEST(BalanceData, LookupsFindTheirRows)
{
    const DesignSimBalanceData& balance = Balance();
    EXPECT_EQ(balance.TryGetHapticFeedback(Outcome::Bye, true), MMVibration::Medium);
    EXPECT_EQ(balance.TryGetHapticFeedback(Outcome::SixRunsBoundary, false), MMVibration::Warning);
    EXPECT_FALSE(balance.TryGetHapticFeedback(Outcome::Bye, false));
    EXPECT_FALSE(balance.TryGetHapticFeedback(Outcome::None, true));
    EXPECT_FALSE(balance.TryGetMatchModePlayerSpeeds(MatchMode::Live));
    EXPECT_EQ(balance.TryGetMatchModePlayerSpeeds(MatchMode::Quick)->back(), SimSpeed::ExtremeFast);
    // The threshold belongs to the lower value: 0.75 still gives 0, and 0.76 gives 1.
    EXPECT_EQ(balance.GetBotFocusValue(0.75f), 0);
    EXPECT_EQ(balance.GetBotFocusValue(0.76f), 1);
    EXPECT_EQ(balance.GetPlayerFocusValue(4), 4);
    EXPECT_EQ(balance.GetRarityDeltaDiffMultiplier(1), 0.65f);
    EXPECT_EQ(balance.bowlerAverageStanceModTable[SimRarity::Great]
                  .GetBowlerAverageStanceMod(model::AggressionTactic::Conservative)
                  .GoodBowlBracketMultiplier,
              4);
    EXPECT_NEAR(balance.batter_HitRange_Prec_Boundary_Modifier(), 0.05, 1e-6);

    // A key without a row throws and does not fall back on a default.
    EXPECT_THROW(balance.GetRarityDeltaDiffMultiplier(5), std::out_of_range);
    EXPECT_THROW(balance.bowlingTypesPerBowlerType[model::BowlType::None], std::out_of_range);
}

}
}
