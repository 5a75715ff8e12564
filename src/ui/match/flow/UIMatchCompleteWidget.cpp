/*
 * Fills the end-of-match panel from a match: first the figures of each side, then the winner and
 * the margin, then the rewards. Show works out a win, loss or draw for the player's side and hands
 * it to SetupRewards, which gets the amounts from RewardsFor and writes them. RewardsFor touches
 * no element, so it can be called without a widget. The continue action waits in mContinueAction
 * from Show until the button is pressed.
 */
#include "ui/match/flow/UIMatchCompleteWidget.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/DesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/text/Icons.h"
#include "presentation/graphics/Art.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kOvers = MainText(862);
constexpr TextId kRunRate = MainText(864);
constexpr TextId kNoWinner = MainText(3084);
constexpr TextId kWonByWickets = MainText(3085);
constexpr TextId kWonByRuns = MainText(3086);
constexpr std::string_view kWinReward = "KVO_C_Loc_3474";
constexpr std::string_view kLossReward = "KVO_C_Loc_3475";

constexpr scene::Tint kGain{1, 1, 1};
constexpr scene::Tint kLoss{1, 0, 0};

}

// The handler is attached here and not in Show, so showing the panel again doesn't make one press
// count twice. It reads mContinueAction at the time of the press.
void UIMatchCompleteWidget::OnStart()
{
    continueButton.OnClick(lifetime, [this] { OnContinueButton(); });
}

void UIMatchCompleteWidget::Show(const engine::SimData& match, bool isQuickmatch, Action onContinue)
{
    // Overwrites an action left from an earlier Show that was never continued; that one then never
    // runs.
    mContinueAction = std::move(onContinue);
    node.SetActive(true);

    const auto& sides = match.teams();
    // Labels and sides pair up by index, and the shorter list ends the loop, so neither is read
    // past its end.
    for (int i = 0; i < resultLabels.size() && i < static_cast<int>(sides.size()); ++i)
    {
        // The score as the result screen writes it, in the player's language, with the legal balls it took.
        const engine::SimTeam& side = *sides[i];
        // A side without a batting state has no balls to count and shows 0 in the brackets.
        const int balls = side.battingState ? side.battingState->GetBallsPlayed(true) : 0;
        resultLabels[i].SetText(fmt::format("{} ({})", MatchScoreText::ScoreOf(side), balls));
    }
    for (int i = 0; i < teamData.size() && i < static_cast<int>(sides.size()); ++i)
        teamData[i]->Setup(sides[i]->team);
    for (int i = 0; i < static_cast<int>(sides.size()); ++i)
    {
        // This loop runs over the sides, not the labels, so each label list needs its own bounds
        // check; a layout may hold fewer of one than of the other.
        if (i < runRate.size())
            runRate[i].SetText(
                Localise(kRunRate, {.stringValue1 = FormatNumber(sides[i]->averageRunRatePerOver(), "0.##")}));
        // Overs and balls of the legal balls, as the top bar and the score card write them.
        if (i < overLabels.size())
            overLabels[i].SetText(Localise(kOvers, {.stringValue1 = MatchScoreText::OversAndBalls(*sides[i])}));
    }

    // Null when neither side won. Everything below that depends on the result tests this one
    // pointer.
    const engine::SimTeam* winner = match.GetWinner();
    if (winner)
    {
        // A chase won off the last ball is still a win by wickets: the margin is that of the result banner.
        const MatchMargin margin = GetMatchMargin(match);
        resultDescription.SetText(Localise(margin.byRuns ? kWonByRuns : kWonByWickets,
                                           {.intValue1 = margin.margin, .stringValue1 = winner->name()}));
    }
    else
        resultDescription.SetText(Localise(kNoWinner));

    showIfTutorialContainers.SetActive(false);
    hideIfTutorialContainers.SetActive(true);
    // Exactly one of these three is on: with a winner, isPlayerTeam picks won or lost; without
    // one, only the draw shows.
    wonContainers.SetActive(winner && winner->isPlayerTeam);
    lostContainers.SetActive(winner && !winner->isPlayerTeam);
    drawContainers.SetActive(!winner);

    const model::MatchResult result = !winner                ? model::MatchResult::Draw
                                      : winner->isPlayerTeam ? model::MatchResult::Win
                                                             : model::MatchResult::Lose;
    SetupRewards(isQuickmatch, result);
}

