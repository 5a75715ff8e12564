/*
 * Answers questions about cricket terms from constant tables. Tables with a row for every member
 * are read by index through RowOf, so their rows must follow the order of the enum. The fielding
 * labels and batting zones are searched by key instead, and their rows may stand in any order.
 */
#include "model/cards/CricketVocabulary.h"

#include <utility>

namespace model
{
namespace
{

// The spans handed out below point into these arrays, which last as long as the program, so
// callers may keep them.
constexpr Stat kBattingStats[] = {Stat::Power, Stat::Control, Stat::Speed};
constexpr Stat kBowlingStats[] = {Stat::Accuracy, Stat::Velocity, Stat::Technique};
constexpr Stat kKeepingStats[] = {Stat::Reflexes, Stat::Glovework, Stat::Footwork};
constexpr Stat kFieldingStats[] = {Stat::Fielding};

/// A table's row for a member, or the row type's empty value.
template <class E, class Row, size_t Rows>
Row RowOf(E member, const Row (&table)[Rows])
{
    // Adding a member without a row stops the build here. Swapped rows are not noticed.
    static_assert(Rows == ToIndex(E::Count));
    const auto index = static_cast<size_t>(member);
    // A negative value becomes a huge index in the cast, so this one comparison covers both ends.
    return index < Rows ? table[index] : Row{};
}

}

std::string_view GetPositionString(Position position)
{
    static constexpr std::string_view kNames[] = {"Wicket Keeper", "Batter", "Bowler", "All Rounder"};
    return RowOf(position, kNames);
}

namespace CricketerExtension
{

std::span<const Stat> GetStats(StatCategory category)
{
    static constexpr std::span<const Stat> kStats[] = {kBattingStats, kBowlingStats, kKeepingStats, kFieldingStats};
    return RowOf(category, kStats);
}

std::span<const Stat> GetPrimaryStats(Position position)
{
    // An all-rounder has batting here and bowling as secondary, six stats in all. Fielding is in
    // neither table.
    static constexpr std::span<const Stat> kStats[] = {kKeepingStats, kBattingStats, kBowlingStats, kBattingStats};
    return RowOf(position, kStats);
}

std::span<const Stat> GetSecondaryStats(Position position)
{
    static constexpr std::span<const Stat> kStats[] = {kBattingStats, kBowlingStats, kBattingStats, kBowlingStats};
    return RowOf(position, kStats);
}

std::string_view GetAbbreviation(Stat stat)
{
    static constexpr std::string_view kLabels[] = {"PWR", "CTL", "SPD", "ACC", "VEL",
                                                   "TEC", "RFX", "GLV", "FTW", "FLD"};
    return RowOf(stat, kLabels);
}

std::string_view GetAbbreviation(BowlType bowlType)
{
    // The last row, WK, belongs to BowlType::None.
    static constexpr std::string_view kLabels[] = {"RF",  "RM",  "RS",  "LF",  "LM", "LS", "OB", "LB",
                                                   "LBG", "SLA", "SLW", "LAG", "MX", "L",  "R",  "WK"};
    return RowOf(bowlType, kLabels);
}

std::string_view GetAbbreviation(FieldingPosition position)
{
    using enum FieldingPosition;
    // Positions such as LongOff have no row and get an empty label. The three slips share "S", so
    // a label does not identify a position.
    static constexpr std::pair<FieldingPosition, std::string_view> kLabels[] = {
        {Slip1st, "S"},   {Slip2nd, "S"},     {Slip3rd, "S"},     {Gully, "G"},    {LegSlip, "LS"},
        {ShortLeg, "SL"}, {Point, "P"},       {ExtraCover, "EC"}, {Cover, "C"},    {MidOff, "MOF"},
        {MidOn, "MON"},   {SquareLeg, "SQL"}, {ThirdMan, "TM"},   {FineLeg, "FL"}, {WicketKeeper, "WK"},
    };
    for (const auto& [labelled, label] : kLabels)
        if (labelled == position)
            return label;
    return {};
}

std::optional<BattingZoneData> GetBattingZoneData(BattingShotPref shot)
{
    using enum BattingShotPref;
    // In order round the ground, which the zones cover without overlap.
    static constexpr std::pair<BattingShotPref, BattingZoneData> kZones[] = {
        {StraightDrive, {345, 15}}, {OffDrive, {15, 45}},    {CoverDrive, {45, 70}}, {SquareDrive, {70, 90}},
        {ReverseSweep, {90, 110}},  {Cut, {110, 130}},       {UpperCut, {130, 150}}, {LateCut, {150, 170}},
        {RampShot, {170, 190}},     {LegGlance, {190, 220}}, {Flick, {220, 240}},    {Sweep, {240, 270}},
        {Hook, {270, 290}},         {Pull, {290, 315}},      {OnDrive, {315, 345}},
    };
    // Neighbouring zones share a bound: 15 ends StraightDrive and starts OffDrive. StraightDrive
    // crosses 0 degrees, so its width is 15 + 360 - 345 = 30.
    for (const auto& [zoned, zone] : kZones)
        if (zoned == shot)
            return zone;
    return std::nullopt;
}

}

}
