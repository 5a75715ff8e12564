#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The things that a manager can do to get ready for a league match.
ENUM(MatchPrepCategory, WatchAd, Scout, EquipHighestOVRPlayers, Train, FullFitness, FieldersCorrectPosition,
     ReviewStrategies, PlayQuickMatches, MatchPrepCompleted, Count);

}
