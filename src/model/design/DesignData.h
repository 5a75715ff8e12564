/*
 * Holds the balance values as plain public fields that other code reads directly. Single values
 * get their defaults here, while the constructor fills most of the tables, so a new object is
 * usable before any data is delivered. `RECORD` then names the fields that make up the record.
 * Several fields only make sense together, such as the fitness figures with their thresholds, or
 * the squad sizes with the formations.
 */
#pragma once

#include "model/cards/Nationality.h"
#include "model/design/DesignDataRows.h"
#include "model/design/TitleData.h"
#include "model/market/TransferMarketSearchFilter.h"

namespace model
{

/// The game's main balance and tuning values. The built-in tables are in DesignData.cpp.
struct DesignData : TitleData
{
    NESTED_ENUM(AdLocation, PostMatch, PreMatch);
    using SellLikelihood = model::SellLikelihood;
    using AuctionSellData = model::AuctionSellData;
    using MarketplaceDesignData = model::MarketplaceDesignData;
    using FieldingData = model::FieldingData;
    using MatchMakingData = model::MatchMakingData;

    static constexpr TitleBlock kBlock = TitleBlock::DesignData;
    static auto instance() { return GetInstance<DesignData>(); }

    // Fills the lists that have no initialiser below. `interstitialSoftList` is left empty.
    DesignData();

    /// Turns a rating from 0 to 1 into the number shown. The match engine divides by it, so it changes results.
    int statUIScale = 100;
    // The same figure as the highest auction price in the last built-in row of `sellDesignData`,
    // and well inside the range of an `int`.
    int cashAmountCap = 99'999'999;
    bool useGeneratedPersonData = false;
    bool askForUserReviews = true;

    // Interstitial adverts
    AdLocation interstitialAdLocation = AdLocation::PostMatch;
    int interstitialAdvertMaxWatchCount = 5;
    int interstitialAdvertStartDaysFromInstall = 0;
    /// In ticks.
    int64_t accountCreationDateToExposeToInterstitials = 0;
    std::vector<CountryCode> interstitialSoftList;
    // Holds every country by default, so a delivered list can only narrow it.
    std::vector<CountryCode> interstitialsCountryList;

    // Marketplace and auctions
    int AUCTION_SEARCH_CACHE_LIFETIME_SECONDS = 300;
    std::vector<AuctionSellData> auctionSellData;
    std::vector<MarketplaceRarityData> marketplaceRarityData;
    // Must stay in rising order of `ovrBandMax01`, because the first row that fits is used. A
    // player rated above the last row has no quick-sell value.
    std::vector<MarketplaceDesignData> sellDesignData;
    std::vector<PackSelection> inactiveMarketplacePacks;

    // Fitness, in points out of 100
    /// The least fitness of each level, from `Fit` down.
    std::vector<float> fitnessThresholds;
    // With the defaults, one match takes a player from 100 to 82, below the top threshold of 90.
    // Eight hours at `fitnessRecoveredPerHour` bring the player back to it.
    float fitnessLossPerMatch = 18;
    float fitnessRecovered = 15;
    float fitnessRecoveredPerHour = 1;
    // Worth ten hours of rest at the default hourly rate.
    float fitnessRecoveredWatchAd = 10;
    float fitnessRecoveredTeaBreak = 10;
    float fitOVRBuff = 0.1f;
    // Stored with its minus sign, like the next one, so a harsher penalty is a lower number.
    float tiredOVRDebuff = -0.1f;
    float exhaustedOVRDebuff = -0.2f;

    // The squad
    int startingElevenCount = 11;
    // Leaves seven players beyond the starting eleven.
    int maximumSquadSize = 18;
    // Equal to `startingElevenCount`, so even the smallest squad can fill a formation. Raise the
    // two together.
    int minimumSquadSize = 11;
    float teamBoostOVRBuff = 0.05f;
    std::vector<FormationData> formations;
    std::vector<FieldingData> fieldingCohesionData;

