/*
 * Looks up, adds and removes the cards of one career. The squad keeps one entry for a player and
 * variant, and the entry lists a uid for each copy owned, so questions about a card first find the
 * entry that holds its uid. Queries go through the career's `Read` and changes through its `Edit`.
 * Adding and removing keep the entries free of empty ones, on which `Owns` relies.
 */
#include "backend/career/Cards.h"

#include "backend/Refusal.h"
#include "backend/career/Career.h"
#include "backend/functions/league/SideAtStart.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"

namespace backend
{

using namespace model;

namespace
{

// Captures by value, because the lambda outlives the parameters.
auto IsEntryOf(int playerID, Variant variant)
{
    return [=](const CricketerUserData& entry) { return entry.pid == playerID && entry.variant == variant; };
}

}

// Null when no entry holds the uid. The pointer is into the squad's list, so it must not be kept
// across `Add` or `Remove`, which can move the entries.
const CricketerUserData* Cards::Find(std::string_view uid) const
{
    return foundation::Find(mCareer.Read<SquadUserData>().players, [&](const auto& entry) { return entry.Holds(uid); });
}

// Null both for a uid that is not in the squad and for a card that the database does not find.
const PlayerDatabaseEntry* Cards::PlayerOf(std::string_view uid) const
{
    const CricketerUserData* entry = Find(uid);
    return entry ? Databases::instance().playerDatabase().FindPlayerData(entry->pid, entry->variant) : nullptr;
}

std::shared_ptr<Cricketer> Cards::Build(const std::string& uid) const
{
    const CricketerUserData* entry = Find(uid);
    return entry ? Cricketer::Create(*entry, uid, nullptr) : nullptr;
}

bool Cards::Owns(int playerID, Variant variant) const
{
    return std::ranges::any_of(mCareer.Read<SquadUserData>().players, IsEntryOf(playerID, variant));
}

int Cards::Count() const
{
    // Counts copies and not entries: three copies of one card and one of another make 4.
    return Sum(mCareer.Read<SquadUserData>().players,
               [](const auto& entry) { return static_cast<int>(entry.uids.size()); });
}

bool Cards::IsStarter(std::string_view uid) const
{
    return ContainsElement(mCareer.Read<SquadUserData>().starters, uid);
}

bool Cards::IsUnsellable(std::string_view uid) const
{
    // False for a uid that the squad does not hold, so false alone does not show that the card is
    // there to sell.
    const CricketerUserData* entry = Find(uid);
    return entry && entry->Unsellable(uid);
}

bool Cards::IsInAuction(std::string_view uid) const
{
    return mCareer.Read<AuctionUserData>().GetItem(uid).item != nullptr;
}

bool Cards::IsInTraining(std::string_view uid) const
{
    return mCareer.Read<TrainingUserData>().IsCricketerTraining(uid);
}

PackResultEntry Cards::Add(const PlayerDatabaseEntry& player, bool isUnsellable)
{
    const std::string uid = mCareer.NewUid();
    auto& entries = mCareer.Edit<SquadUserData>().players;
    CricketerUserData* entry = foundation::Find(entries, IsEntryOf(player.id, player.variant));
    const bool isNewPlayer = entry == nullptr;
    // A new entry is created with the uid already, so it is appended only to an entry that was
    // there before. Doing both would count the card twice.
    if (isNewPlayer)
        entry = &entries.emplace_back(CricketerUserData::Create(player, uid));
    else
        entry->uids.push_back(uid);

    if (isUnsellable)
        entry->unsellableUids.push_back(uid);
    return {uid, player.id, player.variant, isNewPlayer};
}

// Takes its own copy of the uid, since the caller's string may be the very one that is erased from
// the entry.
void Cards::Remove(std::string uid)
{
    // Checked before the first edit, so a refused card leaves the squad as it was.
    Require(Find(uid) && !IsStarter(uid) && !IsInTraining(uid), "Only an idle reserve can leave the squad");
    // Must come while the squad still holds the card.
    KeepLeavingCard(mCareer, uid);

    auto& entries = mCareer.Edit<SquadUserData>().players;
    for (CricketerUserData& entry : entries)
    {
        std::erase(entry.uids, uid);
        std::erase(entry.unsellableUids, uid);
    }
    // Once the last copy is gone the entry goes too. `Owns` then turns false, and the next `Add`
    // of that card reports a new player.
    std::erase_if(entries, [](const CricketerUserData& entry) { return entry.uids.empty(); });

    // Fitness, training focus and history are kept by uid outside the squad, and would otherwise
    // be left behind for a card that is gone.
    const auto isOfCard = [&](const auto& row) { return row.uid == uid; };
    std::erase_if(mCareer.Edit<FitnessUserData>().players, isOfCard);
    std::erase_if(mCareer.Edit<TrainingUserData>().focusData, isOfCard);
    mCareer.Edit<CricketerHistoryUserData>().statData.erase(uid);
}

}
