/*
 * Shows the two clubs and the round while a match is prepared, and offers a tap to continue or a
 * skip. OnEnter puts the screen back to its loading view; a TapToContinue request then arms one
 * tap, which runs the action handed over with it. Skipping takes another path: the match manager
 * plays the current match out, and OnSkipComplete starts the post-match chain. Both paths work on
 * the shared Game instance, so the screen itself keeps only the pending tap and the next fixture.
 */
#include "ui/match/flow/MatchLoadingScreen.h"

#include "client/Client.h"
#include "engine/match/SimData.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/match/MatchManager.h"
#include "model/competitions/CareerLeagueData.h"
#include "model/competitions/SeasonTypes.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

namespace ui
{

namespace
{

using Localisation::Localise;
using model::MatchMode;

constexpr TextId kRoundOf = MainText(3121);
constexpr TextId kQuickMatch = MainText(2875);
constexpr TextId kGeneratingResults = FrontendText(10001490);

game::Game& TheGame()
{
    return game::Game::instance();
}

}

void MatchLoadingScreen::OnCreate()
{
    // A loading screen is never gone back to.
    navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
}

void MatchLoadingScreen::OnStart()
{
    UIScreen::OnStart();
    continueOnTapButton.OnClick(lifetime, [this] { OnContinueTapButton(); });
    skipButton.OnClick(lifetime, [this] { OnSkipButton(); });
}

void MatchLoadingScreen::OnEnter()
{
    UIScreen::OnEnter();
    // The view, the action and the flag are cleared together, so a tap armed on an earlier visit
    // cannot fire on this one.
    ShowTapToContinue(false);
    mContinueTapAction = {};
    mContinueOnTap = false;
    SetupTeams();
    UILoadingDialogBox::HideDialog();
    if (competitionData)
        competitionData->Setup(model::Competition::CareerLeague);
    leagueDataContainers.SetActive(true);
    skipButton.SetActive(TheGame().matchMode == MatchMode::Live_Replay);
    // OnSkipButton switches the buttons off, so each visit has to start by switching them on.
    SetButtonsInteractable(true);
    // Fetched before SetRoundLabel, which takes the round number from it.
    mNextMatchData = TheGame().leagueManager.GetNextCareerMatchData();
    SetRoundLabel();
}

void MatchLoadingScreen::OnExit()
{
    UIScreen::OnExit();
    mContinueTapAction = {};
    mContinueOnTap = false;
}

void MatchLoadingScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (generatingMatchResultsContainer.activeInHierarchy())
        generatingLabel.SetText(Localise(kGeneratingResults));
}

void MatchLoadingScreen::SetupTeams()
{
    for (UITeamData* card : homeTeamData)
        card->Setup(TheGame().team(), true);
    // With no opponent known, the away cards are left as they were.
    const model::Team* opponent = TheGame().matchManager.GetAwayTeam();
    if (!opponent)
        return;
    // The cache holds the fuller record of a club that the player has looked at.
    const auto cached = client::Client::instance().teamCacheManager.GetCachedTeam(opponent->playfabID);
    for (UITeamData* card : awayTeamData)
        card->Setup(cached ? *cached : *opponent, false);
}

void MatchLoadingScreen::SetRoundLabel()
{
    const MatchMode mode = TheGame().matchMode;
    const model::CareerLeagueData* league = TheGame().leagueManager.season();
    // The quick match is tested first because a season may exist at the same time, and its round
    // would then be shown instead. Playoffs come before the plain league case, as they have a
    // stage name rather than a round number.
    if (mode == MatchMode::Quick)
        leagueRoundLabel.SetText(Localise(kQuickMatch));
    else if (league && TheGame().leagueManager.isInPlayoffs())
        leagueRoundLabel.SetText(Localise(league->GetCurrentPlayoffProgress(TheGame().team().playfabID)));
    else if (league)
    {
        const int fixturesPerTeam = league->GetMatchCountPerTeam();
        // The round is stored from 0: r = 4 in a season of 14 matches reads as 5 and 14. With no
        // next match the label shows the last round, 14 and 14.
        leagueRoundLabel.SetText(
            Localise(kRoundOf, {.intValue1 = mNextMatchData ? mNextMatchData->r + 1 : fixturesPerTeam,
                                .intValue2 = fixturesPerTeam}));
    }
    leagueRoundLabel.SetActive(true);
}

void MatchLoadingScreen::ShowTapToContinue(bool isShown)
{
    loadMatchContainer.SetActive(!isShown);
    continueOnTapContainer.SetActive(isShown);
    // The whole screen takes the tap, but only while it asks for one: a tap taken before would do nothing.
    continueOnTapButton.SetActive(isShown);
}

void MatchLoadingScreen::ActivateTapOnContinue(Action onTap)
{
    ShowTapToContinue(true);
    mContinueTapAction = std::move(onTap);
    mContinueOnTap = true;
}

void MatchLoadingScreen::OnContinueTapButton()
{
    // Clearing the flag as it is read makes each request good for one tap; a second quick tap ends
    // here.
    if (!std::exchange(mContinueOnTap, false))
        return;
    // The action is moved out of the member before it runs. If it leaves the screen, OnExit clears
    // the member, which would otherwise destroy the function while it is running.
    if (const Action onTap = std::exchange(mContinueTapAction, {}))
        onTap();
    ShowTapToContinue(false);
}

void MatchLoadingScreen::SetButtonsInteractable(bool isInteractable) const
{
    continueOnTapButton.SetInteractable(isInteractable);
    skipButton.SetInteractable(isInteractable);
}

void MatchLoadingScreen::OnSkipButton()
{
    const std::shared_ptr<engine::SimData> match = TheGame().currentMatch;
    // Nothing to skip without a match, and a running chain is already dealing with the result.
    if (!match || TheGame().matchManager.postMatchChain.isRunning())
        return;
    // Switched off before the skip begins, so that a second press cannot start another while this
    // one is under way. OnSkipComplete switches them on again.
    SetButtonsInteractable(false);
    TheGame().matchManager.TryPrepareSimDataForRun(*match);
    TheGame().matchManager.SkipMatch_Start(match, game::SkipMatchMode::Full, true, {},
                                           lifetime.Guard([this] { OnSkipComplete(); }));
}

void MatchLoadingScreen::OnSkipComplete()
{
    SetButtonsInteractable(true);
    // The match has not been seen, so its state does not move on: the chain leaves for the front end.
    TheGame().matchManager.postMatchChain.Start(TheGame().currentMatch, game::PostMatchChain::Ending::LeaveForFrontEnd);
}

}
