#pragma once

#include <memory>
#include <vector>

namespace model
{

class Cricketer;

/// Cards are shared with the screens and matches that show them, which may outlast a rebuild of the squad.
using CricketerPtr = std::shared_ptr<Cricketer>;
using CricketerList = std::vector<CricketerPtr>;

}
