#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// A league tier's card: its number in its colour, its name and icon, and how the player stands in the career league,
/// with the position, the games played and a mark while the player leads.
class UILeagueData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// An id that the league table lacks changes nothing.
    void Setup(int leagueID);

    /// The number that a tier is shown with on every screen, counted from 1 for the top tier.
    static int TierNumber(int leagueID);
    /// 2 for the first four of the table, 1 for the next four and 0 for the rest.
    static int PlayoffState(int position);

private:
    void SetupTier(int tierNumber);
    void SetupPlayerStanding();
    void SetupGamesPlayed();

    scene::Label nameLabel{this, "nameLabel"};
    scene::Label tierLabel{this, "tierLabel"};
    scene::Label tierNumberLabels{this, "tierNumberLabels"};
    scene::Image tierBackingColors{this, "tierBackingColors"};
    scene::Image icon{this, "icon"};
    scene::Image trophies{this, "trophies"};
    scene::Node promotionContainers{this, "promotionContainers"};
    scene::Label playerPositionLabel{this, "playerPositionLabel"};
    scene::Label fixtureCountLabel{this, "fixtureCountLabel"};
    scene::Label fixtureMaxCountLabel{this, "fixtureMaxCountLabel"};
    scene::Label gamesPlayedLabel{this, "gamesPlayedLabel"};
};

}
