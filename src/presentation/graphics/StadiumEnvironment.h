#pragma once

#include "platform/scene/View3D.h"

#include <vector>

namespace engine
{
class FastRandom;
}

namespace presentation
{

/// Tells every material where the sun is and how shiny things are.
class EnvironmentController
{
public:
    scene::Light3D sunLight;
    scene::Tint specularColor{1, 1, 1};

    /// Every frame. Without a sun the shaders keep what they had.
    void Update() const;
};

/// Tells every material how the scene fades into the distance and with height, nearer at the lower qualities.
class EnvironmentFadeController
{
public:
    scene::Tint fadeColor{1, 0, 0, 1};
    scene::Vec3 center;
    scene::Texture3D noise;
    float nearDistance = 50;
    float farDistance = 200;
    float lowQualityNearDistance = 120;
    float lowQualityFarDistance = 282;
    float nearHeightDistance = 15.54f;
    float farHeightDistance = 96.6f;

    /// Every frame.
    void Apply() const;
};

/// Dresses one stand: hides its banners, flags and effects, then shows a share of the banners and flags.
class StadiumStandVisualController
{
public:
    std::vector<scene::Object3D> banners, flags, bigFlags;
    std::vector<scene::Object3D> particles, flares;

    /// The flares are hidden and handed to the caller, which starts those it wants.
    void SetBannersAndFlags(bool inEnabled, float inPercentage, engine::FastRandom& inRandom,
                            std::vector<scene::Object3D>* inFlares);

private:
    std::vector<scene::Object3D> mUsableBanners;
};

}
