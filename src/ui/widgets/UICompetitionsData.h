#pragma once

#include "model/databases/CompetitionTypes.h"
#include "platform/scene/Elements.h"

namespace model
{
struct CompetitionDatabaseEntry;
struct LeagueDatabaseEntry;
}

namespace ui
{

/// A competition's badge: for the career league the tier's number, icon and colour, and for a cup its current round,
/// with the trophy and the prizes of the competition.
class UICompetitionsData : public scene::Behaviour
{
public:
    using Competition = model::Competition;
    using Behaviour::Behaviour;

    /// The career league's badge for that tier, in place of the player's own for this set-up only.
    void Setup(const model::LeagueDatabaseEntry& leagueEntry);
    void Setup(Competition competition);
    /// An id that the competitions lack changes nothing.
    void Setup(int competitionID);
    void Setup(const model::CompetitionDatabaseEntry& competitionEntry);

    Competition competition() const { return mCompetition; }

private:
    const model::LeagueDatabaseEntry* ShownTier() const;
    void SetupCup(const model::CompetitionDatabaseEntry& entry);
    void SetupCareerLeague(const model::LeagueDatabaseEntry* tier);

    scene::Label tierLabel{this, "tierLabel"};
    scene::Label currentRoundLabels{this, "currentRoundLabels"};
    scene::Node containersToEnable{this, "containersToEnable"};
    scene::Node containersToDisable{this, "containersToDisable"};
    scene::Image icons{this, "icons"};
    scene::Image largeIcons{this, "largeIcons"};
    scene::Image trophyIcons{this, "trophyIcons"};
    scene::Image leagueTierBackings{this, "leagueTierBackings"};
    /// One group for each competition, in its order.
    scene::Many<scene::Node> prizeContainers{this, "prizeContainers"};
    scene::Node playoffContainersToEnable{this, "playoffContainersToEnable"};
    scene::Node enableForCompetitionsOnly{this, "enableForCompetitionsOnly"};
    scene::Node regularLeagueContainers{this, "regularLeagueContainers"};
    scene::Node endLeagueContainer{this, "endLeagueContainer"};
    scene::Node enableIfItsCurrentLeague{this, "enableIfItsCurrentLeague"};

    const model::LeagueDatabaseEntry* mLeagueEntry = nullptr;
    Competition mCompetition = Competition::CareerLeague;
};

}
