#include "ui/competitions/EndSeasonRewardsScreen.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/NumberPattern.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/career/LeagueManager.h"
#include "game/ports/ScreenRequests.h"
#include "game/states/GameStateManager.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "ui/framework/UIManager.h"

namespace ui
{

SeasonSummary SeasonSummary::Of(const model::LeagueUserData& league, const std::string& playerID)
{
    SeasonSummary summary;
    if (!league.careerLeagueData || !league.careerLeagueData->leagueData)
        return summary;
    const model::CareerLeagueData& season = *league.careerLeagueData;
    const model::LeagueEndPositions positions = league.GetLeagueEndPositions(playerID);
    summary.leaguePosition = positions.leaguePosition;

    const std::vector<model::LeagueStandingsEntry> table = season.leagueData->BuildStandingsData(playerID);
    int leagueMatches = 0;
    if (positions.leaguePosition >= 0 && positions.leaguePosition < std::ssize(table))
    {
        const model::LeagueStandingsEntry& entry = table[static_cast<size_t>(positions.leaguePosition)];
        summary.wins = entry.wins;
        summary.losses = entry.losses;
        summary.netRunRate = entry.netRunRate;
        leagueMatches = entry.matchesPlayed;
    }

    // A club of the play-offs is paid for its place in them, once it has one.
    const bool byPlayoffs = positions.leaguePosition < 2 * model::kPlayoffTeamCount && positions.playoffPosition >= 0;
    summary.rewardPosition = (byPlayoffs ? positions.playoffPosition : positions.leaguePosition) + 1;

    summary.playoffState = model::GetPlayoffState(positions.leaguePosition);
    if (summary.playoffState == model::PlayoffState::None || !season.playoffData)
        return summary;
    summary.playoffResult = season.GetPlayoffResult(playerID);
    float rates = 0;
    int played = 0;
    for (const model::MatchData& match : season.playoffData->GetPlayerMatches(playerID))
    {
        if (!match.h)
            continue;
        // Only a win counts as one. A tie counts as a loss here, even where the club's place in the table took it on.
        if (match.GetWinner() == playerID)
            ++summary.wins;
        else
            ++summary.losses;
        rates += match.h->GetNetRunRate(match.x == playerID);
        ++played;
    }
    // The season's rate is the mean over all its matches, the league's and the play-offs' alike.
    if (played > 0)
        summary.netRunRate = (summary.netRunRate * static_cast<float>(leagueMatches) + rates) /
                             static_cast<float>(leagueMatches + played);
    return summary;
}

void UIEndSeasonRewardsLeagueResultsWidget::OnCreate()
{
    continueButton.OnClick(lifetime, [this] { OnContinueButton(); });
}

void UIEndSeasonRewardsLeagueResultsWidget::OnEnter(std::function<void()> onContinue)
{
    OnContinue = std::move(onContinue);
    game::Game& game = game::Game::instance();
    const model::LeagueUserData* league = game.leagueManager.leagueUserData();
    const SeasonSummary summary =
        league ? SeasonSummary::Of(*league, app::App::instance().GetPlayerID()) : SeasonSummary{};

    positionLabel.SetText(summary.leaguePosition >= 0 ? GameUtility::FormatPosition(summary.leaguePosition + 1)
                                                      : std::string("-"));
    const int tier = game.careerXPManager.GetCurrentTier().value_or(0);
    const model::LeagueRewardEntry* entry =
        model::Databases::instance().leagueRewardsDatabase().GetRewards(tier, summary.rewardPosition);

    currencyRewards.clear();
    packRewards.clear();
    if (entry)
        for (const model::RewardItemData& item : entry->items)
            (item.itemType == model::RewardItemType::Pack ? packRewards : currencyRewards).push_back(item);

    const int state = ToIndex(summary.playoffState);
    for (int i = 0; i < playoffStates.size(); ++i)
        playoffStates[i].SetActive(i == state);
    if (summary.playoffState != model::PlayoffState::None)
        for (const scene::Label& label : playoffProgressText)
            label.SetText(summary.playoffResult);

    winLabel.SetText(std::to_string(summary.wins));
    lossLabel.SetText(std::to_string(summary.losses));
    rrLabel.SetText(FormatNumber(summary.netRunRate, "0.000"));
    SetState(State::Currency);
}

void UIEndSeasonRewardsLeagueResultsWidget::OnContinueButton()
{
    if (mState == State::Currency)
        return SetState(State::Packs);
    if (OnContinue)
        OnContinue();
}

void UIEndSeasonRewardsLeagueResultsWidget::SetState(State state)
{
    mState = state;
    for (int i = 0; i < stateCaptions.size(); ++i)
        stateCaptions[i].SetActive(i == static_cast<int>(state));
    SetRewards(state == State::Currency ? currencyRewards : packRewards);
}

void UIEndSeasonRewardsLeagueResultsWidget::SetRewards(const std::vector<model::RewardItemData>& rewards)
{
    noRewardsContainer.SetActive(rewards.empty());
    const int count = static_cast<int>(rewards.size());
    if (rewardsGrid)
    {
        rewardsGrid.Show(
            count, [&](UICompetitionsRewardsEntry& row, int index) { row.Setup(rewards[static_cast<size_t>(index)]); });
        return;
    }
    for (int i = 0; i < rewardsArray.size(); ++i)
    {
        rewardsArray[i]->SetActive(i < count);
        if (i < count)
            rewardsArray[i]->Setup(rewards[static_cast<size_t>(i)]);
    }
}

void EndSeasonRewardsScreen::OnCreate()
{
    navigationOptions.showsContinueButton = false;
    navigationOptions.showBackButton = false;
    navigationOptions.showHomeButton = false;
    navigationOptions.addToBackStack = true;
}

void EndSeasonRewardsScreen::OnEnter()
{
    Debug::LogFormat("[EndSeasonRewardsScreen] OnEnter:{0}.", mState == State::Results ? "Results" : "Exit");
    UIScreen::OnEnter();
    if (mState == State::Exit)
    {
        UIManager::instance().OnContinueButton();
        return;
    }
    const model::LeagueUserData* league = game::Game::instance().leagueManager.leagueUserData();
    if (league && league->claimedLeagueEndRewards)
    {
        mState = State::Exit;
        UIManager::instance().OnContinueButton();
        return;
    }
    if (leagueResultsWidget)
        leagueResultsWidget->OnEnter([] { UIManager::instance().OnContinueButton(); });
}

game::NavigationResult EndSeasonRewardsScreen::OnContinueButton()
{
    Debug::LogFormat("[EndSeasonRewardsScreen] OnContinueButton:{0}.", mState == State::Results ? "Results" : "Exit");
    if (mState == State::Exit)
    {
        game::GameStateManager& states = game::Game::instance().gameStateManager;
        // Once the season's end has been left, the back key alone finds this screen again. Nothing is left to show
        // on it and no game state takes the step, so the player goes on home.
        if (states.GetState() != model::GameStateType::EndSeasonState)
        {
            routines.Start(LeaveForHome());
            return NavigationResult::HandledByScreen;
        }
        // The game state takes one step for this continue, however it came.
        states.OnContinueButton();
        return NavigationResult::HandledByScreen;
    }
    EndLeague();
    return NavigationResult::HandledByScreen;
}

Routine EndSeasonRewardsScreen::LeaveForHome()
{
    // The change that entered this screen is still under way.
    co_await WaitUntil([] { return !UIManager::instance().isChangingScreen(); });
    UIManager& manager = UIManager::instance();
    manager.RemoveFromBackStack(this);
    manager.ChangeScreen(game::Screen::HomeScreen, false);
}

void EndSeasonRewardsScreen::EndLeague()
{
    // Until the backend has paid the prizes the screen stays on the results, so that a failed end is asked for
    // again by the next continue. The loading dialog keeps taps off while the backend answers.
    game::Game::instance().leagueManager.OnLeagueEnd(lifetime.Guard([this] {
        mState = State::Exit;
        RevealPacks();
    }));
}

void EndSeasonRewardsScreen::RevealPacks() const
{
    std::vector<model::RewardItemData> packs =
        leagueResultsWidget ? leagueResultsWidget->PackRewards() : std::vector<model::RewardItemData>{};
    std::erase_if(packs, [](const model::RewardItemData& pack) { return pack.amount <= 0; });
    if (packs.empty())
    {
        UIManager::instance().OnContinueButton();
        return;
    }
    // The first pack opens the reveal screen, which queues the others before it enters.
    UIManager::instance().Open(
        game::PackReveal{.packID = packs.front().itemID, .count = packs.front().amount}, true,
        [rest = std::vector(packs.begin() + 1, packs.end())](UIScreen& reveal) {
            for (const model::RewardItemData& pack : rest)
                UIManager::instance().Deliver(
                    reveal, game::ScreenRequest(game::PackReveal{.packID = pack.itemID, .count = pack.amount}));
        });
}

}
