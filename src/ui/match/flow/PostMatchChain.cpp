/*
 * Leads a finished match through its closing steps: the result dialog, the match-complete dialog,
 * the posting of the result and then the way out. Each step starts from the callback of the one
 * before, and the callbacks share ownership of the match, which keeps it alive between them. A
 * single flag covers the whole run, from Start until the finish step in Post. PostResult can also
 * be called alone and neither reads nor sets that flag.
 */
#include "ui/match/flow/PostMatchChain.h"

#include "engine/match/SimData.h"
#include "game/Game.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/states/GameStateManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/match/flow/UIPostMatchResultDialog.h"

namespace ui
{

namespace
{

/// One chain at a time: a skip and the match's own end must not both post the result.
bool gIsRunning = false;

}

bool PostMatchChain::isRunning()
{
    return gIsRunning;
}

bool PostMatchChain::Start(std::shared_ptr<engine::SimData> match, bool updateStates, Action onComplete)
{
    // A refused start returns false and does not run onComplete, so the caller must look at the
    // result if it relies on that action.
    if (gIsRunning || !match || !UIManager::exists())
        return false;
    gIsRunning = true;
    auto& dialog = GetDialog<UIPostMatchResultDialog>();
    dialog.Show(
        match,
        [match, updateStates, onComplete = std::move(onComplete)] {
            GetDialog<UIPostMatchResultDialog>().Hide();
            // The scores and the rewards, then the result is posted when the player goes on.
            GetDialog<UIMatchCompleteDialogBox>().Show(match, match->isQuickMatch(), [match, updateStates, onComplete] {
                Post(match, updateStates, onComplete);
            });
        },
        UIPostMatchResultDialog::Section::Overview);
    return true;
}

void PostMatchChain::Post(const std::shared_ptr<engine::SimData>& match, bool updateStates, Action onComplete)
{
    const auto finish = [updateStates, onComplete = std::move(onComplete)] {
        // Cleared before the state moves on or the action runs, so that either may start the next
        // chain at once.
        gIsRunning = false;
        if (updateStates && game::Game::isActive())
            game::Game::instance().gameStateManager.OnContinueButton();
        else
        {
            // No state moves on to take the scores down.
            if (UIManager::exists())
                GetDialog<UIMatchCompleteDialogBox>().Hide();
            if (onComplete)
                onComplete();
        }
    };
    // Without an active game there is nowhere to post to, but the chain still has to end, or the
    // flag would block every later one.
    if (!game::Game::isActive())
        return finish();
    PostResult(match, [finish] {
        UILoadingDialogBox::HideDialog();
        finish();
    });
}

void PostMatchChain::PostResult(const std::shared_ptr<engine::SimData>& match, Action onPosted)
{
    if (!match || !game::Game::isActive())
    {
        if (onPosted)
            onPosted();
        return;
    }
    game::Game& game = game::Game::instance();
    // Shown here but not hidden here: that is left to onPosted, also when the last branch below
    // posts nothing.
    UILoadingDialogBox::ShowDialog();
    const auto posted = [onPosted = std::move(onPosted)] {
        if (onPosted)
            onPosted();
    };
    // Quick matches are settled first, so the replay test applies only to the others.
    if (match->isQuickMatch())
        game.matchManager.OnQuickMatchEnd(match, posted);
    else if (!match->isReplayMatch() || game.liveMatchManager.HasCompleteMatch())
        game.matchManager.OnMatchEnd(match, posted);
    else
        posted();
}

}
