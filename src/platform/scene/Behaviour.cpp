/*
 * Ties a behaviour's frame actions and routines to whether its element is active. Actions are
 * stored when they are added and connected to the frame loop only while the behaviour is enabled,
 * so those added in `OnCreate` wait for `SetEnabled`.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/qt/Attachments.h"

namespace scene
{

void Behaviour::EveryFrame(std::function<void()> action)
{
    mFrameActions.push_back({false, std::move(action)});
    ConnectFrameActions();
}

void Behaviour::EveryLateFrame(std::function<void()> action)
{
    mFrameActions.push_back({true, std::move(action)});
    ConnectFrameActions();
}

void Behaviour::ConnectFrameActions()
{
    for (auto& [isLate, action, connection] : mFrameActions)
    {
        FrameLoop& loop = FrameLoop::instance();
        // Runs over the whole list on each change; assigning replaces the earlier connection, and
        // an empty one takes its place while disabled.
        connection = mIsEnabled ? (isLate ? loop.lateUpdate : loop.update).Connect(action) : Connection();
    }
}

void Behaviour::SetEnabled(bool isEnabled)
{
    // Repeating the present state calls no hook.
    if (std::exchange(mIsEnabled, isEnabled) == isEnabled)
        return;
    ConnectFrameActions();
    if (isEnabled)
        return OnEnable();
    // Routines stop before `OnDisable`, so the hook finds none of them running.
    routines.StopAll();
    OnDisable();
}

void Adopt(std::unique_ptr<Behaviour> behaviour)
{
    // The item is fetched first, because the behaviour is moved away in the next statement.
    QQuickItem* item = behaviour->node.item();
    Attachments::Of(item).Add(std::move(behaviour));
}

}
