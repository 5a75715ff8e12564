#pragma once

#include "engine/playout/DeliveryFrameCollection.h"
#include "presentation/match/UIIndicator.h"

#include <functional>
#include <span>

namespace presentation
{

/// A line that follows the ball, as the scene draws it: the points the ball has passed, in one colour.
struct TrailRenderer
{
    std::vector<Vector3> points;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool emitting = false;
    int sortOrder = 0;
    /// A point is added only once the ball has moved further than this since the last one.
    float minVertexDistance = 0.1f;
};

/// One ball of the over on the pitch: it plays the ball's recorded frames back in screen time, leaves a coloured
/// trail and a shadow on the grass behind it, fires the recording's events as their frames are reached, and carries the
/// ball's marker. The driver makes one for each ball that an over comes to, wides and no-balls included.
///
/// The shown ball eases towards the recording rather than jumping to it, and lingers round a contact, a catch or a
/// throw, so that the moment stays visible at every speed.
class BallTrail
{
public:
    static constexpr int rendererSortOrderHigh = 3131;
    static constexpr int rendererSortOrderLow = 3011;
    static constexpr int shadowSortOrderHigh = 3130;
    static constexpr int shadowSortOrderLow = 3010;
    static constexpr int backingSortOrderHigh = 3132;
    static constexpr int backingSortOrderLow = 3012;
    static constexpr float shadowHeight = 0.05f;
    /// The neutral colour of the over's earlier balls.
    static constexpr Color white = kWhite;

    using EventSink = std::function<void(std::span<const engine::FrameEvent> events)>;

    /// Where the recording's events go when their frames are reached.
    explicit BallTrail(EventSink triggerEvents) : mTriggerEvents(std::move(triggerEvents)) {}

    void OnStart();
    void PlayFrames(const engine::DeliveryFrameCollection& frames);
    void ClearFrames();
    bool HasFinishedFrames() const { return mFrames && mFinishedPlayingFrames; }
    /// One rendered frame of `deltaTime` seconds at a speed multiplier.
    void OnUpdate(float deltaTime, int speedMultiplier);

    void MoveToPosition(Vector3 position) { mPosition = position; }
    void UpdateRenderers(bool clearRenderers);
    void ToggleTrailRenderers(bool enabled);
    void UpdateColor(Color color, bool updateIndicator);
    /// Greys the trail out, remembering its colour for `ShowColor`.
    void HideColor();
    void ShowColor();
    void ToggleGraphics(bool value) { mGraphicsActive = value; }
    /// The ball on show is drawn above the others.
    void SetSortOrder(bool high);

    UIIndicator indicator;
    TrailRenderer colouredRenderer;
    TrailRenderer shadowRenderer;
    int backingSortOrder = backingSortOrderLow;

    Vector3 position() const { return mPosition; }
    Vector3 shadowPosition() const { return {mPosition.x, shadowHeight, mPosition.z}; }
    /// The trail is drawn at all.
    bool isActive() const { return mActive; }
    /// The ball itself is drawn.
    bool isGraphicsActive() const { return mGraphicsActive; }
    int currentFrameIndex() const { return mCurrentFrameIndex; }
    float elapsedTimeSec() const { return mElapsedTimeSec; }

private:
    Vector3 FramePosition(int index) const { return mFrames->ballData.frames[index].position; }
    /// The frames to ease between, and how much faster, round the key frame nearest to the current one.
    void EaseAroundKeyFrames(int current, float step, int& from, int& to, float& gain) const;
    void AddTrailPoint(Vector3 start);

    EventSink mTriggerEvents;
    Vector3 mPosition;
    bool mActive = true;
    bool mGraphicsActive = false;
    Color mPreviousColor = kWhite;
    float mElapsedTimeSec = -1;
    float mRemainingDeltaTime = 0;
    const engine::DeliveryFrameCollection* mFrames = nullptr;
    int mCurrentFrameIndex = -1;
    bool mFinishedPlayingFrames = false;
};

/// The engine's approximate equality of colours.
bool ColorsEqual(Color a, Color b);

}
