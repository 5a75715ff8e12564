#pragma once

#include "foundation/json/Json.h"
#include "platform/core/Signal.h"

#include <map>

namespace services
{

/// Publishes events by name, so that the ad wrapper and the events client need not know each other.
class EventDispatcher
{
public:
    /// Carries an object with "event_name" and "payload" to the events client.
    static constexpr const char* kAnalyticsEvent = "analytics_event";

    /// An exception from the callback is logged, and the next subscriber still hears the event.
    Connection AddSubscriber(const std::string& eventName, std::function<void(const Json&)> callback);
    void Publish(const std::string& eventName, const Json& argument);

private:
    std::map<std::string, Signal<const Json&>> mEvents;
};

}
