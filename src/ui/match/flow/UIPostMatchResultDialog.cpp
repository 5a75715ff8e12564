/*
 * Shows a finished match behind tabs. Show stores the match and the close action, re-arms the
 * flags of one showing, fills the feedback lines and then forces GoToSection, which sets the
 * toggles, switches the section nodes and fills the chosen section's widget from mData. A toggle
 * pressed by the user comes back into GoToSection through listeners held by mToggleActions.
 * Closing is let through once per showing and ends in a review request, the stored close action or
 * the end of the live match.
 */
#include "ui/match/flow/UIPostMatchResultDialog.h"

#include "app/App.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "engine/match/criteria/MatchCriteria.h"
#include "foundation/util/Random.h"
#include "game/Game.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "model/criteria/CriteriaContext.h"
#include "model/databases/Databases.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"

namespace ui
{

namespace
{

using Quality = model::FeedbackQuality;

/// A win by half as many runs again as the opponent made is praised without reservation.
constexpr float kCommandingWinRatio = 1.5f;

// Toggles and section nodes are matched to the enum by position, so a new Section needs its place
// in both lists.
constexpr int ToIndex(UIPostMatchResultDialog::Section section)
{
    return static_cast<int>(section);
}

}

std::vector<Quality> UIPostMatchResultDialog::WantedQualities(bool playerWon, int playerRuns, int opponentRuns)
{
    // A loss is answered the same way whatever the runs.
    if (!playerWon)
        return {Quality::Bad, Quality::Neutral};
    // With the opponent on 100, a win with 150 gives Good alone, since 100 * 1.5 <= 150, while 149
    // also admits Neutral.
    if (static_cast<float>(opponentRuns) * kCommandingWinRatio <= static_cast<float>(playerRuns))
        return {Quality::Good};
    return {Quality::Good, Quality::Neutral};
}

void UIPostMatchResultDialog::OnStart()
{
    UIDialogBox::OnStart();
    if (wagonwheelWidget)
        wagonwheelWidget->OnStart();
    if (ballbyballWidget)
        ballbyballWidget->OnStart();
    ToggleAddListeners();
}

void UIPostMatchResultDialog::ToggleAddListeners()
{
    // Dropping the old listeners first makes this repeatable; otherwise every call would add
    // another listener to each toggle.
    ToggleRemoveAllListeners();
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].OnValueChanged(mToggleActions, [this, i](bool isOn) {
            // The toggle that goes off is ignored, as the one that goes on names the new section.
            if (isOn)
                GoToSection(static_cast<Section>(i));
        });
}

void UIPostMatchResultDialog::ToggleRemoveAllListeners()
{
    mToggleActions.Renew();
}

void UIPostMatchResultDialog::Show(std::shared_ptr<engine::SimData> match, Action closeAction, Section section)
{
    UIDialogBox::Show();
    mData = std::move(match);
    mCloseAction = std::move(closeAction);
    // OnCloseButton leaves this true, so without the reset a dialog shown again could not be
    // closed by its button.
    mClosed = false;
    mSection = section;
    mResetWagonWheel = true;
    SetupMatchFeedback();

    const engine::SimTeam* winner = mData->GetWinner();
    // In a match without a player's team, a win by the first side counts as won. No winner at all
    // shows the lost decoration.
    mIsWin = winner && (winner->isPlayerTeam || (!mData->FindPlayerTeam() && winner == mData->teams()[0].get()));
    resultWonContainer.SetActive(mIsWin);
    resultLostContainer.SetActive(!mIsWin);
    // Forced because mSection already equals the section asked for, and an unforced call would
    // return before filling anything.
    GoToSection(mSection, true);
}

void UIPostMatchResultDialog::SetTogglesQuietly()
{
    // The toggles follow the section without reaching their own listeners.
    ToggleRemoveAllListeners();
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].SetIsOn(i == ToIndex(mSection));
    ToggleAddListeners();
}