    // Training, and rushing timed jobs
    std::vector<TrainingSession> trainingSessions;
    int trainingRushCostPerHour = 25;
    int rushCostPerHour = 1;
    // One hour for each advert. The four that `rushStadiumUpgradeAdCap` allows take off 4 * 3600 =
    // 14,400 seconds, or four hours.
    int rushWatchAdTimeReductionSeconds = 3600;
    int rushStadiumUpgradeAdCap = 4;
    int rushTrainingAdCap = 3;
    int rushScoutingAdCap = 4;

    // League matches
    std::vector<MatchMakingData> matchMakingData;
    // Hour and minute are separate fields: 20 and 0 together mean 20:00.
    int dailyMatchStartHour = 20;
    int dailyMatchStartMinute = 0;
    int dailyMatchGameTimeMinute = 60;
    float awayMatchTicketIncome01 = 0.1f;

    // Quick matches
    std::vector<QuickMatchMakingData> quickmatchMatchMakingData;
    // The built-in rows run from tier 10 down to tier 1, so find a row by its `tiers` value and
    // not by its index.
    std::vector<WeeklyQuickMatchRewardTier> weeklyQuickMatchRewards;
    // A defeat still earns tokens: four wins and six losses give 4 * 5 + 6 * 3 = 38.
    int quickMatchEventTokenWin = 5;
    int quickMatchEventTokenLoss = 3;
    int quickMatchAdsPerDay = 5;
    // 1440 minutes are 24 hours.
    int quickMatchAdsCooldownMinutes = 1440;

    // The tutorial and a new club
    /// One for each tutorial match.
    std::vector<TutorialSeriesMatchReward> tutorial_matchRewards;
    std::vector<int> tutorial_randomNewBatters;
    std::vector<int> tutorial_randomDuplicateBowlers;
    std::vector<int> tutorial_randomNewPlayers;
    int tutorial_league_qualifier_minutes = 0;
    int tutorialBranchCount = 13;
    int tutorialPackAdPlayerID = 3;
    float startingMoney = 300;
    float startingInfluence = 50;
    float startingEnergy = 3;

    /// Null when no session has that length.
    const TrainingSession* GetTrainingSession(TrainingLength length) const;
    /// A length without a session costs all of a player's fitness.
    int GetTrainingFitnessCost(TrainingLength length) const;

    // Fields are listed by name and in another order than above. A new field has to be added here
    // as well to be part of the record.
    RECORD(DesignData, interstitialAdLocation, interstitialAdvertMaxWatchCount, interstitialAdvertStartDaysFromInstall,
           accountCreationDateToExposeToInterstitials, interstitialSoftList, interstitialsCountryList,
           AUCTION_SEARCH_CACHE_LIFETIME_SECONDS, auctionSellData, fieldingCohesionData, fitnessThresholds,
           fitnessLossPerMatch, fitnessRecovered, fitnessRecoveredPerHour, fitnessRecoveredWatchAd,
           fitnessRecoveredTeaBreak, fitOVRBuff, tiredOVRDebuff, exhaustedOVRDebuff, marketplaceRarityData,
           sellDesignData, inactiveMarketplacePacks, matchMakingData, quickMatchEventTokenWin, quickMatchEventTokenLoss,
           quickmatchMatchMakingData, weeklyQuickMatchRewards, trainingSessions, tutorial_matchRewards,
           tutorial_randomNewBatters, tutorial_randomDuplicateBowlers, tutorial_randomNewPlayers,
           tutorial_league_qualifier_minutes, startingMoney, startingInfluence, startingEnergy, dailyMatchStartHour,
           dailyMatchStartMinute, dailyMatchGameTimeMinute, startingElevenCount, maximumSquadSize, minimumSquadSize,
           useGeneratedPersonData, askForUserReviews, awayMatchTicketIncome01, teamBoostOVRBuff, formations,
           trainingRushCostPerHour, rushCostPerHour, rushWatchAdTimeReductionSeconds, rushStadiumUpgradeAdCap,
           rushTrainingAdCap, rushScoutingAdCap, tutorialBranchCount, statUIScale, cashAmountCap,
           tutorialPackAdPlayerID, quickMatchAdsPerDay, quickMatchAdsCooldownMinutes);
};

}
