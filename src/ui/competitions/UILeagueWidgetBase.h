/*
 * Keeps the data, the two statuses and the layout elements of a competition card, and leaves its
 * setup, status changes and button handlers virtual so that a derived card can replace them. The
 * competition's record is held as an optional, because a card can exist without one. What the card
 * shows and when its match can be played are tracked apart, as State and PlayStatus. The fields
 * are private, so a derived card reads them through the accessors and changes them through the
 * base's methods.
 */
#pragma once

#include "model/competitions/CupUserData.h"
#include "model/competitions/LeagueStandings.h"
#include "platform/core/Routine.h"
#include "ui/competitions/CompetitionRows.h"
#include "ui/controls/GridList.h"
#include "ui/controls/TextHelpInfo.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UIFixtureEntry.h"

#include <optional>
#include <vector>

namespace ui
{

/// One competition's card: its next fixture, a result waiting to be revealed, the prizes to claim, or how far the club
/// got, with the countdowns to the next match day. It sends the player on to the reveal of the result.
class UILeagueWidgetBase : public scene::Behaviour
{
public:
    using Competition = model::Competition;
    using Behaviour::Behaviour;

    enum class State
    {
        // At -1 it lies outside the zero-based values of the real states, which run from Fixture
        // at 0 to LoadingNewData at 8.
        None = -1,
        Fixture,
        Winner,
        KnockedOut,
        ResultsAvailable,
        ClaimRewards,
        FriendsLobby,
        FriendsCanceled,
        FriendsRemoved,
        LoadingNewData,
    };
    enum class PlayStatus
    {
        // Also below the real values, so Now is 0, Tomorrow 1 and UnkownOpponent 2.
        None = -1,
        Now,
        Tomorrow,
        UnkownOpponent,
    };

    virtual void OnRevealResultsButton();
    virtual void OnCollectEntryRewardButton();
    virtual void OnNotifyMeButton();
    /// Reads the competition from the career and shows the state that applies.
    virtual void Setup();
    virtual void SetPlayStatus(PlayStatus status);
    // An override that has to change what state() returns must call this version, since mState is
    // private to the base. The same holds for SetPlayStatus and mPlayStatus.
    virtual void SetState(State state);

    /// "Final", "Semi-Final", "Quarter-Final" or "Round 2". Rounds count from 0.
    static std::string GetRoundText(int round, int maxRound);
    void SetCompetitionStatus();
    void OnClaimRewards();
    void OnTimerComplete();
    // Only stores the record, replacing the earlier one; nothing on the card is redrawn here.
    // Passing nullopt clears it.
    void SetCompetitionData(std::optional<model::CareerCupData> data) { mCompetitionData = std::move(data); }

    State state() const { return mState; }
    PlayStatus playStatus() const { return mPlayStatus; }
    // The reference is to the member itself, so a later SetCompetitionData changes what a caller
    // still holding it sees. Test it for a value before reading.
    const std::optional<model::CareerCupData>& CompetitionData() const { return mCompetitionData; }
    const std::vector<model::LeagueStandingsEntry>& StandingsData() const { return mStandingsData; }

    /// Set by the layout's `competition`, by name.
    Competition competition = Competition::Cup;

private:
    // Being private, it can be overridden by a derived card but not called from there, so an
    // override replaces all that it does.
    void OnCreate() override;
    void ShowKnockedOut(bool isKnockedOut);
    void ShowClaimRewards();
    void ShowKnockedOutPanelIfBlank();
    void SetRoundLabels(const scene::Many<scene::Label>& labels, const std::string& text);

    // Every element below is built with its owner and a string equal to the member's name; when
    // renaming a member, treat that string as a separate key.
    scene::One<UIFixtureEntry> nextFixture{this, "nextFixture"};
    scene::One<UIFixtureEntry> matchResultsFixture{this, "matchResultsFixture"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<scene::Node> playContainers{this, "playContainers"};
    scene::Many<scene::Node> playNowContainers{this, "playNowContainers"};
    scene::Many<scene::Label> playButtonLabels{this, "playButtonLabels"};
    scene::Button revealResultsButton{this, "revealResultsButton"};
    scene::Button collectEntryRewardButton{this, "collectEntryRewardButton"};
    scene::Node notifyMeContainer{this, "notifyMeContainer"};
    scene::Button notifyMeButton{this, "notifyMeButton"};
    scene::Many<scene::Node> containersForWhenKnockout{this, "containersForWhenKnockout"};
    scene::Many<scene::Node> containersForWhenNotKnockout{this, "containersForWhenNotKnockout"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Many<scene::Label> knockedOutRoundLabel{this, "knockedOutRoundLabel"};
    scene::Many<scene::Label> currentRoundLabels{this, "currentRoundLabels"};
    scene::Label nextCupTimer{this, "nextCupTimer"};
    scene::Label timeToNextMatchLabel{this, "timeToNextMatchLabel"};
    scene::Many<scene::Node> containersToTurnOffInOfflineCompetitions{this, "containersToTurnOffInOfflineCompetitions"};
    scene::Many<TextHelpInfo> helpInfos{this, "helpInfos"};
    scene::Label revealRoundLabel{this, "revealRoundLabel"};
    GridList<UICompetitionsRewardsEntry> rewardsGrid{this, "rewardsGrid"};
    scene::Label knockedOutText{this, "knockedOutText"};
    /// Shown while the club has no record of the competition.
    scene::Node noCompetitionContainer{this, "noCompetitionContainer"};

    std::optional<model::CareerCupData> mCompetitionData;
    State mState = State::None;
    PlayStatus mPlayStatus = PlayStatus::None;
    std::vector<model::LeagueStandingsEntry> mStandingsData;
    // Each countdown has its own handle, so that one can be replaced without touching the other.
    RoutineHandle mNextCupTimer;
    RoutineHandle mNextMatchTimer;
};

}
