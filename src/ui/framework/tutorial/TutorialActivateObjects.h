#pragma once

#include "platform/scene/Behaviour.h"

namespace ui
{

struct TutorialEvent;

/// Shows parts of a screen as a tutorial reaches them: each step group inside it from its step on, and none before.
/// It follows the guided tutorial when it is shown, and the screen tutorials at each of their steps.
class TutorialActivateObjects : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    ~TutorialActivateObjects() override;

    void UpdateState(const TutorialEvent& event) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTutorialEvent(const TutorialEvent& event) const;
    void StopListening();

    /// The groups of a step, each with its `stepID`.
    scene::Many<scene::Node> steps{this, "step"};
    bool mActive = false;
};

}
