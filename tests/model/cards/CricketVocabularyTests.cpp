/*
 * Checks the lookup tables of cricket terms: shot zones that close a full circle, empty answers
 * for values without a label, and bowling types named alike in filter and card.
 */
#include "model/cards/CricketVocabulary.h"

#include <gtest/gtest.h>

#include <map>

using namespace model;
using namespace CricketerExtension;

TEST(CricketVocabulary, TheShotsCoverTheGroundWithoutOverlap)
{
    // Two shots with the same start angle would share one entry, and the count below would fall
    // short.
    std::map<float, BattingZoneData> byStart;
    for (const BattingShotPref shot : EnumValues<BattingShotPref>())
        if (const auto zone = GetBattingZoneData(shot))
            byStart[zone->startAngle] = *zone;

    ASSERT_EQ(std::ssize(byStart), ToIndex(BattingShotPref::Count));
    float degrees = 0;
    for (const auto& [start, zone] : byStart)
    {
        // Each zone must end where one begins. The total of 360 then rules out gaps and overlaps.
        EXPECT_TRUE(byStart.contains(zone.endAngle)) << start;
        degrees += zone.width();
    }
    EXPECT_EQ(degrees, 360);
}

TEST(CricketVocabulary, AValueWithoutALabelGivesNothing)
{
    // None does have a label, unlike the values below.
    EXPECT_EQ(GetAbbreviation(BowlType::None), "WK");
    EXPECT_EQ(GetAbbreviation(BowlType::Count), "");
    EXPECT_EQ(GetAbbreviation(static_cast<Stat>(-1)), "");
    EXPECT_EQ(GetAbbreviation(FieldingPosition::MidWicket), "");
    EXPECT_TRUE(GetPrimaryStats(Position::Count).empty());
}

TEST(CricketVocabulary, TheMarketFilterNamesABowlingTypeAsTheCardDoes)
{
    EXPECT_EQ(LocalisationIDOf(BowlTypeSimplified::SlowLeftArmOrthodox),
              LocalisationIDOf(BowlType::SlowLeftArmOrthodox));
    EXPECT_EQ(LocalisationIDOf(BowlTypeSimplified::NonSpecialistBowler), LocalisationIDOf(BowlType::RightGeneralist));
}
