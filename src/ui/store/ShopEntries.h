#pragma once

#include "foundation/util/Vector.h"
#include "model/save/Currency.h"
#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UIPack.h"

#include <array>
#include <memory>

namespace game
{
class StoreProduct;
}

namespace ui
{

/// One offer of the store: a tile that shows a product with its name, price and contents, its sale, discount, time
/// limit and extra value, and that buys it when its price is pressed. Tiles are pooled, so every set-up derives
/// everything it shows from the product it is given.
class UIBaseShopEntry : public scene::Behaviour
{
public:
    using Action = std::function<void()>;
    using Behaviour::Behaviour;

    /// Null hides the tile.
    virtual void Setup(std::shared_ptr<game::StoreProduct> product);
    virtual void OnPurchaseButton();
    /// Run by the store once the purchase has been granted and applied.
    virtual void OnPurchaseComplete();

    /// Chains the action after those that wait for the next completed purchase, or in their place.
    void SetOnPurchaseAction(Action action, bool clearActions);
    void Hide();

    const std::shared_ptr<game::StoreProduct>& storeProduct() const { return mStoreProduct; }
    bool hasWaitingActions() const { return !mOnPurchaseButtonAction.empty(); }

protected:
    void OnCreate() override;
    /// Buys the product for virtual or real money, and reports a purchase that did not go through.
    void BasePurchase();
    std::optional<Vector2> PositionOf(const scene::Node& element) const;

    scene::Label headerLabel{this, "headerLabel"};
    scene::Label descriptionLabel{this, "descriptionLabel"};
    scene::Node ownedContainer{this, "ownedContainer"};
    scene::Node containersToTurnOffWhenOwned{this, "containersToTurnOffWhenOwned"};
    scene::Node squadFullContainers{this, "squadFullContainers"};
    scene::One<UIFinancesButton> financesButton{this, "financesButton"};
    std::shared_ptr<game::StoreProduct> mStoreProduct;

private:
    void SetupRewardLabels();
    void SetupPreSaleLabels();
    void SetupTimeLimit();
    void OnPurchaseFailed();

    scene::Many<scene::Label> rewardCurrencyLabels{this, "rewardCurrencyLabels"};
    scene::Many<scene::Image> rewardCurrencyImages{this, "rewardCurrencyImages"};
    scene::Label preSaleCurrencyLabels{this, "preSaleCurrencyLabels"};
    scene::Label saleTimeLabels{this, "saleTimeLabels"};
    scene::Label discountLabels{this, "discountLabels"};
    scene::Label timeLimitedLabels{this, "timeLimitedLabels"};
    scene::Label extraValueLabels{this, "extraValueLabels"};
    scene::Node bestValueContainers{this, "bestValueContainers"};
    scene::Node mostPopularContainers{this, "mostPopularContainers"};
    scene::Node saleContainers{this, "saleContainers"};
    scene::Node discountContainers{this, "discountContainers"};
    scene::Node timeLimitedContainers{this, "timeLimitedContainers"};
    scene::Node extraValueContainers{this, "extraValueContainers"};

    RoutineHandle mTimeLimitCountdown;
    /// Cash, token, energy and tea break, from which the gains fly to the top bar.
    std::array<std::optional<Vector2>, 4> mParticleSpawnPositions;
    std::vector<Action> mOnPurchaseButtonAction;
};

/// Influence, energy or tea breaks, each with its own picture.
class UICurrencyShopEntry : public UIBaseShopEntry
{
public:
    using UIBaseShopEntry::UIBaseShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;
    void OnPurchaseButton() override;

    /// The pile of the currency that the product sells.
    static std::optional<model::Currency> CurrencyOf(const game::StoreProduct& product);

private:
    scene::Image iconImage{this, "iconImage"};
};

/// A pack of the store, which the reveal screen buys and opens.
class UIPlayerPackShopEntry : public UIBaseShopEntry
{
public:
    using UIBaseShopEntry::UIBaseShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;
    void OnPurchaseButton() override;
    const std::string& GetPackID() const { return mPackID; }

private:
    scene::One<UIPack> packData{this, "packData"};
    scene::Image variantBackings{this, "variantBackings"};
    std::string mPackID;
};

/// A pop-up about one pack of a bundle, which closes at the next release of the pointer.
class UIPackInfoPopup : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Show(const model::PackDatabaseEntry& pack);

private:
    void OnCreate() override;

    scene::Label packPlayersLabel{this, "packPlayersLabel"};
    bool mJustOpened = false;
};

