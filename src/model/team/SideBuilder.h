#pragma once

#include "model/team/SquadUserData.h"

namespace model
{

struct SaveData;

/// What a new side is to be made of. Players are named by their ids among the base cards of the player database.
struct SidePlan
{
    /// The first eleven start, and the rest are reserves.
    std::vector<int> playerIDs;
    std::string clubName = {};
    /// The best starter, when there is none.
    std::optional<int> captain = {};
    /// An order that is empty is the automatic one.
    std::vector<int> battingOrder = {};
    std::vector<int> bowlingOrder = {};
    int activeGuardplay = 0;
    int activePowerplay = 0;

    RECORD(SidePlan, playerIDs, clubName, captain, battingOrder, bowlingOrder, activeGuardplay, activePowerplay);
};

/// Makes sides that can take the field, for new careers, bots, the match simulator and tests:
///
///     const Team bot("bot-7", SideBuilder::BuildSide("bot-7", {SideBuilder::PickPlayers(65, seed)}));
namespace SideBuilder
{

/// A save with the side's squad, club and tactics records. The squad has its formation, orders, captain and a fielding
/// order for every layout. The uids follow from the account id, so the same arguments give the same side, and no two
/// accounts share a card.
///
/// Throws `std::invalid_argument` unless the players exist and differ, the eleven fits a formation, the captain and
/// the orders name starters, and the layouts exist.
std::shared_ptr<SaveData> BuildSide(std::string_view accountID, const SidePlan& plan);

/// Eleven players who fit a formation and whose mean overall, as shown, is as near the rating as the database allows,
/// followed by reserves of the same standard. The same seed gives the same players.
std::vector<int> PickPlayers(float rating, int32_t seed, int reserveCount = 0);

}

}
