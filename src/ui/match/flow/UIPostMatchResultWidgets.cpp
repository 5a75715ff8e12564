/*
 * Fills the panels of the post-match dialog from a match that it reads and does not change. Sides
 * are addressed by their index in teams(), with index 0 as home, and the lists of blocks in the
 * scene follow the same order. The overview and scorecard hand each side to its own block, and the
 * scorecard block also keeps pools of player rows that are reused from one Setup to the next.
 */
#include "ui/match/flow/UIPostMatchResultWidgets.h"

#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/team/Team.h"
#include "ui/widgets/MatchScoreText.h"

#include <algorithm>

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kOvers = MainText(862);
constexpr TextId kRunRate = MainText(864);

// Calling it with !homeTeam gives the opposing side.
const engine::SimTeam& SideOf(const engine::SimData& match, bool homeTeam)
{
    return *match.teams()[homeTeam ? 0 : 1];
}

}

void UIPostMatchResultOverviewWidget::Setup(const engine::SimData& match)
{
    for (int i = 0; i < engine::SimData::teamCount; ++i)
    {
        // A scene may leave a block out, so each one is tested before use.
        if (UITeamData* card = teamsData[i])
            card->Setup(match.teams()[i]->team);
        if (UITeamScoreData* score = teamsScore[i])
            score->Setup(match, *match.teams()[i]);
    }
    if (winnerWidget)
        winnerWidget->Setup(match);
}

void UIPostMatchResultPOTMWidget::Setup(const engine::SimData& match)
{
    const engine::SimPlayer* best = match.statistics.playerOfTheMatch();
    if (!best)
        return;
    if (playerWidget)
        playerWidget->Setup(best->player, model::KitMode::Count);
    if (playerStats)
        playerStats->Setup(*best, false);
}

void UIPostMatchResultScorecardTeam::Fill(const scene::Template& prefab, const scene::Node& grid,
                                          std::vector<UIPlayerStats*>& rows,
                                          const std::vector<const engine::SimPlayer*>& players)
{
    // The prefab serves as the pattern for the rows and is itself kept out of sight.
    prefab.SetActive(false);
    // The pool grows and never shrinks. With 7 rows and 9 players two are made; if the next match
    // has 5 players, the last four rows are hidden below.
    while (rows.size() < players.size())
        if (UIPlayerStats* row = scene::Attach<UIPlayerStats>(prefab.Instantiate(grid)))
            rows.push_back(row);
        else
            break;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const bool isUsed = i < players.size();
        if (isUsed)
            rows[i]->Setup(*players[i], false);
        rows[i]->SetActive(isUsed);
    }
}

void UIPostMatchResultScorecardTeam::Setup(const engine::SimData& match, bool homeTeam)
{
    const engine::SimTeam& side = SideOf(match, homeTeam);
    const engine::SimTeam& other = SideOf(match, !homeTeam);
    const std::vector<const engine::SimPlayer*> batters(side.battersHistory.begin(), side.battersHistory.end());
    // Taken from the other side, whose bowlers bowled at this one. A history of A, B, A, C gives
    // the rows A, B, C: one row each, in order of first appearance.
    std::vector<const engine::SimPlayer*> bowlers;
    for (const engine::SimPlayer* bowler : other.bowlerHistory)
        if (std::ranges::find(bowlers, bowler) == bowlers.end())
            bowlers.push_back(bowler);
    Fill(batterPrefab, battersGrid, mBattersEntries, batters);
    Fill(bowlerPrefab, bowlersGrid, mBowlersEntries, bowlers);
    if (teamData)
        teamData->Setup(side.team);
    if (teamEntry)
        teamEntry->Setup(side, &match);
}

void UIScorecardWidget::Setup(const engine::SimData& match)
{
    for (int i = 0; i < engine::SimData::teamCount; ++i)
        if (UIPostMatchResultScorecardTeam* block = teamsData[i])
            block->Setup(match, i == 0);
}

void UIPostMatchResultOverviewTeam::Setup(const engine::SimData& match, bool homeTeam)
{
    Setup(SideOf(match, homeTeam));
}

// Needs no match, so a caller that holds just a side can use it; the overload above finds the side
// and comes here.
void UIPostMatchResultOverviewTeam::Setup(const engine::SimTeam& side)
{
    teamOvrLabel.SetText(FormatNumber(side.team.GetOverall(), "0.00"));
    oversLabel.SetText(Localise(kOvers, {.stringValue1 = MatchScoreText::OversAndBalls(side)}));
    scoreLabel.SetText(MatchScoreText::ScoreOf(side));
    runRateLabel.SetText(Localise(kRunRate, {.stringValue1 = FormatNumber(side.averageRunRatePerOver(), "0.##")}));
}

void UIMatchFeedbackWidget::Setup(const model::MatchFeedbackDatabaseEntry& entry)
{
    m_FeedbackText.SetText(entry.GetDescription());
    // The entry gives the bare sprite name, and the folder is added here.
    m_FeedbackImage.SetSprite(scene::Sprite("Feedback/" + entry.GetIcon()));
    m_FeedbackBackgroundImage.SetSprite(scene::Sprite("Feedback/" + entry.GetIconBackground()));
}

}
