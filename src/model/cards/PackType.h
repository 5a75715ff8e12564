#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The kind of a pack, which chooses its pictures, its colours and the edition of its special cards.
ENUM(PackType, Basic, Bronze, Silver, AllSilver, ProSilver, SilverSingle, GoldSingle, Gold, AllGold, ProGold,
     PremiumGold, EliteGold, TOTS, MegaElite, ElitePremiumMega, PlayerPicks, PlayerPicksMega, NewSeason, Tutorial,
     Heatwave, Heroes, FestivalOfCricket, Celebration, NewOver, GalaxyStars, Supernatural, Snowbowl, PremiumGoldSingle,
     EliteGoldSingle, AdSilverSingle, TradeChallenge, Embers, AllRounderElite, PrimeKeepers, SuperSloggers,
     BowlingTitans, Count);

/// Whether a pack's drop-rate text lists one table, or the main and premium tables together.
ENUM(PackTextDisplayType, Normal, Merge);

}