// Looks up what a result pays. A draw, or a call without an active game, returns zero amounts and
// no text id, and SetupRewards then hides all three reward rows.
UIMatchCompleteWidget::Rewards UIMatchCompleteWidget::RewardsFor(bool isQuickmatch, model::MatchResult result)
{
    Rewards rewards;
    if (result == model::MatchResult::Draw || !game::Game::isActive())
        return rewards;
    const bool won = result == model::MatchResult::Win;
    rewards.textId = won ? kWinReward : kLossReward;
    // The row of the club's place on the career road, which the backend pays from.
    const int level = game::Game::instance().careerXPManager.careerXPUserData().tierID;
    const auto* entry = model::Databases::instance().careerXPDatabase().GetEntryByCareerLevel(level);
    // A tier without a row leaves money and experience at zero, but the text id is already set and
    // event tokens can still follow, since they don't come from this table.
    if (entry)
    {
        // Any match that isn't a quick match is paid from the daily columns: a lost one, for
        // example, takes dailyMatchSCLoss.
        rewards.softCurrency = isQuickmatch ? (won ? entry->quickMatchSCWin : entry->quickMatchSCLoss)
                                            : (won ? entry->dailyMatchSCWin : entry->dailyMatchSCLoss);
        rewards.experience = isQuickmatch ? (won ? entry->quickMatchXPWin : entry->quickMatchXPLoss)
                                          : (won ? entry->dailyMatchXPWin : entry->dailyMatchXPLoss);
    }
    if (const auto design = model::DesignData::instance(); isQuickmatch && design)
        rewards.eventTokens = won ? design->quickMatchEventTokenWin : design->quickMatchEventTokenLoss;
    return rewards;
}

void UIMatchCompleteWidget::SetupRewards(bool isQuickmatch, model::MatchResult result)
{
    const Rewards rewards = RewardsFor(isQuickmatch, result);
    const std::string text = rewards.textId.empty() ? std::string() : Localisation::LocaliseForLabel(rewards.textId);

    scContainer.SetActive(rewards.softCurrency > 0);
    scText.SetText(text);
    scAmount.SetText(GameUtility::GetAutoScaledCurrencyString(rewards.softCurrency, GameUtility::CurrencyMode::Full,
                                                              model::Currency::Money, true, true));

    xpContainer.SetActive(rewards.experience > 0);
    xpText.SetText(text);
    xpAmount.SetText(GameUtility::GetXPChangeText(rewards.experience));
    // For whole amounts this agrees with the container's test: 1 is visible and in kGain, while 0
    // is hidden.
    xpAmount.SetColor(rewards.experience >= 1 ? kGain : kLoss);

    const auto events = model::StoreEventDesignData::instance();
    // A store is looked up only for a quick match, with event data loaded and a game running to
    // give the time. In all other cases the token row goes, whatever RewardsFor returned. Money
    // and experience are written before this, so the early return skips only the tokens.
    const auto store = isQuickmatch && events && game::Game::isActive()
                           ? events->GetActiveEventStore(game::Game::instance().now())
                           : std::nullopt;
    if (!store)
    {
        eventStoreTokenContainer.SetActive(false);
        return;
    }
    eventStoreTokenContainer.SetActive(rewards.eventTokens > 0);
    eventStoreTokenText.SetText(text);
    const std::string sprite = store->currencyInfo ? store->currencyInfo->spriteID : std::string();
    // Without currency info the icon keeps the picture it had, and the amount is still written.
    if (store->currencyInfo)
        eventStoreTokenIcon.SetSprite(presentation::Art::Picture(store->currencyInfo->pileIconPath));
    eventStoreTokenAmount.SetText(
        "<sprite=" + sprite + ">+" +
        GameUtility::GetAutoScaledCurrencyString(rewards.eventTokens, GameUtility::CurrencyMode::Full, true));
    eventStoreTokenAmount.SetColor(rewards.eventTokens >= 1 ? kGain : kLoss);
}

void UIMatchCompleteWidget::OnContinueButton()
{
    // The member is emptied before the action runs, because the action may show this panel again
    // and store a new one, which clearing afterwards would wipe. The explicit reset is needed
    // since a moved-from std::function isn't guaranteed to be empty.
    Action action = std::move(mContinueAction);
    mContinueAction = {};
    if (action)
        action();
}

}
