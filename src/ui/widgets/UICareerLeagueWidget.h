#pragma once

#include "model/competitions/SeasonTypes.h"
#include "platform/scene/Elements.h"
#include "ui/controls/GridList.h"

#include <span>

namespace model
{
class Team;
struct LeagueUserData;
}

namespace ui
{

/// A club's season in the career league: matches played, its place and its latest results.
class UICareerLeagueWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::Team& team);
    /// An empty account is the local player's.
    void Setup(const model::LeagueUserData& leagueUserData, const std::string& accountID);

    /// The results that the pips show, oldest first: the latest `count`, and empty pips after them.
    static std::vector<model::MatchResult> Pips(std::span<const model::MatchResult> results, int count);

private:
    scene::Label matchesPlayedFixtureLabel{this, "matchesPlayedFixtureLabel"};
    scene::Label matchesPlayedLabel{this, "matchesPlayedLabel"};
    scene::Label positionLabel{this, "positionLabel"};
    GridList<scene::Node> scoreResultGrid{this, "scoreResultGrid"};
};

}
