#pragma once

#include "model/cards/Nationality.h"
#include "platform/core/DateTime.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace model
{
struct PlayerProfile;
struct SaveData;
}

namespace backend
{

/// A club that the backend runs. All of it follows from its place in the bot design data, so none of it is stored.
struct Bot
{
    std::string id;
    /// As on the career road: 10 is the weakest and 1 the strongest.
    int tier = 0;
    /// The row of the career road that has this tier.
    int level = 0;
    /// Its place among the bots of its tier, from 0 for the weakest to 1 for the strongest.
    float standing = 0;
    /// The mean overall for which its eleven is picked.
    float rating = 0;
    /// The overall of the eleven so picked, which comes near the rating: the figure that its profile shows, and that
    /// the rating board ranks it by.
    float sideRating = 0;
    std::string clubName;
    model::Country country = model::Country::England;

    /// New records each time, always the same: a club, its look, its level, a legal side and tactics.
    /// There is no `PlayerUserData`, by which the client knows a bot.
    std::shared_ptr<model::SaveData> BuildSave() const;
    model::PlayerProfile BuildProfile(DateTime now) const;

    int TotalXP() const;
    int ChampionshipWins() const;
    /// Grows through the week, at another pace each week, as its profile shows it.
    int QuickMatchWinsThisWeek(DateTime now) const;
};

namespace Bots
{

/// In the order of the bot design data. Any thread may ask.
std::span<const Bot> All();
/// Null for an id that is no bot's.
const Bot* Find(std::string_view id);
/// Weakest first.
std::vector<const Bot*> OfTier(int tier);

}

}
