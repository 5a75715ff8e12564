#pragma once

#include "model/cards/RewardItemData.h"
#include "ui/competitions/CompetitionRows.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"

#include <functional>
#include <vector>

namespace model
{
struct LeagueUserData;
}

namespace ui
{

/// How the player's season ended: the place, the wins and losses of the league and the play-offs together, and the
/// place that the season's prizes are paid for.
struct SeasonSummary
{
    int leaguePosition = -1;
    int wins = 0;
    int losses = 0;
    float netRunRate = 0;
    /// Counted from 1.
    int rewardPosition = 0;
    model::PlayoffState playoffState = model::PlayoffState::None;
    std::string playoffResult;

    static SeasonSummary Of(const model::LeagueUserData& league, const std::string& playerID);
};

/// The season's result and its prizes: first the money and the rest, then the packs.
class UIEndSeasonRewardsLeagueResultsWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    enum class State
    {
        Currency,
        Packs,
    };

    void OnEnter(std::function<void()> onContinue);
    void OnContinueButton();
    void SetState(State state);
    void SetRewards(const std::vector<model::RewardItemData>& rewards);

    const std::vector<model::RewardItemData>& PackRewards() const { return packRewards; }
    State state() const { return mState; }

private:
    void OnCreate() override;

    scene::Label positionLabel{this, "positionLabel"};
    scene::Label winLabel{this, "winLabel"};
    scene::Label lossLabel{this, "lossLabel"};
    scene::Label rrLabel{this, "rrLabel"};
    scene::Button continueButton{this, "continueButton"};
    scene::Many<scene::Node> playoffStates{this, "playoffStates"};
    scene::Many<scene::Label> playoffProgressText{this, "playoffProgressText"};
    GridList<UICompetitionsRewardsEntry> rewardsGrid{this, "rewardsGrid"};
    scene::Many<UICompetitionsRewardsEntry> rewardsArray{this, "rewardsArray"};
    /// Shown when the season's place pays nothing.
    scene::Node noRewardsContainer{this, "noRewardsContainer"};
    /// One caption for each state, over the prizes that it shows.
    scene::Many<scene::Node> stateCaptions{this, "stateCaptions"};

    std::vector<model::RewardItemData> currencyRewards;
    std::vector<model::RewardItemData> packRewards;
    State mState = State::Currency;
    std::function<void()> OnContinue;
};

/// The end of a season: its result and prizes. Continuing collects them from the backend and reveals the packs won;
/// continuing again leaves the season's end for the next season.
class EndSeasonRewardsScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    enum class State
    {
        Results,
        Exit,
    };

    void OnEnter() override;
    NavigationResult OnContinueButton() override;

    State state() const { return mState; }

private:
    void OnCreate() override;
    /// Collects the prizes; the screen moves on only once the backend has paid them.
    void EndLeague();
    void RevealPacks() const;
    Routine LeaveForHome();

    scene::One<UIEndSeasonRewardsLeagueResultsWidget> leagueResultsWidget{this, "leagueResultsWidget"};

    State mState = State::Results;
};

}
