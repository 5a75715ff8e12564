#include "ui/match/live/UIBatterListWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/util/Enum.h"
#include "model/team/Team.h"

#include <algorithm>

namespace ui
{
namespace
{

using engine::Outcome;

bool TookWicket(const engine::BallState& ball)
{
    return ball.wickets > 0 || (ball.outcome >= Outcome::WicketBowled && ball.outcome <= Outcome::WicketStumped);
}

/// The side that bats in the ball's innings, or null before the first ball.
const engine::SimTeam* BattingSideOf(const engine::BallState* ball)
{
    return ball ? &ball->over().inning().battingTeam() : nullptr;
}

}

// A batter's card

void UIBatterEntry::HideEventAnimations() const
{
    outAnimationContainer.SetActive(false);
    boundary4RunsAnimationContainer.SetActive(false);
    boundary6RunsAnimationContainer.SetActive(false);
}

void UIBatterEntry::Setup(const engine::SimPlayer& player, const engine::BallState* ball, bool isActiveBatter,
                          bool isStrikerBatter)
{
    const int mentality = ToIndex(player.strategy.targetData.mentality);
    if (&player != mPlayer)
    {
        // Another batter: nothing queued for the last one plays, and a newly shown one gets no mindset animation.
        mLastMentalityIndex = mentality;
        mNewBatter = false;
        mShowsBallEvent = false;
        mAnimationQueue.UpdateTimeStamp();
        HideEventAnimations();
        for (const scene::Node& group : mentalityContainers)
            group.SetActive(false);
    }
    mPlayer = &player;
    if (playerStats && node.activeSelf())
        playerStats->Setup(player, false);

    activeBatterContainers.SetActive(isActiveBatter);
    offWhenActiveState.SetActive(!isActiveBatter);
    strikerBatterContainers.SetActive(isStrikerBatter);
    const engine::SimTeam* batting = BattingSideOf(ball);
    playerTeamBattingContainers.SetActive(batting && batting->isPlayerTeam);
    outContainer.SetActive(player.statistics.lostWicket);

    if (player.statistics.ballsFaced == 0 && isActiveBatter && !mNewBatter)
    {
        mNewBatter = true;
        mAnimationQueue.Add(
            AnimationQueueEntry::OfState(scene::Node(), newPlayerAnimators, animation_NewBatter, 1, startDelaySec));
    }
    if (mentality != mLastMentalityIndex)
    {
        mLastMentalityIndex = mentality;
        const scene::Node group = mentalityContainers[mentality];
        const scene::Animator animators = mentalityAnimators[mentality];
        AnimationQueueEntry change;
        change.startAction = [this, group, animators] {
            for (const scene::Node& each : mentalityContainers)
                each.SetActive(false);
            AnimationQueue::PlayAnimations(group, animators, animation_Mentality);
        };
        change.checkEndedAction = [group, animators] {
            if (!AnimationQueue::CheckAnimationEnded(animators, animation_Mentality, 1))
                return false;
            group.SetActive(false);
            return true;
        };
        change.startDelayTimeSec = startDelaySec;
        mAnimationQueue.Add(std::move(change));
    }
}

void UIBatterEntry::QueueEvent(const scene::Node& containers, const scene::Animator& animators,
                               const std::string& state)
{
    AnimationQueueEntry event;
    event.startAction = [this, containers, animators, state] {
        HideEventAnimations();
        AnimationQueue::PlayAnimations(containers, animators, state);
    };
    event.checkEndedAction = [containers, animators, state] {
        if (!AnimationQueue::CheckAnimationEnded(animators, state, 1))
            return false;
        containers.SetActive(false);
        return true;
    };
    event.startDelayTimeSec = startDelaySec;
    mAnimationQueue.Add(std::move(event));
}

void UIBatterEntry::Update(float unscaledDeltaTime)
{
    mAnimationQueue.Update(unscaledDeltaTime);
    if (mAnimationQueue.IsEmpty())
        mShowsBallEvent = false;
}

void UIBatterEntry::AnimateEvent(const engine::BallState& ball)
{
    mShowsBallEvent = mShowsBallEvent || TookWicket(ball) || ball.outcome == Outcome::FourRunsBoundary ||
                      ball.outcome == Outcome::SixRunsBoundary;
    if (TookWicket(ball))
        QueueEvent(outAnimationContainer, outAnimators, animation_Out);
    if (ball.outcome == Outcome::FourRunsBoundary)
        QueueEvent(boundary4RunsAnimationContainer, boundary4RunsAnimators, animation_Mentality);
    if (ball.outcome == Outcome::SixRunsBoundary)
        QueueEvent(boundary6RunsAnimationContainer, boundary6RunsAnimators, animation_Mentality);
}

// The batters of a side

void UIBatterListWidget::OnStart()
{
    mToggleListener.Renew();
    toggle.SetIsOn(mDisplayAllPlayers);
    toggle.OnValueChanged(mToggleListener, [this](bool value) { OnToggle(value); });
}

void UIBatterListWidget::Setup(const engine::BallState* ball, const engine::SimTeam& team)
{
    mBatters = team.GetBattersOrdered();
    const engine::SimTeam* batting = BattingSideOf(ball);
    const engine::SimPlayer* striker = batting == &team ? team.currentBatter() : nullptr;
    const engine::SimPlayer* nonStriker = batting == &team ? team.otherBatter() : nullptr;
    for (int i = 0; i < batterEntries.size(); ++i)
    {
        UIBatterEntry* entry = batterEntries[i];
        const engine::SimPlayer* player = i < std::ssize(mBatters) ? mBatters[i] : nullptr;
        if (!player)
        {
            entry->node.SetActive(false);
            continue;
        }
        const bool active = player == striker || player == nonStriker;
        // A batter who has just lost his wicket stays on show while it plays; a change of mindset of one who is not
        // in brings no card up. A card is shown before it is set up, so that a hidden one writes no figures.
        entry->node.SetActive(mDisplayAllPlayers || active || entry->showsBallEvent());
        entry->Setup(*player, ball, active, player == striker);
    }
}

void UIBatterListWidget::ShowOutcomeOnPlayerWidgets(const engine::BallState& ball)
{
    // The batter who faced the ball, not the one on strike after it: after a wicket the strike is the incoming
    // batter's, and after a run or the end of an over the other one's.
    const engine::SimPlayer* faced = ball.GetBatter();
    for (UIBatterEntry* entry : batterEntries)
        if (faced && entry->currentPlayer() == faced)
        {
            entry->AnimateEvent(ball);
            entry->node.SetActive(true);
            // A batter out to this ball was hidden as he left, so his figures still lack it: shown for his
            // dismissal, they count it.
            const engine::SimTeam& team = faced->team;
            entry->Setup(*faced, &ball, faced == team.currentBatter() || faced == team.otherBatter(),
                         faced == team.currentBatter());
            return;
        }
}

void UIBatterListWidget::Update(float unscaledDeltaTime)
{
    for (UIBatterEntry* entry : batterEntries)
        entry->Update(unscaledDeltaTime);
}

// A bowler's overs

void UIBowlerBallsBowledWidget::OnCreate()
{
    for (const scene::Node& group : ballGroups)
        balls.push_back({group});
}

void UIBowlerBallsBowledWidget::Setup(const engine::SimPlayer& bowler, bool isCurrentBowler)
{
    const engine::SimData* match = bowler.team.match();
    const int maximum = match ? match->format.maxBowlsOversPerPlayer : static_cast<int>(balls.size());
    const int bowled = bowler.statistics.oversBowled;
    const bool available = isCurrentBowler || bowled < maximum;
    activeState.SetActive(available);
    completeState.SetActive(!available);
    if (!available)
        return;
    for (int i = 0; i < std::ssize(balls); ++i)
        balls[i].balls.SetActive(i < bowled);
}

// A bowler's card

void UIBowlerEntry::Setup(const engine::SimPlayer& player, const engine::BallState* ball, bool isCurrentBowler)
{
    if (&player != mPlayer)
        mLastOverIndex = -1;
    mPlayer = &player;
    activeState.SetActive(isCurrentBowler);
    offWhenActiveState.SetActive(!isCurrentBowler);
    // A hidden card writes no figures; it is set up again as it shows.
    if (playerStats && node.activeSelf())
        playerStats->Setup(player, false);
    if (bowledWidget)
        bowledWidget->Setup(player, isCurrentBowler);

    if (ball && ball->index == 0 && ball->over().index != mLastOverIndex)
    {
        mLastOverIndex = ball->over().index;
        // A frame later, so that a card shown for the new over plays it too; only what is shown plays.
        mRoutines.After(NextFrame(), [this] {
            for (const scene::Animator animator : newPlayerAnimators.Each())
                if (animator.activeInHierarchy())
                    animator.Play(animation_NewBowlerIntro);
        });
    }
}

// The bowlers of a side

void UIBowlerListWidget::OnStart()
{
    mToggleListener.Renew();
    toggle.SetIsOn(mDisplayAllPlayers);
    toggle.OnValueChanged(mToggleListener, [this](bool value) { OnToggle(value); });
}

void UIBowlerListWidget::Setup(const engine::BallState* ball, const engine::SimTeam& team,
                               const engine::SimPlayer* currentBowler)
{
    // The latest bowler first, each once.
    std::vector<engine::SimPlayer*> listed;
    for (auto bowler = team.bowlerHistory.rbegin(); bowler != team.bowlerHistory.rend(); ++bowler)
        if (*bowler && std::ranges::find(listed, *bowler) == listed.end())
            listed.push_back(*bowler);
    if (std::ssize(listed) < bowlerEntries.size())
    {
        // Then, in bowling order, those still to bowl: as many as the bowling order names, or the cards hold.
        mBowlers.clear();
        for (engine::SimPlayer* bowler : team.GetBowlersOrdered())
            if (std::ranges::find(listed, bowler) == listed.end())
                mBowlers.push_back(bowler);
        std::vector<const model::Cricketer*> named;
        for (const auto& cricketer : team.team.squadManager.bowlingOrder())
            if (cricketer && std::ranges::find(named, cricketer.get()) == named.end())
                named.push_back(cricketer.get());
        const int wanted = std::min<int>(std::ssize(named), bowlerEntries.size()) - static_cast<int>(listed.size());
        for (int i = 0, added = 0; i < std::ssize(mBowlers) && added < wanted; ++i)
            if (mBowlers[i])
            {
                listed.push_back(mBowlers[i]);
                ++added;
            }
    }
    for (int i = 0; i < bowlerEntries.size(); ++i)
    {
        UIBowlerEntry* entry = bowlerEntries[i];
        const engine::SimPlayer* player = i < std::ssize(listed) ? listed[i] : nullptr;
        if (!player)
        {
            entry->node.SetActive(false);
            continue;
        }
        const bool current = player == currentBowler;
        entry->node.SetActive(mDisplayAllPlayers || current);
        entry->Setup(*player, ball, current);
    }
}

}
