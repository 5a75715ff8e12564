#pragma once

#include "game/ports/DialogRequests.h"
#include "game/ports/ScreenRequests.h"
#include "model/cards/PlayerDatabase.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/FinancesUserData.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/navigation/currency/UIRechargeCurrencyWidget.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIPlayerData.h"

#include <optional>

namespace ui
{

/// Tells which currency a cost is short of, and leads to the part of the store that sells it. Influence is named
/// before money when both are short.
class UIInsufficientFundsDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Requests = std::tuple<game::EnergyShort>;

    void OnRequest(const game::EnergyShort&) { ShowForEnergy(); }

    void OnStart() override;
    using UIDialogBox::Show;
    void Show(const model::FinanceModifyData& request);
    void ShowForEnergy();

    const model::FinanceModifyData& request() const { return mRequest; }

private:
    void SetupData();
    void GoToStore(game::StoreMode section);

    scene::Node moneyStoreContainer{this, "moneyStoreContainer"};
    scene::Node influenceStoreContainer{this, "influenceStoreContainer"};
    scene::Node energyStoreContainer{this, "energyStoreContainer"};
    scene::Button goToStoreInfluenceButton{this, "goToStoreInfluenceButton"};
    scene::Button goToStoreMoneyButton{this, "goToStoreMoneyButton"};
    scene::Button goToStoreEnergyButton{this, "goToStoreEnergyButton"};
    scene::One<UIRechargeCurrencyWidget> energyWidget{this, "energyWidget"};
    model::FinanceModifyData mRequest;
};

/// Advertises the pack of a bundle event: the pack, and every card that it can hold, a page at a time.
class UIPackUpsaleDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::PackUpsell>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::PackUpsell& request) { Show(request.event); }

    void OnStart() override;
    using UIDialogBox::Show;
    void Show(const model::StoreBundleEvent& event);
    void Hide() override;

    /// The cards that a pack's best band reaches at most, best first, without the event and challenge cards.
    static std::vector<model::PlayerDatabaseEntry> EligiblePlayers(const model::PackDatabaseEntry& pack);

    int pageIndex() const { return mPageIndex; }
    int maxPageIndex() const { return mMaxPageIndex; }
    int playerCount() const { return static_cast<int>(mPlayers.size()); }
    void OnPageLeft();
    void OnPageRight();

private:
    void PopulateGrid();
    void UpdatePagesState();
    void OnStoreButton();
    int itemsPerPage() const { return node.GetInt("itemsPerPage"); }

    scene::Image backing{this, "backing"};
    scene::Label packLabel{this, "packLabel"};
    scene::One<UIPack> packData{this, "packData"};
    scene::Node pageContainer{this, "pageContainer"};
    scene::Button pageLeft{this, "pageLeft"};
    scene::Button pageRight{this, "pageRight"};
    scene::Label pageLabel{this, "pageLabel"};
    GridList<UIPlayerData> gridList{this, "gridList"};
    scene::Button storeButton{this, "storeButton"};
    scene::Node canvasGroup{this, "canvasGroup"};

    std::optional<model::StoreBundleEvent> mUpsellEvent;
    std::vector<model::PlayerDatabaseEntry> mPlayers;
    int mPageIndex = 0;
    int mMaxPageIndex = 0;
};

}
