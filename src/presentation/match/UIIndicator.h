#pragma once

#include "foundation/util/Color.h"
#include "foundation/util/Vector.h"
#include "platform/scene/Node.h"

#include <optional>
#include <string>

namespace engine
{
class BallState;
}

namespace scene
{
class View3D;
}

namespace presentation
{

class BallTrail;

/// The marker that floats over a ball's trail and says what the ball came to: its runs, or "W" for a wicket. A dot
/// ball has none. Each trail makes its own.
class UIIndicator
{
public:
    /// The marker's entrance, which a ball's result waits on.
    static constexpr float introDurationSec = 0.5f;

    void OnEnter(const BallTrail& trail);
    /// Without a ball, hides the marker.
    void Setup(const engine::BallState* ball);
    void SetColor(Color color) { mColor = color; }
    void OnUpdate(float deltaTime);
    /// True once the entrance has played so far, or when there is none to play.
    bool HasAnimated(float normalizedTime) const;

    const std::string& text() const { return mText; }
    Color color() const { return mColor; }
    bool isShown() const { return mShown; }
    /// From 0 at the start of the entrance.
    float introProgress() const { return mIntroTime / introDurationSec; }
    const BallTrail* trail() const { return mTrail; }

    /// Where an element of the screen goes, within its parent's rectangle on the canvas, to float over a point of the
    /// scene. Nothing without a view, and nothing when the point is behind the camera or outside the parent.
    static std::optional<scene::Point> PositionRectTransformOverWorldPosition(const scene::Rect& parent,
                                                                              Vector3 worldPosition,
                                                                              const scene::View3D* view);

private:
    const BallTrail* mTrail = nullptr;
    std::string mText;
    Color mColor = kWhite;
    bool mShown = false;
    bool mAnimate = false;
    float mIntroTime = 0;
};

}
