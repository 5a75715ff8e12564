/*
 * Builds the complete save data of a side from a plan, and picks player ids for a side of a wanted
 * strength. `BuildSide` fills one shared squad record in stages, each reading what the earlier
 * ones wrote, and any broken rule ends it with an exception. `PickPlayers` draws from the base
 * cards with a seeded generator and lists the starters first, which is the order that `AddCards`
 * expects.
 */
#include "model/team/SideBuilder.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/PlayerOrders.h"
#include "model/team/TacticsUserData.h"
#include "model/team/Team.h"
#include "model/team/TeamUserData.h"
#include "platform/core/Guid.h"

#include <fmt/core.h>

namespace model::SideBuilder
{
namespace
{

// `PickPlayers` follows this order for the starters and cycles through it for the reserves, so
// changing it changes the side that a seed gives.
constexpr Position kPositions[] = {Position::WicketKeeper, Position::AllRounder, Position::Bowler, Position::Batter};

/// How far above or below the side's rating a pick may aim, so that a side has its stars and its journeymen.
constexpr float kRatingSpread = 4;

// Throws `std::invalid_argument`, so code after a call can count on the condition, as `AddCards`
// does when it dereferences the player.
void Require(bool holds, std::string_view rule)
{
    if (!holds)
        throw std::invalid_argument(fmt::format("Not a legal side: {}", rule));
}

void AddCards(SquadUserData& squad, std::string_view accountID, const std::vector<int>& playerIDs)
{
    for (const int id : playerIDs)
    {
        const PlayerDatabaseEntry* player = Databases::instance().playerDatabase().FindPlayerData(id, Variant::Base);
        Require(player, fmt::format("there is no player {}", id));
        // The uid comes from the account and player ids alone, so the same plan for the same
        // account names its cards alike each time.
        const std::string uid = GuidFromName(fmt::format("{}/{}", accountID, id));
        squad.players.push_back(CricketerUserData::Create(*player, uid));
        // The first eleven ids start, and the rest are only owned.
        if (std::ssize(squad.starters) < Team::startingElevenCount)
            squad.starters.push_back(uid);
    }
    Require(!squad.HasDuplicates(), "a player is named twice");
}

int FormationOf(const SquadManager& squad)
{
    const auto design = DesignData::instance();
    // A formation fits only if the number of starters matches in all four positions. The first
    // that fits is taken.
    const FormationData* formation = Find(design->formations, [&](const FormationData& candidate) {
        return std::ranges::all_of(kPositions, [&](Position position) {
            return std::ssize(squad.GetStarters(position)) == candidate.PlacesFor(position);
        });
    });
    Require(formation, "the eleven fits no formation");
    return formation->index;
}

bool IsBowlingOrder(const std::vector<std::string>& order, const Team& team)
{
    const auto mayBowl = [&](const std::string& uid) {
        const CricketerPtr card = team.GetPlayer(uid);
        return card && card->data().position != Position::WicketKeeper &&
               std::ranges::count(order, uid) <= PlayerOrders::kMaxOversPerBowler;
    };
    // The limit of four is counted over the whole order, so a legal one needs at least five
    // bowlers. Equal neighbours mean somebody bowls two overs running.
    return order.size() == PlayerOrders::kT20Overs && std::ranges::all_of(order, mayBowl) &&
           std::ranges::adjacent_find(order) == order.end();
}

void SetOrders(SquadUserData& squad, const Team& team, const SidePlan& plan)
{
    // Turns a plan's player id into the uid of a starter and throws for anyone else, so the
    // captain and both orders can name starters only.
    const auto uidOf = [&](int id) {
        const auto starter = std::ranges::find(team.startingEleven(), id, &Cricketer::databaseId);
        Require(starter != team.startingEleven().end(), fmt::format("player {} does not start", id));
        return (*starter)->uid;
    };
    // A plan without a captain gets the first of the team's key players.
    squad.captainID = plan.captain ? uidOf(*plan.captain) : team.GetKeyPlayers(1).front()->uid;
    squad.battingOrder = Select(plan.battingOrder, uidOf);
    squad.bowlingOrder = Select(plan.bowlingOrder, uidOf);
    // An empty order is allowed. Otherwise the comparison ignores sequence but catches a starter
    // who is missing or named twice.
    Require(squad.battingOrder.empty() ||
                std::ranges::is_permutation(squad.battingOrder, UidsOf(team.startingEleven())),
            "the batting order does not name each starter once");
    Require(squad.bowlingOrder.empty() || IsBowlingOrder(squad.bowlingOrder, team),
            "the bowling order is not twenty overs by starters other than the keeper, at most four each and never "
            "two running");
    // Comes after the checks, so that they judge the orders as the plan gave them.
    squad.ValidatePlayerOrder(team.startingEleven());
}

std::vector<FieldingUserData> FieldingOrders(Playstyle playstyle, const Team& team)
{
    // Each layout gets a record, not just the two active ones.
    return Select(Databases::instance().fieldingSetupDatabase().GetEntries(playstyle),
                  [&](const auto& layout) { return FieldingUserData::CreateDefault(playstyle, layout.id, team); });
}

void SetFields(SquadUserData& squad, const Team& team, const SidePlan& plan)
{
    squad.activeGuardplay = plan.activeGuardplay;
    squad.activePowerplay = plan.activePowerplay;
    squad.guardplayFieldingData = FieldingOrders(Playstyle::Guardplay, team);
    squad.powerplayFieldingData = FieldingOrders(Playstyle::Powerplay, team);
    // The chosen ids are looked for among the records just made, so this has to follow the
    // assignments above.
    Require(squad.GetFieldingData(Playstyle::Guardplay) && squad.GetFieldingData(Playstyle::Powerplay),
            "a chosen fielding layout does not exist");
}

// The rating is already scaled and rounded up, ready to compare with the one that `PickPlayers` is
// asked for.
struct Candidate
{
    int id = 0;
    Position position = Position::Count;
    float rating = 0;
};

/// Every base card, shuffled so that chance decides between equals.
std::vector<Candidate> ShuffledCandidates(Random& random)
{
    const float scale = CricketPlayerStats::GetStatScale();
    auto candidates = Select(Databases::instance().playerDatabase().basePlayers, [scale](const auto& player) {
        // With a scale of 100, an `ovr01` of 0.805 becomes 80.5 and then 81.
        return Candidate{player.id, player.position, std::ceil(player.ovr01 * scale)};
    });
    Shuffle(candidates, random);
    return candidates;
}

Candidate TakeNearest(std::vector<Candidate>& candidates, Position position, float rating)
{
    // False sorts before true, so any card of the right position beats all others, and only then
    // does distance count. For a target of 82, a bowler rated 84 beats one rated 79. Equals go to
    // the earlier card, which the shuffle has decided.
    const auto nearest = std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
        return std::pair(candidate.position != position, std::abs(candidate.rating - rating));
    });
    // A card of another position comes out nearest only when none of the wanted one is left.
    Require(nearest != candidates.end() && nearest->position == position, "the database has too few players");
    // Copied first, because erasing invalidates the iterator. The erasure keeps a player from
    // being picked twice.
    const Candidate taken = *nearest;
    candidates.erase(nearest);
    return taken;
}

}

