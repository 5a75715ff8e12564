#pragma once

#include "foundation/util/Color.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/cards/Nationality.h"
#include "model/save/SaveData.h"
#include "model/team/SquadManager.h"
#include "platform/core/Lifetime.h"

#include <span>

namespace model
{

class Person;
struct PlayerProfile;
struct ShirtColours;
struct TeamKitDatabaseEntry;

/// Any club in the game: the user's, an opponent's or a bot's. It holds its owner's records and the squad that is
/// built from them, and answers what the rest of the game asks of a club.
///
/// A copy is what a match plays with. It has records and cards of its own, its squad is that of the squad record
/// alone, and it is never `isOwnedByPlayer`. So is a team that is written as JSON, read back and built.
class Team
{
public:
    static constexpr int startingElevenCount = 11;

    /// An automatic eleven and its mean ratings as shown.
    struct Selection
    {
        CricketerList players;
        float averageOVR = 0;
        float battingOVR = 0;
        float bowlingOVR = 0;
    };

    struct PlayerRanking
    {
        std::string uid;
        float value = 0;

        bool operator==(const PlayerRanking&) const = default;
    };

    struct ClubName
    {
        std::string name;
        Country country = Country::England;
    };

    /// Never null. The user's team shares it with the user-data service.
    std::shared_ptr<SaveData> data = std::make_shared<SaveData>();
    SquadManager squadManager{*this};
    /// The owner's account.
    std::string playfabID;
    /// May be null.
    std::shared_ptr<const PlayerProfile> playfabProfile;
    /// The user's team, or a match's copy of it.
    bool isPlayerTeam = false;
    /// The user's team itself. Only its cards tire, train and go to auction.
    bool isOwnedByPlayer = false;
    bool isHomeTeam = true;
    bool useSecondaryKit = false;
    bool isBot = false;
    /// Loading has ended, well or badly.
    bool isReady = false;

    Team() = default;
    /// A team that is ready, with its squad built when its records are valid.
    Team(std::string accountID, std::shared_ptr<SaveData> records, bool isBotAccount = false);
    Team(const Team& other);
    Team& operator=(const Team& other);

    /// Takes the records, fills in those that are missing and becomes ready. The squad is not built yet. A bot's
    /// account gets an empty store and a place in the given league. Throws when there are no records.
    void OnSaveData(std::shared_ptr<SaveData> records, bool isBotAccount = false, int botLeagueID = 0);
    void SetReady();
    /// Loading ended without a failure.
    bool IsValid() const { return mIsValid; }
    /// Lets a card tell that its team is gone.
    const Lifetime& lifetime() const { return mLifetime; }

    // Each takes a record that the backend returned, and ignores null.
    void ParseResult(std::shared_ptr<TeamUserData> record);
    void ParseCricketerHistoryResult(std::shared_ptr<CricketerHistoryUserData> record);

    const auto& leagueUserData() const { return data->leagueUserData; }
    const auto& quickMatchUserData() const { return data->quickMatchUserData; }
    const auto& squadUserData() const { return data->squadUserData; }
    const auto& packUserData() const { return data->packUserData; }
    const auto& teamUserData() const { return data->teamUserData; }
    const auto& teamCustomisationUserData() const { return data->teamCustomisationUserData; }
    const auto& financesUserData() const { return data->financesUserData; }
    const auto& careerXPUserData() const { return data->careerXPUserData; }
    const auto& freeRewardUserData() const { return data->freeRewardUserData; }
    const auto& playerUserData() const { return data->playerUserData; }
    const auto& storeUserData() const { return data->storeUserData; }
    const auto& trainingUserData() const { return data->trainingUserData; }
    const auto& tacticsUserData() const { return data->tacticsUserData; }
    const auto& matchPrepUserData() const { return data->matchPrepUserData; }
    const auto& fitnessUserData() const { return data->fitnessUserData; }
    const auto& cricketerHistoryUserData() const { return data->cricketerHistoryUserData; }
    const auto& tradeChallengeUserData() const { return data->tradeChallengeUserData; }
    const auto& eventStoreUserData() const { return data->eventStoreUserData; }

    // Who the club is

