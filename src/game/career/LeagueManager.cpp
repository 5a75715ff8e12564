/*
 * At start a chain of steps runs, each begun by the completion of the one before: the league's
 * clubs are fetched, the live schedule is rebuilt, overdue rounds are resolved, the squad's
 * recovery is applied if due, and the schedule is rebuilt again before the manager is ready. A
 * user without a season is given a first league instead. Later calls that begin or end a season
 * follow one pattern: the answer is applied to the save, the clubs are fetched anew, and the
 * schedule is rebuilt before the caller's completion runs. The cup's queries read the save and
 * send nothing.
 */
#include "game/career/LeagueManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/career/AchievementManager.h"
#include "game/career/FitnessManager.h"
#include "game/career/LeaderboardManager.h"
#include "game/career/OverdueRounds.h"
#include "game/match/CurrentSeason.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "model/competitions/CupUserData.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;
using client::Execute;
using client::RunIfSet;

namespace
{

constexpr TextId kNoLeagueTitle = MainText(1287);
constexpr TextId kNoLeagueText = MainText(1288);
constexpr TextId kNoLeagueCancel = MainText(458);
constexpr TextId kNoLeagueConfirm = MainText(1251);

// The league for a new user, and the one that GetCurrentLeagueDatabaseEntry() falls back on
// without a season.
constexpr int kFirstLeagueID = 0;
// Tells the backend, in a request, that there is no round of that kind to resolve.
constexpr int kNoRound = -1;

const LeagueDatabaseEntry& RequireLeague(const LeagueDatabaseEntry* league)
{
    if (!league)
        throw std::out_of_range("The leagues database lacks the user's league");
    return *league;
}

void RequireCup(Competition competition, const std::string& complaint)
{
    if (competition != Competition::Cup)
        throw std::invalid_argument(complaint + EnumName(competition));
}

/// Keeps the loading dialog up through several calls: until the completion runs, or is dropped by one that fails.
LeagueManager::Action WhileLoading(LeagueManager::Action onComplete)
{
    // The dialog is held from the moment this lambda is built, not from when it runs. A
    // std::function has to be copyable, so the hold is shared between the copies. It is released
    // before the completion, which may want to show something of its own.
    return [hold = std::make_shared<client::DialogHold>(client::HoldLoadingDialog()), onComplete] {
        hold->Release();
        RunIfSet(onComplete);
    };
}

}

LeagueManager::LeagueManager(Game& game) : BaseGameManager(game)
{
    Watch<LeagueUserData>([this](const LeagueUserData*) { save().leagueUserData->OnParse(); });
}

void LeagueManager::OnStart()
{
    BaseGameManager::OnStart();
    // A save that lacked the record has been given an empty one, so it is the season that tells.
    if (!season())
        return SetInitialLeagueData();

    save().leagueUserData->OnParse();
    // Readiness is left to the end of this chain, so that nobody is told of a next match while
    // overdue rounds are still being resolved.
    RequestLeagueTeamData([this] { CheckResolveMatches(); });
}

void LeagueManager::SetInitialLeagueData()
{
    const auto& league = RequireLeague(Databases::instance().leaguesDatabase().GetLeague(kFirstLeagueID));
    Execute<AzureFunction::SetInitialLeagueData>(
        {{}, league}, mLifetime, [this](const SetInitialLeagueDataResult& result) {
            // A refused setup leaves no league to go on with, so nothing is applied and the
            // manager does not become ready.
            if (!result.success)
                throw std::runtime_error("Could not set initial league data result");
            // The order matters: the records must be in the save before OnTeamData() has the
            // schedule rebuilt, and the clubs must be set before SetReady(), since isReady() asks
            // for both.
            mGame.Apply(result);
            OnTeamData(result.leagueTeamData, {});
            Debug::Log("SetInitialLeagueData Success!");
            SetReady();
            mGame.achievementManager.UnlockAchievement(Achievement::RoadToVictory);
        });
}

void LeagueManager::RequestLeagueTeamData(Action onComplete)
{
    const auto onEntries = [this, onComplete](const UserDataEntries& entries) {
        OnTeamData(client::UserDataManager::GetData<LeagueTeamData>(entries), onComplete);
    };
    // Just the one record is fetched. If the answer lacks it, OnTeamData() copes with the null.
    client::Client::instance().userDataManager.GetUserData(
        mLifetime, {{.PlayFabId = userID(), .Keys = std::vector{std::string(LeagueTeamData::kRecordName)}}, onEntries});
}