/// What a bundle holds: currencies, event tokens, a kit, a badge and its packs.
class UIStoreBundleEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const game::StoreProduct& product);
    void ShowPackInfoPopup(const model::PackDatabaseEntry& pack);

private:
    void OnCreate() override;

    scene::Node softCurrencyContainer{this, "softCurrencyContainer"};
    scene::Label softCurrencyLabel{this, "softCurrencyLabel"};
    scene::Node hardCurrencyContainer{this, "hardCurrencyContainer"};
    scene::Label hardCurrencyLabel{this, "hardCurrencyLabel"};
    scene::Node energyContainer{this, "energyContainer"};
    scene::Label energyLabel{this, "energyLabel"};
    scene::Node eventStoreContainer{this, "eventStoreContainer"};
    scene::Image eventStoreIcon{this, "eventStoreIcon"};
    scene::Label eventStoreLabel{this, "eventStoreLabel"};
    scene::Node kitContainer{this, "kitContainer"};
    scene::Label kitLabel{this, "kitLabel"};
    scene::One<UIKitMakerWidget> kit{this, "kit"};
    scene::Node badgeContainer{this, "badgeContainer"};
    scene::Label badgeLabel{this, "badgeLabel"};
    scene::Image badge{this, "badge"};
    scene::Label packLabel{this, "packLabel"};
    scene::Label packIcon{this, "packIcon"};
    scene::Button packInfoButton{this, "packInfoButton"};
    scene::One<UIPackInfoPopup> packInfoPopup{this, "packInfoPopup"};
    const model::PackDatabaseEntry* mFirstPack = nullptr;
};

/// A bundle of the store. After its purchase, its packs are revealed one after another, each by its own id.
class UIStoreScreenBundleShopEntry : public UIBaseShopEntry
{
public:
    using UIBaseShopEntry::UIBaseShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;
    void OnPurchaseButton() override;
    bool hasPackReward() const { return mHasPackReward; }

    /// Every pack that the bundle grants, an id for each, in the bundle's order.
    static std::vector<std::string> PacksToReveal(const game::StoreProduct& product);

private:
    void RevealPacks() const;
    void ReportCurrencies() const;

    scene::One<UIStoreBundleEntry> storeBundleEntry{this, "storeBundleEntry"};
    scene::Node newContainer{this, "newContainer"};
    scene::Many<UIPack> m_Packs{this, "m_Packs"};
    scene::Image variantBackings{this, "variantBackings"};
    bool mHasPackReward = false;
};

/// A tile that may be shown away from the store, where its price leads to the store rather than buying.
class UIPremiumShopEntry : public UIBaseShopEntry
{
public:
    using UIBaseShopEntry::UIBaseShopEntry;

    void OnPurchaseButton() override;

    bool allowTransaction = true;
};

/// A kit or a badge, or both, for real money, confirmed before it is bought.
class UIPremiumCosmeticShopEntry : public UIPremiumShopEntry
{
public:
    using UIPremiumShopEntry::UIPremiumShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;
    void OnPurchaseButton() override;

private:
    scene::Image kitImages{this, "kitImages"};
    scene::One<UIKitMakerWidget> kitMaker{this, "kitMaker"};
    scene::Node kitContainer{this, "kitContainer"};
    scene::Image badgeImages{this, "badgeImages"};
    scene::Node badgeContainer{this, "badgeContainer"};
    UIConfirmDialogBox::Icon confirmationIcon = UIConfirmDialogBox::Icon::None;
    std::optional<int> badgeEntry;
    std::optional<int> kitEntry;
};

/// A badge on its own.
class UIPremiumEmblemShopEntry : public UIPremiumShopEntry
{
public:
    using UIPremiumShopEntry::UIPremiumShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;

private:
    scene::Image badgeImages{this, "badgeImages"};
};

/// A kit on its own.
class UIPremiumKitShopEntry : public UIPremiumShopEntry
{
public:
    using UIPremiumShopEntry::UIPremiumShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product) override;

private:
    scene::Image kitImages{this, "kitImages"};
    scene::One<UIKitMakerWidget> kitMaker{this, "kitMaker"};
};

/// The VIP pass, whose host is told when it has been bought.
class UIVIPPassShopEntry : public UIPremiumShopEntry
{
public:
    using UIBaseShopEntry::Setup;
    using UIPremiumShopEntry::UIPremiumShopEntry;

    void Setup(std::shared_ptr<game::StoreProduct> product, Action callback);
};

}
