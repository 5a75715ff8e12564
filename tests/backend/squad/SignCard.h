/*
 * Gives a career a card chosen by a condition or a position, and returns its uid. The order of the
 * database decides, so the same calls lead to the same cards.
 */
#pragma once

#include "backend/career/Career.h"
#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/team/SquadUserData.h"

namespace backend
{

/// Gives the player the first base card that fits and that he does not have yet.
inline std::string SignCard(Career& career, const std::function<bool(const model::PlayerDatabaseEntry&)>& fits,
                            bool isUnsellable = false)
{
    for (const auto& player : model::Databases::instance().playerDatabase().basePlayers)
        if (fits(player) && !career.cards().Owns(player.id, player.variant))
        {
            career.cards().Add(player, isUnsellable);
            // The player was not owned before, so his entry is new and stands last, with this card
            // as its single uid.
            return career.Read<model::SquadUserData>().players.back().uids.back();
        }
    // Throws rather than return an empty uid, which refusal tests would accept.
    throw std::logic_error("No player fits");
}

inline std::string SignCard(Career& career, model::Position position, bool isUnsellable = false)
{
    return SignCard(
        career, [=](const auto& player) { return player.position == position; }, isUnsellable);
}

}
