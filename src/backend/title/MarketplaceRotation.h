#pragma once

#include "model/design/GlobalDataBlocks.h"

// The fixed-price marketplace follows from the time alone, so nothing of it is stored.

namespace backend
{

/// The number of the rotation that is on offer.
int MarketplaceRotationAt(DateTime now);

/// Some base cards of each rating band. An id always means the same listing. `turns` counts the developer's requests
/// for new listings, each of which gives another offer within the same rotation.
model::MarketplaceGlobalData MarketplaceOf(int rotation, int turns = 0);

int RotationOfListing(int listingID);

}
