/*
 * Shows one reward as a currency amount, a pack or a player card. `Setup` stores the reward, sorts
 * it into one of these kinds, turns on the matching container and hands over to that kind's
 * filler, which reads the stored copy. The fillers share the text and background elements. What
 * `itemID` and `amount` mean depends on the kind: an edition name and a player id for a card, a
 * pack id and a count for packs.
 */
#include "ui/widgets/UIRewardItem.h"

#include "game/Game.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/StoreEventDesignData.h"
#include "model/text/Icons.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Setters.h"

#include <stdexcept>

using model::Currency;
using model::RewardItemType;
using presentation::UIColors;

namespace ui
{

namespace
{

struct CurrencyRow
{
    RewardItemType type;
    Currency currency;
};

/// The currency whose picture stands for each kind of currency reward.
constexpr CurrencyRow kCurrencies[] = {
    {RewardItemType::SC, Currency::Money},
    {RewardItemType::HC, Currency::Influence},
    {RewardItemType::Energy, Currency::Energy},
    {RewardItemType::Fitness, Currency::TeaBreak},
    {RewardItemType::XP, Currency::XP},
    {RewardItemType::SeasonalCurrency, Currency::SeasonalCurrency},
    {RewardItemType::EventStoreToken, Currency::EventStoreToken},
};

// Gives nothing for a pack, a player or a type without a row, so `SetupCurrency` has to cope with
// a missing currency.
std::optional<Currency> CurrencyOf(RewardItemType type)
{
    for (const CurrencyRow& row : kCurrencies)
        if (row.type == type)
            return row.currency;
    return std::nullopt;
}

/// The pile of the event store that is open now, if any.
scene::Sprite EventCurrencyPile()
{
    const auto events = model::StoreEventDesignData::instance();
    // Without design data, a running game or an open store with currency details, the result is an
    // empty sprite.
    if (!events || !game::Game::isActive())
        return {};
    const auto store = events->GetActiveEventStore(game::Game::instance().now());
    return store && store->currencyInfo ? presentation::Art::Picture(store->currencyInfo->pileIconPath)
                                        : scene::Sprite();
}

std::string Multiplier(int amount)
{
    return "x" + std::to_string(amount);
}

}

void UIRewardItem::OnCreate()
{
    m_SetupCurrencyViaText = node.Has("setupCurrencyViaText") && node.GetBool("setupCurrencyViaText");
}

void UIRewardItem::Setup(const model::RewardItemData& reward)
{
    mData = reward;
    // Whatever is neither a pack nor a player counts as a currency, so a new reward type ends up
    // in `SetupCurrency` unless it gets a case here.
    m_Type = reward.itemType == RewardItemType::Pack     ? RewardContainerType::Pack
             : reward.itemType == RewardItemType::Player ? RewardContainerType::Player
                                                         : RewardContainerType::Currency;
    const bool isCurrency = m_Type == RewardContainerType::Currency;
    // All four are set on each call, so an entry filled again does not keep showing the container
    // of its earlier kind.
    m_PlayerContainers.SetActive(m_Type == RewardContainerType::Player);
    m_PackContainers.SetActive(m_Type == RewardContainerType::Pack);
    m_CurrencyContainers.SetActive(isCurrency && !m_SetupCurrencyViaText);
    m_CurrencyTextContainers.SetActive(isCurrency && m_SetupCurrencyViaText);

    switch (m_Type)
    {
    case RewardContainerType::Player:
        return SetupPlayer();
    case RewardContainerType::Pack:
        return SetupPack();
    default:
        return SetupCurrency();
    }
}

void UIRewardItem::SetupPlayer()
{
    const auto variant = EnumFromName<model::Variant>(mData.itemID);
    if (!variant)
        throw std::invalid_argument("A player reward names no edition: " + mData.itemID);
    if (m_PlayerReward)
        m_PlayerReward->Setup(model::Cricketer::Create(mData.amount, *variant, mData.unsellable),
                              model::KitMode::Count);
    m_RewardBackground.SetSprite(UIColors::instance().GetVariantBacking(*variant));
    // The amount of a player reward is the player's id, not a count: one card is given.
    m_RewardTexts.SetText(std::string());
}

void UIRewardItem::SetupPack()
{
    const model::PackDatabaseEntry* pack = model::Databases::instance().packDatabase().GetPack(mData.itemID, false);
    if (pack && m_PackReward)
        m_PackReward->Setup(*pack, mData.amount);
    if (pack)
        m_RewardBackground.SetSprite(UIColors::instance().GetVariantBacking(pack->GetVariant()));
    // The count needs no pack entry, so it is written even when the lookup found none: an amount
    // of 3 reads x3.
    m_RewardTexts.SetText(Multiplier(mData.amount));
}

void UIRewardItem::SetupCurrency()
{
    const std::optional<Currency> currency = CurrencyOf(mData.itemType);
    if (m_SetupCurrencyViaText)
    {
        const std::string icon = mData.itemType == RewardItemType::XP ? "<sprite=2>"
                                 : currency                           ? GameUtility::GetCurrencyIcon(*currency)
                                                                      : std::string();
        // With a known currency, an amount of 250 reads as the icon, a space and 250. A type
        // without a row clears the text instead of showing a bare number.
        m_RewardTexts.SetText(currency ? icon + " " + std::to_string(mData.amount) : std::string());
        itemName.SetText(mData.itemID);
    }
    else
    {
        // The event token's picture depends on which store is open, so it is left out here and set
        // below from `EventCurrencyPile`.
        if (mData.itemType != RewardItemType::EventStoreToken && currency)
            GameUtility::SetCurrencySprite(m_RewardIcons, *currency, true);
        m_RewardTexts.SetText(GameUtility::LabelText::IntValueWithSign(mData.amount, false));
    }
    if (mData.itemType == RewardItemType::EventStoreToken)
        m_RewardIcons.SetSprite(EventCurrencyPile());
    // White from 1 up; zero and negative amounts turn red.
    m_RewardTexts.SetColor(mData.amount >= 1 ? scene::Tint(1, 1, 1, 1) : scene::Tint(1, 0, 0, 1));
}

}
