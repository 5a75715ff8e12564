#pragma once

#include "model/cards/CaptainBoost.h"
#include "model/cards/Person.h"
#include "model/cards/PlayerDatabase.h"
#include "model/cards/PlayerTraitDatabase.h"
#include "model/cards/PlayerVisualsDatabase.h"

#include <memory>
#include <span>

namespace model
{

struct CricketerUserData;
struct PlayerFitnessData;
struct TrainingJob;
struct TrainingSession;
enum class TrainingState : int32_t;

/// One player card: a copy of a template, in a team's squad or on its own in a pack or a listing.
///
/// A card is cheap to copy and points into no user record. One that outlives its team has no team.
class Cricketer : public Person
{
public:
    using Rarity = model::Rarity;
    using Position = model::Position;
    using StatCategory = model::StatCategory;
    using PlayerOrder = model::PlayerOrder;
    using Fitness = model::Fitness;
    using TraitRarity = model::TraitRarity;
    using HandDominance = model::HandDominance;
    using FieldingZone = model::FieldingZone;
    using MindsetType = model::MindsetType;
    using Mindset = model::Mindset;
    using HistoryStat = model::HistoryStat;
    using BowlType = model::BowlType;
    using BowlTypeSimplified = model::BowlTypeSimplified;
    using BattingShotPref = model::BattingShotPref;
    using FieldingPosition = model::FieldingPosition;
    using TraitData = model::TraitData;

    /// Names this copy in the squad record; empty for a card that is in no squad.
    std::string uid;
    int databaseId = -1;
    int visualDatabaseId = -1;
    Variant variant = Variant::Base;

    /// The template, or the unknown stand-in.
    static PlayerDatabaseEntry GetDatabaseEntry(int id, Variant variant);
    static std::string_view GetPositionString(Position position) { return model::GetPositionString(position); }

    static std::shared_ptr<Cricketer> Create(int id, Variant variant, bool unsellable = false);
    static std::shared_ptr<Cricketer> Create(PlayerDatabaseEntry entry, bool unsellable = false);
    /// The card of one saved copy. The team may be null.
    static std::shared_ptr<Cricketer> Create(const CricketerUserData& userData, std::string uid, Team* team);
    /// The cards of all its copies, without a team. They share one template and one record.
    static std::vector<std::shared_ptr<Cricketer>> CreateCopies(const CricketerUserData& userData);

    /// An unknown template gives an unknown card: no names, looks or trait of its own.
    explicit Cricketer(PlayerDatabaseEntry entry, bool unsellable = false);

    void SetupTeam(Team* team);
    /// Takes the fitness from the team's record for a card of the user's, and is fully fit otherwise.
    void CalculateFitness();
    /// Takes the focus from the team's record for a card of the user's, and has none otherwise.
    void CalculateFocus();
    // For a squad, which looks all its cards up at once.
    void SetFitness(const PlayerFitnessData& fitness);
    void SetFocus(int focus) { mFocus = focus; }

    const PlayerDatabaseEntry& data() const { return *mData; }
    /// Throws `std::out_of_range` when the looks database lacks the row.
    const PlayerVisualsDatabaseEntry& visualData() const;
    const CricketPlayerStats& stats() const { return mData->stats; }
    /// Null for a card that no record lists.
    const CricketerUserData* userData() const { return mUserData.get(); }
    const TraitData* trait() const { return mTrait.get(); }
    bool hasTrait() const { return mTrait != nullptr; }
    bool Unsellable() const { return mUnsellable; }
    /// The card is saved, but this version of the game lacks its template.
    bool isUnknown() const { return mData->isUnknown; }

    Team* team() const override { return mTeamAlive.expired() ? nullptr : mTeam; }
    /// In the user's own team, which a match's copy of that team is not. Never true of an unknown card.
    bool isOwnedByPlayer() const;
    bool IsStarter() const;
    /// The card's place among its team's starters; 0 also when it is not one of them.
    int GetStatusSort() const;
    /// Listed for auction by the user, whether the listing is running, expired or sold.
    bool IsInTransferList() const;

    /// Null unless the card is training with the user's team.
    std::shared_ptr<const TrainingJob> GetTrainingJob() const;
    TrainingState GetTrainingState(DateTime now) const;
    /// Null without a job.
    std::shared_ptr<const TrainingSession> GetTrainingSession() const;

    Fitness fitness() const;
    int fitnessNum() const { return mFitnessNum; }
    /// When fitness next recovers, in ticks; 0 for never.
    int64_t fitnessUTC() const { return mFitnessUTC; }
    int fitnessMax() const;
    bool CanRecoverFitness() const { return fitnessNum() < fitnessMax(); }
    int focus() const { return mFocus; }

    float GetOverall01() const { return mData->ovr01; }
    float GetStat01(Stat stat) const { return stats().GetStat01(stat); }
    float GetStat01(StatCategory category) const { return stats().GetStat01(category); }
    /// The batting or bowling value; the overall for any other order.
    float GetStat01(PlayerOrder order) const;
    /// The stats, each multiplied by the rating.
    CricketPlayerStats GetStats(float rating01) const;

    // Shown values are rounded up in single precision, so 0.6 shows as 61.
    int GetOverallForUI() const;
    int GetStatForUI(PlayerOrder order) const;
    int GetStatForUI(StatCategory category) const;

    /// A captain inspires the players of his own position; a wicket-keeper, the batters' batting and the bowlers'
    /// bowling.
    bool HasCaptainBoost(const Cricketer* captain, StatCategory category) const;
    /// `boosts` is the balance data's `player_captaincy_boosts_stats`.
    float GetCaptainStatBoost(const Cricketer* captain, StatCategory category,
                              std::span<const CaptainBoost> boosts) const;
    /// The same, from the captain of the card's own team.
    float GetCaptainStatBoost(StatCategory category, std::span<const CaptainBoost> boosts) const;

private:
    bool UsesGeneratedName() const override;
    void SetupLooks();
    void SetupFromUserData(const CricketerUserData& userData, std::string copyUid);

    std::shared_ptr<const PlayerDatabaseEntry> mData;
    std::shared_ptr<const TraitData> mTrait;
    std::shared_ptr<const CricketerUserData> mUserData;
    Team* mTeam = nullptr;
    std::weak_ptr<const void> mTeamAlive;
    int64_t mFitnessUTC = 0;
    int mFitnessNum = 0;
    int mFocus = 0;
    bool mUnsellable = false;
};

/// Tells whether two places of a batting or bowling order hold the same player, whichever copies they are.
struct CricketerPlayerOrderComparer
{
    bool operator()(const std::shared_ptr<const Cricketer>& a, const std::shared_ptr<const Cricketer>& b) const
    {
        return a && b ? a->databaseId == b->databaseId : !a && !b;
    }
};

}
