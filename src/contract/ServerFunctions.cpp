#include "contract/ServerFunctions.h"

#include "contract/WireDefinition.h"

namespace contract
{

#define DEFINE_WIRE(Function, ...) template struct Wire<AzureFunction::Function>;
SERVER_FUNCTIONS(DEFINE_WIRE)

std::span<const AzureFunction> CalledFunctions()
{
#define LIST(Function, ...) AzureFunction::Function,
    static constexpr AzureFunction kFunctions[] = {SERVER_FUNCTIONS(LIST)};
    return kFunctions;
}

std::optional<AzureFunction> ParseFunctionName(std::string_view name)
{
    // Some names hold an underscore of their own, but only a postfix goes on with digits and dots alone.
    const size_t underscore = name.rfind('_');
    const bool hasPostfix =
        underscore != name.npos && name.find_first_not_of("0123456789.", underscore + 1) == name.npos;
    return EnumFromName<AzureFunction>(hasPostfix ? name.substr(0, underscore) : name);
}

}
