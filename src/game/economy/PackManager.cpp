/*
 * Loads the player's pack record, and turns the backend's answers about packs into save data and
 * callbacks. Start-up fetches the record if the save has none, upgrades it if need be, and then
 * marks the manager ready. Purchases and openings meet in OnPackApplied, which expects a result
 * already applied to the save and waits for the squad service before it calls back. The advert's
 * bonus player takes a path of its own, because its answer is a card's uid and not a pack.
 */
#include "game/economy/PackManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/util/Debug.h"
#include "game/career/AchievementManager.h"
#include "game/career/SquadService.h"
#include "game/ports/Application.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "platform/core/Platform.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;

PackManager::PackManager(Game& game) : BaseGameManager(game) {}

void PackManager::OnStart()
{
    BaseGameManager::OnStart();
    if (userData())
        return CheckPackDataUpgrade(userData());
    client::Execute<AzureFunction::GetPackUserData>(
        {}, mLifetime, [this](const std::shared_ptr<PackUserData>& record) { CheckPackDataUpgrade(record); });
}

void PackManager::CheckPackDataUpgrade(const std::shared_ptr<PackUserData>& record)
{
    if (!record)
        return;
    // The upgraded record comes back through this same check, so the request is repeated until no
    // upgrade is needed. Only then is the record applied and the manager ready; a null record
    // stops the chain before that.
    if (record->NeedsUpgrade())
        return client::Execute<AzureFunction::UpgradePackUserData>(
            {}, mLifetime, [this](const std::shared_ptr<PackUserData>& upgraded) { CheckPackDataUpgrade(upgraded); });
    mGame.Apply(record);
    SetReady();
}

std::vector<UserPackEntry> PackManager::GetAvailablePacks() const
{
    // Without a record there are no packs, so callers need not check whether it has loaded.
    return userData() ? userData()->GetAvailablePacks() : std::vector<UserPackEntry>();
}

int PackManager::GetUnopenedPacks() const
{
    return userData() ? userData()->GetUnopenedPacks() : 0;
}

void PackManager::PurchasePack(const std::string& storeItemID, const std::string& packID, PackCallback callback)
{
    const RequestPurchasePack request{{},
                                      storeItemID,
                                      packID,
                                      client::PlayfabUtilities::GetCatalogVersion(),
                                      client::Client::instance().playfabAccountManager.storeOverride};
    const auto onResult = [this, callback](const PurchasePackResult& result) {
        // The whole answer is applied first, since OnPackApplied reads the pack inside it but does
        // not apply it.
        mGame.Apply(result);
        OnPackApplied(result.openPackResult, callback);
    };
    client::Execute<AzureFunction::RequestPurchasePack>(request, mLifetime, onResult,
                                                        {.hold = client::HoldLoadingDialog()});
}

void PackManager::OpenPacks(const std::string& packID, PackCallback callback)
{
    const PackDatabaseEntry* pack = Databases::instance().packDatabase().GetPack(packID);
    if (!pack)
        return;
    Debug::LogFormat("<color=yellow>OpenPacks: {} - {}</color>", packID, pack->id);
    const auto onResult = [this, callback](const OpenPackResult& result) { ParseOpenPackResult(result, callback); };
    client::Execute<AzureFunction::RequestOpenPack>({{}, pack->id}, mLifetime, onResult,
                                                    {.hold = client::HoldLoadingDialog()});
}

void PackManager::ParseOpenPackResult(const OpenPackResult& result, PackCallback callback)
{
    mGame.Apply(result);
    OnPackApplied(result, std::move(callback));
}

void PackManager::OnPackApplied(const std::optional<OpenPackResult>& result, PackCallback callback)
{
    // The callback may run after the answer is gone, so it gets a shared copy. An answer without
    // squad data counts as no opened pack.
    const OpenedPack opened = result && result->squadUserData ? std::make_shared<OpenPackResult>(*result) : nullptr;
    // The lambda is mutable because releasing the hold changes its captured copy. The release
    // comes first, so the loading dialog does not cover what the callback opens.
    mGame.squadService.WhenRebuilt([opened, callback, hold = client::HoldLoadingDialog()]() mutable {
        hold.Release();
        if (callback)
            callback(opened);
    });
    if (opened)
        mGame.application.achievements().EvaluateCriteriaAchievements(AchievementArea::Packs);
}

void PackManager::ClaimPackAdReward(std::function<void(const std::string&)> onCompletion, Action onFail)
{
    const auto onAdvertEnded = [this, onCompletion, onFail](bool wasWatched) {
        if (wasWatched)
            ClaimPackAdPlayer(onCompletion, onFail);
        else
            client::RunIfSet(onFail);
    };
    // The ads service takes no lifetime argument as the client calls do, so the callback is
    // wrapped in the guard instead.
    services::Services::instance().ads.RequestAdvert(services::AdPlacementType::PackBonusPlayer,
                                                     mLifetime.Guard(onAdvertEnded));
}

void PackManager::ClaimPackAdPlayer(std::function<void(const std::string&)> onCompletion, Action onFail)
{
    const auto onResult = [this, onCompletion, onFail](const ClaimPackAdPlayerResponse& result) {
        mGame.Apply(result);
        // An empty uid is a refusal, though the answer has been applied by then.
        if (result.newPlayerUID.empty())
            return client::RunIfSet(onFail);

        // The answer holds no pack record to say that the offer is over.
        userData()->generatedAdPlayerID = -1;
        mGame.squadService.WhenRebuilt([onCompletion, uid = result.newPlayerUID, hold = client::HoldLoadingDialog()] {
            if (onCompletion)
                onCompletion(uid);
        });
    };
    const auto onError = [onFail](const BackendError& error) {
        client::PlayfabUtilities::OnErrorCallback(error);
        client::RunIfSet(onFail);
    };
    client::Execute<AzureFunction::ClaimPackAdPlayer>({}, mLifetime, onResult,
                                                      {.onError = onError, .hold = client::HoldLoadingDialog()});
}

bool PackManager::TryToShowUnclaimedPackDialog()
{
    Preferences& preferences = Platform::instance().preferences;
    const std::optional<DateTime> lastShown = ParseIso8601(preferences.GetString(SHOW_UNCLAIMED_PACKS));
    // With a reminder at 08:00, a check at 20:00 exactly still shows nothing, and one just after
    // it may. With no stored time, only the packs decide.
    if (GetAvailablePacks().empty() || (lastShown && *lastShown + kReminderInterval >= mGame.now()))
        return false;

    // Written only when the dialog is shown, so a check that finds no packs does not use up the
    // interval.
    preferences.SetString(SHOW_UNCLAIMED_PACKS, FormatIso8601(mGame.now()));
    mGame.dialogs.Show(MissedRewards{});
    return true;
}

}