void LeagueManager::OnTeamData(std::shared_ptr<LeagueTeamData> clubs, Action onComplete)
{
    // Without the record, each opponent is fetched from its own account.
    if (!clubs)
        Debug::LogWarning("The league's clubs are missing");
    // An empty record takes the place of a missing one because isReady() needs a non-null pointer.
    // Without it the manager would stay unready for good.
    mLeagueTeamData = clubs ? std::move(clubs) : std::make_shared<LeagueTeamData>();
    client::Store(mLeagueTeamData);
    mGame.liveMatchManager.ReCalculateMatches(std::move(onComplete), true);
}

void LeagueManager::CheckResolveMatches()
{
    // A user without a season passes as one whose league has not started, and goes straight on to
    // CheckMatchReplay().
    const CareerLeagueData* current = season();
    const LeagueProgress progress = current ? current->progress : LeagueProgress::LeagueStart;

    // At most one of the two rounds is filled in, by the stage of the season. With round 5 of the
    // league overdue, the request carries 5 and -1.
    RequestResolveLeagueMatches request{{}, kNoRound, kNoRound};
    if (progress == LeagueProgress::LeagueInProgress && current->leagueData)
        request.leagueRound = FindOverdueRound(*current->leagueData, userID(), mGame.now()).value_or(kNoRound);
    else if (progress == LeagueProgress::Playoff && current->playoffData)
        request.playoffRound = FindOverdueRound(*current->playoffData, userID(), mGame.now()).value_or(kNoRound);

    // Past this check a round has been found, which takes a season, so `current` is not null
    // below.
    if (request.leagueRound == kNoRound && request.playoffRound == kNoRound)
        return CheckMatchReplay();
    // A match in which orders were given goes on from its file here, and is posted from here. The backend, which has
    // not seen those orders, would play another match, and the fixture would have two results: the one that was
    // stored and the one that the player saw.
    if (const std::optional<MatchData> next = current->GetNextMatchData(userID());
        next && mGame.matchManager.HasOrdersInSaveFile(*next, MatchMode::Live))
        return CheckMatchReplay();
    // The stage is captured as it was before the call, because applying the result may move the
    // season on.
    Execute<AzureFunction::ResolveLeagueMatches>(request, mLifetime, [this, progress](const OnMatchEndResult& result) {
        OnResolveMatchResults(result, progress);
    });
}

void LeagueManager::OnResolveMatchResults(const OnMatchEndResult& result, LeagueProgress previousProgress)
{
    // An answer without the league record is read as a league that has not started.
    const LeagueProgress progress =
        result.leagueUserData ? result.leagueUserData->Progress() : LeagueProgress::LeagueStart;
    // After a league round, another look is needed just when the playoffs have begun, as their
    // first round may be overdue too. After a playoff round it is needed until the season has
    // ended. So from LeagueInProgress to Playoff checks again, while from LeagueInProgress to
    // LeagueInProgress goes on to the replay.
    const bool mayHaveMoreOverdue = previousProgress == LeagueProgress::Playoff ? progress != LeagueProgress::LeagueEnd
                                                                                : progress == LeagueProgress::Playoff;
    // The next step waits for the result to be parsed, since CheckResolveMatches() reads the
    // season from the save again.
    mGame.matchManager.ParseOnMatchEndResult(
        result, [this, mayHaveMoreOverdue] { mayHaveMoreOverdue ? CheckResolveMatches() : CheckMatchReplay(); });
}

void LeagueManager::CheckMatchReplay()
{
    // Without a running season there is no schedule to rebuild, so the start ends here.
    if (!CheckHasLeague())
        return SetReady();

    // The last link of the start: its completion is what makes the manager ready. It is a lambda
    // so that it can run either at once or after the recovery.
    const auto rebuildSchedule = [this] {
        mGame.liveMatchManager.ReCalculateMatches([this] { CheckMatchReplay_Process(); }, false);
    };
    // The live match is played with the side as it has recovered.
    if (mGame.fitnessManager.ShouldRecoverTimers())
        mGame.fitnessManager.UpdateSquadTimers(false, rebuildSchedule);
    else
        rebuildSchedule();
}

