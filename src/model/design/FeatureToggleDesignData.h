/*
 * Keeps a table of named on/off switches and the match mode together as one title-data block.
 * Callers ask by enum value or by name, and both ways read the same map.
 */
#pragma once

#include "model/design/MatchMode.h"
#include "model/design/TitleData.h"

#include <map>
#include <string>

namespace model
{

// The names of these enumerators are the keys of `featureToggle`, so renaming one detaches it from
// entries stored under the old name.
ENUM(Features, AdTargetedIOS, AdTargetedIOSOnBoot, AdTargetedIOSDialog, OnlineCompetitions,
     OnlineCompetitionsOnlinePlay, FriendsSystem, FriendsLeagues, BotsFullHalfTimeTacticsPool, DeviceTimeChangeChecker,
     AzureAnalytics, MentalitySim, StoreCosmetics, TournamentEvents, AdjustMultiCurrency, OfflineEventMatchOnly,
     ShowAllBundles, SubscriptionVIPFix, AdsEarlySetup, StadiumPrestige, PlaybackSpeed, StarLeague, InterstitialAds,
     MatchTickets, Players3D, UseANRSupervisor, EnableFacebookLogin, EnableGoogleLogin, EnableAppleLogin, UsePlayerKit,
     AdSetupOnBoot, InterstitialAdsiOS, InterstitialAdsAndroid, EnergyBar, UseCricketerLicensedNames, UseIronSourceAds,
     UseAppLovinAds, AuctionSellLikeihood, SoftUpdateRewards, EnableRequestReviews, AchievementsIOS,
     AchievementsAndroid, TradeChallenges, TradeChallengeUpsell, SendLatencyReport, SendBehaviourReport);

/// Switches features of the client on and off, and chooses how matches are presented.
struct FeatureToggleDesignData : TitleData
{
    using Features = model::Features;
    using MatchMode = model::MatchMode;

    static constexpr TitleBlock kBlock = TitleBlock::FeatureToggleDesignData;
    static auto instance() { return GetInstance<FeatureToggleDesignData>(); }

    FeatureToggleDesignData();

    /// By the feature's name. A feature that is left out is off.
    std::map<std::string, bool, std::less<>> featureToggle;
    MatchMode matchMode = MatchMode::Live;

    bool IsFeatureActive(Features feature) const;
    // Reads the map alone, so the debug override for `ShowAllBundles` does not apply to a lookup
    // by name.
    bool IsFeatureActive(std::string_view feature) const;

    bool matchModeShowIntro() const { return matchMode == MatchMode::Quick; }
    // Depends on the order of `MatchMode`: the three present modes compare at or below `Quick`,
    // and one added after it would not.
    bool matchModeWaitNotifications() const { return matchMode <= MatchMode::Quick; }

    RECORD(FeatureToggleDesignData, featureToggle, matchMode);
};

}
