/*
 * Expands the client call table twice: into one Wire instantiation per row, and into the array
 * behind UsedClientCalls.
 */
#include "contract/ClientCalls.h"

#include "contract/WireDefinition.h"

namespace contract
{

#define DEFINE_WIRE(Call, ...) template struct Wire<ClientCall::Call>;
CLIENT_CALLS(DEFINE_WIRE)

std::span<const ClientCall> UsedClientCalls()
{
#define LIST(Call, ...) ClientCall::Call,
    // Static storage keeps the returned span valid after the function ends.
    static constexpr ClientCall kCalls[] = {CLIENT_CALLS(LIST)};
    return kCalls;
}

}
