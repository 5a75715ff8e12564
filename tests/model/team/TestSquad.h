/*
 * Gives tests a ready side and ways to change it. Each helper writes to the team's records first
 * and then has the squad manager regenerate or refresh the cards, since a change to a record alone
 * need not reach cards that exist already. The exception is the auction listing, which is written
 * without a refresh.
 */
#pragma once

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace model
{

/// A card that is in no database, with every stat at `skill`.
inline CricketerPtr MakeCard(std::string uid, Position position, float skill, FieldingZone zone = FieldingZone::A)
{
    PlayerDatabaseEntry entry;
    entry.position = position;
    entry.ovr01 = skill;
    entry.stats.stats.fill(skill);
    entry.fieldingZone = zone;
    CricketerPtr card = Cricketer::Create(entry);
    card->uid = std::move(uid);
    return card;
}

/// The user's team: an eleven of about 50, to which a test adds reserves.
class TestSquad : public testing::Test
{
protected:
    // Adds fitness, training and auction records, which the helpers below write to without
    // checking for null.
    TestSquad()
    {
        team.isPlayerTeam = team.isOwnedByPlayer = true;
        team.data->fitnessUserData = std::make_shared<FitnessUserData>();
        team.data->trainingUserData = std::make_shared<TrainingUserData>();
        team.data->auctionUserData = std::make_shared<AuctionUserData>();
    }

    SquadUserData& record() { return *team.squadUserData(); }
    // Throws std::out_of_range if the position has no starter with that index.
    CricketerPtr Starter(Position position, size_t index = 0) { return squad.GetStarters(position).at(index); }

    CricketerPtr AddReserve(const std::string& uid, const PlayerDatabaseEntry& player)
    {
        record().players.push_back(CricketerUserData::Create(player, uid));
        // The card for the new record exists after this call, so it can be looked up by its uid
        // only then.
        squad.GenerateCricketers();
        return team.GetPlayer(uid);
    }

    /// The best player of the position in the game who is not yet in the squad.
    CricketerPtr AddStar(const std::string& uid, Position position)
    {
        auto players = Databases::instance().playerDatabase().GetPlayerData(position, Variant::Base);
        // Players already in the squad are dropped, so the star is never a second copy of one. At
        // least one must remain, because the maximum of an empty range is undefined.
        std::erase_if(players, [this](const PlayerDatabaseEntry* player) { return squad.HasCricketer(player->id); });
        return AddReserve(uid, *std::ranges::max(players, {}, &PlayerDatabaseEntry::ovr01));
    }

    void SetFitness(const std::string& uid, int fitness)
    {
        auto& entries = team.fitnessUserData()->players;
        // Put in front, ahead of any entry the card already has.
        entries.insert(entries.begin(), {uid, fitness});
        squad.RefreshFitness();
    }

    void SetFocus(const std::string& uid, int focus)
    {
        team.trainingUserData()->focusData.push_back({uid, focus});
        squad.RefreshFocus();
    }

    void PutInAuction(const std::string& uid) { team.data->auctionUserData->listingPlayers.emplace_back().uid = uid; }

    LogCapture log;
    Team team{"user",
              SideBuilder::BuildSide("user", {.playerIDs = SideBuilder::PickPlayers(50, 1), .clubName = "Tigers"})};
    // Refers into `team`, so it has to be declared after it.
    SquadManager& squad = team.squadManager;
};

}
