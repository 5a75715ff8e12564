/*
 * Switches the step groups of a node on or off to match a tutorial's progress. Enabling the node
 * registers a listener and applies the present status at once, since steps entered earlier are not
 * announced again. Later events pass through the same update until the node is disabled or
 * destroyed.
 */
#include "ui/framework/tutorial/TutorialActivateObjects.h"

#include "game/Game.h"
#include "ui/framework/tutorial/TutorialManager.h"

namespace ui
{

TutorialActivateObjects::~TutorialActivateObjects()
{
    StopListening();
}

void TutorialActivateObjects::OnEnable()
{
    if (!game::Game::isActive() || !TutorialManager::exists() || !TutorialManager::instance().IsAnyTutorialActive())
        return;
    TutorialManager& tutorials = TutorialManager::instance();
    mActive = true;
    tutorials.RegisterTutorialEventListener(this, [this](const TutorialEvent& event) { OnTutorialEvent(event); });
    UpdateState(tutorials.GetStatusEvent());
}

void TutorialActivateObjects::OnDisable()
{
    StopListening();
}

void TutorialActivateObjects::StopListening()
{
    // Clearing the flag first makes a second call do nothing, as when destruction follows
    // disabling.
    if (std::exchange(mActive, false) && TutorialManager::exists())
        TutorialManager::instance().UnregisterTutorialEventListener(this);
}

void TutorialActivateObjects::OnTutorialEvent(const TutorialEvent& event) const
{
    if (node.activeInHierarchy())
        UpdateState(event);
}

void TutorialActivateObjects::UpdateState(const TutorialEvent& event) const
{
    const TutorialEventSystemType type = event.TryGetTutorialEventSystemType();
    if (type != TutorialEventSystemType::StepOnEnter_HandledBySystem &&
        type != TutorialEventSystemType::GetStatus_HandledBySystem)
        return;
    if (event.tutorialID != node.GetInt("tutorialID"))
        return;
    // With groups of `stepID` 2 and 5, an event for step 3 shows the first and hides the second.
    for (const scene::Node& step : steps)
        step.SetActive(event.tutorialStepID >= step.GetInt("stepID"));
}

}