    /// The user's own record names the user's team. Another goes by its profile first.
    std::string name() const;
    /// Worked out once, and kept through a change of name.
    const std::string& GetShortName() const;
    std::string username() const;
    /// May be null.
    const Person* manager() const;
    Color primaryColor() const;
    Color secondaryColor() const;

    // The squad

    const CricketerList& players() const { return squadManager.cricketers(); }
    const CricketerList& startingEleven() const { return squadManager.starters(); }
    CricketerPtr GetPlayer(const std::string& uid) const { return squadManager.GetCricketer(uid); }
    std::string GetCaptainID() const;
    /// The first card stands in for a captain who has left. Null without cards.
    CricketerPtr GetCaptain() const;
    /// The best starters, best first: at least one while there are any.
    CricketerList GetKeyPlayers(int count) const;
    CricketerList GetWeakestPlayers(int count) const;
    CricketerPtr GetLowestFitnessCricketer() const;

    PlayerRanking GetPlayerRankingForStat(HistoryStat stat, const std::string& uid) const;
    /// The best careers, of past players too, made up to the count with key players.
    std::vector<PlayerRanking> GetBestPlayersByStat(HistoryStat stat, int count) const;

    // Ratings. A mean over nobody is 0.

    /// The starters' mean as shown, to one decimal.
    float GetOverall() const;
    float GetOverall01() const;
    /// The same for the starters who bat or bowl by trade, by that skill.
    float GetAverageOVR(PlayerOrder order) const;
    /// The mean of those players whose trade the category is.
    static int GetOverall(StatCategory category, const CricketerList& players);
    static int GetAverageOVR(Position position, const CricketerList& players);
    /// The sum over the starters.
    int GetFocus() const;
    /// From 0 to 5, to one decimal.
    float GetFocusNormalised() const;
    float GetStartersAvgFitness() const;
    int GetUniqueTraitsInTeam() const;
    /// The sum or the mean of each stat over the whole squad.
    CricketPlayerStats GetSquadStats(bool getSum) const;

    /// The best different players for each of a formation's places, none of them in an auction.
    static Selection AutoSelectFormation(const FormationData& formation, const CricketerList& cricketers);

    // Colours. Any other team is dressed to stand apart from `userTeam`.

    const ShirtColours& GetTeamShirtColours(const Team& userTeam) const;
    static const ShirtColours& GetTeamShirtColours(int emblemID, bool away);
    static const ShirtColours& GetTeamShirtColours(const TeamCustomisationUserData& customisation, bool away);
    /// The colour that stands for the team in lists, charts and the match.
    Color GetTeamColor(const Team& userTeam) const;
    static Color GetTeamColor(const TeamCustomisationUserData& customisation);
    static Color GetTeamColor(const TeamKitDatabaseEntry& kit, bool secondary);
    /// The emblem's own colour.
    Color GetComponentColor() const;
    Color GetGKTeamColor() const;
    /// The kit style worn at home or away, or the first style when the club has none.
    const TeamKitDatabaseEntry* GetKit() const;

    // Names for clubs that have none yet. None of the draws is seeded.

    /// "Guest Team" and five digits.
    static std::string GetRandomName();
    /// "Guest Player" and five digits.
    static std::string GetRandomUsername();
    static ClubName GetRandomClubName();
    /// One of the names, cut to the length that a club's name may have.
    static std::string GetRandomName(std::span<const std::string_view> names);
    static std::string GetRandomTownName();
    static std::string GetRandomManagerName();

private:
    void SetupBot(int leagueID);
    int emblemID() const;
    bool KeepsColoursBeside(const Team& userTeam) const { return isPlayerTeam || this == &userTeam; }

    bool mIsValid = false;
    mutable std::string mShortName;
    Lifetime mLifetime;
};

}

inline namespace foundation
{

class Json;
enum class JsonRules;
template <class T>
struct JsonCodec;

/// How a team is kept in a match's save file. Reading sets the records and flags and runs nothing.
template <>
struct JsonCodec<model::Team>
{
    static void Read(const Json& json, model::Team& team, JsonRules rules);
    static Json Write(const model::Team& team);
};

}
