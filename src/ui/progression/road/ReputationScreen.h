#pragma once

#include "game/career/LeaderboardTables.h"
#include "game/ports/ScreenRequests.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UILeaderBoardEntry.h"

namespace ui
{

/// The full tables of the leaderboards, a board at a time as its tab picks, with the club's own row beneath. It shows
/// what was last read; the leaderboards screen reads them afresh.
class ReputationScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using Requests = std::tuple<game::LeaderboardTable>;

    void OnRequest(const game::LeaderboardTable& request) { SetLeaderboardType(request.type); }

    void OnEnter() override;
    void OnExit() override;
    /// The board shown at the next entry.
    void SetLeaderboardType(game::LeaderboardType type) { mLeaderboardType = type; }
    game::LeaderboardType leaderboardType() const { return mLeaderboardType; }

private:
    void OnCreate() override;
    void OnKindChosen(game::LeaderboardType type);
    void Build();

    scene::Many<scene::Node> leaderBoardEntries{this, "leaderBoardEntries"};
    GridList<UILeaderBoardEntry> leaderboardEntryGrid{this, "leaderboardEntryGrid"};
    scene::Many<UILeaderBoardEntry> playerEntries{this, "playerEntries"};
    scene::Many<scene::Toggle> toggles{this, "toggles"};
    scene::Node emptyBoard{this, "emptyBoard"};
    scene::ScrollView tableScroll{this, "tableScroll"};
    game::LeaderboardType mLeaderboardType = game::LeaderboardType::OVR;
};

}
