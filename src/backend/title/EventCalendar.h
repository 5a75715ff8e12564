#pragma once

#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"

// The built-in events have fixed dates, so the backend repeats them in a cycle. In these blocks each event is at the
// run that is under way, or else at its next.

namespace backend
{

model::StoreEventDesignData StoreEventsAt(DateTime now);
model::TradeChallengeDesignData TradeChallengesAt(DateTime now);

}
