/*
 * Opens packs and keeps the record from which a call is answered. OpenPack draws the cards, adds
 * them to the career, then records and counts the opening; GrantAndReveal opens one pack of a
 * reward that way and records the cards of other rewards directly. RecordOpening also stores the
 * bonus offer, which AddBonusPlayer later spends on the newest record. Both stamp LastOpening with
 * the call's id, by which OpeningOfThisCall tells whether there is a result to give.
 */
#include "backend/packs/PackOpening.h"

#include "backend/Refusal.h"
#include "backend/Tuning.h"
#include "backend/career/Career.h"
#include "backend/career/OwnRecords.h"
#include "backend/career/Rewards.h"
#include "backend/career/StarterSteps.h"
#include "backend/packs/PackDrawer.h"
#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"

namespace backend
{

using namespace model;

namespace
{

constexpr PackType kGoldPacks[] = {
    PackType::GoldSingle,       PackType::Gold,        PackType::AllGold,
    PackType::ProGold,          PackType::PremiumGold, PackType::PremiumGoldSingle,
    PackType::EliteGold,        PackType::MegaElite,   PackType::EliteGoldSingle,
    PackType::ElitePremiumMega,
};

const PackDatabaseEntry& PackOf(const std::string& packKey)
{
    if (const PackDatabaseEntry* pack = Databases::instance().packDatabase().GetPack(packKey))
        return *pack;
    throw std::invalid_argument("No such pack: " + packKey);
}

void RecordOpening(Career& career, const std::string& packKey, std::vector<PackResultEntry> cards, RewardSource source,
                   int bonusPlayerID)
{
    PackUserData& packs = career.Edit<PackUserData>();
    auto& history = packs.packsOpenHistory;
    history.push_back({career.NewUid(), packKey, std::move(cards), ToUnixMilliseconds(career.now()), source});
    // New openings go on at the back, so the oldest are dropped from the front. If the limit were
    // 10, an eleventh entry would make the erased range one entry long.
    if (std::ssize(history) > tuning::kPackOpeningsKept)
        history.erase(history.begin(), history.end() - tuning::kPackOpeningsKept);
    // Written even when there is no bonus, so an offer left from an earlier opening ends here.
    packs.generatedAdPlayerID = bonusPlayerID;
    career.Edit<LastOpening>().callID = career.world().callID;
}

void CountOpening(Career& career, const PackDatabaseEntry& pack)
{
    career.stats().Add(PlayerStatsEnum::PacksOpened);
    if (ContainsElement(kGoldPacks, pack.packType))
        career.stats().Add(PlayerStatsEnum::GoldPacksOpened);
    CompleteStarterStep(career, PlayerMissionCriteria::OpenedPack);
}

}

void OpenPack(Career& career, const std::string& packKey, RewardSource source)
{
    const PackDatabaseEntry& pack = PackOf(packKey);
    // Built before OpenPack changes anything, so a pack that the drawer rejects adds no card and
    // no record.
    const PackDrawer drawer(pack);
    const PackDrawer::Contents contents = drawer.Draw(career.random());

    std::vector<PackResultEntry> cards;
    for (const auto* part : {&contents.best, &contents.others})
        for (const PackDrawer::Card player : *part)
        {
            cards.push_back(career.cards().Add(*player, pack.Unsellable));
            if (player->variant == Variant::PP)
                career.stats().Add(PlayerStatsEnum::PPCollected);
        }

    const PackDrawer::Card bonus = pack.packType == PackType::Tutorial ? nullptr : drawer.DrawBonus(career.random());
    RecordOpening(career, pack.id, std::move(cards), source, bonus ? bonus->id : kNoBonusPlayer);
    CountOpening(career, pack);
}

void GrantAndReveal(Career& career, const RewardItemData& reward, RewardSource source, Variant edition)
{
    if (reward.itemType == RewardItemType::Pack && reward.amount > 0)
    {
        const std::string packKey = PackKeyOf(reward);
        // An amount of 3 grants 2 packs unopened and opens 1; an amount of 1 passes 0 here.
        GrantPacks(career, packKey, reward.amount - 1, source);
        OpenPack(career, packKey, source);
    }
    else if (auto cards = Grant(career, reward, source, edition); !cards.empty())
        RecordOpening(career, "", std::move(cards), source, kNoBonusPlayer);
}

void AddBonusPlayer(Career& career)
{
    PackUserData& packs = career.Edit<PackUserData>();
    // Reading the offer also clears it, so a second call finds kNoBonusPlayer in place of the same
    // player.
    const int playerID = std::exchange(packs.generatedAdPlayerID, kNoBonusPlayer);
    const auto* player = Databases::instance().playerDatabase().FindPlayerData(playerID, Variant::Base);
    Require(player && !packs.packsOpenHistory.empty(), "No bonus player is on offer");

    PackResult& opening = packs.packsOpenHistory.back();
    opening.players.push_back(career.cards().Add(*player, PackOf(opening.packID).Unsellable));
    career.Edit<LastOpening>().callID = career.world().callID;
}

std::optional<contract::OpenPackResult> OpeningOfThisCall(Career& career)
{
    // A resend counts only when its id matches the stamp; otherwise the last opening belongs to
    // another call. HasEdited covers an opening made during this run. In both cases the history
    // has an entry, because the stamp is set here only after one was added or found.
    const bool wasOpenedBefore = career.isResend() && career.Read<LastOpening>().callID == career.world().callID;
    if (!wasOpenedBefore && !career.HasEdited<LastOpening>())
        return std::nullopt;
    return contract::OpenPackResult{
        .squadUserData = career.Share<SquadUserData>(),
        .packUserData = career.Share<PackUserData>(),
        .packResult = career.Read<PackUserData>().packsOpenHistory.back(),
        .missionUserData = career.Share<MissionUserData>(),
        .playerUserData = career.Share<PlayerUserData>(),
    };
}

}
