/*
 * Defines the vocabulary of analytics: event names, the sources and uses of virtual currency, and
 * the facts of a tutorial step. As the names themselves go out, renaming a member changes the data
 * that the services receive, however odd its spelling looks.
 */
#pragma once

#include "foundation/util/Enum.h"

namespace services
{

// The services receive the members' names as they stand.

ENUM(AnalyticsEvent, WalletAppstart, WalletAdview, WalletAppclose, WalletSeasonEnd, WalletIap, TutorialDuration,
     TutorialSessionEnd, TutorialInterviewsEnd, OnFindMatch, ZoomStepPinch, PlayerSigned, OnMatchEnd, InitialBenchmark,
     UserLogin, ClientError, Download, SessionStart, SessionEnd, VersionChange, PackReveal, SquadChange, PlayerRelease,
     PlayerUpgrade, PlayerProUpgrade, PlayerTraining, PlayerScouting, PlayerPurchase, PlayerFitness, PlayerInjury,
     AllPlayerFitness, TutorialStep, LeagueMatchEnd, LeagueSeasonEnd, CupStart, CupEnd, CupMatchEnd, StorePurchase,
     StadiumUpgrade, StadiumReward, SignSponsor, SponsorComplete, FreeReward, MatchStart, MatchPlaystyle, MatchTeamTalk,
     MatchMentalities, MatchGoalEvent, MatchOpposition, MatchStateEvent, MatchFormation, UserReferred);

/// Where virtual currency was earned.
ENUM(VCEEvent, CareerRoad, MatchReward, CompetitionReward, DailyReward, SoftCurrencyPurchase, HardCurrencyPurchase,
     FreeReward, VideoReward, StadiumReward, PlayerRelease, SponsorReward, VIPDailyReward, VIPPassReward,
     LeaderboardReward, StoreBundlePurchase, FriendReferral, PrizeShotReward, EventMatchReward, WeeklyObjectiveReward,
     PassiveIncome, IAPPackReward, MatchPackReward, Count);

/// What virtual currency was spent on.
ENUM(VCPEvent, Pack, PlayerPurchase, PlayerUpgrade, PlayererFitness, StadiumUpgrade, StadiumUpgradeRush, Training,
     TrainingRush, Scouting, ScoutingRush, ScoutingPlayererPurchase, CompetitionEntry, MatchScoutOpponent,
     TeamCustomisationChangeTeamName, SoftCurrencyPurchase, BiomeChange, EventBuyback, EventUnlockPremium, KitPurchase,
     MatchRewardPackRush, DailyReward, Count);

/// A step of a tutorial, as analytics describes it.
struct TutorialStepFacts
{
    // AnalyticsManager::OnTutorialStepFinished compares tutorialId with this: a finished step of
    // tutorial 1 goes to appsflyer as well as tarnwick, one of tutorial 2 to tarnwick alone.
    static constexpr int kGuidedTutorial = 1;

    // The default 0 differs from kGuidedTutorial, so facts left unfilled do not count as the
    // guided tutorial.
    int tutorialId = 0;
    int stepId = 0;
    std::string name;
    bool sendAnalytics = false;
};

}
