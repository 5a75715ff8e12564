/*
 * Films the registered bodies frame by frame, and puts the events and the key frame mark raised
 * since the last frame on the next.
 */
#include "engine/playout/FrameRecorder.h"

#include <utility>

namespace engine
{
namespace
{

constexpr size_t defaultPlayerFrames = 1250;

}

FrameRecorder::FrameRecorder(const BallSimTransform& ball) : mBall(ball) {}

void FrameRecorder::AddPlayer(const SimPlayer& player, const PlayerSimTransform& body)
{
    mBodies.push_back(&body);
    mRecording.playersData.push_back({&player});
    mRecording.playersData.back().frames.reserve(defaultPlayerFrames);
}

void FrameRecorder::AddCommentaryEvent(model::CommentaryGroupType group)
{
    mEvents.push_back({FrameEventType::TriggerCommentary, group});
}

void FrameRecorder::TakeFrame()
{
    // Body i belongs to entry i of playersData, because AddPlayer appends to both.
    for (size_t i = 0; i < mBodies.size(); ++i)
        mRecording.playersData[i].TakeFrame(*mBodies[i]);
    mRecording.ballData.TakeFrame(mBall, std::exchange(mEvents, {}), std::exchange(mIsKeyFrame, false));
}

DeliveryFrameCollection FrameRecorder::Finish()
{
    // Events still waiting are not dropped, and go on the next recording's first frame.
    mBodies.clear();
    return std::exchange(mRecording, {});
}

}
