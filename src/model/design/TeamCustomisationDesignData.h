#pragma once

#include "model/design/TitleData.h"
#include "model/save/Currency.h"

#include <optional>
#include <vector>

namespace model
{

struct CostData
{
    Currency currency = Currency::Money;
    int amount = 0;

    RECORD(CostData, currency, amount);
};

struct KitPurchaseData
{
    int qualityLevel = 0;
    CostData cost;

    RECORD(KitPurchaseData, qualityLevel, cost);
};

/// The prices of renaming and of kits.
struct TeamCustomisationDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::TeamCustomisationDesignData;
    static auto instance() { return GetInstance<TeamCustomisationDesignData>(); }

    TeamCustomisationDesignData();

    int changeTeamNameCost = 25;
    int changeManagerNameCost = 25;
    std::vector<KitPurchaseData> kitsPurchaseCosts;

    /// In `Influence` or `Money`. A quality level without such a price is not for sale.
    std::optional<CostData> GetKitCost(int qualityLevel) const;
    /// Nothing for a kit that does not exist or is not for sale.
    std::optional<CostData> GetPriceOfKit(int kitID) const;

    RECORD(TeamCustomisationDesignData, changeTeamNameCost, changeManagerNameCost, kitsPurchaseCosts);
};

}
