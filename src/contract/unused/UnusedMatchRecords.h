/*
 * Carries match results, rewards, league and cup data, boosts, scouting, leaderboard values and
 * season switches. Several requests have no fields of their own, so their type and whatever
 * RequestBase holds are the whole message. Replies hand back league, cup, player or reward
 * sections through shared pointers, with null for a section that is not included, and some add an
 * optional finance outcome. The trimmed match history and the statistics entry are free-standing
 * data types with no base.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/cards/PlayerDatabase.h"
#include "model/competitions/CupUserData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/CompetitionTypes.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/PlayerUserData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Competition and season records of the contract that the game neither sends nor reads.

namespace contract
{

struct RequestOnTutorialMatchEnd : RequestBase
{
    // Starts as the zero value of the enum, so a result nobody set still reads as an outcome;
    // assign it before use.
    model::MatchResult playerResult{};
    int matchIndex = 0;
    // Null when no history is attached; otherwise the entry is shared with its other holders, not
    // copied into the request.
    std::shared_ptr<model::MatchHistoryEntry> matchHistoryEntry;

    DERIVED_RECORD(RequestOnTutorialMatchEnd, RequestBase, playerResult, matchIndex, matchHistoryEntry);
};

// A reply despite the first word of its name: it does not derive from RequestBase and holds the
// sections a match can change.
struct RequestMatchRewardsResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::CareerXPUserData> careerXPUserData;
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;
    // Signed, so a loss of fans fits as well as a gain, such as -20.
    int fansVariation = 0;

    RECORD(RequestMatchRewardsResult, leagueUserData, playerUserData, careerXPUserData, freeRewardUserData,
           fansVariation);
};

// Keeps ids in place of whole player objects, so details have to be looked up elsewhere. Home and
// away fields mirror each other: a 2-1 home win is homeScore 2 and awayScore 1.
struct TrimmedMatchHistory
{
    std::string homePlayfabID;
    std::string awayPlayfabID;
    int homeScore = 0;
    int awayScore = 0;
    std::vector<int> homeFootballerIDs;
    // Injured players have a list of their own. The record does not ensure that these ids also
    // appear in homeFootballerIDs or that they are free of duplicates.
    std::vector<int> homeInjuredFootballerIDs;
    std::vector<int> awayFootballerIDs;
    std::vector<int> awayInjuredFootballerIDs;
    int homeHalfTimePick = 0;
    int awayHalfTimePick = 0;

    RECORD(TrimmedMatchHistory, homePlayfabID, awayPlayfabID, homeScore, awayScore, homeFootballerIDs,
           homeInjuredFootballerIDs, awayFootballerIDs, awayInjuredFootballerIDs, homeHalfTimePick, awayHalfTimePick);
};

struct StatisticsData
{
    // Can be empty while goalCount still holds a number, so check it before reading the player's
    // details.
    std::optional<model::PlayerDatabaseEntry> entry;
    int goalCount = 0;

    RECORD(StatisticsData, entry, goalCount);
};

struct SetupCareerCupResult
{
    std::shared_ptr<model::CupUserData> cupUserData;

    RECORD(SetupCareerCupResult, cupUserData);
};

struct GetLeagueUserDataResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;

    RECORD(GetLeagueUserDataResult, leagueUserData);
};

struct RequestResolveCupMatches : RequestBase
{
    DERIVED_RECORD(RequestResolveCupMatches, RequestBase);
};

// The same content as SetupCareerCupResult in a separate type, which lets overloads and templates
// tell the two replies apart.
struct ResolveCupMatchesResult
{
    std::shared_ptr<model::CupUserData> cupUserData;

    RECORD(ResolveCupMatchesResult, cupUserData);
};

// With no fields, the reply can convey just that it arrived; match outcomes have to come from
// another record.
struct ResolveCompetitionMatchesResult
{
    RECORD(ResolveCompetitionMatchesResult);
};

struct RequestDailyMatchReward : RequestBase
{
    // Flags by position: {true, false, true} marks entries 0 and 2. Nothing keeps this list and
    // collectedVIP equal in length, so check each size before indexing. Elements of a bool vector
    // are proxies, so a bool& cannot bind to them.
    std::vector<bool> collected;
    std::vector<bool> collectedVIP;

    DERIVED_RECORD(RequestDailyMatchReward, RequestBase, collected, collectedVIP);
};

struct DailyMatchRewardResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(DailyMatchRewardResult, leagueUserData, financeResult);
};

// Names no match or slot, so the choice of reward has to come from state held outside these
// fields.
struct RequestClaimMatchReward : RequestBase
{
    DERIVED_RECORD(RequestClaimMatchReward, RequestBase);
};

struct ClaimMatchRewardResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::FreeRewardUserData> rewardUserData;

    RECORD(ClaimMatchRewardResult, financeResult, rewardUserData);
};

struct RequestApplyTeamBoost : RequestBase
{
    int round = 0;

    DERIVED_RECORD(RequestApplyTeamBoost, RequestBase, round);
};

struct ApplyTeamBoostResult
{
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::LeagueUserData> leagueUserData;

    RECORD(ApplyTeamBoostResult, playerUserData, leagueUserData);
};

struct RequestScoutOpponentTeam : RequestBase
{
    bool watchAd = false;
    // Zero-initialised, so set it together with teamID and round; an unset value still names some
    // competition.
    model::Competition competition{};
    std::string teamID;
    int round = 0;

    DERIVED_RECORD(RequestScoutOpponentTeam, RequestBase, watchAd, competition, teamID, round);
};

struct ScoutOpponentTeamResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(ScoutOpponentTeamResult, leagueUserData, financeResult);
};

struct RequestUpdateLeaderboardStatistic : RequestBase
{
    std::string playfabID;
    std::string key;
    // An int, so a total above 2147483647 does not fit.
    int value = 0;

    DERIVED_RECORD(RequestUpdateLeaderboardStatistic, RequestBase, playfabID, key, value);
};

struct RequestEventInteraction : RequestBase
{
    std::string uniqueID;
    std::string eventID;

    DERIVED_RECORD(RequestEventInteraction, RequestBase, uniqueID, eventID);
};

// Repeats both ids of RequestEventInteraction instead of deriving from it, so a change to them has
// to be made in both records.
struct RequestEventMatchInteraction : RequestBase
{
    std::string uniqueID;
    std::string eventID;
    int match = 0;

    DERIVED_RECORD(RequestEventMatchInteraction, RequestBase, uniqueID, eventID, match);
};

struct ActivateSeasonRequest : RequestBase
{
    // Two numbers for one season, so the one shown to players can differ from the internal one,
    // such as 12 internally and 3 on screen.
    int seasonID = 0;
    int playerFacingSeasonID = 0;
    int64_t startDate = 0;

    DERIVED_RECORD(ActivateSeasonRequest, RequestBase, seasonID, playerFacingSeasonID, startDate);
};

// The end date travels apart from the start date in ActivateSeasonRequest, so neither request
// alone gives the length of a season.
struct ActivateSeasonEndRequest : RequestBase
{
    int64_t endDate = 0;
    int64_t missionStartDate = 0;

    DERIVED_RECORD(ActivateSeasonEndRequest, RequestBase, endDate, missionStartDate);
};

}
