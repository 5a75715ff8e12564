#pragma once

#include "foundation/json/Record.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"

#include <string>
#include <vector>

namespace ui
{

struct TutorialData;
struct TutorialStep;

struct TutorialVector2
{
    float x = 0, y = 0;

    RECORD(TutorialVector2, x, y);
};

/// Where a step's target is: the names from below the screen's root down to it, each of which may also be a `tag`.
/// Names, unlike places among siblings, survive a change of the screen's layout.
struct TutorialObjectPath
{
    std::vector<std::string> pathReferenceNames;

    bool IsValid() const { return !pathReferenceNames.empty(); }
    /// The first shown element of that path below the root, or else the first hidden one; empty without one.
    scene::Node TryGetObject(const scene::Node& root) const;
    /// In the loaded screen of that name, or in the bars for "NavigationMenu". Empty when it is not loaded.
    scene::Node TryGetComponent(std::string_view sceneName) const;

    RECORD(TutorialObjectPath, pathReferenceNames);
};

/// Where a rectangle of an overlay goes, given as a design with y pointing up: the anchors are fractions of the
/// parent, the pivot a fraction of the rectangle, and the position moves the pivot from the anchors' point.
struct TutorialRectTransformData
{
    TutorialVector2 localScale{1, 1};
    TutorialVector2 sizeDelta;
    TutorialVector2 anchorMin;
    TutorialVector2 anchorMax;
    TutorialVector2 anchoredPosition;
    TutorialVector2 pivot;

    void LoadRectTransformData(const scene::Node& rect) const;

    RECORD(TutorialRectTransformData, localScale, sizeDelta, anchorMin, anchorMax, anchoredPosition, pivot);
};

/// One highlighted target of a mask step.
struct TutorialMaskData
{
    /// Added to the target's width and height.
    TutorialVector2 padding;
    /// The highlight follows the target; otherwise it stands where its layouts put it.
    bool useSceneTargetable = true;
    TutorialObjectPath targetPath;
    bool swapSprites = false;
    bool highlightEnabled = true;
    bool pressedEnabled = false;
    bool touchEnabled = true;
    /// The step waits for the player to press the target.
    bool buttonEnabled = true;
    /// Turn the hand over, top to bottom or left to right.
    bool touchInvertX = false;
    bool touchInvertY = false;
    /// Image keys, by index.
    std::vector<std::string> sprites;
    std::vector<TutorialRectTransformData> rectTransformsData;
    std::vector<TutorialRectTransformData> sceneRectTransformsData;

    void OnStepEnter(const TutorialData& tutorial, const TutorialStep& step);
    void OnStepExit() { mTargetSceneRect = {}; }
    bool IsComplete() const { return !buttonEnabled || mIsComplete; }
    void MarkComplete() { mIsComplete = true; }
    const std::vector<TutorialRectTransformData>& GetRectsTransformData() const
    {
        return useSceneTargetable ? sceneRectTransformsData : rectTransformsData;
    }
    bool IsRectTransformsDataValid() const { return !GetRectsTransformData().empty(); }
    bool IsSwappableSpritesDataValid() const { return !sprites.empty(); }
    const scene::Node& TryGetTarget() const { return mTargetSceneRect; }
    TutorialVector2 GetPadding() const { return padding; }

    RECORD(TutorialMaskData, padding, useSceneTargetable, targetPath, swapSprites, highlightEnabled, pressedEnabled,
           touchEnabled, buttonEnabled, touchInvertX, touchInvertY, sprites, rectTransformsData,
           sceneRectTransformsData);

private:
    scene::Node mTargetSceneRect;
    /// Never reset: a step entered again before a reload needs no second press.
    bool mIsComplete = false;
};

namespace TutorialGameUtility
{

/// Fits the target over the source, grown by the padding, and centres it on the source.
void CopyTransformWithOffset(const scene::Node& source, const scene::Node& target, float paddingWidth,
                             float paddingHeight);
/// Each rectangle takes the layout of its index. A layout without its rectangle is skipped.
void LoadRectTransformsData(const std::vector<TutorialRectTransformData>& layouts,
                            const scene::Many<scene::Node>& rectangles);
/// Each image takes the picture of its index, and is shown only when it has one.
void LoadSwappableSprites(const std::vector<std::string>& sprites, const scene::Many<scene::Image>& images);

}

}
