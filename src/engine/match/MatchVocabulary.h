#pragma once

#include "foundation/util/Enum.h"

// The enumerations that the match, its players and the balance tables share.

namespace engine
{

ENUM(PitchType, Grass, Flat, Dry, Dusty);

/// A player's role for one ball, which picks his speeds and reach.
ENUM(PlayerType, Bowler, Fielder, Batsman, WicketKeeper);

/// The band of a player's overall rating. It is not the rarity of his card.
ENUM(SimRarity, Common, Great, Rare, Epic, Legendary);

/// How fast a watched match runs.
ENUM(SimSpeed, NotSet, VerySlow, Slow, Normal, Fast, VeryFast, SuperFast, ExtremeFast);

/// How strongly the phone shakes.
ENUM(MMVibration, None, VeryLow, Low, Medium, Warning, Failure);

}
