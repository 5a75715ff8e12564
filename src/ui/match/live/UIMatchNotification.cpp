#include "ui/match/live/UIMatchNotification.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "presentation/match/SimManager.h"
#include "ui/match/live/MatchResultText.h"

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
    return outcome >= Outcome::WicketBowled && outcome <= Outcome::WicketStumped;
}

bool IsPaused()
{
    const presentation::SimManager* playback = presentation::SimManager::instance();
    return playback && playback->timeManager.IsPaused();
}

}

void UIMatchNotification::OnStart()
{
    node.SetActive(true);
    HideAll();
    mActiveEntries.clear();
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
    const float speed =
        engine::DesignSimBalanceData::instance().notificationsAnimationsSpeed[playback->timeManager.speed()];
    return speed > 0 ? speed : 1;
}

UIMatchNotification::NotificationType UIMatchNotification::GetNotificationType(const engine::BallState& ball) const
{
    engine::SimData& match = ball.GetSimData();
    if (match.innings.empty())
        return Type::None;
    if (ball.outcome == Outcome::FourRunsBoundary)
        return Type::FourBoundary;
    if (ball.outcome == Outcome::SixRunsBoundary)
        return Type::SixBoundary;
    // Every player's next milestone is taken; the first that has a banner opens, and the rest are dropped.
    for (const engine::SimPlayerEvent& event : match.GetAllQueuedPlayerEvents())
        if (const std::optional<Type> type = MilestoneOf(event.eventType))
            return *type;
    return Type::None;
}

bool UIMatchNotification::Open(NotificationType type, const engine::BallState* ball)
{
    if (IsPaused() || type == Type::None)
        return false;
    if (!ball && mMatch && !mMatch->innings.empty())
        ball = mMatch->GetCurrentBall();
    if (const UIMatchNotificationEntry* entry = EntryOf(type))
    {
        entry->node.SetActive(true);
        mActiveEntries.push_back({type, entry->node.GetFloat("duration") / AnimationSpeed()});
        entry->node.Call("replay");
    }
    Fill(type, ball);
    return true;
}

void UIMatchNotification::Update(float unscaledDeltaTime)
{
    for (auto it = mActiveEntries.end(); it != mActiveEntries.begin();)
    {
        --it;
        it->remainingSec -= unscaledDeltaTime;
        const UIMatchNotificationEntry* entry = EntryOf(it->type);
        if (it->remainingSec > 0 && entry && entry->node.activeInHierarchy())
            continue;
        const Type type = it->type;
        it = mActiveEntries.erase(it);
        if (entry && !IsNotificationVisible(type))
            entry->node.SetActive(false);
    }
}

void UIMatchNotification::Hide(NotificationType type)
{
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
    return std::ranges::any_of(mActiveEntries, [type](const Active& active) { return active.type == type; });
}

bool UIMatchNotification::IsWaitableNotificationVisible(NotificationType type) const
{
    return IsNotificationVisible(type) && IsWaitable(type);
}

bool UIMatchNotification::IsAnyWaitableNotificationVisible() const
{
    return std::ranges::any_of(mActiveEntries, [this](const Active& active) { return IsWaitable(active.type); });
}

void UIMatchNotification::ShowPlayer(const engine::SimPlayer* player, bool asBatter, int slot)
{
    const UIMatchNotificationEntry* entry = outcomeContainers[slot];
    if (!player || !entry)
        return;
    const engine::SimPlayerStatistics& figures = player->statistics;
    entry->player.SetText(player->GetName(false));
    entry->figures.SetText(asBatter ? fmt::format("{} ({})", figures.runs, figures.ballsFaced)
                                    : fmt::format("{}-{}", figures.wicketsTaken, figures.runsConceded));
}

void UIMatchNotification::Fill(NotificationType type, const engine::BallState* ball)
{
    const int slot = static_cast<int>(type);
    const UIMatchNotificationEntry* entry = outcomeContainers[slot];
    const scene::Label detail = entry ? entry->detail : scene::Label();
    const scene::Label figures = entry ? entry->figures : scene::Label();
    switch (type)
    {
    case Type::HalfCentury:
    case Type::Century:
        if (ball)
            ShowPlayer(ball->GetBatter(), true, slot);
        break;
    case Type::Partnership100:
        if (ball)
        {
            ShowPlayer(ball->GetBatter(), true, slot);
            if (const engine::SimPlayer* partner = ball->GetNonStrikerBatter())
                detail.SetText(fmt::format("{} {} ({})", partner->GetName(false), partner->statistics.runs,
                                           partner->statistics.ballsFaced));
        }
        break;
    case Type::BowlerHattrick:
        if (ball)
            ShowPlayer(ball->GetBowler(), false, slot);
        break;
    case Type::BatterOut:
    case Type::BatterOutOpponent:
        if (ball)
        {
            // The batter who faced the ball is the one out, whoever is on strike now.
            ShowPlayer(ball->GetBatter(), true, slot);
            if (entry)
                ActivateWicketContainers(*entry, *ball);
        }
        break;
    case Type::OverComplete:
        if (ball)
        {
            const engine::InningState& innings = ball->over().inning();
            const engine::SimTeam& side = innings.battingTeam();
            detail.SetText(fmt::format("{}  {}/{}  ({})", side.name(), side.runs, side.wickets, OversText(innings)));
        }
        break;
    case Type::EndOfInnings:
        if (mMatch && !mMatch->innings.empty())
        {
            const engine::SimTeam& first = mMatch->inningFirstHalf().battingTeam();
            detail.SetText(fmt::format("{}  {}/{}  ({})", first.name(), first.runs, first.wickets,
                                       OversText(mMatch->inningFirstHalf())));
            StringVariableParser::intValue1 = first.runs + 1;
            figures.SetText(Localisation::LocaliseForLabel("KVO_C_Loc_9808"));
        }
        break;
    case Type::GameComplete:
        if (mMatch && entry)
        {
            const engine::SimTeam* winner = mMatch->GetWinner();
            entry->won.SetActive(winner && winner->isPlayerTeam);
            entry->lost.SetActive(winner && !winner->isPlayerTeam);
            entry->draw.SetActive(!winner);
            detail.SetText(MatchResultText(*mMatch));
        }
        break;
    default:
        break;
    }
}

void UIMatchNotification::ActivateWicketContainers(const UIMatchNotificationEntry& entry, const engine::BallState& ball)
{
    entry.wicketBowled.SetActive(ball.outcome == Outcome::WicketBowled);
    entry.wicketCaught.SetActive(ball.outcome == Outcome::WicketCaught);
    entry.wicketLBW.SetActive(ball.outcome == Outcome::WicketLBW);
    entry.wicketRunOut.SetActive(ball.outcome == Outcome::WicketRunOut);
    entry.wicketStumped.SetActive(ball.outcome == Outcome::WicketStumped);
    // The faced ball is already counted when the banner opens, so the duck is read from the batter's own event.
    const engine::SimPlayer* batter = ball.GetBatter();
    entry.goldenDuck.SetActive(IsWicket(ball.outcome) && batter &&
                               batter->statistics.events.HasEvent(EventType::GoldenDuck, ball));
}

}
