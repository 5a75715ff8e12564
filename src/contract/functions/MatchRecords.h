#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/competitions/MatchData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/CompetitionTypes.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/save/MatchPreparationUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/QuickMatchUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/TacticsUserData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Leagues, finished matches and quick matches.

inline namespace foundation
{
class Json;
}

namespace contract
{

struct RequestSetupCareerLeague : RequestBase
{
    /// The number of opponents.
    int teamCount = 0;
    /// The device's offset from UTC, in ticks.
    int64_t localtimeOffset = 0;

    DERIVED_RECORD(RequestSetupCareerLeague, RequestBase, teamCount, localtimeOffset);
};

struct SetupCareerLeagueResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(SetupCareerLeagueResult, leagueUserData, playerUserData);
};

struct RequestSetInitialLeagueData : RequestBase
{
    model::LeagueDatabaseEntry leagueEntry;

    DERIVED_RECORD(RequestSetInitialLeagueData, RequestBase, leagueEntry);
};

struct SetInitialLeagueDataResult
{
    bool success = false;
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::LeagueTeamData> leagueTeamData;

    RECORD(SetInitialLeagueDataResult, success, leagueUserData, leagueTeamData);
};

/// Names the round of the phase that the league is in. The other is -1.
struct RequestResolveLeagueMatches : RequestBase
{
    int leagueRound = 0;
    int playoffRound = 0;

    DERIVED_RECORD(RequestResolveLeagueMatches, RequestBase, leagueRound, playoffRound);
};

struct RevealMatchResultsData
{
    model::Competition competition{};
    int friendCompetitionIndex = 0;
    /// One more than the round of the first unseen result.
    int knockoutRound = 0;
    /// The largest `int` means none.
    int groupStageRound = 0;

    RECORD(RevealMatchResultsData, competition, friendCompetitionIndex, knockoutRound, groupStageRound);
};

struct RequestRevealMatchResults : RequestBase
{
    std::vector<RevealMatchResultsData> data;

    DERIVED_RECORD(RequestRevealMatchResults, RequestBase, data);
};

struct RevealMatchResultsResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;

    RECORD(RevealMatchResultsResult, leagueUserData);
};

struct OnLeagueEndResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    std::optional<CareerXPTransactionResult> careerXPResult;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(OnLeagueEndResult, leagueUserData, playerUserData, packUserData, careerXPResult, financeResult);
};

/// What the user's side was built from as a match began, and what the user changed during it: all that the backend
/// needs, beside its own records, to play the match again.
struct MatchReplayData
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::TacticsUserData> tacticsUserData;
    std::shared_ptr<model::FitnessUserData> fitnessUserData;
    std::shared_ptr<model::TrainingUserData> trainingUserData;
    /// They decide the help that a new or losing user's side is given.
    int quickMatchesPlayed = 0;
    int quickMatchLossesInRow = 0;
    /// The match's log of orders, in the engine's own form, which the contract passes on without reading it.
    std::shared_ptr<Json> orders;

    RECORD(MatchReplayData, squadUserData, tacticsUserData, fitnessUserData, trainingUserData, quickMatchesPlayed,
           quickMatchLossesInRow, orders);
};

/// A finished match. A quick match sets only the result, the history entry and the replay data.
struct RequestOnMatchEnd : RequestBase
{
    int round = 0;
    model::MatchResult playerResult{};
    bool isAwayMatch = false;
    bool isPlayoff = false;
    std::shared_ptr<model::MatchHistoryEntry> matchHistoryEntry;
    /// Absent from older clients, whose matches are played again with the side that the backend has now.
    std::shared_ptr<MatchReplayData> replayData;

    DERIVED_RECORD(RequestOnMatchEnd, RequestBase, round, playerResult, isAwayMatch, isPlayoff, matchHistoryEntry,
                   replayData);
};

struct OnMatchEndResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::QuickMatchUserData> quickMatchUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::optional<CareerXPTransactionResult> careerXPResult;
    std::shared_ptr<model::FitnessUserData> fitnessUserData;
    std::shared_ptr<model::TrainingUserData> trainingUserData;
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::CricketerHistoryUserData> cricketerHistoryUserData;
    std::shared_ptr<model::MatchPreparationUserData> matchPreparationUserData;

    RECORD(OnMatchEndResult, leagueUserData, quickMatchUserData, playerUserData, careerXPResult, fitnessUserData,
           trainingUserData, financeResult, missionUserData, cricketerHistoryUserData, matchPreparationUserData);
};

struct RequestQuickMatchOpponent : RequestBase
{
    std::vector<std::string> ignoreOpponentIds;
    bool findNewOpponent = false;

    DERIVED_RECORD(RequestQuickMatchOpponent, RequestBase, ignoreOpponentIds, findNewOpponent);
};

struct QuickMatchOpponentResult
{
    std::shared_ptr<model::QuickMatchUserData> quickMatchUserData;
    /// The opponent's records.
    std::shared_ptr<model::SaveData> saveData;

    RECORD(QuickMatchOpponentResult, quickMatchUserData, saveData);
};

struct RequestQuickMatchStart : RequestBase
{
    std::shared_ptr<model::QuickmatchData> matchData;

    DERIVED_RECORD(RequestQuickMatchStart, RequestBase, matchData);
};

struct QuickMatchStartResult
{
    bool success = false;
    std::shared_ptr<model::QuickMatchUserData> quickMatchUserData;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(QuickMatchStartResult, success, quickMatchUserData, financeResult);
};

struct QuickMatchAdWatchResult
{
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::QuickMatchUserData> quickMatchUserData;

    RECORD(QuickMatchAdWatchResult, playerUserData, quickMatchUserData);
};

struct RequestClearQuickMatchData : RequestBase
{
    /// Null without a quick-match record.
    std::shared_ptr<model::MatchData> matchData;
    /// Gives the entry cost back.
    bool refund = false;

    DERIVED_RECORD(RequestClearQuickMatchData, RequestBase, matchData, refund);
};

struct ClearQuickMatchDataResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::QuickMatchUserData> quickMatchUserData;

    RECORD(ClearQuickMatchDataResult, financeResult, quickMatchUserData);
};

}
