#pragma once

#include "engine/match/statistics/SimPlayerEvents.h"
#include "presentation/ports/MatchScreen.h"
#include "ui/controls/UIBase.h"
#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/flow/UIPostMatchResultWidgets.h"
#include "ui/match/flow/UITeamEntry.h"
#include "ui/widgets/UITeamData.h"

#include <vector>

namespace engine
{
class BallState;
class SimData;
class SimPlayer;
}

namespace ui
{

/// One banner: what it says of the player and the match.
class UIMatchNotificationEntry : public scene::Behaviour
{
public:
    using NotificationType = presentation::MatchNotificationType;
    using Behaviour::Behaviour;

    NotificationType notificationType() const { return mNotificationType; }
    void SetNotificationType(NotificationType type) { mNotificationType = type; }

    /// The players it names: one, or for a partnership the striker and then his partner.
    const scene::Many<UIPlayerStats> playerStats{this, "playerStats"};
    /// The score of the side batting, at an over's end.
    const scene::Many<UITeamEntry> teamEntries{this, "teamEntries"};
    // The side that batted first, at the end of its innings.
    const scene::Many<UITeamData> teamsData{this, "teamsData"};
    const scene::Many<UIPostMatchResultOverviewTeam> teamResults{this, "teamResults"};
    const scene::Label detail{this, "detail"};
    // The kind of wicket, on the banners of a wicket.
    const scene::Node containersWicketLBW{this, "containersWicketLBW"};
    const scene::Node containersWicketBowled{this, "containersWicketBowled"};
    const scene::Node containersWicketRunOut{this, "containersWicketRunOut"};
    const scene::Node containersWicketStumped{this, "containersWicketStumped"};
    const scene::Node containersWicketOut{this, "containersWicketOut"};
    const scene::Node containersGoldenDuck{this, "containersGoldenDuck"};
    // The end of the match, as the user's side sees it.
    const scene::Node wonContainers{this, "wonContainers"};
    const scene::Node lostContainers{this, "lostContainers"};
    const scene::Node drawContainers{this, "drawContainers"};

private:
    NotificationType mNotificationType = NotificationType::None;
};

/// The banners of the live match: boundaries, milestones, wickets and the end of an over, an innings or the match.
/// Each stays up for as long as its layout says, shortened at higher speeds of play, and then closes by itself. Those
/// that the layout marks `waitUntilComplete` hold the playback until they have closed.
class UIMatchNotification : public UIBase
{
public:
    using NotificationType = presentation::MatchNotificationType;
    static constexpr int typeCount = 15;

    using UIBase::UIBase;

    void OnStart() override;
    /// Every frame: closes the banners whose time is up, and puts away those drawn by `Prepare` once drawn.
    void Update(float unscaledDeltaTime);
    /// Draws every banner at once, at no size, for the next few frames: the renderer then makes now, while the match
    /// loads, what each banner needs, and not as each first opens some overs in.
    void Prepare();
    /// While `Prepare`'s banners are drawn.
    bool isPreparing() const { return mPreparedFrames > 0; }

    /// The type that a finished ball calls for. A milestone is taken off its player's queue.
    NotificationType GetNotificationType(const engine::BallState& ball) const;
    /// A milestone that waited behind a boundary names the players of the ball that brought it up.
    bool Open(const engine::BallState& ball);
    /// Nothing opens while the match is paused. Without a ball, the match's current one is used.
    bool Open(NotificationType type, const engine::BallState* ball);
    void Hide(NotificationType type);
    void HideAll();

    bool IsNotificationVisible(NotificationType type) const;
    bool IsAnyNotificationVisible() const { return !mActiveEntries.empty(); }
    bool IsWaitableNotificationVisible(NotificationType type) const;
    bool IsAnyWaitableNotificationVisible() const;

    /// The match whose banners these are; null between matches.
    void SetMatch(engine::SimData* match);

    /// A group of players named together.
    struct EntryPlayerStats
    {
        std::vector<UIPlayerStats*> playerStats;
    };

private:
    struct Active
    {
        UIMatchNotificationEntry* entry;
        float remainingSec;
    };

    void Fill(NotificationType type, const engine::BallState* ball);
    void ActivateWicketContainers(const UIMatchNotificationEntry& entry, const engine::BallState& ball);
    static void ShowPlayer(const std::vector<UIPlayerStats*>& widgets, const engine::SimPlayer* player, bool active);
    UIMatchNotificationEntry* EntryOf(NotificationType type) const;
    bool IsWaitable(NotificationType type) const;
    float AnimationSpeed() const;

    /// One for each type, in the order of its number; each has `duration` and `waitUntilComplete`.
    scene::Many<UIMatchNotificationEntry> outcomeContainers{this, "notification"};

    // The player widgets of the banners that name players, gathered at start.
    std::vector<UIPlayerStats*> playerStats;
    std::vector<UIPlayerStats*> playerStatsOpponent;
    std::vector<UIPlayerStats*> halfCenturyPlayerStats;
    std::vector<UIPlayerStats*> centuryPlayerStats;
    std::vector<EntryPlayerStats> partnershipPlayerStats;
    std::vector<UIPlayerStats*> bowlHattrickPlayerStats;

    /// Puts away the banners that `Prepare` drew and no match opened.
    void EndPreparing();

    engine::SimData* mMatch = nullptr;
    /// The frames left to draw the prepared banners.
    int mPreparedFrames = 0;
    std::vector<Active> mActiveEntries;
    /// Reused for the players' queued events of each ball.
    mutable std::vector<engine::SimPlayerEvent> mCacheEventsList;
    /// The ball of the milestone that the last ball looked at called for, if any.
    mutable std::optional<engine::BallPosition> mMilestonePosition;
};

}
