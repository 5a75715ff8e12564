#pragma once

#include "model/competitions/KnockoutData.h"

namespace model
{

struct LeagueData;

/// The opponent that the player has scouted.
struct ScoutingData
{
    std::string teamID;
    int round = 0;
    int64_t startTimeUTC = 0;

    RECORD(ScoutingData, teamID, round, startTimeUTC);
};

/// What the backend keeps about any competition that the player has entered.
struct CompetitionDataBase
{
    /// Ticks. Round r is played r calendar days later.
    int64_t startTimeUTC = 0;
    bool hasClaimedRewards = false;
    /// The player has been shown the results of the rounds below these.
    int revealedKnockoutRound = -1;
    int revealedGroupStageRound = -1;
    int rewardedKnockoutRound = -1;
    int rewardedGroupStageRound = -1;
    std::optional<ScoutingData> scoutingData;
    std::string groupID;
    int competitionID = 0;

    RECORD(CompetitionDataBase, startTimeUTC, hasClaimedRewards, revealedKnockoutRound, revealedGroupStageRound,
           rewardedKnockoutRound, rewardedGroupStageRound, scoutingData, groupID, competitionID);
};

/// The cup: a bracket that is played at a round a day.
struct CareerCupData : CompetitionDataBase
{
    KnockoutData knockoutData;

    DERIVED_RECORD(CareerCupData, CompetitionDataBase, knockoutData);

    Competition GetCompetition() const { return Competition::Cup; }
    bool HasGroupStage() const { return false; }
    const LeagueData* GetPlayerGroupStage() const { return nullptr; }
    bool IsSetup() const { return knockoutData.IsSetup(); }
    bool IsFinished() const { return knockoutData.IsFinished(); }
    bool IsFinishedForPlayer(std::string_view playerID) const { return knockoutData.IsFinished(playerID); }

    int GetCurrentRound() const { return knockoutData.GetCurrentRound(); }
    int GetMaxRoundNumber() const { return knockoutData.GetMaxRoundNumber(); }
    int GetNextRoundNumber(std::string_view playerID) const;
    Classification GetClassification(std::string_view playerID) const;
    /// Empty until the final has been won.
    std::string GetChampion() const;

    std::optional<MatchData> GetPreviousPlayerMatch(std::string_view playerID) const;
    std::optional<MatchData> GetNextPlayerMatchData(std::string_view playerID, std::string_view opponentID = {}) const;
    std::vector<MatchData> GetAllUnseenMatchResults(std::string_view playerID) const;
    /// The result to show next: the latest unseen one, or the player's last while its reward is unclaimed.
    std::optional<MatchData> GetUnseenMatchResults(std::string_view playerID) const;

    TimeSpan GetTimeToNewStart(std::string_view playerID, DateTime now) const;
    /// To the midnights before and after a fixture's day. Without a fixture, to the start of the next cup.
    TimeSpan GetTimeSpanToMatchStart(const std::optional<MatchData>& fixture, std::string_view playerID,
                                     DateTime now) const;
    TimeSpan GetTimeSpanToMatchEnd(const std::optional<MatchData>& fixture, std::string_view playerID,
                                   DateTime now) const;
    bool IsNextFixtureToday(std::string_view playerID, DateTime now) const;
};

struct CupUserData
{
    std::optional<CareerCupData> careerCupData;

    RECORD(CupUserData, careerCupData);

    void OnParse();
};

}