void UIPostMatchResultDialog::GoToSection(Section section, bool force)
{
    if (section == mSection && !force)
        return;
    // Checked before any state changes, so a bad value leaves the present section standing. Count
    // is refused too.
    if (ToIndex(section) < 0 || section >= Section::Count)
        throw std::logic_error("The result dialog has no such section");
    mSection = section;
    // Reads mSection, so it has to come after the assignment.
    SetTogglesQuietly();
    for (int i = 0; i < sections.size(); ++i)
        sections[i].SetActive(i == ToIndex(mSection));
    // Without a match the tabs still switch, but there is nothing to fill the widgets from.
    if (!mData)
        return;
    switch (section)
    {
    case Section::Overview:
        if (overviewWidget)
            overviewWidget->Setup(*mData);
        break;
    case Section::Scorecard:
        if (scorecardWidget)
            scorecardWidget->Setup(*mData);
        break;
    case Section::PlayerOfTheMatch:
        if (potmWidget)
            potmWidget->Setup(*mData);
        break;
    case Section::Runrate:
        if (runrateWidget)
            runrateWidget->Setup(*mData);
        break;
    case Section::Wagonwheel:
        // The first visit after Show passes true and later ones false, so the user's choices on
        // the wheel outlast a change of tab.
        if (wagonwheelWidget)
            wagonwheelWidget->Setup(*mData, std::exchange(mResetWagonWheel, false));
        break;
    case Section::Scoreworm:
        if (scorewormWidget)
            scorewormWidget->Setup(*mData);
        break;
    case Section::Ballbyball:
        if (ballbyballWidget)
            ballbyballWidget->Setup(*mData, false);
        break;
    case Section::Count:
        break;
    }
}

void UIPostMatchResultDialog::SetupMatchFeedback()
{
    // Hidden up front, so that both the early return and the break below leave no line of an
    // earlier match on screen.
    for (UIMatchFeedbackWidget* widget : m_FeedbackWidgets)
        widget->SetActive(false);
    const model::MatchFeedbackDatabase& database = model::Databases::instance().matchFeedbackDatabase();
    model::MatchFeedbackDatabase::Entries entries = database.GetApplicableFeedback(engine::CriteriaContextOf(*mData));
    if (entries.empty())
        return;
    const engine::SimTeam& player = mData->GetPlayerTeam();
    const engine::SimTeam& opponent = mData->GetOpponentTeam();
    const std::vector<Quality> wanted = WantedQualities(mData->HasPlayerWon(), player.runs, opponent.runs);
    // Drawn by the match's own seed: a match's result, shown again or replayed, gives the same advice.
    Random draw(mData->seed());
    for (UIMatchFeedbackWidget* widget : m_FeedbackWidgets)
    {
        const model::MatchFeedbackDatabaseEntry* entry =
            model::MatchFeedbackDatabase::GetFeedbackElement(entries, wanted, draw);
        // No fitting entry is left, and the remaining widgets stay hidden.
        if (!entry)
            break;
        widget->Setup(*entry);
        widget->SetActive(true);
    }
}

int UIPostMatchResultDialog::feedbackShown() const
{
    return static_cast<int>(std::ranges::count_if(
        m_FeedbackWidgets, [](const UIMatchFeedbackWidget* widget) { return widget->node.activeSelf(); }));
}

void UIPostMatchResultDialog::OnCloseButton()
{
    // A second press before the next Show finds mClosed already true and does nothing, so the
    // close action cannot run twice.
    if (std::exchange(mClosed, true))
        return;
    if (mData && mData->isQuickMatch() && mData->HasPlayerWon())
    {
        // A copy, so mCloseAction is still there for the ordinary path below if no review request
        // is shown.
        Action onContinue = mCloseAction ? mCloseAction : Action([this] { PostLiveMatch(); });
        if (app::App::instance().reviewManager.TryShowUserRequestReview(onContinue))
        {
            // The request now holds the continuation; the dialog gives up its own.
            mCloseAction = {};
            Hide();
            return;
        }
    }
    // The member is emptied before the call, so an action that shows this dialog again can store a
    // new one without touching the one that is running.
    if (const Action close = std::exchange(mCloseAction, {}))
    {
        // The action hides the dialog when it is ready to.
        close();
        return;
    }
    Hide();
    PostLiveMatch();
}

// The way on when the opener gave no close action; it does nothing without an active game or a
// live match.
void UIPostMatchResultDialog::PostLiveMatch()
{
    if (!game::Game::isActive())
        return;
    game::Game& game = game::Game::instance();
    if (const auto& live = game.liveMatchManager.matchSchedule.liveMatch())
        game.matchManager.OnMatchEnd(live, {});
}

}
