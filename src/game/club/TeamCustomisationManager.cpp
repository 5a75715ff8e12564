/*
 * Sends choices and purchases of emblems and kits to the backend and applies what comes back, so
 * the selection changes only with the answer. Apart from these calls, a watcher compares each new
 * customisation record with the one before it and keeps the latest unlock of each sort for the
 * screens to mark. That mark outlives later records until a screen resets it.
 */
#include "game/club/TeamCustomisationManager.h"

#include "client/calls/Calls.h"
#include "game/ports/Screens.h"
#include "model/databases/Databases.h"
#include "model/databases/Rows.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;

TeamCustomisationManager::TeamCustomisationManager(Game& game) : BaseGameManager(game)
{
    Watch<TeamCustomisationUserData>([this](const TeamCustomisationUserData* former) {
        // The first record has nothing to be compared with. Without this return, there would be no
        // former lists to read.
        if (!former)
            return;
        const TeamCustomisationUserData& record = *save().teamCustomisationUserData;
        mBadge.Compare(former->unlockedEmblemIDs, record.unlockedEmblemIDs);
        mKit.Compare(former->unlockedKitStyleIDs, record.unlockedKitStyleIDs);
    });
}

void TeamCustomisationManager::NewestUnlock::Compare(const std::vector<int>& before, const std::vector<int>& after)
{
    // A change in length counts as an unlock, and the last entry as the newest. Going from {1, 2}
    // to {1, 2, 7} sets the mark with id 7. An equal list afterwards keeps both, because the mark
    // is still set; once it has been reset, the next equal list turns the id back to -1.
    isNew = isNew || before.size() != after.size();
    id = isNew && !after.empty() ? after.back() : -1;
}

void TeamCustomisationManager::OnStart()
{
    BaseGameManager::OnStart();
    SetReady();
}

void TeamCustomisationManager::SetNewEmblemSelection(int emblemID, std::function<void()> completion)
{
    RequestSetNewEmblemSelection request;
    request.selectedEmblemID = emblemID;

    const auto onResult = [this, completion](const SetNewEmblemSelectionResult& result) {
        mGame.Apply(result);
        OnSelected(completion);
    };
    client::Execute<AzureFunction::RequestSetNewEmblemSelection>(request, mLifetime, onResult,
                                                                 {.hold = client::HoldLoadingDialog()});
}

void TeamCustomisationManager::SetNewKitSelection(int homeKitID, int awayKitID, std::function<void()> completion)
{
    RequestSetNewKitSelection request;
    request.selectedKitID = homeKitID;
    request.selectedAwayKitID = awayKitID;

    const auto onResult = [this, completion](const SetNewKitSelectionResult& result) {
        mGame.Apply(result);
        OnSelected(completion);
    };
    client::Execute<AzureFunction::RequestSetNewKitSelection>(request, mLifetime, onResult,
                                                              {.hold = client::HoldLoadingDialog()});
}

void TeamCustomisationManager::OnSelected(const std::function<void()>& completion) const
{
    // Both ways out run after the result has been applied, so they work with the new selection.
    if (completion)
        completion();
    else
        mGame.screens.RefreshCurrentScreen();
}

std::optional<CostData> TeamCustomisationManager::ReportedSpendOfKit(int kitID)
{
    // The price belongs to the kit's quality level, so kits of one quality cost the same. An
    // unknown kit and a quality without a row both end in the throw below.
    const TeamKitDatabaseEntry* kit = Databases::instance().teamKitDatabase().GetEntry(kitID);
    const KitPurchaseData* price = kit ? FindRow(TeamCustomisationDesignData::instance()->kitsPurchaseCosts,
                                                 &KitPurchaseData::qualityLevel, kit->qualityLevel)
                                       : nullptr;
    if (!price)
        throw std::invalid_argument("Kit " + std::to_string(kitID) + " has no price");

    // Only the two currencies that a kit is meant to cost are reported; the backend judges any other.
    const CostData& cost = price->cost;
    // A kit with a price of 0 is not reported either.
    const bool isReported =
        cost.amount > 0 && (cost.currency == Currency::Money || cost.currency == Currency::Influence);
    return isReported ? std::optional(cost) : std::nullopt;
}

void TeamCustomisationManager::PurchaseKit(int kitID, bool isHome)
{
    // Looked up before the request is built, so that a kit without a price throws and nothing is
    // sent.
    const std::optional<CostData> spend = ReportedSpendOfKit(kitID);

    RequestPurchaseKit request;
    request.selectedKitID = kitID;
    request.isHome = isHome;

    const auto onResult = [this, spend](const PurchaseKitResult& result) {
        mGame.Apply(result);
        // The answer is applied in any case, but the spend is reported only if the finance part of
        // it is there and succeeded.
        if (spend && result.financesResult && result.financesResult->success)
            services::Services::instance().analytics.tarnwick.OnVirtualCurrencyPurchaseEvent(
                services::VCPEvent::KitPurchase, spend->currency, spend->amount);
        mGame.screens.RefreshCurrentScreen();
    };
    client::Execute<AzureFunction::RequestPurchaseKit>(request, mLifetime, onResult,
                                                       {.hold = client::HoldLoadingDialog()});
}

}
