#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"
#include "platform/scene/View3D.h"

#include <memory>
#include <string>
#include <vector>

namespace presentation
{

/// The root of a render scene: a set-up for drawing off the screen, such as the kit's.
class GraphicsScene
{
public:
    virtual ~GraphicsScene() = default;
    virtual void Setup() {}
    virtual std::string name() const = 0;
};

/// Loads the render scenes at boot, one after the other, and sets each up. They stay for the whole process, each in
/// a 3D view of its own that is hidden until something shows it. It needs the `Window`.
class GraphicsManager : public SingleInstance<GraphicsManager>
{
public:
    static inline const std::vector<std::string> renderScenes = {"KitScene"};

    GraphicsManager();
    ~GraphicsManager();

    void Setup();
    bool isReady() const { return mIsReady; }

    template <class T>
    T* GetGraphicsScene(std::string_view name = {}) const
    {
        for (const auto& scene : graphicsScenes)
            if (T* match = dynamic_cast<T*>(scene.get()); match && (name.empty() || match->name() == name))
                return match;
        return nullptr;
    }

private:
    Routine Load();

    std::vector<std::unique_ptr<scene::View3D>> mViews;
    std::vector<std::unique_ptr<GraphicsScene>> graphicsScenes;
    bool mIsReady = false;
    RoutineOwner mRoutines;
};

}
