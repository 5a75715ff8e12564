/*
 * Asks the backend for free rewards and spreads its answers over the game. Questions about what
 * can be claimed are put to the saved record through `Record()`, so an answer goes into the save
 * first, and then its pack goes to the pack manager. `OnStart` fetches the record if the save has
 * none, and the manager is ready once it is there. The login claim brings its own balances to the
 * wallet and keeps a flag against overlap, while the advert claims leave the balances to
 * `Game::Apply` and run their steps under `LogFailureOf`.
 */
#include "game/economy/FreeRewardManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/util/Debug.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/design/FreeRewardDesignData.h"
#include "services/Services.h"

namespace game
{

namespace
{

using namespace contract;
using namespace model;
using enum services::FirebaseAnalyticsEvents;

int MaxAdWatches()
{
    return FreeRewardDesignData::instance()->freeAdRewardMaxAdWatches;
}

void Report(services::FirebaseAnalyticsEvents event)
{
    services::Services::instance().analytics.firebase.SendBasicEvent(event);
}

/// The reward has been granted by now, so a failure in showing it is no reason to reload the game.
void LogFailureOf(const std::function<void()>& steps)
{
    // A step that throws ends the whole run, so those after it are skipped too. In the advert
    // claims the caller's callback is the last step and runs only when the others have succeeded.
    try
    {
        steps();
    }
    catch (const std::exception& failure)
    {
        DebugUtility::LogExceptionSilent(failure);
    }
}

}

FreeRewardManager::FreeRewardManager(Game& game) : BaseGameManager(game) {}

void FreeRewardManager::OnStart()
{
    BaseGameManager::OnStart();
    // With a record already in the save no call is made. Otherwise readiness waits until the
    // answer has been applied.
    if (freeRewardUserData())
        SetReady();
    else
        RequestFreeRewardUserData();
}

void FreeRewardManager::RequestFreeRewardUserData()
{
    client::Execute<AzureFunction::GetFreeRewardUserData>({}, mLifetime, [this](const FreeRewardUserData& record) {
        mGame.Apply(record);
        SetReady();
    });
}

const FreeRewardUserData& FreeRewardManager::Record() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const FreeRewardUserData none{.dailyLoginCounter = -1};
    return freeRewardUserData() ? *freeRewardUserData() : none;
}

bool FreeRewardManager::TryToShowLoginRewardDialog()
{
    if (!HasUnclaimFreeLoginReward())
        return false;
    mGame.dialogs.Show(DailyLoginReward{});
    return true;
}

void FreeRewardManager::RequestDailyLoginReward(int day, bool watchAd, PackManager::PackCallback callback,
                                                std::optional<Vector2> rewardPosition)
{
    // Tests and sets the flag in one step. A call that is turned away here drops its callback
    // without running it. Both handlers below clear the flag; if either did not, no later claim
    // would get past this line.
    if (std::exchange(mRequestingDailyLoginReward, true))
        return;

    const auto onResult = [this, callback, rewardPosition](const DailyLoginRewardResult& result) {
        mRequestingDailyLoginReward = false;
        // Records only, since the next call brings the balances itself in order to pass the source
        // of the gain and the place where its particles start.
        mGame.ApplyRecords(result);
        mGame.financesManager.ParseResultOfTarnwickEvent(result.financeResult, services::VCEEvent::DailyReward, {}, {},
                                                         {.cash = rewardPosition, .token = rewardPosition});
        // The callback is handed on with the pack's result and is not run here.
        mGame.packManager.OnPackApplied(result.openPackResult, callback);
    };
    const auto onError = [this](const BackendError& error) {
        // The flag is cleared before the shared error handler takes over, so the claim can be
        // tried again after a failure.
        mRequestingDailyLoginReward = false;
        client::PlayfabUtilities::OnErrorCallback(error);
    };
    client::Execute<AzureFunction::RequestDailyLoginReward>({{}, day, watchAd}, mLifetime, onResult,
                                                            {.onError = onError, .hold = client::HoldLoadingDialog()});
}

bool FreeRewardManager::CanClaimDailyAdWatch() const
{
    return Record().CanClaimDailyAdWatch(mGame.now(), MaxAdWatches());
}

void FreeRewardManager::ClaimDailyAdReward(Action callback)
{
    const auto onResult = [this, callback](const UserStoreAdsUpdateResponse& result) {
        LogFailureOf([&] {
            mGame.Apply(result);
            // The count comes from the answer and so includes this advert. With a maximum of 3, a
            // count of 2 reports an advert watched, and a count of 3 reports the set completed.
            if (const auto& record = result.rewardUserData)
                Report(record->dailyStoreAdsWatched < MaxAdWatches() ? STORE_DAILY_AD_WATCHED
                                                                     : STORE_DAILY_ADS_COMPLETED);
            Reveal(result.packID, result.packResult);
            client::RunIfSet(callback);
        });
    };
    client::Execute<AzureFunction::GetDailyAdReward>({{}, Record().dailyStoreAdsWatched}, mLifetime, onResult,
                                                     {.hold = client::HoldLoadingDialog()});
}

void FreeRewardManager::RefreshDailyRewardAd(Action callback)
{
    const auto onResult = [this, callback](const FreeRewardUserData& record) {
        mGame.Apply(record);
        client::RunIfSet(callback);
    };
    client::Execute<AzureFunction::ResetDailyAdReward>({}, mLifetime, onResult, {.hold = client::HoldLoadingDialog()});
}

void FreeRewardManager::ClaimDailyAdPlayerReward(Action callback)
{
    const auto onResult = [this, callback](const FreeRewardPlayerResponse& result) {
        LogFailureOf([&] {
            mGame.Apply(result);
            if (result.rewardUserData)
                Report(STORE_DAILY_ADS_COMPLETED);
            // The pack's id lies two optional levels down, and both must be filled before it can
            // be read.
            if (result.packResult && result.packResult->packResult)
                Reveal(result.packResult->packResult->packID, result.packResult);
            client::RunIfSet(callback);
        });
    };
    client::Execute<AzureFunction::ClaimDailyAdPlayerReward>({}, mLifetime, onResult,
                                                             {.hold = client::HoldLoadingDialog()});
}

void FreeRewardManager::Reveal(const std::string& packID, const std::optional<OpenPackResult>& result)
{
    // An answer without a pack ends here, which lets the tier claim call this without checking
    // first.
    if (!result || packID.empty())
        return;
    // The id is captured by copy because the parameter is a reference that may be gone when the
    // pack manager calls back. An empty pack opens no screen.
    mGame.packManager.OnPackApplied(result, [&screens = mGame.screens, packID](const PackManager::OpenedPack& opened) {
        if (opened)
            screens.Open(PackReveal{.packID = packID, .opened = opened});
    });
}

}
