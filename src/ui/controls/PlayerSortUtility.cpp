/*
 * Sorts lists of cards by one property. SortPlayers binds a mode to SortBy and passes it on to
 * SortPlayersCustom, where the direction is applied, so comparisons are written for ascending
 * order alone.
 */
#include "ui/controls/PlayerSortUtility.h"

#include "foundation/text/Words.h"
#include "model/cards/Cricketer.h"

#include <algorithm>

namespace ui::PlayerSortUtility
{

using model::Cricketer;

namespace
{

template <class T>
int Compare(const T& a, const T& b)
{
    // Needs no more than the less-than operator and cannot overflow as a subtraction could: 3 and
    // 5 give 0 - 1 = -1.
    return (b < a) - (a < b);
}

}

int SortBy(SortMode mode, const Cricketer& a, const Cricketer& b)
{
    switch (mode)
    {
    case SortMode::Position:
        return Compare(a.data().position, b.data().position);
    case SortMode::OVR:
        return Compare(a.GetOverallForUI(), b.GetOverallForUI());
    case SortMode::Name:
        // Capitals would otherwise sort before all small letters.
        return Compare(ToLowerCase(a.fullName()), ToLowerCase(b.fullName()));
    case SortMode::Nationality:
        return Compare(a.country(), b.country());
    case SortMode::Age:
        return Compare(a.age(), b.age());
    case SortMode::PositionStatus:
        return Compare(a.GetStatusSort(), b.GetStatusSort());
    case SortMode::Rarity:
        return Compare(a.data().rarity, b.data().rarity);
    default:
        return 0;
    }
}

void SortPlayers(model::CricketerList& cards, SortMode mode, bool ascending)
{
    SortPlayersCustom(cards, std::bind_front(SortBy, mode), ascending);
}

void SortPlayersCustom(model::CricketerList& cards, const Comparison& comparison, bool ascending)
{
    if (comparison)
        std::ranges::stable_sort(cards, [&](const model::CricketerPtr& a, const model::CricketerPtr& b) {
            // Descending order swaps the arguments instead of reversing the result, so equal cards
            // keep their order.
            return (ascending ? comparison(*a, *b) : comparison(*b, *a)) < 0;
        });
}

}
