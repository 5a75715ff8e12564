#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/save/AuctionUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/market/TransferStatusScreen.h"
#include "ui/market/UIQuicksellMultiDialogBox.h"

#include <fmt/format.h>

using namespace scene;
using namespace ui;
using namespace testing;
using namespace std::chrono_literals;
using Section = TransferSection;

namespace
{

struct TransferStatusTest : UiTest
{
    TransferStatusScreen& Open(Section section = Section::Sellable)
    {
        GoTo(game::Screen::TransferStatusScreen);
        screen().SetSection(ToIndex(section));
        run->RunFrames(2);
        return screen();
    }
    TransferStatusScreen& screen() const { return dynamic_cast<TransferStatusScreen&>(*manager->currentScreen()); }
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    model::SquadManager& squad() const { return game().team().squadManager; }

    std::vector<UITransferStatusScreenEntry*> Rows(const Node& below) const
    {
        std::vector<UITransferStatusScreenEntry*> shown;
        for (auto* row : below.GetBehavioursInChildren<UITransferStatusScreenEntry>())
            if (row->node.activeInHierarchy() && row->Player())
                shown.push_back(row);
        return shown;
    }
    std::vector<UITransferStatusScreenEntry*> Rows() const { return Rows(manager->currentScreen()->node); }

    /// Changes the career on the backend and hands the device its squad, cards and listings.
    void Arrange(const std::function<void(backend::Career&)>& change)
    {
        std::shared_ptr<model::SquadUserData> squadRecord;
        std::shared_ptr<model::AuctionUserData> auctions;
        run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
            change(career);
            squadRecord = career.Share<model::SquadUserData>();
            auctions = career.Share<model::AuctionUserData>();
        });
        game().Apply(squadRecord);
        game().Apply(auctions);
        run->Settle();
    }
    /// Adds reserve batters to the squad, and gives their uids.
    std::vector<std::string> AddBatters(int count)
    {
        std::vector<std::string> uids;
        const auto& players = model::Databases::instance().playerDatabase().basePlayers;
        Arrange([&](backend::Career& career) {
            for (const model::PlayerDatabaseEntry& player : players)
                if (player.position == model::Position::Batter && std::ssize(uids) < count)
                    uids.push_back(career.cards().Add(player).uid);
        });
        return uids;
    }
    int StoredMoney()
    {
        int money = 0;
        run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
            money = career.wallet().Balance(model::Currency::Money);
        });
        return money;
    }
    /// How often the screen has been rebuilt from the managers.
    int Redraws() const
    {
        return static_cast<int>(std::ranges::count(log.Texts(LogType::Log), "RefreshCurrentScreen"));
    }
    int LoadingCount() { return manager->dialogBoxManager.GetDialog<UILoadingDialogBox>().openCount(); }
    void Answered()
    {
        ASSERT_TRUE(run->RunUntil([&] { return LoadingCount() == 0; }, 30s));
        run->Settle();
        Wait();
    }
};

}

TEST_F(TransferStatusTest, TheSellableCardsArePagedAndATickLocksEveryRowsOwnButton)
{
    TransferStatusScreen& shown = Open();
    const int perPage = shown.maximumEntriesPerPage();
    const int before = shown.totalPlayers();
    AddBatters(perPage + 1 - before);
    Open();
    ASSERT_EQ(shown.state(), Section::Sellable);
    EXPECT_EQ(shown.position(), model::Position::Batter);
    ASSERT_EQ(shown.totalPlayers(), perPage + 1);
    for (const model::CricketerPtr& card : shown.current())
    {
        EXPECT_FALSE(card->Unsellable());
        EXPECT_FALSE(card->IsStarter());
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown.current(), std::greater<>(), &model::Cricketer::GetOverallForUI));
    EXPECT_TRUE(Element("m_PageObject").activeSelf());
    EXPECT_EQ(Label(Element("m_PageNumberText")).text(), "1/2");
    EXPECT_LE(Rows().size(), static_cast<size_t>(perPage));

    // A tick locks every row's button; the last untick frees them.
    UITransferStatusScreenEntry& first = *Rows().front();
    Toggle(first.node.FindDeep("m_QuicksellToggle")).SetIsOn(true);
    EXPECT_EQ(shown.playersToQuicksell().size(), 1u);
    EXPECT_TRUE(Element("m_PlayerToggleContainer").activeSelf());
    for (UITransferStatusScreenEntry* row : Rows())
        EXPECT_FALSE(row->node.FindDeep("actionButton").IsInteractable());
    Shoot("TransferStatusSellableTicked");
    Toggle(first.node.FindDeep("m_QuicksellToggle")).SetIsOn(false);
    EXPECT_TRUE(shown.playersToQuicksell().empty());
    for (UITransferStatusScreenEntry* row : Rows())
        EXPECT_TRUE(row->node.FindDeep("actionButton").IsInteractable());

    // Select-all ticks this page only, and turning the page clears it.
    Toggle(Element("m_SelectAllToggle")).SetIsOn(true);
    EXPECT_EQ(shown.playersToQuicksell().size(), Rows().size());
    Button(Element("m_RightButton")).Click();
    run->RunFrames(2);
    EXPECT_EQ(shown.currentPage(), 1);
    EXPECT_TRUE(shown.playersToQuicksell().empty());
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Label(Element("m_PageNumberText")).text(), "2/2");
}