void LeagueManager::CheckMatchReplay_Process()
{
    // This has to come first, as GetNextCareerMatchData() gives nothing until the manager is
    // ready.
    SetReady();
    if (const std::optional<MatchData> next = GetNextCareerMatchData())
        Debug::LogFormat("Next fixture: {} v {}, round {}, {}", next->x, next->y, next->r,
                         mGame.liveMatchManager.matchSchedule.TryGetSimData(*next) ? "begun" : "not begun");
}

void LeagueManager::SetupLeague(Action onComplete)
{
    // The user's own club fills one of the places: a league of 8 teams needs 7 opponents.
    const int opponents = RequireLeague(GetCurrentLeagueDatabaseEntry()).teamCount - 1;
    // One reading of the clock: two would tell the zone a few ticks out, and the match a little before its hour.
    const DateTime now = mGame.now();
    // Local time minus server time, so it is positive east of the server's zone: two hours ahead
    // gives two hours, sent as a count of ticks.
    const TimeSpan zoneOffset = client::TimeManager::ServerTimeToLocal(now) - now;
    // WhileLoading() is called as the handler is built, before the request goes out, so the dialog
    // covers both this call and the fetching of the clubs.
    Execute<AzureFunction::RequestSetupCareerLeague>(
        {{}, opponents, zoneOffset.count()}, mLifetime,
        [this, onLoaded = WhileLoading(std::move(onComplete))](const SetupCareerLeagueResult& result) {
            mGame.Apply(result);
            RequestLeagueTeamData(onLoaded);
            mGame.achievementManager.UnlockAchievement(Achievement::RoadToVictory);
        });
}

void LeagueManager::OnLeagueEnd(Action onComplete)
{
    const Action onLoaded = WhileLoading([onComplete] {
        Debug::Log("Season end result success");
        RunIfSet(onComplete);
    });
    // The result is copied to the heap because mLeagueEndResult keeps it after this handler has
    // returned.
    Execute<AzureFunction::OnLeagueEnd>({}, mLifetime, [this, onLoaded](const OnLeagueEndResult& result) {
        OnRequestLeagueEndResult(std::make_shared<OnLeagueEndResult>(result), onLoaded);
    });
    // This stands outside the handler, so it is sent whether or not the season's end succeeds.
    services::Services::instance().analytics.tarnwick.WalletCheckpoint(
        services::TarnwickManager::WalletCheckpointReason::SeasonEnd);
}

void LeagueManager::OnRequestLeagueEndResult(std::shared_ptr<const OnLeagueEndResult> result, Action onComplete)
{
    mLeagueEndResult = std::move(result);
    // The final position has to be read before Apply() below, which may replace the finished
    // season with the next one.
    if (const LeagueUserData* finished = leagueUserData())
        services::Services::instance().analytics.tarnwick.OnLeagueEnd(
            finished->GetLeagueEndPositions(userID()).leaguePosition);

    // The two boards are marked outright, without comparing the records, as a season's end can
    // change both values.
    mGame.leaderboardManager.AddRefreshLeaderboardType({LeaderboardType::XP, LeaderboardType::ChampionshipWins});
    mGame.Apply(*mLeagueEndResult);
    RequestLeagueTeamData(std::move(onComplete));
    // Evaluated after Apply(), so that the criteria see the records as the season's end has left
    // them.
    mGame.achievementManager.EvaluateCriteriaAchievements(AchievementArea::League);
}

void LeagueManager::RequestRevealRound(std::vector<RevealMatchResultsData> seen, Action onComplete)
{
    Execute<AzureFunction::RevealMatchResults>({{}, std::move(seen)}, mLifetime,
                                               [this, onComplete](const RevealMatchResultsResult& result) {
                                                   // Applied before the rebuild, so that the schedule
                                                   // is worked out with these results already revealed.
                                                   mGame.Apply(result);
                                                   mGame.liveMatchManager.ReCalculateMatches(onComplete, true);
                                               });
}

const std::string& LeagueManager::userID() const
{
    return team().playfabID;
}

const CareerLeagueData* LeagueManager::season() const
{
    return CurrentSeason(save());
}

