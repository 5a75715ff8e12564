/*
 * Sets up the store's tiles and sells from them. The base set-up stores the product and derives
 * the shared parts from it; the set-ups of packs, bundles, currencies and cosmetics call it first
 * and then add their own pictures. A press on the price reaches the virtual OnPurchaseButton,
 * which buys, asks for confirmation or moves to another screen. BasePurchase hands the product to
 * the store manager with two callbacks: success reports to analytics and runs the waiting actions
 * once, while failure shows a notice and keeps them. A bundle uses such an action to reveal its
 * packs.
 */
#include "ui/store/ShopEntries.h"

#include "client/account/ClientVersionManager.h"
#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "platform/scene/Window.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/store/PackRevealScreen.h"
#include "ui/store/StoreTexts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ui
{

namespace
{

using game::StoreProduct;
using model::Currency;
using presentation::UIColors;

constexpr TextId kExtraValue = MainText(2175);
constexpr TextId kOnePack = MainText(3421);
constexpr TextId kSeveralPacks = MainText(3422);
constexpr TextId kPackCards = FrontendText(10001338);
constexpr TextId kNewKit = FrontendText(10001369);
constexpr TextId kNewBadge = FrontendText(10001618);
constexpr TextId kPurchaseFailed = StoreText(85);
/// A currency's piles come in six sizes.
constexpr int kPileSizes = 6;

// Reward labels are filled in this order, so it is also the order on the tile. When a product
// grants more kinds than the tile has labels, the later ones are dropped.
constexpr Currency kRewardCurrencies[] = {Currency::Money,           Currency::Fans,     Currency::Influence,
                                          Currency::Energy,          Currency::TeaBreak, Currency::SeasonalCurrency,
                                          Currency::EventStoreToken, Currency::XP};

bool HasGame()
{
    return game::Game::isActive();
}

game::Game& TheGame()
{
    return game::Game::instance();
}

DateTime Now()
{
    return client::TimeManager::UTCNow();
}

std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

std::string SignedAmount(double amount, Currency currency)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Full, currency, true, true);
}

// The result may be null, and each caller here tests it before use. Callers hold the plain pointer
// without owning the entry.
const model::PackDatabaseEntry* FindPack(const std::string& id)
{
    return model::Databases::instance().packDatabase().GetPack(id);
}

/// Whether the screen manager would take a change of screen now.
bool CanChangeScreen()
{
    return UIManager::exists() && !UIManager::instance().isChangingScreen();
}

void ChangeToStore()
{
    if (UIManager::exists())
        UIManager::instance().ChangeScreen(game::Screen::StoreScreen, true);
}

}

// The tile

void UIBaseShopEntry::OnCreate()
{
    if (financesButton)
        financesButton->SetActive(true);
}

