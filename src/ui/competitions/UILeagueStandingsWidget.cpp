/*
 * Lays out a league table as rows at computed heights and, after a round, slides the player's row
 * to its new place. Setup picks the league, fills the labels and calls ShowEntries, which builds
 * the rows through SetupEntries and then either starts the AnimateResults routine or reports
 * completion at once. Two tables are held side by side, the current one and the order before the
 * latest round, and teams are matched between them by ID. The slots computed by
 * PlaceRowsAndDividers are both the resting places of the rows and the end points of the move.
 */
#include "ui/competitions/UILeagueStandingsWidget.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/states/GameStateManager.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "platform/core/FrameLoop.h"
#include "ui/controls/Shell.h"

#include <algorithm>
#include <stdexcept>

namespace ui
{

namespace
{

/// The gap that a divider opens between two rows.
constexpr float kDividerGap = 14;

// This helper and the two below answer with an empty ID, None or null when no app or game is
// running, so the widget can be set up without either.
std::string LocalPlayerID()
{
    return app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
}

model::GameStateType CurrentGameState()
{
    return game::Game::isActive() ? game::Game::instance().gameStateManager.GetState() : model::GameStateType::None;
}

const model::LeagueDatabaseEntry* CurrentTier()
{
    return game::Game::isActive() ? game::Game::instance().leagueManager.GetCurrentLeagueDatabaseEntry() : nullptr;
}

// Answers -1 for a team that is not in the table, which callers must test before they use it as an
// index.
int IndexOf(const std::vector<model::LeagueStandingsEntry>& table, std::string_view teamID)
{
    const auto found = std::ranges::find(table, teamID, &model::LeagueStandingsEntry::playfabID);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}

// In PlayerOnly mode the other teams keep their current order and only the player's line is taken
// out and put back at its old index. If the player P rose from index 4 to 2, the current A B P C D
// becomes A B C D P.
std::vector<model::LeagueStandingsEntry> UILeagueStandingsWidget::PreviousOrder(const model::LeagueData& league,
                                                                                std::string_view playerID,
                                                                                StandingsAnimationMode mode)
{
    // Before the first result the table as it stood is the one that counts no match.
    const int latest = league.GetLatestRoundWithResults();
    // With results up to round 5 this asks for the table as of round 4.
    std::vector<model::LeagueStandingsEntry> previous = league.BuildStandingsData(playerID, latest - 1);
    if (mode == StandingsAnimationMode::AllTeams)
        return previous;

    std::vector<model::LeagueStandingsEntry> order = league.BuildStandingsData(playerID);
    const int was = IndexOf(previous, playerID);
    const int now = IndexOf(order, playerID);
    // A player who is missing from either table, or who has not moved, leaves the current order as
    // it is, and ShouldAnimate then finds no move to make.
    if (was < 0 || now < 0 || was == now)
        return order;
    model::LeagueStandingsEntry player = std::move(order[static_cast<size_t>(now)]);
    order.erase(order.begin() + now);
    // The table is one line shorter after the erase, so the old index is capped at its new size.
    // An old index of 7 in a table that now has 7 lines in all inserts at 6, the end.
    order.insert(order.begin() + std::min(was, static_cast<int>(order.size())), std::move(player));
    return order;
}

// Each number is the zero-based row that the divider stands above, which equals the count of rows
// before it. A play-off group of 4 would give dividers above rows 4 and 8.
std::vector<int> UILeagueStandingsWidget::DividerRows(bool hasLeagueTier)
{
    if (hasLeagueTier)
        return {model::kPlayoffTeamCount, 2 * model::kPlayoffTeamCount};
    return {1};
}

void UILeagueStandingsWidget::Setup(Competition competition, Action onComplete, bool isActiveLeague)
{
    Setup(competition, CurrentTier(), std::move(onComplete), isActiveLeague);
}

void UILeagueStandingsWidget::Setup(Competition competition, const model::LeagueDatabaseEntry* leagueEntry,
                                    Action onComplete, bool isActiveLeague)
{
    // The ID of -1 stands for no tier, and SetupEntries derives mHasLeagueTier from it.
    mLeagueID = leagueEntry ? leagueEntry->ID : -1;
    leaguePromotionTutorialContainer.SetActive(true);
    leaguePlayoffTutorialContainer.SetActive(true);
    activeLeagueContainers.SetActive(isActiveLeague);
    inactiveLeagueContainers.SetActive(!isActiveLeague);

    mCompetition = competition;
    if (competition == Competition::CareerLeague)
    {
        if (leagueData && leagueEntry)
            leagueData->Setup(leagueEntry->ID);
        // The widget does not own the league. The career league is looked up again at every
        // set-up, while another competition reuses the pointer already held and looks it up only
        // when there is none.
        mLeagueData = UILeagueTeamEntry::CareerLeague();
    }
    else if (!mLeagueData)
        mLeagueData = UILeagueTeamEntry::CareerLeague();

    const model::GameStateType state = CurrentGameState();
    if (competitionData)
    {
        if (competition == Competition::CareerLeague && leagueEntry)
            competitionData->Setup(*leagueEntry);
        else
            competitionData->Setup(competition);
    }

    if (mLeagueData)
    {
        const int perTeam = mLeagueData->GetMatchCountPerTeam();
        const std::optional<model::MatchData> next = mLeagueData->GetNextPlayerMatchData(LocalPlayerID());
        // With 14 matches a team and the next one in round 5 the label gets 5 and 14. When no
        // match is left it gets 14 and 14.
        gamesPlayedLabel.SetText(
            Localisation::Localise(MainText(65), {.intValue1 = next ? next->r : perTeam, .intValue2 = perTeam}));
    }

    // Only the match simulation starts from the previous order. For a league that is not active
    // the rows stay untouched and the callback is dropped.
    if (isActiveLeague)
        ShowEntries(state == model::GameStateType::MatchSimulationState, std::move(onComplete));

    if (unlocksContainer && !unlockedPackImages.empty())
        unlocksContainer.SetActive(false);
}

void UILeagueStandingsWidget::ShowEntries(bool startOnPrevious, Action onComplete)
{
    const bool animate = SetupEntries(startOnPrevious);
    // The routine takes over the callback and runs it after the move. If there is no move, or no
    // shell to run the routine on, the callback runs here so that its owner is not kept waiting.
    if (startOnPrevious && animate && Shell::exists())
        Shell::instance().StartRoutine(AnimateResults(std::move(onComplete)));
    else if (onComplete)
        onComplete();
}

bool UILeagueStandingsWidget::SetupEntries(bool startOnPrevious)
{
    teamEntriesList.HideAllEntries();
    blankTeamEntriesList.HideAllEntries();
    dividerList.HideAllEntries();
    if (!mLeagueData)
        throw std::logic_error("Null league data");

    const std::string player = LocalPlayerID();
    mLeagueStandingsEntries = mLeagueData->BuildStandingsData(player);
    bool animate = false;
    // ShouldAnimate also fills the previous table, so it has to run after the current table is
    // built, which it compares with, and before the rows are made from the previous one.
    if (startOnPrevious)
        animate = ShouldAnimate();
    const std::vector<model::LeagueStandingsEntry>& followed =
        startOnPrevious ? mPreviousLeagueStandingsEntries : mLeagueStandingsEntries;

    mHasLeagueTier = mLeagueID >= 0;
    mUIDataEntries.clear();
    teamEntriesList.ResetFromNextIndex();
    for (int i = 0; i < static_cast<int>(followed.size()); ++i)
    {
        // A row stands where its team was but already shows the team's current line and rank. For
        // a player who rose from index 4 to 2, row 4 is set up with rank index 2 and slot 4. A
        // team missing from the current table keeps its old line.
        const int current = startOnPrevious ? IndexOf(mLeagueStandingsEntries, followed[i].playfabID) : i;
        const model::LeagueStandingsEntry& entry =
            current >= 0 ? mLeagueStandingsEntries[static_cast<size_t>(current)] : followed[i];
        UILeagueTeamEntry* row = teamEntriesList.GetOrCreateNextItem();
        row->Setup(entry, current >= 0 ? current : i, mHasLeagueTier, i);
        mUIDataEntries.push_back(row);
    }
    careerLeagueContainers.SetActive(mHasLeagueTier);
    PlaceRowsAndDividers(mHasLeagueTier);
    return animate;
}

// All rows are taken to be as high as the first. With a height of 40 the pitch is 44, so rows 0 to
// 3 stand at 0, 44, 88 and 132. A divider above row 4 adds its gap of 14 and puts that row at 190,
// with the divider itself at 183, the middle of the gap.
void UILeagueStandingsWidget::PlaceRowsAndDividers(bool hasLeagueTier)
{
    const std::vector<int> dividers = DividerRows(hasLeagueTier);
    const float pitch = mUIDataEntries.empty() ? 0 : mUIDataEntries.front()->node.rect().height + 4;
    mSlots.clear();
    float y = 0;
    for (int i = 0; i < static_cast<int>(mUIDataEntries.size()); ++i)
    {
        if (std::ranges::find(dividers, i) != dividers.end())
            y += kDividerGap;
        mSlots.push_back({0, y});
        mUIDataEntries[static_cast<size_t>(i)]->node.SetPosition(mSlots.back());
        y += pitch;
    }
    dividerList.ResetFromNextIndex();
    for (const int after : dividers)
    {
        // A divider needs a row on both sides, so a table of 4 rows gets none above row 4.
        if (after <= 0 || after >= static_cast<int>(mSlots.size()))
            continue;
        const scene::Node divider = dividerList.GetOrCreateNextItem();
        divider.SetPosition({0, mSlots[static_cast<size_t>(after)].y - kDividerGap / 2});
        divider.SetActive(true);
    }
    // The body grows with the rows: 8 rows of pitch 44 and one gap make 366, which includes the
    // space of 4 under the last row.
    tableBody.SetSize(tableBody.rect().width, y);
}

bool UILeagueStandingsWidget::ShouldAnimate()
{
    const std::string player = LocalPlayerID();
    mPreviousLeagueStandingsEntries = PreviousOrder(*mLeagueData, player, animationMode);
    if (animationMode == StandingsAnimationMode::AllTeams)
        return false;
    // A player found in neither table gives -1 on both sides, which counts as no move.
    return IndexOf(mPreviousLeagueStandingsEntries, player) != IndexOf(mLeagueStandingsEntries, player);
}

// The widget can be destroyed while the routine waits, so after each wait the watch on its
// lifetime is tested before a member is touched. The callback is taken by value so that it lives
// as long as the routine.
Routine UILeagueStandingsWidget::AnimateResults(Action onComplete)
{
    const std::weak_ptr<const void> alive = lifetime.Watch();
    mIsAnimating = true;
    co_await WaitForRealSeconds(animationDelay);
    if (alive.expired())
        co_return;

    std::vector<scene::Point> start, end;
    for (size_t o = 0; o < mUIDataEntries.size() && o < mSlots.size(); ++o)
    {
        // Row o goes from its own slot to the slot of its team's current position. When the player
        // rises from 4 to 2, row 4 moves to slot 2 and rows 2 and 3 each move down by one. A team
        // without a current position stays put.
        const int now = IndexOf(mLeagueStandingsEntries, mPreviousLeagueStandingsEntries[o].playfabID);
        start.push_back(mSlots[o]);
        end.push_back(mSlots[static_cast<size_t>(now >= 0 ? now : static_cast<int>(o))]);
    }
    float t = 0;
    while (t < 1)
    {
        co_await NextFrame();
        if (alive.expired())
            co_return;
        // Real time is counted, so a scaled game clock does not slow the move. With a duration of
        // 2 seconds a frame of 0.5 seconds adds 0.25, and a duration of 0 finishes in one frame.
        t += animationDuration > 0 ? FrameLoop::instance().frame().unscaledDeltaTime / animationDuration : 1;
        // The last frame can carry t past 1, so it is capped before the easing. The clamp then
        // keeps an easing that overshoots from pushing rows beyond their slots.
        const float e = std::clamp(EasingUtility::EaseByType(animationEasingType, 0, 1, std::min(t, 1.0f)), 0.0f, 1.0f);
        for (size_t k = 0; k < start.size(); ++k)
            mUIDataEntries[k]->node.SetPosition(
                {start[k].x + e * (end[k].x - start[k].x), start[k].y + e * (end[k].y - start[k].y)});
    }
    co_await NextFrame();
    if (alive.expired())
        co_return;

    // Each row now stands at its team's place, so its colours follow that place.
    for (size_t a = 0; a < mUIDataEntries.size() && a < mPreviousLeagueStandingsEntries.size(); ++a)
    {
        const int now = IndexOf(mLeagueStandingsEntries, mPreviousLeagueStandingsEntries[a].playfabID);
        if (now >= 0)
            mUIDataEntries[a]->Setup(mLeagueStandingsEntries[static_cast<size_t>(now)], now, mHasLeagueTier);
    }
    mIsAnimating = false;
    // The callback is dropped when the game has ended or moved on to the end of the season during
    // the animation.
    if (game::Game::isActive() && CurrentGameState() != model::GameStateType::EndSeasonState && onComplete)
        onComplete();
}

void UILeagueBracketEntry::Setup(float height, int points, model::PointZone pointZone, bool isCurrentBracket)
{
    SetActive(height > 0);
    if (height > 0)
        node.SetSize(node.rect().width, height);
    // None and Count are the open ends of the range, so neither is turned into a text key and the
    // header stays empty for them.
    const bool named = pointZone > model::PointZone::None && pointZone < model::PointZone::Count;
    headerLabel.SetText(named ? Localisation::Localise(TextId{"KVO_PointZone_", ToIndex(pointZone)}) : std::string());
    pointsLabel.SetText(Localisation::Localise(FrontendText(10001480), {.intValue1 = points}));
    isCurrentBracketContainer.SetActive(isCurrentBracket);
}

}
