/*
 * Judges line-ups for one eleven and makes new ones where they are needed. The cards are built
 * once, in the constructor, and the checks and repairs work from that list, so a Side does not
 * follow later changes to the squad's starters. Fielders is the shared base: it decides who may
 * bowl, who must stand in a field and whom a repair may place.
 */
#include "backend/functions/squad/Side.h"

#include "backend/career/Career.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/team/PlayerOrders.h"

namespace backend
{

using namespace model;

namespace
{

bool IsKeeper(const CricketerPtr& card)
{
    return card->data().position == Position::WicketKeeper;
}

void RepairField(Side::Uids& order, const Side::Uids& fielders, std::span<const PlayerSwap> swaps)
{
    // Both lists are held by reference, so each placement below counts at once and no fielder is
    // placed twice.
    const auto isUnplaced = [&](const std::string& uid) {
        return ContainsElement(fielders, uid) && !ContainsElement(order, uid);
    };
    // The entering card takes the leaving card's place, but not if the leaving card still fields,
    // as when a later swap brought it back.
    for (const PlayerSwap& swap : swaps)
        if (isUnplaced(swap.swapInID) && !ContainsElement(fielders, swap.swapOutID))
            std::ranges::replace(order, swap.swapOutID, swap.swapInID);

    // What remains are places of cards that no longer field, such as a new opening bowler. With
    // fielders A, B and C and the order A, X, B, the place of X goes to C.
    for (std::string& uid : order)
        if (!ContainsElement(fielders, uid))
            uid = FirstOrDefault(fielders, isUnplaced);
}

}

Side::Side(Career& career, const Uids& starters)
    : Side(Select(starters, [&](const std::string& uid) { return career.cards().Build(uid); }))
{}

Side::Side(CricketerList starters) : mStarters(std::move(starters))
{
    // A uid without a card gives a null pointer here, which IsKeeper and the checks would
    // dereference.
    Require(!ContainsElement(mStarters, nullptr), "A starter is not in the squad");
}

Refusal Side::CheckFormation(int formationIndex) const
{
    const auto design = DesignData::instance();
    if (!IsInListScope(design->formations, formationIndex))
        return "There is no such formation";

    // The numbers must be equal, so one bowler too few is refused just as one too many is.
    for (const Position position : {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
        if (std::ssize(WithPosition(mStarters, position)) != design->formations[formationIndex].PlacesFor(position))
            return "The eleven does not fit the formation";

    // Each card matches itself once, so only a count above 1 shows a copy.
    for (const CricketerPtr& card : mStarters)
        if (std::ranges::count_if(mStarters, [&](const CricketerPtr& other) { return IsSameCard(*card, *other); }) > 1)
            return "Two copies of a card cannot both start";
    return std::nullopt;
}

bool Side::IsBattingOrder(const Uids& order) const
{
    return std::ranges::is_permutation(order, UidsOf(mStarters));
}

bool Side::IsBowlingOrder(const Uids& order) const
{
    // Without a bowling order no opening bowler is left out, so this is everyone but the keeper.
    const Uids bowlers = Fielders({});
    const auto mayBowl = [&](const std::string& uid) {
        return ContainsElement(bowlers, uid) && std::ranges::count(order, uid) <= PlayerOrders::kMaxOversPerBowler;
    };
    // The exact length together with the limit for each bowler means that at least five must share
    // the twenty overs. The last test finds equal neighbours, which would be two overs running.
    return order.size() == PlayerOrders::kT20Overs && std::ranges::all_of(order, mayBowl) &&
           std::ranges::adjacent_find(order) == order.end();
}

bool Side::IsFieldingOrder(const Uids& order, const Uids& bowlingOrder) const
{
    return std::ranges::is_permutation(order, Fielders(bowlingOrder));
}

Side::Uids Side::AutoOrder(PlayerOrder order) const
{
    return UidsOf(PlayerOrders::AutoOrder(order, mStarters));
}

void Side::RepairFields(SquadUserData& squad, std::span<const PlayerSwap> swaps) const
{
    const Uids fielders = Fielders(squad.bowlingOrder);
    for (auto* fields : {&squad.guardplayFieldingData, &squad.powerplayFieldingData})
        for (FieldingUserData& field : *fields)
            RepairField(field.order, fielders, swaps);
}

Side::Uids Side::Fielders(const Uids& bowlingOrder) const
{
    Uids fielders = UidsOf(Where(mStarters, std::not_fn(IsKeeper)));
    // Whoever bowls the first over is not in the field. With one keeper, an eleven leaves ten here
    // and nine after this line.
    std::erase(fielders, FirstOrDefault(bowlingOrder));
    return fielders;
}

}
