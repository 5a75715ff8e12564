/*
 * Keeps one signal per event name, made on first use by either side, so publishing a name without
 * subscribers just adds an idle entry.
 */
#include "services/core/EventDispatcher.h"

#include "platform/core/Log.h"

namespace services
{

Connection EventDispatcher::AddSubscriber(const std::string& eventName, std::function<void(const Json&)> callback)
{
    return mEvents[eventName].Connect(
        [callback = std::move(callback)](const Json& argument) { RunAndLogExceptions([&] { callback(argument); }); });
}

void EventDispatcher::Publish(const std::string& eventName, const Json& argument)
{
    mEvents[eventName](argument);
}

}
