#pragma once

#include "foundation/json/Record.h"
#include "model/design/DataVersion.h"

#include <string>

// A user record in a result is a complete new copy, and replaces the held one whole. Null leaves the held one as it is.

namespace contract
{

/// Base of every request to a server function, and the whole request of one that takes no argument.
struct RequestBase
{
    std::string version = model::DataVersion();

    RECORD(RequestBase, version);
};

}
