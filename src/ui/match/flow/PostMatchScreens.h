#pragma once

#include "game/ports/ScreenRequests.h"
#include "model/competitions/MatchData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/databases/CompetitionTypes.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UITeamData.h"

#include <memory>

namespace model
{
class Team;
}

namespace ui
{

// The screens that follow a cup or competition match, as the post-competition game state steps through them.

/// The result of a competition fixture: both clubs and the score, with a tab for each view of the match.
class PostMatchHistoryScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::PostMatchHistory>;
    using UIScreen::UIScreen;

    enum class Mode
    {
        Overview,
        PlayerStats,
        MatchStats,
    };

    /// Called just before the screen opens. Both clubs are fetched from the team cache.
    void Setup(const model::MatchData& fixture, model::Competition competition, const model::MatchHistoryEntry& entry);
    void OnRequest(const game::PostMatchHistory& request)
    {
        Setup(request.fixture, request.competition, request.summary);
    }
    void OnStart() override;
    void OnEnter() override;
    void OnModeChanged(Mode mode, bool isOn) const;

private:
    scene::One<UITeamData> homeTeamData{this, "homeTeamData"};
    scene::One<UITeamData> awayTeamData{this, "awayTeamData"};
    /// The player's own career league, and the competition of the fixture.
    scene::One<UILeagueData> leagueData{this, "leagueData"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Label scoreText{this, "scoreText"};
    scene::Many<scene::Toggle> modeToggles{this, "modeToggles"};
    scene::Many<scene::Node> modeContainers{this, "modeContainers"};

    model::Competition mCompetition = model::Competition::CareerLeague;
    model::MatchData mMatchData;
    model::MatchHistoryEntry mHistoryEntry;
    std::shared_ptr<const model::Team> homeTeam, awayTeam;
};

/// A report card that turns between the player's club and the opponent: the name, the badge and the kit.
class PostMatchCoachReportScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    enum class State
    {
        PlayerTeam,
        OpponentTeam,
    };

    void OnStart() override;
    void OnEnter() override;
    void SetState(State state);
    NavigationResult OnContinueButton() override { return NavigationResult::LetGameStateHandle; }

    State state() const { return mState; }

private:
    void SetupTeam(const model::Team& team);

    scene::Label teamName{this, "teamName"};
    scene::One<UITeamEmblemWidget> uiTeamEmblemWidget{this, "uiTeamEmblemWidget"};
    scene::One<UIKitMakerWidget> kitWidget{this, "kitWidget"};
    scene::Button leftButton{this, "leftButton"};
    scene::Button rightButton{this, "rightButton"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};

    State mState = State::PlayerTeam;
};

/// The card of a club that another screen hands over.
class ScoutReportScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    /// Shown on the next entry.
    void SetTeam(std::shared_ptr<const model::Team> team) { mTeam = std::move(team); }
    void OnEnter() override;
    void OnExit() override;

private:
    scene::One<UITeamData> teamData{this, "teamData"};
    std::shared_ptr<const model::Team> mTeam;
};

}
