#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace model
{

ENUM(RewardItemType, SC, HC, Energy, Emblem, Kit, Pack, Cosmetic, Fitness, XP, SeasonalCurrency, EventStoreToken,
     Player, Count);

/// One reward: an amount of a currency, some packs, a card, a kit and so on.
struct RewardItemData
{
    RewardItemType itemType = RewardItemType::SC;
    /// A pack's key or the id of an emblem, kit or cosmetic. A trade challenge names a player's edition here, and
    /// gives his id as the amount.
    std::string itemID = {};
    int amount = 0;
    /// A player given this way cannot be sold.
    bool unsellable = false;

    RECORD(RewardItemData, itemType, itemID, amount, unsellable);

    /// Reads the designers' short form: "SC_500", "Kit_3", "Pack_gold_2", "Player_85_1-Unsellable".
    /// Gives nothing for a blank text, and logs an error for one of the wrong shape.
    /// Throws `std::invalid_argument`, after logging, when an amount is no whole number.
    static std::optional<RewardItemData> Parse(std::string_view text);
    /// Reads the form for packs whose key holds an underscore: "Pack-gold_Unsellable-1". Other types give nothing.
    static std::optional<RewardItemData> ParseTradeChallengePackOnly(std::string_view text);

    /// The reward as the player reads it.
    std::string GetRewardText() const;
    std::string ToString() const;

    bool operator==(const RewardItemData&) const = default;
};

}
