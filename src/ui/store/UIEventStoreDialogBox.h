#pragma once

#include "contract/functions/SharedResults.h"
#include "game/ports/DialogRequests.h"
#include "model/design/StoreEventDesignData.h"
#include "platform/core/Routine.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// One item of an event store: a pack, a card, a badge or tea breaks, its price in tokens and what is left of its
/// limit.
class UIEventStoreItemEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::EventStore& event, const model::EventStoreItem& item,
               std::function<void(const std::string& uid)> onPurchase);
    const model::EventStoreItem& item() const { return mItem; }

private:
    void OnCreate() override;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Button purchaseButton{this, "purchaseButton"};
    scene::Label priceText{this, "priceText"};
    scene::One<UIPack> packData{this, "packData"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Image miscImage{this, "miscImage"};
    scene::Label miscAmountText{this, "miscAmountText"};
    scene::Node limitContainer{this, "limitContainer"};
    scene::Label limitText{this, "limitText"};
    /// Over the item once its limit has been bought.
    scene::Node soldOutContainer{this, "soldOutContainer"};
    model::EventStoreItem mItem;
    std::function<void(const std::string& uid)> OnPurchase;
};

/// The shop of the event store that is running: its items for the event's tokens, and an advert that earns tokens
/// while the earning window is open. A pack or a card that is bought is revealed at once.
class UIEventStoreDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::EventStore>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::EventStore&) { Show(); }

    void OnStart() override;
    void Show() override;
    void RefreshData();
    void OnPurchaseButton(const std::string& uid);
    void OnAdButton();

    bool isAdvertOffered() const { return adRewardContainers.activeSelf(); }

private:
    void OnItemBought(const std::shared_ptr<const contract::OpenPackResult>& pack);
    void SetupAdvert(const model::EventStore& event, DateTime now);

    scene::Label timerLabels{this, "timerLabels"};
    scene::Label eventNames{this, "eventNames"};
    scene::Image eventThemeBackings{this, "eventThemeBackings"};
    scene::Image tokenIcon{this, "tokenIcon"};
    scene::Label tokenAmount{this, "tokenAmount"};
    GridList<UIEventStoreItemEntry> largeGrid{this, "largeGrid"};
    GridList<UIEventStoreItemEntry> smallGrid{this, "smallGrid"};
    scene::Node noEventContainer{this, "noEventContainer"};
    scene::Node adRewardContainers{this, "adRewardContainers"};
    scene::Image adRewardItem{this, "adRewardItem"};
    scene::Label adRewardItemAmount{this, "adRewardItemAmount"};
    scene::One<UIFinancesButton> adButton{this, "adButton"};
    scene::Node adResetContainers{this, "adResetContainers"};
    scene::Label adResetTimerLabels{this, "adResetTimerLabels"};
    RoutineHandle mAdResetCoroutine;
    RoutineHandle mCoroutine;
};

}
