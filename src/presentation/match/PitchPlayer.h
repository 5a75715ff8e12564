#pragma once

#include "engine/playout/DeliveryFrameCollection.h"
#include "foundation/util/Color.h"

#include <string>

namespace presentation
{

/// One cricketer on the pitch as the match view draws him: a body in his side's colour, an outline when he plays for
/// the user, and his shirt number. Before every ball the driver binds each figure to the player it shows, and every
/// rendered frame the figure steps through his recorded frames at the presentation speed, easing half way towards the
/// pose between them.
class PitchPlayer
{
public:
    NESTED_ENUM(AnimationTriggers, batting, IsWicketkeeper, Idle, CatchBall, IsBowling, IsMoving, CatchBallHigh,
                battingRight, ThrowBall, Celebrate, Batter_Idle, Batter_IdleRight, Count);

    /// The part the figure plays on the field, which decides where the driver puts it.
    enum class PlayerType
    {
        Fielder,
        Bowler,
        WicketKeeper,
        Batter,
    };

    static constexpr int backingSortOrderBase = 3020;

    PlayerType playerType = PlayerType::Fielder;

    /// `indexInPlayers` is the figure's place in the driver's list of figures, or -1.
    void Setup(const engine::SimPlayer& player, int indexInPlayers);
    void PlayFrames(const engine::DeliveryFrameCollection& frames);
    void ClearFrames();
    bool HasFinishedFrames() const { return mPlayerFrames && mFinishedPlayingFrames; }
    void OnUpdate(float deltaTime, int speedMultiplier);
    void SetInstantPosition(Vector3 position) { mPosition = position; }
    void SetInstantRotation(float yawDegrees) { mRotationY = yawDegrees; }
    /// The figures have no clips of their own to play.
    void SetAnimationTrigger(AnimationTriggers) {}
    /// Turns the shirt number to face a camera at this heading.
    void OnCameraPositionUpdated(float cameraYawDegrees) { mLabelYaw = cameraYawDegrees + 180; }

    const engine::SimPlayer* player() const { return mPlayer; }
    bool isShown() const { return mShown; }
    Vector3 position() const { return mPosition; }
    /// Degrees from 0 to 360: 0 faces +z, 90 faces +x.
    float rotationY() const { return mRotationY; }
    Color backingColor() const { return mBackingColor; }
    bool outlineShown() const { return mOutlineShown; }
    const std::string& shirtLabel() const { return mShirtLabel; }
    int backingSortOrder() const { return mBackingSortOrder; }
    int outlineSortOrder() const { return mBackingSortOrder + 1; }
    float labelYaw() const { return mLabelYaw; }
    int currentFrameIndex() const { return mCurrentFrameIndex; }

private:
    const engine::SimPlayer* mPlayer = nullptr;
    bool mShown = false;
    Vector3 mPosition;
    float mRotationY = 0;
    Color mBackingColor = kWhite;
    bool mOutlineShown = false;
    std::string mShirtLabel;
    int mBackingSortOrder = backingSortOrderBase - 2;
    float mLabelYaw = 0;

    float mElapsedTimeSec = -1;
    float mRemainingDeltaTime = 0;
    const engine::DeliveryFrameCollection* mFrames = nullptr;
    const engine::SimPlayerFrameCollection* mPlayerFrames = nullptr;
    int mCurrentFrameIndex = -1;
    bool mFinishedPlayingFrames = false;
};

/// The six hooks that pick a clip's variant whenever the animator enters a state, on the shared unseeded generator.
namespace AnimationVariants
{

struct Hook
{
    const char* parameter;
    /// The draw is below this.
    int variants;
};

constexpr Hook BattingAnimations{"BattingAnimation", 3};
constexpr Hook BattingIdleAnimations{"BattingIdleAnimation", 3};
constexpr Hook CatchAnimations{"CatchAnimation", 4};
constexpr Hook CheerAnimations{"CheerAnimation", 2};
constexpr Hook IdleAnimations{"IdleAnimation", 4};
constexpr Hook WicketKeeperAnimations{"WicketKeeperAnimation", 3};

/// The value to give the hook's parameter on entering its state.
float OnStateEnter(const Hook& hook);

}

}
