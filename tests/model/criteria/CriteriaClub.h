/*
 * Gives criteria tests a working club to ask about. The constructor fills the save data with
 * eleven cards, passes it to the team and only then has the cricketers generated. A test can then
 * add cards through AddCard and read a criteria path as text through Read. The save reference and
 * the context both point into the fixture's own members, so what a test changes there is what the
 * criteria see.
 */
#pragma once

#include "model/cards/Cricketer.h"
#include "model/criteria/CriteriaData.h"
#include "model/databases/Databases.h"
#include "model/save/CareerXPUserData.h"
#include "model/team/Team.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>

/// A user with a starting eleven of bronze cards, and the context in which criteria ask about them.
struct CriteriaClub : testing::Test
{
    using Row = model::PlayerDatabaseEntry;

    // Declared first, so it is in place before the team is built and goes away after it.
    LogCapture log;
    model::Team team;
    // Refers into team, which must therefore be declared before it.
    model::SaveData& save = *team.data;
    model::Person user;
    model::CriteriaContext context{.team = &team, .player = &user, .now = MakeDateTime(2026, 3, 2, 12)};

    CriteriaClub()
    {
        using enum model::Position;
        team.playfabID = "user";
        save.squadUserData = std::make_shared<model::SquadUserData>();
        save.careerXPUserData = std::make_shared<model::CareerXPUserData>();
        // One keeper, four batters, two all-rounders and four bowlers make eleven. AddCard passes
        // over cards already owned, so asking again for the same position brings a different
        // player.
        for (const auto position :
             {WicketKeeper, Batter, Batter, Batter, Batter, AllRounder, AllRounder, Bowler, Bowler, Bowler, Bowler})
            save.squadUserData->starters.push_back(AddCard(
                [&](const Row& row) { return row.position == position && row.rarity == model::Rarity::Bronze; }));
        team.OnSaveData(team.data);
        team.squadManager.GenerateCricketers();
    }

    /// Gives the club the first card of the edition that passes the test and that it lacks, and returns its uid.
    std::string AddCard(const std::function<bool(const Row&)>& test, model::Variant variant = model::Variant::Base)
    {
        auto& owned = save.squadUserData->players;
        for (const Row& row : model::Databases::instance().playerDatabase().GetPlayerList(variant))
            if (test(row) && std::ranges::count(owned, row.id, &model::CricketerUserData::pid) == 0)
            {
                // Taken from the size before the insertion, so the starters are card-0 to card-10.
                // The uids stay unique as long as no card is removed.
                const std::string uid = "card-" + std::to_string(owned.size());
                owned.push_back({.uids = {uid},
                                 .pid = row.id,
                                 .ovr01 = row.ovr01,
                                 .variant = variant,
                                 .rarity = row.rarity,
                                 .position = row.position});
                // During construction the cards are only stored, and the constructor generates the
                // cricketers once at the end. A card added later has to trigger it here, or the
                // squad manager would not know it.
                if (team.isReady)
                    team.squadManager.GenerateCricketers();
                return uid;
            }
        // A test that asks for an impossible card stops here instead of going on with an empty
        // uid.
        throw std::logic_error("The player database has no such card");
    }

    /// The path's value as text, or "nothing".
    std::string Read(std::string_view path) const
    {
        const model::CriteriaValue value = model::CriteriaData::GetCriteriaData(path).GetData(context);
        return value.IsNothing() ? "nothing" : value.ToString();
    }
};
