#pragma once

#include "game/BaseGameManager.h"
#include "model/competitions/LeagueUserData.h"

namespace contract
{
struct OnLeagueEndResult;
struct OnMatchEndResult;
struct RevealMatchResultsData;
}

namespace model
{
struct CareerCupData;
struct CompetitionTeamData;
struct LeagueDatabaseEntry;
struct LeagueTeamData;
}

namespace game
{

/// The user's league season and cup. It keeps the league's records in step with the backend, has the rounds that
/// passed in the user's absence resolved before the game starts, and begins and ends seasons.
///
/// Every completion may be empty.
class LeagueManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    using Competition = model::Competition;

    explicit LeagueManager(Game& game);

    void OnStart() override;
    bool isReady() const override { return mLeagueTeamData && BaseGameManager::isReady(); }

    // Each is null while there is none.
    const model::LeagueUserData* leagueUserData() const { return save().leagueUserData.get(); }
    const model::CareerLeagueData* season() const;
    const model::LeagueTeamData* leagueTeamData() const { return mLeagueTeamData.get(); }
    const model::CompetitionTeamData* IsPlayerInLeague(std::string_view clubID) const;
    const model::LeagueDatabaseEntry* GetCurrentLeagueDatabaseEntry() const;
    const contract::OnLeagueEndResult* leagueEndResult() const { return mLeagueEndResult.get(); }

    /// None until the manager is ready.
    std::optional<model::MatchData> GetNextCareerMatchData() const;
    bool isReadyToEndSeason() const { return !GetNextCareerMatchData(); }
    bool isInPlayoffs() const;
    bool isInPlayoffsFinal() const;
    /// Whether a season is running. If not, it can offer the way to the home screen, where one is joined.
    bool CheckHasLeague(bool displayJoinLeagueDialog = false) const;

    // These complete once the league's clubs are in and the live schedule has been rebuilt.

    void SetupLeague(Action onComplete);
    /// Collects the finished season's rewards, and begins the next.
    void OnLeagueEnd(Action onComplete);
    /// Tells the backend which results the player has seen.
    void RequestRevealRound(std::vector<contract::RevealMatchResultsData> seen, Action onComplete = {});

    // The cup. The first three throw `std::invalid_argument` for any other competition.

    /// Null when the club is in no cup.
    model::CareerCupData* GetCompetition(Competition competition) const;
    model::Classification GetClassification(Competition competition) const;
    TimeSpan GetTimeToNewStart(Competition competition) const;
    Competition GetNextMatchCompetition() const { return Competition::Cup; }
    // Both are `Count` for none.
    Competition GetUnseenResultsCompetition() const;
    Competition GetCompetitionWithResults() const;
    int GetAmountUnseenResultsCompetition() const;
    int GetAmountNextMatchTodayCompetition() const;

private:
    const std::string& userID() const;

    void SetInitialLeagueData();
    void RequestLeagueTeamData(Action onComplete);
    void OnTeamData(std::shared_ptr<model::LeagueTeamData> clubs, Action onComplete);

    void CheckResolveMatches();
    void OnResolveMatchResults(const contract::OnMatchEndResult& result, model::LeagueProgress previousProgress);
    void CheckMatchReplay();
    void CheckMatchReplay_Process();
    void OnRequestLeagueEndResult(std::shared_ptr<const contract::OnLeagueEndResult> result, Action onComplete);

    std::shared_ptr<model::LeagueTeamData> mLeagueTeamData;
    std::shared_ptr<const contract::OnLeagueEndResult> mLeagueEndResult;
};

}
