/*
 * Runs a tutorial step's mask: the overlay gives its entries one element apiece of the action's
 * data, and an entry with data lays itself over a target and passes presses on to the control
 * there. Entry into a step goes from data to target to control to size, and later updates repeat
 * just the sizing. Target, control and action are state of one step, so exit has to come before
 * the next entry, or a control found for an earlier step could still be the one pressed.
 */
#include "ui/framework/tutorial/UITutorialMask.h"

#include "foundation/util/Debug.h"
#include "platform/core/FrameLoop.h"
#include "ui/framework/tutorial/TutorialActions.h"

namespace ui
{

namespace
{

/// A press on the mask this soon after the step's start is taken for one meant for the screen before.
constexpr double kPressGuardSeconds = 1;

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

}

void UITutorialMaskTargetEntry::OnCreate()
{
    // One listener serves all steps, because it looks the data up at the moment of the press.
    fakeButton.OnClick(lifetime, [this] {
        if (const TutorialMaskData* data = liveMaskData(); data && data->buttonEnabled)
            OnFakeButton();
    });
}

void UITutorialMaskTargetEntry::OnStepEnter(TutorialActionOpenMask& action, TutorialMaskData* maskData)
{
    // Stored even when null, so that liveMaskData() answers null for an entry this step leaves
    // out.
    mMaskData = maskData;
    mask.SetActive(maskData != nullptr);
    container.SetActive(maskData != nullptr);
    if (!maskData)
        return;

    mAction = &action;
    mTimeOnEnter = GameTime();
    pressContainer.SetActive(maskData->pressedEnabled);
    highlightContainer.SetActive(maskData->highlightEnabled);
    touchContainer.SetActive(maskData->touchEnabled);
    buttonContainer.SetActive(maskData->buttonEnabled);
    // With touch off both flips are written as false, whatever the invert flags say.
    touchContainer.Set("flipX", maskData->touchEnabled && maskData->touchInvertX);
    touchContainer.Set("flipY", maskData->touchEnabled && maskData->touchInvertY);
    if (maskData->IsRectTransformsDataValid())
        TutorialGameUtility::LoadRectTransformsData(maskData->GetRectsTransformData(), maskData->useSceneTargetable
                                                                                           ? editableSceneRectTransforms
                                                                                           : editableRectTransforms);
    if (maskData->swapSprites && maskData->IsSwappableSpritesDataValid())
        TutorialGameUtility::LoadSwappableSprites(maskData->sprites, swappableImages);
    // The order matters: the second call inspects the target that the first finds, and the third
    // copies that target's dimensions.
    TrySetTargetHitArea();
    TrySetSelectablePressEvent();
    TryUpdateDimensionsToMatchTarget();
}

void UITutorialMaskTargetEntry::OnStepExit()
{
    // An entry without data set nothing up. For the others, clearing mAction below is what makes
    // liveMaskData() answer null; mMaskData keeps its value.
    if (!mMaskData)
        return;
    touchContainer.Set("flipX", false);
    touchContainer.Set("flipY", false);
    mButtonOnScreenToPress = {};
    mToggleOnScreenToPress = {};
    mTarget = {};
    mAction = {};
}

void UITutorialMaskTargetEntry::TrySetTargetHitArea()
{
    if (const TutorialMaskData* data = liveMaskData())
        mTarget = data->TryGetTarget();
}

void UITutorialMaskTargetEntry::TrySetSelectablePressEvent()
{
    if (!mTarget)
        return;
    // The kind of control is told by the properties its node has. An unsupported kind is logged
    // and leaves both controls empty, so a press then completes the step without reaching a
    // control.
    if (mTarget.Has("isOn"))
        mToggleOnScreenToPress = scene::Toggle(mTarget);
    else if (mTarget.Has("looksInteractable"))
        mButtonOnScreenToPress = scene::Button(mTarget);
    else if (mTarget.Has("minimum") || mTarget.Has("options") || mTarget.Has("characterLimit"))
        Debug::LogError("UITutorialMaskTargetEntry - Target Selectable type is not supported - " + mTarget.name());
}

void UITutorialMaskTargetEntry::TryUpdateDimensionsToMatchTarget() const
{
    const TutorialMaskData* data = liveMaskData();
    if (!data || !data->useSceneTargetable || !mTarget)
        return;
    const TutorialVector2 padding = data->GetPadding();
    for (const scene::Node& rectangle : autoSizingRectTransforms)
        TutorialGameUtility::CopyTransformWithOffset(mTarget, rectangle, padding.x, padding.y);
}

void UITutorialMaskTargetEntry::OnFakeButton()
{
    TutorialMaskData* data = liveMaskData();
    // With a step entered at 20.0, a press at 20.9 is dropped and one at 21.0 counts.
    if (!data || GameTime() < mTimeOnEnter + kPressGuardSeconds)
        return;
    InvokeSelectable();
    data->MarkComplete();
}

void UITutorialMaskTargetEntry::InvokeSelectable() const
{
    // A toggle is pressed rather than flipped, so that one of a group that is on stays on, as it would for the player.
    if (mButtonOnScreenToPress)
        mButtonOnScreenToPress.Click();
    else if (mToggleOnScreenToPress)
        mToggleOnScreenToPress.Click();
}

void UITutorialMask::OnTutorialStepEnter(TutorialActionOpenMask& action)
{
    mAction = &action;
    // With three entries and one element of data, the second and third get null and hide. The
    // pointers lead into the action's own masksData, whose elements must stay in place while the
    // step runs.
    for (int i = 0; i < masks.size(); ++i)
        masks[i]->OnStepEnter(action, i < std::ssize(action.masksData) ? &action.masksData[i] : nullptr);
}

void UITutorialMask::OnTutorialStepExit()
{
    mAction = {};
    for (UITutorialMaskTargetEntry* entry : masks)
        entry->OnStepExit();
}

void UITutorialMask::OnUpdate()
{
    for (UITutorialMaskTargetEntry* entry : masks)
        entry->OnUpdate();
}

}
