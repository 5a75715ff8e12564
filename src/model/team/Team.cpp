/*
 * Takes a club from its owner's records to a team that can play, copies it for a match and stores
 * it as JSON. OnSaveData takes the records, has them validated and marks the team ready; building
 * the squad is a separate step, which the constructor adds itself when the records are valid.
 * Copying clones the records first and then builds new cards for the copy. The getters read
 * through `data` on each call and fall back to a default without a record, so a record replaced by
 * ParseResult shows at once, except in the cached short name.
 */
#include "model/team/Team.h"

#include "foundation/json/Serialise.h"
#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/StoreUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/TeamUserData.h"

namespace model
{
namespace
{

constexpr std::string_view kFallbackName = "KVO FC";

/// What a match's save file keeps of a team.
struct StoredTeam
{
    // Null when the JSON holds no records. Read then leaves the team's own `data` in place,
    // because that pointer must never be null.
    std::shared_ptr<SaveData> data;
    bool isPlayerTeam = false;
    bool isHomeTeam = true;
    bool isBot = false;
    bool isReady = false;
    std::string playfabID;
    bool IsValid = false;

    RECORD(StoredTeam, data, isPlayerTeam, isHomeTeam, isBot, isReady, playfabID, IsValid);
};

}

Team::Team(std::string accountID, std::shared_ptr<SaveData> records, bool isBotAccount)
    : playfabID(std::move(accountID))
{
    OnSaveData(std::move(records), isBotAccount);
    if (mIsValid)
        squadManager.GenerateCricketers();
}

// The default member initialisers run before the assignment, so `squadManager` is already bound to
// this team and not to `other`.
Team::Team(const Team& other)
{
    *this = other;
}

Team& Team::operator=(const Team& other)
{
    if (this == &other)
        return *this;

    // `data` is a shared pointer, so copying it alone would let a match write into the source
    // team's records.
    data = std::make_shared<SaveData>(other.data->Clone());
    playfabID = other.playfabID;
    playfabProfile = other.playfabProfile;
    isPlayerTeam = other.isPlayerTeam;
    isOwnedByPlayer = false;
    isHomeTeam = other.isHomeTeam;
    useSecondaryKit = other.useSecondaryKit;
    isBot = other.isBot;
    isReady = other.isReady;
    mIsValid = other.mIsValid;
    mShortName.clear();

    mLifetime.Renew();
    squadManager.Clear();
    // A source whose squad has not been built gives a copy without one.
    if (!other.players().empty())
        squadManager.GenerateCricketers();
    return *this;
}

void Team::OnSaveData(std::shared_ptr<SaveData> records, bool isBotAccount, int botLeagueID)
{
    // Thrown before any member changes, so a team that already had records keeps them.
    if (!records)
        throw std::invalid_argument("Null save data for user: " + playfabID);

    data = std::move(records);
    // An account flagged as a bot still counts as an ordinary team when it has player data. This
    // must be read before Validate, which may fill that record in.
    isBot = isBotAccount && !data->playerUserData;
    try
    {
        // Validation comes before SetupBot, which writes through `leagueUserData` without checking
        // it.
        data->Validate();
        if (isBot)
            SetupBot(botLeagueID);
        mIsValid = true;
    }
    catch (const std::exception&)
    {
        // The failure becomes a state and goes no further. The team still turns ready, so callers
        // have to ask IsValid as well.
        mIsValid = false;
    }
    SetReady();
}

void Team::SetupBot(int leagueID)
{
    data->storeUserData = std::make_shared<StoreUserData>();
    data->leagueUserData->careerLeagueData.emplace().leagueID = leagueID;
}

void Team::SetReady()
{
    Debug::LogFormat("<color=yellow>{} SetReady</color>", playfabID);
    isReady = true;
}

void Team::ParseResult(std::shared_ptr<TeamUserData> record)
{
    if (record)
        data->teamUserData = std::move(record);
}

void Team::ParseCricketerHistoryResult(std::shared_ptr<CricketerHistoryUserData> record)
{
    if (record)
        data->cricketerHistoryUserData = std::move(record);
}

std::string Team::name() const
{
    const auto& record = teamUserData();
    if (isPlayerTeam && record)
        return record->name;
    if (playfabProfile && !playfabProfile->DisplayName.empty())
        return playfabProfile->DisplayName;
    return record && !record->name.empty() ? record->name : std::string(kFallbackName);
}

const std::string& Team::GetShortName() const
{
    // An empty string means that the short name has not been worked out yet.
    if (mShortName.empty())
        mShortName = GameUtility::CalculateShortName(name());
    return mShortName;
}

std::string Team::username() const
{
    return teamUserData() ? teamUserData()->username : std::string();
}

const Person* Team::manager() const
{
    // The pointer leads into the team record itself, so it must not be kept once ParseResult may
    // have replaced that record.
    return teamUserData() && teamUserData()->manager ? &*teamUserData()->manager : nullptr;
}

Color Team::primaryColor() const
{
    return teamUserData() ? ToColor(teamUserData()->primaryColor) : kBlack;
}

Color Team::secondaryColor() const
{
    return teamUserData() ? ToColor(teamUserData()->secondaryColor) : kBlack;
}

std::string Team::GetCaptainID() const
{
    return squadUserData() ? squadUserData()->captainID : std::string();
}

CricketerPtr Team::GetCaptain() const
{
    if (CricketerPtr captain = GetPlayer(GetCaptainID()))
        return captain;
    Debug::Log("Could not find assigned captain.");
    return FirstOrDefault(players());
}

}

void JsonCodec<model::Team>::Read(const Json& json, model::Team& team, JsonRules rules)
{
    auto stored = FromJson<model::StoredTeam>(json, rules);
    if (stored.data)
        team.data = std::move(stored.data);
    team.isPlayerTeam = stored.isPlayerTeam;
    team.isHomeTeam = stored.isHomeTeam;
    team.isBot = stored.isBot;
    team.isReady = stored.isReady;
    team.playfabID = std::move(stored.playfabID);
}

Json JsonCodec<model::Team>::Write(const model::Team& team)
{
    // The values must stand in the order of StoredTeam's fields. The records are shared for the
    // time of writing and not cloned.
    return ToJson(model::StoredTeam{team.data, team.isPlayerTeam, team.isHomeTeam, team.isBot, team.isReady,
                                    team.playfabID, team.IsValid()});
}
