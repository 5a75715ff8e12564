#pragma once

#include "foundation/util/Easing.h"
#include "model/competitions/LeagueData.h"
#include "model/databases/CompetitionTypes.h"
#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"
#include "ui/controls/GridList.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UILeagueTeamEntry.h"

#include <functional>
#include <vector>

namespace model
{
struct LeagueDatabaseEntry;
}

namespace ui
{

/// Which rows move when the table is shown after a round.
ENUM(StandingsAnimationMode, PlayerOnly, AllTeams);

/// The player's league table: a row a team in standings order, dividers after each play-off group, the tier card and
/// the games played. Shown during a match, it can move the player's row from its place before the latest round to the
/// one it holds now.
class UILeagueStandingsWidget : public scene::Behaviour
{
public:
    using Action = std::function<void()>;
    using Competition = model::Competition;
    using Behaviour::Behaviour;

    /// With the player's current tier.
    void Setup(Competition competition, Action onComplete, bool isActiveLeague);
    /// `onComplete` runs when the table is final: at once, or after the move. Not for a league that is not active.
    void Setup(Competition competition, const model::LeagueDatabaseEntry* leagueEntry, Action onComplete,
               bool isActiveLeague);

    /// Lays out the rows of the table that the last set-up chose. With `startOnPrevious`, as a match shows the table
    /// after a round: the rows stand in their order before the latest round and the player's row, when it has changed
    /// place, then moves to its own, after which `onComplete` runs. Otherwise the table is final and `onComplete` runs
    /// at once.
    void ShowEntries(bool startOnPrevious, Action onComplete);

    /// The order in which the rows are laid out before the move: in `PlayerOnly` the current table with the player's
    /// line put back where it stood before the latest round, in `AllTeams` the whole table as it stood then.
    static std::vector<model::LeagueStandingsEntry> PreviousOrder(const model::LeagueData& league,
                                                                  std::string_view playerID,
                                                                  StandingsAnimationMode mode);
    /// The rows after which a divider stands: the ends of the two play-off groups, or the first row without a tier.
    static std::vector<int> DividerRows(bool hasLeagueTier);

    StandingsAnimationMode animationMode = StandingsAnimationMode::PlayerOnly;
    EasingUtility::Easing animationEasingType = EasingUtility::Easing::InOutCubic;
    float animationDuration = 2;
    float animationDelay = 1;

    /// Where the row of each table position is laid out.
    const std::vector<scene::Point>& slots() const { return mSlots; }
    bool isAnimating() const { return mIsAnimating; }

private:
    /// Lays the rows out, and answers whether they are to move.
    bool SetupEntries(bool startOnPrevious);
    bool ShouldAnimate();
    Routine AnimateResults(Action onComplete);
    void PlaceRowsAndDividers(bool hasLeagueTier);

    GridList<UILeagueTeamEntry> teamEntriesList{this, "teamEntriesList"};
    GridList<scene::Node> blankTeamEntriesList{this, "blankTeamEntriesList"};
    GridList<scene::Node> dividerList{this, "dividerList"};
    scene::One<UILeagueData> leagueData{this, "leagueData"};
    scene::One<UICompetitionsData> competitionData{this, "competitionData"};
    scene::Label gamesPlayedLabel{this, "gamesPlayedLabel"};
    scene::Node careerLeagueContainers{this, "careerLeagueContainers"};
    scene::Node activeLeagueContainers{this, "activeLeagueContainers"};
    scene::Node inactiveLeagueContainers{this, "inactiveLeagueContainers"};
    scene::Node unlocksContainer{this, "unlocksContainer"};
    scene::Many<scene::Image> unlockedPackImages{this, "unlockedPackImages"};
    scene::Node leaguePromotionTutorialContainer{this, "leaguePromotionTutorialContainer"};
    scene::Node leaguePlayoffTutorialContainer{this, "leaguePlayoffTutorialContainer"};
    /// The space that the rows are laid out in, from its top.
    scene::Node tableBody{this, "tableBody"};

    std::vector<scene::Point> mSlots;
    std::vector<UILeagueTeamEntry*> mUIDataEntries;
    std::vector<model::LeagueStandingsEntry> mLeagueStandingsEntries;
    std::vector<model::LeagueStandingsEntry> mPreviousLeagueStandingsEntries;
    const model::LeagueData* mLeagueData = nullptr;
    Competition mCompetition = Competition::CareerLeague;
    int mLeagueID = -1;
    bool mHasLeagueTier = false;
    bool mIsAnimating = false;
};

/// One bar of a points-zone bracket: its height, the zone's name and the points that it takes.
class UILeagueBracketEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// A bar of no height is hidden.
    void Setup(float height, int points, model::PointZone pointZone, bool isCurrentBracket);

private:
    scene::Label headerLabel{this, "headerLabel"};
    scene::Label pointsLabel{this, "pointsLabel"};
    scene::Node isCurrentBracketContainer{this, "isCurrentBracketContainer"};
};

}
