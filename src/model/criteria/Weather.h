#pragma once

#include "foundation/util/Enum.h"

/// Criteria may ask about the weather, although every match is played in the sun.
namespace model::Weather
{

ENUM(Weater, Rainy, Snowy, Sunny);

}
