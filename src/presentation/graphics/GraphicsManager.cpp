#include "presentation/graphics/GraphicsManager.h"

#include "platform/scene/Window.h"
#include "presentation/graphics/KitScene.h"

namespace presentation
{

GraphicsManager::GraphicsManager() = default;

GraphicsManager::~GraphicsManager()
{
    mRoutines.StopAll();
    mGraphicsScenes.clear();
    mViews.clear();
}

void GraphicsManager::Setup()
{
    mRoutines.Start(Load());
}

Routine GraphicsManager::Load()
{
    mIsReady = false;
    mGraphicsScenes.clear();
    mGraphicsScenes.resize(renderScenes.size());
    for (size_t i = 0; i < renderScenes.size(); ++i)
    {
        // Built a frame after it is asked for, as a scene that loads would be.
        co_await NextFrame();
        auto& view = *mViews.emplace_back(std::make_unique<scene::View3D>(scene::Window::instance().canvas()));
        view.SetVisible(false);
        if (renderScenes[i] == "KitScene")
            mGraphicsScenes[i] = std::make_unique<KitScene>(view);
        if (mGraphicsScenes[i])
            mGraphicsScenes[i]->Setup();
    }
    mIsReady = true;
}

}
