/*
 * Maps each card enumeration to the id of its display text. The LocalisationIDOf overloads mostly
 * pass their member and their enumeration's first id to TextOf, which adds the two; a few members
 * borrow another member's text or have none. The result is an id, not a string, and nullopt means
 * that there is no text to look up.
 */
#include "model/cards/CricketVocabulary.h"

namespace model
{
namespace
{

// An enumeration's texts are numbered in the order of its members, from these ids.
constexpr int kRarityTexts = 7000;
constexpr int kPositionTexts = 7010;
constexpr int kStatCategoryTexts = 7020;
constexpr int kFitnessTexts = 7030;
constexpr int kTraitRarityTexts = 7040;
constexpr int kHandTexts = 7050;
constexpr int kFieldingZoneTexts = 7060;
constexpr int kHistoryStatTexts = 7070;
// The gap to the next block limits an enumeration's size: stats have the twenty ids 7080 to 7099,
// and a member past those would show a bowl type's text.
constexpr int kStatTexts = 7080;
constexpr int kBowlTypeTexts = 7100;
constexpr int kShotTexts = 7120;
constexpr int kFieldingPositionTexts = 7140;
constexpr int kVariantTexts = 7180;

// Adds the member's index to the block's first id, so index 2 in the block at 7010 gives 7012.
// `end` is exclusive, and a value outside the range, `Count` included, gives nullopt rather than
// an id from another block.
template <class E>
std::optional<TextId> TextOf(E member, int firstText, E end = E::Count)
{
    if (member < E{} || member >= end)
        return std::nullopt;
    return MainText(firstText + ToIndex(member));
}

bool IsNeverShown(HistoryStat stat)
{
    return stat == HistoryStat::RunsConceded || stat == HistoryStat::BallsInPlay || stat == HistoryStat::OversBowled;
}

}

std::optional<TextId> LocalisationIDOf(Rarity rarity)
{
    return TextOf(rarity, kRarityTexts);
}

std::optional<TextId> LocalisationIDOf(Position position)
{
    return TextOf(position, kPositionTexts);
}

std::optional<TextId> LocalisationIDOf(StatCategory category)
{
    return TextOf(category, kStatCategoryTexts);
}

std::optional<TextId> LocalisationIDOf(Stat stat)
{
    // Fielding is both a stat and a category, and shares the category's text.
    return stat == Stat::Fielding ? LocalisationIDOf(StatCategory::Fielding) : TextOf(stat, kStatTexts);
}

std::optional<TextId> LocalisationIDOf(Fitness fitness)
{
    return TextOf(fitness, kFitnessTexts);
}

std::optional<TextId> LocalisationIDOf(TraitRarity rarity)
{
    return TextOf(rarity, kTraitRarityTexts);
}

std::optional<TextId> LocalisationIDOf(HandDominance hand)
{
    return TextOf(hand, kHandTexts);
}

std::optional<TextId> LocalisationIDOf(FieldingZone zone)
{
    return TextOf(zone, kFieldingZoneTexts);
}

std::optional<TextId> LocalisationIDOf(HistoryStat stat)
{
    return IsNeverShown(stat) ? std::nullopt : TextOf(stat, kHistoryStatTexts);
}

// Answers for just the stats that LocalisationIDOf refuses through IsNeverShown, so a valid stat
// has either an id or a fixed text, not both.
std::optional<std::string_view> FixedTextOf(HistoryStat stat)
{
    return IsNeverShown(stat) ? std::optional<std::string_view>("") : std::nullopt;
}

std::optional<TextId> LocalisationIDOf(BowlType bowlType)
{
    // Both generalists show the left one's text.
    return TextOf(bowlType == BowlType::RightGeneralist ? BowlType::LeftGeneralist : bowlType, kBowlTypeTexts);
}

std::optional<TextId> LocalisationIDOf(BowlTypeSimplified bowlType)
{
    if (bowlType == BowlTypeSimplified::NonSpecialistBowler)
        return LocalisationIDOf(BowlType::LeftGeneralist);
    // The two enumerations are matched by member name, so renaming a member in one of them loses
    // its text: the failed lookup becomes `Count`, which TextOf turns into nullopt.
    return LocalisationIDOf(EnumFromName<BowlType>(EnumName(bowlType)).value_or(BowlType::Count));
}

std::optional<TextId> LocalisationIDOf(BattingShotPref shot)
{
    return TextOf(shot, kShotTexts);
}

std::optional<TextId> LocalisationIDOf(FieldingPosition position)
{
    if (position == FieldingPosition::WicketKeeper)
        return LocalisationIDOf(Position::WicketKeeper);
    return TextOf(position, kFieldingPositionTexts);
}

std::optional<TextId> LocalisationIDOf(Variant variant)
{
    // The range ends at `Invalid` here, so neither that member nor those after it get a text.
    return variant == Variant::Base ? std::nullopt : TextOf(variant, kVariantTexts, Variant::Invalid);
}

}
