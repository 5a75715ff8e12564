/*
 * Chooses, opens, fills and closes the banners of a match. A finished ball is turned into a type,
 * the type's entry is switched on and put with its remaining time in a list of active banners, and
 * its widgets are filled from the ball or the match. Update counts the times down and switches
 * entries off again. That list, not the state of the nodes, decides what counts as visible.
 * OnStart must run first, since it numbers the entries and gathers the player widgets that the
 * filling uses.
 */
#include "ui/match/live/UIMatchNotification.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "presentation/match/SimManager.h"
#include "ui/widgets/MatchResultText.h"

#include <fmt/format.h>

namespace ui
{
namespace
{

using engine::Outcome;
using Type = presentation::MatchNotificationType;
using EventType = engine::SimPlayerEventType;

/// The milestones that have a banner, by the type of the player's event.
std::optional<Type> MilestoneOf(EventType event)
{
    switch (event)
    {
    case EventType::Century:
        return Type::Century;
    case EventType::HalfCentury:
        return Type::HalfCentury;
    case EventType::HatTrick:
        return Type::BowlerHattrick;
    case EventType::Partnership100:
        return Type::Partnership100;
    default:
        return std::nullopt;
    }
}

bool IsWicket(Outcome outcome)
{
    // Relies on the order of the enumeration: the kinds of wicket must stay together, with bowled
    // first and stumped last.
    return outcome >= Outcome::WicketBowled && outcome <= Outcome::WicketStumped;
}

const engine::BallState* BallAt(const engine::SimData& match, const engine::BallPosition& position)
{
    // A position is known only through the ball's over, so the match's balls are searched for it.
    // No match gives null, which the caller must handle.
    const std::vector<engine::BallState*> found =
        match.FindBallStates([&](const engine::BallState& ball) { return ball.over().GetPosition(ball) == position; });
    return found.empty() ? nullptr : found.front();
}

/// The renderer draws what it is given at the second frame after it, as the pitch view counts too.
constexpr int kFramesToDrawPrepared = 3;

bool IsPaused()
{
    // Without a playback manager nothing counts as paused, so banners can still open.
    const presentation::SimManager* playback = presentation::SimManager::instance();
    return playback && playback->timeManager.IsPaused();
}

}

void UIMatchNotification::OnStart()
{
    node.SetActive(true);
    // Comes before HideAll so that a preparation still running gives the node its full size back;
    // HideAll then switches off every entry, whatever was left on.
    EndPreparing();
    HideAll();
    mActiveEntries.clear();
    // An entry's place in the layout is its type's number. EntryOf looks entries up by the same
    // number, so the layout and the enumeration must keep one order.
    for (int i = 0; i < outcomeContainers.size(); ++i)
        outcomeContainers[i]->SetNotificationType(static_cast<NotificationType>(i));
    const auto widgetsOf = [this](NotificationType type) {
        std::vector<UIPlayerStats*> widgets;
        if (const UIMatchNotificationEntry* entry = EntryOf(type))
            for (UIPlayerStats* widget : entry->playerStats)
                widgets.push_back(widget);
        return widgets;
    };
    playerStats = widgetsOf(Type::BatterOut);
    playerStatsOpponent = widgetsOf(Type::BatterOutOpponent);
    halfCenturyPlayerStats = widgetsOf(Type::HalfCentury);
    centuryPlayerStats = widgetsOf(Type::Century);
    partnershipPlayerStats = {{widgetsOf(Type::Partnership100)}};
    bowlHattrickPlayerStats = widgetsOf(Type::BowlerHattrick);
}

UIMatchNotificationEntry* UIMatchNotification::EntryOf(NotificationType type) const
{
    return outcomeContainers[static_cast<int>(type)];
}

bool UIMatchNotification::IsWaitable(NotificationType type) const
{
    const UIMatchNotificationEntry* entry = EntryOf(type);
    return entry && entry->node.GetBool("waitUntilComplete");
}

float UIMatchNotification::AnimationSpeed() const
{
    const presentation::SimManager* playback = presentation::SimManager::instance();
    if (!playback)
        return 1;
    // Durations are divided by this, so a zero or negative setting falls back to 1 rather than
    // giving an endless or negative time.
    const float speed =
        engine::DesignSimBalanceData::instance().notificationsAnimationsSpeed[playback->timeManager.speed()];
    return speed > 0 ? speed : 1;
}

UIMatchNotification::NotificationType UIMatchNotification::GetNotificationType(const engine::BallState& ball) const
{
    engine::SimData& match = ball.GetSimData();
    // Cleared for each ball, or an earlier milestone's position would make Open name the wrong
    // players.
    mMilestonePosition.reset();
    if (match.innings.empty())
        return Type::None;
    // Boundaries return before the queued events are read, so a milestone brought up by this ball
    // stays queued for a later one.
    if (ball.outcome == Outcome::FourRunsBoundary)
        return Type::FourBoundary;
    if (ball.outcome == Outcome::SixRunsBoundary)
        return Type::SixBoundary;
    // Every player's next milestone is taken; the first that has a banner opens, and the rest are dropped.
    mCacheEventsList = match.GetAllQueuedPlayerEvents();
    // With a half-century queued ahead of a hat-trick, for example, the half-century opens and the
    // hat-trick gets no banner.
    for (const engine::SimPlayerEvent& event : mCacheEventsList)
        if (const std::optional<Type> type = MilestoneOf(event.eventType))
        {
            mMilestonePosition = event.position;
            return *type;
        }
    return Type::None;
}

bool UIMatchNotification::Open(const engine::BallState& ball)
{
    // This call has to come first, as it also sets the milestone position read below.
    const Type type = GetNotificationType(ball);
    // A fifty brought up by a four opens after the next ball that is no boundary, whose striker may be his partner
    // or, past an innings' end, a player of the other side.
    const engine::BallState* named = &ball;
    // If the position leads to no ball, the finished ball itself names the players.
    if (mMilestonePosition)
        if (const engine::BallState* milestone = BallAt(ball.GetSimData(), *mMilestonePosition))
            named = milestone;
    return Open(type, named);
}

void UIMatchNotification::SetMatch(engine::SimData* match)
{
    mMatch = match;
    if (!match)
        EndPreparing();
}

void UIMatchNotification::Prepare()
{
    // At no size a banner covers no pixel, and the renderer makes for it all that it makes for one in view.
    node.SetScale(0);
    // These entries are switched on without joining the active list, so Update's countdown does
    // not close them; EndPreparing does.
    for (const UIMatchNotificationEntry* entry : outcomeContainers)
        entry->node.SetActive(true);
    // Update takes 3 to 2, then 2 to 1, and its third call ends the preparation.
    mPreparedFrames = kFramesToDrawPrepared;
}

void UIMatchNotification::EndPreparing()
{
    // Lets OnStart and SetMatch call this at any time; with nothing prepared it leaves scale and
    // entries alone.
    if (!isPreparing())
        return;
    mPreparedFrames = 0;
    node.SetScale(1);
    // A banner opened during the preparation is in the active list and stays up to run its own
    // time.
    for (const UIMatchNotificationEntry* entry : outcomeContainers)
        if (!IsNotificationVisible(entry->notificationType()))
            entry->node.SetActive(false);
}

bool UIMatchNotification::Open(NotificationType type, const engine::BallState* ball)
{
    if (IsPaused() || type == Type::None)
        return false;
    if (!ball && mMatch && !mMatch->innings.empty())
        ball = mMatch->GetCurrentBall();
    if (UIMatchNotificationEntry* entry = EntryOf(type))
    {
        entry->node.SetActive(true);
        // A layout duration of 3 at an animation speed of 2 stays up for 1.5 seconds. Opening a
        // type again adds a second item with its own time instead of extending the first.
        mActiveEntries.push_back({entry, entry->node.GetFloat("duration") / AnimationSpeed()});
        entry->node.Call("replay");
    }
    Fill(type, ball);
    return true;
}

void UIMatchNotification::Update(float unscaledDeltaTime)
{
    if (mPreparedFrames == 1)
        EndPreparing();
    else if (isPreparing())
        --mPreparedFrames;
    // Walks from the back so that erasing is simple: erase returns the place after the removed
    // item, and the next step back lands on the one before it, so none is skipped.
    for (auto it = mActiveEntries.end(); it != mActiveEntries.begin();)
    {
        --it;
        it->remainingSec -= unscaledDeltaTime;
        const UIMatchNotificationEntry* entry = it->entry;
        // An entry switched off from outside, by Hide or through a parent, is dropped here even
        // with time left.
        if (it->remainingSec > 0 && entry->node.activeInHierarchy())
            continue;
        const Type type = entry->notificationType();
        it = mActiveEntries.erase(it);
        // The same type may have been opened twice; its node stays on until the last of its items
        // has gone.
        if (!IsNotificationVisible(type))
            entry->node.SetActive(false);
    }
}

void UIMatchNotification::Hide(NotificationType type)
{
    // The active list is left alone, so the type still counts as visible until the next Update
    // drops its item.
    if (const UIMatchNotificationEntry* entry = EntryOf(type))
        entry->node.SetActive(false);
}

void UIMatchNotification::HideAll()
{
    for (const UIMatchNotificationEntry* entry : outcomeContainers)
        entry->node.SetActive(false);
}

bool UIMatchNotification::IsNotificationVisible(NotificationType type) const
{
    return std::ranges::any_of(mActiveEntries,
                               [type](const Active& active) { return active.entry->notificationType() == type; });
}

bool UIMatchNotification::IsWaitableNotificationVisible(NotificationType type) const
{
    return IsNotificationVisible(type) && IsWaitable(type);
}

bool UIMatchNotification::IsAnyWaitableNotificationVisible() const
{
    return std::ranges::any_of(mActiveEntries,
                               [](const Active& active) { return active.entry->node.GetBool("waitUntilComplete"); });
}

void UIMatchNotification::ShowPlayer(const std::vector<UIPlayerStats*>& widgets, const engine::SimPlayer* player,
                                     bool active)
{
    // Without a player the widgets keep what they showed before.
    if (!player)
        return;
    for (UIPlayerStats* widget : widgets)
        widget->Setup(*player, active);
}

void UIMatchNotification::Fill(NotificationType type, const engine::BallState* ball)
{
    const UIMatchNotificationEntry* entry = EntryOf(type);
    switch (type)
    {
    case Type::HalfCentury:
        if (ball)
            ShowPlayer(halfCenturyPlayerStats, ball->GetBatter(), true);
        break;
    case Type::Century:
        if (ball)
            ShowPlayer(centuryPlayerStats, ball->GetBatter(), true);
        break;
    case Type::Partnership100:
        // The first widget of a group takes the batter who faced the ball and is marked active;
        // any after it take his partner.
        if (ball)
            for (const EntryPlayerStats& group : partnershipPlayerStats)
                for (size_t i = 0; i < group.playerStats.size(); ++i)
                    if (const engine::SimPlayer* player = i == 0 ? ball->GetBatter() : ball->GetNonStrikerBatter())
                        group.playerStats[i]->Setup(*player, i == 0);
        break;
    case Type::BowlerHattrick:
        if (ball)
            ShowPlayer(bowlHattrickPlayerStats, ball->GetBowler(), true);
        break;
    case Type::BatterOut:
    case Type::BatterOutOpponent:
        if (ball)
        {
            // The batter who faced the ball is the one out, whoever is on strike now.
            const std::vector<UIPlayerStats*>& widgets = type == Type::BatterOut ? playerStats : playerStatsOpponent;
            ShowPlayer(widgets, ball->GetBatter(), false);
            for (UIPlayerStats* widget : widgets)
                widget->SetWicketReason(ball);
            if (entry)
                ActivateWicketContainers(*entry, *ball);
        }
        break;
    case Type::OverComplete:
        if (ball && entry)
            for (UITeamEntry* block : entry->teamEntries)
                block->Setup(ball->over().inning().battingTeam(), &ball->GetSimData());
        break;
    case Type::EndOfInnings:
        if (mMatch && !mMatch->innings.empty() && entry)
        {
            // Asks for the first innings by name rather than the current one, so the banner stays
            // right even once the next innings has begun.
            const engine::SimTeam& first = mMatch->inningFirstHalf().battingTeam();
            // The match plays with copies of the clubs, which are never marked ready: their names are written as
            // they stand.
            for (UITeamData* card : entry->teamsData)
                if (first.team.isReady)
                    card->Setup(first.team);
                else if (first.team.teamUserData())
                    card->SetupProfileLabels(first.team);
            for (UIPostMatchResultOverviewTeam* block : entry->teamResults)
                block->Setup(first);
            // The side batting second needs one run more than the first made: 150 runs give 151.
            entry->detail.SetText(Localisation::LocaliseForLabel("KVO_C_Loc_9808", {.intValue1 = first.runs + 1}));
        }
        break;
    case Type::GameComplete:
        if (mMatch && entry)
        {
            // A null winner means that neither side won. The three conditions exclude one another,
            // so exactly one container is on.
            const engine::SimTeam* winner = mMatch->GetWinner();
            entry->wonContainers.SetActive(winner && winner->isPlayerTeam);
            entry->lostContainers.SetActive(winner && !winner->isPlayerTeam);
            entry->drawContainers.SetActive(!winner);
            entry->detail.SetText(MatchResultText(*mMatch));
        }
        break;
    default:
        break;
    }
}

void UIMatchNotification::ActivateWicketContainers(const UIMatchNotificationEntry& entry, const engine::BallState& ball)
{
    // Each container is set on or off every time, because the entry is reused and would otherwise
    // keep the last wicket's kind. A catch uses the container named Out.
    entry.containersWicketBowled.SetActive(ball.outcome == Outcome::WicketBowled);
    entry.containersWicketOut.SetActive(ball.outcome == Outcome::WicketCaught);
    entry.containersWicketLBW.SetActive(ball.outcome == Outcome::WicketLBW);
    entry.containersWicketRunOut.SetActive(ball.outcome == Outcome::WicketRunOut);
    entry.containersWicketStumped.SetActive(ball.outcome == Outcome::WicketStumped);
    // The faced ball is already counted when the banner opens, so the duck is read from the batter's own event.
    const engine::SimPlayer* batter = ball.GetBatter();
    // Shown in addition to the kind of wicket. The event is looked up for this very ball, so one
    // from another ball does not count.
    entry.containersGoldenDuck.SetActive(IsWicket(ball.outcome) && batter &&
                                         batter->statistics.events.HasEvent(EventType::GoldenDuck, ball));
}

}
