#pragma once

#include "contract/AzureFunction.h"
#include "contract/ClientCall.h"
#include "contract/Signature.h"
#include "foundation/json/Json.h"

#include <functional>
#include <map>
#include <variant>

namespace backend
{

class Career;
struct World;

/// The moments at which a family of functions can have its own rules run.
enum class CareerEvent
{
    /// Every record has just been made. `WeekStarted` and `DayStarted` follow.
    Created,
    /// A call of a career that exists is about to run, before any day or week turns: the records are as the last call
    /// left them.
    CallStarting,
    /// The first call of a later week is about to run, and the weekly counters still hold the old week's values.
    WeekEnding,
    /// These two come before the first call of a later week or day, once however many have passed.
    WeekStarted,
    DayStarted,
    /// Within the day's first `OnNewDayLogin`.
    FirstLoginOfDay,
    /// A call has changed something. Records that its result shares have not been written out yet.
    Changed,
};

/// What a caller must have before a handler is run.
enum class Needs
{
    Login,
    Career,
};

/// The table of what the backend answers. A handler takes and gives the records that the contract names:
///
///     ResultOf<F> Handler(Career& career, const RequestOf<F>& request);
///
/// One that has no use for its request leaves that parameter out.
class Handlers
{
public:
    using Call = std::variant<contract::ClientCall, contract::AzureFunction>;
    using Rule = std::function<void(Career&)>;

    struct Handler
    {
        Needs needs = Needs::Career;
        /// One of the two is set.
        std::function<Json(Career&, const Json&)> forPlayer;
        std::function<Json(World&, const Json&)> forAnyone;
    };

    template <auto Name, class Function>
    void Add(Function function, Needs needs = Needs::Career)
    {
        Insert(Name, {.needs = needs, .forPlayer = [function](Career& career, const Json& json) {
                          const contract::ResultOf<Name> result = Invoke<Name>(function, career, json);
                          Finish(career);
                          return contract::Wire<Name>::WriteResult(result);
                      }});
    }

    /// For the calls that come without a session. The handler takes the `World` in place of a career.
    template <auto Name, class Function>
    void AddPublic(Function function)
    {
        Insert(Name, {.forAnyone = [function](World& world, const Json& json) {
                   return contract::Wire<Name>::WriteResult(Invoke<Name>(function, world, json));
               }});
    }

    /// The rules of one event run in the order in which they were added.
    void On(CareerEvent event, Rule rule) { mRules.emplace(event, std::move(rule)); }

    void Raise(CareerEvent event, Career& career) const;
    /// Null for a call that nothing answers.
    const Handler* Find(Call call) const;

private:
    template <auto Name, class Function, class Context>
    static contract::ResultOf<Name> Invoke(const Function& function, Context& context, const Json& json)
    {
        [[maybe_unused]] const contract::RequestOf<Name> request = contract::Wire<Name>::ReadRequest(json);
        if constexpr (std::is_invocable_v<Function, Context&>)
            return function(context);
        else
            return function(context, request);
    }

    static void Finish(Career& career);
    void Insert(Call call, Handler handler);

    std::map<Call, Handler> mHandlers;
    std::multimap<CareerEvent, Rule> mRules;
};

}
