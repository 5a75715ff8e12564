/*
 * Turns one reward into changes to the career's records. Grant picks the way by item type: players
 * become cards, currencies go to the wallet, and unlocks, packs and XP are each added to a record
 * of their own. Only players give entries back for a reveal; the rest give an empty list. A type
 * or an item that cannot be resolved ends in a std::invalid_argument.
 */
#include "backend/career/Rewards.h"

#include "backend/Refusal.h"
#include "backend/career/Career.h"
#include "foundation/text/Parsing.h"
#include "foundation/util/Collections.h"
#include "model/cards/PackDatabase.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/TeamCustomisationUserData.h"

namespace backend
{

using namespace model;

namespace
{

const std::map<RewardItemType, Currency> kCurrencyOfReward = {
    {RewardItemType::SC, Currency::Money},
    {RewardItemType::HC, Currency::Influence},
    {RewardItemType::Energy, Currency::Energy},
    {RewardItemType::Fitness, Currency::TeaBreak},
    {RewardItemType::SeasonalCurrency, Currency::SeasonalCurrency},
    {RewardItemType::EventStoreToken, Currency::EventStoreToken},
};

const std::map<RewardItemType, std::vector<int> TeamCustomisationUserData::*> kUnlocksOfReward = {
    {RewardItemType::Emblem, &TeamCustomisationUserData::unlockedEmblemIDs},
    {RewardItemType::Kit, &TeamCustomisationUserData::unlockedKitStyleIDs},
    {RewardItemType::Cosmetic, &TeamCustomisationUserData::unlockedCosmeticsIDs},
};

[[noreturn]] void RejectUnknown(const RewardItemData& reward)
{
    throw std::invalid_argument("No such reward: " + reward.ToString());
}

void Unlock(std::vector<int>& unlocked, const RewardItemData& reward)
{
    const std::optional<int> id = TryParseInt(reward.itemID);
    if (!id)
        RejectUnknown(reward);
    // Granting the same item again adds nothing.
    if (!ContainsElement(unlocked, *id))
        unlocked.push_back(*id);
}

std::vector<PackResultEntry> GrantPlayer(Career& career, const RewardItemData& reward, Variant edition)
{
    // A trade challenge names the edition, and gives the player's id as the amount.
    const std::optional<Variant> namedEdition = EnumFromName<Variant>(reward.itemID);
    // There are two forms: an itemID of 4021 with amount 3 gives three copies in the edition
    // passed in, while an edition's name with amount 4021 gives one copy of player 4021.
    const int id = namedEdition ? reward.amount : TryParseInt(reward.itemID).value_or(-1);
    const auto* player = Databases::instance().playerDatabase().FindPlayerData(id, namedEdition.value_or(edition));
    if (!player)
        RejectUnknown(reward);

    std::vector<PackResultEntry> cards;
    for (int copies = namedEdition ? 1 : reward.amount; copies > 0; --copies)
        cards.push_back(career.cards().Add(*player, reward.unsellable));
    return cards;
}

}

std::vector<PackResultEntry> Grant(Career& career, const RewardItemData& reward, RewardSource source, Variant edition)
{
    const RewardItemType type = reward.itemType;
    if (type == RewardItemType::Player)
        return GrantPlayer(career, reward, edition);

    if (kCurrencyOfReward.contains(type))
        career.wallet().Grant(kCurrencyOfReward.at(type), reward.amount);
    else if (kUnlocksOfReward.contains(type))
        Unlock(career.Edit<TeamCustomisationUserData>().*kUnlocksOfReward.at(type), reward);
    else if (type == RewardItemType::Pack)
        GrantPacks(career, PackKeyOf(reward), reward.amount, source);
    else if (type == RewardItemType::XP)
        GrantXP(career, reward.amount);
    else
        RejectUnknown(reward);
    return {};
}

std::string PackKeyOf(const RewardItemData& reward)
{
    // The suffix is added once at most: a key that already ends with it stays as it is.
    const bool lacksSuffix = reward.unsellable && !reward.itemID.ends_with(PackDatabase::kUnsellableSuffix);
    return lacksSuffix ? reward.itemID + std::string(PackDatabase::kUnsellableSuffix) : reward.itemID;
}

void GrantPacks(Career& career, const std::string& packKey, int count, RewardSource source)
{
    // Looked up before the record is touched, so an unknown key leaves no trace in it. The key
    // must come with its suffix, which is PackKeyOf's work.
    if (!Databases::instance().packDatabase().GetPack(packKey))
        RejectUnknown({RewardItemType::Pack, packKey, count});

    auto& packs = career.Edit<PackUserData>().packEntries;
    if (!packs)
        packs.emplace();
    for (int pack = 0; pack < count; ++pack)
        packs->push_back({career.NewUid(), packKey, ToUnixMilliseconds(career.now()), source});
}

void GrantXP(Career& career, int amount)
{
    Require(amount >= 0, "XP cannot be taken away");
    CareerXPUserData& road = career.Edit<CareerXPUserData>();
    // Cut to the room left below the largest int, since signed overflow is undefined: with
    // 2147483640 in all, a gain of 20 counts as 7.
    const int gained = std::min(amount, std::numeric_limits<int>::max() - road.totalXP);
    road.totalXP += gained;
    road.currentLevelXP += gained;

    const auto& levels = Databases::instance().careerXPDatabase().data;
    // One grant can pass several levels: with targets of 100, 150 and 400, 280 XP at tier 0 leaves
    // 180 at tier 1, then 30 at tier 2. The last level is never left, so further XP gathers there.
    while (road.tierID + 1 < std::ssize(levels) && road.currentLevelXP >= levels.at(road.tierID).targetXP)
    {
        road.currentLevelXP -= levels[road.tierID].targetXP;
        road.achieved.push_back(++road.tierID);
    }
}

}
