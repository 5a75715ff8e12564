#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// Everything that may want the player's attention, as a badge on a screen or as a message on the device.
ENUM(Notification, SponsorAvailable = 1, SponsorRewardToCollect, NewKit, NewBadge, FootballerMatchSelectableCritical,
     FootballerUpgradeAvailable, CareerXPRewardToCollect, MatchIncomeToCollect, TrainingCompleted, ScoutingCompleted,
     VIPRewardsAvailable, CompetitionMatchToRevealResult, CompetitionMatchToPlay, PackAvailableToOpen,
     FriendReferralRewardAvailable, LatestNews, UpgradeWicket, UpgradeAllRounder, UpgradeBatter, UpgradeBowler,
     LeaderboardRewardToCollect, ZendeskUpdate, CupAvailableToJoin, NewBundle, WeeklyObjectiveRewardToCollect,
     WickedKeeperUpgradeAvailable, BatterUpgradeAvailable, BowlerUpgradeAvailable, AllRounderUpgradeAvailable,
     LoginAdReward, StarterMissionClaimable, ChallengerMissionClaimable, DailyMissionClaimable, WeeklyMissionClaimable,
     SellablePlayers, ListingPlayers, ExpiredPlayers, SoldPlayers, CupMatchReminder, Session, FirstMessageOfDay,
     EveningMessage, EnergyRecharged, QuickMatchRewardsReady, QuickMatchReminder, QuickMatchRewardsReminder,
     DailyMissionRefresh, WeeklyMissionRefresh, NewcomerMissionIncomplete, MatchPreparationIncomplete,
     SeasonResetReminder1, SeasonResetReminder2, SeasonResetReminder3, SeasonResetShopOpen, NewSeason, LowCohesion,
     SquadUpgrade, AdReset, LowFitness, LowFocus, ListingSold, ListingExpired, OppNotScouted, CloseToTierUp, NewPacks,
     NewBundles, NewRarity, Random, CaptainReminder, StrategyReminder, TutorialPackToOpen, PowerPlayUpgradeAvailable,
     NormalPlayUpgradeAvailable, PTCReminder, PTCNew, TrainingComplete, NewLeague, FormationUpgradeAvailable,
     QuickMatchesAvailable, DailyLoginFreeRewardsAvailable, StoreFreeRewardsAdsAvailable,
     StoreFreeRewardsPlayerAdAvailable, Count);

/// The area of the game that a message is about. The planner rotates between them.
ENUM(GameFeature, Missions, QuickMatch, MatchPreparation, SeasonReset, Squad, Store, Marketplace, CareerRoad,
     Engagement, TradeChallenges, Count);

/// Who raises a message: the device or the backend.
ENUM(NotificationTriggerLocation, Local, Server);

/// The channel that a message is posted to.
ENUM(NotificationGroupType, Reminders, SpecialOffers, Remote, Count);

/// The moment of a match that a message belongs to.
ENUM(MatchFeature, PreMatch, MatchStart, MatchUpdate, CrowdResponse, InningsReview, MatchEnd, Count);

ENUM(MatchNotification, PreMatchReminder, MatchStarted, InningsReview, MatchResult, Count);

}