std::shared_ptr<SaveData> BuildSide(std::string_view accountID, const SidePlan& plan)
{
    const auto squad = std::make_shared<SquadUserData>();
    AddCards(*squad, accountID, plan.playerIDs);

    Team team;
    team.playfabID = accountID;
    // The team shares this record with `squad`, so what the later steps write through `*squad` is
    // in the team's data as well.
    team.data->squadUserData = squad;
    // Needs the cards that `AddCards` stored, and must come before the three steps below, which
    // read the starters and fielders from the team.
    team.squadManager.GenerateCricketers();
    squad->formationID = FormationOf(team.squadManager);
    SetOrders(*squad, team, plan);
    SetFields(*squad, team, plan);

    team.data->tacticsUserData = std::make_shared<TacticsUserData>(TacticsUserData::CreateDefault());
    team.data->teamUserData = std::make_shared<TeamUserData>();
    team.data->teamUserData->name = plan.clubName;
    team.data->teamUserData->manager.emplace();
    return team.data;
}

std::vector<int> PickPlayers(float rating, int32_t seed, int reserveCount)
{
    // One generator serves the shuffle, the formation and the variations in turn, so adding or
    // moving a draw changes the result for a given seed.
    Random random(seed);
    std::vector<Candidate> candidates = ShuffledCandidates(random);
    const auto design = DesignData::instance();
    const FormationData& formation = design->formations.at(random.Next(static_cast<int>(design->formations.size())));

    // Each pick makes up for the one before, and the last one settles the account.
    std::vector<int> ids;
    // How far the picks so far fall below the wanted total; negative when they exceed it.
    float shortfall = 0;
    for (const Position position : kPositions)
        for (int place = 0; place < formation.PlacesFor(position); ++place)
        {
            // The last pick gets no variation, so it aims exactly at the balance. This relies on
            // the formation having eleven places.
            const bool isLast = std::ssize(ids) + 1 == Team::startingElevenCount;
            const float variation = isLast ? 0 : RandomUtility::GetRandomRange(-kRatingSpread, kRatingSpread, random);
            // For a rating of 80 and a variation of 3, the first target is 83. A card of 83 leaves
            // a shortfall of -3, so with a variation of 1 the next target is 78.
            const Candidate pick = TakeNearest(candidates, position, rating + shortfall + variation);
            shortfall += rating - pick.rating;
            ids.push_back(pick.id);
        }

    // Reserves aim at the plain rating and leave the balance alone. Five of them are a keeper, an
    // all-rounder, a bowler, a batter and another keeper.
    for (int reserve = 0; reserve < reserveCount; ++reserve)
        ids.push_back(TakeNearest(candidates, kPositions[reserve % std::size(kPositions)], rating).id);
    return ids;
}

}
