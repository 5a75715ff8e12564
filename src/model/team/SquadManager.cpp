/*
 * Builds a team's cards from its saved records and answers questions about the lists they are
 * sorted into. SetSquadRecord and SetCollections only change the input; GenerateCricketers then
 * makes fresh cards, files them as starters or reserves, fills in fitness and focus, and derives
 * the two playing orders. The lists and the uid dictionary share the same card pointers, so a card
 * has to be added or removed in step across them. The look-ups read what the last rebuild left,
 * apart from a few that consult the team's records directly.
 */
#include "model/team/SquadManager.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/Team.h"

namespace model
{
namespace
{

/// Looking each card up in the record would be quadratic in a large squad. The record may be null.
template <class UserData, class Entry>
auto IndexByUid(const std::shared_ptr<UserData>& record, std::vector<Entry> UserData::*entries)
{
    // The keys view the entries' own uids and the values point into the record, so the index is
    // good only while the record stays alive and unchanged. When a uid occurs twice the first
    // entry wins.
    std::unordered_map<std::string_view, const Entry*> index;
    if (record)
        for (const Entry& entry : (*record).*entries)
            index.try_emplace(entry.uid, &entry);
    return index;
}

}

// The reference follows whichever record the team holds now, so fetch it again after
// SetSquadRecord instead of keeping it. The empty record is static so that the reference outlives
// the call.
const SquadUserData& SquadManager::record() const
{
    static const SquadUserData empty;
    return mTeam.squadUserData() ? *mTeam.squadUserData() : empty;
}

bool SquadManager::SetSquadRecord(std::shared_ptr<SquadUserData> record)
{
    if (!record)
        return false;
    SquadUserData::Validate(record);
    mTeam.data->squadUserData = std::move(record);
    // The kept snapshot describes the record that has just been replaced; left in place, it would
    // pair old contents with the new record.
    mEdited.reset();
    return true;
}

void SquadManager::SetCollections(const std::vector<CricketerCollection>& collections)
{
    // The entries are copied into one flat list, replacing the earlier ones. An empty result sends
    // GenerateCricketers back to the squad record.
    mCricketerUserData.clear();
    for (const CricketerCollection& collection : collections)
        mCricketerUserData.insert(mCricketerUserData.end(), collection.players.begin(), collection.players.end());
}

void SquadManager::GenerateCricketers()
{
    Debug::LogFormat("<color=yellow>[{}] GenerateCricketers</color>", mTeam.playfabID);
    // Clear would be wrong here: it also drops the collections that are about to be read and the
    // marks on new players.
    ClearLists();

    // The two sources are never merged: a single collected entry is enough for the record's
    // players to be ignored.
    const auto& cardTypes = mCricketerUserData.empty() ? record().players : mCricketerUserData;
    for (const CricketerUserData& cardType : cardTypes)
        for (const CricketerPtr& card : Cricketer::CreateCopies(cardType))
        {
            card->SetupTeam(&mTeam);
            AddPlayerToSquad(card);
        }
    Debug::LogFormat("<color=yellow>[{}] Cricketer Count:{} -> {} : {} - Starter Count:{}</color>", mTeam.playfabID,
                     cardTypes.size(), mCricketers.size(), mCricketersDictionary.size(), mStarters.size());

    RefreshFitness();
    RefreshFocus();
    // Sorting has to come before BuildOrders, which appends missing starters to the batting order
    // in the sequence it finds here.
    mStarters = OrderByDescending(mStarters, [](const CricketerPtr& card) { return card->data().position; });
    BuildOrders();
    // Each card's place among the starters is looked up once, not at every comparison of a large squad.
    std::vector<std::pair<int, CricketerPtr>> byStatus;
    byStatus.reserve(mCricketers.size());
    // Moving the cards out leaves emptied pointers in mCricketers until the last loop refills it,
    // so nothing in between may read that list. Each place is read before its card is moved.
    for (CricketerPtr& card : mCricketers)
    {
        const int place = card->GetStatusSort();
        byStatus.emplace_back(place, std::move(card));
    }
    // Only the place is compared, and the sort is stable, so cards that share a place stay in the
    // order in which they were added.
    std::ranges::stable_sort(byStatus, {}, &std::pair<int, CricketerPtr>::first);
    for (size_t index = 0; index < byStatus.size(); ++index)
        mCricketers[index] = std::move(byStatus[index].second);
}

void SquadManager::Clear()
{
    ClearLists();
    mCricketerUserData.clear();
    newPlayers.clear();
    mEdited.reset();
}

void SquadManager::ClearLists()
{
    for (CricketerList* list :
         {&mCricketers, &mStarters, &mReservePlayers, &mBattingOrder, &mBowlingOrder, &mLocalSwapOut, &mLocalSwapIn})
        list->clear();
    mCricketersDictionary.clear();
    mLocalBattingOrder.clear();
    mLocalBowlingOrder.clear();
}

// The dictionary is the gate for the other lists. A second card with a known uid is refused before
// it reaches any of them, so the first one stays.
void SquadManager::AddPlayerToSquad(CricketerPtr player)
{
    if (!mCricketersDictionary.try_emplace(player->uid, player).second)
    {
        Debug::LogWarningFormat("Tried adding the same player twice. [{}]:{}", player->databaseId, player->fullName());
        return;
    }
    (player->IsStarter() ? mStarters : mReservePlayers).push_back(player);
    mCricketers.push_back(std::move(player));
}

// The lists are searched by pointer, so a card from before the last rebuild would match nothing
// there, while the dictionary entry goes by uid. The batting and bowling orders and the pending
// swaps are left as they are.
void SquadManager::RemoveFromSquadList(const CricketerPtr& player)
{
    for (CricketerList* list : {&mCricketers, &mStarters, &mReservePlayers})
        std::erase(*list, player);
    mCricketersDictionary.erase(player->uid);
}

void SquadManager::BuildOrders()
{
    const auto cardOf = [this](const std::string& uid) { return GetCricketer(uid); };
    mLocalBattingOrder = record().battingOrder;
    mLocalBowlingOrder = record().bowlingOrder;
    mBattingOrder = Select(mLocalBattingOrder, cardOf);
    mBowlingOrder = Select(mLocalBowlingOrder, cardOf);

    // An empty batting order stays empty, and one of full length is left alone. A shorter one is
    // topped up: if it names nine of eleven starters, the other two go to the end. Only the card
    // list grows; the local uids still mirror the record, and the bowling order is never filled
    // up.
    if (mBattingOrder.empty() || std::ssize(mBattingOrder) >= Team::startingElevenCount)
        return;
    for (const CricketerPtr& starter : mStarters)
        if (!ContainsElement(mBattingOrder, starter))
            mBattingOrder.push_back(starter);
}

void SquadManager::RefreshFitness()
{
    const auto entries = IndexByUid(mTeam.fitnessUserData(), &FitnessUserData::players);
    for (const CricketerPtr& card : mCricketers)
    {
        const auto entry = entries.find(card->uid);
        // Saved fitness applies only to cards owned by the player. Other cards, and those without
        // an entry, count as fully fit.
        card->SetFitness(entry != entries.end() && card->isOwnedByPlayer() ? *entry->second
                                                                           : FitnessUserData::FullFitness(*card));
    }
}

void SquadManager::RefreshFocus()
{
    const auto entries = IndexByUid(mTeam.trainingUserData(), &TrainingUserData::focusData);
    for (const CricketerPtr& card : mCricketers)
    {
        const auto entry = entries.find(card->uid);
        card->SetFocus(entry != entries.end() && card->isOwnedByPlayer() ? entry->second->focus : 0);
    }
}

const CricketerList& SquadManager::GetPlayerOrder(PlayerOrder order) const
{
    // Static, because the function returns a reference.
    static const CricketerList none;
    return order == PlayerOrder::Batting ? mBattingOrder : order == PlayerOrder::Bowling ? mBowlingOrder : none;
}

CricketerList SquadManager::GetStarters(Position position) const
{
    return WithPosition(mStarters, position);
}

CricketerList SquadManager::GetReserves(Position position) const
{
    return WithPosition(mReservePlayers, position);
}

CricketerList SquadManager::GetPlayers(Position position) const
{
    return WithPosition(mCricketers, position);
}

CricketerList SquadManager::GetPlayersOrdered(Position position) const
{
    return OrderByDescending(GetPlayers(position), &Cricketer::GetOverall01);
}

// The opening bowler is taken from the saved uids, not from the card list, which may hold a null
// there. Eleven starters with one keeper give nine fielders, or ten when no bowling order is
// saved.
CricketerList SquadManager::GetFielders() const
{
    const auto& bowlers = record().bowlingOrder;
    return Where(mStarters, [&](const CricketerPtr& starter) {
        return starter->data().position != Position::WicketKeeper && (bowlers.empty() || starter->uid != bowlers[0]);
    });
}

CricketerList SquadManager::GetFilteredReserves(TransferMarketSearchFilter& filter, const CricketerList& cricketers)
{
    const CricketerList named = Where(cricketers, [&](const CricketerPtr& card) {
        return !filter.FilteringName() || card->databaseId == filter.playerID;
    });
    // Decided before the other criteria apply, so the flag can be true while the returned list is
    // empty: the player is there, but the rest of the filter turns the card down.
    filter.playerExistsByName = filter.FilteringName() && !named.empty();
    return Where(named, [&](const CricketerPtr& card) { return filter.Accepts(*card); });
}

CricketerPtr SquadManager::GetCricketer(const std::string& uid) const
{
    if (uid.empty())
        return nullptr;
    if (const auto found = mCricketersDictionary.find(uid); found != mCricketersDictionary.end())
        return found->second;
    Debug::LogWarningFormat("Could not find cricketer {} in the squad of {}", uid, mTeam.playfabID);
    return nullptr;
}

// Matches the player and not a particular card, so any copy will do.
bool SquadManager::HasCricketer(int databaseId) const
{
    return std::ranges::find(mCricketers, databaseId, &Cricketer::databaseId) != mCricketers.end();
}

bool SquadManager::IsPlayerInStarters(std::string_view uid) const
{
    return !uid.empty() && std::ranges::find(mStarters, uid, &Cricketer::uid) != mStarters.end();
}

bool SquadManager::IsPlayerInStarters(const Cricketer* player) const
{
    return player && IsPlayerInStarters(player->uid);
}

bool SquadManager::IsSquadFull() const
{
    return std::ssize(mCricketers) > DesignData::instance()->maximumSquadSize;
}

// A sum and not a mean: eleven starters shown at 70 give 770.
int SquadManager::GetStartingElevenRating() const
{
    return Sum(mStarters, &Cricketer::GetOverallForUI);
}

float SquadManager::GetStartingElevenRatingRaw() const
{
    const float scale = CricketPlayerStats::GetStatScale();
    return Sum(mStarters, [scale](const CricketerPtr& starter) { return starter->GetOverall01() * scale; });
}

SquadManager::FitnessCounts SquadManager::GetPlayerFitnessCount() const
{
    const auto count = [this](Fitness level) {
        return static_cast<int>(std::ranges::count(mCricketers, level, &Cricketer::fitness));
    };
    // The values are matched to the fields by position, so the sequence must follow the
    // declaration of FitnessCounts.
    return {count(Fitness::Fit), count(Fitness::Normal), count(Fitness::Tired), count(Fitness::Exhausted)};
}

int SquadManager::GetUnfitPlayerCount() const
{
    const FitnessCounts counts = GetPlayerFitnessCount();
    return counts.tired + counts.exhausted;
}

int SquadManager::GetSellablePlayerCount() const
{
    // Signed sizes let the result drop below zero: three reserves against two listed, one expired
    // and one sold card give -1. Expired and sold entries are deducted just like active listings.
    auto count = std::ssize(mReservePlayers);
    if (const auto& auctions = mTeam.data->auctionUserData; auctions && mTeam.isPlayerTeam)
        count -= std::ssize(auctions->listingPlayers) + std::ssize(auctions->expiredPlayers) +
                 std::ssize(auctions->soldPlayers);
    return static_cast<int>(count);
}

CricketerStatContainer SquadManager::GetCricketerHistory(std::string_view uid) const
{
    const auto& history = mTeam.cricketerHistoryUserData();
    return history && history->statData.contains(uid) ? history->statData.at(uid) : CricketerStatContainer();
}

// Adding the same uid again changes nothing, so the list holds no duplicates from here.
void SquadManager::AddNewPlayerStatus(const std::string& uid)
{
    if (!IsNewPlayer(uid))
        newPlayers.push_back(uid);
}

bool SquadManager::RemoveNewPlayerStatus(const std::string& uid)
{
    return std::erase(newPlayers, uid) > 0;
}

bool SquadManager::IsNewPlayer(const std::string& uid) const
{
    return ContainsElement(newPlayers, uid);
}

}
