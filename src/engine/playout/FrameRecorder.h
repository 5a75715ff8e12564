#pragma once

#include "engine/playout/DeliveryFrameCollection.h"

namespace engine
{

/// Films the bodies on the field, which must outlive it. What is raised between two frames goes on the later one.
class FrameRecorder
{
public:
    explicit FrameRecorder(const BallSimTransform& ball);

    /// Before the first frame.
    void AddPlayer(const SimPlayer& player, const PlayerSimTransform& body);

    void AddEvent(FrameEventType type) { mEvents.push_back({type}); }
    void AddCommentaryEvent(model::CommentaryGroupType group);
    void AddVibrationEvent(MMVibration level) { mEvents.push_back({FrameEventType::TriggerVibration, level}); }
    void MarkKeyFrame() { mIsKeyFrame = true; }

    void TakeFrame();
    /// Hands over what has been filmed, and starts on a blank recording without players.
    DeliveryFrameCollection Finish();

private:
    const BallSimTransform& mBall;
    std::vector<const PlayerSimTransform*> mBodies;
    DeliveryFrameCollection mRecording;
    std::vector<FrameEvent> mEvents;
    bool mIsKeyFrame = false;
};

}
