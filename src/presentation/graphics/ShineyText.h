#pragma once

#include "foundation/util/Random.h"
#include "platform/scene/Elements.h"

#include <string>

namespace presentation
{

/// Flashes that twinkle over a label: the look of a VIP's name. It can be put on any label and taken off again.
class ShineyText : public scene::Behaviour
{
public:
    struct FlashData
    {
        /// The game time before which the flash waits, unseen.
        float timer = 0;
        float opacity = 0;
    };

    using Behaviour::Behaviour;

    static void AddComponent(const scene::Label& label);
    static void RemoveComponent(const scene::Label& label);
    /// Whether the label shines now.
    static bool Shines(const scene::Label& label);

    float fadeSpeed = 2;
    scene::Tint flashColor{1, 235.0f / 255, 4.0f / 255, 1};
    scene::Sprite flashSprite;
    float flashMinScale = 0.25f, flashMaxScale = 0.5f;

    /// Where `inValue` starts in the label's text as it shows, its markup left out, in UTF-16 units; -1 when it is not
    /// found. A match that breaks off is not tried again from the character that broke it, and one still running at
    /// the end of the text counts.
    int IndexOfNoMarkup(std::string_view inValue) const;

    const scene::Node& overlay() const { return mOverlay; }
    const std::vector<FlashData>& flashData() const { return mFlashData; }

private:
    void OnCreate() override;
    void Start();
    void Stop();
    void FitArea();
    void Twinkle();
    float Random01() { return RandomUtility::GetRandom01(mRandom); }
    float RandomScale() { return flashMinScale + (flashMaxScale - flashMinScale) * Random01(); }

    scene::Node mOverlay;
    std::vector<scene::Image> mActiveFlashes;
    std::vector<FlashData> mFlashData;
    std::string mCachedName;
    bool mIsShining = false;
    Random mRandom;
};

}