// Derived set-ups run this first. The product is stored before the helpers run, since they read
// mStoreProduct rather than a parameter. Containers are switched off as well as on, because a
// pooled tile still carries the look of its last product.
void UIBaseShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    if (!product)
        return Hide();
    SetActive(true);
    mStoreProduct = std::move(product);
    const StoreProduct& shown = *mStoreProduct;
    // Tutorials and scripts find a product's tile by its id.
    node.Set("tag", shown.id());

    const bool isOwned = shown.IsOwnedAndSingleTimePurchase();
    ownedContainer.SetActive(isOwned);
    containersToTurnOffWhenOwned.SetActive(!isOwned);
    const bool isSquadFull = HasGame() && TheGame().team().squadManager.IsSquadFull();
    squadFullContainers.SetActive(isSquadFull);
    headerLabel.SetText(shown.name());
    descriptionLabel.SetText(shown.description());

    if (financesButton)
    {
        // A price from the device's store wins when there is one. Only with an empty price and a
        // seasonal cost above zero, say 40, is the text built from that cost; a cost of 0 leaves
        // the price empty, and the button has the money and Influence costs to go by.
        std::string price = HasGame() ? TheGame().storeManager.GetIAPPriceString(shown) : std::string();
        // The button writes money and Influence itself; a season's pack costs the season's currency, which it would
        // call free.
        if (const int seasonal = shown.GetCurrencyCost(Currency::SeasonalCurrency); price.empty() && seasonal > 0)
            price = GameUtility::GetAutoScaledCurrencyString(seasonal, GameUtility::CurrencyMode::Full,
                                                             Currency::SeasonalCurrency, false, true);
        // A tile that says the squad is full does not offer it more cards.
        const bool bringsCards = !shown.GetPacks().empty();
        // The last argument turns false only when three things hold: the squad is full, the
        // product brings packs, and the tile has a container to say so. A full squad alone, say
        // with an energy product, does not block the purchase.
        financesButton->Setup(
            {}, shown.GetMoneyCost(), shown.GetInfluenceCost(), price, [this] { OnPurchaseButton(); }, {},
            !(isSquadFull && bringsCards && squadFullContainers));
    }

    // SetupRewardLabels returns early for a product without currencies, so these loops are what
    // clears the labels and pictures of the tile's last product.
    const bool hasCurrencies = shown.HasCurrencyReward();
    for (const scene::Label& label : rewardCurrencyLabels)
        label.SetActive(hasCurrencies);
    for (const scene::Image& image : rewardCurrencyImages)
        image.SetActive(hasCurrencies);
    mostPopularContainers.SetActive(shown.HasTag(StoreProduct::MOST_POPULAR));
    bestValueContainers.SetActive(shown.HasTag(StoreProduct::BEST_VALUE));
    saleContainers.SetActive(shown.IsItemOnSale());
    saleTimeLabels.SetText(ShortDuration(shown.GetItemTimeRemaining()));
    SetupPreSaleLabels();

    discountContainers.SetActive(shown.HasDiscount());
    discountLabels.SetText(GameUtility::LabelText::IntValueWithSignPercentage(shown.GetDiscount()));
    // This may hide the tile, so it has to come after SetActive(true) above; the other order would
    // bring back a product that the store does not show.
    SetupTimeLimit();
    if (!mStoreProduct)
        return;

    extraValueContainers.SetActive(shown.HasExtraValue());
    extraValueLabels.SetText(Localisation::Localise(kExtraValue, {.intValue1 = shown.GetExtraValue()}));
    SetupRewardLabels();
}

// Packs the granted currencies into the leading labels, without gaps. With 500 money, no fans and
// 20 energy on a tile of three labels, money takes label 0, energy takes label 1, and label 2 is
// switched off.
void UIBaseShopEntry::SetupRewardLabels()
{
    mParticleSpawnPositions = {};
    if (rewardCurrencyLabels.empty() || !mStoreProduct->HasCurrencyReward())
        return;
    const float saleMultiplier = mStoreProduct->GetItemSaleMultiplier();
    int shown = 0;
    for (const Currency currency : kRewardCurrencies)
    {
        const int amount = mStoreProduct->GetCurrencyReward(currency);
        if (amount <= 0 || shown >= rewardCurrencyLabels.size())
            continue;
        // Only money and Influence grow with the sale: at a multiplier of 1.5, 1000 money shows as
        // 1500 while 20 energy stays 20. The product is taken in double, because a float holds
        // every whole number exactly only up to 16,777,216.
        const bool isBoosted = currency == Currency::Money || currency == Currency::Influence;
        const scene::Label label = rewardCurrencyLabels[shown];
        label.SetText(SignedAmount(isBoosted ? amount * double{saleMultiplier} : amount, currency));
        const scene::Image image = rewardCurrencyImages[shown];
        image.SetSprite(UIColors::instance().GetCurrencySprite(currency));
        const int slot = currency == Currency::Money ? 0 : 1;
        mParticleSpawnPositions[slot] = PositionOf(image ? scene::Node(image) : scene::Node(label));
        ++shown;
    }
    for (int index = 0; index < rewardCurrencyLabels.size(); ++index)
        rewardCurrencyLabels[index].SetActive(index < shown);
    for (int index = 0; index < rewardCurrencyImages.size(); ++index)
        rewardCurrencyImages[index].SetActive(index < shown);
}

