#pragma once

#include "game/ports/ScreenRequests.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UITrophyEntry.h"

#include <vector>

namespace ui
{

/// The trophies of one competition: for the career league a trophy for each tier in the club's colours, of which one
/// is chosen; for a cup its badge and the way to its card.
class TrophyCabinetScreen : public UIScreen
{
public:
    using Competition = model::Competition;
    using Requests = std::tuple<game::TrophyCabinet>;
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnRequest(const game::TrophyCabinet& request)
    {
        SetupLeague(request.competition, request.isTopLeague, request.wins);
    }

    void SetupLeague(Competition competition, bool isTopLeague, int wins);
    void RefreshToggles();
    void OnToogleClicked(bool isOn, int leagueID);
    void OnViewButton() const;

    int currentLeague() const { return mCurrentLeague; }

private:
    void SwitchOn(int leagueID);

    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Label winLabel{this, "winLabel"};
    scene::Node leagueTogglesContainer{this, "leagueTogglesContainer"};
    scene::Many<scene::Toggle> leagueToggles{this, "leagueToggles"};
    /// The trophy entry under each toggle, in the same order.
    scene::Many<UITrophyEntry> leagueTrophies{this, "leagueTrophies"};
    /// The chosen trophy, large, in the club's colours.
    scene::One<Trophy> selectedTrophy{this, "selectedTrophy"};
    scene::Label selectedName{this, "selectedName"};
    scene::Node lockedContainers{this, "lockedContainers"};
    scene::Button viewNowButton{this, "viewNowButton"};
    scene::Node viewNowButtonContainer{this, "viewNowButtonContainer"};

    Competition mScrollTarget = Competition::Count;
    int mCurrentLeague = 0;
    std::vector<UITrophyEntry*> mLeagueTrophiesWidget;
    /// The toggles' handlers, replaced whenever they are set up again.
    Lifetime mToggleHandlers;
};

}
