#pragma once

#include "engine/match/MatchVocabulary.h"
#include "foundation/util/Vector.h"

#include <variant>

namespace model
{
enum class CommentaryGroupType : int32_t;
}

namespace engine
{

class BallSimTransform;
class PlayerSimTransform;
class SimPlayer;

ENUM(FrameEventType, BallTrailResetIndicator, BallTrailRendererEnabled, BallTrailRendererDisabled,
     BallTrailClearRenderers, BallTrailUpdateRenderers, StadiumGlowOutcome, SwitchBatters, TriggerCommentary,
     TriggerVibration);

/// Something for the playback to do when it reaches a frame.
struct FrameEvent
{
    FrameEventType eventType;
    /// The group of a `TriggerCommentary`, or the strength of a `TriggerVibration`.
    std::variant<std::monostate, model::CommentaryGroupType, MMVibration> data = {};

    bool operator==(const FrameEvent&) const = default;
};

/// One player through a recording.
struct SimPlayerFrameCollection
{
    struct FrameData
    {
        Vector3 position;
        Vector3 velocity;
        /// In degrees from 0 to 360: 0 is along +z, 90 along +x.
        float rotationY = 0;

        bool operator==(const FrameData&) const = default;
    };

    /// He belongs to the match.
    const SimPlayer* player = nullptr;
    std::vector<FrameData> frames = {};

    void TakeFrame(const PlayerSimTransform& body);
};

/// The ball through a recording, which also carries the events.
struct SimBallFrameCollection
{
    struct FrameData
    {
        Vector3 position;
        Vector3 velocity;
        /// In the order in which they are to fire.
        std::vector<FrameEvent> events;

        bool operator==(const FrameData&) const = default;
    };

    std::vector<FrameData> frames;
    /// The frames of a hit, a throw or a contact, around which the playback lingers. Ascending.
    std::vector<int> keyFrames;

    void TakeFrame(const BallSimTransform& body, std::vector<FrameEvent> events, bool isKeyFrame);
};

/// The recording of a ball or of a celebration, at 30 frames a second. The ball and every player have the same number
/// of frames.
struct DeliveryFrameCollection
{
    using EventType = FrameEventType;
    using EventData = FrameEvent;

    /// The steps after which a ball is cut off.
    static constexpr int maxFrames = 2500;

    /// The keeper, the bowler, the striker, the non-striker, then the fielders.
    std::vector<SimPlayerFrameCollection> playersData;
    SimBallFrameCollection ballData;

    int frameCount() const { return static_cast<int>(ballData.frames.size()); }
    /// Null for a player who is not on the field.
    const SimPlayerFrameCollection* GetFrameCollection(const SimPlayer& player) const;

    /// The seconds on screen after which a frame is due. A multiplier below 1 counts as 1.
    static float GetFrameElapsedTime(int frameIndex, int speedMultiplier);
};

}
