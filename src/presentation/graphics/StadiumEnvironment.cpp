/*
 * Publishes the sun and fade settings to ShaderGlobals and picks which decorations of a stand are
 * visible. The two controllers only read their own fields, so they can run each frame in either
 * order. SetBannersAndFlags hides everything first and then shows a random share, so calling it
 * again starts afresh.
 */
#include "presentation/graphics/StadiumEnvironment.h"

#include "engine/delivery/FastRandom.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/ShaderGlobals.h"

#include <cmath>

namespace presentation
{

void EnvironmentController::Update() const
{
    if (!sunLight)
        return;
    const scene::Vec3 forward = sunLight.forward();
    ShaderGlobals& globals = ShaderGlobals::instance();
    globals.Set("_SunLightDir", ShaderGlobals::Vector{forward.x, forward.y, forward.z, 0});
    globals.Set("_SpecularColor", specularColor);
}

void EnvironmentFadeController::Apply() const
{
    ShaderGlobals& globals = ShaderGlobals::instance();
    globals.Set("_FadeColor", fadeColor);
    globals.Set("_FadeCenter", ShaderGlobals::Vector{center.x, center.y, center.z, 0});
    globals.Set("_FadeNoise", noise);
    globals.Set("_HeightFadeNear", nearHeightDistance);
    globals.Set("_HeightFadeFar", farHeightDistance);
    using Level = GraphicsQualityManager::Level;
    // Without a manager the level counts as medium, which takes the ordinary distances below.
    const Level level =
        GraphicsQualityManager::exists() ? GraphicsQualityManager::instance().currentQuality() : Level::Medium;
    const bool isNear = level > Level::Low;
    globals.Set("_FadeNear", isNear ? nearDistance : lowQualityNearDistance);
    globals.Set("_FadeFar", isNear ? farDistance : lowQualityFarDistance);
}

void StadiumStandVisualController::SetBannersAndFlags(bool inEnabled, float inPercentage, engine::FastRandom& inRandom,
                                                      std::vector<scene::Object3D>* inFlares)
{
    for (const auto* group : {&banners, &flags, &particles})
        for (const scene::Object3D& object : *group)
            object.SetVisible(false);
    for (const scene::Object3D& flare : flares)
    {
        flare.SetVisible(false);
        if (inFlares)
            inFlares->push_back(flare);
    }
    for (const scene::Object3D& flag : bigFlags)
        flag.SetVisible(false);
    if (!inEnabled)
        return;
    for (const auto* group : {&banners, &flags, &bigFlags})
    {
        if (group->empty())
            continue;
        // Drawing from a copy and erasing each pick means that no object is chosen twice, and the
        // group itself stays whole.
        mUsableBanners = *group;
        // Halves go to the even count.
        const auto count = static_cast<int>(std::nearbyint(static_cast<float>(group->size()) * inPercentage));
        // With a share of 0.7, 32 banners give 22 and 6 big flags give 4. A share above 1 ends
        // when the copy is empty.
        for (int i = 0; i < count && !mUsableBanners.empty(); ++i)
        {
            const int pick = inRandom.RangeIntExclusive(0, static_cast<int>(mUsableBanners.size()));
            mUsableBanners[static_cast<size_t>(pick)].SetVisible(true);
            mUsableBanners.erase(mUsableBanners.begin() + pick);
        }
        mUsableBanners.clear();
    }
}

}
