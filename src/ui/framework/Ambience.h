#pragma once

namespace ui
{

/// The sound and the scenery that go with the screens.
class Ambience
{
public:
    virtual ~Ambience() = default;

    virtual void PlayScreenTransition() = 0;
    virtual bool IsScreenTransitionPlaying() const = 0;
    virtual void ShowStadium() = 0;
    virtual void HideArtScene() = 0;
    /// False at the lowest graphics quality.
    virtual bool ShowsParticles() const = 0;
};

}
