#pragma once

#include "foundation/util/Enum.h"

namespace model
{

ENUM(MissionType, Newcomer_Starter, Newcomer_Challenger, Daily, Weekly, Count);

/// The first steps that the starter mission counts. A step's value is the id of its mission row.
ENUM(PlayerMissionCriteria, NewcomerCount = 12, StarterMissionStart = 31, SwapStarter, ChangedFieldSetup,
     ChangedTactics, OpenedPack, TrainedPlayer, AuctionedPlayer, BoughtPlayer, PlayedQuickMatch,
     CompletedMatchPreparation, SoldPlayer, AdjustedBattingOrder, AdjustedBowlingOrder);

/// The series of end-of-season missions.
ENUM(EOSMissionType, OVR, Tier, LeagueWins, SoftCurrencyEarnings, PlayerPicksEarned, TraitsCollected, Count);

}
