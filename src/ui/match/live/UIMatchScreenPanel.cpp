/*
 * Switches the match screen's panels on and off and passes enter, exit and refresh calls on to the
 * widget inside each one. Panels that show match data read it afresh through the current match
 * screen and keep no copy, so they cope with there being no screen or no match. Entering a panel
 * fills it first and then raises its tutorial event. Later refreshes go through the same filling
 * code, except in the fielding panel, which remembers the playstyle it last showed and enters its
 * widget again only when that changes.
 */
#include "ui/match/live/UIMatchScreenPanel.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/widgets/MatchResultText.h"

#include <fmt/format.h>

namespace ui
{

// The base

void UIMatchScreenPanel::TogglePanel(bool value)
{
    mShown = value;
    // The node stays active throughout; only its alpha and its input change, and the three
    // settings must move together.
    node.SetAlpha(value ? 1.0f : 0.0f);
    node.SetBlocksInput(value);
    node.SetInteractable(value);
}

engine::SimData* UIMatchScreenPanel::Match()
{
    const MatchScreen* screen = MatchScreen::instance();
    return screen ? screen->match() : nullptr;
}

// Match

void UIMatchScreenMatchPanel::OnCreate()
{
    viewButton.OnClick(lifetime, [this] { OnViewButton(); });
}

void UIMatchScreenMatchPanel::OnViewButton()
{
    // The view is switched before the label is written, because ShowViewButton reads the state the
    // screen is in by then.
    if (MatchScreen* screen = MatchScreen::instance())
        screen->ToggleCameraView();
    ShowViewButton();
}

void UIMatchScreenMatchPanel::ShowViewButton()
{
    const MatchScreen* screen = MatchScreen::instance();
    // With no screen the label is the one used outside the 3D view.
    viewButtonLabel.SetTextFromID(screen && screen->is3DView() ? "KVO_C_Loc_9810" : "KVO_C_Loc_9811");
}

void UIMatchScreenMatchPanel::OnEnter()
{
    if (mLiveWidget)
        mLiveWidget->OnEnter();
    ShowViewButton();
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_Match");
}

void UIMatchScreenMatchPanel::OnExit()
{
    if (mLiveWidget)
        mLiveWidget->OnExit();
}

void UIMatchScreenMatchPanel::OnUIRefreshUpdate()
{
    // A refresh runs the live widget's entry again, so that entry has to bear being repeated
    // without an exit between.
    if (mLiveWidget)
        mLiveWidget->OnEnter();
}

// Scorecard

void UIMatchScreenScorecardPanel::OnStart()
{
    if (scoreCard)
        scoreCard->OnStart();
}

void UIMatchScreenScorecardPanel::OnEnter()
{
    if (scoreCard)
        scoreCard->Open();
    // Must follow Open: with no innings yet, UpdateData hides the card that was just opened and
    // shows the empty state instead.
    UpdateData();
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_Scorecard");
}

void UIMatchScreenScorecardPanel::UpdateData()
{
    const engine::SimData* match = Match();
    const bool hasInnings = match && !match->innings.empty();
    emptyState.SetActive(!hasInnings);
    if (scoreCard)
    {
        // Nothing to list before the first ball; the card opens on the innings once there is one.
        if (!hasInnings)
            scoreCard->SetActive(false);
        else if (!scoreCard->node.activeSelf())
            scoreCard->Open();
        else
            scoreCard->UpdateData();
    }
    // Written on every update, so the label is blank until the match is finished.
    resultLabel.SetText(match && match->state() == engine::MatchState::Finished ? MatchResultText(*match)
                                                                                : std::string());
}

// Batting order

void UIMatchScreenBattingOrderPanel::OnEnter()
{
    UpdateData();
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_BattingOrder");
}

void UIMatchScreenBattingOrderPanel::UpdateData()
{
    if (battingOrderWidget)
        battingOrderWidget->Setup();
}

// Tactics

void UIMatchScreenTacticsPanel::OnEnter()
{
    UpdateData();
    // The specific event depends on the subclass's order(); the general one below is raised for
    // both tactics panels.
    TutorialManager::RaiseScreenEvent(order() == model::PlayerOrder::Batting
                                          ? "Tutorial_MatchScreen_Tab_BattingTactics"
                                          : "Tutorial_MatchScreen_Tab_BowlingTactics");
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_AnyTactics");
}

void UIMatchScreenTacticsPanel::UpdateData()
{
    if (tacticsWidget)
        tacticsWidget->Setup(order());
}

// Fielding

void UIMatchScreenFieldingPanel::OnEnter()
{
    // The widget is started on the first entry and not again, however often the panel is reopened.
    // Its auto-order button and events are switched off once, straight after that start.
    if (!mStarted && mFieldingWidget)
    {
        mFieldingWidget->OnStart();
        mFieldingWidget->EnableAutoOrderButton(false);
        mFieldingWidget->EnableEvents(false);
        mStarted = true;
    }
    EnterFielding();
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Tab_Fielding");
}

void UIMatchScreenFieldingPanel::EnterFielding()
{
    const MatchScreen* screen = MatchScreen::instance();
    // Returning here leaves mPlaystyle as it was, so a later refresh still sees the difference and
    // tries again.
    if (!mFieldingWidget || !screen || !screen->match())
        return;
    const engine::SimData& match = *screen->match();
    // The innings list is checked first, since before the first innings there is no current one to
    // ask; guard play is shown then.
    const bool powerplay = !match.innings.empty() && match.GetCurrentInning().IsPowerPlayActive();
    mPlaystyle = powerplay ? model::Playstyle::Powerplay : model::Playstyle::Guardplay;
    mFieldingWidget->OnEnter(mPlaystyle, game::Game::instance().currentMatch);
}

void UIMatchScreenFieldingPanel::OnExit()
{
    // A widget that was never started is not told to exit.
    if (mFieldingWidget && mStarted)
        mFieldingWidget->OnExit();
}

void UIMatchScreenFieldingPanel::OnUIRefreshUpdate()
{
    // The field changes over at the end of the powerplay.
    const engine::SimData* match = Match();
    const bool powerplay = match && !match->innings.empty() && match->GetCurrentInning().IsPowerPlayActive();
    // Entering only on a change keeps an ordinary refresh from resetting the field the user is
    // looking at.
    if ((powerplay ? model::Playstyle::Powerplay : model::Playstyle::Guardplay) != mPlaystyle)
        EnterFielding();
}

}