void UIBaseShopEntry::SetupPreSaleLabels()
{
    // The amount before the sale is struck through beside the one with it, so it shows only during a sale.
    preSaleCurrencyLabels.SetActive(mStoreProduct->IsItemOnSale());
    if (!preSaleCurrencyLabels || !mStoreProduct->HasCurrencyReward())
        return;
    // The sale multiplier is left out here, unlike in SetupRewardLabels, which is what makes this
    // the figure before the sale.
    for (const Currency currency : {Currency::Money, Currency::Fans, Currency::Influence})
        if (const int amount = mStoreProduct->GetCurrencyReward(currency); amount > 0)
            preSaleCurrencyLabels.SetText(SignedAmount(amount, currency));
}

void UIBaseShopEntry::SetupTimeLimit()
{
    // A countdown left from the tile's last product would otherwise run out later and hide the
    // tile while it shows the new one.
    mTimeLimitCountdown.Stop();
    const StoreProduct& shown = *mStoreProduct;
    const bool isVisibleInStore = shown.IsVisibleInStore();
    const bool isTimeLimited = shown.IsLimitedTimePurchase() && isVisibleInStore;
    timeLimitedContainers.SetActive(isTimeLimited);
    if (!isVisibleInStore)
        return Hide();
    if (!isTimeLimited)
        return;
    const auto event = model::StoreEventDesignData::instance()->TryGetBundleEventForItemID(shown.id());
    if (!event)
        return;
    // ShortDuration formats the remaining time for the labels, and the end of the countdown hides
    // the tile. The handle is kept so that Hide and the next set-up can stop it.
    mTimeLimitCountdown = GameUtility::AutoUpdateTimer(
        event->GetTimeRemaining(Now()), lifetime.Guard([this] { Hide(); }), ShortDuration, timeLimitedLabels);
}

std::optional<Vector2> UIBaseShopEntry::PositionOf(const scene::Node& element) const
{
    if (!element)
        return std::nullopt;
    const scene::Point centre = element.canvasRect().center();
    return Vector2{centre.x, centre.y};
}

// An empty action is not stored, so passing one with clearActions set just drops what waits; a
// bundle with nothing to reveal or report relies on this. Stored actions can thus be called
// without a test.
void UIBaseShopEntry::SetOnPurchaseAction(Action action, bool clearActions)
{
    if (clearActions)
        mOnPurchaseButtonAction.clear();
    if (action)
        mOnPurchaseButtonAction.push_back(std::move(action));
}

void UIBaseShopEntry::Hide()
{
    mTimeLimitCountdown.Stop();
    SetActive(false);
}

void UIBaseShopEntry::OnPurchaseButton()
{
    BasePurchase();
}

void UIBaseShopEntry::BasePurchase()
{
    if (!mStoreProduct || !HasGame())
        return;
    // The positions reach the finances manager before the purchase starts, so they are in place
    // whenever the grant comes, even if it came at once.
    TheGame().financesManager.SetParticleTranforms({.cash = mParticleSpawnPositions[0],
                                                    .token = mParticleSpawnPositions[1],
                                                    .energy = mParticleSpawnPositions[2],
                                                    .teaBreak = mParticleSpawnPositions[3]});
    // The store holds the loading dialog until the purchase has been granted, refused or cancelled.
    TheGame().storeManager.PurchaseCatalogItem(*mStoreProduct, lifetime.Guard([this] { OnPurchaseComplete(); }),
                                               lifetime.Guard([this] { OnPurchaseFailed(); }));
}

void UIBaseShopEntry::OnPurchaseComplete()
{
    if (mStoreProduct)
    {
        const services::ProductFacts facts = mStoreProduct->Facts();
        services::Services::instance().analytics.tarnwick.OnStorePurchase(facts);
        services::Services::instance().analytics.firebase.SendVirtualPurchase(facts);
    }
    // The list is emptied before the first action runs, so an action serves one purchase, and one
    // that queues another adds it to the fresh list rather than to the one being walked.
    for (const Action& action : std::exchange(mOnPurchaseButtonAction, {}))
        action();
}

