#pragma once

#include "foundation/util/Enum.h"
#include "model/competitions/MatchData.h"
#include "model/competitions/SeasonTypes.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIHomeScreenStartingPrefWidget.h"
#include "ui/widgets/UILeagueTeamEntry.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/UITeamScoreData.h"

namespace model
{
struct MatchHistoryEntry;
}

namespace ui
{

/// The league card of the home screen. It follows the career league's day by itself: before the season, before the
/// day's match, while it is live, once it has finished, at the league's end and after the season's.
class UIHomeScreenLeagueWidget : public scene::Behaviour
{
public:
    NESTED_ENUM(State, LeagueStart, MatchUpcoming, MatchLive, MatchFinished, LeagueEnd, SeasonEnd);

    using Behaviour::Behaviour;

    void OnStart();
    void OnEnter();
    void HidePreferenceWidget();

    void SetState(State target);
    void UpdateState();
    void UpdateData();
    State state() const { return mState; }

    /// What a chase still needs: runs, and the legal balls of the innings that are left.
    struct Chase
    {
        int runsNeeded = 0;
        int ballsLeft = 0;
    };
    /// Whether the season that ended at `seasonEnd` (ticks) still owes the game its one reload, given the season end
    /// for which it last reloaded (ticks as decimal text, empty when never).
    static bool OwesSeasonEndReload(int64_t seasonEnd, std::string_view reloadedFor);

    static Chase ChaseOf(int battingRuns, int bowlingRuns, int legalBallsPlayed, int ballsPerOver, int overs);

private:
    static constexpr float kRefreshSeconds = 5;

    void OnCreate() override;
    void OnDestroy() override { mEoSTimer.Stop(); }
    void OnPlayButton();
    void OnViewResultButton();
    void OnLeagueStartButton();
    void OnLeagueEndButton();
    bool DoMatchGenericActions();
    void ShowUpcoming();
    void ShowFixture(const std::optional<model::MatchData>& fixture);
    void ShowLive();
    void ShowFinished();
    void RefreshEoSTimer();
    void ShowPlayoffState();

    scene::Node legueBackingForMatchStates{this, "legueBackingForMatchStates"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    /// Where the fixture rows stand.
    scene::Many<scene::Node> currentFixture{this, "currentFixture"};
    /// The two clubs of the fixture shown, home first.
    scene::Many<UITeamData> fixtureTeams{this, "fixtureTeams"};
    scene::Button leagueStartButton{this, "leagueStartButton"};
    scene::Button leagueEndButton{this, "leagueEndButton"};
    scene::Label dailyMatchStartDate{this, "dailyMatchStartDate"};
    scene::Label dailyMatchStartTimes{this, "dailyMatchStartTimes"};
    scene::One<UIHomeScreenStartingPrefWidget> preferencesWidget{this, "preferencesWidget"};
    /// The live score: the club's side, then the other.
    scene::Many<UITeamScoreData> results{this, "results"};
    scene::Node secondInnings{this, "secondInnings"};
    scene::Label ballsRemainingLabel{this, "ballsRemainingLabel"};
    scene::Button playButton{this, "playButton"};
    scene::Label commentaryLabel{this, "commentaryLabel"};
    /// The final score, the club's side first, and who won.
    scene::Many<UITeamScoreData> finishedResults{this, "finishedResults"};
    scene::One<UIMatchWinnerWidget> finishedScore{this, "finishedScore"};
    scene::Button viewResultButton{this, "viewResultButton"};
    scene::Label endOfSeasonTimeLabel{this, "endOfSeasonTimeLabel"};
    scene::Many<scene::Node> playoffActiveContainer{this, "playoffActiveContainer"};
    scene::Many<scene::Node> playoffNotActiveContainer{this, "playoffNotActiveContainer"};
    scene::Many<scene::Node> championshipContainers{this, "championshipContainers"};
    scene::Many<scene::Node> openContainers{this, "openContainers"};
    scene::Image playoffBacking{this, "playoffBacking"};
    scene::Label playoffType{this, "playoffType"};
    scene::Label playoffFixture{this, "playoffFixture"};

    State mState = State::MatchUpcoming;
    float mRefreshTimer = 0;
    int64_t mEoSTime = 0;
    RoutineHandle mEoSTimer;
};

/// A window of the league table around the club, or where it stands in the play-offs.
class UIHomeScreenLeagueProgressWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup() const;

    /// The first table place of a window of `rows` rows around the club at `index`, kept inside the table.
    static int WindowStart(int index, int tableSize, int rows);

private:
    scene::Node leagueContainer{this, "leagueContainer"};
    scene::Many<UILeagueTeamEntry> teamEntries{this, "teamEntries"};
    scene::Node qualifyingForPlayoffContainer{this, "qualifyingForPlayoffContainer"};
    scene::Node playoffContainer{this, "playoffContainer"};
    scene::Many<scene::Label> playoffStateLabel{this, "playoffStateLabel"};
    scene::Many<scene::Label> playoffProgressLabel{this, "playoffProgressLabel"};
    scene::Many<scene::Image> playoffBacking{this, "playoffBacking"};
};

/// The dot of one result among the latest matches.
/// Its layout colours and letters the dot by its `result` property.
class UIHomeScreenMatchHistoryEntry : public scene::Behaviour
{
public:
    using Result = model::MatchResult;
    using Behaviour::Behaviour;

    /// Null for a match not played yet.
    void Setup(const model::MatchHistoryEntry* entry, std::string_view userID) const;
    /// `Count` for a match not played yet.
    void Setup(Result result) const;

private:
    scene::Node emptyContainer{this, "emptyContainer"};
    scene::Node fullContainer{this, "fullContainer"};
};

}
