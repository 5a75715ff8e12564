#pragma once

#include "model/cards/RewardItemData.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// One reward of a mission, a tier, a challenge or an advert: an amount of a currency, some packs or a card.
///
/// A layout whose root sets `setupCurrencyViaText` writes currencies as an icon tag and the amount.
class UIRewardItem : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    enum class RewardContainerType
    {
        Currency,
        Pack,
        Player,
        Count,
    };

    /// Throws `std::invalid_argument` for a player reward whose item id names no edition.
    void Setup(const model::RewardItemData& reward);

    RewardContainerType type() const { return m_Type; }

private:
    void OnCreate() override;
    void SetupPlayer();
    void SetupPack();
    void SetupCurrency();

    scene::Label itemName{this, "itemName"};
    scene::Node m_PackContainers{this, "m_PackContainers"};
    scene::One<UIPack> m_PackReward{this, "m_PackReward"};
    scene::Node m_CurrencyContainers{this, "m_CurrencyContainers"};
    scene::Node m_CurrencyTextContainers{this, "m_CurrencyTextContainers"};
    scene::Node m_PlayerContainers{this, "m_PlayerContainers"};
    scene::One<UIPlayerData> m_PlayerReward{this, "m_PlayerReward"};
    scene::Image m_RewardIcons{this, "m_RewardIcons"};
    scene::Label m_RewardTexts{this, "m_RewardTexts"};
    scene::Image m_RewardBackground{this, "m_RewardBackground"};
    bool m_SetupCurrencyViaText = false;
    model::RewardItemData mData;
    RewardContainerType m_Type = RewardContainerType::Count;
};

}
