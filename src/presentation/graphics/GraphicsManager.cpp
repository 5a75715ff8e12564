#include "presentation/graphics/GraphicsManager.h"

#include "platform/scene/Window.h"
#include "presentation/graphics/KitScene.h"

namespace presentation
{

GraphicsManager::GraphicsManager() = default;

GraphicsManager::~GraphicsManager()
{
    mRoutines.StopAll();
    graphicsScenes.clear();
    mViews.clear();
}

void GraphicsManager::Setup()
{
    mRoutines.Start(Load());
}

Routine GraphicsManager::Load()
{
    mIsReady = false;
    // A scene that is loaded already is set up again rather than built a second time.
    std::vector<std::unique_ptr<GraphicsScene>> loaded = std::exchange(graphicsScenes, {});
    loaded.resize(renderScenes.size());
    graphicsScenes.resize(renderScenes.size());
    for (size_t i = 0; i < renderScenes.size(); ++i)
    {
        if (!loaded[i])
        {
            // Built a frame after it is asked for, as a scene that loads would be.
            co_await NextFrame();
            auto& view = *mViews.emplace_back(std::make_unique<scene::View3D>(scene::Window::instance().canvas()));
            view.SetVisible(false);
            if (renderScenes[i] == "KitScene")
                loaded[i] = std::make_unique<KitScene>(view);
        }
        graphicsScenes[i] = std::move(loaded[i]);
        if (graphicsScenes[i])
            graphicsScenes[i]->Setup();
    }
    mIsReady = true;
}

}