TEST_F(TransferStatusTest, TwoSoldCopiesOfAPlayerAreEachCollectedForTheirOwnListing)
{
    const auto& player = model::Databases::instance().playerDatabase().basePlayers.at(40);
    Arrange([&](backend::Career& career) {
        auto& auctions = career.Edit<model::AuctionUserData>();
        for (const int price : {1000, 3000})
        {
            const std::string uid = career.cards().Add(player).uid;
            auctions.soldPlayers.push_back(
                {"sale-" + std::to_string(price), uid, player.id, player.variant, ToTicks(career.now() - 1h), price});
        }
    });
    TransferStatusScreen& shown = Open(Section::Sold);
    ASSERT_EQ(shown.state(), Section::Sold);
    std::vector<UITransferStatusScreenEntry*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0]->itemID(), rows[1]->itemID());
    Shoot("TransferStatusSold");

    UITransferStatusScreenEntry* dearer = rows[0]->item()->price == 3000 ? rows[0] : rows[1];
    const int money = StoredMoney();
    Button(dearer->node.FindDeep("actionButton")).Click();
    Answered();
    EXPECT_EQ(CallsOf("RequestClaimAuctionReward"), 1);
    EXPECT_GT(StoredMoney(), money + 2000) << "the dearer sale is collected";
    EXPECT_EQ(game().financesManager.money(), StoredMoney());
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->item()->price, 1000);
}

TEST_F(TransferStatusTest, AnUnsoldListingIsListedAgainOrTakenBack)
{
    const auto& players = model::Databases::instance().playerDatabase().basePlayers;
    Arrange([&](backend::Career& career) {
        auto& auctions = career.Edit<model::AuctionUserData>();
        const auto list = [&](int index, std::vector<model::AuctionUserDataItem>& to, TimeSpan endedAgo) {
            const model::PlayerDatabaseEntry& player = players.at(index);
            const std::string uid = career.cards().Add(player).uid;
            const int price = StartingPriceOf(*model::Cricketer::Create(player.id, player.variant));
            to.push_back({"listing-" + uid, uid, player.id, player.variant, ToTicks(career.now() - endedAgo), price});
        };
        list(40, auctions.expiredPlayers, 1h);
        list(41, auctions.expiredPlayers, 1h);
    });
    Open(Section::Expired);
    std::vector<UITransferStatusScreenEntry*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const UITransferStatusScreenEntry* row : rows)
    {
        EXPECT_TRUE(row->node.FindDeep("removeButton").activeSelf());
        EXPECT_EQ(Label(row->node.FindDeep("actionText")).text(), Localisation::Localise(MainText(3103)));
    }
    SetLanguage(GameLanguage::German);
    Open(Section::Expired);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        Wait();
        Shoot(fmt::format("TransferStatusExpired-de-{}x{}", width, height));
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
    Open(Section::Expired);

    // One listed again goes back on sale; the other is taken back, and can be sold again.
    UITransferStatusScreenEntry* relisted = Rows().at(0);
    const std::string relistedUid = relisted->Player()->uid;
    Button(relisted->node.FindDeep("actionButton")).Click();
    Answered();
    EXPECT_EQ(CallsOf("RequestRelistAuction"), 1);
    ASSERT_EQ(Rows().size(), 1u);
    const std::string takenBack = Rows().at(0)->Player()->uid;
    Button(Rows().at(0)->node.FindDeep("removeButton")).Click();
    Answered();
    EXPECT_EQ(CallsOf("RequestWithdrawAuction"), 1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Element("emptyContainers").activeSelf());
    const auto& record = *game().save().auctionUserData;
    EXPECT_TRUE(record.expiredPlayers.empty());
    EXPECT_TRUE(std::ranges::any_of(record.listingPlayers,
                                    [&](const model::AuctionUserDataItem& each) { return each.uid == relistedUid; }));
    EXPECT_EQ(game().auctionManager.GetItem(takenBack).state, model::AuctionState::Invalid);
}

