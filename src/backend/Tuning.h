#pragma once

#include <chrono>

/// Every number of the backend's rules that neither the title data nor a content table holds.
namespace backend::tuning
{

// Accounts

constexpr int kSessionsPerAccount = 8;
/// A call that is sent again is recognised among this many latest calls. It cannot outlive the process.
constexpr size_t kCallsRemembered = 256;
/// The time in which a player can still withdraw a request to delete the account.
constexpr std::chrono::days kDeletionGracePeriod{14};

// The calendar. Days turn at midnight, UTC.

constexpr std::chrono::weekday kFirstDayOfWeek = std::chrono::Monday;
/// The built-in events span this long, and then come round again on the same days of the week.
constexpr std::chrono::weeks kEventCycle{23};

// The wallet

/// Energy recharges up to this. Rewards and purchases can take it higher.
constexpr int kEnergyRechargeMax = 5;
constexpr std::chrono::minutes kEnergyRechargeInterval{60};
constexpr int kStartingTeaBreaks = 3;
constexpr int kTransactionsKept = 50;

// Bots

/// A tier's bots are spread evenly this far below and above the rating that the career road expects in that tier.
constexpr float kBotRatingBelowTier = 7;
constexpr float kBotRatingAboveTier = 5;
constexpr int kBotReserves = 4;
/// For each level of the career road that a bot has behind it, at most.
constexpr float kBotChampionshipsPerLevel = 0.8f;

// Leagues and quick matches

/// How far the client's idea of the server's time may be ahead when it acts on a timer.
constexpr std::chrono::seconds kClockTolerance{30};
constexpr int kQuickMatchEnergy = 1;
constexpr std::chrono::minutes kOpponentSkipCooldown{10};
constexpr int kQuickMatchesKept = 10;
/// More orders than a posted match can hold: one before each ball of both innings, wides and no-balls included.
constexpr int kMostMatchOrders = 1000;

// The squad, training and fitness

constexpr int kTrainingSlots = 3;
/// A session may be collected this much early, because the device's idea of the time is a little out.
constexpr std::chrono::seconds kTrainingClockTolerance{5};
constexpr int kFocusSpentPerMatch = 1;
/// What a tea break costs a club that has none left.
constexpr int kTeaBreakInfluencePrice = 1;

// Missions and preparation
/// How many are drawn, beside those that are always active.
constexpr int kDailyMissions = 5;
constexpr int kWeeklyMissions = 6;

// Packs and the store

constexpr int kPackOpeningsKept = 10;
/// An order that has not been granted by the time so many more have been started is forgotten.
constexpr int kOrdersKept = 8;
constexpr int kUpsellsKept = 50;
/// From the start of the event that offers it.
constexpr std::chrono::days kBundleIsNewFor{2};
/// Between two adverts that pay event tokens.
constexpr std::chrono::minutes kEventAdvertInterval{15};

// The marketplace and auctions

constexpr std::chrono::hours kMarketplaceRotation{12};
/// The marketplace screen asks for the next rotation ten seconds before it begins, so it is served a little earlier.
constexpr std::chrono::seconds kMarketplaceLeadTime{15};
constexpr int kMarketplaceListingsPerBand = 8;

/// How often a card's turn on the auctions finds a bot to list it.
constexpr float kBotListingChance = 0.6f;
/// Fewer than the 30 that the screen shows, which leaves room for fixed-price listings.
constexpr int kAuctionSearchResults = 20;
constexpr std::chrono::hours kAuctionLength{24};
/// The bots look at the player's listings this often, and buy each with the design data's chance for its price.
constexpr std::chrono::minutes kAuctionBuyerInterval{10};
/// The share of a card's salary against which those prices are measured. With it, the most that a bot pays is, after
/// the fee, the least that the market asks, so buying in order to sell makes no money.
constexpr float kBotValuation = 0.8f;

// Trade challenges

constexpr int kDailyTradeChallenges = 3;
constexpr int kWeeklyTradeChallenges = 2;

}
