/*
 * Walks the player through the aftermath of a cup match, one step for each press of continue.
 * Setup has to run first, because entering reads the competition and the finished flag it stored.
 * From there GoToNextState looks for the next step that Applies accepts and SetState acts on it,
 * until Exit ends the match and changes to the front end. The cup's own data is looked up again
 * through the league manager whenever a step needs it.
 */
#include "game/states/PostCompetitionMatchState.h"

#include "contract/functions/MatchRecords.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/career/LeagueManager.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/competitions/CupUserData.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using enum PostCompetitionMatchState::InternalState;

constexpr TextId kLoading = MainText(7);

}

void PostCompetitionMatchState::Setup(ScreenSet screens, model::Competition competition)
{
    mScreenSetToUnload = std::move(screens);
    mCompetition = competition;
    // Read once here, so the choice of later steps rests on how the cup stood before the state was
    // entered.
    mIsCompetitionDoneForPlayer = competitionData().IsFinishedForPlayer(mGame.team().playfabID);
}

model::CareerCupData& PostCompetitionMatchState::competitionData() const
{
    model::CareerCupData* cup = mGame.leagueManager.GetCompetition(mCompetition);
    if (!cup)
        throw std::invalid_argument("Not data for " + EnumName(mCompetition));
    return *cup;
}

void PostCompetitionMatchState::OnEnter()
{
    GameState::OnEnter();
    // None sorts before the other steps, so the search starts from Results even when the state is
    // entered a second time.
    mState = None;
    GoToNextState();
}

void PostCompetitionMatchState::OnExit(const GameState* next, std::function<void()> onScreensUnloaded)
{
    // GetScreenSet returns this same set, so it is emptied only after the base class has finished
    // its exit.
    GameState::OnExit(next, std::move(onScreensUnloaded));
    mScreenSetToUnload.clear();
}

void PostCompetitionMatchState::GoToNextState()
{
    // Steps that do not apply are passed over in the same press. With no finished match open and
    // the cup still running for the club, the order is Results, Rewards, Newspaper, Exit. Past
    // Exit nothing is left, and a press does nothing.
    for (const InternalState step : EnumValues<InternalState>())
        if (step > mState && Applies(step))
            return SetState(step);
}

bool PostCompetitionMatchState::Applies(InternalState step) const
{
    switch (step)
    {
    case Results:
        return !mGame.HasFinishedMatchOpen();
    case CoachReport:
        return mGame.HasFinishedMatchOpen();
    case CompetitionResultsScreen:
    case ReputationLeaderboard:
        return mIsCompetitionDoneForPlayer;
    default:
        return true;
    }
}

void PostCompetitionMatchState::SetState(InternalState step)
{
    Debug::LogFormat("Competition State: {} GameActive: {}", EnumName(step), Game::isActive() ? "True" : "False");
    mState = step;

    switch (step)
    {
    case Results:
        ShowResult();
        break;
    case CoachReport:
        mGame.screens.ChangeScreen(Screen::PostMatchCoachReportScreen);
        break;
    case ReputationLeaderboard:
        mGame.screens.ChangeScreen(Screen::ReputationScreen);
        break;
    case Newspaper:
        RevealRound();
        break;
    case Exit:
        mGame.OnMatchEnd();
        ChangeState(State::FrontendState);
        break;
    default:
        break;
    }
}

void PostCompetitionMatchState::ShowResult()
{
    const auto unseen = competitionData().GetUnseenMatchResults(mGame.team().playfabID);
    // Leaves before the continue button is disabled, so a press can still move on when there is no
    // result to show.
    if (!unseen)
        return;
    mGame.screens.SetContinueButtonInteractable(false);
    mGame.screens.SetContinueButtonLabel(Localisation::Localise(kLoading));
    mRevealedMatch.Build(*unseen, [this] {
        mGame.screens.Open(PostMatchHistory{mRevealedMatch.fixture(), mCompetition, mRevealedMatch.history()});
    });
}

void PostCompetitionMatchState::RevealRound()
{
    model::CareerCupData& cup = competitionData();
    const auto shown = cup.GetUnseenMatchResults(mGame.team().playfabID);
    if (!shown)
        return;
    // The round is asked for as one more than the match's `r`: 2 there gives knockoutRound 3. The
    // group limit is the largest int, which no round number can exceed.
    mGame.leagueManager.RequestRevealRound({{.competition = mCompetition,
                                             .knockoutRound = shown->r + 1,
                                             .groupStageRound = std::numeric_limits<int>::max()}});
    // Works on the cup's stored fixtures through the pointer, skipping one that is not found or
    // has no `h`.
    for (const model::MatchData& unseen : cup.GetAllUnseenMatchResults(mGame.team().playfabID))
        if (model::MatchData* stored = cup.knockoutData.FindFixture(unseen); stored && stored->h)
            stored->h->g = false;
}

}
