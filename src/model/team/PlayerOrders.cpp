/*
 * Sorts players into a batting order or deals out the overs of an innings. A blank bowling order
 * gets an opening pair and then a rotation of three, while a partly filled one only has its gaps
 * closed, over by over.
 */
#include "model/team/PlayerOrders.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"

namespace model::PlayerOrders
{
namespace
{

/// The opening pair bowl two fifths of the innings, and three bowlers share the rest.
constexpr int kShares = 5;
constexpr int kOpenersShares = 2;
constexpr int kRotationSize = 3;

// The range check lets `GiveOver` ask about the over before the first and the one after the last.
bool Bowls(const Cricketer& bowler, const CricketerList& order, int over)
{
    return IsInListScope(order, over) && order[over] && order[over]->uid == bowler.uid;
}

/// Gives the over to the best candidate who bowls neither neighbour, then retires those who have had their overs.
void GiveOver(int over, CricketerList& candidates, CricketerList& order)
{
    // The over stays null when each candidate bowls next to it.
    order[over] = FirstOrDefault(candidates, [&](const CricketerPtr& bowler) {
        return !Bowls(*bowler, order, over - 1) && !Bowls(*bowler, order, over + 1);
    });
    // The whole order is counted, later overs included. Pointers are compared here, not uids, so
    // candidates must be the same card objects as those in the order.
    std::erase_if(candidates,
                  [&](const CricketerPtr& bowler) { return std::ranges::count(order, bowler) >= kMaxOversPerBowler; });
}

}

CricketerList AutoOrder(PlayerOrder order, const CricketerList& players, int oversPerInning)
{
    CricketerList sorted =
        OrderByDescending(players, [order](const CricketerPtr& player) { return player->GetStat01(order); });
    if (order != PlayerOrder::Bowling)
        return sorted;

    std::erase_if(sorted, [](const CricketerPtr& player) { return player->data().position == Position::WicketKeeper; });
    // A negative number of overs gives an empty order.
    CricketerList overs(std::max(oversPerInning, 0));
    AutoFillBowlingOrder(std::move(sorted), overs, oversPerInning);
    return overs;
}

void AutoFillBowlingOrder(CricketerList candidates, CricketerList& order, int maxOvers)
{
    const int overs = std::min(maxOvers, static_cast<int>(order.size()));
    const bool isBlank = std::ranges::all_of(order, std::logical_not());
    // For 20 blank overs this is 20 / 5 * 2 = 8. The best two alternate through overs 0 to 7,
    // reach four each and are retired, and the next three share the other 12. In an order with any
    // entry the rotation never starts, so it cannot overwrite what is there.
    const int rotationStart = isBlank ? overs / kShares * kOpenersShares : overs;

    for (int over = 0; over < overs; ++over)
    {
        // With fewer than three candidates left, the remaining overs are given out one at a time
        // instead.
        if (over >= rotationStart && std::ssize(candidates) >= kRotationSize)
            order[over] = candidates[(over - rotationStart) % kRotationSize];
        else if (!order[over])
            GiveOver(over, candidates, order);
    }
}

}
