#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// How a match is played: against the clock, as a replay of such a match, or as a quick match.
ENUM(MatchMode, Live, Live_Replay, Quick);

}
