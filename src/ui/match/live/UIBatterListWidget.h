#pragma once

#include "platform/core/Routine.h"
#include "ui/controls/AnimationQueue.h"
#include "ui/controls/UIBase.h"
#include "ui/match/flow/UIPlayerStats.h"

#include <vector>

namespace engine
{
class BallState;
class SimPlayer;
class SimTeam;
}

namespace ui
{

/// A batter's card in the list of his side: his runs and balls, whether he is in and on strike, his mindset, and the
/// animations of his coming in, of a change of mindset, of a four, a six and his wicket, played one after another.
class UIBatterEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    static inline const std::string animation_NewBatter = "NewBowlerIntro";
    static inline const std::string animation_Mentality = "PlaystyleTaglineChange";
    static inline const std::string animation_Out = "OutBatterMessage";
    static constexpr float startDelaySec = 0.1f;

    void Setup(const engine::SimPlayer& player, const engine::BallState* ball, bool isActiveBatter,
               bool isStrikerBatter);
    /// Queues the animation of a ball that he faced: his wicket, a four or a six.
    void AnimateEvent(const engine::BallState& ball);
    /// Every frame.
    void Update(float unscaledDeltaTime);

    const engine::SimPlayer* currentPlayer() const { return mPlayer; }
    /// An animation is queued or plays.
    bool isAnimating() const { return !mAnimationQueue.IsEmpty(); }
    /// The wicket, four or six of a ball he faced is queued or plays.
    bool showsBallEvent() const { return mShowsBallEvent; }

private:
    void HideEventAnimations() const;
    void QueueEvent(const scene::Node& containers, const scene::Animator& animators, const std::string& state);

    scene::One<UIPlayerStats> playerStats{this, "playerStats"};
    scene::Node activeBatterContainers{this, "activeBatter"};
    scene::Node offWhenActiveState{this, "offWhenActive"};
    scene::Node strikerBatterContainers{this, "striker"};
    scene::Node playerTeamBattingContainers{this, "playerTeamBatting"};
    /// By mindset.
    scene::Many<scene::Node> mentalityContainers{this, "mentality"};
    scene::Many<scene::Animator> mentalityAnimators{this, "mentalityAnimator"};
    scene::Node outContainer{this, "out"};
    scene::Node outAnimationContainer{this, "outAnimation"};
    scene::Animator outAnimators{this, "outAnimator"};
    scene::Node boundary4RunsAnimationContainer{this, "boundary4Animation"};
    scene::Animator boundary4RunsAnimators{this, "boundary4Animator"};
    scene::Node boundary6RunsAnimationContainer{this, "boundary6Animation"};
    scene::Animator boundary6RunsAnimators{this, "boundary6Animator"};
    scene::Animator newPlayerAnimators{this, "newPlayerAnimator"};

    const engine::SimPlayer* mPlayer = nullptr;
    int mLastMentalityIndex = -1;
    bool mNewBatter = false;
    bool mShowsBallEvent = false;
    AnimationQueue mAnimationQueue;
};

/// The batters of one side in batting order: only the two at the crease, or, with its toggle on, everybody.
class UIBatterListWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void Setup(const engine::BallState* ball, const engine::SimTeam& team);
    /// The card of the batter who faced the ball plays its event.
    void ShowOutcomeOnPlayerWidgets(const engine::BallState& ball);
    void OnToggle(bool value) { mDisplayAllPlayers = value; }
    void Update(float unscaledDeltaTime);

    bool displayAllPlayers() const { return mDisplayAllPlayers; }
    UIBatterEntry* entry(int index) const { return batterEntries[index]; }
    int entryCount() const { return batterEntries.size(); }

private:
    scene::Many<UIBatterEntry> batterEntries{this, "batterEntry"};
    scene::Toggle toggle{this, "displayAllToggle"};
    std::vector<engine::SimPlayer*> mBatters;
    bool mDisplayAllPlayers = false;
    Lifetime mToggleListener;
};

/// The overs that a bowler has bowled, one pip each, or a mark that he has bowled all that he may.
class UIBowlerBallsBowledWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The pips of one of his overs.
    struct BallsArray
    {
        scene::Node balls;
    };

    void Setup(const engine::SimPlayer& bowler, bool isCurrentBowler);

private:
    void OnCreate() override;

    scene::Node activeState{this, "available"};
    scene::Node completeState{this, "complete"};
    /// Group i stands for his over i + 1.
    scene::Many<scene::Node> ballGroups{this, "overPip"};
    std::vector<BallsArray> balls;
};

/// A bowler's card: his figures and overs, and a flourish when he starts an over.
class UIBowlerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    static inline const std::string animation_NewBowlerIntro = "NewBowlerIntro";

    void Setup(const engine::SimPlayer& player, const engine::BallState* ball, bool isCurrentBowler);
    const engine::SimPlayer* currentPlayer() const { return mPlayer; }

private:
    scene::One<UIPlayerStats> playerStats{this, "playerStats"};
    scene::One<UIBowlerBallsBowledWidget> bowledWidget{this, "bowledWidget"};
    scene::Node activeState{this, "activeBowler"};
    scene::Node offWhenActiveState{this, "offWhenActive"};
    scene::Animator newPlayerAnimators{this, "newPlayerAnimator"};

    const engine::SimPlayer* mPlayer = nullptr;
    int mLastOverIndex = -1;
    RoutineOwner mRoutines;
};

/// The bowlers of one side, the latest first and then those still to bowl: only the one bowling, or, with its toggle
/// on, all of them.
class UIBowlerListWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void Setup(const engine::BallState* ball, const engine::SimTeam& team, const engine::SimPlayer* currentBowler);
    void OnToggle(bool value) { mDisplayAllPlayers = value; }

    bool displayAllPlayers() const { return mDisplayAllPlayers; }
    UIBowlerEntry* entry(int index) const { return bowlerEntries[index]; }
    int entryCount() const { return bowlerEntries.size(); }

private:
    scene::Many<UIBowlerEntry> bowlerEntries{this, "bowlerEntry"};
    scene::Toggle toggle{this, "displayAllToggle"};
    std::vector<engine::SimPlayer*> mBowlers;
    bool mDisplayAllPlayers = false;
    Lifetime mToggleListener;
};

}
