/*
 * Finds a mask's target in the loaded interface and places overlay rectangles and images, either
 * from a stored design or over a live element. A mask looks its target up once, when its step is
 * entered, and holds the node until the step is left; an empty result therefore stays empty until
 * the next entry. The free functions at the end keep no state and write straight to the nodes they
 * are given.
 */
#include "ui/framework/tutorial/TutorialMaskData.h"

#include "foundation/util/Debug.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/tutorial/TutorialData.h"

namespace ui
{

scene::Node TutorialObjectPath::TryGetObject(const scene::Node& root) const
{
    if (!IsValid() || !root)
        return {};
    std::string path;
    // The separator goes in only once the path has text, so "Panel" and "Button" give
    // "Panel/Button".
    for (const std::string& name : pathReferenceNames)
        path += (path.empty() ? "" : "/") + name;
    const std::vector<scene::Node> found = root.FindDeep(path).Each();
    const auto shown = std::ranges::find_if(found, &scene::Node::activeInHierarchy);
    return shown != found.end() ? *shown : found.empty() ? scene::Node() : found.front();
}

scene::Node TutorialObjectPath::TryGetComponent(std::string_view sceneName) const
{
    if (!UIManager::exists())
        return {};
    const UIManager& manager = UIManager::instance();
    if (sceneName == TutorialStep::kAnyScreen)
        return manager.navigation ? TryGetObject(manager.navigation->node) : scene::Node();
    // A name that matches no screen ends the same way as a screen that is not loaded: with an
    // empty node.
    const auto screen = EnumFromName<game::Screen>(sceneName);
    const UIScreen* loaded = screen ? manager.GetScreen(*screen) : nullptr;
    return loaded ? TryGetObject(loaded->node) : scene::Node();
}

void TutorialRectTransformData::LoadRectTransformData(const scene::Node& rect) const
{
    if (!rect)
        return;
    const scene::Rect parent = rect.parent().rect();
    const auto lerp = [](float from, float to, float t) { return from + (to - from) * t; };
    // In the design, y points up from the parent's bottom.
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    // The anchors' span gives a share of the parent and sizeDelta is added to it. In a parent 1000
    // high, anchors 0 and 1 with a sizeDelta of -200 give 800; equal anchors leave sizeDelta as
    // the whole height.
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    const float pivotX = parent.width * lerp(anchorMin.x, anchorMax.x, pivot.x) + anchoredPosition.x;
    const float pivotY = parent.height * lerp(anchorMin.y, anchorMax.y, pivot.y) + anchoredPosition.y;
    rect.SetSize(width, height);
    // The position is the top left corner, so the pivot's share of the size is taken off again.
    // With a height of 800, pivot 0.5 and pivotY 550, the top is at 550 + 400 = 950 above the
    // parent's bottom, 50 below the top of a parent 1000 high.
    rect.SetPosition(scene::Point::FromYUp(pivotX - width * pivot.x, pivotY + height * (1 - pivot.y), parent.height));
    rect.SetScale(localScale.x);
}

void TutorialMaskData::OnStepEnter(const TutorialData&, const TutorialStep& step)
{
    if (!targetPath.IsValid())
        return;
    mTargetSceneRect = targetPath.TryGetComponent(step.sceneName);
    Debug::Log(mTargetSceneRect ? "True" : "False");
}

namespace TutorialGameUtility
{

void CopyTransformWithOffset(const scene::Node& source, const scene::Node& target, float paddingWidth,
                             float paddingHeight)
{
    if (!source || !target)
        return;
    const scene::Rect onCanvas = source.canvasRect();
    // The two nodes may have different parents, so the centre goes through canvas coordinates into
    // those of the target's parent.
    const scene::Point centre = target.parent().FromCanvas(onCanvas.center());
    const float width = onCanvas.width + paddingWidth;
    const float height = onCanvas.height + paddingHeight;
    target.SetSize(width, height);
    // Taking off half the grown size splits the padding evenly: a source 100 wide with padding 20
    // gives 120, 10 more on either side.
    target.SetPosition({centre.x - width / 2, centre.y - height / 2});
}

void LoadRectTransformsData(const std::vector<TutorialRectTransformData>& layouts,
                            const scene::Many<scene::Node>& rectangles)
{
    for (int i = 0; i < std::ssize(layouts); ++i)
        layouts[i].LoadRectTransformData(rectangles[i]);
}

void LoadSwappableSprites(const std::vector<std::string>& sprites, const scene::Many<scene::Image>& images)
{
    // The keys set the count, so images beyond the last key keep their picture and visibility.
    for (int i = 0; i < std::ssize(sprites); ++i)
    {
        const scene::Image image = images[i];
        if (!sprites[i].empty())
            image.SetSprite(sprites[i]);
        image.SetActive(!sprites[i].empty());
    }
}

}

}
