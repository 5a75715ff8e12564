/*
 * Declares a bracket card that SetData fills as a whole, with public setters for changing its
 * match state, team states or result alone. The states double as indexes into lists of layout
 * nodes, so enum order and layout order must agree.
 */
#pragma once

#include "model/competitions/MatchData.h"
#include "model/competitions/SeasonTypes.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// One match of the play-off bracket: its day, the two clubs once they are known and its score once played.
class UIPlayoffFixtureEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    enum class MatchState
    {
        // Selects matchStates[0], as Finished selects matchStates[1]; a new value needs a node at
        // its own position.
        NotStarted,
        Finished,
    };
    enum class TeamState
    {
        // Unknown, Selected and Played pick nodes 0, 1 and 2 in each side's list.
        Unknown,
        Selected,
        Played,
    };

    /// The bracket's match at that stage of the player's season.
    void SetData(model::PlayoffProgress progress);
    void SetMatchState(MatchState state);
    void SetTeamState(TeamState home, TeamState away);
    // Writes the scores, the statement and the run rates only, leaving match state and win markers
    // alone. Without a history it changes nothing.
    void SetResult(const model::MatchData& match);

    MatchState matchState() const { return mMatchState; }

private:
    void ShowTeams(const model::MatchData& match);

    scene::Label startDate{this, "startDate"};
    scene::Many<scene::Node> matchStates{this, "matchStates"};
    scene::One<UITeamData> homeTeam{this, "homeTeam"};
    scene::One<UITeamData> awayTeam{this, "awayTeam"};
    scene::Many<scene::Node> homeTeamStates{this, "homeTeamStates"};
    scene::Many<scene::Node> awayTeamStates{this, "awayTeamStates"};
    scene::Node homeWinContainers{this, "homeWinContainers"};
    scene::Node homeLossContainers{this, "homeLossContainers"};
    scene::Node awayWinContainers{this, "awayWinContainers"};
    scene::Node awayLossContainers{this, "awayLossContainers"};
    scene::Many<scene::Label> resultsLabel{this, "resultsLabel"};
    scene::Many<scene::Label> rrLabel{this, "rrLabel"};
    scene::Label resultStatementLabel{this, "resultStatementLabel"};

    MatchState mMatchState = MatchState::NotStarted;
};

}
