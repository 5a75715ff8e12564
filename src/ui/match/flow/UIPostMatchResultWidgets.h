#pragma once

#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/flow/UITeamEntry.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/UITeamScoreData.h"

namespace model
{
struct MatchFeedbackDatabaseEntry;
}

namespace ui
{

// The panels of the post-match result dialog, and the blocks they are made of.

/// Both sides' cards and compact scores, and the winner's banner.
class UIPostMatchResultOverviewWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimData& match);

private:
    scene::Many<UITeamData> teamsData{this, "teamsData"};
    scene::Many<UITeamScoreData> teamsScore{this, "teamsScore"};
    scene::One<UIMatchWinnerWidget> winnerWidget{this, "winnerWidget"};
};

/// The player of the match, as a card and with his figures.
class UIPostMatchResultPOTMWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimData& match);

private:
    scene::One<UIPlayerData> playerWidget{this, "playerWidget"};
    scene::One<UIPlayerStats> playerStats{this, "playerStats"};
};

/// One side's batters, the other side's bowlers, and the side's innings. Rows are made as a longer match needs them
/// and kept for the next.
class UIPostMatchResultScorecardTeam : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Home is the match's first side.
    void Setup(const engine::SimData& match, bool homeTeam);

    int batterRows() const { return static_cast<int>(mBattersEntries.size()); }

private:
    static void Fill(const scene::Template& prefab, const scene::Node& grid, std::vector<UIPlayerStats*>& rows,
                     const std::vector<const engine::SimPlayer*>& players);

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::One<UITeamEntry> teamEntry{this, "teamEntry"};
    scene::Template batterPrefab{this, "batterPrefab"};
    scene::Template bowlerPrefab{this, "bowlerPrefab"};
    scene::Node battersGrid{this, "battersGrid"};
    scene::Node bowlersGrid{this, "bowlersGrid"};
    std::vector<UIPlayerStats*> mBattersEntries;
    std::vector<UIPlayerStats*> mBowlersEntries;
};

/// The scorecards of both sides.
class UIScorecardWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimData& match);

private:
    scene::Many<UIPostMatchResultScorecardTeam> teamsData{this, "teamsData"};
};

/// One side's result as the notifications and the overview write it: rating, overs, score and run rate.
class UIPostMatchResultOverviewTeam : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimData& match, bool homeTeam);
    void Setup(const engine::SimTeam& side);

private:
    scene::Label teamOvrLabel{this, "teamOvrLabel"};
    scene::Label oversLabel{this, "oversLabel"};
    scene::Label scoreLabel{this, "scoreLabel"};
    scene::Label runRateLabel{this, "runRateLabel"};
};

/// One line of the coach's feedback, with the icon of its tone.
class UIMatchFeedbackWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::MatchFeedbackDatabaseEntry& entry);

private:
    scene::Label m_FeedbackText{this, "m_FeedbackText"};
    scene::Image m_FeedbackImage{this, "m_FeedbackImage"};
    scene::Image m_FeedbackBackgroundImage{this, "m_FeedbackBackgroundImage"};
};

}
