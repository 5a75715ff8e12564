#pragma once

#include "model/design/GlobalDataBlocks.h"

// The fixed-price marketplace follows from the time alone, so nothing of it is stored.

namespace backend
{

/// The number of the rotation that is on offer.
int MarketplaceRotationAt(DateTime now);

/// Some base cards of each rating band. No two rotations share a listing's id.
model::MarketplaceGlobalData MarketplaceOf(int rotation);

}
