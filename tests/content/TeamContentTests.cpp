/*
 * Holds the content behind the `Databases` singleton to rules that its records cannot state for
 * themselves. One test walks the layouts of both playstyles and passes each to a helper that
 * counts fielders by zone and position; the other walks the tactics of both sides' default slots
 * and looks up their texts, traits and pictures. Traces name the layout or tactic that fails.
 */
#include "foundation/util/Collections.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/TacticsDatabase.h"
#include "model/team/TacticsUserData.h"

#include <gtest/gtest.h>

using namespace model;

namespace
{

/// The striker's crease, on a layout's y axis.
constexpr float kCreaseY = 0.57f;

// Expects rather than asserts, so one run reports each rule that a layout breaks.
void ExpectLawfulField(const std::vector<FieldData>& places, int deepLimit)
{
    const auto count = [&](auto predicate) { return std::ranges::count_if(places, predicate); };
    EXPECT_LE(count([](const FieldData& place) { return place.zone == FieldingZone::C; }), deepLimit);
    EXPECT_LE(count([](const FieldData& place) { return place.x > 0.5f; }), 5);
    // These are counted among the five above as well. Both comparisons are strict, so a fielder
    // exactly on the crease does not count.
    EXPECT_LE(count([](const FieldData& place) { return place.x > 0.5f && place.y > kCreaseY; }), 2);
    // The field is a circle of radius 0.5 about (0.5, 0.5): a place at (0.9, 0.9) is 0.57 away and
    // fails, though both coordinates are below one.
    EXPECT_EQ(count([](const FieldData& place) { return std::hypot(place.x - 0.5f, place.y - 0.5f) >= 0.5f; }), 0);
}

}

TEST(FieldingLayouts, AreLawfulFieldsOfNineStoredAsTheEngineReadsThem)
{
    for (const Playstyle playstyle : {Playstyle::Guardplay, Playstyle::Powerplay})
    {
        const FieldingSetupDatabase& layouts = Databases::instance().fieldingSetupDatabase();
        // Without this an empty database would pass, as the loop would check nothing.
        ASSERT_GE(layouts.GetEntryCount(playstyle), 4);
        for (int id = 0; id < layouts.GetEntryCount(playstyle); ++id)
        {
            const FieldingSetupDatabaseEntry* layout = layouts.GetEntry(playstyle, id);
            ASSERT_TRUE(layout) << id;
            SCOPED_TRACE(layout->name);
            EXPECT_EQ(layout->playstyle, playstyle);
            // Comparing the whole list settles the count of nine, the order, and that no index is
            // missing or repeated.
            EXPECT_EQ(Select(layout->fieldData, &FieldData::index), std::vector({0, 1, 2, 3, 4, 5, 6, 7, 8}));
            EXPECT_TRUE(std::ranges::is_sorted(layout->fieldData, {}, &FieldData::zone));
            ExpectLawfulField(layout->fieldData, playstyle == Playstyle::Powerplay ? 2 : 5);
        }
    }
}

TEST(TacticsDatabase, ExplainsAndPicturesEveryOptionOfEveryTactic)
{
    const TacticsDatabase& tactics = Databases::instance().tacticsDatabase();
    const std::vector<std::string> icons = tactics.GetSprites();
    // The icons are indexed by tactic number below, so a short list must stop the test here.
    ASSERT_EQ(std::ssize(icons), ToIndex(TacticsEnum::Count));

    for (const PlayerOrder side : {PlayerOrder::Batting, PlayerOrder::Bowling})
        for (const Tactic& item : TacticSaveSlot::CreateDefault(side).tacticItems)
        {
            const auto tactic = TacticsEnum(item.tacticEnum);
            SCOPED_TRACE(EnumName(tactic));
            EXPECT_EQ(tactics.GetTacticData(tactic)->playerOrder, side);
            // A tactic has either an icon or field sections: having both fails, and so does having
            // neither.
            EXPECT_EQ(icons[item.tacticEnum].empty(), TacticsDatabase::GetFieldSections(tactic).has_value());
            for (int option = 0; option < Tactic::kOptionCount; ++option)
                EXPECT_TRUE(tactics.GetTraits(tactic, option) &&
                            LocalisationIDOf(tactics.GetSubTacticType(tactic).value(), option));
        }
}