// Null has three causes: no league record, clubs that have not arrived, or a club that is not
// among them.
const CompetitionTeamData* LeagueManager::IsPlayerInLeague(std::string_view clubID) const
{
    return leagueUserData() && mLeagueTeamData ? mLeagueTeamData->FindTeam(clubID) : nullptr;
}

const LeagueDatabaseEntry* LeagueManager::GetCurrentLeagueDatabaseEntry() const
{
    return Databases::instance().leaguesDatabase().GetLeague(season() ? season()->leagueID : kFirstLeagueID);
}

// An empty answer does not tell a manager that is not ready from a season with no match left, and
// isReadyToEndSeason() is true for both.
std::optional<MatchData> LeagueManager::GetNextCareerMatchData() const
{
    return isReady() && season() ? season()->GetNextMatchData(userID()) : std::nullopt;
}

bool LeagueManager::isInPlayoffs() const
{
    return season() && season()->IsInPlayoffs(userID());
}

bool LeagueManager::isInPlayoffsFinal() const
{
    return season() && season()->GetCurrentPlayoffProgress(userID()) == PlayoffProgress::Final;
}

bool LeagueManager::CheckHasLeague(bool displayJoinLeagueDialog) const
{
    if (season() && season()->IsRunning())
        return true;

    // The dialog does not hold up the caller, who gets false at once. Its handlers capture the
    // screens and dialogs themselves, as they run later, when the player chooses.
    if (displayJoinLeagueDialog)
        mGame.dialogs.ShowConfirmation({
            .icon = ConfirmIcon::PlayerWarning,
            .title = Localisation::Localise(kNoLeagueTitle),
            .content = Localisation::Localise(kNoLeagueText),
            .onConfirm = [&screens = mGame.screens] { screens.ChangeScreen(Screen::HomeScreen); },
            .onCancel = [&dialogs = mGame.dialogs] { dialogs.HideConfirmation(); },
            .cancelLabel = Localisation::Localise(kNoLeagueCancel),
            .confirmLabel = Localisation::Localise(kNoLeagueConfirm),
        });
    return false;
}

// The competition is checked before the save is read, so a wrong one throws even for a user
// without a cup.
CareerCupData* LeagueManager::GetCompetition(Competition competition) const
{
    RequireCup(competition, "Not data for ");
    return save().careerCupData();
}

Classification LeagueManager::GetClassification(Competition competition) const
{
    RequireCup(competition, "No classification for competition: ");
    const CareerCupData* cup = save().careerCupData();
    return cup ? cup->GetClassification(userID()) : Classification::None;
}

// Zero when the user has no cup, which by itself looks the same as a start that is due now.
TimeSpan LeagueManager::GetTimeToNewStart(Competition competition) const
{
    RequireCup(competition, "Time for competition start not setup: ");
    const CareerCupData* cup = save().careerCupData();
    return cup ? cup->GetTimeToNewStart(userID(), mGame.now()) : TimeSpan();
}

Competition LeagueManager::GetUnseenResultsCompetition() const
{
    const CareerCupData* cup = save().careerCupData();
    return cup && !cup->GetAllUnseenMatchResults(userID()).empty() ? Competition::Cup : Competition::Count;
}

// A cup stops counting here once its rewards are claimed, even though it remains in the save.
Competition LeagueManager::GetCompetitionWithResults() const
{
    const CareerCupData* cup = save().careerCupData();
    return cup && cup->IsFinishedForPlayer(userID()) && !cup->hasClaimedRewards ? Competition::Cup : Competition::Count;
}

// This counts competitions, not matches: three unseen results in the cup still give 1.
int LeagueManager::GetAmountUnseenResultsCompetition() const
{
    const CareerCupData* cup = save().careerCupData();
    return cup && cup->GetUnseenMatchResults(userID()) ? 1 : 0;
}

// Also 1 at most. A player who is out of the cup or done with it gets 0, even if the cup goes on
// today.
int LeagueManager::GetAmountNextMatchTodayCompetition() const
{
    const CareerCupData* cup = save().careerCupData();
    return cup && !cup->IsFinishedForPlayer(userID()) && cup->IsNextFixtureToday(userID(), mGame.now()) ? 1 : 0;
}

}
