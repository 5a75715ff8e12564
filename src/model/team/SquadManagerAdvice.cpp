/*
 * Judges the current line-up and the chosen fields, and suggests improvements without applying
 * them. The questions about players compare starters with available reserves, position by
 * position, and treat cards with the same database id as copies of one player. The questions about
 * fields combine the squad record's saved order and places with the chosen layout, once for each
 * play style, and then merge the two results. Everything is worked out afresh on each call from
 * the lists and the record, so the answers are only as current as the last rebuild.
 */
#include "model/team/SquadManager.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/team/FieldingSetup.h"
#include "model/team/PlayerOrders.h"
#include "model/team/Team.h"

#include <unordered_set>

namespace model
{
namespace
{

/// Below this, a fitter copy of a starter is worth bringing in.
constexpr int kRestingFitness = 50;

// In single precision these make two standard fields exactly a third, and two aggressive ones two thirds.
constexpr float kGuardplayAggressionWeight = 0.23333333f;
constexpr float kPowerplayAggressionWeight = 0.1f;

// Cards with ids 7, 7 and 9 count as two, since copies cannot fill two places.
int CountDifferentPlayers(const CricketerList& cards)
{
    std::unordered_set<int> ids;
    for (const CricketerPtr& card : cards)
        ids.insert(card->databaseId);
    return static_cast<int>(ids.size());
}

bool IsBetterCopy(const Cricketer& copy, const Cricketer& kept)
{
    if (copy.GetOverallForUI() != kept.GetOverallForUI())
        return copy.GetOverallForUI() > kept.GetOverallForUI();
    // With equal overalls, a lead in either fitness or focus is enough. Where each copy leads in
    // one of them, BestCopyOfEach therefore ends up with the later card.
    return copy.fitnessNum() > kept.fitnessNum() || copy.focus() > kept.focus();
}

// Remembers the index at which each player was first kept and replaces the card there, so the
// result keeps the order of first appearance. Indexes stay valid while the vector grows, which
// pointers to its elements would not.
CricketerList BestCopyOfEach(const CricketerList& cards)
{
    CricketerList kept;
    std::unordered_map<int, size_t> placeOf;
    for (const CricketerPtr& card : cards)
    {
        const auto [place, isFirst] = placeOf.try_emplace(card->databaseId, kept.size());
        if (isFirst)
            kept.push_back(card);
        else if (IsBetterCopy(*card, *kept[place->second]))
            kept[place->second] = card;
    }
    return kept;
}

// Beating the weakest of the others is enough. Equal ratings do not count, and an empty list gives
// false.
bool Outrates(const Cricketer& card, const CricketerList& others)
{
    return std::ranges::any_of(
        others, [&](const CricketerPtr& other) { return other->GetOverallForUI() < card.GetOverallForUI(); });
}

bool WouldImprove(const Cricketer& reserve, const CricketerList& starters)
{
    // Focus breaks ties with any starter of the same overall, and this is tested before looking
    // for a copy of the reserve.
    const bool outfocusesAnEqual = std::ranges::any_of(starters, [&](const CricketerPtr& starter) {
        return starter->GetOverallForUI() == reserve.GetOverallForUI() && starter->focus() < reserve.focus();
    });
    if (outfocusesAnEqual)
        return true;

    // A reserve whose copy already starts is from here on measured against that copy alone,
    // because the two cannot play together.
    const auto twin = std::ranges::find(starters, reserve.databaseId, &Cricketer::databaseId);
    if (twin == starters.end())
        return Outrates(reserve, starters);
    // The starting copy must be below 50 and also less fit than the reserve. A starter at 40 gives
    // way to a reserve at 45, but not to one at 30, and a starter at 60 stays even against 100.
    return Outrates(reserve, {*twin}) || (*twin)->fitnessNum() < std::min(kRestingFitness, reserve.fitnessNum());
}

}

SquadManager::PositionCounts SquadManager::GetAvailablePlayerCount() const
{
    const auto count = [this](Position position) { return CountDifferentPlayers(AvailableOf(GetPlayers(position))); };
    return {count(Position::WicketKeeper), count(Position::AllRounder), count(Position::Batter),
            count(Position::Bowler)};
}

std::optional<FormationData> SquadManager::GetBestFormation() const
{
    const PositionCounts available = GetAvailablePlayerCount();
    const auto design = DesignData::instance();
    std::optional<FormationData> best;
    float bestRating = 0;
    for (const FormationData& formation : design->formations)
    {
        // The counts are of different players, so a squad with many copies of one batter does not
        // pass for one with enough batters.
        if (available.batter < formation.batterCount || available.bowler < formation.bowlerCount ||
            available.allRounder < formation.allrounderCount)
            continue;
        const float rating = Team::AutoSelectFormation(formation, mCricketers).averageOVR;
        // The first formation that can be filled is taken whatever its rating. After that only a
        // strictly higher one replaces it, so a tie goes to the earlier formation in the design
        // data.
        if (!best || rating > bestRating)
        {
            best = formation;
            bestRating = rating;
        }
    }
    return best;
}

bool SquadManager::HasFormationUpgrade() const
{
    const auto best = GetBestFormation();
    return best && best->index != record().formationID;
}

std::vector<SquadManager::LineupChange> SquadManager::GetBestLineup(Position position,
                                                                    const FormationData& formation) const
{
    const CricketerList starters = OrderByDescending(GetStarters(position), &Cricketer::GetOverall01);
    // The starters go in first, so a starter is kept over a reserve copy that is no better. They
    // are not checked for availability, unlike the reserves.
    CricketerList candidates = starters;
    std::ranges::copy(AvailableOf(GetReserves(position)), std::back_inserter(candidates));
    const CricketerList chosen = Take(BestFirst(BestCopyOfEach(candidates)), formation.PlacesFor(position));

    // Membership goes by pointer, so exchanging a starter for a better copy of the same player
    // also counts as a change.
    const auto leaving = Where(starters, [&](const CricketerPtr& card) { return !ContainsElement(chosen, card); });
    const auto entering = Where(chosen, [&](const CricketerPtr& card) { return !ContainsElement(starters, card); });
    if (leaving.size() != entering.size())
        Debug::LogFormat("AutoPick: from and to lists are not the same size. from: {} to: {}", leaving.size(),
                         entering.size());

    std::vector<LineupChange> changes;
    // Only full pairs are returned. If five batters start, the formation has four places and one
    // reserve is chosen, two leave and one enters, which gives a single change.
    for (size_t i = 0; i < std::min(leaving.size(), entering.size()); ++i)
        changes.push_back({leaving[i], entering[i]});
    return changes;
}

bool SquadManager::CanUpgradeSquad() const
{
    return CanUpgradeSquad(Position::WicketKeeper) || CanUpgradeSquad(Position::Batter) ||
           CanUpgradeSquad(Position::Bowler) || CanUpgradeSquad(Position::AllRounder);
}

bool SquadManager::CanUpgradeSquad(Position position) const
{
    const CricketerList starters = GetStarters(position);
    return std::ranges::any_of(AvailableOf(GetReserves(position)),
                               [&](const CricketerPtr& reserve) { return WouldImprove(*reserve, starters); });
}

// Stricter than CanUpgradeSquad: focus and fitness play no part, and a card whose copy already
// starts is never an upgrade. Whether the card is in an auction is not looked at.
bool SquadManager::IsPlayerASquadUpgrade(const Cricketer* player) const
{
    return player && !HasDuplicateInStarters(player) && Outrates(*player, GetStarters(player->data().position));
}

bool SquadManager::HasDuplicateInStarters(const Cricketer* player) const
{
    // A starter is ruled out first, as it would otherwise be compared with itself.
    return player && !IsPlayerInStarters(player) &&
           std::ranges::any_of(mStarters, [&](const CricketerPtr& starter) { return IsSameCard(*starter, *player); });
}

bool SquadManager::CanPlayMatch() const
{
    return std::ranges::find(mStarters, Fitness::Exhausted, &Cricketer::fitness) == mStarters.end();
}

CricketerList SquadManager::AutoOrder(PlayerOrder order) const
{
    return PlayerOrders::AutoOrder(order, mStarters);
}

bool SquadManager::PlayerOrderUpgradeAvailable(PlayerOrder order) const
{
    // Compares the cards one by one, so any difference in sequence or length counts, as does a
    // null entry in the saved order. It does not measure how much better the automatic order is.
    return AutoOrder(order) != GetPlayerOrder(order);
}

const FieldingSetupDatabaseEntry* SquadManager::GetActiveLayout(Playstyle playstyle) const
{
    return Databases::instance().fieldingSetupDatabase().GetEntry(playstyle, record().GetActiveLayoutID(playstyle));
}

CricketerList SquadManager::GetSavedFielders(Playstyle playstyle) const
{
    const FieldingUserData* saved = record().GetFieldingData(playstyle);
    // A uid without a card stays in the list as null, so the other fielders keep their index in
    // the saved order.
    return saved ? Select(saved->order, [this](const std::string& uid) { return GetCricketer(uid); }) : CricketerList();
}

int SquadManager::GetPlayersOutOfPosition() const
{
    return GetPlayersOutOfPosition(Playstyle::Guardplay) + GetPlayersOutOfPosition(Playstyle::Powerplay);
}

std::vector<FieldData> SquadManager::GetActivePlaces(Playstyle playstyle) const
{
    const auto* layout = GetActiveLayout(playstyle);
    if (!layout)
        return {};
    const FieldingUserData* saved = record().GetFieldingData(playstyle, layout->id);
    // Places saved for this very layout take precedence; without them the layout's own places
    // apply.
    return saved ? saved->PlacesIn(*layout) : layout->fieldData;
}

int SquadManager::GetPlayersOutOfPosition(Playstyle playstyle) const
{
    const auto* layout = GetActiveLayout(playstyle);
    // Without a layout nobody counts as out of place, so the cohesion is then that of a faultless
    // field.
    return layout ? FieldingSetup::CountOutOfPosition(GetSavedFielders(playstyle), GetActivePlaces(playstyle)) : 0;
}

int SquadManager::GetCohesion() const
{
    const auto sum = static_cast<float>(GetCohesion(Playstyle::Guardplay) + GetCohesion(Playstyle::Powerplay));
    // The float keeps the division from becoming a whole-number one, and the result is cut, not
    // rounded: 75 and 50 give 62.
    return FloatMath::TruncateToInt(sum / 200 * 100);
}

int SquadManager::GetCohesion(Playstyle playstyle) const
{
    return FieldingSetup::GetCohesion(GetPlayersOutOfPosition(playstyle));
}

bool SquadManager::GetHasCohesionUpgrade(Playstyle playstyle) const
{
    const auto* layout = GetActiveLayout(playstyle);
    const CricketerList fielders = GetSavedFielders(playstyle);
    // The automatic order is tried only with a complete field: one card for each place and none
    // missing. Anything less reports no upgrade.
    if (!layout || fielders.size() != layout->fieldData.size() || ContainsElement(fielders, nullptr))
        return false;
    return GetCohesion(playstyle) < FieldingSetup::AutoOrder(fielders, GetActivePlaces(playstyle)).cohesion;
}

float SquadManager::GetFieldingAggressionClamped() const
{
    const auto aggression = [this](Playstyle playstyle) {
        const auto* layout = GetActiveLayout(playstyle);
        // A missing layout adds nothing, the same as a tactic whose index is 0.
        return layout ? static_cast<float>(ToIndex(layout->aggressiontactic)) : 0;
    };
    return aggression(Playstyle::Guardplay) * kGuardplayAggressionWeight +
           aggression(Playstyle::Powerplay) * kPowerplayAggressionWeight;
}

int SquadManager::GetAvgFieldingAggression() const
{
    // Truncation makes the exact weights matter: two standard fields give a third, which becomes
    // 1, whereas a sum slightly lower could fall to 0. A guardplay tactic of 2 with a powerplay
    // tactic of 1 gives about 0.567, then 1.7, and so 1.
    return FloatMath::TruncateToInt(GetFieldingAggressionClamped() * 3);
}

}