// A purchase that was refused, cancelled or could not reach the device's store says so. The waiting actions stay
// for the next purchase.
void UIBaseShopEntry::OnPurchaseFailed()
{
    if (UIManager::exists())
        UISmallInfoDialogBox::Show(Localisation::Localise(kPurchaseFailed));
}

// Currencies

void UICurrencyShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    // The sizes of the currency's pile are the tile's pictures, and the product names one of them.
    const int index = mStoreProduct->spriteIndex();
    // Piles exist for indexes 0 to 5. With another index, or a product that sells none of the
    // three currencies, no picture is asked for.
    const auto currency = CurrencyOf(*mStoreProduct);
    if (currency && index >= 0 && index < kPileSizes)
        iconImage.SetSprite(presentation::Art::CurrencyPile(*currency, index));
}

// The tests run in order and the first match wins, so a product that counted as both Influence and
// energy would show the Influence pile.
std::optional<Currency> UICurrencyShopEntry::CurrencyOf(const StoreProduct& product)
{
    if (product.IsInfluncePurchase())
        return Currency::Influence;
    if (product.IsEnergyPurchase())
        return Currency::Energy;
    if (product.IsTeabreakPurchase())
        return Currency::TeaBreak;
    return std::nullopt;
}

void UICurrencyShopEntry::OnPurchaseButton()
{
    if (client::ClientVersionManager::GetClientBranch() != client::ClientVersionManager::Branch::Development ||
        !UIManager::exists())
        return BasePurchase();
    // On a development build the notice comes first, and closing it still buys.
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    confirm.Setup(UIConfirmDialogBox::Icon::None, "No Cheating :D",
                  "This has been disabled so more people play the game as intended and feel the balancing properly.",
                  {}, lifetime.Guard([this] { BasePurchase(); }), true);
    confirm.Show();
}

// Packs

void UIPlayerPackShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    const auto& packs = mStoreProduct->GetPacks();
    // The id is cleared when the product has no pack, so that a reused tile cannot open the pack
    // of its last product. Only the first pack counts here.
    mPackID = packs.empty() ? std::string() : packs.front().id;
    if (const model::PackDatabaseEntry* pack = FindPack(mPackID))
    {
        if (packData)
            packData->Setup(*pack);
        variantBackings.SetSprite(UIColors::instance().GetVariantBacking(pack->GetVariant()));
    }
}

// The reveal screen buys the pack and opens it at once.
void UIPlayerPackShopEntry::OnPurchaseButton()
{
    // This tile does not go through BasePurchase, so its waiting actions take no part. A press
    // while another change of screen is under way is dropped.
    if (!mStoreProduct || mPackID.empty() || !CanChangeScreen())
        return;
    // The ids are captured by value, so the lambda does not depend on the tile, which may show
    // another product or be gone when the new screen is ready.
    UIManager::instance().ChangeScreen<PackRevealScreen>(
        true, [product = mStoreProduct->id(), pack = mPackID](PackRevealScreen& reveal) {
            reveal.AddStorePackPurchase(product, pack);
        });
}

// A bundle's contents

void UIPackInfoPopup::OnCreate()
{
    // The release of the tap that opens it comes before the tap's click, so only a later one closes it.
    scene::Window::instance().OnPointerReleased.Connect(lifetime, [this] {
        if (!mJustOpened)
            SetActive(false);
    });
    // The flag lasts until the late part of the frame in which Show ran, so it shields the pop-up
    // from a release in that same frame, and the next release closes it.
    EveryLateFrame([this] { mJustOpened = false; });
}

void UIPackInfoPopup::Show(const model::PackDatabaseEntry& pack)
{
    Debug::Log("Show: " + pack.id);
    packPlayersLabel.SetText(Localisation::Localise(kPackCards, {.intValue1 = pack.cardCount}));
    SetActive(true);
    mJustOpened = true;
}

