/*
 * Creates and repairs a club's squad record and answers lookups on it. `Validate` is the way in:
 * it builds a record from the cards if there is none, then drops empty entries and fills in
 * missing orders, captain and preferences. The remaining methods read the record without changing
 * it.
 */
#include "model/team/SquadUserData.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/team/PlayerOrders.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <unordered_set>

namespace model
{
namespace
{

/// Gives each card a new uid, under which the record lists it.
SquadUserData RecordOf(const CricketerList& cards)
{
    SquadUserData record;
    for (const CricketerPtr& card : cards)
    {
        // The uid is set on the caller's own card, before the entry and the starters take it.
        // `Validate` works out the playing orders afterwards, from these same cards.
        card->uid = NewGuid();
        CricketerUserData& entry = record.players.emplace_back(CricketerUserData::Create(card->data(), card->uid));
        if (card->userData())
            entry.rarity = card->userData()->rarity;
        // The first cards in the list become the starters; a list shorter than the eleven makes
        // starters of them all.
        if (std::ssize(record.starters) < Team::startingElevenCount)
            record.starters.push_back(card->uid);
    }
    if (record.HasDuplicates())
        Debug::LogWarning("Validation added duplicates");
    return record;
}

}

bool SquadUserData::Validate(std::shared_ptr<SquadUserData>& record, const CricketerList& cards)
{
    const bool isKept = record != nullptr;
    if (!isKept)
        record = std::make_shared<SquadUserData>(RecordOf(cards));

    // This must come before `ValidateCaptain`, which draws a uid from a random entry and would
    // find none in an empty one.
    std::erase_if(record->players, [](const CricketerUserData& entry) { return entry.uids.empty(); });
    record->ValidatePlayerOrder(cards);
    record->ValidateCaptain();
    record->ValidatePreferences();
    return isKept;
}

void SquadUserData::ValidatePlayerOrder(const CricketerList& cards)
{
    if (cards.empty())
        return;
    if (battingOrder.empty())
        battingOrder = UidsOf(PlayerOrders::AutoOrder(PlayerOrder::Batting, cards));
    if (bowlingOrder.empty())
        bowlingOrder = UidsOf(PlayerOrders::AutoOrder(PlayerOrder::Bowling, cards));
}

void SquadUserData::ValidateCaptain()
{
    const auto holdsCaptain = [this](const CricketerUserData& entry) { return entry.Holds(captainID); };
    // With no players there is nobody to draw, and `captainID` stays as it is.
    if (players.empty() || std::ranges::any_of(players, holdsCaptain))
        return;
    const CricketerUserData& entry = GetRandomElement(players);
    captainID = GetRandomElement(entry.uids);
}

void SquadUserData::ValidatePreferences()
{
    if (!preferences)
        preferences.emplace();
}

bool SquadUserData::HasDuplicates() const
{
    // `insert` reports false for a `pid` already seen, so 7, 9, 7 gives true at the third entry.
    std::unordered_set<int> seen;
    return std::ranges::any_of(players, [&](const CricketerUserData& entry) { return !seen.insert(entry.pid).second; });
}

int SquadUserData::GetActiveLayoutID(Playstyle playstyle) const
{
    return playstyle == Playstyle::Guardplay   ? activeGuardplay
           : playstyle == Playstyle::Powerplay ? activePowerplay
                                               : -1;
}

const FieldingUserData* SquadUserData::GetFieldingData(Playstyle playstyle) const
{
    return GetFieldingData(playstyle, GetActiveLayoutID(playstyle));
}

const FieldingUserData* SquadUserData::GetFieldingData(Playstyle playstyle, int id) const
{
    // Without this check, any other play style would be looked up among the powerplay layouts.
    if (playstyle != Playstyle::Guardplay && playstyle != Playstyle::Powerplay)
        return nullptr;
    return Find(playstyle == Playstyle::Guardplay ? guardplayFieldingData : powerplayFieldingData,
                [id](const FieldingUserData& saved) { return saved.id == id; });
}

std::vector<std::string> SquadUserData::GetCollectionKeys() const
{
    std::vector<std::string> keys;
    // `maxBucket` is itself included: the default of 1 gives two keys, for buckets 0 and 1.
    for (int bucket = 0; bucket <= maxBucket; ++bucket)
        keys.push_back(CricketerCollection::KeyOf(bucket));
    return keys;
}

}
