/*
 * Turns a bowling or shot type into a text id, made of a table prefix and the member's number.
 */
#include "engine/delivery/BallVocabulary.h"

namespace engine
{
namespace
{

/// The texts are numbered as the members are.
template <class E>
std::optional<TextId> TextIn(std::string_view table, E member)
{
    // `None` is -1 and `Count` follows the last member, so both bounds are exclusive.
    return member > E::None && member < E::Count ? std::optional(TextId{table, ToIndex(member)}) : std::nullopt;
}

}

std::optional<TextId> LocalisationIDOf(BowlingType type)
{
    return TextIn("KVO_BowlingType_", type);
}

std::optional<TextId> LocalisationIDOf(BattingShotType type)
{
    return TextIn("KVO_ShotType_", type);
}

}