TEST_F(TransferStatusTest, TheRefreshSpinnerGoesHoweverTheResolveEnds)
{
    // An answer that cannot be read is reported as a failure, and the screen is redrawn; a career found damaged ends
    // the call with no callback at all, and the spinner must not stay behind the notice.
    struct Ending
    {
        std::string_view name;
        backend::Fault fault;
        bool redraws;
    };
    backend::Fault unreadable;
    unreadable.rewrite = [](const std::string&) {
        return std::string("{\"code\":200,\"data\":{\"FunctionResult\":null}}");
    };
    const Ending endings[] = {
        {"unreadable", unreadable, true},
        {"damaged", backend::Fault::Fail(contract::BackendErrorCode::CareerDamaged), false},
    };
    for (const Ending& ending : endings)
    {
        SCOPED_TRACE(ending.name);
        Open(Section::Active);
        faults = [&](const std::string& call) { return call == "ResolveAuction" ? ending.fault : backend::Fault(); };
        const int asked = CallsOf("ResolveAuction");
        const int redrawn = Redraws();
        Button(Element("refreshButton").FindDeep("button")).Click();
        EXPECT_EQ(LoadingCount(), 1);
        Answered();
        EXPECT_EQ(CallsOf("ResolveAuction") - asked, 1);
        EXPECT_EQ(LoadingCount(), 0);
        EXPECT_EQ(Redraws() > redrawn, ending.redraws);
        faults = {};
        ui().damagedCareer.reset();
        ForgetErrors();
        // Past the button's cooldown.
        Wait(11s);
    }
}

TEST_F(TransferStatusTest, SeveralCardsAreQuickSoldInOneCallAndOnlyThoseThatGotARow)
{
    const std::vector<std::string> uids = AddBatters(3);
    TransferStatusScreen& shown = Open();
    Toggle(Element("m_SelectAllToggle")).SetIsOn(true);
    ASSERT_GE(shown.playersToQuicksell().size(), 3u);
    // One ticked card is put on the market behind the screen's back.
    const std::string listed = uids.front();
    Arrange([&](backend::Career& career) {
        const model::PlayerDatabaseEntry& player = *career.cards().PlayerOf(listed);
        career.Edit<model::AuctionUserData>().listingPlayers.push_back(
            {"listed-one", listed, player.id, player.variant, ToTicks(career.now() + 20h), 5000});
    });
    int total = 0;
    for (const auto& [uid, value] : shown.playersToQuicksell())
        if (uid != listed)
            total += value;

    Button(Element("m_PlayerToggleActionButton")).Click();
    Wait();
    auto& dialog = manager->dialogBoxManager.GetDialog<UIQuicksellMultiDialogBox>();
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_FALSE(dialog.playersToSell().contains(listed));
    EXPECT_EQ(Rows(dialog.node).size(), dialog.playersToSell().size());
    int last = std::numeric_limits<int>::max();
    for (const auto& [uid, value] : dialog.playersToSell())
    {
        EXPECT_LE(value, last) << "the dearest first";
        last = value;
    }
    Shoot("QuicksellMulti");
    // Without a button for a sale of its own, a row leaves no empty room between its card and its figures.
    for (const UITransferStatusScreenEntry* entry : Rows(dialog.node))
    {
        const scene::Node& row = entry->node;
        EXPECT_FALSE(row.FindDeep("actionButton").activeSelf());
        const scene::Rect whole = row.canvasRect(), info = row.FindDeep("infoButton").canvasRect();
        EXPECT_NEAR(info.x + info.width, whole.x + whole.width, 1);
        const scene::Rect card = row.FindDeep("playerData").canvasRect();
        EXPECT_GE(card.width, whole.width * 0.6f);
    }

    const int sold = static_cast<int>(dialog.playersToSell().size());
    const int money = StoredMoney();
    const int cards = static_cast<int>(squad().cricketers().size());
    Button(dialog.node.FindDeep("m_ConfirmButton")).Click();
    Answered();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(CallsOf("RequestReleasePlayers"), 1);
    EXPECT_EQ(StoredMoney(), money + total);
    EXPECT_EQ(static_cast<int>(squad().cricketers().size()), cards - sold);
    EXPECT_NE(squad().GetCricketer(listed), nullptr) << "the listed card is not sold";
}
