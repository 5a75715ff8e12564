/*
 * Pools overlay nodes by template name: the first request loads a node, later ones only show or
 * hide it and move it to the front. Hiding leaves the entry in the pool, so the same name brings
 * the same node back.
 */
#include "ui/framework/tutorial/TutorialSceneManager.h"

#include "platform/scene/Window.h"

#include <algorithm>

namespace ui
{

void TutorialSceneManager::OnDestroy()
{
    // A newer manager may already have registered itself, and its pointer must survive the older
    // one's end.
    if (mInstance == this)
        mInstance = nullptr;
}

scene::Node TutorialSceneManager::TakeInstance(const std::string& templateName, bool active)
{
    if (templateName.empty())
        throw std::invalid_argument("[TutorialSceneManager] CreateOrGetTemplateInstance - Template is missing");
    // A new name inserts an empty node, which the load below fills in place through the reference.
    scene::Node& instance = templatePool[templateName];
    if (!instance)
        instance = scene::Window::instance().Load(templateName, templateContainer, active);
    instance.SetActive(active);
    instance.SetAsLastSibling();
    return instance;
}

void TutorialSceneManager::DisableInstance(const scene::Node& instance) const
{
    if (!instance)
        throw std::invalid_argument("[TutorialSceneManager] DisablePrefanceInstance - Instance is null");
    if (std::ranges::none_of(templatePool, [&](const auto& pooled) { return pooled.second == instance; }))
        throw std::invalid_argument("[TutorialSceneManager] DisablePrefanceInstance - Instance not found");
    instance.SetActive(false);
}

void TutorialSceneManager::DisableAllInstances() const
{
    for (const auto& [name, instance] : templatePool)
        instance.SetActive(false);
}

}
