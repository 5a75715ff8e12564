#pragma once

#include "model/competitions/LeagueData.h"
#include "model/competitions/LeagueStandings.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UITeamData.h"

#include <optional>

namespace ui
{

/// One row of the league table: the place, the club, its figures, and its place's colours. The club's own row is
/// marked; tapping another club compares it with the player's.
class UILeagueTeamEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// `index` is the place counted from 0. Without a tier the bracket colour follows the place.
    void Setup(const model::LeagueStandingsEntry& entry, int index, bool hasLeagueTier,
               std::optional<int> colourIndex = std::nullopt);

    const model::LeagueStandingsEntry& standingsEntry() const { return mStandingsEntry; }

    /// "0.125" or "-1.500": a net run rate as the table shows it.
    static std::string FormatNetRunRate(float netRunRate);
    /// The team's results that the pips show, the latest round with results first; empty before the first round and
    /// for a round in which the team played nothing.
    static std::vector<std::optional<model::MatchResult>> Pips(const model::LeagueData& league, std::string_view teamID,
                                                               int count);
    /// The player's own league, or null.
    static const model::LeagueData* CareerLeague();
    /// The player's club beside another of the league, before their next meeting or the season's end.
    static void OpenComparison(const std::string& opponentID);

private:
    scene::Many<UITeamData> teamData{this, "teamData"};
    scene::Label playedLabel{this, "playedLabel"};
    scene::Label winsLabel{this, "winsLabel"};
    scene::Label drawsLabel{this, "drawsLabel"};
    scene::Label lossesLabel{this, "lossesLabel"};
    scene::Label pointsLabel{this, "pointsLabel"};
    scene::Label positionLabel{this, "positionLabel"};
    scene::Label netRunRateLabel{this, "netRunRateLabel"};
    scene::Node playerEntryContainerArray{this, "playerEntryContainerArray"};
    scene::Node guaranteedPromotionContainer{this, "guaranteedPromotionContainer"};
    scene::Many<scene::Node> positionChangedObjects{this, "positionChangedObjects"};
    scene::Image bracketBacking{this, "bracketBacking"};
    scene::Image playoffBacking{this, "playoffBacking"};
    /// The latest results, newest first; each shows a `result` of `MatchResult`, or -1 for none.
    scene::Many<scene::Node> matchHistory{this, "matchHistory"};

    model::LeagueStandingsEntry mStandingsEntry;
};

}
