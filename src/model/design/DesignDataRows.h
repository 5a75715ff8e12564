#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/RewardItemData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/TrainingLength.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The rows of the tables in `DesignData`. Ratings run from 0 to 1, and a band includes its upper bound.

namespace model
{

struct PlayerDatabaseEntry;

ENUM(SellLikelihood, Guaranteed, VeryLikely, Likely, Normal, Unlikely, VeryUnlikely, ExtremelyRare, Impossible);

/// How likely an auction is to find a buyer when its price lies in a range.
struct AuctionSellData
{
    SellLikelihood sellLikelihood = SellLikelihood::Guaranteed;
    float chanceToSell = 0;
    float sellPriceMin = 0;
    float sellPriceMax = 0;

    RECORD(AuctionSellData, sellLikelihood, chanceToSell, sellPriceMin, sellPriceMax);
};

/// How the fixed-price marketplace lists the players of one rating band.
struct MarketplaceRarityData
{
    float ovrBandMax01 = 0;
    int playerCount = 0;
    int listingHours = 0;
    int cooldownHours = 0;
    /// Multipliers of the player's salary.
    float costMin = 0;
    float costMax = 0;

    RECORD(MarketplaceRarityData, ovrBandMax01, playerCount, listingHours, cooldownHours, costMin, costMax);
};

/// What the cards of one rating band sell for. Each list is indexed by the card's variant, and its first price
/// stands in for the variants that it lacks.
struct MarketplaceDesignData
{
    float ovrBandMax01 = 0;
    std::vector<int> quicksellSC;
    std::vector<int> startingAuctionPrice;
    std::vector<int> maxAuctionPrice;

    // Each throws `std::out_of_range` for an empty list.
    int GetQuicksellSC(int variant) const;
    int GetStartingAuctionPrice(int variant) const;
    int GetMaxAuctionPrice(int variant) const;

    RECORD(MarketplaceDesignData, ovrBandMax01, quicksellSC, startingAuctionPrice, maxAuctionPrice);
};

namespace Marketplace
{

/// The first band that reaches the player's rating, or null.
const MarketplaceDesignData* GetDesignData(std::span<const MarketplaceDesignData> bands,
                                           const PlayerDatabaseEntry& player);
/// What a card of the player earns when it is quick-sold: the quick-sale money of the first band that reaches its
/// rating, for its variant. Nothing when no band reaches the rating or that band names no quick-sale money.
std::optional<int> GetQuicksellValue(std::span<const MarketplaceDesignData> bands, const PlayerDatabaseEntry& player);

}

struct FieldingData
{
    /// The number of fielders out of position.
    int oop = 0;
    /// In percent.
    int cohesion = 0;
    int cohesionDebuff = 0;

    RECORD(FieldingData, oop, cohesion, cohesionDebuff);
};

/// One kind of training.
struct TrainingSession
{
    TrainingLength trainingLength = TrainingLength::Short;
    /// A number in the main string table.
    int nameID = 0;
    int durationHours = 0;
    int focusGained = 0;
    int fitnessCost = 0;
    int rushCost = 0;

    RECORD(TrainingSession, trainingLength, nameID, durationHours, focusGained, fitnessCost, rushCost);
};

/// The make-up of a starting side, apart from its wicket keeper.
struct FormationData
{
    int index = 0;
    int batterCount = 0;
    int bowlerCount = 0;
    int allrounderCount = 0;

    RECORD(FormationData, index, batterCount, bowlerCount, allrounderCount);

    /// Every formation has one wicket-keeper.
    int PlacesFor(Position position) const;
};

/// Who joins the league of a club in one rating band.
struct MatchMakingData
{
    float playerOVRMax = 0;
    float botOVRMin = 0;
    float botOVRMax = 0;
    int playerTeamCountMin = 0;
    int playerTeamCountMax = 0;

    RECORD(MatchMakingData, playerOVRMax, botOVRMin, botOVRMax, playerTeamCountMin, playerTeamCountMax);
};

/// With this probability, the opponent is sought between these offsets from the club's own rating.
struct QuickMatchMakingDataEntry
{
    float probability = 0;
    float rangeMin = 0;
    float rangeMax = 0;

    RECORD(QuickMatchMakingDataEntry, probability, rangeMin, rangeMax);
};

struct QuickMatchMakingData
{
    float playerOVRMax = 0;
    std::vector<QuickMatchMakingDataEntry> entries;

    RECORD(QuickMatchMakingData, playerOVRMax, entries);
};

struct QuickMatchRewardEntry
{
    int tiers = 0;
    int winAmount = 0;
    int loseAmount = 0;

    RECORD(QuickMatchRewardEntry, tiers, winAmount, loseAmount);
};

struct EventsMatchMakingData
{
    int match = 0;
    int lowerBand = 0;
    int upperBand = 0;

    std::string ToString() const;

    RECORD(EventsMatchMakingData, match, lowerBand, upperBand);
};

struct WeeklyQuickMatchRewardEntry
{
    int wins = 0;
    std::vector<RewardItemData> rewards;

    RECORD(WeeklyQuickMatchRewardEntry, wins, rewards);
};

/// The ladder of weekly quick-match rewards of one career tier.
struct WeeklyQuickMatchRewardTier
{
    int tiers = 0;
    std::vector<WeeklyQuickMatchRewardEntry> rewards;

    RECORD(WeeklyQuickMatchRewardTier, tiers, rewards);
};

struct TutorialSeriesMatchReward
{
    FreeRewardType rewardType = FreeRewardType::SC;
    /// The amount of a currency, or else the id of the pack or player.
    std::string identifier;

    RECORD(TutorialSeriesMatchReward, rewardType, identifier);
};

}
