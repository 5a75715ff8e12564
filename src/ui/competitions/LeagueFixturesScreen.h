#pragma once

#include "model/competitions/LeagueData.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIFixtureEntry.h"
#include "ui/widgets/UILeagueData.h"

#include <optional>

namespace ui
{

/// The player's matches of the career league in the order they are played, each with both clubs' places in the
/// table and, once played, its score.
class LeagueFixturesScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;

    /// Another league than the player's own, until it is set again.
    void SetLeagueData(model::LeagueData leagueData) { mLeagueData = std::move(leagueData); }
    /// In the match flow the screen leads on with the continue button.
    void SetupForMatchFlow(bool value) { mIsInMatchFlow = value; }

private:
    void OnViewLeagueButton();

    scene::One<UILeagueData> leagueData{this, "leagueData"};
    GridList<UIFixtureEntry> fixturesGrid{this, "fixturesGrid"};
    scene::Button menuButton{this, "menuButton"};
    scene::Button viewLeagueButton{this, "viewLeagueButton"};
    scene::Button showRewardButton{this, "showRewardButton"};
    /// Shown when the player has no league yet.
    scene::Node emptyContainer{this, "emptyContainer"};

    bool mIsInMatchFlow = false;
    std::optional<model::LeagueData> mLeagueData;
};

}
