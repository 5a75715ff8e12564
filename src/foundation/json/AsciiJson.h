#pragma once

#include "foundation/json/Json.h"

inline namespace foundation
{

/// On one line without blanks, as `Json::Dump` writes it, but with every character outside printable ASCII as a `\u`
/// escape, for peers that read nothing else.
std::string DumpAscii(const Json& value);

}
