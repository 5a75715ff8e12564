#pragma once

#include "foundation/json/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>

namespace model
{

struct AuctionUserData;
struct CareerCupData;
struct CareerXPUserData;
struct ClientVersionUserData;
struct CricketerHistoryUserData;
struct CupUserData;
struct EventStoreUserData;
struct FinancesUserData;
struct FitnessUserData;
struct FreeRewardUserData;
struct GameStateUserData;
struct LeagueUserData;
struct MarketplaceUserData;
struct MatchPreparationUserData;
struct MissionUserData;
struct NewsUserData;
struct PackUserData;
struct PlayerUserData;
struct QuickMatchUserData;
struct SquadUserData;
struct StoreUserData;
struct TacticsUserData;
struct TeamCustomisationUserData;
struct TeamUserData;
struct TradeChallengeUserData;
struct TrainingUserData;

/// The JSON text of each of an account's entries on the backend, by entry name.
using UserDataEntries = std::map<std::string, std::string>;

/// One club's records. Each may be absent, is stored under the name of its type, and is replaced whole.
/// A copy of a save shares its records with the original.
struct SaveData
{
    /// One row of the table of records, for code that treats them all alike.
    struct Entry
    {
        /// The name of the backend's entry.
        std::string_view name;
        /// Replaces the save's record by the one in the text. Throws `JsonError`.
        void (*Read)(SaveData& save, std::string_view text);
        /// Nothing for an absent record.
        std::optional<std::string> (*Write)(const SaveData& save);
    };

    std::shared_ptr<LeagueUserData> leagueUserData;
    std::shared_ptr<QuickMatchUserData> quickMatchUserData;
    std::shared_ptr<CupUserData> cupUserData;
    std::shared_ptr<ClientVersionUserData> versionData;
    std::shared_ptr<TeamUserData> teamUserData;
    std::shared_ptr<TeamCustomisationUserData> teamCustomisationUserData;
    std::shared_ptr<FinancesUserData> financesUserData;
    std::shared_ptr<SquadUserData> squadUserData;
    std::shared_ptr<CareerXPUserData> careerXPUserData;
    std::shared_ptr<PackUserData> packUserData;
    std::shared_ptr<GameStateUserData> gameStateUserData;
    std::shared_ptr<StoreUserData> storeUserData;
    std::shared_ptr<FreeRewardUserData> freeRewardUserData;
    std::shared_ptr<TrainingUserData> trainingUserData;
    std::shared_ptr<PlayerUserData> playerUserData;
    std::shared_ptr<NewsUserData> newsUserData;
    std::shared_ptr<MissionUserData> missionUserData;
    std::shared_ptr<MarketplaceUserData> marketplaceUserData;
    std::shared_ptr<AuctionUserData> auctionUserData;
    std::shared_ptr<TacticsUserData> tacticsUserData;
    std::shared_ptr<MatchPreparationUserData> matchPrepUserData;
    std::shared_ptr<FitnessUserData> fitnessUserData;
    std::shared_ptr<CricketerHistoryUserData> cricketerHistoryUserData;
    std::shared_ptr<TradeChallengeUserData> tradeChallengeUserData;
    std::shared_ptr<EventStoreUserData> eventStoreUserData;

    RECORD(SaveData, leagueUserData, quickMatchUserData, cupUserData, versionData, teamUserData,
           teamCustomisationUserData, financesUserData, squadUserData, careerXPUserData, packUserData,
           gameStateUserData, storeUserData, freeRewardUserData, trainingUserData, playerUserData, newsUserData,
           missionUserData, marketplaceUserData, auctionUserData, tacticsUserData, matchPrepUserData, fitnessUserData,
           cricketerHistoryUserData, tradeChallengeUserData, eventStoreUserData);

    /// A row for each record, in the order of the fields.
    static std::span<const Entry> Entries();

    /// The field that holds the record of type `T`, whose entry name is `T::kRecordName`.
    template <class T>
    std::shared_ptr<T>& Field()
    {
        std::shared_ptr<T>* field = nullptr;
        VisitFields([&](auto&... fields) { field = &std::get<std::shared_ptr<T>&>(std::tie(fields...)); });
        return *field;
    }

    template <class T>
    const std::shared_ptr<T>& Field() const
    {
        return const_cast<SaveData&>(*this).Field<T>();
    }

    /// Takes every record but the cup's from the entries. One that is missing, or does not read, becomes absent.
    void Parse(const UserDataEntries& entries);
    /// The entries of the records that are present.
    UserDataEntries ToEntries() const;
    /// A save with records of its own.
    SaveData Clone() const;

    /// Creates those of the records that no team can do without.
    void Validate();

    /// The cup that the club is in, or null.
    CareerCupData* careerCupData() const;
};

}

inline namespace foundation
{

class Json;
enum class JsonRules;
template <class T>
struct JsonCodec;

/// Compiled once, so that reading or writing a save needs none of its records' headers.
template <>
struct JsonCodec<model::SaveData>
{
    static void Read(const Json& json, model::SaveData& save, JsonRules rules);
    static Json Write(const model::SaveData& save);
};

}
