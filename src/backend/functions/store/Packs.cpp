// The packs that the player holds, the tutorial's pack and the advert's bonus player.

#include "backend/functions/Family.h"
#include "backend/packs/PackOpening.h"
#include "model/save/TutorialPlayerData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

constexpr char kTutorialPackKey[] = "tutorial_pack";

// Opens one held pack with the requested key. A resent call leaves the packs alone and is answered
// with the opening of the call, so the player neither loses a second pack nor gets a new draw.
OpenPackResult OpenHeldPack(Career& career, const RequestOpenPack& request)
{
    if (!career.isResend())
    {
        std::vector<UserPackEntry> held = career.Read<PackUserData>().GetAvailablePacks();
        // The search takes the first match in list order. Other packs with the same key stay held.
        const auto oldest = std::ranges::find(held, request.key, &UserPackEntry::packID);
        if (oldest == held.end())
            return Refused<OpenPackResult>("The player has no such pack");

        // The entry's own source is passed on, so it has to be read before the erase, which
        // invalidates the iterator.
        OpenPack(career, request.key, oldest->source);
        held.erase(oldest);
        career.Edit<PackUserData>().packEntries = std::move(held);
    }
    return OpeningOfThisCall(career).value_or(OpenPackResult());
}

OpenPackResult OpenTutorialPack(Career& career)
{
    if (!career.isResend())
    {
        if (career.Read<TutorialPackUserData>().claimedPack)
            return Refused<OpenPackResult>("The tutorial pack has been claimed");

        // The claim is a single flag for the career, and it is set together with the opening so
        // that a new call is refused.
        career.Edit<TutorialPackUserData>().claimedPack = true;
        OpenPack(career, kTutorialPackKey, RewardSource::StoreTutorialReward);
    }
    return OpeningOfThisCall(career).value_or(OpenPackResult());
}

ClaimPackAdPlayerResponse ClaimBonusPlayer(Career& career)
{
    // With no bonus player on offer this step is passed over, and the refusal comes below from the
    // missing opening. A resend also passes over it but finds its opening.
    if (!career.isResend() && career.Read<PackUserData>().generatedAdPlayerID != kNoBonusPlayer)
    {
        AddBonusPlayer(career);
        career.stats().Add(PlayerStatsEnum::AdWatched);
    }

    const std::optional<OpenPackResult> opening = OpeningOfThisCall(career);
    if (!opening)
        return Refused<ClaimPackAdPlayerResponse>("No bonus player is on offer");
    return {opening->squadUserData, opening->playerUserData, opening->missionUserData,
            opening->packResult->players.back().uid};
}

/// Gives each pack that is held only in the old form an entry of its own.
PackUserData UpgradePacks(Career& career)
{
    PackUserData& record = career.Edit<PackUserData>();
    // The entries are taken before the old map is emptied. Each key is then topped up to its old
    // amount: an amount of 3 with one entry present adds two. The exchange leaves the map empty,
    // so a second call adds nothing.
    std::vector<UserPackEntry> entries = record.GetAvailablePacks();
    for (const auto& [key, amount] : std::exchange(record.packs, {}))
        for (auto held = std::ranges::count(entries, key, &UserPackEntry::packID); held < amount; ++held)
            entries.push_back(
                {career.NewUid(), key, ToUnixMilliseconds(career.now()), RewardSource::UpgradePackUserData});
    record.packEntries = std::move(entries);
    return record;
}

}

void RegisterPacks(Handlers& handlers)
{
    handlers.Add<AzureFunction::GetPackUserData>(ReadRecord<PackUserData>);
    handlers.Add<AzureFunction::UpgradePackUserData>(UpgradePacks);
    handlers.Add<AzureFunction::RequestOpenPack>(OpenHeldPack);
    handlers.Add<AzureFunction::GenerateTutorialPack>(OpenTutorialPack);
    handlers.Add<AzureFunction::ClaimPackAdPlayer>(ClaimBonusPlayer);
}

}
