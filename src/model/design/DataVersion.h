#pragma once

#include <string>
#include <string_view>

namespace model
{

/// All patches of a release share their data: "2025.5.1" gives "2025.5.0". Fewer than three parts give nothing.
std::string DataVersionOf(std::string_view applicationVersion);

/// This build's data version. It stamps every request, ends the title-data keys and names the store catalogue.
const std::string& DataVersion();

}