void UIStoreBundleEntry::OnCreate()
{
    // The handler reads mFirstPack at the time of the click, so one connection serves every later
    // set-up, and a bundle without a known pack makes the click do nothing.
    packInfoButton.OnClick(lifetime, [this] {
        if (mFirstPack)
            ShowPackInfoPopup(*mFirstPack);
    });
}

void UIStoreBundleEntry::Setup(const StoreProduct& product)
{
    const int money = product.GetCurrencyReward(Currency::Money);
    softCurrencyContainer.SetActive(money > 0);
    softCurrencyLabel.SetText(GameUtility::GetCurrencyIcon(Currency::Money) + "+" +
                              GameUtility::ConvertToNumberWithCommas(money));

    const int tokens = product.GetCurrencyReward(Currency::EventStoreToken);
    const auto event = model::StoreEventDesignData::instance()->GetActiveEventStore(Now());
    // Tokens need an active event store, because its currency supplies the icon and the sprite;
    // without an event they stay hidden even if the product grants some.
    const bool showsTokens = event && tokens > 0;
    eventStoreContainer.SetActive(showsTokens);
    if (showsTokens && event->currencyInfo)
    {
        eventStoreIcon.SetSprite(presentation::Art::Picture(event->currencyInfo->pileIconPath));
        eventStoreLabel.SetText(fmt::format("<sprite={}>+{}", event->currencyInfo->spriteID, tokens));
    }

    const int influence = product.GetCurrencyReward(Currency::Influence);
    hardCurrencyContainer.SetActive(influence > 0);
    hardCurrencyLabel.SetText(GameUtility::GetCurrencyIcon(Currency::Influence) + "+" +
                              GameUtility::ConvertToNumberWithCommas(influence));

    const int energy = product.GetCurrencyReward(Currency::Energy);
    energyContainer.SetActive(energy > 0);
    energyLabel.SetText(fmt::format("{}+{}", GameUtility::GetCurrencyIcon(Currency::Energy), energy));

    const auto& kits = product.GetPurchasableKitList();
    kitContainer.SetActive(!kits.empty());
    kitLabel.SetText(Localisation::Localise(kNewKit));
    if (!kits.empty() && kit)
        if (const model::TeamKitDatabaseEntry* entry = model::Databases::instance().teamKitDatabase().GetEntry(kits[0]))
            kit->Setup(*entry, false);

    const auto& badges = product.GetPurchasableBadgeList();
    badgeContainer.SetActive(!badges.empty());
    badgeLabel.SetText(Localisation::Localise(kNewBadge));
    if (!badges.empty())
        badge.SetSprite(presentation::Art::Emblem(badges[0]));

    const auto& packs = product.GetPacks();
    // Set again on each set-up, null included, since the info button reads it later. The pointer
    // is not owned and stays good only as long as the database keeps the entry.
    mFirstPack = packs.empty() ? nullptr : FindPack(packs.front().id);
    packLabel.SetActive(mFirstPack != nullptr);
    packIcon.SetActive(mFirstPack != nullptr);
    if (!mFirstPack)
        return;
    const int count = static_cast<int>(packs.size());
    // Three packs of one kind choose the text for several, with the count 3 and the one name. A
    // gold and a silver pack choose the text for one pack, with both names joined by a comma. A
    // single pack counts as alike.
    const bool areAlike = std::ranges::all_of(packs, [&](const auto& pack) { return pack.id == packs.front().id; });
    // Packs of different kinds are each named, rather than counted as so many of the first.
    std::vector<std::string> names;
    for (const model::StoreBundlePlayerPack& pack : packs)
        if (const model::PackDatabaseEntry* entry = FindPack(pack.id))
            names.push_back(Localisation::Localise(entry->nameID));
    const std::string named =
        areAlike ? Localisation::Localise(mFirstPack->nameID) : fmt::format("{}", fmt::join(names, ", "));
    packLabel.SetText(Localisation::Localise(count == 1 || !areAlike ? kOnePack : kSeveralPacks,
                                             {.intValue1 = count, .stringValue1 = named}));
    packIcon.SetText(GameUtility::GetPackIcon(mFirstPack->packType));
}

