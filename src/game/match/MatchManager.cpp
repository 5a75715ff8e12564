#include "game/match/MatchManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "engine/delivery/BallState.h"
#include "engine/match/FixtureSetup.h"
#include "engine/match/SimData.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/util/Color.h"
#include "foundation/util/Debug.h"
#include "game/career/LeagueManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/SimCommentaryManager.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchSimulationState.h"
#include "game/states/QuickMatchState.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/team/TeamUserData.h"
#include "platform/core/Platform.h"
#include "services/Services.h"

namespace game
{

using namespace model;
using engine::SimData;
using services::LatencyCustomEventType;

namespace
{

/// Lets the loading dialog appear before the work begins.
constexpr float kSkipDialogSeconds = 0.5f;
constexpr double kShortestSkipSeconds = 1;
constexpr auto kSkipSlice = std::chrono::milliseconds(67);
constexpr engine::BallPosition kSecondInningsStart{1, 0, 0};

SimDataPtr WithCommentator(SimDataPtr match)
{
    SimCommentaryManager::Of(*match);
    return match;
}

SimDataPtr Build(engine::MatchSetup setup, const Team& home, const Team& away)
{
    setup.switches = engine::MatchSwitches::Current();
    return WithCommentator(std::make_shared<SimData>(std::move(setup), home, away));
}

void HandOver(SimDataPtr match, const MatchRequest& request, const SimDataHandler& onCreated)
{
    const MatchData& fixture = request.matchData;
    if (match)
        Debug::LogFormat("<color=cyan>SimData. [x:{}][y:{}][r:{}][startTime:{}]</color>", fixture.x, fixture.y,
                         fixture.r, FormatIso8601(request.startTime));
    onCreated(std::move(match));
}

/// A step of a skip, which says nothing of the balls it passes. An innings that it ends is told as it ends, as one
/// that is watched is, while it is still the current one: a skip to the innings break would otherwise leave the line
/// to be said of the second innings, which has not begun.
bool SkipOneStep(SimData& match, const engine::StopAt& stop)
{
    const engine::MatchState before = match.state();
    if (!match.CompleteMatchStep(stop))
        return false;
    const engine::MatchState after = match.state();
    if (after != before &&
        (after == engine::MatchState::InningFirstHalfFinished || after == engine::MatchState::Finished))
        SimCommentaryManager::SayTheEndOf(match, after == engine::MatchState::Finished);
    return true;
}

/// False once the skip has arrived.
bool SkipOneSlice(SimData& match, const engine::StopAt& stop)
{
    const ScopedVariable silence(match.runMode.liveCommentary, false);
    const Clock& clock = Platform::instance().clock;
    const TimeSpan end = clock.RealTime() + kSkipSlice;
    while (SkipOneStep(match, stop))
        if (clock.RealTime() >= end)
            return true;
    return false;
}

/// The visitors change into their second kit when it stands further from the hosts' colours than their first.
void ChooseKits(SimData& match)
{
    Team& home = match.teams()[0]->team;
    Team& away = match.teams()[1]->team;
    const TeamKitDatabaseEntry* homeKit = home.GetKit();
    const TeamKitDatabaseEntry* awayKit = away.GetKit();
    if (!homeKit || !awayKit)
        return;
    const Color hosts = Team::GetTeamColor(*homeKit, false);
    if (GameUtility::GetColorDistance(hosts, Team::GetTeamColor(*awayKit, false)) <
        GameUtility::GetColorDistance(hosts, Team::GetTeamColor(*awayKit, true)))
    {
        home.useSecondaryKit = false;
        away.useSecondaryKit = true;
    }
}

/// A replayed match dates its balls by the schedule alone, but one that was watched may have run ahead of it. A live
/// match goes on by the clock from where it was left, so its ball is due a ball's time after the file was written at
/// the latest, and the card on home does not stand still until the schedule catches up.
void KeepPaceAfterResuming(SimData& match, DateTime savedAt)
{
    engine::BallState* ball = match.GetCurrentBall();
    if (!match.isLiveMatch() || !ball || savedAt <= DateTime{})
        return;
    ball->timeStamp = std::min(ball->timeStamp, savedAt + match.GetTimePerBall());
}

services::AnalyticsManager& Analytics()
{
    return services::Services::instance().analytics;
}

}

void PlayWithCommentary(SimData& match, std::optional<DateTime> until)
{
    const ScopedVariable commentary(match.runMode.liveCommentary, true);
    match.CompleteMatch({.time = until});
}

void MatchManager::OnStart()
{
    BaseGameManager::OnStart();
    // A club renamed while its match runs is shown under the new name from then on: the match on show, and the
    // league's, which runs unwatched and which home shows, as does the one before it.
    Watch<model::TeamUserData>([this](const model::TeamUserData*) {
        const MatchSchedule& schedule = mGame.liveMatchManager.matchSchedule;
        for (const SimDataPtr& match : {mGame.currentMatch, schedule.liveMatch(), schedule.replayMatch()})
            if (match)
                for (const auto& side : match->teams())
                    NameAsTheClubIsNow(side->team);
    });
    reconnectManager.CheckReconnect([this] { SetReady(); });
}

void MatchManager::CreateSimDataAsync(const MatchRequest& request, SimDataHandler onCreated)
{
    const MatchData& fixture = request.matchData;
    if (request.loadType != MatchLoadType::CreateOnly)
    {
        SimDataPtr saved =
            TryLoadSimDataFromSaveFile(request.matchMode, request.startTime, fixture.id, request.simulate);
        // Another career on this device may have left a file under the same id.
        if (saved && saved->matchData.EqualsBaseData(fixture))
        {
            saved->matchData = fixture;
            return HandOver(std::move(saved), request, onCreated);
        }
        if (request.loadType == MatchLoadType::SaveFileOnly)
            return onCreated(nullptr);
    }

    const auto opponent = request.opponent ? request.opponent : std::make_shared<Team>();
    const std::string& opponentID = fixture.GetOpponentID(team().playfabID);
    auto onOpponentLoaded = mLifetime.Guard(
        [this, opponent, request, onCreated] { HandOver(CreateAgainst(*opponent, request), request, onCreated); });
    if (opponent->isReady || opponentID.empty())
        onOpponentLoaded();
    else
        client::Client::instance().teamLoader.OnStart(opponent, opponentID, onOpponentLoaded);
}

SimDataPtr MatchManager::CreateAgainst(Team& opponent, const MatchRequest& request) const
{
    if (!opponent.IsValid())
        return nullptr;

    const bool isMirror = DebugUtility::mirrorMatch && request.matchMode == MatchMode::Quick;
    SimDataPtr match = Build(engine::SetupOfUsersFixture(request.matchData, request.matchMode, request.startTime),
                             team(), isMirror ? team() : opponent);
    if (request.simulate)
        PlayWithCommentary(*match, mGame.now());
    return match;
}

void MatchManager::NameAsTheClubIsNow(Team& side) const
{
    // A match keeps its sides as they began, but for the user's club's name: a club renamed since is shown under its
    // new name, in the bar, the commentary, the result and home's card alike. The name plays no part in the play.
    const auto& club = team().teamUserData();
    const auto& saved = side.teamUserData();
    if (side.playfabID != team().playfabID || !club || !saved || saved->name == club->name)
        return;
    auto renamed = std::make_shared<model::TeamUserData>(*saved);
    renamed->name = club->name;
    side.ParseResult(std::move(renamed));
}

SimDataPtr MatchManager::TryLoadSimDataFromSaveFile(MatchMode mode, std::optional<DateTime> startTime, int64_t matchID,
                                                    bool simulate)
{
    const auto header = saveFileManager.TryReadHeader(matchID);
    if (!header || !header->IsValid(matchID, mode))
        return nullptr;
    const auto file = saveFileManager.TryLoadSaveFile(matchID);
    if (!file || !file->data.IsValid(matchID))
        return nullptr;

    engine::MatchSetup setup = *file->data.simData;
    setup.startTime = startTime.value_or(setup.startTime);
    try
    {
        Team home = file->data.teams[0], away = file->data.teams[1];
        NameAsTheClubIsNow(home);
        NameAsTheClubIsNow(away);
        SimDataPtr match = Build(setup, home, away);
        ChooseKits(*match);
        if (simulate && setup.state == engine::MatchState::Finished)
            match->CompleteMatch();
        else if (simulate)
        {
            match->CompleteMatch({.ball = file->data.position()});
            KeepPaceAfterResuming(*match, header->dateTime());
        }
        return match;
    }
    catch (const std::exception& error)
    {
        Debug::LogWarningFormat("Could not rebuild match {} from its save file: {}", matchID, error.what());
        return nullptr;
    }
}

bool MatchManager::HasOrdersInSaveFile(const MatchData& fixture, MatchMode mode)
{
    const auto header = saveFileManager.TryReadHeader(fixture.id);
    if (!header || !header->IsValid(fixture.id, mode))
        return false;
    const auto file = saveFileManager.TryLoadSaveFile(fixture.id);
    return file && file->data.IsValid(fixture.id) && file->data.simData->matchData.EqualsBaseData(fixture) &&
           !file->data.simData->orders.orders.empty();
}

SimDataPtr MatchManager::CreateReplay(const SimData& source, const MatchData& fixture)
{
    return WithCommentator(source.Clone(fixture, MatchMode::Live_Replay));
}

void MatchManager::CreateQuickMatch(std::shared_ptr<Team> opponent, const MatchData& fixture, SimDataHandler onCreated)
{
    const MatchRequest request{.matchData = fixture,
                               .startTime = mGame.now(),
                               .loadType = MatchLoadType::CreateOnly,
                               .matchMode = MatchMode::Quick,
                               .opponent = std::move(opponent)};
    CreateSimDataAsync(request, [onCreated](SimDataPtr match) {
        if (!match)
            throw std::runtime_error("The quick match's opponent could not be loaded");
        onCreated(std::move(match));
    });
}

void MatchManager::LoadMatch(const SimDataPtr& match)
{
    if (!match->isQuickMatch())
        return GoToCareerMatch(match, match->matchData);
    mGame.gameStateManager.GetState<QuickMatchState>().Setup(*this, match->matchData, match);
    OpenQuickMatch();
}

bool MatchManager::GoToLiveMatch(const MatchData& fixture)
{
    const SimDataPtr match = mGame.liveMatchManager.matchSchedule.TryGetSimData(fixture);
    if (!match)
        return false;
    if (!match->isLiveMatch())
        throw std::invalid_argument("[MatchManager] GoToLiveMatch - Sim Data mode invalid");
    GoToCareerMatch(match, fixture);
    return true;
}

bool MatchManager::GoToMatchReplay(const MatchData& fixture)
{
    const SimDataPtr source = mGame.liveMatchManager.matchSchedule.TryGetSimData(fixture);
    if (source)
        GoToCareerMatch(CreateReplay(*source, fixture), fixture);
    return source != nullptr;
}

void MatchManager::GoToCareerMatch(const SimDataPtr& match, MatchData fixture)
{
    mGame.matchMode = match->matchMode;
    mGame.gameStateManager.GetState<MatchSimulationState>().SetupMatchVsAI(*this, match, fixture);
    mGame.gameStateManager.ChangeState(MatchSimulationState::kState);
    mGame.screens.ChangeScreen(Screen::MatchLoadingScreen);
    if (match->isLiveMatch())
        Analytics().latencyTrackerManager.StartTracking(LatencyCustomEventType::MatchLoadingTime);
}

void MatchManager::GoToQuickMatch(std::shared_ptr<Team> opponent, const MatchData& fixture)
{
    if (!opponent)
        return;
    mGame.gameStateManager.GetState<QuickMatchState>().Setup(*this, std::move(opponent), fixture);
    OpenQuickMatch();
}

void MatchManager::OpenQuickMatch()
{
    mGame.gameStateManager.ChangeState(QuickMatchState::kState);
    mGame.screens.ChangeScreen(Screen::MatchLoadingScreen);
    Analytics().latencyTrackerManager.StartTracking(LatencyCustomEventType::QuickMatchLoadingTime);
}

void MatchManager::TryPrepareSimDataForRun(SimData& match)
{
    if (match.state() == engine::MatchState::None)
    {
        ChooseKits(match);
        match.startTime = mGame.now();
        match.SetState(engine::MatchState::CoinFlip);
    }
    else if (const engine::BallState* ball = match.GetCurrentBall(); ball && ball->outcome != engine::Outcome::None)
    {
        const ScopedVariable skipping(match.runMode.skipMatch, true);
        match.OnUpdate();
    }
    TrySaveMatch(match, false);
}

bool MatchManager::CanSkipMatch(const SimData& match, SkipMatchMode mode)
{
    using enum engine::MatchState;
    const engine::MatchState last = mode == SkipMatchMode::Midway ? InningFirstHalf : InningSecondHalf;
    return match.state() >= InningFirstHalf && match.state() <= last;
}

void MatchManager::SkipMatch_Start(SimDataPtr match, SkipMatchMode mode, bool showLoadingDialog, Action preRun,
                                   Action onComplete)
{
    mRoutines.Start(SkipMatch(std::move(match), mode, showLoadingDialog, std::move(preRun), std::move(onComplete)));
}

Routine MatchManager::SkipMatch(SimDataPtr match, SkipMatchMode mode, bool showLoadingDialog, Action preRun,
                                Action onComplete)
{
    client::DialogHold loadingDialog;
    if (showLoadingDialog)
    {
        loadingDialog = client::HoldLoadingDialog();
        co_await WaitForRealSeconds(kSkipDialogSeconds);
    }

    const FrameTime& frame = FrameLoop::instance().frame();
    const double startedAt = frame.time;
    mIsSkippingMatch = true;
    if (mGame.screens.currentScreen() == Screen::MatchScreen)
        mGame.stage.PauseMatchForSkip();
    client::RunIfSet(preRun);

    engine::StopAt stop;
    if (mode == SkipMatchMode::Midway)
        stop.ball = kSecondInningsStart;
    const size_t given = match->orders.orders.size();
    while (SkipOneSlice(*match, stop))
        co_await NextFrame();
    // An order that waited for the next ball is given in the skip.
    SaveNewOrders(*match, given);
    if (const double remaining = kShortestSkipSeconds - (frame.time - startedAt); remaining > 0)
        co_await WaitForRealSeconds(static_cast<float>(remaining));

    if (mGame.screens.currentScreen() == Screen::MatchScreen)
        mGame.stage.ResumeMatchAfterSkip();
    loadingDialog.Release();
    mIsSkippingMatch = false;
    client::RunIfSet(onComplete);
}

void MatchManager::TrySaveMatch(const SimData& match, bool force)
{
    if (match.state() == engine::MatchState::None || match.isReplayMatch() || match.matchData.IsMatchComplete())
        return;
    try
    {
        saveFileManager.SaveSimData(match, force);
    }
    catch (const std::exception& error)
    {
        DebugUtility::LogExceptionSilent(error);
    }
}

void MatchManager::SaveNewOrders(const SimData& match, size_t given)
{
    if (match.orders.orders.size() != given)
        TrySaveMatch(match, true);
}

void MatchManager::SaveRunningMatches()
{
    const SimDataPtr& shown = mGame.currentMatch;
    if (mGame.matchHost && shown && shown != mGame.liveMatchManager.matchSchedule.liveMatch())
        TrySaveMatch(*shown);
    mGame.liveMatchManager.TrySaveLiveMatch();
}

void MatchManager::RemoveSpentSaveFiles()
{
    std::set<int64_t> spared = mUnansweredMatchIDs;
    if (const CareerLeagueData* season = mGame.leagueManager.season())
        for (const MatchData& fixture : season->GetPlayerMatches(team().playfabID))
            if (!fixture.IsMatchComplete())
                spared.insert(fixture.id);
    saveFileManager.TryRemoveAllSaveFiles(spared);
}

void MatchManager::SetTeams(const SimDataPtr& match)
{
    for (size_t slot = 0; slot < mTeams.size(); ++slot)
        mTeams[slot] = std::shared_ptr<Team>(match, &match->teams()[slot]->team);
}

Team* MatchManager::GetOpponent(const Team& team) const
{
    for (const auto& other : mTeams)
        if (other && other->isPlayerTeam != team.isPlayerTeam)
            return other.get();
    return nullptr;
}

Team& MatchManager::GetPlayerTeam() const
{
    for (const auto& club : mTeams)
        if (club && club->isPlayerTeam)
            return *club;
    throw std::logic_error("Team not found");
}

const MatchHistoryEntry* MatchManager::GetCurrentMatchHistoryData()
{
    if (!mGame.currentMatch)
        return nullptr;
    mCurrentData = engine::BuildMatchHistoryEntry(*mGame.currentMatch);
    return &mCurrentData;
}

void MatchManager::SetFinished(bool isFinished)
{
    Debug::LogFormat("SetState: {}", isFinished ? "MatchFinished" : "None");
    mIsFinished = isFinished;
}

void MatchManager::StartMatch(MatchType type)
{
    const MatchData& fixture = mGame.currentMatch->matchData;
    Debug::LogFormat("<color=yellow>StartMatch. IsPlayoff:{}</color>",
                     type == MatchType::LeagueMatch && IsPlayoffFixture(fixture));
    mIsFinished = false;
    mLastMatchEndResult.reset();
    mGame.stage.StartMatchAudio();
    Analytics().tarnwick.OnMatchStart(fixture.id);
}

void MatchManager::OnMatchEnd()
{
    mGame.stage.EndMatchAudio();
    ResetTeams();
    mIsFinished = false;
    mLastMatchEndResult.reset();
    saveFileManager = {};
}

}
