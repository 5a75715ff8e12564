#pragma once

#include "ui/competitions/UILeagueStandingsWidget.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// The league table: the player's club, the tier's badge and every club of the league in standings order, with the
/// ways to the fixtures and the play-offs while the season is followed from home.
class LeagueEndGameScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;

private:
    scene::One<UILeagueStandingsWidget> leagueWidget{this, "leagueWidget"};
    scene::Many<UITeamData> teamData{this, "teamData"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Node toggleGroup{this, "toggleGroup"};
    scene::Button showRewardButton{this, "showRewardButton"};
    /// Shown while the club has no league table.
    scene::Node emptyContainer{this, "emptyContainer"};
    UILeagueStandingsWidget* playerEntry = nullptr;
};

}
