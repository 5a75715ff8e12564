/*
 * Builds player cards from templates or saved records and answers questions about them. The
 * constructor takes the template and derives looks, names and trait from it; for a saved copy,
 * Create then attaches the team and applies the record. Fitness and focus are stored on the card
 * when they are calculated or set, while squad place, auction listing and training job are looked
 * up in the team's records at each call. The team is held as a raw pointer, so methods check
 * team() or isOwnedByPlayer() before they follow it.
 */
#include "model/cards/Cricketer.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "foundation/util/FloatMath.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"

#include <unordered_set>

namespace model
{
namespace
{

constexpr int kFullFitness = 100;

int ShownValue(float value01)
{
    return FloatMath::CeilToInt(value01 * CricketPlayerStats::GetStatScale());
}

/// What the table gives for a captain and a category; 0 where it has no such cell.
float BoostValue(std::span<const CaptainBoost> boosts, const PlayerDatabaseEntry& captain, StatCategory category)
{
    const auto* boost = Find(boosts, [&](const CaptainBoost& row) { return row.captainPosition == captain.position; });
    // The row is indexed by the captain's rarity and then by category, so the table's order must
    // match those enumerations. Both indices are checked because a list may be shorter than its
    // enumeration.
    if (!boost || !IsInListScope(boost->data, ToIndex(captain.rarity)))
        return 0;
    const std::vector<float>& values = boost->data[ToIndex(captain.rarity)].data;
    return IsInListScope(values, ToIndex(category)) ? values[ToIndex(category)] : 0;
}

}

PlayerDatabaseEntry Cricketer::GetDatabaseEntry(int id, Variant variant)
{
    return Databases::instance().playerDatabase().GetPlayerData(id, variant);
}

std::shared_ptr<Cricketer> Cricketer::Create(int id, Variant variant, bool unsellable)
{
    return Create(GetDatabaseEntry(id, variant), unsellable);
}

std::shared_ptr<Cricketer> Cricketer::Create(PlayerDatabaseEntry entry, bool unsellable)
{
    return std::make_shared<Cricketer>(std::move(entry), unsellable);
}

std::shared_ptr<Cricketer> Cricketer::Create(const CricketerUserData& userData, std::string uid, Team* team)
{
    PlayerDatabaseEntry entry = GetDatabaseEntry(userData.pid, userData.variant);
    if (entry.isUnknown)
    {
        // The record knows enough for the card to keep its place in the side.
        entry.ovr01 = userData.ovr01;
        entry.position = userData.position;
    }
    auto card = Create(std::move(entry));
    // The team has to come first. SetupFromUserData works out fitness and focus through
    // isOwnedByPlayer(), which is false without a team, so the reverse order would leave the card
    // fully fit with a focus of 0.
    card->SetupTeam(team);
    card->SetupFromUserData(userData, std::move(uid));
    return card;
}

std::vector<std::shared_ptr<Cricketer>> Cricketer::CreateCopies(const CricketerUserData& userData)
{
    // With no team, the original is fully fit and has no focus, and the copies start out the same.
    const auto original = Create(userData, {}, nullptr);
    // The set holds views of the strings in userData, so it must not outlive the record.
    const std::unordered_set<std::string_view> unsellable(userData.unsellableUids.begin(),
                                                          userData.unsellableUids.end());
    return Select(userData.uids, [&](const std::string& copyUid) {
        auto copy = std::make_shared<Cricketer>(*original);
        copy->uid = copyUid;
        copy->mUnsellable = unsellable.contains(copyUid);
        return copy;
    });
}

Cricketer::Cricketer(PlayerDatabaseEntry entry, bool unsellable)
    : mData(std::make_shared<const PlayerDatabaseEntry>(std::move(entry)))
{
    // Set before the early return, so that an unknown card is fully fit too. Such a card leaves
    // here with its ids at -1; SetupFromUserData later gives it the saved pid.
    mFitnessNum = fitnessMax();
    if (isUnknown())
        return;

    databaseId = mData->id;
    variant = mData->variant;
    mUnsellable = unsellable;
    SetupLooks();
    // A negative traitID means no trait. If the trait database yields nothing for the id and
    // rarity, mTrait stays null and hasTrait() is false.
    if (mData->traitID >= 0)
        if (auto held = Databases::instance().playerTraitDatabase().CreateTraitData(mData->traitID, mData->traitRarity))
            mTrait = std::make_shared<const TraitData>(std::move(*held));
}

void Cricketer::SetupLooks()
{
    // Seeded by the template, so that the client and the backend pick the same looks.
    visualDatabaseId = Databases::instance().playerVisualsDatabase().LooksOf(*mData);

    // visualData() looks up visualDatabaseId, so the id must already be set. A missing row throws
    // here, and so out of the constructor.
    const PlayerVisualsDatabaseEntry& looks = visualData();
    mNationality = looks.country;
    mFullName = looks.fullNameAccessor();
    mFirstName = looks.firstNameAccessor();
    mLastName = looks.lastNameAccessor();
    if (UsesGeneratedName())
    {
        // A copy, so that both setters get the same seed even if the first one changes mFullName.
        const std::string seed = mFullName;
        SetFirstName(seed);
        SetLastName(seed);
    }
}

void Cricketer::SetupFromUserData(const CricketerUserData& userData, std::string copyUid)
{
    mUserData = std::make_shared<const CricketerUserData>(userData);
    uid = std::move(copyUid);
    mUnsellable = userData.Unsellable(uid);
    databaseId = userData.pid;
    // Replaces the constructor's choice. A negative pid gives way to the template's visualID if
    // that is not negative: pid -5 with visualID 12 gives 12, while pid 30 gives 30 whatever the
    // visualID.
    visualDatabaseId = userData.pid < 0 && mData->visualID >= 0 ? mData->visualID : userData.pid;
    // These come after uid is set, because the focus is looked up by it.
    CalculateFitness();
    CalculateFocus();
}

void Cricketer::SetupTeam(Team* team)
{
    mTeam = team;
    // team() checks this watch before it hands out mTeam, so a destroyed team reads as null. An
    // empty weak_ptr counts as expired, which covers a card without a team.
    mTeamAlive = team ? team->lifetime().Watch() : std::weak_ptr<const void>();
}

void Cricketer::CalculateFitness()
{
    const FitnessUserData* record = isOwnedByPlayer() ? mTeam->fitnessUserData().get() : nullptr;
    SetFitness(record ? record->GetFitnessData(*this) : FitnessUserData::FullFitness(*this));
}

void Cricketer::SetFitness(const PlayerFitnessData& fitness)
{
    mFitnessNum = fitness.fitnessNum;
    mFitnessUTC = fitness.fitnessUTC;
}

void Cricketer::CalculateFocus()
{
    const TrainingUserData* record = isOwnedByPlayer() ? mTeam->trainingUserData().get() : nullptr;
    mFocus = record ? record->GetFocusData(uid).focus : 0;
}

bool Cricketer::UsesGeneratedName() const
{
    return GameUtility::localUseGeneratedPersonDataOveride || DesignData::instance()->useGeneratedPersonData;
}

const PlayerVisualsDatabaseEntry& Cricketer::visualData() const
{
    return Databases::instance().playerVisualsDatabase().GetPlayerData(visualDatabaseId);
}

bool Cricketer::isOwnedByPlayer() const
{
    return !isUnknown() && team() && mTeam->isOwnedByPlayer;
}

bool Cricketer::IsStarter() const
{
    return team() && mTeam->squadUserData() && ContainsElement(mTeam->squadUserData()->starters, uid);
}

int Cricketer::GetStatusSort() const
{
    if (!team())
        return 0;
    const CricketerList& starters = mTeam->startingEleven();
    const auto found =
        std::ranges::find_if(starters, [this](const CricketerPtr& card) { return card && card->uid == uid; });
    // The third starter gives 2. Empty places are passed over in the search but still count
    // towards the index. The first starter gives 0 as well, so use IsStarter() to tell him from a
    // card outside the side.
    return found == starters.end() ? 0 : static_cast<int>(found - starters.begin());
}

bool Cricketer::IsInTransferList() const
{
    const AuctionUserData* record = isOwnedByPlayer() ? mTeam->data->auctionUserData.get() : nullptr;
    return record && record->GetItem(uid).item;
}

std::shared_ptr<const TrainingJob> Cricketer::GetTrainingJob() const
{
    if (!team() || !mTeam->isPlayerTeam || !mTeam->trainingUserData())
        return nullptr;
    const auto& record = mTeam->trainingUserData();
    const TrainingJob* job = record->FindJob(uid);
    // A copy, so the caller's job outlasts changes to the record but does not follow them.
    return job ? std::make_shared<const TrainingJob>(*job) : nullptr;
}

TrainingState Cricketer::GetTrainingState(DateTime now) const
{
    const auto job = GetTrainingJob();
    return job ? job->State(now) : TrainingState::None;
}

std::shared_ptr<const TrainingSession> Cricketer::GetTrainingSession() const
{
    const auto job = GetTrainingJob();
    const auto design = DesignData::instance();
    const TrainingSession* session = job ? job->GetSession(*design) : nullptr;
    // The pointer shares ownership of the whole design data while pointing at one session in it,
    // so the session stays valid for as long as the caller holds it.
    return session ? std::shared_ptr<const TrainingSession>(design, session) : nullptr;
}

Fitness Cricketer::fitness() const
{
    // Only the number matters for the level, so a temporary record without a uid is enough.
    return PlayerFitnessData{.uid = {}, .fitnessNum = mFitnessNum}.fitness();
}

int Cricketer::fitnessMax() const
{
    if (mData->trait != Trait::Athlete)
        return kFullFitness;
    // An Athlete's bonus is a fraction on top of full fitness: 0.25 gives 1.25 * 100 = 125. Any
    // further fraction is cut off.
    return FloatMath::TruncateToInt((mData->traitBonus + 1.0f) * kFullFitness);
}

float Cricketer::GetStat01(PlayerOrder order) const
{
    switch (order)
    {
    case PlayerOrder::Batting:
        return GetStat01(StatCategory::Batting);
    case PlayerOrder::Bowling:
        return GetStat01(StatCategory::Bowling);
    default:
        return GetOverall01();
    }
}

CricketPlayerStats Cricketer::GetStats(float rating01) const
{
    // Scales a copy, because the template's stats are shared with other cards.
    CricketPlayerStats scaled = stats();
    return scaled *= rating01;
}

int Cricketer::GetOverallForUI() const
{
    return ShownValue(GetOverall01());
}

int Cricketer::GetStatForUI(PlayerOrder order) const
{
    return ShownValue(GetStat01(order));
}

int Cricketer::GetStatForUI(StatCategory category) const
{
    return ShownValue(GetStat01(category));
}

bool Cricketer::HasCaptainBoost(const Cricketer* captain, StatCategory category) const
{
    if (!captain)
        return false;
    const Position position = mData->position;
    if (captain->data().position != Position::WicketKeeper)
        return position == captain->data().position;
    // Under a wicket-keeper captain the category matters, and another wicket-keeper gets nothing.
    // Under any other captain, a player of the same position is boosted in every category.
    return (position == Position::Batter && category == StatCategory::Batting) ||
           (position == Position::Bowler && category == StatCategory::Bowling);
}

float Cricketer::GetCaptainStatBoost(const Cricketer* captain, StatCategory category,
                                     std::span<const CaptainBoost> boosts) const
{
    if (!HasCaptainBoost(captain, category))
        return 0;
    const float value = BoostValue(boosts, captain->data(), category);
    const TraitData* captainTrait = captain->trait();
    const bool leads = captainTrait && captainTrait->type == Trait::Leadership;
    // Leadership adds to a boost but does not create one: with a parameter1 of 0.02, a table value
    // of 0.05 becomes 0.07, while 0 stays 0.
    return leads && value > 0 ? captainTrait->parameter1 + value : value;
}

float Cricketer::GetCaptainStatBoost(StatCategory category, std::span<const CaptainBoost> boosts) const
{
    // The local pointer keeps the captain alive during the call. Without a team it is null, which
    // gives a boost of 0.
    const CricketerPtr captain = team() ? mTeam->GetCaptain() : nullptr;
    return GetCaptainStatBoost(captain.get(), category, boosts);
}

}
