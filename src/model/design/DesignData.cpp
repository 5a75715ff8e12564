/*
 * Fills the tables of a new `DesignData` with their built-in values. The constructor hands the
 * object to four helpers, one each for the market, the squad, matches and the tutorial, and no two
 * of them write the same field. Weekly rewards are kept here in a compact form and expanded into
 * rows on the way. The training lookups at the end read whatever the tables hold at the time of
 * the call.
 */
#include "model/design/DesignData.h"

#include "model/cards/PackType.h"
#include "model/databases/Rows.h"

#include <limits>

namespace model
{
namespace
{

// Closes the last row of a rising table, so that no real value falls past its end.
constexpr float kNoBound = std::numeric_limits<float>::max();
// Doubles as the cost of a training length that has no session.
constexpr int kFullFitness = 100;

constexpr const char* kBronze = "bronze";
constexpr const char* kSilver = "silver";
constexpr const char* kGold = "gold";
constexpr const char* kGoldSingle = "goldsingle";
constexpr const char* kPremium = "premiumgold";
constexpr const char* kElite = "elitegold";
constexpr const char* kTots = "tots";

// The position in this list is also the index into each ladder's `packs`, so a target added in the
// middle shifts the rewards of those after it.
constexpr int kWeeklyWinTargets[] = {1, 3, 5, 10, 15, 20, 30, 40, 60, 80, 100};

// A slot left out of a ladder is zeroed, with an amount of 0 and a null id. The amount therefore
// has to be checked before the id is read.
struct Packs
{
    int amount;
    const char* packID;
};

/// A career tier, and up to three kinds of pack for each weekly target.
struct WeeklyLadder
{
    int tier;
    // Sized by the targets, so a ladder with too many rows does not compile. One with too few
    // does, and its last targets pay nothing.
    Packs packs[std::size(kWeeklyWinTargets)][3];
};

// clang-format off
constexpr WeeklyLadder kWeeklyLadders[] = {
    {10, {{{1, kBronze}}, {{2, kBronze}}, {{1, kSilver}, {2, kBronze}}, {{2, kSilver}, {1, kBronze}}, {{3, kSilver}},
          {{1, kGold}, {2, kSilver}}, {{2, kGold}, {1, kSilver}}, {{3, kGold}}, {{1, kPremium}, {1, kGold}},
          {{1, kPremium}, {2, kGold}}, {{2, kPremium}}}},
    {9, {{{2, kBronze}}, {{1, kSilver}, {2, kBronze}}, {{2, kSilver}, {1, kBronze}}, {{3, kSilver}},
         {{1, kGold}, {2, kSilver}}, {{2, kGold}, {1, kSilver}}, {{3, kGold}}, {{1, kPremium}, {1, kGold}},
         {{1, kPremium}, {2, kGold}}, {{2, kPremium}}, {{2, kPremium}, {1, kGold}}}},
    {8, {{{1, kSilver}, {1, kBronze}}, {{2, kSilver}, {1, kBronze}}, {{3, kSilver}}, {{1, kGold}, {2, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{2, kGold}, {1, kGoldSingle}}, {{3, kGold}},
         {{1, kPremium}, {1, kGold}}, {{1, kPremium}, {2, kGold}}, {{2, kPremium}}, {{2, kPremium}, {1, kGold}}}},
    {7, {{{1, kSilver}, {1, kBronze}}, {{2, kSilver}, {1, kBronze}}, {{3, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{1, kGold}, {2, kGoldSingle}}, {{2, kGold}, {1, kGoldSingle}},
         {{3, kGold}}, {{1, kPremium}, {1, kGold}}, {{1, kPremium}, {2, kGold}}, {{2, kPremium}},
         {{1, kElite}, {1, kPremium}}}},
    {6, {{{2, kSilver}}, {{3, kSilver}}, {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{1, kGold}, {2, kGoldSingle}},
         {{2, kGold}, {1, kGoldSingle}}, {{3, kGold}}, {{1, kPremium}, {1, kGold}}, {{1, kPremium}, {2, kGold}},
         {{2, kPremium}}, {{1, kElite}, {1, kPremium}}, {{2, kElite}, {1, kPremium}}}},
    {5, {{{1, kGoldSingle}, {1, kSilver}}, {{1, kGoldSingle}, {2, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{1, kGold}, {2, kGoldSingle}}, {{2, kGold}, {1, kGoldSingle}},
         {{3, kGold}}, {{1, kPremium}, {1, kGold}}, {{1, kPremium}, {2, kGold}}, {{2, kPremium}},
         {{1, kElite}, {1, kPremium}}, {{1, kTots}, {1, kElite}, {1, kPremium}}}},
    {4, {{{1, kGoldSingle}, {1, kSilver}}, {{1, kGoldSingle}, {2, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{1, kGold}, {2, kGoldSingle}}, {{2, kGold}, {1, kGoldSingle}},
         {{3, kGold}}, {{1, kPremium}, {1, kGold}}, {{2, kPremium}}, {{1, kElite}, {1, kPremium}}, {{2, kElite}},
         {{1, kTots}, {1, kElite}, {1, kPremium}}}},
    {3, {{{1, kGoldSingle}, {2, kSilver}}, {{2, kGoldSingle}, {1, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{2, kGold}, {1, kGoldSingle}}, {{3, kGold}},
         {{1, kPremium}, {1, kGold}}, {{2, kPremium}}, {{1, kElite}, {1, kPremium}}, {{2, kElite}},
         {{1, kTots}, {1, kElite}}, {{1, kTots}, {2, kElite}}}},
    {2, {{{1, kGoldSingle}, {2, kSilver}}, {{2, kGoldSingle}, {1, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{2, kGold}, {1, kGoldSingle}}, {{3, kGold}},
         {{1, kPremium}, {2, kGold}}, {{2, kPremium}}, {{1, kElite}, {1, kPremium}}, {{2, kElite}},
         {{1, kTots}, {1, kElite}}, {{1, kTots}, {2, kElite}}}},
    {1, {{{1, kGoldSingle}, {2, kSilver}}, {{2, kGoldSingle}, {1, kSilver}},
         {{1, kGold}, {1, kGoldSingle}, {1, kSilver}}, {{2, kGold}, {1, kGoldSingle}}, {{3, kGold}},
         {{1, kPremium}, {2, kGold}}, {{2, kPremium}, {1, kGold}}, {{1, kElite}, {1, kPremium}, {1, kGold}},
         {{2, kElite}, {1, kGold}}, {{1, kTots}, {2, kElite}}, {{2, kTots}, {1, kElite}}}},
};
// clang-format on

WeeklyQuickMatchRewardTier RewardTierOf(const WeeklyLadder& ladder)
{
    WeeklyQuickMatchRewardTier tier{.tiers = ladder.tier};
    for (size_t rank = 0; rank < std::size(kWeeklyWinTargets); ++rank)
    {
        // For tier 10, rank 2 is the target of 5 wins, which pays one silver and two bronze packs.
        WeeklyQuickMatchRewardEntry entry{.wins = kWeeklyWinTargets[rank]};
        // Skips the unused slots. Their null `packID` must not reach a string.
        for (const Packs& packs : ladder.packs[rank])
            if (packs.amount > 0)
                entry.rewards.push_back({RewardItemType::Pack, packs.packID, packs.amount});
        tier.rewards.push_back(std::move(entry));
    }
    return tier;
}

void SetMarketplaceDefaults(DesignData& design)
{
    // The last two numbers of a row are a range that starts where the row above ends, from 0 to no
    // bound. Moving an edge means changing two rows, or a gap or an overlap appears.
    design.auctionSellData = {
        {SellLikelihood::Guaranteed, 0.1f, 0, 0.25f}, {SellLikelihood::VeryLikely, 0.075f, 0.25f, 0.5f},
        {SellLikelihood::Likely, 0.05f, 0.5f, 0.75f}, {SellLikelihood::Normal, 0.025f, 0.75f, 1.25f},
        {SellLikelihood::Unlikely, 0, 1.25f, 1.5f},   {SellLikelihood::VeryUnlikely, 0, 1.5f, 2},
        {SellLikelihood::ExtremelyRare, 0, 2, 5},     {SellLikelihood::Impossible, 0, 5, kNoBound},
    };
    // The better the rating, the shorter the listing and the longer the cooldown: 48 hours and
    // none in the first row, 12 hours and 48 in the last.
    design.marketplaceRarityData = {
        // Rating, listings, hours listed, hours of cooldown, least and most of the salary
        {0.64f, 100, 48, 0, 0.95f, 1.1f},  {0.74f, 100, 36, 0, 0.95f, 1.15f}, {0.84f, 100, 24, 12, 0.95f, 1.2f},
        {0.89f, 100, 18, 24, 0.95f, 1.4f}, {1, 100, 12, 48, 0.95f, 1.5f},
    };
    // `Marketplace::GetDesignData` takes the first row whose limit reaches the rating, so the
    // limits must rise. A rating of 0.7 passes 0.64 and stops at 0.74, for a quick-sell value of
    // 500. Each price list holds a single number, which then serves every variant.
    design.sellDesignData = {
        // Rating, quick-sell value, lowest and highest auction price
        {0.2f, {50}, {50}, {50'000}},       {0.49f, {50}, {50}, {50'000}},
        {0.64f, {100}, {100}, {50'000}},    {0.74f, {500}, {500}, {100'000}},
        {0.84f, {1000}, {1000}, {500'000}}, {kNoBound, {10'000}, {10'000}, {99'999'999}},
    };

    using enum PackSelection;
    design.inactiveMarketplacePacks = {Celebration, NewOver,         GalaxyStars,  Supernatural,  Snowbowl,
                                       Embers,      AllRounderElite, PrimeKeepers, SuperSloggers, BowlingTitans};
}

void SetSquadDefaults(DesignData& design)
{
    // A fitness of 50 misses 90 but reaches 40, the second level. The closing 0 takes in whatever
    // is left.
    design.fitnessThresholds = {90, 40, 10, 0};
    // The three counts of each row add up to 10. `FormationData::PlacesFor` supplies the
    // wicket-keeper, which makes the eleven.
    design.formations = {{0, 5, 4, 1}, {1, 4, 4, 2}, {2, 3, 4, 3}, {3, 3, 3, 4}, {4, 5, 3, 2}};
    // The middle number falls from 100 to 0 in ninths, rounded: row 4 is 100 * 5 / 9 = 55.6, kept
    // as 56.
    design.fieldingCohesionData = {{0, 100, 0}, {1, 89, -1}, {2, 78, -2}, {3, 67, -3}, {4, 56, -4},
                                   {5, 44, -5}, {6, 33, -6}, {7, 22, -7}, {8, 11, -8}, {9, 0, -9}};
    // Longer sessions give less focus for an hour but more for the fitness spent: Short costs 5
    // points for 1 focus, Long 9 points for 3.
    design.trainingSessions = {
        // Length, name, hours, focus gained, fitness cost, rush cost
        {TrainingLength::Short, 951, 2, 1, 5, 4},
        {TrainingLength::Medium, 952, 4, 2, 7, 8},
        {TrainingLength::Long, 953, 8, 3, 9, 12},
    };
}

void SetMatchDefaults(DesignData& design)
{
    // The bots' ranges overlap from row to row, such as 0.47 to 0.63 and then 0.57 to 0.73, so a
    // club that crosses a limit still shares part of its old range.
    design.matchMakingData = {
        // The club's rating, the bots' least and most, the fewest and most other players
        {0.19f, 0, 0.2f, 0, 2},         {0.29f, 0.17f, 0.33f, 1, 2},      {0.39f, 0.27f, 0.43f, 1, 2},
        {0.49f, 0.37f, 0.53f, 2, 4},    {0.59f, 0.47f, 0.63f, 2, 4},      {0.69f, 0.57f, 0.73f, 3, 5},
        {0.79f, 0.67f, 0.83f, 4, 7},    {0.84f, 0.77f, 0.87f, 4, 7},      {0.89f, 0.8f, 0.9f, 5, 7},
        {0.94f, 0.85f, kNoBound, 6, 9}, {kNoBound, 0.9f, kNoBound, 7, 9},
    };

    // The first numbers add up to 1, with 0.9 on the middle range. The three ranges join up
    // without a gap from -0.1 to 0.1.
    const std::vector<QuickMatchMakingDataEntry> mostlyEven = {
        {0.05f, -0.1f, -0.05f}, {0.9f, -0.05f, 0.05f}, {0.05f, 0.05f, 0.1f}};
    // The top band has one range over the same span, so its middle gets no extra weight.
    design.quickmatchMatchMakingData = {
        {0.5f, mostlyEven}, {0.7f, mostlyEven}, {0.8f, mostlyEven}, {0.9f, mostlyEven}, {kNoBound, {{1, -0.1f, 0.1f}}}};

    // Appends, so it counts on an empty list, as a new object has. Tier 10 goes in first and tier
    // 1 last.
    for (const WeeklyLadder& ladder : kWeeklyLadders)
        design.weeklyQuickMatchRewards.push_back(RewardTierOf(ladder));
}

void SetTutorialDefaults(DesignData& design)
{
    // Amounts are given as text. The pack's text comes from the enum, so it follows a renamed
    // value.
    design.tutorial_matchRewards = {
        {FreeRewardType::SC, "1000"}, {FreeRewardType::HC, "25"}, {FreeRewardType::Pack, EnumName(PackType::Silver)}};
    design.tutorial_randomNewBatters = {21, 22, 23};
    design.tutorial_randomDuplicateBowlers = {7, 8, 9};
    design.tutorial_randomNewPlayers = {13, 17, 0};
}

}

// The country list starts with every country there is. It is set before the body runs, as are the
// defaults in the header.
DesignData::DesignData() : interstitialsCountryList(EnumValues<CountryCode>())
{
    SetMarketplaceDefaults(*this);
    SetSquadDefaults(*this);
    SetMatchDefaults(*this);
    SetTutorialDefaults(*this);
}

const TrainingSession* DesignData::GetTrainingSession(TrainingLength length) const
{
    // The result points into `trainingSessions` and must not be kept across a change to that
    // table.
    return FindRow(trainingSessions, &TrainingSession::trainingLength, length);
}

int DesignData::GetTrainingFitnessCost(TrainingLength length) const
{
    const TrainingSession* session = GetTrainingSession(length);
    // Medium costs 7 in the built-in table. A missing length costs 100, far more than any built-in
    // session.
    return session ? session->fitnessCost : kFullFitness;
}

}