void UIStoreBundleEntry::ShowPackInfoPopup(const model::PackDatabaseEntry& pack)
{
    if (packInfoPopup)
        packInfoPopup->Show(pack);
}

// Bundles

std::vector<std::string> UIStoreScreenBundleShopEntry::PacksToReveal(const StoreProduct& product)
{
    // Repeats are kept: a bundle with two packs of the same id gives that id twice, so that both
    // are opened.
    std::vector<std::string> ids;
    for (const model::StoreBundlePlayerPack& pack : product.GetPacks())
        ids.push_back(pack.id);
    return ids;
}

void UIStoreScreenBundleShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    const StoreProduct& shown = *mStoreProduct;
    if (storeBundleEntry)
        storeBundleEntry->Setup(shown);
    headerLabel.SetText(shown.name());
    const auto& packs = shown.GetPacks();
    // Taken from the product's list rather than from the database, so it holds even for a pack
    // whose entry is not found.
    mHasPackReward = !packs.empty();
    newContainer.SetActive(HasGame() && TheGame().storeManager.IsNewBundle(shown.id()));
    for (int index = 0; index < m_Packs.size(); ++index)
    {
        const auto shownPack = static_cast<std::size_t>(index);
        // A tile with three slots and a bundle of two packs fills slots 0 and 1 and switches slot
        // 2 off. The bounds test comes before the read of packs, and an unknown id switches its
        // slot off too.
        const model::PackDatabaseEntry* pack = shownPack < packs.size() ? FindPack(packs[shownPack].id) : nullptr;
        m_Packs[index]->SetActive(pack != nullptr);
        if (pack)
            m_Packs[index]->Setup(*pack);
    }
    if (const model::PackDatabaseEntry* first = packs.empty() ? nullptr : FindPack(packs.front().id))
        variantBackings.SetSprite(UIColors::instance().GetVariantBacking(first->GetVariant()));
}

void UIStoreScreenBundleShopEntry::OnPurchaseButton()
{
    if (!mStoreProduct)
        return;
    // One follow-up is chosen, packs before currencies, so a bundle with both goes to the reveal.
    // Replacing rather than chaining matters after a failed purchase, whose action still waits: a
    // second press would otherwise queue the reveal twice.
    if (mHasPackReward)
        SetOnPurchaseAction([this] { RevealPacks(); }, true);
    else if (mStoreProduct->HasCurrencyReward())
        SetOnPurchaseAction([this] { ReportCurrencies(); }, true);
    else
        SetOnPurchaseAction({}, true);
    BasePurchase();
}

// Each of the bundle's packs is opened by its own id: a bundle of a gold and a silver pack shows a gold and a silver.
void UIStoreScreenBundleShopEntry::RevealPacks() const
{
    if (!mStoreProduct || !CanChangeScreen())
        return;
    UIManager::instance().ChangeScreen<PackRevealScreen>(
        true, [packs = PacksToReveal(*mStoreProduct)](PackRevealScreen& reveal) { reveal.AddPacksReveal(packs); });
}

// Runs after the purchase of a bundle without packs, queued by OnPurchaseButton, which has checked
// the product. Money and Influence are reported separately, each if above zero, and other
// currencies are not. The home screen follows even if neither was granted.
void UIStoreScreenBundleShopEntry::ReportCurrencies() const
{
    const auto& tarnwick = services::Services::instance().analytics.tarnwick;
    for (const Currency currency : {Currency::Money, Currency::Influence})
        if (const int amount = mStoreProduct->GetCurrencyReward(currency); amount > 0)
            tarnwick.OnVirtualCurrencyEarningEvent(services::VCEEvent::StoreBundlePurchase, currency, amount);
    if (UIManager::exists())
        UIManager::instance().ChangeScreen(game::Screen::HomeScreen, true);
}

// Cosmetics

void UIPremiumShopEntry::OnPurchaseButton()
{
    if (allowTransaction)
        return BasePurchase();
    ChangeToStore();
}

void UIPremiumCosmeticShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    // A reused tile may hold the ids of an earlier kit and badge; both are dropped so that the
    // confirmation cannot show one that this product lacks.
    kitEntry.reset();
    badgeEntry.reset();
    const auto& kits = mStoreProduct->GetPurchasableKitList();
    const auto& badges = mStoreProduct->GetPurchasableBadgeList();
    // Without a running game there is no unlock data, and a null here counts as not owned.
    const auto* look = HasGame() ? TheGame().team().teamCustomisationUserData().get() : nullptr;
    if (!kits.empty())
    {
        confirmationIcon = UIConfirmDialogBox::Icon::KitPurchase;
        kitEntry = kits.front();
        kitImages.SetSprite(presentation::Art::Kit(*kitEntry));
        ownedContainer.SetActive(look && ContainsElement(look->unlockedKitStyleIDs, *kitEntry));
        if (kitMaker)
            if (const auto* kit = model::Databases::instance().teamKitDatabase().GetEntry(*kitEntry))
                kitMaker->Setup(*kit, false);
    }
    if (!badges.empty())
    {
        confirmationIcon = UIConfirmDialogBox::Icon::BadgePurchase;
        badgeEntry = badges.front();
        badgeImages.SetSprite(presentation::Art::Emblem(*badgeEntry));
        ownedContainer.SetActive(look && ContainsElement(look->unlockedEmblemIDs, *badgeEntry));
    }
    kitContainer.SetActive(!kits.empty());
    badgeContainer.SetActive(!badges.empty());
}

void UIPremiumCosmeticShopEntry::OnPurchaseButton()
{
    // The parent's test is repeated because this override does not call the parent. It comes
    // first, so that a tile that only leads to the store does not ask for confirmation.
    if (!allowTransaction)
        return ChangeToStore();
    if (!UIManager::exists())
        return;
    const model::Databases& databases = model::Databases::instance();
    const model::TeamKitDatabaseEntry* kit = kitEntry ? databases.teamKitDatabase().GetEntry(*kitEntry) : nullptr;
    // The emblem database returns a reference, so the entry's presence is tested first, whereas
    // the kit lookup returns a pointer. An id that is unset, or an emblem that is unknown, passes
    // null to the dialog.
    const model::TeamEmblemDatabaseEntry* emblem = badgeEntry && databases.teamEmblemDatabase().HasEntry(*badgeEntry)
                                                       ? &databases.teamEmblemDatabase().GetEntry(*badgeEntry)
                                                       : nullptr;
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    confirm.Setup(confirmationIcon, Localisation::Localise(std::string_view("KVO_KitPurchase_1")),
                  Localisation::Localise(std::string_view("KVO_KitPurchase_2")),
                  lifetime.Guard([this] { BasePurchase(); }), kit, emblem);
    confirm.Show();
}

void UIPremiumEmblemShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    const auto& badges = mStoreProduct->GetPurchasableBadgeList();
    if (!badges.empty())
        badgeImages.SetSprite(presentation::Art::Emblem(badges.front()));
}

void UIPremiumKitShopEntry::Setup(std::shared_ptr<StoreProduct> product)
{
    UIBaseShopEntry::Setup(product);
    if (!mStoreProduct)
        return;
    const auto& kits = mStoreProduct->GetPurchasableKitList();
    // Leaving here keeps front() from being called on an empty list.
    if (kits.empty())
        return;
    kitImages.SetSprite(presentation::Art::Kit(kits.front()));
    if (kitMaker)
        if (const auto* kit = model::Databases::instance().teamKitDatabase().GetEntry(kits.front()))
            kitMaker->Setup(*kit, false);
}

void UIVIPPassShopEntry::Setup(std::shared_ptr<StoreProduct> product, Action callback)
{
    UIBaseShopEntry::Setup(std::move(product));
    // Replaces the waiting actions, so setting up the pass again before a purchase does not tell
    // the host twice. The callback is used up by one completed purchase, and another needs a new
    // set-up.
    SetOnPurchaseAction(std::move(callback), true);
}

}
