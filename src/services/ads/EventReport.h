#pragma once

#include "platform/device/Adverts.h"
#include "services/core/EventDispatcher.h"

namespace services
{

/// Turns the steps of an advert's life into funnel events for the events service.
class EventReport
{
public:
    explicit EventReport(EventDispatcher& dispatcher) : mDispatcher(dispatcher) {}

    void StartLoad(device::AdFormat format, const std::string& mediator) const;
    /// An advert counts as shown at its impression, so some events are no step of the funnel.
    void Report(const device::AdEvent& event, const std::string& mediator) const;

    bool EventLogging = false;

private:
    void Submit(device::AdFormat format, std::string_view step, Json payload, const std::string& mediator) const;

    EventDispatcher& mDispatcher;
};

}
