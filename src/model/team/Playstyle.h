#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The two fields that a club sets: one for the powerplay overs and one for the rest of the innings.
ENUM(Playstyle, Guardplay, Powerplay, Count);

}
