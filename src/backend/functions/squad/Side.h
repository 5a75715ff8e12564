#pragma once

#include "backend/Refusal.h"
#include "model/team/PlayerSwap.h"
#include "model/team/SquadUserData.h"

#include <span>

namespace backend
{

class Career;

/// An eleven of the player's cards, and the rules for lining it up.
class Side
{
public:
    using Uids = std::vector<std::string>;

    /// The uids are of cards that the player has.
    Side(Career& career, const Uids& starters);
    /// Cards that the player had at another time.
    explicit Side(model::CricketerList starters);

    /// The right number in each position, and no card beside a copy of itself.
    Refusal CheckFormation(int formationIndex) const;
    /// Every starter, once.
    bool IsBattingOrder(const Uids& order) const;
    /// Twenty overs by starters other than the keeper, at most four each and never two running.
    bool IsBowlingOrder(const Uids& order) const;
    /// Everyone but the keeper and the opening bowler, once.
    bool IsFieldingOrder(const Uids& order, const Uids& bowlingOrder) const;

    Uids AutoOrder(model::PlayerOrder order) const;
    /// In each saved field, gives the places of those who no longer field to those who now do: as the swaps pair them,
    /// and otherwise in order.
    void RepairFields(model::SquadUserData& squad, std::span<const model::PlayerSwap> swaps) const;

private:
    Uids Fielders(const Uids& bowlingOrder) const;

    model::CricketerList mStarters;
};

}
