#pragma once

#include "platform/scene/Elements.h"
#include "ui/framework/tutorial/TutorialData.h"

namespace ui
{

class TutorialActionOpenMask;
struct TutorialMaskData;

/// One highlight of a mask: it darkens the screen around its target, rings it, shows a hand, and lays a transparent
/// button over it that passes the player's press on to the real control.
class UITutorialMaskTargetEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Without data the entry hides.
    void OnStepEnter(TutorialActionOpenMask& action, TutorialMaskData* maskData);
    void OnStepExit();
    void OnUpdate() { TryUpdateDimensionsToMatchTarget(); }

private:
    void OnCreate() override;
    void TrySetTargetHitArea();
    void TrySetSelectablePressEvent();
    void TryUpdateDimensionsToMatchTarget() const;
    void OnFakeButton();
    void InvokeSelectable() const;
    /// Null once the step has ended or its action has gone.
    TutorialMaskData* liveMaskData() const { return mAction ? mMaskData : nullptr; }

    scene::Node mask{this, "mask"};
    scene::Node container{this, "container"};
    scene::Button fakeButton{this, "fakeButton"};
    scene::Node pressContainer{this, "pressContainer"};
    scene::Node highlightContainer{this, "highlightContainer"};
    scene::Node touchContainer{this, "touchContainer"};
    scene::Node buttonContainer{this, "buttonContainer"};
    scene::Many<scene::Node> editableRectTransforms{this, "editableRect"};
    scene::Many<scene::Node> editableSceneRectTransforms{this, "editableSceneRect"};
    scene::Many<scene::Image> swappableImages{this, "swappableImage"};
    scene::Many<scene::Node> autoSizingRectTransforms{this, "autoSizingRect"};

    TutorialHeld<TutorialActionOpenMask> mAction;
    /// One of the action's, reached only through `liveMaskData()`.
    TutorialMaskData* mMaskData = nullptr;
    double mTimeOnEnter = 0;
    scene::Node mTarget;
    scene::Button mButtonOnScreenToPress;
    scene::Toggle mToggleOnScreenToPress;
};

/// The mask overlay: a veil with a hole over each target of the step.
class UITutorialMask : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnTutorialStepEnter(TutorialActionOpenMask& action);
    void OnTutorialStepExit();
    /// Lets each highlight follow its target.
    void OnUpdate();

private:
    scene::Many<UITutorialMaskTargetEntry> masks{this, "maskEntry"};
    TutorialHeld<TutorialActionOpenMask> mAction;
};

}
