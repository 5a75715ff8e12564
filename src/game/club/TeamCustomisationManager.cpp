#include "game/club/TeamCustomisationManager.h"

#include "client/calls/Calls.h"
#include "game/ports/Screens.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;

TeamCustomisationManager::TeamCustomisationManager(Game& game) : BaseGameManager(game)
{
    Watch<TeamCustomisationUserData>([this](const TeamCustomisationUserData* former) {
        if (!former)
            return;
        const TeamCustomisationUserData& record = *save().teamCustomisationUserData;
        mBadge.Compare(former->unlockedEmblemIDs, record.unlockedEmblemIDs);
        mKit.Compare(former->unlockedKitStyleIDs, record.unlockedKitStyleIDs);
    });
}

void TeamCustomisationManager::NewestUnlock::Compare(const std::vector<int>& before, const std::vector<int>& after)
{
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
    if (completion)
        completion();
    else
        mGame.screens.RefreshCurrentScreen();
}

void TeamCustomisationManager::PurchaseKit(int kitID, bool isHome)
{
    const std::optional<CostData> cost = TeamCustomisationDesignData::instance()->GetPriceOfKit(kitID);
    if (!cost)
        throw std::invalid_argument("Kit " + std::to_string(kitID) + " is not for sale");

    RequestPurchaseKit request;
    request.selectedKitID = kitID;
    request.isHome = isHome;

    const auto onResult = [this, price = *cost](const PurchaseKitResult& result) {
        mGame.Apply(result);
        if (result.financesResult && result.financesResult->success && price.amount > 0)
            services::Services::instance().analytics.tarnwick.OnVirtualCurrencyPurchaseEvent(
                services::VCPEvent::KitPurchase, price.currency, price.amount);
        mGame.screens.RefreshCurrentScreen();
    };
    client::Execute<AzureFunction::RequestPurchaseKit>(request, mLifetime, onResult,
                                                       {.hold = client::HoldLoadingDialog()});
}

}
