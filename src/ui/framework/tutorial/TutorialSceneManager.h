#pragma once

#include "platform/scene/Behaviour.h"

#include <map>

namespace ui
{

/// The root of the tutorial's overlay, above the screens and the dialogs. It keeps one instance of each overlay
/// template, made on first use and then only shown and hidden.
class TutorialSceneManager : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Null while the overlay is not loaded.
    static TutorialSceneManager* instance() { return mInstance; }

    /// The pooled instance of the template, shown or hidden, and above the others.
    template <class T>
    T* CreateOrGetTemplateInstance(const std::string& templateName, bool active)
    {
        return scene::Attach<T>(TakeInstance(templateName, active));
    }
    void DisableInstance(const scene::Node& instance) const;
    void DisableAllInstances() const;

private:
    void OnCreate() override { mInstance = this; }
    void OnDestroy() override;
    scene::Node TakeInstance(const std::string& templateName, bool active);

    static inline TutorialSceneManager* mInstance = nullptr;
    const scene::Node templateContainer{this, "templateContainer"};
    std::map<std::string, scene::Node> templatePool;
};

}
