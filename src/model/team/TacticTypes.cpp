/*
 * Finds the text that names a tactic, a stat or an option by using the enum value as an index into
 * a table of text numbers. The lookups end in `TextAt`, which gives no text for an index outside
 * its table, such as `TacticsEnum::Count`.
 */
#include "model/team/TacticTypes.h"

#include "foundation/util/Collections.h"

#include <span>

namespace model
{
namespace
{

// Numbers in the main text table, by member.
constexpr int kTacticTexts[] = {880, 881, 882, 883, 884, 885, 886, 887};
constexpr int kStatTexts[] = {985, 986, 987, 988, 989, 990, 991, 992, 993, 994, 995, 996, 997};
// The row is the `TacticType` and the column the option, so both must keep the order of their
// enumerations.
constexpr int kOptionTexts[][3] = {
    {872, 395, 177},   // AggressionTactic
    {873, 176, 874},   // SidePreferenceTactic
    {876, 176, 875},   // BatterStanceTactic
    {877, 395, 111},   // WicketKeeperTactic
    {878, 2052, 2051}, // BowlLengthTactic
};

std::optional<TextId> TextAt(std::span<const int> numbers, int index)
{
    return IsInListScope(numbers, index) ? std::optional(MainText(numbers[index])) : std::nullopt;
}

}

std::optional<TextId> LocalisationIDOf(TacticsEnum tactic)
{
    return TextAt(kTacticTexts, ToIndex(tactic));
}

std::optional<TextId> LocalisationIDOf(TacticStat stat)
{
    return TextAt(kStatTexts, ToIndex(stat));
}

std::optional<TextId> LocalisationIDOf(TacticType type, int option)
{
    // The type is checked before its row is read; `TextAt` checks just the option.
    return IsInListScope(kOptionTexts, ToIndex(type)) ? TextAt(kOptionTexts[ToIndex(type)], option) : std::nullopt;
}

std::optional<TextId> LocalisationIDOf(AggressionTactic option)
{
    return LocalisationIDOf(TacticType::AggressionTactic, ToIndex(option));
}

std::optional<TextId> LocalisationIDOf(SidePreferenceTactic option)
{
    return LocalisationIDOf(TacticType::SidePreferenceTactic, ToIndex(option));
}

std::optional<TextId> LocalisationIDOf(BatterStanceTactic option)
{
    return LocalisationIDOf(TacticType::BatterStanceTactic, ToIndex(option));
}

std::optional<TextId> LocalisationIDOf(WicketKeeperTactic option)
{
    return LocalisationIDOf(TacticType::WicketKeeperTactic, ToIndex(option));
}

// Like the four overloads above, this ties an enumeration to its row: `Long` is option 2 of row 4,
// which gives text 2051.
std::optional<TextId> LocalisationIDOf(BowlLengthTactic option)
{
    return LocalisationIDOf(TacticType::BowlLengthTactic, ToIndex(option));
}

}
