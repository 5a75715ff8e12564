#pragma once

#include "game/ports/Screen.h"
#include "model/competitions/MatchData.h"
#include "model/databases/CompetitionTypes.h"
#include "model/databases/NotificationTypes.h"
#include "ui/controls/GridList.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UITeamData.h"

namespace model
{
struct CareerCupData;
}

// The further cards of the home screen: the cup, career XP, the warnings before a match and the tutorial's series.

namespace ui
{

/// The cup: a result to see, a reward to claim, a match today, or the time to the next.
class UIHomeScreenCompetitionsButton : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnStart();
    void OnEnter();
    void UpdateTime();
    /// The competitions strip, scrolled to this card's competition once it is shown.
    void OnTournamentsButton();
    /// The league cards show the club's own league.
    void SetupLeagues();

private:
    void OnCreate() override;
    void OnDestroy() override { mTimer.Stop(); }

    scene::Many<UILeagueData> leagueData{this, "leagueData"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Node claimContainer{this, "claimContainer"};
    scene::Node playNowContainer{this, "playNowContainer"};
    scene::Node upcomingContainer{this, "upcomingContainer"};
    scene::Node viewResultsContainer{this, "viewResultsContainer"};
    scene::Label nextMatchDateLabel{this, "nextMatchDateLabel"};
    scene::Label nextMatchTimerLabel{this, "nextMatchTimerLabel"};
    scene::Button tournamentsButton{this, "tournamentsButton"};
    /// Of the time to the next match, shown while the club has a record of the competition, and the words for none.
    scene::Node nextMatchContainer{this, "nextMatchContainer"};
    scene::Node noCompetitionContainer{this, "noCompetitionContainer"};
    const model::CareerCupData* mCompetitionData = nullptr;
    float mRefreshTimer = 0;
    RoutineHandle mTimer;
};

/// The XP of the current career level, and its claim once the level is full.
class UIHomeScreenXPWidget : public scene::Behaviour
{
public:
    NESTED_ENUM(State, InProgress, Claim);
    using Behaviour::Behaviour;

    /// Nothing at the top of the career.
    void Setup(std::function<void()> onClaim);
    State state() const { return mState; }

private:
    void OnCreate() override;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Slider progressSlider{this, "progressSlider"};
    scene::Label progressValue{this, "progressValue"};
    scene::Label progressTargetValue{this, "progressTargetValue"};
    scene::Button claimButton{this, "claimButton"};
    std::function<void()> OnClaim;
    State mState = State::InProgress;
};

/// One warning before a match.
class UIHomeScreenMatchPreparationEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::Notification warning);
    /// The screen that mends the warning, or none where no screen does.
    static std::optional<game::Screen> PageOf(model::Notification warning);
    /// What a warning says to the player; a kind that the card does not list has none, and shows its name.
    static std::optional<TextId> TextOf(model::Notification warning);

private:
    void OnCreate() override;
    void OnButtonClick() const;

    scene::Label warningText{this, "warningText"};
    scene::Button button{this, "button"};
    model::Notification mWarning{};
};

/// The warnings that are up, among those asked about.
class UIHomeScreenMatchPreparationWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const std::vector<model::Notification>& warnings);

private:
    GridList<UIHomeScreenMatchPreparationEntry> gridlist{this, "gridlist"};
    scene::Node noWarningState{this, "noWarningState"};
    scene::Node warningState{this, "warningState"};
};

/// One reward of the tutorial's series of matches.
class UIHomeScreenTutorialReward : public scene::Behaviour
{
public:
    NESTED_ENUM(State, Locked, Next, Collected);
    using Behaviour::Behaviour;

    void Setup(int index);
    void SetState(State state);
    /// By the last reward collected.
    void SetState(int collectedIndex);
    State state() const { return mState; }

private:
    void OnCreate() override;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<scene::Node> rewardIcons{this, "rewardIcons"};
    scene::Many<scene::Label> amountTexts{this, "amountTexts"};
    /// Never shown: the card has nothing to claim.
    scene::Button claimButton{this, "claimButton"};
    State mState = State::Locked;
    int mIndex = 0;
};

/// A fixture of the tutorial's series, with both clubs.
class UIHomeScreenTutorialFixture : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const std::optional<model::MatchData>& fixture);

private:
    scene::Node inProgressContainer{this, "inProgressContainer"};
    scene::Node completedContainer{this, "completedContainer"};
    scene::Many<UITeamData> teamData{this, "teamData"};
    scene::Label roundLabel{this, "roundLabel"};
};

}
