#pragma once

#include "foundation/json/Json.h"

namespace services
{

/// JSON as the events service speaks it.
namespace CompactJson
{

/// Plain ASCII without blanks, and each number in its shortest form: 250, not 250.0.
std::string Serialize(const Json& value);
/// Null for a text that is not JSON.
Json Deserialize(std::string_view text);

}

}
