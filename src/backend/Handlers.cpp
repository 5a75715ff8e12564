/*
 * Runs an event's rules in the order in which they were added, and finds the handler of a call.
 */
#include "backend/Handlers.h"

#include "backend/career/Career.h"

namespace backend
{

void Handlers::Raise(CareerEvent event, Career& career) const
{
    for (auto [rule, end] = mRules.equal_range(event); rule != end; ++rule)
        rule->second(career);
}

const Handlers::Handler* Handlers::Find(Call call) const
{
    const auto found = mHandlers.find(call);
    return found != mHandlers.end() ? &found->second : nullptr;
}

void Handlers::Finish(Career& career)
{
    career.Finish();
}

void Handlers::Insert(Call call, Handler handler)
{
    // A variant's key includes which enum it holds, so a client call and a function with equal
    // values do not clash.
    if (!mHandlers.emplace(call, std::move(handler)).second)
        throw std::logic_error("Two handlers for " + std::visit([](auto name) { return EnumName(name); }, call));
}

}
