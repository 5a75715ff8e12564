#pragma once

#include "foundation/util/Enum.h"
#include "model/team/CricketerList.h"

#include <functional>

/// Orders lists of cards for the screens. Equal cards keep their order, whichever the direction.
namespace ui::PlayerSortUtility
{

/// `ExpertiseCount`, `AVGRating`, `ExpiresIn` and `Potential` find all cards equal.
ENUM(SortMode, None = -1, Position, OVR, Name, ExpertiseCount, AVGRating, Nationality, Age, ExpiresIn, Potential,
     PositionStatus, Rarity, Count);

/// Negative when the first card comes first, and 0 when they are equal.
using Comparison = std::function<int(const model::Cricketer&, const model::Cricketer&)>;

int SortBy(SortMode mode, const model::Cricketer& a, const model::Cricketer& b);
void SortPlayers(model::CricketerList& cards, SortMode mode, bool ascending);
void SortPlayersCustom(model::CricketerList& cards, const Comparison& comparison, bool ascending);

}
